#pragma once
// The second passes of several shapes stepped together, one shape in each
// lane of vector registers: the machinery under MomentsOfShapesSideBySide
// (SideBySideMoments.h), which hands each lane its shape's pixels.

#include "recognition/Moments.h"

#include <cstddef>

// Shapes summed together at most.
constexpr int SideBySideLanes = 8;

// One pixel of each lane's shape, in the order of the second pass: its
// column and row. A lane whose shape has no pixel left takes its own
// centroid, whose offsets are +0: adding +0 leaves every sum as it is (no sum
// is ever -0, since it starts at +0 and +0 + -0 is +0).
struct alignas(64) LaneStep {
    alignas(32) float x[SideBySideLanes];
    alignas(32) float y[SideBySideLanes];
};

// Each lane's centroid and seven sums. The four sums of product terms are
// kept as doubles holding their float values, the form in which they are
// added.
struct alignas(32) LaneSums {
    // Each lane's centroid must keep its sums normal (SumsStayNormal).
    float centroidX[SideBySideLanes] = {};
    float centroidY[SideBySideLanes] = {};
    float mu02[SideBySideLanes] = {};
    float mu20[SideBySideLanes] = {};
    float mu03[SideBySideLanes] = {};
    double mu11[SideBySideLanes] = {};
    double mu12[SideBySideLanes] = {};
    double mu21[SideBySideLanes] = {};
    double mu30[SideBySideLanes] = {};
};

// Adds the steps to every lane's sums, each lane rounded exactly as the
// one-shape pass rounds its shape's sums. The pixels' offsets from their
// centroids must be below 2^24 and multiples of 2^-42, as those of an
// image's pixels are, and each lane takes fewer than 2^31 steps.
void SumSteps(const LaneStep* steps, std::size_t count, LaneSums& sums);

CentralMoments CentralMomentsOfLane(const LaneSums& sums, int lane);
