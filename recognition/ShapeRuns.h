#pragma once
// The shape pixels of an image as runs: each run a stretch of shape pixels of
// one row with background (or the row's end) on both sides. The moment passes
// visit the shape pixels run by run, so the background is read only once, and
// many pixels at a time.

#include "pixels/PixelView.h"

#include <cstdint>
#include <vector>

struct ShapeRun {
    std::int32_t y = 0;     // the row
    std::int32_t begin = 0; // the first shape pixel's column
    std::int32_t end = 0;   // one past the last shape pixel's column
    bool operator==(const ShapeRun&) const = default;
};

// Every run of the image, rows from the top down and each row's runs from the
// left: the order in which the moment passes visit the shape pixels. A pixel
// is shape unless its colour is exactly BackgroundColor. The runs replace what
// the vector held.
void FindShapeRuns(PixelView image, std::vector<ShapeRun>& runs);

// The runs of one row given as a bit mask, bit x % 64 of word x / 64 set for a
// shape pixel, appended to the vector. Bits at or beyond width must be clear.
void AppendMaskRuns(std::int32_t y, const std::uint64_t* mask, int width, std::vector<ShapeRun>& runs);
