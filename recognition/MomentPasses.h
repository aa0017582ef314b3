#pragma once
// The two passes over a shape's pixels that every moment computation of this
// library shares, for the code inside it that measures shapes in other ways.

#include "recognition/ShapeRuns.h"

#include <cstdint>
#include <span>

// The first pass's result: the number of shape pixels and their mean column
// and row. Without shape pixels the centroid stays 0.
struct Centroid {
    std::int32_t pixelCount = 0;
    float x = 0;
    float y = 0;
};
Centroid FindCentroid(std::span<const ShapeRun> runs);

// A row's offset from the centroid and its square and cube, as the second
// pass takes them for every pixel of the row.
struct RowOffsets {
    float dy = 0;
    float dy2 = 0;
    float dy3 = 0;
};
RowOffsets RowOffsetsOf(std::int32_t y, const Centroid& centroid);

// Every value of the second pass is a multiple of a power of two that the
// centroid sets: a column offset x - cx is a multiple of the smaller of 1
// and the unit in the last place of cx (at least 2^-42 when cx is 0 or at
// least 2^-19), rounding it to float keeps that, and so do the products and
// the rounded sums. With both centroid values 0 or at least 2^-19, every term
// and sum is a multiple of 2^-126 (three offsets at 2^-42 each at worst): a
// sum is then either zero or a normal float, never smaller, and AddRounded's
// test for such sums need not be made. Centroid values between 0 and 2^-19
// take more than 2^19 pixels.
bool SumsStayNormal(const Centroid& centroid);
