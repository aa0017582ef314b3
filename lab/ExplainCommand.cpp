/*
 * Explains one sample. It parses an object and pose, loads the mode's images, measures every
 * candidate, renders and measures the sample, and lets ChooseCandidate pick as recognize would.
 * Every candidate is then scored with FarkKareToplam and OrtOran and stable-sorted into
 * Explanation::ranked, which both WriteExplanation (text) and DrawExplanation (picture) read. The
 * ranked entries point into the candidates table, so that table must outlive the Explanation. The
 * text always goes to out; the PNG is written through OutputFile only when -o is given.
 */
#include "lab/ExplainCommand.h"

#include "lab/FontSystem.h"
#include "lab/ImageOptions.h"
#include "lab/ObjectLabels.h"
#include "lab/OutputFile.h"
#include "lab/PictureStyle.h"
#include "lab/QtImage.h"
#include "lab/RecognitionReport.h"
#include "lab/RecognitionRun.h"
#include "lab/RenderCommand.h"
#include "lab/SampleOptions.h"
#include "recognition/ComputerChoice.h"
#include "recognition/InvariantComparison.h"
#include "sample/Pose.h"
#include "sample/SampleRenderer.h"
#include "imagemaking/QtText.h"

#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <ostream>

// By the help's formula, step 0 scales by 50/70 ≈ 0.714, step 20 by exactly 1, and step 54 by
// 104/70 ≈ 1.486.
const char* const ExplainHelp = R"(usage: quelvara-lab explain --object N --angle A --scale-step S
                            [--letters [--times]] [--images DIR] [-o FILE.png]

What the computer sees in one pose of one object: draws the game's sample of
object N turned by A degrees and scaled by (S + 50) / 70, and prints its
seven Hu invariants; then the five candidates with the smallest
FarkKareToplam, each with its seven invariants, the squared difference of
each from the sample's, its FarkKareToplam and its OrtOran, marking the
right object and the one the computer chooses. The numbers are the game's.

options:
  --object N       the object, 0..29
  --angle A        the angle in whole degrees, 0..359
  --scale-step S   the scale step, 0..54: scale (S + 50) / 70
  -o FILE.png      also a picture of the sample beside those five candidates
                   with their values (its name ends in .png)
)";

