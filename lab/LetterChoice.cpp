#include "lab/LetterChoice.h"

#include "lab/Interruption.h"
#include "imagemaking/ImageSetRendering.h"
#include "recognition/ComputerChoice.h"
#include "recognition/InvariantComparison.h"
#include "recognition/Moments.h"
#include "sample/SampleRaster.h"
#include "sample/SampleSource.h"

#include <QImage>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace {

constexpr int NoLetter = -1;

// Every candidate's sample in every pose against every candidate.
class Measurements {
public:
    Measurements(const std::vector<LetterCandidate>& candidates, const QString& sansFamily,
                 const std::vector<Pose>& poses)
        : candidates_(int(candidates.size())), poses_(int(poses.size()))
    {
        std::vector<QImage> images;
        std::vector<ShapeMoments> upright;
        for (const LetterCandidate& candidate : candidates) {
            // The rows as a set's BMP file gives them to the game: blue,
            // green, red.
            images.push_back(RenderSetLetter(sansFamily, candidate.letter).convertToFormat(QImage::Format_BGR888));
            upright.push_back(ComputeShapeMoments(ViewOf(images.back())));
        }
        SampleRaster sample;
        values_.resize(std::size_t(candidates_) * std::size_t(poses_) * std::size_t(candidates_));
        measurable_.resize(std::size_t(candidates_) * std::size_t(poses_));
        for (int letter = 0; letter < candidates_; ++letter) {
            StopIfInterrupted();
            const PixelView image = ViewOf(images[std::size_t(letter)]);
            for (int pose = 0; pose < poses_; ++pose) {
                DrawSample({image, image.width, image.height}, poses[std::size_t(pose)], sample.MutableView(),
                           BackgroundColor);
                const ShapeMoments moments = ComputeShapeMoments(sample.View());
                const int index = SampleIndex(letter, pose);
                measurable_[std::size_t(index)] = moments.pixelCount > 0;
                for (int other = 0; other < candidates_; ++other)
                    values_[std::size_t(index) * std::size_t(candidates_) + std::size_t(other)] =
                        ComputeFarkKareToplam(moments, upright[std::size_t(other)]);
            }
        }
    }

    int Poses() const { return poses_; }

    // The letter the computer chooses for the sample among the kept ones, in
    // their order: the smallest FarkKareToplam, the first of equal values.
    int Chosen(int letter, int pose, const std::vector<int>& kept) const
    {
        const int index = SampleIndex(letter, pose);
        if (!measurable_[std::size_t(index)])
            return NoLetter;
        ComputerChoice choice;
        for (std::size_t k = 0; k < kept.size(); ++k)
            choice.Consider(0, int(k), values_[std::size_t(index) * std::size_t(candidates_) + std::size_t(kept[k])]);
        return choice.Made() ? kept[std::size_t(choice.Column())] : NoLetter;
    }

    std::size_t RightChoices(const std::vector<int>& kept) const
    {
        std::size_t right = 0;
        for (const int letter : kept)
            for (int pose = 0; pose < poses_; ++pose)
                right += Chosen(letter, pose, kept) == letter;
        return right;
    }

private:
    static PixelView ViewOf(const QImage& image)
    {
        return {image.width(), image.height(), image.bytesPerLine(), image.constBits()};
    }

    int SampleIndex(int letter, int pose) const { return letter * poses_ + pose; }

    int candidates_;
    int poses_;
    std::vector<float> values_;
    std::vector<bool> measurable_;
};

// The letter most often met in a count, and how often.
std::pair<int, int> MostFrequent(const std::map<int, int>& counts)
{
    std::pair<int, int> most{NoLetter, 0};
    for (const auto& [letter, count] : counts)
        if (count > most.second)
            most = {letter, count};
    return most;
}

// Why the letter goes from the kept ones: its own samples taken for another
// letter, or another letter's samples taken for it.
std::string ReasonFor(int going, const std::vector<int>& kept, const Measurements& measured,
                      const std::vector<LetterCandidate>& candidates)
{
    std::map<int, int> takenFor;
    std::map<int, int> takenForIt;
    for (const int letter : kept)
        for (int pose = 0; pose < measured.Poses(); ++pose) {
            const int chosen = measured.Chosen(letter, pose, kept);
            if (letter == going && chosen != going)
                ++takenFor[chosen];
            else if (letter != going && chosen == going)
                ++takenForIt[letter];
        }
    const auto name = [&](int letter) {
        return letter == NoLetter ? std::string("no letter") : candidates[std::size_t(letter)].letter.toStdString();
    };
    const std::string of = " of " + std::to_string(measured.Poses()) + " samples";
    const auto [mostTakenFor, ownFailures] = MostFrequent(takenFor);
    const auto [mostTakenForIt, othersFailures] = MostFrequent(takenForIt);
    const std::string own = "taken for " + name(mostTakenFor) + " in " + std::to_string(ownFailures) + of;
    const std::string others = name(mostTakenForIt) + " taken for it in " + std::to_string(othersFailures) + of;
    if (ownFailures > 0 && othersFailures > 0)
        return own + "; " + others;
    if (ownFailures > 0)
        return own;
    if (othersFailures > 0)
        return others;
    return "";
}

} // namespace

LetterChoice ChooseLetters(const std::vector<LetterCandidate>& candidates, int keep, const QString& sansFamily,
                           const std::vector<Pose>& poses)
{
    const Measurements measured(candidates, sansFamily, poses);
    std::vector<int> kept(candidates.size());
    for (std::size_t letter = 0; letter < kept.size(); ++letter)
        kept[letter] = int(letter);

    LetterChoice choice;
    while (int(kept.size()) > keep) {
        StopIfInterrupted();
        int going = NoLetter;
        std::size_t mostRight = 0;
        std::vector<int> rest;
        for (const int letter : kept) {
            if (!candidates[std::size_t(letter)].mayGo)
                continue;
            rest.clear();
            std::copy_if(kept.begin(), kept.end(), std::back_inserter(rest), [&](int other) { return other != letter; });
            const std::size_t right = measured.RightChoices(rest);
            // The later of equal candidates goes.
            if (going == NoLetter || right >= mostRight) {
                going = letter;
                mostRight = right;
            }
        }
        if (going == NoLetter)
            throw std::logic_error("too few letters may go");
        choice.leftOut.push_back(
            {candidates[std::size_t(going)].letter, ReasonFor(going, kept, measured, candidates)});
        kept.erase(std::find(kept.begin(), kept.end(), going));
    }
    for (const int letter : kept)
        choice.kept.push_back(candidates[std::size_t(letter)].letter);
    choice.right = measured.RightChoices(kept);
    choice.samples = kept.size() * poses.size();
    return choice;
}
