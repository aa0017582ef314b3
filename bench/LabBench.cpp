// Speed and memory of quelvara-lab recognize: how many samples a core
// recognises each second, and what one sample costs in its steps as a full
// run takes them: a pose's squares, shared by its 30 samples (pose squares),
// each sample's shape mask and its runs (masks), their moments (moments) and
// the comparison with the 30 candidates (compare); and the game's way of
// drawing and measuring a sample (render, measure), for comparison.
//
// The goals, in the default build (RelWithDebInfo): all 594,000 picture
// samples in at most 4 seconds on two free cores, that is at least 74,250
// samples per second per core; and `recognize --all-poses --csv --plot` in a
// peak memory of at most 40 MB (BM_LabCommand, which runs the command itself).

#include "images/ObjectSample.h"
#include "lab/ModeImages.h"
#include "lab/RecognitionRun.h"
#include "recognition/ComputerChoice.h"
#include "recognition/InvariantComparison.h"
#include "recognition/SideBySideMoments.h"
#include "sample/SampleMask.h"
#include "sample/SampleRenderer.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Every 97th pose of each object: 6,150 samples spread over all angles and
// scales, the same work per sample as the whole run on average.
constexpr int PoseStride = 97;

constexpr const char* ShippedImages = QUELVARA_SOURCE_DIR "/data/images";

// The benchmark's mode. Its two arguments are the game's two options:
// letters or pictures, and Arial or Times.
ObjectMode BenchmarkMode(const benchmark::State& state)
{
    return ModeOf(state.range(0) != 0, state.range(1) != 0);
}

