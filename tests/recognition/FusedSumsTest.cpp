// The fused second pass must give every sum exactly as Wide arithmetic
// defines it: a fused multiply-add rounds the exact sum once, Wide rounds it
// to 64 bits first, and the two differ where that first rounding lands
// halfway between two floats. The checked pass must find every such step;
// the unchecked one is taken only where none can occur.
//
// The pixels here are placed at any floats, one run each, so that a sum and
// the term added to it can be chosen freely: with the centroid at 0, a pixel
// (s, 1) makes the sum of column times row offsets s, and a pixel (a, b)
// adds a * b to it.

#include "SameBits.h"
#include "recognition/BitCast.h"
#include "recognition/FusedChains.h"
#include "recognition/Processor.h"
#include "support/HalfwaySteps.h"
#include "support/ReferenceMoments.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

// The fused loop exists on x86 processors only.
#if defined(QUELVARA_X86_VECTORS)

namespace {

// One pixel anywhere, as a run of the fused loop.
struct FloatPixelRun {
    float x;
    float y;
};

float RowOf(const FloatPixelRun& run)
{
    return run.y;
}

float FirstColumnOf(const FloatPixelRun& run)
{
    return run.x;
}

std::int32_t LengthOf(const FloatPixelRun&)
{
    return 1;
}

template <FusedCheck check>
CentralMoments FusedSumsOf(const FloatPixels& shape)
{
    std::vector<FloatPixelRun> runs;
    for (const auto& [x, y] : shape.pixels)
        runs.push_back({x, y});
    return SumCentralMomentsFused<check, FloatPixelRun>(runs, shape.centroidX, shape.centroidY);
}

std::uint32_t Bits(float value)
{
    return BitCast<std::uint32_t>(value);
}

class FusedSums : public testing::Test {
protected:
    void SetUp() override
    {
        if (!HasAvx2AndFma())
            GTEST_SKIP() << "the processor has no fused multiply-add";
    }
};

// Steps whose exact sum lies so close to halfway between two floats that Wide
// rounds it onto that halfway point, and then to even: the fused step rounds
// the exact sum to the nearer float instead. (1 + 2^-22)(1 - 2^-22) is 2^-44
// below 1.
constexpr HalfwayStep WideHalfwaySteps[] = {
    {"just below halfway", 0x1.000002p0f, 0x1.000004p-24f, 0x1.fffff8p-1f},
    {"negated", -0x1.000002p0f, -0x1.000004p-24f, 0x1.fffff8p-1f},
    {"just above halfway", 0x1.000006p0f, -0x1.000004p-24f, 0x1.fffff8p-1f},
    {"a product of 48 bits onto a large sum", 0x1.fffffep40f, 0x1.000002p8f, 0x1.fffffcp7f},
};

TEST_F(FusedSums, StepsThatWideRoundsTwiceTakeTheWideRounding)
{
    for (const HalfwayStep& step : WideHalfwaySteps) {
        SCOPED_TRACE(step.name);
        const FloatPixels shape{0, 0, {{step.sum, 1}, {step.factorA, step.factorB}}};
        const CentralMoments expected = ReferenceSums(shape);
        // The case is real: the fused step alone rounds the sum the other way.
        ASSERT_NE(Bits(expected.mu11), Bits(FusedSumsOf<FusedCheck::None>(shape).mu11));
        ExpectSameBits(expected, FusedSumsOf<FusedCheck::HalfwaySums>(shape));
    }
}

// The steps where the sum formed in double, which the check looks at, lands
// halfway although Wide does not.
TEST_F(FusedSums, StepsThatDoubleRoundsTwiceTakeTheWideRounding)
{
    for (const HalfwayStep& step : HalfwaySteps) {
        SCOPED_TRACE(step.name);
        const FloatPixels shape{0, 0, {{step.sum, 1}, {step.factorA, step.factorB}}};
        ExpectSameBits(ReferenceSums(shape), FusedSumsOf<FusedCheck::HalfwaySums>(shape));
    }
}

// Exact sums that are themselves halfway between two floats: both ways round
// them to even, and the checked pass must give that too (whether or not it
// takes the exact step for them).
TEST_F(FusedSums, ExactHalfwaySumsRoundToEven)
{
    const HalfwayStep steps[] = {
        {"1 + 2^-24, down to even 1", 1.0f, 0x1p-12f, 0x1p-12f},
        {"1 + 3 2^-24, up to even 1 + 2^-22", 0x1.000002p0f, 0x1p-12f, 0x1p-12f},
        {"negative, down in magnitude", -1.0f, -0x1p-12f, 0x1p-12f},
        {"2^24 + 1, down to even 2^24", 0x1p24f, 0.5f, 2.0f},
        {"2^24 + 3, up to even 2^24 + 4", 0x1.000004p24f, 0.5f, 2.0f},
    };
    for (const HalfwayStep& step : steps) {
        SCOPED_TRACE(step.name);
        const FloatPixels shape{0, 0, {{step.sum, 1}, {step.factorA, step.factorB}}};
        ExpectSameBits(ReferenceSums(shape), FusedSumsOf<FusedCheck::HalfwaySums>(shape));
    }
}

// Random steps of the kind the sums take: a float sum and the exact product
// of two floats of widely different sizes, a third of them built to lie just
// off a halfway point (2^-2k of half a unit of the sum's last place off it:
// double lands on the halfway point for 2k beyond 29, Wide for 2k beyond 40)
// and a third exactly on one. Each step is a two-pixel shape; the seven sums all
// take their own steps from the same pixels.
TEST_F(FusedSums, RandomAndAdversarialStepsMatchWide)
{
    std::mt19937_64 random(26);
    std::uniform_real_distribution<float> mantissa(1.0f, 2.0f);
    std::uniform_int_distribution<int> exponent(-20, 20);
    const auto sign = [&] { return random() % 2 ? 1.0f : -1.0f; };
    int checkedRight = 0;
    for (int i = 0; i < 600'000; ++i) {
        const float sum = sign() * std::ldexp(mantissa(random), exponent(random) + 10);
        float a = sign() * std::ldexp(mantissa(random), exponent(random));
        float b = sign() * mantissa(random);
        int sumExponent = 0;
        std::frexp(sum, &sumExponent);
        if (i % 3 == 1) {
            const int k = int(random() % 15) + 12;
            a = sign() * std::ldexp(1.0f + std::ldexp(1.0f, -k), sumExponent - 25);
            b = 1.0f - std::ldexp(1.0f, -k);
        } else if (i % 3 == 2) {
            // An odd multiple of half a unit in the last place of the sum.
            a = sign() * std::ldexp(float(1 + 2 * (random() % 64)), sumExponent - 25);
            b = 1.0f;
        }
        const FloatPixels shape{0, 0, {{sum, 1}, {a, b}}};
        const CentralMoments expected = ReferenceSums(shape);
        const CentralMoments fused = FusedSumsOf<FusedCheck::HalfwaySums>(shape);
        if (Bits(expected.mu11) != Bits(fused.mu11) || Bits(expected.mu12) != Bits(fused.mu12) ||
            Bits(expected.mu21) != Bits(fused.mu21) || Bits(expected.mu30) != Bits(fused.mu30)) {
            ExpectSameBits(expected, fused);
            FAIL() << std::hexfloat << sum << " + " << a << " * " << b;
        }
        // Counted: steps where the fused step alone would be wrong.
        checkedRight += Bits(FusedSumsOf<FusedCheck::None>(shape).mu11) != Bits(expected.mu11);
    }
    EXPECT_GT(checkedRight, 1000) << "too few steps that only the check gets right";
    RecordProperty("steps only the check gets right", checkedRight);
}

// Long shapes of random pixels: random centroids, pixels spread over many
// magnitudes (2^-11 to 2^20, so that offsets are exact in Wide as an image's
// are), and sums that run long and cancel.
TEST_F(FusedSums, RandomShapesMatchWide)
{
    std::mt19937 random(2027);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    const auto spread = [&](int power) {
        const float u = unit(random);
        return std::copysign(std::ldexp(0.5f + std::abs(u) / 2, power), u);
    };
    std::uniform_int_distribution<int> exponent(-10, 20);
    const auto centroid = [&] { return random() % 4 == 0 ? 0.0f : std::abs(spread(1 + int(random() % 10))); };
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        FloatPixels shape{centroid(), centroid(), {}};
        const int pixels = round % 10 == 0 ? 5000 : int(random() % 400);
        for (int i = 0; i < pixels; ++i)
            shape.pixels.push_back({spread(exponent(random)), spread(exponent(random))});
        ExpectSameBits(ReferenceSums(shape), FusedSumsOf<FusedCheck::HalfwaySums>(shape));
    }
}

} // namespace

#endif
