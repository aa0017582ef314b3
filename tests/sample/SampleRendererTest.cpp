// The sample renderer: the pose maths, where the squares of a walk fall, the
// fill with its colour carried through, and the bounds of an upright shape.
// Run on the shipped images and on small fixtures that show one thing each.

#include "images/ImageSet.h"
#include "sample/SampleRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr PixelColor Marker = 0x010203; // a cleared sample colour no image uses
constexpr PixelColor Red = 0x0000FF;
constexpr PixelColor Green = 0x00FF00;
constexpr PixelColor Blue = 0xFF0000;

// The scale step the text names "scale 1": (20 + 50) / 70.
constexpr int UnitScaleStep = 20;

std::string ShippedImage(const std::string& name)
{
    return std::string(QUELVARA_SOURCE_DIR) + "/data/images/" + name;
}

// The 90 images of the shipped set, loaded once.
const std::vector<std::pair<std::string, std::unique_ptr<TBitmap>>>& ShippedImages()
{
    static const auto images = [] {
        std::vector<std::pair<std::string, std::unique_ptr<TBitmap>>> loaded;
        for (const char* prefix : {"resim_", "arial_", "times_"})
            for (int row = 0; row < ObjectRows; ++row)
                for (int column = 0; column < ObjectColumns; ++column) {
                    const std::string name = ImageFileName(prefix, row, column);
                    auto bitmap = std::make_unique<TBitmap>();
                    bitmap->LoadFromFile(ShippedImage(name));
                    loaded.emplace_back(name, std::move(bitmap));
                }
        return loaded;
    }();
    return images;
}

// A new sample, all in one colour.
void MakeSample(TBitmap& sample, PixelColor color)
{
    sample.SetSize(SampleSize, SampleSize);
    FillView(sample.MutableView(), color);
}

