// The texts of the value rows under the board: where each one stands, how
// values are cut to integers, and which values cannot be shown at all.

#include "game/ValueRows.h"
#include "platform/graphics/Exception.h"
#include "recognition/InvariantComparison.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

// gtest finds this PrintTo by argument lookup, so a failing ElementsAre prints each text as its
// position and quoted string rather than as raw bytes.
void PrintTo(const PlacedText& text, std::ostream* out)
{
    *out << "(" << text.x << ", " << text.y << ") \"" << text.text << "\"";
}

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The pixel count and centroid are fixed, so only the seven invariants vary between calls. The
// candidate row expects "49" for a centroid x of 49.9, which shows that coordinates are cut, not
// rounded.
ShapeMoments WithInvariants(float phi1, float phi2, float phi3, float phi4, float phi5, float phi6, float phi7)
{
    ShapeMoments m;
    m.pixelCount = 1234;
    m.centroidX = 49.9f;
    m.centroidY = 37.0f;
    m.phi1 = phi1;
    m.phi2 = phi2;
    m.phi3 = phi3;
    m.phi4 = phi4;
    m.phi5 = phi5;
    m.phi6 = phi6;
    m.phi7 = phi7;
    return m;
}

// Gives all seven invariants the same value. Identical sample and candidate moments built this way
// should give identical ratios in every column.
ShapeMoments AllInvariants(float phi)
{
    return WithInvariants(phi, phi, phi, phi, phi, phi, phi);
}

// The texts of one row, left to right.
std::vector<PlacedText> RowAt(const std::vector<PlacedText>& texts, int y)
{
    std::vector<PlacedText> row;
    // Matches y exactly and keeps the order of the input, so the row reads left to right only if
    // the builder wrote it that way.
    for (const PlacedText& text : texts)
        if (text.y == y)
            row.push_back(text);
    return row;
}

// Only Exception is caught, so any other exception type still fails the test. When nothing is
// raised, the returned text makes a HasSubstr check fail with a readable message.
std::string MessageOf(const std::function<void()>& build)
{
    try {
        build();
    } catch (const Exception& error) {
        return error.Message();
    }
    return "(nothing raised)";
}

TEST(SampleRow, WritesLabelCountCentroidAndInvariantsAtTheirColumns)
{
    ShapeMoments sample = WithInvariants(0.25f,      // 25000000
                                         1.5e-9f,    // 0.15: cut to 0
                                         -2.5e-8f,   // -2.5: cut toward zero
                                         12.0f,      // 1.2 x 10^9 still fits 32 bits
                                         30.0f,      // 3 x 10^9: only its low 32 bits are kept
                                         0.0f,       //
                                         -1e-3f);    // -100000.0047
    // A centroid of 99.5 must show as "99", so a rounding builder would fail here.
    sample.pixelCount = 40000;
    sample.centroidX = 99.5f;
    sample.centroidY = 99.5f;

    // The sample row is at y 420, with the label at x 0, the count at 60, the centroid at 100 and
    // 140, and invariant k at 180 + 60 × (k − 1): 180, 240, ..., 540.
    EXPECT_THAT(SampleRowTexts(sample),
                ElementsAre(PlacedText{0, 420, "Aktif:"}, PlacedText{60, 420, "40000"}, PlacedText{100, 420, "99"},
                            PlacedText{140, 420, "99"}, PlacedText{180, 420, "25000000"},
                            PlacedText{240, 420, "0"}, PlacedText{300, 420, "-2"},
                            PlacedText{360, 420, "1200000000"}, PlacedText{420, 420, "-1294967296"},
                            PlacedText{480, 420, "0"}, PlacedText{540, 420, "-100000"}));
}

