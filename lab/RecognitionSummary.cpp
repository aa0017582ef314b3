/*
 * Tallies recognition outcomes into a RecognitionSummary and derives the report's views from it:
 * failures summed over all objects in bands of scale steps or of angles modulo 90, wrong choices
 * ranked by count, and the runs of failing positions along one object's angles or scale steps.
 * Summarise fills the summary; every other function only reads it.
 */
#include "lab/RecognitionSummary.h"

#include <algorithm>

RecognitionSummary Summarise(const std::vector<SampleOutcome>& samples)
{
    RecognitionSummary summary;
    for (const SampleOutcome& sample : samples) {
        const int object = sample.object;
        // NoCandidate never equals an object, so an unmeasurable sample counts as wrong and enters
        // the failure tables, but not the confusion matrix.
        const bool right = sample.chosen == object;
        ++summary.samples;
        ++summary.samplesOf[object];
        // angle and scaleStep index the tables unchecked, so they must lie below AngleCount and
        // ScaleStepCount.
        ++summary.samplesAtAngle[object][sample.pose.angle];
        ++summary.samplesAtStep[object][sample.pose.scaleStep];
        if (sample.chosen == NoCandidate)
            ++summary.unmeasurable;
        else
            ++summary.confusion[object][sample.chosen];
        if (right) {
            ++summary.right;
            ++summary.rightOf[object];
        } else {
            ++summary.failuresAtAngle[object][sample.pose.angle];
            ++summary.failuresAtStep[object][sample.pose.scaleStep];
        }
    }
    return summary;
}

double Accuracy(std::size_t right, std::size_t samples)
{
    return samples == 0 ? 0.0 : double(right) / double(samples);
}

namespace {

constexpr int QuarterTurn = 90;

// Bands of bandSize over the band positions 0..last, the last band taking
// what is left over; each position's samples and failures are added to the
// band that holds bandPosition(position).
template <class Samples, class Failures, class BandPosition>
std::vector<BandFailures> Bands(int positions, int last, int bandSize, Samples samplesAt, Failures failuresAt,
                                BandPosition bandPosition)
{
    // The band count is rounded down and at least 1; 25 positions in bands of 11 give two bands,
    // 0-10 and 11-24, and 90 angles in bands of 15 give six.
    const int count = std::max(1, (last + 1) / bandSize);
    std::vector<BandFailures> bands;
    for (int band = 0; band < count; ++band)
        bands.push_back({band * bandSize, band == count - 1 ? last : (band + 1) * bandSize - 1, 0, 0});
    for (int position = 0; position < positions; ++position) {
        // min folds positions past the last full band into the last band.
        BandFailures& band = bands[std::min(bandPosition(position) / bandSize, count - 1)];
        band.samples += samplesAt(position);
        band.failures += failuresAt(position);
    }
    return bands;
}

template <std::size_t Size>
auto SumOverObjects(const std::array<std::array<std::size_t, Size>, ObjectCount>& table)
{
    // The lambda keeps a reference to the summary's table, so it must not outlive the summary;
    // each one here is used only inside its Bands call.
    return [&table](int position) {
        std::size_t sum = 0;
        for (const auto& perObject : table)
            sum += perObject[position];
        return sum;
    };
}

} // namespace

std::vector<BandFailures> FailuresByScale(const RecognitionSummary& summary, int bandSize)
{
    return Bands(ScaleStepCount, ScaleStepCount - 1, bandSize, SumOverObjects(summary.samplesAtStep),
                 SumOverObjects(summary.failuresAtStep), [](int step) { return step; });
}

std::vector<BandFailures> FailuresByAngleInQuarterTurn(const RecognitionSummary& summary, int bandSize)
{
    // Angle 120 maps to 30, so both land in the 30-44 band with 15-degree bands.
    return Bands(AngleCount, QuarterTurn - 1, bandSize, SumOverObjects(summary.samplesAtAngle),
                 SumOverObjects(summary.failuresAtAngle), [](int angle) { return angle % QuarterTurn; });
}

std::vector<Confusion> MostFrequentConfusions(const RecognitionSummary& summary, std::size_t limit)
{
    std::vector<Confusion> confusions;
    for (int object = 0; object < ObjectCount; ++object)
        for (int chosen = 0; chosen < ObjectCount; ++chosen)
            if (chosen != object && summary.confusion[object][chosen] > 0)
                confusions.push_back({object, chosen, summary.confusion[object][chosen]});
    // Stable: equal counts keep the object, then chosen, order.
    std::stable_sort(confusions.begin(), confusions.end(),
                     [](const Confusion& a, const Confusion& b) { return a.count > b.count; });
    // Truncating after the stable sort keeps the highest counts, ties in object-then-chosen order.
    if (confusions.size() > limit)
        confusions.resize(limit);
    return confusions;
}

std::vector<PositionRange> FailureRanges(const std::size_t* samplesAt, const std::size_t* failuresAt, int size,
                                         bool circular)
{
    std::vector<PositionRange> ranges;
    bool open = false;
    bool anyRight = false;
    bool rightBeforeFirstRange = false; // a position all right comes before the first range
    bool rightAfterOpenRange = false;
    PositionRange current;
    for (int position = 0; position < size; ++position) {
        // A position without samples neither closes an open range nor opens one.
        if (samplesAt[position] == 0)
            continue;
        if (failuresAt[position] == 0) {
            anyRight = true;
            // Set only for an all-right position met before any range opened: the wrap-around
            // merge is then blocked.
            if (ranges.empty() && !open)
                rightBeforeFirstRange = true;
            if (open) {
                ranges.push_back(current);
                open = false;
            }
            continue;
        }
        if (!open) {
            current.first = position;
            open = true;
        }
        current.last = position;
    }
    if (open)
        ranges.push_back(current);
    // True when the scan ended outside a range, meaning an all-right position came after the last
    // range.
    rightAfterOpenRange = !open;
    if (!circular || ranges.empty())
        return ranges;
    if (!anyRight)
        return {{0, size - 1}};
    // The last range reaches the end and the first the start, with nothing
    // all right in between across the wrap: they are one range.
    if (ranges.size() > 1 && !rightBeforeFirstRange && !rightAfterOpenRange) {
        ranges.front().first = ranges.back().first;
        ranges.pop_back();
    }
    return ranges;
}
