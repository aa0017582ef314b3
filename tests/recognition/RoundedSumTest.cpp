// Adding a term to a float sum through double must round as the addition in
// Wide does, including the steps where rounding to double first would land
// exactly halfway between two floats.

#include "recognition/BitCast.h"
#include "recognition/RoundedSum.h"
#include "support/HalfwaySteps.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

namespace {

float InWide(float sum, double term)
{
    return Rounded(Wide(sum) + Wide(term));
}

float InDouble(float sum, double term)
{
    return static_cast<float>(double(sum) + term);
}

TEST(RoundedSum, HalfwayStepsTakeTheWideRounding)
{
    for (const HalfwayStep& step : HalfwaySteps) {
        SCOPED_TRACE(step.name);
        const double term = double(step.factorA) * step.factorB;
        // The case is real: the plain double addition would round otherwise.
        ASSERT_NE(InDouble(step.sum, term), InWide(step.sum, term));
        EXPECT_EQ(BitCast<std::uint32_t>(InWide(step.sum, term)),
                  BitCast<std::uint32_t>(AddRounded(step.sum, term)));
    }
}

TEST(RoundedSum, SumsBelowTheSmallestNormalFloatRoundAsInWide)
{
    // Subnormal sums: a float's grid is fixed there, so the halfway test by
    // bits does not apply; these go through Wide too.
    const float tiny = 0x1p-140f;
    const double terms[] = {0x1p-150 + 0x1p-170, 0x1p-149 * 3, -0x1p-141, 0x1.8p-149, 0.0};
    for (double term : terms)
        EXPECT_EQ(BitCast<std::uint32_t>(InWide(tiny, term)),
                  BitCast<std::uint32_t>(AddRounded(tiny, term)))
            << std::hexfloat << term;
}

// Random steps of the kind the moment sums take: a float sum and the exact
// product of two floats of widely different sizes; half of them built to lie
// just off a halfway point.
TEST(RoundedSum, RandomStepsMatchWide)
{
    std::mt19937_64 random(16);
    std::uniform_real_distribution<float> mantissa(-2.0f, 2.0f);
    std::uniform_int_distribution<int> exponent(-30, 30);
    int halfway = 0;
    for (int i = 0; i < 2'000'000; ++i) {
        const float sum = std::ldexp(mantissa(random), exponent(random) + 20);
        float a = std::ldexp(mantissa(random), exponent(random));
        float b = mantissa(random);
        if (i % 2 == 0) {
            // Half a unit of the sum's last place times (1 + 2^-k)(1 - 2^-k):
            // 2^-2k of it off a halfway point, which double cannot hold for
            // 2k beyond 29 but Wide can up to 2k of 40.
            const int k = int(random() % 15) + 12;
            int sumExponent = 0;
            std::frexp(sum, &sumExponent);
            a = std::ldexp(1.0f + std::ldexp(1.0f, -k), sumExponent - 25) * (random() % 2 ? 1 : -1);
            b = 1.0f - std::ldexp(1.0f, -k);
        }
        const double term = double(a) * b;
        const float expected = InWide(sum, term);
        halfway += InDouble(sum, term) != expected;
        ASSERT_EQ(BitCast<std::uint32_t>(expected), BitCast<std::uint32_t>(AddRounded(sum, term)))
            << std::hexfloat << sum << " + " << a << " * " << b;
    }
    EXPECT_GT(halfway, 0) << "no step fell halfway: the Wide path went untried";
    RecordProperty("steps where double alone would differ", halfway);
}

} // namespace
