// Whether a shape vanishes from its sample: the answer of the check against
// rendering the sample and looking, on small shapes that vanish in some poses
// and on shapes that never do; and the shipped images, none of which vanish.

#include "images/ImageSet.h"
#include "images/ObjectSample.h"
#include "sample/EmptySamples.h"
#include "sample/PoseWalks.h"
#include "sample/SampleRenderer.h"
#include "sample/SampleSource.h"
#include "support/TestImage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr PixelColor Black = 0x000000;
constexpr int Width = 100;
constexpr int Height = 80;

// Draws the sample on white, as the lab clears it, and looks for shape.
bool DrawnSampleShowsShape(const SampleSource& source, Pose pose)
{
    std::vector<std::uint8_t> pixels(std::size_t(SampleSize) * SampleSize * BytesPerPixel);
    const MutablePixelView sample{SampleSize, SampleSize, SampleSize * BytesPerPixel, pixels.data()};
    DrawSample(source, pose, sample, BackgroundColor);
    for (int y = 0; y < SampleSize; ++y)
        for (int x = 0; x < SampleSize; ++x)
            if (sample.View().IsShape(x, y))
                return true;
    return false;
}

struct Shape {
    const char* name;
    std::function<void(TestImage&)> draw;
    int columns = Width; // walked
};

// Shapes thin or small enough to vanish in some poses, and shapes that never
// do, down to those that only just hold on.
const Shape Shapes[] = {
    {"one pixel at the centre", [](TestImage& image) { image.Set(50, 40, Black); }},
    // Painted last of all, it is never painted over.
    {"one pixel in the last corner", [](TestImage& image) { image.Set(Width - 1, Height - 1, Black); }},
    {"one pixel in the first corner", [](TestImage& image) { image.Set(0, 0, Black); }},
    {"two pixels side by side", [](TestImage& image) { image.FillRect(50, 40, 52, 41, Black); }},
    {"a line one pixel high", [](TestImage& image) { image.FillRect(10, 40, 90, 41, Black); }},
    {"a line two pixels high", [](TestImage& image) { image.FillRect(10, 40, 90, 42, Black); }},
    {"a diagonal one pixel wide",
     [](TestImage& image) {
         for (int t = 0; t < 70; ++t)
             image.Set(15 + t, 5 + t, Black);
     }},
    {"a block of 3 x 3", [](TestImage& image) { image.FillRect(48, 38, 51, 41, Black); }},
    {"a block of 8 x 5", [](TestImage& image) { image.FillRect(40, 30, 48, 35, Black); }},
    // A Times letter walked over an Arial letter's narrower columns: its shape
    // lies beyond them and is never drawn.
    {"shape beyond the columns walked", [](TestImage& image) { image.FillRect(70, 10, 90, 70, Black); }, 60},
};

TestImage Draw(const Shape& shape)
{
    TestImage image(Width, Height);
    shape.draw(image);
    return image;
}

SampleSource SourceOf(const TestImage& image, const Shape& shape)
{
    return {image.View(), shape.columns, Height};
}

// Every thirteenth pose: every angle and every scale step come up (13 and
// the 55 scale steps of an angle have no common divisor).
constexpr int PoseStride = 13;

} // namespace

TEST(EmptySamples, SampleShowsShapeAnswersAsRenderingDoes)
{
    for (const Shape& shape : Shapes) {
        const TestImage image = Draw(shape);
        for (int index = 0; index < PoseCount(); index += PoseStride) {
            const Pose pose = PoseAt(index);
            ASSERT_EQ(SampleShowsShape(SourceOf(image, shape), pose), DrawnSampleShowsShape(SourceOf(image, shape), pose))
                << shape.name << " at " << pose.angle << " degrees, scale step " << pose.scaleStep;
        }
    }
}

// The first empty pose in the order of AllPoses, or none: the poses before it
// all show shape, and with none (every thirteenth of) all poses do.
TEST(EmptySamples, FindEmptySampleGivesTheFirstPoseWithoutShape)
{
    for (const Shape& shape : Shapes) {
        const TestImage image = Draw(shape);
        const std::optional<Pose> found = FindEmptySample(SourceOf(image, shape));
        int shownBefore = PoseCount();
        int stride = PoseStride;
        if (found) {
            EXPECT_FALSE(DrawnSampleShowsShape(SourceOf(image, shape), *found)) << shape.name;
            shownBefore = PoseIndexOf(*found);
            stride = 1;
        }
        for (int index = 0; index < shownBefore; index += stride) {
            const Pose pose = PoseAt(index);
            ASSERT_TRUE(DrawnSampleShowsShape(SourceOf(image, shape), pose))
                << shape.name << " at " << pose.angle << " degrees, scale step " << pose.scaleStep;
        }
    }
}

// The pixel of the issue: a third of its poses come out empty, the first of
// them the very first pose.
TEST(EmptySamples, OnePixelVanishesFromAThirdOfItsSamples)
{
    const TestImage image = Draw(Shapes[0]);
    int empty = 0;
    for (const Pose pose : AllPoses())
        empty += SampleShowsShape(SourceOf(image, Shapes[0]), pose) ? 0 : 1;
    EXPECT_GT(empty, PoseCount() / 4);
    EXPECT_LT(empty, PoseCount() / 2);
    EXPECT_EQ(FindEmptySample(SourceOf(image, Shapes[0])), (Pose{0, 0}));
}

// Every mode of the shipped set draws its samples from images that never
// vanish, walked as the game walks them.
TEST(EmptySamples, NoShippedImageVanishesFromItsSamples)
{
    const std::string directory = std::string(QUELVARA_SOURCE_DIR) + "/data/images/";
    for (const ObjectMode mode : {ObjectMode::Pictures, ObjectMode::ArialLetters, ObjectMode::TimesLetters}) {
        for (int object = 0; object < ObjectCount; ++object) {
            const auto fileOf = [&](ImageKind kind) {
                return directory + ImageFileName(FilePrefixOf(kind), ObjectRowOf(object), ObjectColumnOf(object));
            };
            TBitmap read;
            TBitmap walked;
            read.LoadFromFile(fileOf(SampleSourceKind(mode)));
            walked.LoadFromFile(fileOf(UprightKind(mode)));
            const SampleSource source = SampleSourceFor(
                mode, [&](ImageKind kind) { return (kind == SampleSourceKind(mode) ? read : walked).View(); });
            EXPECT_EQ(FindEmptySample(source), std::nullopt) << fileOf(SampleSourceKind(mode));
        }
    }
}
