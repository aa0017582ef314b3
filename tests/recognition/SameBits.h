#pragma once
// Sums compared to the last bit: a sum that differs from the expected one in
// its lowest bit is as wrong as any other.

#include "recognition/BitCast.h"
#include "recognition/Moments.h"

#include <gtest/gtest.h>

#include <cstdint>

inline void ExpectSameBits(const CentralMoments& expected, const CentralMoments& actual)
{
    const auto bits = [](float v) { return BitCast<std::uint32_t>(v); };
    EXPECT_EQ(bits(expected.mu02), bits(actual.mu02)) << "mu02";
    EXPECT_EQ(bits(expected.mu11), bits(actual.mu11)) << "mu11";
    EXPECT_EQ(bits(expected.mu20), bits(actual.mu20)) << "mu20";
    EXPECT_EQ(bits(expected.mu03), bits(actual.mu03)) << "mu03";
    EXPECT_EQ(bits(expected.mu12), bits(actual.mu12)) << "mu12";
    EXPECT_EQ(bits(expected.mu21), bits(actual.mu21)) << "mu21";
    EXPECT_EQ(bits(expected.mu30), bits(actual.mu30)) << "mu30";
}
