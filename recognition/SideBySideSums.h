#pragma once
// The side-by-side second pass over pixels given directly as floats, for the
// tests of its roundings: they need offsets that no pixel grid gives.

#include "recognition/Moments.h"

#include <array>
#include <span>
#include <vector>

// Shapes summed together at most.
constexpr int SideBySideLanes = 8;

struct LanePixels {
    // The centroid the offsets are taken from: each value 0 or at least 2^-19.
    float centroidX = 0;
    float centroidY = 0;
    // Column and row of each pixel, in the order they are summed; offsets
    // below 2^24 and multiples of 2^-42, as those of pixels of an image are,
    // so that no sum falls below the smallest normal float; fewer than 2^31
    // pixels.
    std::vector<std::array<float, 2>> pixels;
};

// The central moments of each lane's pixels, rounded as the moments of a
// shape are: what MomentsOfShapes sums for each shape.
std::vector<CentralMoments> SumCentralMomentsSideBySide(std::span<const LanePixels> lanes);
