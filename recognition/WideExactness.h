#pragma once
// When the second pass's additions lose nothing in Wide.
//
// Each sum of the second pass is defined as the sum formed in Wide and then
// rounded to 32 bits. Where that Wide sum is exact, the result is the exact
// sum rounded once, which a fused multiply-add gives directly. For shapes
// whose centroid has few binary digits after the point, such as a filled
// rectangle or a symmetric shape, this can be proven for every step at once
// from the centroid, the shape's reach and its pixel count.

#include "recognition/MomentPasses.h"
#include "recognition/ShapeRuns.h"

#include <span>

// True when every addition of SumCentralMoments(runs, centroid) is exact in
// Wide, proven from bounds alone. centroid.pixelCount must be the number of
// pixels of the runs.
bool SecondPassIsExactInWide(std::span<const ShapeRun> runs, const Centroid& centroid);
