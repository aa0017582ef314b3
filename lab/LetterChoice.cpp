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
#include <functional>
#include <map>
#include <stdexcept>

namespace {

constexpr int NoLetter = -1;

PixelView ViewOf(const QImage& image)
{
    return {image.width(), image.height(), image.bytesPerLine(), image.constBits()};
}

// Every candidate's sample in every pose against every candidate.
class Measurements {
public:
    Measurements(const std::vector<LetterCandidate>& candidates, const QString& sansFamily,
                 const std::vector<Pose>& poses, const std::function<void()>& letterMeasured)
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
            letterMeasured();
        }
    }

    int Candidates() const { return candidates_; }
    int Poses() const { return poses_; }
    int SampleIndex(int letter, int pose) const { return letter * poses_ + pose; }

    // The letter the computer chooses for the sample among the kept ones, in
    // their order, passing over `passed`: the smallest FarkKareToplam, the
    // first of equal values.
    int Chosen(int sample, const std::vector<int>& kept, int passed = NoLetter) const
    {
        if (!measurable_[std::size_t(sample)])
            return NoLetter;
        ComputerChoice choice;
        for (std::size_t k = 0; k < kept.size(); ++k)
            if (kept[k] != passed)
                choice.Consider(0, int(k),
                                values_[std::size_t(sample) * std::size_t(candidates_) + std::size_t(kept[k])]);
        return choice.Made() ? kept[std::size_t(choice.Column())] : NoLetter;
    }

private:
    int candidates_;
    int poses_;
    std::vector<float> values_;
    std::vector<bool> measurable_;
};

// The computer's choice for each sample of the kept letters, and the one it
// would make if that letter went. The smallest value stays the smallest when
// another letter goes, so a letter's going changes only the samples that
// chose it (they take their second choice) or had it second: the choices
// follow each going at a small cost, where measuring every letter's going
// anew cost the cube of the letters for each letter gone.
class KeptChoices {
public:
    explicit KeptChoices(const Measurements& measured) : measured_(measured)
    {
        for (int letter = 0; letter < measured.Candidates(); ++letter)
            kept_.push_back(letter);
        const std::size_t samples = std::size_t(measured.Candidates()) * std::size_t(measured.Poses());
        first_.resize(samples);
        second_.resize(samples);
        for (const int letter : kept_)
            for (int pose = 0; pose < measured.Poses(); ++pose)
                Choose(measured.SampleIndex(letter, pose));
    }

    const std::vector<int>& Kept() const { return kept_; }

    // The letter chosen for the letter's sample in the pose.
    int Chosen(int letter, int pose) const { return first_[std::size_t(measured_.SampleIndex(letter, pose))]; }

    std::size_t RightChoices() const
    {
        std::size_t right = 0;
        for (const int letter : kept_)
            for (int pose = 0; pose < measured_.Poses(); ++pose)
                right += Chosen(letter, pose) == letter;
        return right;
    }

    // The right choices among the kept letters less each one: its own right
    // samples go with it, and each sample that chose it wrongly is right when
    // its second choice is its own letter.
    std::vector<std::size_t> RightChoicesWithout() const
    {
        std::vector<std::size_t> ownRight(std::size_t(measured_.Candidates()), 0);
        std::vector<std::size_t> rightAfter(std::size_t(measured_.Candidates()), 0);
        for (const int letter : kept_)
            for (int pose = 0; pose < measured_.Poses(); ++pose) {
                const std::size_t sample = std::size_t(measured_.SampleIndex(letter, pose));
                if (first_[sample] == letter)
                    ++ownRight[std::size_t(letter)];
                else if (first_[sample] != NoLetter && second_[sample] == letter)
                    ++rightAfter[std::size_t(first_[sample])];
            }
        const std::size_t right = RightChoices();
        std::vector<std::size_t> without(std::size_t(measured_.Candidates()), 0);
        for (const int letter : kept_)
            without[std::size_t(letter)] =
                right - ownRight[std::size_t(letter)] + rightAfter[std::size_t(letter)];
        return without;
    }

    void Remove(int going)
    {
        kept_.erase(std::find(kept_.begin(), kept_.end(), going));
        for (const int letter : kept_)
            for (int pose = 0; pose < measured_.Poses(); ++pose) {
                const int sample = measured_.SampleIndex(letter, pose);
                if (first_[std::size_t(sample)] == going || second_[std::size_t(sample)] == going)
                    Choose(sample);
            }
    }

private:
    void Choose(int sample)
    {
        const int first = measured_.Chosen(sample, kept_);
        first_[std::size_t(sample)] = first;
        second_[std::size_t(sample)] = first == NoLetter ? NoLetter : measured_.Chosen(sample, kept_, first);
    }

    const Measurements& measured_;
    std::vector<int> kept_; // in the order of the candidates
    std::vector<int> first_;
    std::vector<int> second_;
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
std::string ReasonFor(int going, const KeptChoices& choices, int poses, const std::vector<LetterCandidate>& candidates)
{
    std::map<int, int> takenFor;
    std::map<int, int> takenForIt;
    for (const int letter : choices.Kept())
        for (int pose = 0; pose < poses; ++pose) {
            const int chosen = choices.Chosen(letter, pose);
            if (letter == going && chosen != going)
                ++takenFor[chosen];
            else if (letter != going && chosen == going)
                ++takenForIt[letter];
        }
    const auto name = [&](int letter) {
        return letter == NoLetter ? std::string("no letter") : candidates[std::size_t(letter)].letter.toStdString();
    };
    const std::string of = " of " + std::to_string(poses) + " samples";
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

std::size_t LetterChoiceSteps(std::size_t candidates, int keep)
{
    return candidates + (candidates - std::min(candidates, std::size_t(keep)));
}

LetterChoice ChooseLetters(const std::vector<LetterCandidate>& candidates, int keep, const QString& sansFamily,
                           const std::vector<Pose>& poses, const std::function<void(std::size_t done)>& progress)
{
    std::size_t done = 0;
    const auto stepDone = [&] {
        if (progress)
            progress(++done);
    };
    const Measurements measured(candidates, sansFamily, poses, stepDone);
    KeptChoices choices(measured);

    LetterChoice choice;
    while (int(choices.Kept().size()) > keep) {
        StopIfInterrupted();
        const std::vector<std::size_t> rightWithout = choices.RightChoicesWithout();
        int going = NoLetter;
        std::size_t mostRight = 0;
        for (const int letter : choices.Kept()) {
            if (!candidates[std::size_t(letter)].mayGo)
                continue;
            // The later of equal candidates goes.
            if (going == NoLetter || rightWithout[std::size_t(letter)] >= mostRight) {
                going = letter;
                mostRight = rightWithout[std::size_t(letter)];
            }
        }
        if (going == NoLetter)
            throw std::logic_error("too few letters may go");
        choice.leftOut.push_back(
            {candidates[std::size_t(going)].letter, ReasonFor(going, choices, measured.Poses(), candidates)});
        choices.Remove(going);
        stepDone();
    }
    for (const int letter : choices.Kept())
        choice.kept.push_back(candidates[std::size_t(letter)].letter);
    choice.right = choices.RightChoices();
    choice.samples = choices.Kept().size() * poses.size();
    return choice;
}