namespace {

// Both writers index ranked[0] through ranked[4] directly, so ranked must hold at least this many
// entries.
constexpr std::size_t ShownCandidates = 5;

// One candidate's scores against the sample. moments points into the CandidateMomentsTable built
// in RunExplainCommand, so it is valid only while that table lives.
struct CandidateValues {
    int object = 0;
    const ShapeMoments* moments = nullptr;
    float farkKareToplam = 0;
    float ortOran = 0;
};

// What explain shows of one sample.
struct Explanation {
    int object = 0;
    Pose pose;
    ShapeMoments sample;
    SampleOutcome outcome;
    // All 30 candidates, smallest FarkKareToplam first; equal values in
    // ObjectIndex order, as the computer meets them.
    std::vector<CandidateValues> ranked;
};

// Nine significant digits are enough to tell any two floats apart, so the printed value is the
// game's float; for example, 0.1f prints as 0.100000001.
std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

// Widens before subtracting, so the difference and its square carry Wide precision rather than
// float; here the square is only printed.
Wide SquaredDifference(float samplePhi, float candidatePhi)
{
    const Wide difference = Wide(samplePhi) - candidatePhi;
    return difference * difference;
}

// Both marks appear on one candidate when the computer chose the right object.
std::string Marks(const Explanation& explanation, int object)
{
    std::string marks;
    if (object == explanation.object)
        marks += "  <- the right object";
    if (object == explanation.outcome.chosen)
        marks += "  <- the computer's choice";
    return marks;
}

// Prints the candidate's heading line with its rank counted from 1, then one row per invariant
// comparing the sample's value with the candidate's.
void WriteCandidate(std::ostream& out, const Explanation& explanation, std::size_t rank,
                    const CandidateValues& candidate, const ObjectLabels& labels)
{
    out << "\n#" << rank + 1 << "  " << labels[candidate.object]
        << "   FarkKareToplam " << Number(candidate.farkKareToplam) << "   OrtOran " << Number(candidate.ortOran)
        << Marks(explanation, candidate.object) << "\n";
    const auto samplePhi = Invariants(explanation.sample);
    const auto candidatePhi = Invariants(*candidate.moments);
    out << "        " << Padded("sample", 18) << Padded("candidate", 18) << "(sample - candidate)^2\n";
    for (int k = 0; k < InvariantCount; ++k)
        out << "  phi" << k + 1 << "  " << Padded(Number(samplePhi[k]), 18) << Padded(Number(candidatePhi[k]), 18)
            << Number(double(SquaredDifference(samplePhi[k], candidatePhi[k]))) << "\n";
}

void WriteExplanation(std::ostream& out, const Explanation& explanation, const ObjectLabels& labels,
                      const std::string& heading)
{
    out << heading;
    out << "sample: " << explanation.sample.pixelCount << " shape pixels, centroid ("
        << Number(explanation.sample.centroidX) << ", " << Number(explanation.sample.centroidY) << ")\n";
    const auto samplePhi = Invariants(explanation.sample);
    for (int k = 0; k < InvariantCount; ++k)
        out << "  phi" << k + 1 << "  " << Number(samplePhi[k]) << "\n";
    out << "\nthe " << ShownCandidates << " candidates with the smallest FarkKareToplam"
        << " (FarkKareToplam = root of the sum of the 7 squared differences, / 7; OrtOran = product of the"
        << " larger-over-smaller ratios of phi1..phi4)\n";
    for (std::size_t rank = 0; rank < ShownCandidates; ++rank)
        WriteCandidate(out, explanation, rank, explanation.ranked[rank], labels);

    // ranked holds each object once, so the right object's position there is its rank in the sort.
    const auto right = std::find_if(explanation.ranked.begin(), explanation.ranked.end(),
                                    [&](const CandidateValues& c) { return c.object == explanation.object; });
    const std::size_t rightRank = std::size_t(right - explanation.ranked.begin());
    // The right object is listed again below the five only when it fell outside them; for example,
    // at position 7 it prints as #8.
    if (rightRank >= ShownCandidates) {
        out << "\nthe right object comes only #" << rightRank + 1 << ":";
        WriteCandidate(out, explanation, rightRank, *right, labels);
    }
    out << "\n";
    // When no candidate came below NoChoiceValue, the outcome keeps NoCandidate and no margin is
    // printed.
    if (explanation.outcome.chosen == NoCandidate) {
        out << "chosen: none (no candidate came below " << Number(ComputerChoice::NoChoiceValue) << ")\n";
        return;
    }
    out << "chosen: " << labels[explanation.outcome.chosen]
        << (explanation.outcome.chosen == explanation.object ? " (right)" : " (wrong)") << "\n";
    out << "margin: " << Number(explanation.outcome.margin)
        << " (how far the runner-up's FarkKareToplam lies behind the chosen one's)\n";
}

// The picture: the sample at the left, the five candidates beside it, each
// with its values; the right object framed green, a wrong choice red.
constexpr int PictureMargin = 12;
constexpr int CaptionLine = 15;
// Each candidate column is an object image with its margins plus 40 more pixels of room for the
// value text.
constexpr int CandidateSlot = ImageWidth + 2 * PictureMargin + 40;
constexpr int FrameWidth = 3;
constexpr QRgb SampleFrameColor = 0xFFA0A0A0;

QImage DrawExplanation(const Explanation& explanation, const ImageSet& images, ObjectMode mode, const TBitmap& sample,
                       const ObjectLabels& labels)
{
    // Text drawing needs Qt's application object; StartFontSystem creates it on the first call
    // only.
    StartFontSystem();
    // Width is the left margin, the sample, a double gap, then one slot for each shown candidate.
    const int width = PictureMargin + SampleSize + 2 * PictureMargin + int(ShownCandidates) * CandidateSlot;
    // Height is a margin, a caption line above, the sample, four text lines below (the room the
    // candidates' four value lines take), and a margin.
    const int height = PictureMargin + CaptionLine + SampleSize + 4 * CaptionLine + PictureMargin;
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    QFont font(TextFontFamily);
    font.setPixelSize(TextPixelSize);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(TextColor));

    const int top = PictureMargin + CaptionLine;
    painter.drawText(QRect(PictureMargin, PictureMargin, SampleSize + PictureMargin, CaptionLine),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     QtText("sample: " + labels[explanation.object]));
    painter.drawImage(PictureMargin, top, QtImageOf(sample));
    painter.setPen(QColor::fromRgb(SampleFrameColor));
    // The grey frame lies one pixel outside the sample on every side, so it never covers the
    // sample's pixels.
    painter.drawRect(PictureMargin - 1, top - 1, SampleSize + 1, SampleSize + 1);
    painter.setPen(QColor::fromRgb(TextColor));
    painter.drawText(QRect(PictureMargin, top + SampleSize, SampleSize, CaptionLine), Qt::AlignLeft | Qt::AlignVCenter,
                     QString("%1°, scale %2").arg(explanation.pose.angle).arg(double(ScaleOfStep(explanation.pose.scaleStep)), 0, 'f', 3));
    // Same search as in WriteExplanation; the rank shown counts from 1.
    const std::size_t rightRank = std::size_t(
        std::find_if(explanation.ranked.begin(), explanation.ranked.end(),
                     [&](const CandidateValues& c) { return c.object == explanation.object; }) -
        explanation.ranked.begin());
    painter.drawText(QRect(PictureMargin, top + SampleSize + CaptionLine, SampleSize, CaptionLine),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     QString("the right object ranks #%1 of %2").arg(rightRank + 1).arg(ObjectCount));

