#pragma once
// What a recognition run shows: how often the computer chose right, overall
// and per object, which objects it took for which, and at which angles and
// scales each object's samples fail.

#include "images/Objects.h"
#include "lab/RecognitionRun.h"
#include "sample/Pose.h"

#include <array>
#include <cstddef>
#include <vector>

struct RecognitionSummary {
    std::size_t samples = 0;
    std::size_t right = 0;
    std::size_t unmeasurable = 0; // samples without a shape pixel: no choice
    std::array<std::size_t, ObjectCount> samplesOf{};
    std::array<std::size_t, ObjectCount> rightOf{};
    // confusion[object][chosen]: how many of the object's samples the
    // computer took for the chosen object (the diagonal: right choices).
    std::array<std::array<std::size_t, ObjectCount>, ObjectCount> confusion{};
    // Per object, the samples and the failures at each angle and scale step.
    std::array<std::array<std::size_t, AngleCount>, ObjectCount> samplesAtAngle{};
    std::array<std::array<std::size_t, AngleCount>, ObjectCount> failuresAtAngle{};
    std::array<std::array<std::size_t, ScaleStepCount>, ObjectCount> samplesAtStep{};
    std::array<std::array<std::size_t, ScaleStepCount>, ObjectCount> failuresAtStep{};
};

RecognitionSummary Summarise(const std::vector<SampleOutcome>& samples);

// Share of right choices, 0..1; 0 for no samples.
double Accuracy(std::size_t right, std::size_t samples);

struct Confusion {
    int object = 0;
    int chosen = 0;
    std::size_t count = 0;
    bool operator==(const Confusion&) const = default;
};

// The wrong choices, most frequent first, ties in object then chosen order;
// at most limit of them.
std::vector<Confusion> MostFrequentConfusions(const RecognitionSummary& summary, std::size_t limit);

// How often the samples of a band of poses fail, over all objects.
struct BandFailures {
    int first = 0; // the band's first and last position, inclusive
    int last = 0;
    std::size_t samples = 0;
    std::size_t failures = 0;
    bool operator==(const BandFailures&) const = default;
};

// The scale steps in bands of bandSize, from the smallest scale.
std::vector<BandFailures> FailuresByScale(const RecognitionSummary& summary, int bandSize);

// The angles by how far they lie past the last quarter turn (the angle
// modulo 90), in bands of bandSize degrees. A quarter turn only moves the
// source pixels; the turns between spread them over new ones, so the
// samples of 30 and 120 degrees are drawn alike.
std::vector<BandFailures> FailuresByAngleInQuarterTurn(const RecognitionSummary& summary, int bandSize);

// Positions first to last, inclusive. On the circle of angles a range with
// first > last runs on past 359 to last.
struct PositionRange {
    int first = 0;
    int last = 0;
    bool operator==(const PositionRange&) const = default;
};

// The ranges where samples fail, from the samples and failures at each of
// size positions: maximal runs of positions with a failure that no position
// whose samples were all right interrupts. Positions without samples neither
// end a run nor start one. On a circle (circular) a run may go on past the
// last position to the first; when no sample anywhere was right the whole
// circle is one range, 0 to size - 1.
std::vector<PositionRange> FailureRanges(const std::size_t* samplesAt, const std::size_t* failuresAt, int size,
                                         bool circular);

template <std::size_t Size>
std::vector<PositionRange> FailureRanges(const std::array<std::size_t, Size>& samplesAt,
                                         const std::array<std::size_t, Size>& failuresAt, bool circular)
{
    return FailureRanges(samplesAt.data(), failuresAt.data(), int(Size), circular);
}
