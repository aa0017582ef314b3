// The side-by-side second pass must round every lane's sums exactly as the
// one-shape pass does, including the steps where a sum formed in double lands
// halfway between two floats, and whatever the other lanes hold.

#include "SameBits.h"
#include "SideBySideSums.h"
#include "recognition/EvaluationPrecision.h"
#include "support/HalfwaySteps.h"
#include "support/ReferenceMoments.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

void ExpectLanesMatchReference(const std::vector<FloatPixels>& lanes)
{
    const std::vector<CentralMoments> sums = SumCentralMomentsSideBySide(lanes);
    ASSERT_EQ(sums.size(), lanes.size());
    for (std::size_t lane = 0; lane < lanes.size(); ++lane) {
        SCOPED_TRACE("lane " + std::to_string(lane));
        ExpectSameBits(ReferenceSums(lanes[lane]), sums[lane]);
    }
}

// With the centroid at 0, the first pixel (sum, 1) makes the sum of column
// times row offsets `sum`, and the second adds the product of the factors.
TEST(SideBySideSums, HalfwayStepsTakeTheWideRounding)
{
    std::vector<FloatPixels> lanes;
    for (const HalfwayStep& step : HalfwaySteps) {
        const double term = double(step.factorA) * step.factorB;
        // The case is real: the plain double addition would round otherwise.
        ASSERT_NE(static_cast<float>(double(step.sum) + term), Rounded(Wide(step.sum) + Wide(term))) << step.name;
        lanes.push_back({0, 0, {{step.sum, 1}, {step.factorA, step.factorB}}});
    }
    for (const FloatPixels& lane : lanes)
        ExpectLanesMatchReference({lane});
    // All at once, beside lanes that run on without halfway steps.
    lanes.push_back({3.25f, 1.5f, {{1, 2}, {5, 7}, {9, 1}}});
    ExpectLanesMatchReference(lanes);
}

// Lanes of random lengths (some empty, one longer than the others by far),
// random centroids and pixels spread over many magnitudes: from 2^-11 to
// 2^20, so that a pixel's offset from the centroid is exact in Wide, as it
// is for pixels of an image.
TEST(SideBySideSums, RandomLanesMatchTheOneShapeRounding)
{
    std::mt19937 random(2026);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    const auto spread = [&](int power) {
        const float u = unit(random);
        return std::copysign(std::ldexp(0.5f + std::abs(u) / 2, power), u);
    };
    std::uniform_int_distribution<int> exponent(-10, 20);
    std::uniform_int_distribution<int> length(0, 120);
    const auto centroid = [&] { return random() % 4 == 0 ? 0.0f : std::abs(spread(1 + int(random() % 10))); };
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::vector<FloatPixels> lanes(1 + random() % SideBySideLanes);
        for (std::size_t lane = 0; lane < lanes.size(); ++lane) {
            lanes[lane].centroidX = centroid();
            lanes[lane].centroidY = centroid();
            const int pixels = lane == 0 && round % 10 == 0 ? 2000 : length(random);
            for (int i = 0; i < pixels; ++i)
                lanes[lane].pixels.push_back(
                    {spread(exponent(random)), spread(exponent(random))});
        }
        ExpectLanesMatchReference(lanes);
    }
}

} // namespace
