/*
 * Runs the computer's recognition over every object in every pose and returns one outcome per
 * sample. MeasureCandidates measures the candidates once, and SamplesOf lays out the outcomes
 * object by object. RunRecognition then finds each object's painted spans and a table size wide
 * enough for every object, and starts worker threads that claim poses one at a time from an atomic
 * counter; for a pose each worker draws every object's mask from the shared squares, measures all
 * of them together and fills in their outcomes with ChooseCandidate. The calling thread waits on a
 * condition variable, reports progress every ProgressInterval, joins the workers and then raises
 * Interrupted if an interruption was requested.
 */
#include "lab/RecognitionRun.h"

#include "images/ObjectSample.h"
#include "lab/CommandLine.h"
#include "lab/Interruption.h"
#include "recognition/SideBySideMoments.h"
#include "recognition/ComputerChoice.h"
#include "recognition/InvariantComparison.h"
#include "sample/SampleRenderer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <span>
#include <thread>

namespace {

constexpr auto ProgressInterval = std::chrono::milliseconds(100);

// How far the smallest value of the other candidates lies behind the chosen
// one: 0 when another candidate has the same value.
float RunnerUpMargin(const std::array<float, ObjectCount>& values, int chosen)
{
    // The search starts at the choice's own starting value, so when no other candidate lies below
    // it the margin is measured against that value; a chosen 2.0 with the best other at 2.5 gives
    // 0.5.
    float runnerUp = ComputerChoice::NoChoiceValue;
    for (int object = 0; object < ObjectCount; ++object)
        if (object != chosen && values[object] < runnerUp)
            runnerUp = values[object];
    return runnerUp - values[chosen];
}

} // namespace

