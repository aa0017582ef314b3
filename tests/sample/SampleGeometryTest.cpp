// The sample's geometry, which needs no bitmap: the pose maths, where the
// squares of a walk fall, the fill of a view, and the steps of every pose
// whatever C library computes the cosine and sine. The steps of every pose
// the game and the lab draw must not depend on the C library: glibc and the
// libraries of other systems (WebAssembly's is musl) compute cos and sin
// each within one unit in the last place, but not always the same double.
// Every pose's steps are 32-bit floats; a test checks that none of them lies
// so close to a rounding boundary that a cosine or sine one unit off would
// change it. Any two such libraries then give every pose the same steps, so
// every sample the same pixels.

#include "images/Objects.h"
#include "sample/Pose.h"
#include "sample/SampleRenderer.h"
#include "SampleTestColours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

TEST(ScaleOfStep, IsTheFloatNearestToTheQuotient)
{
    EXPECT_EQ(ScaleOfStep(UnitScaleStep), 1.0f);
    for (int n = 0; n < ScaleStepCount; ++n) {
        const float scale = ScaleOfStep(n);
        const long double exact = (n + ScaleStepOffset) / static_cast<long double>(ScaleStepDivisor);
        const float below = std::nextafter(scale, 0.0f);
        const float above = std::nextafter(scale, 2.0f);
        EXPECT_LE(std::fabs(scale - exact), std::fabs(below - exact)) << n;
        EXPECT_LE(std::fabs(scale - exact), std::fabs(above - exact)) << n;
    }
}

TEST(PoseSteps, UprightAtUnitScaleStepsByWholePixelsFromFiftySixty)
{
    const PoseSteps pose = PoseStepsOf(0, ScaleOfStep(UnitScaleStep));
    EXPECT_EQ(pose.columnStepX, 1.0f);
    EXPECT_EQ(pose.columnStepY, 0.0f);
    EXPECT_EQ(pose.rowStepX, 0.0f);
    EXPECT_EQ(pose.rowStepY, 1.0f);
    EXPECT_EQ(pose.startX, 50.0f);
    EXPECT_EQ(pose.startY, 60.0f);
}

TEST(PoseSteps, AQuarterTurnKeepsTheTinyNegativeColumnStepOfThreePointOneFour16)
{
    for (int n : {0, UnitScaleStep, ScaleStepCount - 1}) {
        const float scale = ScaleOfStep(n);
        const PoseSteps pose = PoseStepsOf(90, scale);
        // cos(90 * 3.1416 / 180) is about -3.67e-6, not 0.
        EXPECT_LT(pose.columnStepX, 0.0f) << n;
        EXPECT_NEAR(pose.columnStepX / scale, -3.6732e-6, 1e-9) << n;
        EXPECT_EQ(pose.columnStepY, -scale) << n; // moving right in the source moves up
        EXPECT_EQ(pose.rowStepX, scale) << n;     // moving down in the source moves right
        EXPECT_EQ(pose.rowStepY, pose.columnStepX) << n;
        // Source pixel (0, 0) starts at the bottom left of the turned image.
        EXPECT_NEAR(pose.startX, SampleCentre - ImageCentreY * scale, 1e-3) << n;
        EXPECT_NEAR(pose.startY, SampleCentre + ImageCentreX * scale, 1e-3) << n;
    }
}

namespace {

// The smallest rectangle holding every square of a walk, before clipping.
SampleSquare ReachOf(int angle, float scale, int columns, int rows)
{
    SampleSquare reach{SampleSize, SampleSize, 0, 0};
    ForEachSampleSquare(PoseStepsOf(angle, scale), scale, columns, rows, [&](int, int, const SampleSquare& square) {
        reach.left = std::min(reach.left, square.left);
        reach.top = std::min(reach.top, square.top);
        reach.right = std::max(reach.right, square.right);
        reach.bottom = std::max(reach.bottom, square.bottom);
    });
    return reach;
}

} // namespace

TEST(SampleSquares, EdgesTruncateTowardZero)
{
    // Half turned at scale 1.5 the first row runs leftward from x 175.0004
    // in steps of 1.5: column 117 sits at -0.4996, which truncates to 0, not
    // -1, and so still lies inside the sample.
    const float scale = 1.5f;
    std::vector<SampleSquare> firstRow;
    ForEachSampleSquare(PoseStepsOf(180, scale), scale, 120, 1,
                        [&](int, int, const SampleSquare& square) { firstRow.push_back(square); });
    ASSERT_EQ(firstRow.size(), 120u);
    EXPECT_EQ(firstRow[116].left, 1);   // 1.0004
    EXPECT_EQ(firstRow[117].left, 0);   // -0.4996
    EXPECT_EQ(firstRow[117].right, 2);  // -0.4996 + 2.5
    EXPECT_EQ(firstRow[118].left, -1);  // -1.9996
    EXPECT_EQ(firstRow[119].right, 0);  // -3.4996 + 2.5 = -0.9996
}

TEST(SampleSquares, AnObjectImageStaysInsideTheSampleAtEveryAngleAndTheExtremeScales)
{
    // Where the squares fall depends on the image's size alone, so this holds
    // for every 100 x 80 image.
    for (int n : {0, ScaleStepCount - 1}) {
        for (int angle = 0; angle < AngleCount; ++angle) {
            const SampleSquare reach = ReachOf(angle, ScaleOfStep(n), ImageWidth, ImageHeight);
            EXPECT_GE(reach.left, 0) << angle << " " << n;
            EXPECT_GE(reach.top, 0) << angle << " " << n;
            EXPECT_LE(reach.right, SampleSize) << angle << " " << n;
            EXPECT_LE(reach.bottom, SampleSize) << angle << " " << n;
        }
    }
}

TEST(SampleSquares, ALargerImageReachesBeyondTheSample)
{
    // The same check sees a walk that does not fit: edges past the sample
    // are kept beyond it, never folded back inside. Upright the image grows
    // to the right and down, turned half round to the left and up.
    const float scale = ScaleOfStep(ScaleStepCount - 1);
    const SampleSquare upright = ReachOf(0, scale, 2 * ImageWidth, 2 * ImageHeight);
    const SampleSquare halfTurned = ReachOf(180, scale, 2 * ImageWidth, 2 * ImageHeight);
    EXPECT_GT(upright.right, SampleSize);
    EXPECT_GT(upright.bottom, SampleSize);
    EXPECT_LT(halfTurned.left, 0);
    EXPECT_LT(halfTurned.top, 0);
}

TEST(ShapeBounds, OfAnImageWithoutPixelsIsEmpty)
{
    EXPECT_EQ(ShapeBounds(PixelView{}), (ShapeBoundsRect{0, 0, -1, -1}));
}

TEST(FillView, PaintsEveryPixelOfEveryRowAndNoPaddingByte)
{
    constexpr int Width = 7, Height = 5, Padding = 3;
    constexpr std::uint8_t PaddingByte = 0x5A;
    constexpr int Stride = Width * BytesPerPixel + Padding;
    for (PixelColor color : {BackgroundColor, Marker, Red, PixelColor{0x808080}}) {
        SCOPED_TRACE(::testing::Message() << std::hex << color);
        std::vector<std::uint8_t> bytes(Stride * Height, PaddingByte);
        FillView({Width, Height, Stride, bytes.data()}, color);
        const PixelView view{Width, Height, Stride, bytes.data()};
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x)
                EXPECT_EQ(view.At(x, y), color) << x << ", " << y;
            for (int p = 0; p < Padding; ++p)
                EXPECT_EQ(bytes[y * Stride + Width * BytesPerPixel + p], PaddingByte);
        }
    }
}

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
