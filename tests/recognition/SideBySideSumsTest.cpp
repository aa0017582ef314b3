// The side-by-side second pass must round every lane's sums exactly as the
// one-shape pass does, including the steps where a sum formed in double lands
// halfway between two floats, and whatever the other lanes hold.

#include "recognition/BitCast.h"
#include "recognition/EvaluationPrecision.h"
#include "recognition/SideBySideSums.h"
#include "support/HalfwaySteps.h"
#include "support/ReferenceMoments.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

// The second pass for one lane, every operation evaluated in Wide and
// rounded to 32 bits where the value is stored.
CentralMoments ReferenceSums(const LanePixels& lane)
{
    CentralMoments mu;
    for (const auto& [x, y] : lane.pixels)
        AddReferencePixel(mu, x, y, lane.centroidX, lane.centroidY);
    return mu;
}

void ExpectSameBits(const CentralMoments& expected, const CentralMoments& actual)
{
    const auto bits = [](float v) { return BitCast<std::uint32_t>(v); };
    EXPECT_EQ(bits(expected.mu02), bits(actual.mu02)) << "mu02";
    EXPECT_EQ(bits(expected.mu11), bits(actual.mu11)) << "mu11";
    EXPECT_EQ(bits(expected.mu20), bits(actual.mu20)) << "mu20";
    EXPECT_EQ(bits(expected.mu03), bits(actual.mu03)) << "mu03";
    EXPECT_EQ(bits(expected.mu12), bits(actual.mu12)) << "mu12";
    EXPECT_EQ(bits(expected.mu21), bits(actual.mu21)) << "mu21";
    EXPECT_EQ(bits(expected.mu30), bits(actual.mu30)) << "mu30";
}

void ExpectLanesMatchReference(const std::vector<LanePixels>& lanes)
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
    std::vector<LanePixels> lanes;
    for (const HalfwayStep& step : HalfwaySteps) {
        const double term = double(step.factorA) * step.factorB;
        // The case is real: the plain double addition would round otherwise.
        ASSERT_NE(static_cast<float>(double(step.sum) + term), Rounded(Wide(step.sum) + Wide(term))) << step.name;
        lanes.push_back({0, 0, {{step.sum, 1}, {step.factorA, step.factorB}}});
    }
    for (const LanePixels& lane : lanes)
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
        std::vector<LanePixels> lanes(1 + random() % SideBySideLanes);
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
