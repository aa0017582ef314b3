// The steps of every pose the game and the lab draw must not depend on the
// C library: glibc and the libraries of other systems (WebAssembly's is
// musl) compute cos and sin each within one unit in the last place, but not
// always the same double. Every pose's steps are 32-bit floats; this checks
// that none of them lies so close to a rounding boundary that a cosine or
// sine one unit off would change it. Any two such libraries then give every
// pose the same steps, so every sample the same pixels.

#include "sample/Pose.h"
#include "sample/SampleRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

bool SameSteps(const PoseSteps& a, const PoseSteps& b)
{
    return a.columnStepX == b.columnStepX && a.columnStepY == b.columnStepY && a.rowStepX == b.rowStepX &&
           a.rowStepY == b.rowStepY && a.startX == b.startX && a.startY == b.startY;
}

TEST(PoseSteps, EveryPoseIsTheSameWithACosineOrSineOneUnitOff)
{
    constexpr double Up = std::numeric_limits<double>::infinity();
    int unsettled = 0;
    for (int angle = 0; angle < AngleCount; ++angle) {
        const double theta = TurnRadians(angle);
        const double cosine = std::cos(theta);
        const double sine = std::sin(theta);
        for (int step = 0; step < ScaleStepCount; ++step) {
            const float scale = ScaleOfStep(step);
            const PoseSteps pose = PoseStepsOfTurn(cosine, sine, scale);
            ASSERT_TRUE(SameSteps(pose, PoseStepsOf(angle, scale)));
            for (const double c : {std::nextafter(cosine, -Up), cosine, std::nextafter(cosine, Up)})
                for (const double s : {std::nextafter(sine, -Up), sine, std::nextafter(sine, Up)})
                    if (!SameSteps(pose, PoseStepsOfTurn(c, s, scale)) && unsettled++ < 10)
                        ADD_FAILURE() << "angle " << angle << ", scale step " << step;
        }
    }
    EXPECT_EQ(0, unsettled);
}

TEST(PoseSteps, TheCheckSeesAStepOnARoundingBoundary)
{
    // A cosine whose product with the scale lies just beside the tie between
    // two floats: one unit in the last place moves it across.
    const double tie = 1 + 0x1p-24; // halfway between 1 and the float after it
    const PoseSteps below = PoseStepsOfTurn(std::nextafter(tie, 0.0), 0, 1.0f);
    const PoseSteps above = PoseStepsOfTurn(std::nextafter(tie, 2.0), 0, 1.0f);
    EXPECT_FALSE(SameSteps(below, above));
}

} // namespace
