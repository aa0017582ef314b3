// Our moment core beside OpenCV's on the same images, in one run: for each
// image class, rounds that time ours and OpenCV's in turn over the whole set,
// keeping each one's fastest round (the machine is shared, so minimums of
// interleaved rounds are the figures to trust). OpenCV's path: the shape mask
// (inRange for the white background, inverted, since shape is "anything but
// exactly white"), then moments(mask, true) and HuMoments.
//
// Printed per class: ns per image pixel for both, and ours / OpenCV.

#include "images/ObjectSample.h"
#include "lab/ModeImages.h"
#include "sample/SampleRenderer.h"
#include "sample/PoseWalks.h"
#include "recognition/Moments.h"
#include "recognition/SideBySideMoments.h"
#include "support/TestImage.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr const char* ShippedImages = QUELVARA_SOURCE_DIR "/data/images";

// Owned copies of the images of a class, all of one size.
struct ImageClass {
    std::vector<TestImage> images;
};

TestImage CopyOf(PixelView view)
{
    TestImage copy(view.width, view.height);
    for (int y = 0; y < view.height; ++y)
        for (int x = 0; x < view.width; ++x)
            copy.Set(x, y, view.At(x, y));
    return copy;
}

ImageClass LabSamples()
{
    // Pictures drawn as the lab draws them, one pose of each object spread
    // over the angles and scales: 30 samples, few enough to stay in the cache
    // as the other classes do, so that memory does not decide the figures.
    const ImageSet pictures = LoadModeImages(ObjectMode::Pictures, ShippedImages);
    ImageClass samples;
    std::vector<std::uint8_t> bytes(std::size_t(SampleSize) * SampleSize * BytesPerPixel);
    const MutablePixelView view{SampleSize, SampleSize, SampleSize * BytesPerPixel, bytes.data()};
    for (int object = 0; object < ObjectCount; ++object) {
        DrawSample(SampleSourceOf(pictures, ObjectMode::Pictures, object), PoseAt(object * 661 % PoseCount()), view, BackgroundColor);
        samples.images.push_back(CopyOf(view.View()));
    }
    return samples;
}

ImageClass Shipped()
{
    ImageClass shipped;
    const ImageSet pictures = LoadModeImages(ObjectMode::Pictures, ShippedImages);
    const ImageSet letters = LoadModeImages(ObjectMode::TimesLetters, ShippedImages);
    for (int object = 0; object < ObjectCount; ++object) {
        shipped.images.push_back(CopyOf(pictures.Of(ImageKind::Picture, object).View()));
        shipped.images.push_back(CopyOf(letters.Of(ImageKind::ArialLetter, object).View()));
        shipped.images.push_back(CopyOf(letters.Of(ImageKind::TimesLetter, object).View()));
    }
    return shipped;
}

ImageClass Ellipse()
{
    TestImage image(SampleSize, SampleSize);
    image.FillEllipse(SampleSize / 2.0, SampleSize / 2.0, 90, 45, 30, 0x3366CC);
    return {{image}};
}

ImageClass Solid()
{
    TestImage image(SampleSize, SampleSize);
    image.Fill(0x000000);
    return {{image}};
}

const ImageClass& ClassOf(int index)
{
    static const ImageClass classes[] = {LabSamples(), Shipped(), Ellipse(), Solid()};
    return classes[index];
}

const char* const ClassNames[] = {"lab samples 200x200", "shipped 100x80", "ellipse 200x200", "solid 200x200"};

// OpenCV's seven invariants of the image, as the peers compute them.
void OpenCvHuMoments(const TestImage& image, cv::Mat& white, cv::Mat& mask, double hu[7])
{
    const PixelView view = image.View();
    const cv::Mat bgr(view.height, view.width, CV_8UC3, const_cast<std::uint8_t*>(view.top), view.stride);
    cv::inRange(bgr, cv::Scalar(255, 255, 255), cv::Scalar(255, 255, 255), white);
    cv::bitwise_not(white, mask);
    cv::HuMoments(cv::moments(mask, true), hu);
}

using Clock = std::chrono::steady_clock;

void BM_MomentsVersusOpenCv(benchmark::State& state)
{
    const ImageClass& images = ClassOf(int(state.range(0)));
    double pixels = 0;
    double shape = 0;
    for (const TestImage& image : images.images) {
        pixels += double(image.Width()) * image.Height();
        shape += ComputeShapeMoments(image.View()).pixelCount;
    }
    cv::Mat white, mask;
    double hu[7];
    double oursBest = std::numeric_limits<double>::infinity();
    double openCvBest = oursBest;
    for (auto _ : state) {
        const auto start = Clock::now();
        for (const TestImage& image : images.images)
            benchmark::DoNotOptimize(ComputeShapeMoments(image.View()));
        const auto middle = Clock::now();
        for (const TestImage& image : images.images) {
            OpenCvHuMoments(image, white, mask, hu);
            benchmark::DoNotOptimize(hu);
        }
        const auto end = Clock::now();
        oursBest = std::min(oursBest, std::chrono::duration<double, std::nano>(middle - start).count());
        openCvBest = std::min(openCvBest, std::chrono::duration<double, std::nano>(end - middle).count());
    }
    state.counters["shape_share"] = shape / pixels;
    state.counters["ours_ns_px"] = oursBest / pixels;
    state.counters["opencv_ns_px"] = openCvBest / pixels;
    state.counters["ours_per_opencv"] = oursBest / openCvBest;
    state.SetLabel(ClassNames[state.range(0)]);
}
BENCHMARK(BM_MomentsVersusOpenCv)->DenseRange(0, 3)->MinTime(2.0);

// The lab measures many samples at once: the moments of a class's shape runs
// (found beforehand), one shape after the other (MomentsOfShapes takes this
// way where the processor has fused multiply-adds) and side by side in the
// lanes, in alternating rounds. Printed: ns per shape pixel both ways.
void BM_MomentsSideBySide(benchmark::State& state)
{
    const ImageClass& images = ClassOf(int(state.range(0)));
    std::vector<std::vector<ShapeRun>> runs(images.images.size());
    std::vector<std::span<const ShapeRun>> shapes;
    double shape = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        FindShapeRuns(images.images[i].View(), runs[i]);
        shapes.emplace_back(runs[i]);
        shape += MomentsOfRuns(runs[i]).pixelCount;
    }
    std::vector<ShapeMoments> results(shapes.size());
    double oneByOneBest = std::numeric_limits<double>::infinity();
    double sideBySideBest = oneByOneBest;
    for (auto _ : state) {
        const auto start = Clock::now();
        for (const auto& runsOfImage : shapes)
            benchmark::DoNotOptimize(MomentsOfRuns(runsOfImage));
        const auto middle = Clock::now();
        MomentsOfShapesSideBySide(shapes, results);
        benchmark::DoNotOptimize(results.data());
        const auto end = Clock::now();
        oneByOneBest = std::min(oneByOneBest, std::chrono::duration<double, std::nano>(middle - start).count());
        sideBySideBest = std::min(sideBySideBest, std::chrono::duration<double, std::nano>(end - middle).count());
    }
    state.counters["one_by_one_ns_shape_px"] = oneByOneBest / shape;
    state.counters["side_by_side_ns_shape_px"] = sideBySideBest / shape;
    state.SetLabel(ClassNames[state.range(0)]);
}
BENCHMARK(BM_MomentsSideBySide)->Arg(0)->Arg(1)->MinTime(1.0);

} // namespace
