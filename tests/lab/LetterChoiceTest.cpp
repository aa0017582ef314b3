// The letters make-set keeps of too many, checked against its rule measured
// in full after every letter that goes: each letter drawn in the sans
// typeface in the same poses and compared with all the others kept; one at a
// time, the letter whose going leaves the most right choices goes, the later
// of equal ones, and only a letter that may go.

#include "lab/FontSystem.h"
#include "lab/LetterChoice.h"
#include "imagemaking/ImageSetRendering.h"
#include "recognition/ComputerChoice.h"
#include "recognition/InvariantComparison.h"
#include "recognition/Moments.h"
#include "sample/PoseWalks.h"
#include "sample/SampleRaster.h"
#include "sample/SampleSource.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <vector>

namespace {

constexpr int NoLetter = -1;

PixelView ViewOf(const QImage& image)
{
    return {image.width(), image.height(), image.bytesPerLine(), image.constBits()};
}

// The rule as it reads: every sample's choice among the letters kept,
// measured anew for every letter that might go.
std::vector<QString> LeftOutByTheRule(const std::vector<LetterCandidate>& candidates, int keep,
                                      const std::vector<Pose>& poses, std::vector<QString>& kept)
{
    const int count = int(candidates.size());
    std::vector<QImage> images;
    std::vector<ShapeMoments> upright;
    for (const LetterCandidate& candidate : candidates) {
        images.push_back(RenderSetLetter("Liberation Sans", candidate.letter).convertToFormat(QImage::Format_BGR888));
        upright.push_back(ComputeShapeMoments(ViewOf(images.back())));
    }
    // values[letter][pose][other], or none for a sample without shape.
    std::vector<std::vector<std::vector<float>>> values(static_cast<std::size_t>(count));
    SampleRaster sample;
    for (int letter = 0; letter < count; ++letter)
        for (const Pose& pose : poses) {
            const PixelView image = ViewOf(images[std::size_t(letter)]);
            DrawSample({image, image.width, image.height}, pose, sample.MutableView(), BackgroundColor);
            const ShapeMoments moments = ComputeShapeMoments(sample.View());
            std::vector<float> row;
            if (moments.pixelCount > 0)
                for (int other = 0; other < count; ++other)
                    row.push_back(ComputeFarkKareToplam(moments, upright[std::size_t(other)]));
            values[std::size_t(letter)].push_back(row);
        }
    const auto rightChoices = [&](const std::vector<int>& among) {
        int right = 0;
        for (const int letter : among)
            for (const std::vector<float>& row : values[std::size_t(letter)]) {
                if (row.empty())
                    continue;
                ComputerChoice choice;
                for (std::size_t k = 0; k < among.size(); ++k)
                    choice.Consider(0, int(k), row[std::size_t(among[k])]);
                right += choice.Made() && among[std::size_t(choice.Column())] == letter;
            }
        return right;
    };

    std::vector<int> left(static_cast<std::size_t>(count));
    for (int letter = 0; letter < count; ++letter)
        left[std::size_t(letter)] = letter;
    std::vector<QString> leftOut;
    while (int(left.size()) > keep) {
        int going = NoLetter;
        int mostRight = 0;
        for (const int letter : left) {
            if (!candidates[std::size_t(letter)].mayGo)
                continue;
            std::vector<int> rest;
            std::copy_if(left.begin(), left.end(), std::back_inserter(rest), [&](int other) { return other != letter; });
            const int right = rightChoices(rest);
            if (going == NoLetter || right >= mostRight) {
                going = letter;
                mostRight = right;
            }
        }
        leftOut.push_back(candidates[std::size_t(going)].letter);
        left.erase(std::find(left.begin(), left.end(), going));
    }
    for (const int letter : left)
        kept.push_back(candidates[std::size_t(letter)].letter);
    return leftOut;
}

// Capitals, lower-case letters and digits, several drawn nearly alike (O, o
// and 0; I, l and 1; p and q), so that letters go for confusions and for
// ties; the first five may not go.
TEST(LetterChoice, LeavesOutWhatItsRuleMeasuredInFullLeavesOut)
{
    StartFontSystem();
    const QString letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::vector<LetterCandidate> candidates;
    for (const QChar letter : letters)
        candidates.push_back({QString(letter), candidates.size() >= 5});
    constexpr int Keep = 30;
    const std::vector<Pose> poses = RandomPoses(20, 1);

    std::vector<QString> keptByTheRule;
    const std::vector<QString> leftOutByTheRule = LeftOutByTheRule(candidates, Keep, poses, keptByTheRule);
    const LetterChoice choice = ChooseLetters(candidates, Keep, "Liberation Sans", poses);
    std::vector<QString> leftOut;
    for (const LeftOutLetter& letter : choice.leftOut)
        leftOut.push_back(letter.letter);
    EXPECT_EQ(leftOut, leftOutByTheRule);
    EXPECT_EQ(choice.kept, keptByTheRule);
    EXPECT_EQ(choice.samples, std::size_t(Keep) * poses.size());
    for (int n = 0; n < 5; ++n)
        EXPECT_NE(std::find(choice.kept.begin(), choice.kept.end(), candidates[std::size_t(n)].letter),
                  choice.kept.end())
            << n;
}

// The progress reported: one step for each letter measured and one for
// each that goes, in order.
TEST(LetterChoice, ReportsEachStepDone)
{
    StartFontSystem();
    std::vector<LetterCandidate> candidates;
    for (const QChar letter : QString("ABCDEFGH"))
        candidates.push_back({QString(letter), true});
    std::vector<std::size_t> reported;
    ChooseLetters(candidates, 5, "Liberation Sans", RandomPoses(4, 1), [&](std::size_t done) { reported.push_back(done); });
    ASSERT_EQ(LetterChoiceSteps(candidates.size(), 5), 11u);
    std::vector<std::size_t> expected(11);
    for (std::size_t n = 0; n < expected.size(); ++n)
        expected[n] = n + 1;
    EXPECT_EQ(reported, expected);
}

} // namespace
