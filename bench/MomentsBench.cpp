// Speed of measuring an image's moments: the game measures the 200 x 200 sample
// at every offer and, for a computer move, 30 object images of 100 x 80.

#include "recognition/Moments.h"
#include "support/TestImage.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int SampleSide = 200;
constexpr int ObjectWidth = 100;
constexpr int ObjectHeight = 80;
constexpr PixelColor ShapeColor = 0x3366CC;

// A filled ellipse turned by angleDegrees, centred in the image, as a rendered
// sample or object picture would hold one.
TestImage EllipseImage(int width, int height, double semiAxisX, double semiAxisY, double angleDegrees)
{
    TestImage image(width, height);
    image.FillEllipse(width / 2.0, height / 2.0, semiAxisX, semiAxisY, angleDegrees, ShapeColor);
    return image;
}

void MeasureImage(benchmark::State& state, const TestImage& image)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeShapeMoments(image.View()));
    const double pixels = double(image.Width()) * image.Height();
    const ShapeMoments m = ComputeShapeMoments(image.View());
    state.counters["shape_share"] = m.pixelCount / pixels;
    // Time per pixel of the image, shape or not (printed in seconds, e.g. 2.5ns).
    state.counters["per_pixel"] =
        benchmark::Counter(pixels, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_MomentsSample(benchmark::State& state)
{
    // About 30% shape pixels, as a typical turned and scaled object.
    static const TestImage sample = EllipseImage(SampleSide, SampleSide, 90, 45, 30);
    MeasureImage(state, sample);
}
BENCHMARK(BM_MomentsSample);

void BM_MomentsBlackSample(benchmark::State& state)
{
    static const TestImage sample = [] {
        TestImage image(SampleSide, SampleSide);
        image.Fill(0x000000);
        return image;
    }();
    MeasureImage(state, sample);
}
BENCHMARK(BM_MomentsBlackSample);

void BM_MomentsObject(benchmark::State& state)
{
    static const TestImage object = EllipseImage(ObjectWidth, ObjectHeight, 40, 30, 0);
    MeasureImage(state, object);
}
BENCHMARK(BM_MomentsObject);

} // namespace
