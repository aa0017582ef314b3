#pragma once
// Whether the game's 32-bit float sums of the shape pixels' column and row
// indices are exact for an image. A float holds every whole number below 2^24
// exactly; from there on a sum is rounded as it grows, and the centroid and
// every moment built on it are no longer the image's exact ones.

#include "pixels/PixelView.h"

#include <cstdint>

// The first whole number a 32-bit float's 24-bit significand cannot follow
// with the next one.
constexpr std::int64_t FloatExactIntegerLimit = std::int64_t{1} << 24;

// The exact sums of the column and of the row indices of the shape pixels.
struct CentroidSums {
    std::int64_t columns = 0;
    std::int64_t rows = 0;
};

CentroidSums ExactCentroidSums(const PixelView& image);

// Both sums stay below FloatExactIntegerLimit.
bool CentroidSumsAreExact(const CentroidSums& sums);