    for (std::size_t rank = 0; rank < ShownCandidates; ++rank) {
        const CandidateValues& candidate = explanation.ranked[rank];
        const int left = PictureMargin + SampleSize + 2 * PictureMargin + int(rank) * CandidateSlot;
        // Candidate images are centred vertically against the sample's height; an odd difference
        // is truncated by the integer division.
        const QRect image(left, top + (SampleSize - ImageHeight) / 2, ImageWidth, ImageHeight);
        painter.drawText(QRect(left, PictureMargin, CandidateSlot - PictureMargin, CaptionLine),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         QtText("#" + std::to_string(rank + 1) + " " + labels[candidate.object]));
        painter.drawImage(image.topLeft(), QtImageOf(CandidateImage(images, mode, candidate.object)));
        const bool right = candidate.object == explanation.object;
        const bool chosen = candidate.object == explanation.outcome.chosen;
        // The frame is green for the right object whether chosen or not, and red only for a wrong
        // choice. It is drawn FrameWidth outside the image, and the pen is reset afterwards so the
        // text stays in TextColor.
        if (right || chosen) {
            painter.setPen(QPen(QColor::fromRgb(right ? RightChoiceColor : WrongChoiceColor), FrameWidth));
            painter.drawRect(image.adjusted(-FrameWidth, -FrameWidth, FrameWidth, FrameWidth));
            painter.setPen(QColor::fromRgb(TextColor));
        }
        // The fourth line names the candidate's role; it is empty for a candidate that is neither
        // right nor chosen.
        const QString lines[] = {
            "FarkKareToplam",
            "  " + QtText(Number(candidate.farkKareToplam)),
            "OrtOran " + QtText(Number(candidate.ortOran)),
            QString(right && chosen ? "right, chosen" : right ? "right object" : chosen ? "chosen (wrong)" : ""),
        };
        int y = top + SampleSize;
        for (const QString& line : lines) {
            painter.drawText(QRect(left, y, CandidateSlot - 4, CaptionLine), Qt::AlignLeft | Qt::AlignVCenter, line);
            y += CaptionLine;
        }
    }
    return picture;
}

} // namespace

int RunExplainCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream&)
{
    const OneSampleCommandOptions options = ParseOneSampleCommand(arguments, "explain", PngFormat, false);
    // Mode() raises a usage error for --times without --letters, before any image is loaded.
    const ObjectMode mode = options.images.Mode();
    const std::string directory = ChooseImageDirectory(options.images.directory);
    const ImageSet images = LoadModeImages(mode, directory);
    const ObjectLabels labels = ObjectLabelsOf(directory, mode);
    // Measured once for every candidate; the pointers in explanation.ranked refer into this table
    // and stay valid while it is in scope here.
    const CandidateMomentsTable candidates = MeasureCandidates(images, mode);

    Explanation explanation;
    explanation.object = *options.sample.object;
    explanation.pose = options.sample.ChosenPose();
    const auto sample = RenderSampleImage(images, mode, explanation.object, explanation.pose);
    explanation.sample = ComputeShapeMoments(sample->View());
    // A sample with no shape pixel gives nothing to measure, so the command stops with a WorkError
    // (exit status 1) instead of ranking.
    if (explanation.sample.pixelCount == 0)
        throw WorkError("the sample has no shape pixel: the computer cannot measure it");
    // The choice and its margin as recognize finds them from the same sample.
    explanation.outcome = {explanation.object, explanation.pose, NoCandidate, 0};
    // ChooseCandidate fills in the chosen object and the margin, starting from NoCandidate and 0.
    ChooseCandidate(explanation.sample, candidates, explanation.outcome);

    // Every object is scored, not only the five shown, so the right object's rank can be found
    // wherever it falls.
    for (int object = 0; object < ObjectCount; ++object)
        explanation.ranked.push_back({object, &candidates[object],
                                      ComputeFarkKareToplam(explanation.sample, candidates[object]),
                                      ComputeOrtOran(explanation.sample, candidates[object])});
    // stable_sort keeps equal FarkKareToplam values in object order, the order the computer meets
    // them; a plain sort could reorder ties.
    std::stable_sort(explanation.ranked.begin(), explanation.ranked.end(),
                     [](const CandidateValues& a, const CandidateValues& b) { return a.farkKareToplam < b.farkKareToplam; });

    const std::string heading = "quelvara-lab explain: " + labels[explanation.object] + " at " +
                                std::to_string(explanation.pose.angle) + " degrees, scale step " +
                                std::to_string(explanation.pose.scaleStep) + " (scale " +
                                Number(ScaleOfStep(explanation.pose.scaleStep)) + "); " + ModeTitle(mode) +
                                ", images from " + directory + "\n";
    WriteExplanation(out, explanation, labels, heading);
    // The text is already written by now, so a failure drawing or writing the picture still leaves
    // it printed.
    if (!options.output.empty()) {
        // Written whole or not at all, as every output of the lab.
        OutputFile picture(options.output);
        picture.WriteImage(DrawExplanation(explanation, images, mode, *sample, labels), PngFormat);
        picture.Commit();
    }
    return ExitSuccess;
}
