// What a recognition run's report is made of: the poses sampled, the counts
// and confusions, the failure ranges, and the progress line.

#include "sample/PoseWalks.h"
#include "lab/Progress.h"
#include "lab/RecognitionReport.h"
#include "lab/RecognitionSummary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// The checked positions fix the layout: the scale step varies fastest, so pose {a, s} sits at
// index a * ScaleStepCount + s, and PoseIndexOf must give back each pose's own position in
// AllPoses.
TEST(LabPoses, EveryPoseOnceInAngleThenScaleOrder)
{
    const std::vector<Pose> poses = AllPoses();
    ASSERT_EQ(poses.size(), std::size_t(AngleCount * ScaleStepCount));
    EXPECT_EQ(poses.front(), (Pose{0, 0}));
    EXPECT_EQ(poses[1], (Pose{0, 1}));
    EXPECT_EQ(poses[ScaleStepCount], (Pose{1, 0}));
    EXPECT_EQ(poses.back(), (Pose{AngleCount - 1, ScaleStepCount - 1}));
    for (int index = 0; index < PoseCount(); ++index)
        ASSERT_EQ(PoseIndexOf(poses[index]), index);
}

// RandomPoses(count, seed) must give count distinct valid poses, sorted by pose index, the same
// list for the same seed and a different one for another seed.
TEST(LabPoses, RandomPosesAreDifferentOrderedAndTheSameForASeed)
{
    const std::vector<Pose> poses = RandomPoses(500, 42);
    ASSERT_EQ(poses.size(), 500u);
    std::set<int> indices;
    for (const Pose& pose : poses) {
        EXPECT_TRUE(pose.angle >= 0 && pose.angle < AngleCount && pose.scaleStep >= 0 && pose.scaleStep < ScaleStepCount);
        indices.insert(PoseIndexOf(pose));
    }
    // The set drops repeated indices, so its size equals the count only when no pose was drawn
    // twice.
    EXPECT_EQ(indices.size(), poses.size()) << "no pose twice";
    EXPECT_TRUE(std::is_sorted(poses.begin(), poses.end(),
                               [](Pose a, Pose b) { return PoseIndexOf(a) < PoseIndexOf(b); }));
    EXPECT_EQ(RandomPoses(500, 42), poses);
    EXPECT_NE(RandomPoses(500, 43), poses);
    // Spread over the whole range, not bunched at the start.
    EXPECT_GT(poses.back().angle, AngleCount * 9 / 10);
    EXPECT_LT(poses.front().angle, AngleCount / 10);
    // Drawing every pose gives them all.
    EXPECT_EQ(RandomPoses(PoseCount(), 7), AllPoses());
}

// Builds one sample's outcome from its object, its pose and the object chosen for it, with the
// fourth field left at zero.
SampleOutcome Outcome(int object, int angle, int step, int chosen)
{
    return {object, {angle, step}, chosen, 0};
}

TEST(LabSummary, CountsRightChoicesConfusionsAndFailuresPerPose)
{
    // Traced: the right ones are 3→3, 5→5 and 7→7, so 3 of 6 are right and accuracy is 0.5; object
    // 3 fails twice by choosing 5, once at angle 10 and once at angle 20, both at step 1; object
    // 5's NoCandidate sample is the one unmeasurable sample and also a failure at step 1.
    const std::vector<SampleOutcome> samples{
        Outcome(3, 10, 0, 3), Outcome(3, 10, 1, 5),           Outcome(3, 20, 1, 5),
        Outcome(5, 10, 0, 5), Outcome(5, 10, 1, NoCandidate), Outcome(7, 0, 0, 7),
    };
    const RecognitionSummary summary = Summarise(samples);
    EXPECT_EQ(summary.samples, 6u);
    EXPECT_EQ(summary.right, 3u);
    EXPECT_EQ(summary.unmeasurable, 1u);
    EXPECT_EQ(summary.samplesOf[3], 3u);
    EXPECT_EQ(summary.rightOf[3], 1u);
    EXPECT_EQ(summary.rightOf[5], 1u);
    EXPECT_EQ(summary.confusion[3][5], 2u);
    EXPECT_EQ(summary.confusion[3][3], 1u);
    EXPECT_EQ(summary.confusion[5][5], 1u);
    EXPECT_EQ(summary.failuresAtAngle[3][10], 1u);
    EXPECT_EQ(summary.failuresAtAngle[3][20], 1u);
    EXPECT_EQ(summary.samplesAtAngle[3][10], 2u);
    EXPECT_EQ(summary.failuresAtStep[3][1], 2u);
    EXPECT_EQ(summary.failuresAtStep[5][1], 1u) << "a sample without a choice fails";
    EXPECT_DOUBLE_EQ(Accuracy(summary.right, summary.samples), 0.5);
}

// Each Confusion is {object, chosen, count}; 1→29 and 9→2 both occur twice and come out with
// object 1 first; the limit keeps only the leading entries.
TEST(LabSummary, ConfusionsMostFrequentFirstTiesInObjectOrder)
{
    std::vector<SampleOutcome> samples;
    auto add = [&](int object, int chosen, int times) {
        for (int i = 0; i < times; ++i)
            samples.push_back(Outcome(object, 0, 0, chosen));
    };
    add(9, 2, 2);
    add(4, 8, 5);
    add(1, 29, 2);
    add(1, 1, 40); // right choices are no confusion
    add(6, 0, 1);
    const RecognitionSummary summary = Summarise(samples);
    EXPECT_EQ(MostFrequentConfusions(summary, 10),
              (std::vector<Confusion>{{4, 8, 5}, {1, 29, 2}, {9, 2, 2}, {6, 0, 1}}));
    EXPECT_EQ(MostFrequentConfusions(summary, 2), (std::vector<Confusion>{{4, 8, 5}, {1, 29, 2}}));
}

