/*
 * Sums the shape pixels' column and row indices in 64-bit integers, then checks both sums against
 * the largest sum a float keeps exact.
 */
#include "lab/CentroidSums.h"

CentroidSums ExactCentroidSums(const PixelView& image)
{
    CentroidSums sums;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.IsShape(x, y)) {
                sums.columns += x;
                sums.rows += y;
            }
    return sums;
}

bool CentroidSumsAreExact(const CentroidSums& sums)
{
    return sums.columns <= LargestExactFloatSum && sums.rows <= LargestExactFloatSum;
}