TEST(SampleRow, AnInvariantBeyondTheConvertibleRangeRaisesInsteadOfShowingGarbage)
{
    struct Case {
        const char* name;
        float phi5;
    };
    // The other six invariants are ordinary values, so phi5 alone decides whether the row can be
    // built.
    for (const Case c : {Case{"10^11 x 10^8 passes 2^63", 1e11f},
                         Case{"-10^11 x 10^8 passes -2^63", -1e11f},
                         Case{"infinity", std::numeric_limits<float>::infinity()},
                         Case{"not a number", std::numeric_limits<float>::quiet_NaN()}}) {
        SCOPED_TRACE(c.name);
        const ShapeMoments sample = WithInvariants(0.2f, 0.01f, 1e-3f, 1e-4f, c.phi5, 1e-6f, 1e-7f);
        // The check is for the text of the message, so an Exception raised for some other reason,
        // with different wording, still fails.
        EXPECT_THAT(MessageOf([&] { SampleRowTexts(sample); }), HasSubstr("tamsayıya çevrilemez"));
    }
    // Just inside the range is still shown: 9 x 10^10 x 10^8 = 9 x 10^18.
    EXPECT_NO_THROW(SampleRowTexts(WithInvariants(0.2f, 0.01f, 1e-3f, 1e-4f, 9e10f, 1e-6f, 1e-7f)));
}

TEST(CandidateRows, LabelsMeasurementsRatiosAndMeasuresStandAtTheirPlaces)
{
    // The sample is 0.5 everywhere, while the candidate differs only at phi1 (0.25) and phi3
    // (1.0), so just those two ratio columns leave 999.
    const ShapeMoments sample = AllInvariants(0.5f);
    const ShapeMoments candidate = WithInvariants(0.25f, 0.5f, 1.0f, 0.5f, 0.5f, 0.5f, 0.5f);
    // OrtOran and FarkKareToplam are passed in rather than computed, so the bottom row shows
    // exactly 4 and 0.0123.
    const auto texts = CandidateRowTexts(sample, candidate, 4.0f, 0.0123f);

    // The candidate row at y 440 uses the same columns as the sample row, each invariant times
    // 10^8 cut to an integer: 0.25 gives 25000000.
    EXPECT_THAT(RowAt(texts, 440),
                ElementsAre(PlacedText{0, 440, "Yerleş.:"}, PlacedText{60, 440, "1234"}, PlacedText{100, 440, "49"},
                            PlacedText{140, 440, "37"}, PlacedText{180, 440, "25000000"},
                            PlacedText{240, 440, "50000000"}, PlacedText{300, 440, "100000000"},
                            PlacedText{360, 440, "50000000"}, PlacedText{420, 440, "50000000"},
                            PlacedText{480, 440, "50000000"}, PlacedText{540, 440, "50000000"}));
    // The sample's value is the numerator: 0.5 / 0.25 gives 1999 (just below
    // 2000), 0.5 / 1 gives 499.
    EXPECT_THAT(RowAt(texts, 460),
                ElementsAre(PlacedText{0, 460, "Oran: "}, PlacedText{180, 460, "1999"}, PlacedText{240, 460, "999"},
                            PlacedText{300, 460, "499"}, PlacedText{360, 460, "999"}, PlacedText{420, 460, "999"},
                            PlacedText{480, 460, "999"}, PlacedText{540, 460, "999"}));
    // FarkKareToplam x 100 shows the digits of the stored 32-bit value times
    // 100 (0.0123 is stored as 0.0122999995...), not of a product rounded to
    // 32 bits again.
    EXPECT_THAT(RowAt(texts, 480), ElementsAre(PlacedText{0, 480, "OrtOran: 4"},
                                               PlacedText{200, 480, "FarkKareToplam x 100: 1.22999995946884"}));
}

