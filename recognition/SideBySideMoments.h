#pragma once
// Many shapes measured at once, for callers such as the lab's runs over
// thousands of samples.
//
// The second pass's sums of one shape are serial chains of roundings, each as
// long as the shape, but the chains of different shapes are independent, so
// they can run side by side in the lanes of vector registers. Where the
// processor has fused multiply-adds, one shape's own pass (FusedSums.h) is
// faster than that: its steps are short, and the lanes pay for handing every
// pixel to its lane.

#include "recognition/Moments.h"
#include "recognition/ShapeRuns.h"

#include <span>

// results[i] becomes MomentsOfRuns(shapes[i]), bit for bit, the fastest way
// the processor offers. The spans must have the same length.
void MomentsOfShapes(std::span<const std::span<const ShapeRun>> shapes, std::span<ShapeMoments> results);

// The same, with the shapes side by side in the lanes (SideBySideLanes.h)
// where the processor has AVX2, and one after the other where it has not.
void MomentsOfShapesSideBySide(std::span<const std::span<const ShapeRun>> shapes, std::span<ShapeMoments> results);
