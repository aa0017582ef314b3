// The page's generator draws what the GNU C library's rand() draws from the
// same seed, so that a seeded game in the page is the desktop's game: the
// first values of a few seeds, as glibc gives them, checked everywhere, and
// on glibc itself against rand() over long runs.

#include "platform/web/GlibcRandom.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

struct KnownRun {
    unsigned seed;
    std::vector<int> first;
};

// The first values of rand() after srand(seed), as glibc 2.36 gives them;
// seed 0 is taken as 1.
const KnownRun KnownRuns[] = {
    {1, {1804289383, 846930886, 1681692777, 1714636915, 1957747793, 424238335}},
    {0, {1804289383, 846930886, 1681692777, 1714636915, 1957747793, 424238335}},
    {42, {71876166, 708592740, 1483128881, 907283241, 442951012, 537146758}},
    {1765800000, {334324950, 688926650, 384483024, 366329577, 286331979, 159197557}},
    {4294967295u, {254925627, 1205188300, 366127624, 1401405153, 76053476, 1604170158}},
};

} // namespace

TEST(GlibcRandomTest, FirstValuesOfEverySeedAreGlibcs)
{
    for (const KnownRun& run : KnownRuns) {
        GlibcRandom random(run.seed);
        for (int value : run.first)
            EXPECT_EQ(value, random.Next()) << "seed " << run.seed;
    }
}

TEST(GlibcRandomTest, SeedingAgainStartsTheSameRun)
{
    GlibcRandom random(7);
    const int first = random.Next();
    random.Next();
    random.Seed(7);
    EXPECT_EQ(first, random.Next());
}

#if defined(__GLIBC__)
TEST(GlibcRandomTest, LongRunsEqualTheLibrarysRand)
{
    for (unsigned seed : {1u, 2u, 42u, 1765800000u, 2147483647u, 2147483648u, 4294967295u}) {
        std::srand(seed);
        GlibcRandom random(seed);
        for (int i = 0; i < 100'000; ++i)
            ASSERT_EQ(std::rand(), random.Next()) << "seed " << seed << ", value " << i;
    }
}
#endif
