#pragma once
// Whether the game's 32-bit float sums of the shape pixels' column and row
// indices are exact for an image. A float holds every whole number up to
// 2^24 exactly, so sums that stay at or below it are exact; beyond it a sum
// is rounded as it grows, and the centroid and every moment built on it are
// no longer the image's exact ones.

#include "pixels/PixelView.h"
#include "recognition/Moments.h"

#include <cstdint>

// The exact sums of the column and of the row indices of the shape pixels.
struct CentroidSums {
    std::int64_t columns = 0;
    std::int64_t rows = 0;
};

CentroidSums ExactCentroidSums(const PixelView& image);

// Neither sum goes beyond LargestExactFloatSum.
bool CentroidSumsAreExact(const CentroidSums& sums);
