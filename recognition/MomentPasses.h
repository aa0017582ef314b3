#pragma once
// The two passes over a shape's pixels that every moment computation of this
// library shares, for the code inside it that measures shapes in other ways.

#include "recognition/EvaluationPrecision.h"
#include "recognition/Moments.h"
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
// pass takes them for every pixel of the row. Inline, so that a pass that
// keeps its sums in vector registers need not set them aside for a call at
// every row.
struct RowOffsets {
    float dy = 0;
    float dy2 = 0;
    float dy3 = 0;
};
inline RowOffsets RowOffsetsOf(float y, float centroidY)
{
    RowOffsets row;
    row.dy = Rounded(Wide(y) - centroidY);
    row.dy2 = Rounded(Wide(row.dy) * row.dy);
    row.dy3 = Rounded(Wide(row.dy2) * row.dy);
    return row;
}

// One pixel's step of the second pass, given its column offset from the
// centroid, that offset's square and the row's offsets: each of the seven
// sums gets its term, in the order the sums are defined.
void AddPixelTerms(CentralMoments& mu, float dx, float dx2, const RowOffsets& row);

// The second pass: the central moments of the runs about the centroid, each
// sum rounded to 32 bits after every addition. It takes the fastest of the
// ways below that the processor offers and the shape qualifies for; each
// gives these roundings, bit for bit.
CentralMoments SumCentralMoments(std::span<const ShapeRun> runs, const Centroid& centroid);

// The ways of the second pass.
enum class SecondPass {
    // One pixel after the other, as the sums are defined: the way every
    // processor can take.
    PixelByPixel,
    // Fused multiply-adds, each step checked (FusedSums.h).
    FusedChecked,
    // Fused multiply-adds alone, for shapes proven to add exactly in Wide
    // (WideExactness.h).
    FusedProvenExact,
};

// The way SumCentralMoments takes for the shape on this processor.
SecondPass SecondPassFor(std::span<const ShapeRun> runs, const Centroid& centroid);

CentralMoments SumCentralMomentsPixelByPixel(std::span<const ShapeRun> runs, const Centroid& centroid);

// True when no sum of the second pass about this centroid can fall below the
// smallest normal float (2^-126) without being zero: then a sum formed in
// double lies halfway between two floats exactly when its bits say so, and
// no step needs the test for sums below the normal range.
//
// Every value of the pass is a multiple of a power of two that the centroid
// sets: a column offset x - cx is a multiple of the smaller of 1 and the unit
// in the last place of cx (at least 2^-42 when cx is 0 or at least 2^-19),
// rounding it to float keeps that, and so do the products and the rounded
// sums. With both centroid values 0 or at least 2^-19, every term and sum is
// a multiple of 2^-126 (three offsets at 2^-42 each at worst), so a sum is
// either zero or a normal float. A centroid value between 0 and 2^-19 takes
// more than 2^19 pixels in the first column.
bool SumsStayNormal(float centroidX, float centroidY);
