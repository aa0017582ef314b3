// The fast sample shapes: the squares of a pose shared by all objects, white
// pixels far from the shape left out, the shape kept as bits. Each must be
// the shape of the sample the renderer draws, pixel for pixel.

#include "images/ImageSet.h"
#include "images/ObjectSample.h"
#include "sample/Pose.h"
#include "sample/PoseWalks.h"
#include "sample/SampleMask.h"
#include "sample/SampleRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool Overlap(const SampleSquare& a, const SampleSquare& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Source pixels where the walk's rounding and the clipping differ most: the
// corners, the middle of each side and the centre of a 100 x 80 walk.
struct Probe {
    int x;
    int y;
};
constexpr Probe Probes[] = {{0, 0}, {99, 0}, {0, 79}, {99, 79}, {50, 0}, {0, 40}, {99, 40}, {50, 79}, {50, 40}};

// The unclipped squares of a walk, by source pixel.
void WalkSquares(Pose pose, std::vector<SampleSquare>& squares)
{
    squares.clear();
    const float scale = ScaleOfStep(pose.scaleStep);
    ForEachSampleSquare(PoseStepsOf(pose.angle, scale), scale, ImageWidth, ImageHeight,
                        [&](int, int, const SampleSquare& square) { squares.push_back(square); });
}

TEST(SquareReach, SquaresFartherApartNeverOverlapInAnyPose)
{
    int overlapsAtReach = 0;
    std::vector<SampleSquare> squares;
    for (int index = 0; index < PoseCount(); ++index) {
        const Pose pose = PoseAt(index);
        WalkSquares(pose, squares);
        const auto at = [&](int x, int y) { return squares[std::size_t(y) * ImageWidth + x]; };
        for (const Probe& probe : Probes) {
            for (int y = std::max(0, probe.y - SquareReach - 1); y <= std::min(ImageHeight - 1, probe.y + SquareReach + 1); ++y)
                for (int x = std::max(0, probe.x - SquareReach - 1); x <= std::min(ImageWidth - 1, probe.x + SquareReach + 1); ++x) {
                    const int distance = std::max(std::abs(x - probe.x), std::abs(y - probe.y));
                    const bool overlap = Overlap(at(x, y), at(probe.x, probe.y));
                    if (distance == SquareReach + 1) {
                        ASSERT_FALSE(overlap) << "angle " << pose.angle << " step " << pose.scaleStep << " at (" << x
                                              << ", " << y << ") from (" << probe.x << ", " << probe.y << ")";
                    }
                    overlapsAtReach += distance == SquareReach && overlap;
                }
        }
    }
    // The reach is no larger than it must be: at that distance squares do meet.
    EXPECT_GT(overlapsAtReach, 0);
}

// The squares of a pose's table are the walk's (ForEachSampleSquare) clipped
// to the sample: in every pose for the image size, and at a spread of poses
// for a larger walk whose rows do not fill the last of the groups of rows the
// table is found in.
TEST(PoseSquares, AreTheWalksSquaresClippedToTheSample)
{
    struct Walk {
        int columns;
        int rows;
        int poseStride;
    };
    const auto clip = [](int edge) { return static_cast<std::uint8_t>(std::clamp(edge, 0, SampleSize)); };
    PoseSquares table;
    std::vector<ClippedSquare> walked;
    for (const Walk walk : {Walk{ImageWidth, ImageHeight, 1}, Walk{240, 203, 37}}) {
        for (int index = 0; index < PoseCount(); index += walk.poseStride) {
            const Pose pose = PoseAt(index);
            const float scale = ScaleOfStep(pose.scaleStep);
            walked.clear();
            ForEachSampleSquare(PoseStepsOf(pose.angle, scale), scale, walk.columns, walk.rows,
                                [&](int, int, const SampleSquare& square) {
                                    walked.push_back({clip(square.left), clip(square.top), clip(square.right),
                                                      clip(square.bottom)});
                                });
            ComputePoseSquares(pose, walk.columns, walk.rows, table);
            ASSERT_EQ(table.squares.size(), walked.size());
            for (std::size_t i = 0; i < walked.size(); ++i) {
                const ClippedSquare& a = table.squares[i];
                const ClippedSquare& b = walked[i];
                ASSERT_TRUE(a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom)
                    << walk.columns << " x " << walk.rows << ", angle " << pose.angle << ", step " << pose.scaleStep
                    << ", pixel (" << i % walk.columns << ", " << i / walk.columns << "): " << int(a.left) << " "
                    << int(a.top) << " " << int(a.right) << " " << int(a.bottom) << " instead of " << int(b.left)
                    << " " << int(b.top) << " " << int(b.right) << " " << int(b.bottom);
            }
        }
    }
}

// Where the mask and the sample drawn on white differ: each pixel whose bit
// is not the sample's shape, and each shape bit outside the rows the drawing
// says it painted. Empty when the mask is the sample's shape.
std::string MaskAgainstDrawnSample(const SampleSource& source, Pose pose)
{
    std::vector<std::uint8_t> bytes(std::size_t(SampleSize) * SampleSize * BytesPerPixel);
    const MutablePixelView sample{SampleSize, SampleSize, SampleSize * BytesPerPixel, bytes.data()};
    DrawSample(source, pose, sample, BackgroundColor);

    PoseSquares squares;
    ComputePoseSquares(pose, source.columns, source.rows, squares);
    SampleMask mask;
    mask[0][0] = ~std::uint64_t{0}; // drawing starts from a clear mask
    const MaskRows rows = DrawSampleMask(PaintedSpansOf(source), squares, mask);

    std::ostringstream differences;
    int shown = 0;
    for (int y = 0; y < SampleSize; ++y)
        for (int x = 0; x < SampleSize; ++x) {
            const bool bit = (mask[y][x / 64] >> (x % 64)) & 1;
            const bool outsideRows = y < rows.begin || y >= rows.end;
            if ((bit != sample.View().IsShape(x, y) || (bit && outsideRows)) && shown++ < 10)
                differences << "(" << x << ", " << y << ") mask " << bit << (outsideRows ? " outside its rows" : "")
                            << "; ";
        }
    return differences.str();
}

