// The computer's choice among the candidates and the messages that tell the
// player about it.

#include "game/Offering.h"
#include "recognition/ComputerChoice.h"
#include "recognition/ComputerPlacement.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

// The message gives the first two arguments as (2_3), the angle and scale as (215|1.07) and the
// last two as the right place (1_4); 75/70 is about 1.0714, which shows as 1.07.
TEST(WrongChoiceMessage, NamesTheChosenObjectThePoseAndTheRightPlace)
{
    // Scale 75/70 is step 25.
    EXPECT_EQ(WrongChoiceMessage(2, 3, 215, ScaleOfStep(25), 1, 4),
              "Bilgisayar hata yaptı: (2_3),(215|1.07) doğru yere yerleştiriyorum: (1_4)");
}

TEST(WrongChoiceMessage, CutsTheScaleToTwoDecimalsWithoutRounding)
{
    struct Case {
        int numerator; // the scale is numerator / 70
        const char* text;
    };
    // Each case checks that the digits are cut, not rounded. 104/70 is about 1.4857 and shows 1.48
    // where rounding would give 1.49. 70/70 and 56/70 show as 1 and 0.8, without trailing zeros.
    // 91/70 and 98/70 behave like 63/70, giving 1.29 and 1.39.
    for (const Case c : {Case{63, "0.89"}, // stored just below 0.9
                         Case{91, "1.29"}, Case{98, "1.39"}, Case{70, "1"}, Case{56, "0.8"}, Case{50, "0.71"},
                         Case{104, "1.48"}}) {
        SCOPED_TRACE(c.numerator);
        // The other tests give step 25 as 75/70 and step 0 as 50/70, so subtracting
        // ScaleStepOffset turns a numerator back into its step.
        const float scale = ScaleOfStep(c.numerator - ScaleStepOffset);
        EXPECT_EQ(WrongChoiceMessage(0, 0, 0, scale, 4, 5),
                  std::string("Bilgisayar hata yaptı: (0_0),(0|") + c.text + ") doğru yere yerleştiriyorum: (4_5)");
    }
}

TEST(NoChoiceMessage, NamesNoObjectButStillThePoseAndTheRightPlace)
{
    // Step 0 is 50/70, about 0.714, cut to 0.71; the angle 359 and the place (0_5) are still
    // named.
    EXPECT_EQ(NoChoiceMessage(359, ScaleOfStep(0), 0, 5),
              "Bilgisayar hiçbir nesneyi seçemedi: (359|0.71) doğru yere yerleştiriyorum: (0_5)");
}

struct Candidate {
    int row;
    int column;
    float farkKareToplam;
};

// The candidates are handed to Consider in the order given, so that order decides which of several
// equal values is kept.
ComputerChoice ChoiceAmong(const std::vector<Candidate>& candidates)
{
    ComputerChoice choice;
    for (const Candidate& c : candidates)
        choice.Consider(c.row, c.column, c.farkKareToplam);
    return choice;
}

TEST(ComputerChoice, TheSmallestValueWinsAndTheFirstOfEqualValues)
{
    const ComputerChoice smallest = ChoiceAmong({{0, 0, 0.5f}, {0, 1, 0.25f}, {3, 2, 0.125f}, {4, 5, 0.75f}});
    EXPECT_TRUE(smallest.Made());
    EXPECT_EQ(smallest.Row(), 3);
    EXPECT_EQ(smallest.Column(), 2);

    // All of the last three values are 0.0; the first, (1,4), is kept, so a later equal value
    // never replaces the choice.
    const ComputerChoice tie = ChoiceAmong({{0, 0, 0.5f}, {1, 4, 0.0f}, {2, 3, 0.0f}, {4, 5, 0.0f}});
    EXPECT_EQ(tie.Row(), 1);
    EXPECT_EQ(tie.Column(), 4);
}

TEST(ComputerChoice, OnlyAValueBelow10ToThe10IsAChoice)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // None of 1e10, NaN or infinity is below the limit, so no choice is made.
    EXPECT_FALSE(ChoiceAmong({{0, 0, 1e10f}, {0, 1, nan}, {0, 2, infinity}}).Made());

    // 9.999999e9f is a float just below 1e10, so it is chosen; the NaN after it does not replace
    // it.
    const ComputerChoice justBelow = ChoiceAmong({{0, 0, 1e10f}, {2, 1, 9.999999e9f}, {0, 2, nan}});
    EXPECT_TRUE(justBelow.Made());
    EXPECT_EQ(justBelow.Row(), 2);
    EXPECT_EQ(justBelow.Column(), 1);
}

} // namespace
