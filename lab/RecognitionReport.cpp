/*
 * Writes the plain-text report of a recognition run from a RecognitionSummary: the accuracy line,
 * a table with one row per object giving its right count, samples, percentage and where it fails,
 * then failure shares in bands of scale steps and of angles modulo 90 when any sample failed, and
 * last the most frequent confusions. Columns line up through Padded, which counts UTF-8 characters
 * for the names, and RightAligned, which counts bytes for the ASCII numbers.
 */
#include "lab/RecognitionReport.h"

#include "images/Objects.h"
#include "platform/graphics/Utf8.h"

#include <cstdio>
#include <ostream>

std::string Percent(std::size_t part, std::size_t whole)
{
    char text[32];
    // Accuracy gives 0 for a whole of 0, so an object without samples reads "0.00%"; 497 of 500
    // reads "99.40%".
    std::snprintf(text, sizeof text, "%.2f%%", 100 * Accuracy(part, whole));
    return text;
}

// Pads UTF-8 text with blanks to a width in characters: the names hold
// Turkish letters of two bytes.
std::string Padded(const std::string& text, std::size_t width)
{
    // Text already at or past the width comes back whole, never cut, so a long name pushes the
    // rest of its line to the right.
    const std::size_t characters = Utf8Length(text);
    return characters >= width ? text : text + std::string(width - characters, ' ');
}

namespace {

constexpr std::size_t LabelWidth = 16;
constexpr std::size_t CountWidth = 8;
constexpr std::size_t BandWidth = 32;

std::string ScaleText(int step)
{
    char text[16];
    // Three decimals of the step's scale, as in "0.714".
    std::snprintf(text, sizeof text, "%.3f", double(ScaleOfStep(step)));
    return text;
}

std::string RightAligned(const std::string& text, std::size_t width)
{
    // Counts bytes, not characters, which is right only for the ASCII counts and percentages it is
    // given.
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string RangeText(const PositionRange& range, bool scale)
{
    std::string text = std::to_string(range.first);
    // A single position reads "7"; positions 80 to 101 read "80-101", and a circular range with
    // first past last reads "350-10".
    if (range.last != range.first)
        text += "-" + std::to_string(range.last);
    if (scale) {
        text += " (" + ScaleText(range.first);
        if (range.last != range.first)
            text += "-" + ScaleText(range.last);
        text += ")";
    }
    return text;
}

bool Everywhere(const std::vector<PositionRange>& ranges, int size)
{
    // True only for one range from 0 to size - 1, which circular FailureRanges returns when no
    // sampled angle was all right.
    return ranges.size() == 1 && ranges[0].first == 0 && ranges[0].last == size - 1;
}

std::string FailuresText(const RecognitionSummary& summary, int object)
{
    // This also holds for an object with no samples, which then shows "-" as well.
    if (summary.rightOf[object] == summary.samplesOf[object])
        return "-";
    if (summary.rightOf[object] == 0)
        return "every pose";
    // Angles are circular, so failures across 359 and 0 merge into one range; scale steps are not.
    const auto angles = FailureRanges(summary.samplesAtAngle[object], summary.failuresAtAngle[object], true);
    const auto steps = FailureRanges(summary.samplesAtStep[object], summary.failuresAtStep[object], false);
    return (Everywhere(angles, AngleCount) ? "every angle" : "angles " + RangesText(angles, false)) + "; " +
           (Everywhere(steps, ScaleStepCount) ? "every scale" : "scale steps " + RangesText(steps, true));
}

void WriteBands(std::ostream& out, const std::vector<BandFailures>& bands, bool scale)
{
    for (const BandFailures& band : bands) {
        // A scale band reads "scale steps 0-10 (a-b)" with its scales; an angle band reads "15-29
        // degrees".
        std::string name = (scale ? "scale steps " : "") + std::to_string(band.first) + "-" + std::to_string(band.last);
        name += scale ? " (" + ScaleText(band.first) + "-" + ScaleText(band.last) + ")" : " degrees";
        out << "  " << Padded(name, BandWidth) << RightAligned(Percent(band.failures, band.samples), CountWidth)
            << " of " << band.samples << "\n";
    }
}

} // namespace

std::string RangesText(const std::vector<PositionRange>& ranges, bool scale)
{
    std::string text;
    // With eight ranges the first six are listed, followed by " and 2 more".
    for (std::size_t i = 0; i < ranges.size() && i < ReportedRanges; ++i)
        text += (i > 0 ? ", " : "") + RangeText(ranges[i], scale);
    if (ranges.size() > ReportedRanges)
        text += " and " + std::to_string(ranges.size() - ReportedRanges) + " more";
    return text;
}

void WriteRecognitionReport(std::ostream& out, const std::string& heading, const RecognitionSummary& summary,
                            const ObjectLabels& labels)
{
    out << heading;
    out << "accuracy: " << Percent(summary.right, summary.samples) << " (" << summary.right << " of "
        << summary.samples << " samples)\n";
    // These samples have chosen NoCandidate, which never equals their object, so they already
    // count as wrong in the accuracy above.
    if (summary.unmeasurable > 0)
        out << "samples without a shape pixel (no choice, counted wrong): " << summary.unmeasurable << "\n";

    out << "\n"
        << Padded("object", LabelWidth) << RightAligned("right", CountWidth) << RightAligned("samples", CountWidth)
        << RightAligned("accuracy", CountWidth + 2) << "  fails at\n";
    for (int object = 0; object < ObjectCount; ++object)
        out << Padded(labels[object], LabelWidth) << RightAligned(std::to_string(summary.rightOf[object]), CountWidth)
            << RightAligned(std::to_string(summary.samplesOf[object]), CountWidth)
            << RightAligned(Percent(summary.rightOf[object], summary.samplesOf[object]), CountWidth + 2) << "  "
            << FailuresText(summary, object) << "\n";

    if (summary.right < summary.samples) {
        out << "\nshare of the samples that fail, over all objects, by scale\n";
        WriteBands(out, FailuresByScale(summary, ScaleBandSteps), true);
        out << "and by the angle past the last quarter turn (the angle modulo 90)\n";
        WriteBands(out, FailuresByAngleInQuarterTurn(summary, AngleBandDegrees), false);
    }

    // Only off-diagonal cells of the confusion matrix; unmeasurable samples never enter it, so a
    // run whose only failures were unmeasurable prints "none".
    const std::vector<Confusion> confusions = MostFrequentConfusions(summary, ReportedConfusions);
    out << "\nmost frequent confusions (object -> taken for: samples, share of the object's samples)\n";
    if (confusions.empty())
        out << "  none\n";
    for (const Confusion& confusion : confusions)
        out << "  " << Padded(labels[confusion.object], LabelWidth) << " -> "
            << Padded(labels[confusion.chosen], LabelWidth) << RightAligned(std::to_string(confusion.count), CountWidth)
            << "  " << Percent(confusion.count, summary.samplesOf[confusion.object]) << "\n";
}
