// The computer's choice among the candidates: the smallest FarkKareToplam
// below the limit, the first of equal values.

#include "recognition/ComputerChoice.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

// One candidate as it is offered: its row and column on the board and its FarkKareToplam, the
// value the choice is made on.
struct Candidate {
    int row;
    int column;
    float farkKareToplam;
};

// Feeds each candidate to a fresh choice in the order of the vector, so the order of the list is
// the order of consideration on which ties depend.
ComputerChoice ChoiceAmong(const std::vector<Candidate>& candidates)
{
    ComputerChoice choice;
    for (const Candidate& c : candidates)
        choice.Consider(c.row, c.column, c.farkKareToplam);
    return choice;
}

TEST(ComputerChoice, TheSmallestValueWinsAndTheFirstOfEqualValues)
{
    // Of 0.5, 0.25, 0.125 and 0.75 the smallest is 0.125, offered third at row 3, column 2.
    const ComputerChoice smallest = ChoiceAmong({{0, 0, 0.5f}, {0, 1, 0.25f}, {3, 2, 0.125f}, {4, 5, 0.75f}});
    EXPECT_TRUE(smallest.Made());
    EXPECT_EQ(smallest.Row(), 3);
    EXPECT_EQ(smallest.Column(), 2);

    // Three candidates share 0.0; the first of them, at (1, 4), must stay chosen, so a later equal
    // value never displaces it.
    const ComputerChoice tie = ChoiceAmong({{0, 0, 0.5f}, {1, 4, 0.0f}, {2, 3, 0.0f}, {4, 5, 0.0f}});
    EXPECT_EQ(tie.Row(), 1);
    EXPECT_EQ(tie.Column(), 4);
}

TEST(ComputerChoice, OnlyAValueBelow10ToThe10IsAChoice)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // 1e10 itself is not below the limit, and NaN and infinity are not either, so none of the
    // three is chosen.
    EXPECT_FALSE(ChoiceAmong({{0, 0, 1e10f}, {0, 1, nan}, {0, 2, infinity}}).Made());

    const ComputerChoice justBelow = ChoiceAmong({{0, 0, 1e10f}, {2, 1, 9.999999e9f}, {0, 2, nan}});
    EXPECT_TRUE(justBelow.Made());
    EXPECT_EQ(justBelow.Row(), 2);
    EXPECT_EQ(justBelow.Column(), 1);
}

} // namespace
