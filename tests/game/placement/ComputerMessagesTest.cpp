// The messages that tell the player about the computer's choice.

#include "game/ComputerPlacement.h"
#include "sample/Pose.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The message gives the chosen object as row_column, the pose as angle|scale, and then the right
// cell. 75/70 ≈ 1.0714 shows as 1.07.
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
    // 63/70 is stored just under 0.9, so cutting gives 0.89. Whole or one-decimal values drop
    // trailing zeros, so 70/70 gives "1" and 56/70 gives "0.8".
    for (const Case c : {Case{63, "0.89"}, // stored just below 0.9
                         Case{91, "1.29"}, Case{98, "1.39"}, Case{70, "1"}, Case{56, "0.8"}, Case{50, "0.71"},
                         Case{104, "1.48"}}) {
        SCOPED_TRACE(c.numerator);
        // Turns the numerator into a step. This matches step 25 giving 75/70 and step 0 giving
        // 50/70, shown as 0.71.
        const float scale = ScaleOfStep(c.numerator - ScaleStepOffset);
        EXPECT_EQ(WrongChoiceMessage(0, 0, 0, scale, 4, 5),
                  std::string("Bilgisayar hata yaptı: (0_0),(0|") + c.text + ") doğru yere yerleştiriyorum: (4_5)");
    }
}

TEST(NoChoiceMessage, NamesNoObjectButStillThePoseAndTheRightPlace)
{
    // With no chosen object, the first bracket is left out, but the pose and the right cell are
    // still written.
    EXPECT_EQ(NoChoiceMessage(359, ScaleOfStep(0), 0, 5),
              "Bilgisayar hiçbir nesneyi seçemedi: (359|0.71) doğru yere yerleştiriyorum: (0_5)");
}

} // namespace
