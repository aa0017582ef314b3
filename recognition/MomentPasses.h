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
