// The core of one computer move, timed the same way on the desktop and as
// WebAssembly under node: the sample's moments and the 30 comparisons with
// the candidates' upright pictures (moments, OrtOran, FarkKareToplam and the
// choice), without drawing. Prints the median over many moves.
//
//   quelvara_core_placement_timing data/images
//   node --no-experimental-fetch quelvara_core_placement_timing.js data/images

#include "images/ImageFiles.h"
#include "images/Objects.h"
#include "platform/graphics/BitmapFile.h"
#include "recognition/ComputerChoice.h"
#include "recognition/InvariantComparison.h"
#include "recognition/Moments.h"
#include "sample/Pose.h"
#include "sample/SampleRenderer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

PixelView ViewOf(const BgrImage& image)
{
    return {image.width, image.height, std::ptrdiff_t{image.width} * BytesPerPixel, image.bytes.data()};
}

constexpr int Moves = 300;
// The object and pose of the sample: the cat at 215 degrees, scale 75/70.
constexpr int SampleObject = 13;
constexpr Pose SamplePose{215, 25};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s IMAGE-DIRECTORY\n", argv[0]);
        return 2;
    }
    const std::string directory = std::string(argv[1]) + PathSeparator;
    std::vector<BgrImage> pictures;
    for (int index = 0; index < ObjectCount; ++index)
        pictures.push_back(ReadBmpFile(directory + ImageFileName(FilePrefixOf(ImageKind::Picture),
                                                                 ObjectRowOf(index), ObjectColumnOf(index))));
    std::vector<std::uint8_t> pixels(std::size_t(SampleSize) * SampleSize * BytesPerPixel);
    const MutablePixelView sample{SampleSize, SampleSize, SampleSize * BytesPerPixel, pixels.data()};
    FillView(sample, BackgroundColor);
    const PixelView source = ViewOf(pictures[SampleObject]);
    RenderPose(source, source.width, source.height, SamplePose.angle, ScaleOfStep(SamplePose.scaleStep), sample,
               BackgroundColor);

    std::vector<double> microseconds;
    int chosen = -1;
    for (int move = 0; move < Moves; ++move) {
        const auto start = std::chrono::steady_clock::now();
        const ShapeMoments sampleMoments = ComputeShapeMoments(sample.View());
        ComputerChoice choice;
        float ortOranSum = 0;
        for (int index = 0; index < ObjectCount; ++index) {
            const ShapeMoments candidate = ComputeShapeMoments(ViewOf(pictures[index]));
            ortOranSum += ComputeOrtOran(sampleMoments, candidate);
            choice.Consider(ObjectRowOf(index), ObjectColumnOf(index), ComputeFarkKareToplam(sampleMoments, candidate));
        }
        const auto stop = std::chrono::steady_clock::now();
        microseconds.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
        chosen = ObjectIndexOf(choice.Row(), choice.Column());
        if (ortOranSum < 0)
            std::printf("(OrtOran below 0)\n"); // keeps the measure from being left out
    }
    std::sort(microseconds.begin(), microseconds.end());
    std::printf("one move's sample and %d comparisons: median %.1f us, fastest %.1f us over %d moves; chose object %d\n",
                ObjectCount, microseconds[Moves / 2], microseconds.front(), Moves, chosen);
    return 0;
}