TEST(LabSummary, FailuresByScaleBandAndByAngleWithinAQuarterTurn)
{
    const std::vector<SampleOutcome> samples{
        Outcome(0, 0, 0, 1),   Outcome(0, 44, 10, 0), Outcome(1, 46, 11, 0), Outcome(2, 90, 54, 3),
        Outcome(2, 100, 0, 2), Outcome(3, 135, 0, 4), Outcome(3, 359, 54, 3), Outcome(4, 270, 44, 4),
    };
    // Each BandFailures reads {first, last, samples, failures}: e.g. steps 0 to 10 hold four
    // samples, (0,0), (0,10), (2,0) and (3,0), and the first and last of these fail.
    const RecognitionSummary summary = Summarise(samples);
    // Steps 0, 10 | 11 | - | 44 | 54, 54.
    EXPECT_EQ(FailuresByScale(summary, 11), (std::vector<BandFailures>{
                                                {0, 10, 4, 2}, {11, 21, 1, 1}, {22, 32, 0, 0}, {33, 43, 0, 0}, {44, 54, 3, 1}}));
    // Modulo 90: 0, 0, 10, 0 | - | 44 | 46, 45 | - | 89.
    EXPECT_EQ(FailuresByAngleInQuarterTurn(summary, 15),
              (std::vector<BandFailures>{
                  {0, 14, 4, 2}, {15, 29, 0, 0}, {30, 44, 1, 0}, {45, 59, 2, 2}, {60, 74, 0, 0}, {75, 89, 1, 0}}));
}

// Positions: '.' not sampled, 'o' all right, 'x' at least one failure.
std::vector<PositionRange> RangesOf(const std::string& positions, bool circular)
{
    // Any sampled position gets two samples, so an 'x' (one failure) still has a right sample at
    // that position, and '.' has none.
    std::vector<std::size_t> samples;
    std::vector<std::size_t> failures;
    for (char c : positions) {
        samples.push_back(c == '.' ? 0 : 2);
        failures.push_back(c == 'x' ? 1 : 0);
    }
    return FailureRanges(samples.data(), failures.data(), int(positions.size()), circular);
}

// A PositionRange is {first, last}, both inclusive; on a circle a range may run past the end, so
// first > last, as in {5, 1}; unsampled positions at either end of a linear range are not added to
// it.
TEST(LabSummary, FailureRangesJoinOverUnsampledPositionsAndRoundTheCircle)
{
    struct Case {
        std::string positions;
        bool circular;
        std::vector<PositionRange> ranges;
    };
    const Case cases[] = {
        {"oooooooo", false, {}},
        {"........", true, {}},
        {"ooxxooxo", false, {{2, 3}, {6, 6}}},
        {"ox.x.xoo", false, {{1, 5}}},      // unsampled positions join failures
        {"ox.o.xoo", false, {{1, 1}, {5, 5}}}, // a right one parts them
        {"xxoooxx.", false, {{0, 1}, {5, 6}}},
        {"xxoooxx.", true, {{5, 1}}},       // on past the last position to the first
        {".xoooxo.", true, {{1, 1}, {5, 5}}},
        {"xoooooox", true, {{7, 0}}},
        {"x.x..x..", true, {{0, 7}}},       // no right sample anywhere: the whole circle
        {"x.x..x..", false, {{0, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.positions + (c.circular ? " circular" : " linear"));
        EXPECT_EQ(RangesOf(c.positions, c.circular), c.ranges);
    }
}

// The second argument adds each end's scale with three decimals (step 0 reads 0.714, step 20 reads
// 1.000); past six ranges the rest are only counted.
TEST(LabReport, RangesReadAsAnglesAndScales)
{
    EXPECT_EQ(RangesText({{80, 101}, {259, 280}, {359, 3}, {7, 7}}, false), "80-101, 259-280, 359-3, 7");
    EXPECT_EQ(RangesText({{0, 14}, {20, 20}}, true), "0-14 (0.714-0.914), 20 (1.000)");
    std::vector<PositionRange> many;
    for (int i = 0; i < 9; ++i)
        many.push_back({10 * i, 10 * i});
    EXPECT_EQ(RangesText(many, false), "0, 10, 20, 30, 40, 50 and 3 more");
}

// The bar has 24 cells; rate is done over seconds and time left is the remaining count over that
// rate: 593000 left at 1000/s is 593 s, read 9:53, and 593900 left at 100/s is 5939 s, read
// 1:38:59; with no time passed the rate and time left read '-'.
TEST(LabProgress, ShowsShareRateAndTimeLeft)
{
    EXPECT_EQ(ProgressLine(0, 594000, 0.0), "[------------------------]   0.0%  0/594000  -/s  - left");
    EXPECT_EQ(ProgressLine(297000, 594000, 60.0), "[############------------]  50.0%  297000/594000  4950/s  1:00 left");
    EXPECT_EQ(ProgressLine(1000, 594000, 1.0), "[------------------------]   0.2%  1000/594000  1000/s  9:53 left");
    EXPECT_EQ(ProgressLine(100, 594000, 1.0), "[------------------------]   0.0%  100/594000  100/s  1:38:59 left");
    EXPECT_EQ(ProgressLine(594000, 594000, 120.0), "[########################] 100.0%  594000/594000  4950/s  0:00 left");
}

} // namespace