TEST(CandidateRows, IdenticalInvariantsGiveRatiosJustBelow1000AndNoDifference)
{
    struct Case {
        float phi;
        const char* ratio;
    };
    // These are consistent with the 10^-15 that the zero-candidate test names being added to the
    // divisor. At 10^-12, 1000 × 10^-12 / 1.001 × 10^-12 ≈ 999.0 gives 999. At 10^-13, 1000 / 1.01
    // ≈ 990.1 is cut to 990.
    for (const Case c : {Case{1e-12f, "999"}, Case{1e-9f, "999"}, Case{1e-6f, "999"}, Case{1e-3f, "999"},
                         Case{0.2f, "999"}, Case{1.0f, "999"}, Case{10.0f, "999"}, Case{1e-13f, "990"}}) {
        SCOPED_TRACE(c.phi);
        const ShapeMoments moments = AllInvariants(c.phi);
        const float ortOran = ComputeOrtOran(moments, moments);
        const float farkKareToplam = ComputeFarkKareToplam(moments, moments);
        const auto texts = CandidateRowTexts(moments, moments, ortOran, farkKareToplam);

        const auto ratios = RowAt(texts, 460);
        // The ratio row holds the label plus seven ratios, with no count or centroid columns.
        ASSERT_EQ(ratios.size(), 8u);
        for (int k = 1; k <= 7; ++k)
            EXPECT_EQ(ratios[k], (PlacedText{60 * k + 120, 460, c.ratio}));
        // The last text written is the FarkKareToplam one, and identical invariants leave no
        // difference to show.
        EXPECT_EQ(texts.back(), (PlacedText{200, 480, "FarkKareToplam x 100: 0"}));
        // Each of the four factors is just below 1: 0.999 at 10^-12, 0.99 at
        // 10^-13.
        EXPECT_LE(ortOran, 1.0f);
        // Four factors of 0.999 give about 0.99600, which is above 0.996. Four factors of 0.99
        // give about 0.9606, so the looser bound 0.96 applies at 10^-13.
        EXPECT_GT(ortOran, c.phi >= 1e-12f ? 0.996f : 0.96f);
    }
}

TEST(CandidateRows, ACandidateInvariantOfZeroDividesBy10ToTheMinus15Only)
{
    // 1000 x 2^-20 / 10^-15 = 953674316406.25: cut to an integer, of which
    // the low 32 bits are shown.
    const float sampleValue = std::ldexp(1.0f, -20);
    const ShapeMoments sample = AllInvariants(sampleValue);
    // Only phi3 of the candidate is zero, so only the ratio at x 300 takes the large value.
    const ShapeMoments candidate = WithInvariants(sampleValue, sampleValue, 0.0f, sampleValue, sampleValue,
                                                  sampleValue, sampleValue);
    const float ortOran = ComputeOrtOran(sample, candidate);
    // A zero candidate invariant must not make OrtOran infinite or NaN, or building the rows would
    // raise.
    ASSERT_TRUE(std::isfinite(ortOran));
    const auto texts = CandidateRowTexts(sample, candidate, ortOran, ComputeFarkKareToplam(sample, candidate));
    // Index 6 of the candidate row is phi3 (after the label, count and two centroid values), at x
    // 300. Zero times 10^8 shows as 0.
    EXPECT_EQ(RowAt(texts, 440)[6], (PlacedText{300, 440, "0"}));
    // Index 3 of the ratio row is phi3. 953674316406 − 222 × 2^32 (953482739712) leaves 191576694
    // in the low 32 bits.
    EXPECT_EQ(RowAt(texts, 460)[3], (PlacedText{300, 460, "191576694"}));

    // A sample value of 10 over a candidate value of 0 gives 10^19: beyond
    // the 64-bit range, so it raises rather than showing garbage.
    EXPECT_THAT(MessageOf([] { CandidateRowTexts(AllInvariants(10.0f), AllInvariants(0.0f), 1.0f, 1.0f); }),
                HasSubstr("tamsayıya çevrilemez"));
}

TEST(CandidateRows, AMeasureBeyondThe32BitRangeRaisesInsteadOfShowingInf)
{
    const ShapeMoments moments = AllInvariants(0.5f);
    const float infinity = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // An infinite OrtOran or a NaN FarkKareToplam must raise a message that names that measure,
    // not print "inf" or "nan".
    EXPECT_THAT(MessageOf([&] { CandidateRowTexts(moments, moments, infinity, 0.0f); }), HasSubstr("OrtOran"));
    EXPECT_THAT(MessageOf([&] { CandidateRowTexts(moments, moments, 1.0f, nan); }), HasSubstr("FarkKareToplam"));
}

} // namespace
