/*
 * Compares a sample's Hu invariants with a candidate's in three ways: a per-mille ratio of one
 * invariant, a running product of larger-over-smaller ratios for phi1 to phi4, and a root of
 * summed squared differences over all seven, each evaluated in Wide.
 */
#include "recognition/InvariantComparison.h"

#include <cmath>

namespace {

// The ratio row shows per-mille values: 1000 means equal invariants.
constexpr Wide RatioScale = 1000;

} // namespace

Wide InvariantRatio(float samplePhi, float candidatePhi)
{
    return RatioScale * samplePhi / (candidatePhi + Wide(InvariantDivisorOffset));
}

float ComputeOrtOran(const ShapeMoments& sample, const ShapeMoments& candidate)
{
    const auto samplePhi = Invariants(sample);
    const auto candidatePhi = Invariants(candidate);
    float product = 1.0f;
    for (int k = 0; k < OrtOranInvariantCount; ++k) {
        const Wide s = samplePhi[k];
        const Wide c = candidatePhi[k];
        // Dividing the larger by the smaller keeps each factor at or just below 1 or above it; for
        // example, s = 2 and c = 1 give about 2.
        const Wide factor = s > c ? s / (c + InvariantDivisorOffset) : c / (s + InvariantDivisorOffset);
        // The product is rounded after each factor, so the result follows the order phi1 to phi4.
        product = Rounded(product * factor);
    }
    return product;
}

float ComputeFarkKareToplam(const ShapeMoments& sample, const ShapeMoments& candidate)
{
    const auto samplePhi = Invariants(sample);
    const auto candidatePhi = Invariants(candidate);
    float sumOfSquares = 0.0f;
    for (int k = 0; k < InvariantCount; ++k) {
        const Wide difference = Wide(samplePhi[k]) - candidatePhi[k];
        sumOfSquares = Rounded(sumOfSquares + difference * difference);
    }
    const double root = std::sqrt(double(sumOfSquares));
    // The root is multiplied by 1/7 formed in Wide, not divided by 7.
    return Rounded(root * (Wide(1) / InvariantCount));
}
