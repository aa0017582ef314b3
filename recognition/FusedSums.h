#pragma once
// The second pass of one shape with fused multiply-adds, on processors that
// have them (HasAvx2AndFma).
//
// One pixel's step adds a term to each of the seven sums, and each sum waits
// for its previous step: one shape's pass is bound by the time of a step. A
// fused multiply-add gives the exact sum s + a * b rounded once to float in a
// single short step, where the sums are defined by forming s + a * b in Wide
// and rounding that to float. The two differ only when the Wide sum is not
// exact and lands halfway between two floats, where it is then rounded a
// second time, to even.

#include "recognition/MomentPasses.h"
#include "recognition/ShapeRuns.h"

#include <span>

enum class FusedCheck {
    // Every step is known to be exact in Wide (SecondPassIsExactInWide):
    // the fused steps alone give the defined sums.
    None,
    // Each step's sums of products are also formed in double beside the
    // fused step; where one lies halfway between two floats, its run is done
    // again and that step done as AddRounded does it. The centroid must keep
    // the sums normal (SumsStayNormal).
    HalfwaySums,
};

// SumCentralMoments(runs, centroid), bit for bit, under the condition the
// check names.
CentralMoments SumCentralMomentsFused(std::span<const ShapeRun> runs, const Centroid& centroid, FusedCheck check);
