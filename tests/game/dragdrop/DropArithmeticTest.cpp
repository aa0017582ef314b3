// The drop test's arithmetic: which cell positions an object's bounding box
// falls into, with the division truncating toward zero, and which of those
// positions are cells of the board.

#include "game/DragDrop.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct DropCase {
    const char* what;
    TRect bounds; // the object's shape within its image, right and bottom inclusive
    int x, y;     // where the image's top-left corner would be
    bool inside;
    TRect cells;  // left column, top row, right column, bottom row
    bool onBoard;
};

std::ostream& operator<<(std::ostream& out, const DropCase& c)
{
    return out << c.what;
}

class DropArithmetic : public ::testing::TestWithParam<DropCase> {};

TEST_P(DropArithmetic, FindsTheCellPositionsOfTheBox)
{
    const DropCase& c = GetParam();
    const DropTest drop = TestDrop(c.bounds, c.x, c.y);
    EXPECT_EQ(drop.inside, c.inside);
    EXPECT_EQ(drop.DropCells, c.cells);
    if (c.inside) {
        EXPECT_EQ(DropCellOnBoard(drop.DropCells), c.onBoard);
    }
}

constexpr TRect Shape{10, 5, 89, 74};   // a typical object, inside its 100 x 80 image
constexpr TRect Whole{0, 0, 99, 79};    // an object that fills its image
constexpr TRect Pixel{0, 0, 0, 0};      // a single pixel in the image's corner

INSTANTIATE_TEST_SUITE_P(, DropArithmetic, ::testing::Values(
    // The pointer at a cell's centre puts the image one pixel inside the cell.
    DropCase{"whole image at a cell centre", Whole, 3 * 102 + 1, 2 * 82 + 1, true, {3, 2, 3, 2}, true},
    DropCase{"last cell of the board", Whole, 5 * 102 + 1, 4 * 82 + 1, true, {5, 4, 5, 4}, true},
    // Truncation toward zero: every coordinate from -101 to 101 is column 0,
    // from -81 to 81 row 0.
    DropCase{"pointer 20 pixels from the left edge", Shape, 20 - 50, 41 - 40, true, {0, 0, 0, 0}, true},
    DropCase{"left edge at -101", Pixel, -101, 10, true, {0, 0, 0, 0}, true},
    DropCase{"left edge at -102", Pixel, -102, 10, true, {-1, 0, -1, 0}, false},
    DropCase{"top edge at -81", Pixel, 10, -81, true, {0, 0, 0, 0}, true},
    DropCase{"top edge at -82", Pixel, 10, -82, true, {0, -1, 0, -1}, false},
    DropCase{"box from -101 to -2 still column 0", Whole, -101, 1, true, {0, 0, 0, 0}, true},
    DropCase{"box from -102 to -3 across columns -1 and 0", Whole, -102, 1, false, {-1, 0, 0, 0}, false},
    DropCase{"box wholly in column -1", Whole, -203, 1, true, {-1, 0, -1, 0}, false},
    DropCase{"box wholly in row -1", Whole, 1, -163, true, {0, -1, 0, -1}, false},
    // Only cell positions count: a box on a grid line lies in the cell the
    // line's pixels belong to.
    DropCase{"single pixel at x 101", Pixel, 101, 0, true, {0, 0, 0, 0}, true},
    DropCase{"single pixel at x 102", Pixel, 102, 0, true, {1, 0, 1, 0}, true},
    DropCase{"box from x 3 to x 102", Whole, 3, 1, false, {0, 0, 1, 0}, false},
    DropCase{"box from y 3 to y 82", Whole, 1, 3, false, {0, 0, 0, 1}, false},
    // Positions past the board's right and bottom edges.
    DropCase{"column 6", Whole, 6 * 102 + 1, 1, true, {6, 0, 6, 0}, false},
    DropCase{"row 5", Whole, 1, 5 * 82 + 1, true, {0, 5, 0, 5}, false},
    DropCase{"far right and below", Shape, 2041, 985, true, {20, 12, 20, 12}, false}));

// A box across cells is never on the board, whatever the cells; so only the
// positions of a box inside one cell position are asked about.
TEST(DropCellOnBoard, OnlyColumnsZeroToFiveAndRowsZeroToFour)
{
    struct {
        TRect cells;
        bool onBoard;
    } cases[] = {
        {{0, 0, 0, 0}, true},   {{5, 4, 5, 4}, true},    {{5, 0, 5, 0}, true},
        {{0, 4, 0, 4}, true},   {{6, 0, 6, 0}, false},   {{0, 5, 0, 5}, false},
        {{-1, 1, -1, 1}, false}, {{1, -1, 1, -1}, false}, {{6, 4, 6, 4}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DropCellOnBoard(c.cells), c.onBoard) << c.cells.Left << ", " << c.cells.Top;
}

} // namespace
