// Speed of quelvara-lab recognize: how many samples a core recognises each
// second, and what one sample costs in its three steps: drawing it (render),
// measuring its moments (measure) and comparing it with the 30 candidates
// (compare). The goal: all 594,000 samples of one mode in under 10 seconds on
// two cores, that is at least 29,700 samples per second per core.

#include "lab/ObjectImages.h"
#include "lab/RecognitionRun.h"
#include "recognition/ComputerChoice.h"
#include "recognition/InvariantComparison.h"
#include "sample/SampleRenderer.h"

#include <benchmark/benchmark.h>

namespace {

// Every 97th pose of each object: 6,150 samples spread over all angles and
// scales, the same work per sample as the whole run on average.
constexpr int PoseStride = 97;

constexpr const char* ShippedImages = QUELVARA_SOURCE_DIR "/data/images";

// The images of the benchmark's mode, loaded once. Its two arguments are the
// game's two options: letters or pictures, and Arial or Times.
const ObjectImages& ImagesOf(const benchmark::State& state)
{
    static const ObjectImages pictures = LoadObjectImages(ObjectMode::Pictures, ShippedImages);
    static const ObjectImages arial = LoadObjectImages(ObjectMode::ArialLetters, ShippedImages);
    static const ObjectImages times = LoadObjectImages(ObjectMode::TimesLetters, ShippedImages);
    switch (ModeOf(state.range(0) != 0, state.range(1) != 0)) {
    case ObjectMode::Pictures: return pictures;
    case ObjectMode::ArialLetters: return arial;
    default: return times;
    }
}

std::vector<Pose> SpreadPoses()
{
    std::vector<Pose> poses;
    for (int index = 0; index < PoseCount(); index += PoseStride)
        poses.push_back(PoseAt(index));
    return poses;
}

std::vector<SampleOutcome> SpreadSamples()
{
    return SamplesOf(SpreadPoses());
}

struct Sample {
    std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(std::size_t(SampleSize) * SampleSize * BytesPerPixel);
    MutablePixelView View() { return {SampleSize, SampleSize, SampleSize * BytesPerPixel, bytes.data()}; }
};

void PerSample(benchmark::State& state, const ObjectImages& images)
{
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(ModeTitle(images.mode));
}

// Step 1: the sample cleared and drawn.
void BM_LabRender(benchmark::State& state)
{
    const ObjectImages& images = ImagesOf(state);
    const std::vector<SampleOutcome> samples = SpreadSamples();
    Sample sample;
    std::size_t next = 0;
    for (auto _ : state) {
        const SampleOutcome& s = samples[next++ % samples.size()];
        DrawSample(SampleSourceOf(images, s.object), s.pose, sample.View(), BackgroundColor);
        benchmark::ClobberMemory();
    }
    PerSample(state, images);
}

// Step 2: its moments and invariants.
void BM_LabMeasure(benchmark::State& state)
{
    const ObjectImages& images = ImagesOf(state);
    const std::vector<SampleOutcome> samples = SpreadSamples();
    constexpr std::size_t Drawn = 256; // drawn beforehand, measured in turn
    std::vector<Sample> drawn(Drawn);
    for (std::size_t i = 0; i < Drawn; ++i) {
        const SampleOutcome& s = samples[i * samples.size() / Drawn];
        DrawSample(SampleSourceOf(images, s.object), s.pose, drawn[i].View(), BackgroundColor);
    }
    std::size_t next = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeShapeMoments(drawn[next++ % Drawn].View().View()));
    PerSample(state, images);
}

// Step 3: FarkKareToplam against the 30 candidates and the choice.
void BM_LabCompare(benchmark::State& state)
{
    const ObjectImages& images = ImagesOf(state);
    const CandidateMomentsTable candidates = MeasureCandidates(images);
    const std::vector<SampleOutcome> samples = SpreadSamples();
    constexpr std::size_t Measured = 256;
    std::vector<ShapeMoments> measured;
    Sample sample;
    for (std::size_t i = 0; i < Measured; ++i) {
        const SampleOutcome& s = samples[i * samples.size() / Measured];
        DrawSample(SampleSourceOf(images, s.object), s.pose, sample.View(), BackgroundColor);
        measured.push_back(ComputeShapeMoments(sample.View().View()));
    }
    std::size_t next = 0;
    for (auto _ : state) {
        const ShapeMoments& m = measured[next++ % Measured];
        ComputerChoice choice;
        for (int object = 0; object < ObjectCount; ++object)
            choice.Consider(ObjectRowOf(object), ObjectColumnOf(object), ComputeFarkKareToplam(m, candidates[object]));
        benchmark::DoNotOptimize(choice);
    }
    PerSample(state, images);
}

// The three steps together, as one worker does them.
void BM_LabRecognizeSample(benchmark::State& state)
{
    const ObjectImages& images = ImagesOf(state);
    const CandidateMomentsTable candidates = MeasureCandidates(images);
    std::vector<SampleOutcome> samples = SpreadSamples();
    Sample sample;
    std::size_t next = 0;
    for (auto _ : state) {
        SampleOutcome& s = samples[next++ % samples.size()];
        RecognizeSample(SampleSourceOf(images, s.object), candidates, s, sample.View());
    }
    PerSample(state, images);
}

// Recognises the samples on every core, round after round: samples per
// second, and per second per core.
void RecognizeOnEveryCore(benchmark::State& state, const std::vector<Pose>& poses)
{
    const ObjectImages& images = ImagesOf(state);
    const int cores = DefaultThreadCount();
    for (auto _ : state)
        benchmark::DoNotOptimize(RunRecognition(images, poses, cores, nullptr));
    const double total = double(state.iterations()) * poses.size() * ObjectCount;
    state.counters["samples_per_s"] = benchmark::Counter(total, benchmark::Counter::kIsRate);
    state.counters["per_core"] = benchmark::Counter(total / cores, benchmark::Counter::kIsRate);
    state.SetLabel(ModeTitle(images.mode));
}

// The whole run on every core, over the spread samples.
void BM_LabRecognizeAllCores(benchmark::State& state)
{
    RecognizeOnEveryCore(state, SpreadPoses());
}

// All 594,000 samples of the mode, as `quelvara-lab recognize --all-poses`
// runs them on every core.
void BM_LabAllPoses(benchmark::State& state)
{
    RecognizeOnEveryCore(state, AllPoses());
}

void Modes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"letters", "arial"});
    benchmark->Args({false, true});
    benchmark->Args({true, true});
    benchmark->Args({true, false});
}

BENCHMARK(BM_LabRender)->Apply(Modes);
BENCHMARK(BM_LabMeasure)->Apply(Modes);
BENCHMARK(BM_LabCompare)->Apply(Modes);
BENCHMARK(BM_LabRecognizeSample)->Apply(Modes);
BENCHMARK(BM_LabRecognizeAllCores)->Apply(Modes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LabAllPoses)->Apply(Modes)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
