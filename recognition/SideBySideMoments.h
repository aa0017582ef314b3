#pragma once
// Many shapes measured together: the second pass's sums of several shapes
// are serial chains of roundings, each as long as its shape, but the chains
// of different shapes are independent, so they run side by side in the lanes
// of vector registers. For callers that measure many shapes at once, such as
// the lab's runs over thousands of samples.

#include "recognition/Moments.h"
#include "recognition/ShapeRuns.h"

#include <span>

// results[i] becomes MomentsOfRuns(shapes[i]), bit for bit. The spans must
// have the same length.
void MomentsOfShapes(std::span<const std::span<const ShapeRun>> shapes, std::span<ShapeMoments> results);
