// The lab's recognition run: the shape it measures of each sample is the
// shape of the sample the game draws.

#include "lab/RecognitionRun.h"
#include "sample/PoseWalks.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// Scattered shape pixels, so that the sample's runs start and end in every
// word of a mask row and many of them cross from one word to the next.
TEST(SampleMaskRuns, AreTheRunsOfTheDrawnSample)
{
    std::vector<std::uint8_t> bytes(std::size_t(ImageWidth) * ImageHeight * BytesPerPixel, 0xFF);
    std::mt19937 random(7);
    for (std::size_t pixel = 0; pixel < bytes.size() / BytesPerPixel; ++pixel)
        if (random() % 10 < 3)
            bytes[pixel * BytesPerPixel + random() % BytesPerPixel] = 0xFE;
    const SampleSource source{{ImageWidth, ImageHeight, ImageWidth * BytesPerPixel, bytes.data()}, ImageWidth,
                              ImageHeight};
    std::vector<std::uint8_t> sampleBytes(std::size_t(SampleSize) * SampleSize * BytesPerPixel);
    const MutablePixelView sample{SampleSize, SampleSize, SampleSize * BytesPerPixel, sampleBytes.data()};
    int crossingWords = 0;
    for (const Pose& pose : RandomPoses(12, 16)) {
        SCOPED_TRACE(::testing::Message() << "angle " << pose.angle << ", step " << pose.scaleStep);
        DrawSample(source, pose, sample, BackgroundColor);
        std::vector<ShapeRun> drawn;
        FindShapeRuns(sample.View(), drawn);

        PoseSquares squares;
        ComputePoseSquares(pose, source.columns, source.rows, squares);
        SampleMask mask;
        const MaskRows rows = DrawSampleMask(PaintedSpansOf(source), squares, mask);
        std::vector<ShapeRun> measured;
        SampleMaskRuns(mask, rows, measured);
        EXPECT_EQ(measured, drawn);
        for (const ShapeRun& run : drawn)
            crossingWords += run.begin / 64 != (run.end - 1) / 64;
    }
    EXPECT_GT(crossingWords, 0);
}

} // namespace
