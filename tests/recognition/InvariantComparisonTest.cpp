// The two comparison measures and the ratio row's values.

#include "recognition/InvariantComparison.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>

namespace {

ShapeMoments WithInvariants(const std::array<float, InvariantCount>& phi)
{
    ShapeMoments m;
    m.pixelCount = 1;
    m.phi1 = phi[0];
    m.phi2 = phi[1];
    m.phi3 = phi[2];
    m.phi4 = phi[3];
    m.phi5 = phi[4];
    m.phi6 = phi[5];
    m.phi7 = phi[6];
    return m;
}

// The ratio row shows the ratio truncated toward zero.
std::int64_t Truncated(Wide ratio)
{
    return static_cast<std::int64_t>(ratio);
}

TEST(InvariantRatio, EqualInvariantsStayJustBelowOneThousand)
{
    // The 10^-15 added to the divisor keeps the quotient below 1000, visibly so
    // once the invariant is as small as 10^-13.
    struct Case {
        float phi;
        std::int64_t shown;
    };
    for (const Case c : {Case{1e-12f, 999}, Case{1e-9f, 999}, Case{3.7e-5f, 999}, Case{0.2f, 999}, Case{1.0f, 999},
                         Case{10.0f, 999}, Case{-0.004f, 1000}, Case{1e-13f, 990}}) {
        SCOPED_TRACE(c.phi);
        EXPECT_EQ(c.shown, Truncated(InvariantRatio(c.phi, c.phi)));
    }
}

TEST(InvariantRatio, SampleIsTheNumerator)
{
    EXPECT_EQ(2000, Truncated(InvariantRatio(0.5f, 0.25f) + Wide(0.5)));
    EXPECT_EQ(500, Truncated(InvariantRatio(0.25f, 0.5f) + Wide(0.5)));
}

TEST(InvariantRatio, CandidateOfZeroDividesByTheOffsetOnly)
{
    const Wide ratio = InvariantRatio(0.25f, 0.0f);
    ASSERT_TRUE(std::isfinite(static_cast<double>(ratio)));
    EXPECT_NEAR(2.5e17, static_cast<double>(ratio), 1e3);
    EXPECT_EQ(0, InvariantRatio(0.0f, 0.0f));
}

TEST(OrtOran, EqualInvariantsGiveOneOrJustBelow)
{
    // A factor s / (s + 10^-15) rounds to 1 for ordinary values and falls just
    // below it for very small ones.
    for (const std::array<float, InvariantCount> phi :
         {std::array<float, InvariantCount>{0.2f, 0.01f, 3e-4f, 2e-5f, 1e-9f, -2e-7f, 5e-9f},
          std::array<float, InvariantCount>{0.5f, 0.1f, 1e-9f, 1e-10f, 0, 0, 0}}) {
        const ShapeMoments m = WithInvariants(phi);
        const float ort = ComputeOrtOran(m, m);
        EXPECT_LE(ort, 1.0f);
        EXPECT_GT(ort, 0.9999f);
    }
    const ShapeMoments verySmall = WithInvariants({0.5f, 0.1f, 1e-9f, 1e-10f, 0, 0, 0});
    EXPECT_LT(ComputeOrtOran(verySmall, verySmall), 1.0f);
}

TEST(OrtOran, MultipliesLargerOverSmallerOfFirstFourOnly)
{
    // phi1 larger in the sample, phi2 larger in the candidate: both count as 2.
    // phi5 to phi7 differ wildly and count for nothing.
    const ShapeMoments sample = WithInvariants({0.5f, 0.125f, 0.01f, 0.003f, 9, -9, 9});
    const ShapeMoments candidate = WithInvariants({0.25f, 0.25f, 0.01f, 0.003f, 0, 0, 0});
    EXPECT_FLOAT_EQ(4.0f, ComputeOrtOran(sample, candidate));
    EXPECT_FLOAT_EQ(4.0f, ComputeOrtOran(candidate, sample));
}

TEST(OrtOran, CandidateOfZeroGivesSampleOverOffset)
{
    const ShapeMoments sample = WithInvariants({0.5f, 0.125f, 0.01f, 0.003f, 0, 0, 0});
    const ShapeMoments candidate = WithInvariants({0.0f, 0.125f, 0.01f, 0.003f, 0, 0, 0});
    const float ort = ComputeOrtOran(sample, candidate);
    EXPECT_NEAR(5e14, ort, 5e14 * 1e-6);
}

TEST(OrtOran, BothZeroGivesFactorZero)
{
    // Equal values take the candidate over the sample: 0 / 10^-15.
    const ShapeMoments symmetric = WithInvariants({0.2f, 0.01f, 0, 0, 0, 0, 0});
    EXPECT_EQ(0.0f, ComputeOrtOran(symmetric, symmetric));
}

TEST(OrtOran, ProductBeyondFloatRangeIsNotFinite)
{
    // Three factors of 10^16 exceed the 32-bit range; a later factor of 0
    // would turn the infinity into NaN. Either way the caller can tell.
    const ShapeMoments zero = WithInvariants({0, 0, 0, 0, 0, 0, 0});
    EXPECT_TRUE(std::isinf(ComputeOrtOran(WithInvariants({10, 10, 10, 10, 0, 0, 0}), zero)));
    EXPECT_FALSE(std::isfinite(ComputeOrtOran(WithInvariants({10, 10, 10, 0, 0, 0, 0}), zero)));
}

TEST(FarkKareToplam, IdenticalInvariantsGiveZero)
{
    const ShapeMoments m = WithInvariants({0.2f, 0.01f, 3e-4f, 2e-5f, 1e-9f, -2e-7f, 5e-9f});
    EXPECT_EQ(0.0f, ComputeFarkKareToplam(m, m));
}

TEST(FarkKareToplam, RootOfSumOfSquaresDividedBySeven)
{
    // Differences 3 and 4 in phi2 and phi7: sqrt(9 + 16) / 7, not the root of
    // the mean sqrt(25 / 7).
    const ShapeMoments sample = WithInvariants({0.5f, 3.25f, 0, 0, 0, 0, -1});
    const ShapeMoments candidate = WithInvariants({0.5f, 0.25f, 0, 0, 0, 0, 3});
    EXPECT_EQ(static_cast<float>(5.0 / 7), ComputeFarkKareToplam(sample, candidate));
    EXPECT_EQ(static_cast<float>(5.0 / 7), ComputeFarkKareToplam(candidate, sample));
}

TEST(FarkKareToplam, SumIsRoundedToFloatAfterEachAddition)
{
    // After a first square of 1, each further square (about 1.5 x 2^-24, more
    // than half a float step at 1) rounds the sum up by a whole step 2^-23:
    // six of them give 1 + 6 x 2^-23. Summed unrounded they would give
    // 1 + 9 x 2^-24, which rounds to 1 + 4 x 2^-23, and a result one step lower.
    const float d = 0x1.3988e2p-12f; // d^2 = 1.5000001 x 2^-24
    const ShapeMoments sample = WithInvariants({1, d, d, d, d, d, d});
    const ShapeMoments candidate = WithInvariants({0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(0x1.2492500p-3f, ComputeFarkKareToplam(sample, candidate)); // sqrt(1 + 6 x 2^-23) / 7
}

} // namespace
