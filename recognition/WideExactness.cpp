#include "recognition/WideExactness.h"

#include "recognition/EvaluationPrecision.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

// The argument, for a centroid (cx, cy) and N pixels:
//
// 1. Every value is a multiple of 2^-3q, where q is the number of binary
//    digits after the point of cx and cy. The exact offset x - cx of a pixel
//    is a multiple of 2^-q, and rounding it to float keeps that: a float of
//    that grid below 2^(24-q) is exact, and a larger one is a multiple of its
//    unit in the last place, at least 2^(1-q). So dx and dy are multiples of
//    2^-q, their squares and cubes (rounded likewise) and the products of
//    second order of 2^-2q, those of third order of 2^-3q. Each sum starts
//    at 0 and is rounded to float after each addition, so it stays a
//    multiple of 2^-3q too.
//
// 2. Every value is small. With D a power of two at least the distance of
//    every pixel's column and row from the centroid, |dx| and |dy| are at
//    most D (rounding to float cannot pass D), every term at most D^3, and
//    while every addition is exact a sum of k terms rounded after each one
//    is at most k D^3 (1 + 2^-24)^k, less than e k D^3 for k up to 2^24. So
//    every sum before rounding, |s + t|, is below 4 N D^3 <= 2^(n + 2 + 3d)
//    with N < 2^n and D = 2^d.
//
// 3. A multiple of 2^-3q below 2^(64 - 3q) has at most 64 significant bits:
//    it is exact in Wide. So the pass is exact when n + 2 + 3d <= 64 - 3q.

namespace {

// Step 2's bound on the growth of the rounded sums holds up to 2^24 terms.
constexpr std::int32_t LargestPixelCount = std::int32_t{1} << 24;
// 4 > e: the bound of step 2 on a sum, as a power of two.
constexpr int GrowthBits = 2;
// The terms of third order are products of three offsets.
constexpr int HighestOrder = 3;

// The number of binary digits after the point of a finite float: 0 for a
// whole number. Doubling a float loses nothing.
int DigitsAfterPoint(float value)
{
    int digits = 0;
    while (value != std::trunc(value)) {
        value *= 2;
        ++digits;
    }
    return digits;
}

// d for the smallest power of two D = 2^d at least the given distance (0 for
// distances up to 1).
int PowerAtLeast(double distance)
{
    int exponent = 0;
    std::frexp(distance, &exponent); // distance < 2^exponent
    return std::max(exponent, 0);
}

} // namespace

bool SecondPassIsExactInWide(std::span<const ShapeRun> runs, const Centroid& centroid)
{
    if (runs.empty() || centroid.pixelCount > LargestPixelCount)
        return false;
    if (!std::isfinite(centroid.x) || !std::isfinite(centroid.y))
        return false;
    const int q = std::max(DigitsAfterPoint(centroid.x), DigitsAfterPoint(centroid.y));
    const int n = std::bit_width(static_cast<std::uint32_t>(centroid.pixelCount));
    // Without the shape's reach (d = 0 at least): a centroid of many digits
    // after the point, as most have, fails here without a look at the runs.
    if (n + GrowthBits > WideSignificandBits - HighestOrder * q)
        return false;
    // The reach of the shape from its centroid: the bounding box's sides are
    // exact in double, and so are their distances from a float centroid.
    double left = runs.front().begin, right = runs.front().end - 1;
    double top = runs.front().y, bottom = runs.front().y;
    for (const ShapeRun& run : runs) {
        left = std::min<double>(left, run.begin);
        right = std::max<double>(right, run.end - 1);
        top = std::min<double>(top, run.y);
        bottom = std::max<double>(bottom, run.y);
    }
    const double reach = std::max({centroid.x - left, right - centroid.x, centroid.y - top, bottom - centroid.y});
    const int d = PowerAtLeast(reach);
    return n + GrowthBits + HighestOrder * d <= WideSignificandBits - HighestOrder * q;
}
