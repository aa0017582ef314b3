// The sample renderer on bitmaps: the fill with its colour carried through,
// against the platform's own FillRect, and the bounds of an upright shape.
// Run on the shipped images and on small fixtures that show one thing each.

#include "images/ImageSet.h"
#include "sample/SampleRenderer.h"
#include "SampleTestColours.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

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