CandidateMomentsTable MeasureCandidates(const ImageSet& images, ObjectMode mode)
{
    CandidateMomentsTable candidates;
    for (int object = 0; object < ObjectCount; ++object) {
        candidates[object] = ComputeShapeMoments(CandidateImage(images, mode, object).View());
        // A candidate without shape pixels stops the run before any sample is drawn, with a
        // WorkError naming its file.
        if (candidates[object].pixelCount == 0)
            throw WorkError(CandidateFileName(mode, object) +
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

void ChooseCandidate(const ShapeMoments& sample, const CandidateMomentsTable& candidates, SampleOutcome& outcome)
{
    // An empty sample gets no choice at all; Summarise counts it as unmeasurable.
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
    // When no candidate came below the starting value, Made is false and the sample gets
    // NoCandidate with margin 0.
    outcome.chosen = choice.Made() ? ObjectIndexOf(choice.Row(), choice.Column()) : NoCandidate;
    outcome.margin = outcome.chosen == NoCandidate ? 0 : RunnerUpMargin(values, outcome.chosen);
}

void RecognizeSample(const SampleSource& source, const CandidateMomentsTable& candidates, SampleOutcome& outcome,
                     MutablePixelView scratch)
{
    DrawSample(source, outcome.pose, scratch, BackgroundColor);
    ChooseCandidate(ComputeShapeMoments(scratch.View()), candidates, outcome);
}

void SampleMaskRuns(const SampleMask& mask, MaskRows rows, std::vector<ShapeRun>& runs)
{
    // Cleared first so that the vector a worker reuses for every pose holds only this mask's runs
    // while keeping its capacity.
    runs.clear();
    for (int y = rows.begin; y < rows.end; ++y)
        AppendMaskRuns(y, mask[y].data(), SampleSize, runs);
}

int DefaultThreadCount()
{
    // hardware_concurrency returns 0 when the count is unknown; one thread is then used.
    return std::max(1, int(std::thread::hardware_concurrency()));
}

std::vector<SampleOutcome> RunRecognition(const ImageSet& images, ObjectMode mode, const std::vector<Pose>& poses,
                                          int threads, const ProgressReport& progress)
{
    const CandidateMomentsTable candidates = MeasureCandidates(images, mode);
    std::vector<SampleOutcome> samples = SamplesOf(poses);
    // What each object paints, found once: the workers only read it. The
    // squares of a pose are shared by every object's walk, so the table
    // covers the widest and tallest walk.
    int tableColumns = 0;
    int tableRows = 0;
    std::array<std::vector<PaintedSpan>, ObjectCount> painted;
    for (int object = 0; object < ObjectCount; ++object) {
        const SampleSource source = SampleSourceOf(images, mode, object);
        // Each source's columns and rows are clamped to its picture's size, and the largest over
        // all objects sizes the squares every object's walk reads.
        tableColumns = std::max(tableColumns, std::clamp(source.columns, 0, source.pixels.width));
        tableRows = std::max(tableRows, std::clamp(source.rows, 0, source.pixels.height));
    }
    for (int object = 0; object < ObjectCount; ++object)
        painted[object] = PaintedSpansOf(SampleSourceOf(images, mode, object));

    // The samples of poses[pose] are samples[object * poses.size() + pose],
    // one per object (SamplesOf): a worker takes a pose at a time, so that
    // its squares are found once for all the objects drawn in it.
    const std::size_t poseCount = poses.size();
    // A thread count of 0 or below still runs one worker.
    const int workerCount = std::max(1, threads);
    std::atomic<std::size_t> nextPose{0};
    std::atomic<std::size_t> done{0};
    std::mutex mutex;
    std::condition_variable finished;
    // Guarded by mutex: the last worker to leave notifies the waiting thread.
    int running = workerCount;

    auto work = [&] {
        PoseSquares squares;
        SampleMask mask;
        std::array<std::vector<ShapeRun>, ObjectCount> runs;
        std::array<std::span<const ShapeRun>, ObjectCount> shapes;
        std::array<ShapeMoments, ObjectCount> moments;
        // A pose's samples take a few milliseconds, so an interruption stops
        // the run at once.
        while (!InterruptionRequested()) {
            // fetch_add hands each pose to exactly one worker, and each pose owns its ObjectCount
            // outcomes, so the workers write to samples without a lock.
            const std::size_t pose = nextPose.fetch_add(1);
            if (pose >= poseCount)
                break;
            ComputePoseSquares(poses[pose], tableColumns, tableRows, squares);
            for (int object = 0; object < ObjectCount; ++object) {
                SampleMaskRuns(mask, DrawSampleMask(painted[object], squares, mask), runs[object]);
                // The span only views runs[object]; those runs must stay untouched until
                // MomentsOfShapes has read them.
                shapes[object] = runs[object];
            }
            MomentsOfShapes(shapes, moments);
            for (int object = 0; object < ObjectCount; ++object)
                ChooseCandidate(moments[object], candidates, samples[object * poseCount + pose]);
            // Counts samples, ObjectCount per pose, for the progress reports read from the calling
            // thread.
            done += ObjectCount;
        }
        // The decrement happens under the mutex so the waiting predicate cannot miss it between
        // its check and its wait.
        std::lock_guard lock(mutex);
        if (--running == 0)
            finished.notify_one();
    };

    std::vector<std::jthread> workers;
    for (int worker = 0; worker < workerCount; ++worker)
        workers.emplace_back(work);
    {
        std::unique_lock lock(mutex);
        // wait_for returns false on a timeout while workers still run; the lock is released around
        // the callback so a worker that is leaving is not held up by it.
        while (!finished.wait_for(lock, ProgressInterval, [&] { return running == 0; })) {
            lock.unlock();
            if (progress)
                progress(done.load());
            lock.lock();
        }
    }
    // Destroying the jthreads joins every worker before samples is read or returned.
    workers.clear();
    // Raised only after the join, so no worker is still writing; the outcomes of unclaimed poses
    // are never returned.
    StopIfInterrupted();
    if (progress)
        progress(samples.size());
    return samples;
}
