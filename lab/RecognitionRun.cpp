#include "lab/RecognitionRun.h"

#include "lab/CommandLine.h"
#include "lab/Interruption.h"
#include "recognition/ComputerChoice.h"
#include "recognition/InvariantComparison.h"
#include "sample/SampleRenderer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace {

// Samples a worker takes at a time: few enough that the threads end
// together, many enough that taking them costs nothing.
constexpr std::size_t SamplesPerTake = 64;
constexpr auto ProgressInterval = std::chrono::milliseconds(100);

// A worker's own sample to draw into.
struct ScratchSample {
    std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(std::size_t(SampleSize) * SampleSize * BytesPerPixel);
    MutablePixelView View() { return {SampleSize, SampleSize, SampleSize * BytesPerPixel, bytes.data()}; }
};

// How far the smallest value of the other candidates lies behind the chosen
// one: 0 when another candidate has the same value.
float RunnerUpMargin(const std::array<float, ObjectCount>& values, int chosen)
{
    float runnerUp = ComputerChoice::NoChoiceValue;
    for (int object = 0; object < ObjectCount; ++object)
        if (object != chosen && values[object] < runnerUp)
            runnerUp = values[object];
    return runnerUp - values[chosen];
}

} // namespace

CandidateMomentsTable MeasureCandidates(const ObjectImages& images)
{
    CandidateMomentsTable candidates;
    for (int object = 0; object < ObjectCount; ++object) {
        candidates[object] = ComputeShapeMoments(images.candidates[object]->View());
        if (candidates[object].pixelCount == 0)
            throw WorkError(CandidateFileName(images.mode, object) +
                            " has no shape pixel: the computer cannot compare a sample with it");
    }
    return candidates;
}

std::vector<SampleOutcome> SamplesOf(const std::vector<Pose>& poses)
{
    std::vector<SampleOutcome> samples;
    samples.reserve(poses.size() * ObjectCount);
    for (int object = 0; object < ObjectCount; ++object)
        for (const Pose& pose : poses)
            samples.push_back({object, pose, NoCandidate, 0});
    return samples;
}

void RecognizeSample(const SampleSource& source, const CandidateMomentsTable& candidates, SampleOutcome& outcome,
                     MutablePixelView scratch)
{
    DrawSample(source, outcome.pose, scratch);
    const ShapeMoments sample = ComputeShapeMoments(scratch.View());
    if (sample.pixelCount == 0) {
        outcome.chosen = NoCandidate;
        outcome.margin = 0;
        return;
    }
    // The candidates in ObjectIndex order, as the computer's move compares them.
    std::array<float, ObjectCount> values;
    ComputerChoice choice;
    for (int object = 0; object < ObjectCount; ++object) {
        values[object] = ComputeFarkKareToplam(sample, candidates[object]);
        choice.Consider(ObjectRowOf(object), ObjectColumnOf(object), values[object]);
    }
    outcome.chosen = choice.Made() ? ObjectIndexOf(choice.Row(), choice.Column()) : NoCandidate;
    outcome.margin = outcome.chosen == NoCandidate ? 0 : RunnerUpMargin(values, outcome.chosen);
}

void RecognizeSamples(const ObjectImages& images, std::vector<SampleOutcome>& samples, int threads,
                      const ProgressReport& progress)
{
    const CandidateMomentsTable candidates = MeasureCandidates(images);
    // The views are taken here, once: the workers only read pixels.
    std::array<SampleSource, ObjectCount> sources;
    for (int object = 0; object < ObjectCount; ++object)
        sources[object] = SampleSourceOf(images, object);

    const int workerCount = std::max(1, threads);
    std::vector<ScratchSample> scratch(workerCount);
    std::atomic<std::size_t> nextSample{0};
    std::atomic<std::size_t> done{0};
    std::mutex mutex;
    std::condition_variable finished;
    int running = workerCount;

    auto work = [&](ScratchSample& own) {
        // A take lasts a few milliseconds, so an interruption stops the run at once.
        while (!InterruptionRequested()) {
            const std::size_t first = nextSample.fetch_add(SamplesPerTake);
            if (first >= samples.size())
                break;
            const std::size_t last = std::min(first + SamplesPerTake, samples.size());
            for (std::size_t i = first; i < last; ++i)
                RecognizeSample(sources[samples[i].object], candidates, samples[i], own.View());
            done += last - first;
        }
        std::lock_guard lock(mutex);
        if (--running == 0)
            finished.notify_one();
    };

    std::vector<std::jthread> workers;
    for (ScratchSample& own : scratch)
        workers.emplace_back(work, std::ref(own));
    {
        std::unique_lock lock(mutex);
        while (!finished.wait_for(lock, ProgressInterval, [&] { return running == 0; })) {
            lock.unlock();
            if (progress)
                progress(done.load());
            lock.lock();
        }
    }
    workers.clear();
    StopIfInterrupted();
    if (progress)
        progress(samples.size());
}
