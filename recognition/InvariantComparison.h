#pragma once
// Measures of how far a candidate's invariants are from the sample's.

#include "recognition/EvaluationPrecision.h"
#include "recognition/Moments.h"

// Every divisor of a comparison is raised by this much, so that an invariant of
// exactly 0 never divides by zero.
constexpr double InvariantDivisorOffset = 1e-15;

// How many of the invariants the ratio product covers: phi1 to phi4.
constexpr int OrtOranInvariantCount = 4;

// 1000 x sample / (candidate + 10^-15), evaluated in Wide and not rounded: the
// ratio row shows it truncated to an integer. Identical invariants between
// 10^-12 and 10 give a value just below 1000; a candidate value of 0 gives
// 1000 x sample / 10^-15, which for a sample value beyond about 9.2 lies
// outside the 64-bit integer range of the truncation.
Wide InvariantRatio(float samplePhi, float candidatePhi);

// `OrtOran`: the product, over phi1 to phi4, of the larger value divided by the
// smaller one plus 10^-15, rounded to 32 bits after each factor. Identical
// invariants give a value at or just below 1; two invariants that are both 0
// give a factor of 0. The result is not finite when the product overflows the
// 32-bit range (a candidate invariant of 0 against large sample values).
float ComputeOrtOran(const ShapeMoments& sample, const ShapeMoments& candidate);

// `FarkKareToplam`: the square root of the sum of the squared differences of
// all seven invariants, divided by 7; the sum is rounded to 32 bits after each
// addition. The computer's choice is the candidate with the smallest value.
float ComputeFarkKareToplam(const ShapeMoments& sample, const ShapeMoments& candidate);