std::vector<Pose> TestedPoses()
{
    std::vector<Pose> poses = RandomPoses(12, 16);
    for (Pose extreme : {Pose{0, 0}, Pose{0, ScaleStepCount - 1}, Pose{90, 0}, Pose{225, ScaleStepCount - 1}})
        poses.push_back(extreme);
    return poses;
}

// The 90 images of the shipped set, loaded once, by kind and ObjectIndex.
const TBitmap& ShippedImage(ImageKind kind, int object)
{
    static const auto images = [] {
        std::vector<std::vector<std::unique_ptr<TBitmap>>> loaded(ImageKindCount);
        for (const ImageKind kind : FileImageKinds)
            for (int object = 0; object < ObjectCount; ++object) {
                auto image = std::make_unique<TBitmap>();
                LoadObjectImage(*image, std::string(QUELVARA_SOURCE_DIR "/data/images/") +
                                            ImageFileName(FilePrefixOf(kind), ObjectRowOf(object),
                                                          ObjectColumnOf(object)));
                loaded[static_cast<int>(kind)].push_back(std::move(image));
            }
        return loaded;
    }();
    return *images[static_cast<int>(kind)][object];
}

TEST(SampleMask, IsTheDrawnSampleForEveryShippedObject)
{
    const std::vector<Pose> poses = TestedPoses();
    for (ObjectMode mode : {ObjectMode::Pictures, ObjectMode::ArialLetters, ObjectMode::TimesLetters}) {
        for (int object = 0; object < ObjectCount; ++object) {
            const SampleSource source =
                SampleSourceFor(mode, [&](ImageKind kind) { return ShippedImage(kind, object).View(); });
            for (const Pose& pose : poses) {
                SCOPED_TRACE(::testing::Message() << "mode " << int(mode) << ", object " << object << ", angle "
                                                  << pose.angle << ", step " << pose.scaleStep);
                ASSERT_EQ(MaskAgainstDrawnSample(source, pose), "");
            }
        }
    }
}

// Scattered shape pixels: white squares near the shape clear bits that
// earlier shape squares set, in every mask word.
TEST(SampleMask, IsTheDrawnSampleForScatteredPixels)
{
    std::vector<std::uint8_t> bytes(std::size_t(ImageWidth) * ImageHeight * BytesPerPixel, 0xFF);
    std::mt19937 random(7);
    for (std::size_t pixel = 0; pixel < bytes.size() / BytesPerPixel; ++pixel)
        if (random() % 10 < 3)
            bytes[pixel * BytesPerPixel + random() % BytesPerPixel] = 0xFE;
    const SampleSource source{{ImageWidth, ImageHeight, ImageWidth * BytesPerPixel, bytes.data()}, ImageWidth,
                              ImageHeight};
    for (const Pose& pose : TestedPoses()) {
        SCOPED_TRACE(::testing::Message() << "angle " << pose.angle << ", step " << pose.scaleStep);
        EXPECT_EQ(MaskAgainstDrawnSample(source, pose), "");
    }
}

// Rows of runs of one colour, most 1 to 12 pixels long, some up to 90: spans
// of shape and of white painted together, some wider than two mask words, in
// every direction the squares can move along a walk row (the quarter turns
// and their neighbours), at the smallest, a middle and the largest scale. The larger source reaches beyond the sample at
// every pose, so spans are cut at all four sides and some squares lie wholly
// outside.
TEST(SampleMask, IsTheDrawnSampleForLongSpansInEveryDirection)
{
    std::mt19937 random(11);
    std::vector<Pose> poses;
    for (int angle : {0, 1, 45, 89, 90, 91, 135, 179, 180, 181, 225, 269, 270, 271, 315, 359})
        for (int step : {0, 30, ScaleStepCount - 1})
            poses.push_back({angle, step});
    struct Size {
        int width;
        int height;
    };
    for (const Size size : {Size{ImageWidth, ImageHeight}, Size{240, 200}}) {
        std::vector<std::uint8_t> bytes(std::size_t(size.width) * size.height * BytesPerPixel, 0xFF);
        for (int y = 0; y < size.height; ++y) {
            bool shape = random() % 2 == 0;
            for (int x = 0; x < size.width;) {
                const int length = 1 + int(random() % 4 == 0 ? random() % 90 : random() % 12);
                const int end = std::min(size.width, x + length);
                for (; x < end; ++x)
                    if (shape)
                        bytes[(std::size_t(y) * size.width + x) * BytesPerPixel] = 0;
                shape = !shape;
            }
        }
        const SampleSource source{{size.width, size.height, size.width * BytesPerPixel, bytes.data()}, size.width,
                                  size.height};
        for (const Pose& pose : poses) {
            SCOPED_TRACE(::testing::Message() << size.width << " x " << size.height << ", angle " << pose.angle
                                              << ", step " << pose.scaleStep);
            EXPECT_EQ(MaskAgainstDrawnSample(source, pose), "");
        }
    }
}

} // namespace