void Paint(TBitmap& bitmap, int width, int height, PixelColor (*rule)(int x, int y))
{
    bitmap.SetSize(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.Canvas()->SetPixels(x, y, rule(x, y));
}

// Neighbouring pixels differ in every channel, so any square painted in the
// wrong order or place shows.
PixelColor Pattern(int x, int y)
{
    return RGBColor(x * 37 + y * 11, x * 5 + y * 53, (x ^ y) * 29) & 0xFEFFFF;
}

// Every sample pixel against the expected rule; names the first differences.
template <class Rule>
::testing::AssertionResult SampleFollows(const TBitmap& sample, Rule expected)
{
    std::ostringstream differences;
    int count = 0;
    const PixelView view = sample.View();
    for (int y = 0; y < view.height; ++y)
        for (int x = 0; x < view.width; ++x) {
            const PixelColor wanted = expected(x, y);
            if (view.At(x, y) != wanted && count++ < 5)
                differences << " (" << x << ", " << y << "): " << std::hex << view.At(x, y) << " not " << wanted
                            << std::dec << ";";
        }
    if (count == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << count << " pixels differ:" << differences.str();
}

// The rendering as its steps say it: per source pixel, the brush set to its
// colour and one FillRect of the square, its edges truncated toward zero and
// clipped by the canvas.
TColor RenderByFillRect(TBitmap& sample, const TBitmap& source, int angle, float scale)
{
    const PoseSteps pose = PoseStepsOf(angle, scale);
    TCanvas& canvas = *sample.Canvas();
    const auto truncated = [](double value) { return static_cast<int>(std::trunc(value)); };
    for (int i = 0; i < source.Height(); ++i) {
        float x = static_cast<float>(pose.startX + double(i) * pose.rowStepX);
        float y = static_cast<float>(pose.startY + double(i) * pose.rowStepY);
        for (int j = 0; j < source.Width(); ++j) {
            canvas.Brush.Color = source.Canvas()->Pixels(j, i);
            canvas.FillRect({truncated(x), truncated(y), truncated(double(x) + scale + 1),
                             truncated(double(y) + scale + 1)});
            x = static_cast<float>(double(x) + pose.columnStepX);
            y = static_cast<float>(double(y) + pose.columnStepY);
        }
    }
    return canvas.Brush.Color;
}

} // namespace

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

TEST(RenderPose, UprightAtUnitScaleShiftsEveryShippedImageAndRepeatsItsLastColumnAndRow)
{
    const float scale = ScaleOfStep(UnitScaleStep);
    for (const auto& [name, image] : ShippedImages()) {
        SCOPED_TRACE(name);
        const PixelView source = image->View();
        TBitmap sample;
        MakeSample(sample, Marker);
        RenderPose(source, source.width, source.height, 0, scale, sample.MutableView(), Marker);
        const int lastColumn = source.width - 1;
        const int lastRow = source.height - 1;
        EXPECT_TRUE(SampleFollows(sample, [&](int x, int y) {
            const int j = x - 50;
            const int i = y - 60;
            if (j < 0 || i < 0 || j > source.width || i > source.height)
                return Marker;
            return source.At(std::min(j, lastColumn), std::min(i, lastRow));
        }));
    }
}

TEST(RenderPose, AQuarterTurnIsCounterClockwise)
{
    // Top rows red, left columns blue: after a quarter turn counter-clockwise
    // the red edge runs up the left side and the blue one along the bottom.
    TBitmap source;
    Paint(source, ImageWidth, ImageHeight, [](int x, int y) {
        if (y < 10)
            return Red;
        return x < 10 ? Blue : clWhite;
    });
    TBitmap sample;
    MakeSample(sample, Marker);
    const PixelColor last = RenderPose(source.View(), ImageWidth, ImageHeight, 90, ScaleOfStep(UnitScaleStep),
                                       sample.MutableView(), Marker);
    EXPECT_EQ(last, clWhite);
    const PixelView view = sample.View();
    // The turned image covers x 60..140 and y 50..150 or so.
    for (int y = 60; y < 140; y += 10) {
        EXPECT_EQ(view.At(62, y), Red) << y;         // left side: the source's top
        EXPECT_EQ(view.At(137, y), clWhite) << y;    // right side: the source's bottom
    }
    for (int x = 75; x < 135; x += 10) {
        EXPECT_EQ(view.At(x, 147), Blue) << x;       // bottom: the source's left
        EXPECT_EQ(view.At(x, 55), clWhite) << x;     // top: the source's right
    }
    EXPECT_EQ(view.At(30, 100), Marker);
    EXPECT_EQ(view.At(100, 30), Marker);
}

TEST(RenderPose, LeavesTheFillColourAtTheLastPixelDrawn)
{
    TBitmap source;
    Paint(source, ImageWidth, ImageHeight, [](int x, int y) {
        return x == ImageWidth - 1 && y == ImageHeight - 1 ? Green : clWhite;
    });
    TBitmap sample;
    MakeSample(sample, clWhite);
    const PixelView view = source.View();
    EXPECT_EQ(RenderPose(view, ImageWidth, ImageHeight, 17, 1.2f, sample.MutableView(), clWhite), Green);
    // A walk of fewer rows ends elsewhere; a walk of nothing keeps the colour.
    EXPECT_EQ(RenderPose(view, ImageWidth, ImageHeight - 1, 17, 1.2f, sample.MutableView(), Green), clWhite);
    EXPECT_EQ(RenderPose(view, 0, ImageHeight, 17, 1.2f, sample.MutableView(), Green), Green);
    EXPECT_EQ(RenderPose(PixelView{}, ImageWidth, ImageHeight, 17, 1.2f, sample.MutableView(), Red), Red);
}

TEST(RenderPose, NeverReadsBeyondTheSourceItWalks)
{
    // A walk larger than the image (a Times letter smaller than its Arial
    // letter) reads only what the image has.
    TBitmap source;
    Paint(source, 40, 30, Pattern);
    TBitmap sample;
    MakeSample(sample, Marker);
    const PixelColor last = RenderPose(source.View(), ImageWidth, ImageHeight, 0, ScaleOfStep(UnitScaleStep),
                                       sample.MutableView(), Marker);
    EXPECT_EQ(last, Pattern(39, 29));
    EXPECT_EQ(sample.View().At(50 + 39, 60 + 29), Pattern(39, 29));
    EXPECT_EQ(sample.View().At(50 + 45, 60 + 10), Marker);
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

TEST(RenderPose, PaintsExactlyWhatOneFillRectPerSourcePixelPaints)
{
    TBitmap pattern;
    Paint(pattern, ImageWidth, ImageHeight, Pattern);
    // Larger than the sample at every pose: squares clipped on all four
    // sides, positions just below zero among them.
    TBitmap oversized;
    Paint(oversized, 310, 270, Pattern);
    const TBitmap& picture = *ShippedImages()[0].second;
    struct Case {
        const TBitmap* source;
        int angle;
        float scale;
    } cases[] = {
        {&pattern, 0, ScaleOfStep(UnitScaleStep)}, {&pattern, 90, ScaleOfStep(UnitScaleStep)},
        {&pattern, 33, ScaleOfStep(0)},            {&pattern, 211, ScaleOfStep(ScaleStepCount - 1)},
        {&pattern, 359, ScaleOfStep(37)},          {&picture, 128, ScaleOfStep(11)},
        {&oversized, 0, ScaleOfStep(UnitScaleStep)}, {&oversized, 77, ScaleOfStep(0)},
        {&oversized, 180, 1.37f},                  {&oversized, 300, 2.6f},
        {&pattern, 45, 0.25f},                     {&pattern, 270, 3.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.source->Width() << "x" << c.source->Height() << " at " << c.angle
                                          << " degrees, scale " << c.scale);
        TBitmap expected;
        MakeSample(expected, Marker);
        expected.Canvas()->Brush.Color = Marker;
        const TColor expectedFill = RenderByFillRect(expected, *c.source, c.angle, c.scale);

        TBitmap sample;
        MakeSample(sample, Marker);
        const PixelView source = c.source->View();
        const PixelColor fill =
            RenderPose(source, source.width, source.height, c.angle, c.scale, sample.MutableView(), Marker);
        EXPECT_EQ(fill, expectedFill);
        const PixelView wanted = expected.View();
        EXPECT_TRUE(SampleFollows(sample, [&](int x, int y) { return wanted.At(x, y); }));
    }
}

TEST(ShapeBounds, FindsTheSmallestRectangleHoldingEveryShapePixel)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> shape;
        PixelColor color;
        ShapeBoundsRect bounds;
    } cases[] = {
        {"one pixel", {{3, 5}}, clBlack, {3, 5, 3, 5}},
        {"a diagonal pair", {{70, 9}, {12, 61}}, clBlack, {12, 9, 70, 61}},
        {"the four corners", {{0, 0}, {99, 0}, {0, 79}, {99, 79}}, clBlack, {0, 0, 99, 79}},
        {"the last column and row only", {{99, 40}, {50, 79}}, clBlack, {50, 40, 99, 79}},
        {"nearly white is shape", {{20, 30}}, 0xFFFFFE, {20, 30, 20, 30}},
        {"no shape pixel: the whole image", {}, clBlack, {0, 0, 99, 79}},
    };
    for (const Case& c : cases) {
        TBitmap image;
        image.SetSize(ImageWidth, ImageHeight);
        for (const auto& [x, y] : c.shape)
            image.Canvas()->SetPixels(x, y, c.color);
        EXPECT_EQ(ShapeBounds(image.View()), c.bounds) << c.name;
    }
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