// The images of the benchmark's mode, loaded once.
const ImageSet& ImagesOf(const benchmark::State& state)
{
    static const ImageSet pictures = LoadModeImages(ObjectMode::Pictures, ShippedImages);
    static const ImageSet arial = LoadModeImages(ObjectMode::ArialLetters, ShippedImages);
    static const ImageSet times = LoadModeImages(ObjectMode::TimesLetters, ShippedImages);
    switch (BenchmarkMode(state)) {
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

void PerSample(benchmark::State& state)
{
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(ModeTitle(BenchmarkMode(state)));
}

// Step 1 the game's way: the sample cleared and drawn in colour.
void BM_LabRender(benchmark::State& state)
{
    const ImageSet& images = ImagesOf(state);
    const ObjectMode mode = BenchmarkMode(state);
    const std::vector<SampleOutcome> samples = SpreadSamples();
    Sample sample;
    std::size_t next = 0;
    for (auto _ : state) {
        const SampleOutcome& s = samples[next++ % samples.size()];
        DrawSample(SampleSourceOf(images, mode, s.object), s.pose, sample.View(), BackgroundColor);
        benchmark::ClobberMemory();
    }
    PerSample(state);
}

// Step 2 the game's way: the drawn sample's moments and invariants.
void BM_LabMeasure(benchmark::State& state)
{
    const ImageSet& images = ImagesOf(state);
    const ObjectMode mode = BenchmarkMode(state);
    const std::vector<SampleOutcome> samples = SpreadSamples();
    constexpr std::size_t Drawn = 256; // drawn beforehand, measured in turn
    std::vector<Sample> drawn(Drawn);
    for (std::size_t i = 0; i < Drawn; ++i) {
        const SampleOutcome& s = samples[i * samples.size() / Drawn];
        DrawSample(SampleSourceOf(images, mode, s.object), s.pose, drawn[i].View(), BackgroundColor);
    }
    std::size_t next = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeShapeMoments(drawn[next++ % Drawn].View().View()));
    PerSample(state);
}

// Step 3: FarkKareToplam against the 30 candidates and the choice.
void BM_LabCompare(benchmark::State& state)
{
    const ImageSet& images = ImagesOf(state);
    const ObjectMode mode = BenchmarkMode(state);
    const CandidateMomentsTable candidates = MeasureCandidates(images, mode);
    const std::vector<SampleOutcome> samples = SpreadSamples();
    constexpr std::size_t Measured = 256;
    std::vector<ShapeMoments> measured;
    Sample sample;
    for (std::size_t i = 0; i < Measured; ++i) {
        const SampleOutcome& s = samples[i * samples.size() / Measured];
        DrawSample(SampleSourceOf(images, mode, s.object), s.pose, sample.View(), BackgroundColor);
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
    PerSample(state);
}

// The game's three steps together for one sample.
void BM_LabRecognizeSample(benchmark::State& state)
{
    const ImageSet& images = ImagesOf(state);
    const ObjectMode mode = BenchmarkMode(state);
    const CandidateMomentsTable candidates = MeasureCandidates(images, mode);
    std::vector<SampleOutcome> samples = SpreadSamples();
    Sample sample;
    std::size_t next = 0;
    for (auto _ : state) {
        SampleOutcome& s = samples[next++ % samples.size()];
        RecognizeSample(SampleSourceOf(images, mode, s.object), candidates, s, sample.View());
    }
    PerSample(state);
}

// Poses spread over the angles and scale steps, with their squares found
// once: the squares of a pose take up to 400 KB, so only a few are kept.
struct PoseTable {
    Pose pose;
    PoseSquares squares;
};

std::vector<PoseTable> SpreadPoseTables(const ImageSet& images, ObjectMode mode)
{
    constexpr int Kept = 16;
    std::vector<PoseTable> tables(Kept);
    for (int i = 0; i < Kept; ++i) {
        tables[i].pose = PoseAt(i * (PoseCount() / Kept));
        const SampleSource source = SampleSourceOf(images, mode, 0);
        ComputePoseSquares(tables[i].pose, source.columns, source.rows, tables[i].squares);
    }
    return tables;
}

std::array<std::vector<PaintedSpan>, ObjectCount> PaintedSpansOfEveryObject(const ImageSet& images, ObjectMode mode)
{
    std::array<std::vector<PaintedSpan>, ObjectCount> painted;
    for (int object = 0; object < ObjectCount; ++object)
        painted[object] = PaintedSpansOf(SampleSourceOf(images, mode, object));
    return painted;
}

// A full run's first step for a pose: the squares its 30 samples share.
void BM_LabPoseSquares(benchmark::State& state)
{
    const ImageSet& images = ImagesOf(state);
    const ObjectMode mode = BenchmarkMode(state);
    const SampleSource source = SampleSourceOf(images, mode, 0);
    const std::vector<Pose> poses = SpreadPoses();
    PoseSquares squares;
    std::size_t next = 0;
    for (auto _ : state) {
        ComputePoseSquares(poses[next++ % poses.size()], source.columns, source.rows, squares);
        benchmark::DoNotOptimize(squares.stretches.data());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(std::string(ModeTitle(mode)) + ", per pose");
}

// Each sample's shape mask drawn from its pose's squares, and its runs.
void BM_LabMasks(benchmark::State& state)
{
    const ImageSet& images = ImagesOf(state);
    const ObjectMode mode = BenchmarkMode(state);
    const std::vector<PoseTable> tables = SpreadPoseTables(images, mode);
    const auto painted = PaintedSpansOfEveryObject(images, mode);
    SampleMask mask;
    std::vector<ShapeRun> runs;
    std::size_t next = 0;
    for (auto _ : state) {
        const PoseTable& table = tables[(next / ObjectCount) % tables.size()];
        const int object = int(next++ % ObjectCount);
        SampleMaskRuns(mask, DrawSampleMask(painted[object], table.squares, mask), runs);
        benchmark::DoNotOptimize(runs.data());
    }
    PerSample(state);
}

// The moments of a pose's 30 samples, from their runs.
void BM_LabMoments(benchmark::State& state)
{
    const ImageSet& images = ImagesOf(state);
    const ObjectMode mode = BenchmarkMode(state);
    const std::vector<PoseTable> tables = SpreadPoseTables(images, mode);
    const auto painted = PaintedSpansOfEveryObject(images, mode);
    SampleMask mask;
    std::vector<std::array<std::vector<ShapeRun>, ObjectCount>> runs(tables.size());
    std::vector<std::array<std::span<const ShapeRun>, ObjectCount>> shapes(tables.size());
    for (std::size_t i = 0; i < tables.size(); ++i)
        for (int object = 0; object < ObjectCount; ++object) {
            SampleMaskRuns(mask, DrawSampleMask(painted[object], tables[i].squares, mask), runs[i][object]);
            shapes[i][object] = runs[i][object];
        }
    std::array<ShapeMoments, ObjectCount> moments;
    std::size_t next = 0;
    for (auto _ : state) {
        MomentsOfShapes(shapes[next++ % shapes.size()], moments);
        benchmark::DoNotOptimize(moments.data());
    }
    state.SetItemsProcessed(state.iterations() * ObjectCount);
    state.SetLabel(ModeTitle(mode));
}

// Recognises the samples on every core, round after round: samples per
// second, and per second per core.
void RecognizeOnEveryCore(benchmark::State& state, const std::vector<Pose>& poses)
{
    const ImageSet& images = ImagesOf(state);
    const ObjectMode mode = BenchmarkMode(state);
    const int cores = DefaultThreadCount();
    for (auto _ : state)
        benchmark::DoNotOptimize(RunRecognition(images, mode, poses, cores, nullptr));
    const double total = double(state.iterations()) * poses.size() * ObjectCount;
    state.counters["samples_per_s"] = benchmark::Counter(total, benchmark::Counter::kIsRate);
    state.counters["per_core"] = benchmark::Counter(total / cores, benchmark::Counter::kIsRate);
    state.SetLabel(ModeTitle(mode));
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

// The command itself, as a user runs it, over every pose with both outputs:
// its wall time, its processor time and its peak memory (maximum resident
// set size), measured by the system for the child process.
void BM_LabCommand(benchmark::State& state)
{
    const ObjectMode mode = BenchmarkMode(state);
    const std::string output = std::string(QUELVARA_BINARY_DIR) + "/bench-lab-command";
    std::vector<std::string> arguments = {QUELVARA_LAB, "recognize", "--all-poses", "--images", ShippedImages,
                                          "--csv", output + ".csv", "--plot", output + ".png"};
    if (mode != ObjectMode::Pictures)
        arguments.insert(arguments.begin() + 2, "--letters");
    if (mode == ObjectMode::TimesLetters)
        arguments.insert(arguments.begin() + 3, "--times");
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    double processorSeconds = 0;
    long peakKilobytes = 0;
    for (auto _ : state) {
        pid_t child = 0;
        if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start " QUELVARA_LAB);
            break;
        }
        int status = 0;
        rusage usage{};
        if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the command failed");
            break;
        }
        processorSeconds += usage.ru_utime.tv_sec + usage.ru_utime.tv_usec * 1e-6 + usage.ru_stime.tv_sec +
                            usage.ru_stime.tv_usec * 1e-6;
        peakKilobytes = std::max(peakKilobytes, usage.ru_maxrss);
    }
    posix_spawn_file_actions_destroy(&actions);
    std::remove((output + ".csv").c_str());
    std::remove((output + ".png").c_str());
    state.counters["cpu_s"] = benchmark::Counter(processorSeconds, benchmark::Counter::kAvgIterations);
    state.counters["peak_MB"] = double(peakKilobytes) / 1024;
    state.SetLabel(ModeTitle(mode));
}

void Modes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"letters", "arial"});
    benchmark->Args({false, true});
    benchmark->Args({true, true});
    benchmark->Args({true, false});
}

BENCHMARK(BM_LabPoseSquares)->Apply(Modes);
BENCHMARK(BM_LabMasks)->Apply(Modes);
BENCHMARK(BM_LabMoments)->Apply(Modes);
BENCHMARK(BM_LabRender)->Apply(Modes);
BENCHMARK(BM_LabMeasure)->Apply(Modes);
BENCHMARK(BM_LabCompare)->Apply(Modes);
BENCHMARK(BM_LabRecognizeSample)->Apply(Modes);
BENCHMARK(BM_LabRecognizeAllCores)->Apply(Modes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LabAllPoses)->Apply(Modes)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_LabCommand)->Apply(Modes)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
