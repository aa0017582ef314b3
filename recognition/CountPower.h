#pragma once
// N^2.5, the divisor that makes the third-order moments of N pixels
// invariant to scale.

#include <cstdint>

// Counts up to this many pixels, every image's, get the exact value.
constexpr std::int64_t LargestExactPowerCount = std::int64_t{1} << 24;

// count^2.5 rounded to the nearest double (ties to even), for a count of 0
// up to LargestExactPowerCount: the same on every processor and C library,
// as no library's pow is for all counts (glibc's differs between processors
// with and without fused multiply-add, and from other libraries'). Larger
// counts take the C library's pow.
double CountToThePowerTwoAndAHalf(std::int64_t count);
