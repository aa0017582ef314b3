// Dragging and dropping with the real mouse on the running program: right and
// wrong drops with their feedback, boxes across cells and off the board, what
// the drag draws and restores on the window, and the inside/outside text.

#include "game/Offering.h"
#include "game/dragdrop/DragDropFixture.h"
#include "support/ImageSetCopy.h"

#include <QImage>

#include <ostream>
#include <tuple>

namespace {

const std::string ShippedSound(const char* name)
{
    return ShippedImageDirectory() + "/" + name;
}

// The pixels between the end of "İçinde" and the end of "İçinde değil": the
// blanks of the inside text cover them in the window colour.
struct IndicatorTail {
    int left, right, top, bottom;
};

class DragDropGame : public DragDropTest {
protected:
    void SetUp() override
    {
        DragDropTest::SetUp();
        ASSERT_TRUE(Start());
    }

    TColor WindowColor() { return ColorToRGB(Form().Color()); }

    // Whether the object's image is drawn with its top-left at the corner:
    // its shape pixels there, white ones leaving the window as it was.
    bool DrawnAt(TPoint corner, const TBitmap& image, const SurfaceCopy& before)
    {
        for (int y = 0; y < image.Height(); ++y) {
            for (int x = 0; x < image.Width(); ++x) {
                const int sx = corner.X + x;
                const int sy = corner.Y + y;
                if (sx < 0 || sy < 0 || sx >= before.width || sy >= before.height)
                    continue;
                const TColor pixel = image.Canvas()->Pixels(x, y);
                const TColor expected = pixel == clWhite ? before.At(sx, sy) : pixel;
                if (SurfacePixel(sx, sy) != expected)
                    return false;
            }
        }
        return true;
    }

    // Whether the surface equals the copy everywhere but the text row under
    // the board, which every movement writes.
    bool SameBesidesIndicator(const SurfaceCopy& before)
    {
        const int rowTop = DropIndicatorPosition.Y;
        const int rowBottom = rowTop + Form().Canvas()->TextHeight(NotInsideText);
        for (int y = 0; y < before.height; ++y) {
            if (y >= rowTop && y < rowBottom)
                continue;
            for (int x = 0; x < before.width; ++x)
                if (SurfacePixel(x, y) != before.At(x, y))
                    return false;
        }
        return true;
    }

    const TBitmap& CurrentPicture()
    {
        return ImageOf(ImageKind::Picture, TheGame().CurrentObject().ObjectRow, TheGame().CurrentObject().ObjectColumn);
    }

    IndicatorTail Tail()
    {
        const TCanvas& canvas = *Form().Canvas();
        const int top = DropIndicatorPosition.Y;
        return {DropIndicatorPosition.X + canvas.TextWidth("İçinde"),
                DropIndicatorPosition.X + canvas.TextWidth(NotInsideText), top,
                top + canvas.TextHeight(NotInsideText)};
    }

    bool TailIsBlank()
    {
        const IndicatorTail tail = Tail();
        for (int y = tail.top; y < tail.bottom; ++y)
            for (int x = tail.left; x < tail.right; ++x)
                if (SurfacePixel(x, y) != WindowColor())
                    return false;
        return true;
    }
};

// ---------------------------------------------------------------- right drops

class ClickWithEachButton : public DragDropGame, public ::testing::WithParamInterface<Qt::MouseButton> {};

TEST_P(ClickWithEachButton, AtTheCellCentrePlacesTheObject)
{
    const int object = TheGame().CurrentObject().ObjectIndex;
    const int cell = CurrentCell();
    gui::Click(Form(), CellCentre(cell), GetParam());

    EXPECT_TRUE(TheGame().PlacedFlags()[object]);
    EXPECT_EQ(TheGame().PlacedCount(), 1);
    EXPECT_TRUE(CellShows(cell, ImageKind::Picture, object));
    EXPECT_TRUE(dialogs.Boxes().empty());
    // The next object is offered, and the next drag starts without restoring.
    EXPECT_FALSE(TheGame().PlacedFlags()[TheGame().CurrentObject().ObjectIndex]);
    EXPECT_EQ(ThePainter().LastDragPosition(), NoDragPosition);
    EXPECT_FALSE(ThePainter().Dragging());

    ASSERT_EQ(sounds.calls.size(), 1u);
    EXPECT_EQ(sounds.calls[0].fileName, ShippedSound("dogru.wav"));
    EXPECT_EQ(sounds.calls[0].flags, 0x20001u);
}

INSTANTIATE_TEST_SUITE_P(, ClickWithEachButton, ::testing::Values(Qt::LeftButton, Qt::RightButton, Qt::MiddleButton));

TEST_F(DragDropGame, WithSoundsOffDoğruComesBeforeTheCellIsFilled)
{
    gui::ClickControl(*Form().SilentCheckBox); // "Sessiz"
    ASSERT_FALSE(TheGame().SoundOn());
    const int object = TheGame().CurrentObject().ObjectIndex;
    const int cell = CurrentCell();
    bool placedWhileOpen = true;
    bool silhouetteWhileOpen = false;
    dialogs.whileOpen = [&](const RecordedBox&) {
        placedWhileOpen = TheGame().PlacedFlags()[object];
        silhouetteWhileOpen = CellShows(cell, ImageKind::PictureSilhouette, object);
    };

    gui::Click(Form(), CellCentre(cell));

    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"Doğru"});
    EXPECT_FALSE(placedWhileOpen);
    EXPECT_TRUE(silhouetteWhileOpen);
    EXPECT_TRUE(TheGame().PlacedFlags()[object]);
    EXPECT_TRUE(CellShows(cell, ImageKind::Picture, object));
    EXPECT_TRUE(sounds.calls.empty());
}

TEST_F(DragDropGame, TheNextDragDoesNotRestoreOverThePlacedCell)
{
    const int object = TheGame().CurrentObject().ObjectIndex;
    const int cell = CurrentCell();
    // Dragged all the way, so the last background saved is the silhouette.
    Drag(SampleBoxCentre(), StepsTo(SampleBoxCentre(), CellCentre(cell), 6));
    ASSERT_TRUE(TheGame().PlacedFlags()[object]);
    ASSERT_TRUE(CellShows(cell, ImageKind::Picture, object));

    gui::Press(Form(), SampleBoxCentre());
    gui::MoveTo(Form(), SampleBoxCentre() + QPoint(5, 5));
    EXPECT_TRUE(CellShows(cell, ImageKind::Picture, object));
    gui::Release(Form(), SampleBoxCentre() + QPoint(5, 5));
}

// A pointer less than 50 pixels from the left or top edge puts the box's edge
// left of or above the window: it still counts as column 0 or row 0.
class NearTheEdge : public DragDropGame, public ::testing::WithParamInterface<int> {};

TEST_P(NearTheEdge, StillCountsAsTheFirstColumnOrRow)
{
    const int cell = GetParam();
    PutCurrentObjectInCell(cell);
    const int object = TheGame().CurrentObject().ObjectIndex;
    const TPoint corner = CellCorner(cell);
    // The box's left edge one pixel left of the window in column 0 (its top
    // one pixel above it in row 0); elsewhere the box starts one pixel in.
    const int x = corner.X == 0 ? ImageCentreX - TheGame().ObjectBounds().Left - 1 : corner.X + CellWidth / 2;
    const int y = corner.Y == 0 ? ImageCentreY - TheGame().ObjectBounds().Top - 1 : corner.Y + CellHeight / 2;
    ASSERT_GE(x, 0);
    ASSERT_GE(y, 0);
    if (corner.X == 0) {
        ASSERT_LT(x, ImageCentreX);
    }
    if (corner.Y == 0) {
        ASSERT_LT(y, ImageCentreY);
    }

    gui::Click(Form(), {x, y});

    EXPECT_TRUE(TheGame().PlacedFlags()[object]) << "pointer at " << x << ", " << y;
    EXPECT_EQ(sounds.FileNames(), std::vector<std::string>{ShippedSound("dogru.wav")});
    EXPECT_TRUE(dialogs.Boxes().empty());
}

// Cell 6 is column 0 of row 1, cell 1 is row 0 of column 1, cell 0 is both.
INSTANTIATE_TEST_SUITE_P(, NearTheEdge, ::testing::Values(6, 1, 0));

// ---------------------------------------------------------------- wrong drops

class WrongDrop : public DragDropGame, public ::testing::WithParamInterface<bool> {};

TEST_P(WrongDrop, LeavesTheImageWhereItWasReleasedUntilTheNextDragMoves)
{
    const bool soundOn = GetParam();
    if (!soundOn)
        gui::ClickControl(*Form().SilentCheckBox);
    ASSERT_EQ(TheGame().SoundOn(), soundOn);
    const int object = TheGame().CurrentObject().ObjectIndex;
    const int other = (CurrentCell() + 7) % ObjectCount;
    const SurfaceCopy before = CopySurface();
    const QPoint release = CellCentre(other);

    Drag(SampleBoxCentre(), StepsTo(SampleBoxCentre(), release, 5));

    if (soundOn) {
        EXPECT_EQ(sounds.FileNames(), std::vector<std::string>{ShippedSound("yanlis.wav")});
        EXPECT_EQ(sounds.calls[0].flags, SND_FILENAME | SND_ASYNC);
        EXPECT_TRUE(dialogs.Boxes().empty());
    } else {
        EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"Yanlış"});
        EXPECT_TRUE(sounds.calls.empty());
    }
    EXPECT_EQ(TheGame().CurrentObject().ObjectIndex, object);
    EXPECT_EQ(TheGame().PlacedCount(), 0);
    const TPoint corner{release.x() - ImageCentreX, release.y() - ImageCentreY};
    EXPECT_EQ(ThePainter().LastDragPosition(), corner);
    EXPECT_TRUE(DrawnAt(corner, CurrentPicture(), before));
    // The screen shows it too, not only the window's surface.
    const QImage screen = gui::GrabClientArea(Form());
    const TPoint shape{corner.X + TheGame().ObjectBounds().Left, corner.Y + TheGame().ObjectBounds().Top};
    bool seen = false;
    for (int y = TheGame().ObjectBounds().Top; y <= TheGame().ObjectBounds().Bottom && !seen; ++y)
        for (int x = TheGame().ObjectBounds().Left; x <= TheGame().ObjectBounds().Right && !seen; ++x)
            seen = CurrentPicture().Canvas()->Pixels(x, y) != clWhite
                && gui::ColorAt(screen, corner.X + x, corner.Y + y) == CurrentPicture().Canvas()->Pixels(x, y)
                && gui::ColorAt(screen, corner.X + x, corner.Y + y) != before.At(corner.X + x, corner.Y + y);
    EXPECT_TRUE(seen) << "no pixel of the object on the screen near " << shape.X << ", " << shape.Y;

    // The next drag's first movement puts back what lay beneath.
    gui::Press(Form(), SampleBoxCentre());
    gui::MoveTo(Form(), SampleBoxCentre());
    const TPoint cell = CellCorner(other);
    for (int y = cell.Y; y < cell.Y + CellHeight; ++y)
        for (int x = cell.X; x < cell.X + CellWidth; ++x)
            ASSERT_EQ(SurfacePixel(x, y), before.At(x, y)) << x << ", " << y;
    gui::Release(Form(), SampleBoxCentre());
}

INSTANTIATE_TEST_SUITE_P(, WrongDrop, ::testing::Values(true, false), [](const auto& info) {
    return info.param ? "SoundOn" : "SoundOff";
});

// A board drawn anew after a wrong drop takes the object left there away:
// the next drag's first movement must not paint back the old board beneath.
struct BoardRedraw {
    const char* what;
    void (*command)(TForm1&);
};

std::ostream& operator<<(std::ostream& out, const BoardRedraw& r)
{
    return out << r.what;
}

class AfterAWrongDrop : public DragDropGame, public ::testing::WithParamInterface<BoardRedraw> {};

TEST_P(AfterAWrongDrop, TheBoardDrawnAnewIsNotOverwrittenByTheNextDrag)
{
    // A cell that holds another object, whose silhouette also differs from
    // the one cell 0 of an ordered board shows.
    int cell = (CurrentCell() + 7) % ObjectCount;
    while (TheGame().Arrangement()[cell] == cell || cell == CurrentCell())
        cell = (cell + 1) % ObjectCount;
    const QPoint release = CellCentre(cell);
    Drag(SampleBoxCentre(), StepsTo(SampleBoxCentre(), release, 5));
    ASSERT_EQ(sounds.FileNames(), std::vector<std::string>{ShippedSound("yanlis.wav")});

    GetParam().command(Form());
    dialogs.Clear();
    const int shown = TheGame().Arrangement()[cell];
    const ImageKind kind = CellImageKind(TheGame().CurrentMode(), TheGame().PlacedFlags()[shown]);
    ASSERT_TRUE(CellShows(cell, kind, shown));

    gui::Press(Form(), SampleBoxCentre());
    gui::MoveTo(Form(), SampleBoxCentre() + QPoint(2, 0));
    EXPECT_TRUE(CellShows(cell, kind, shown)) << "a piece of the old board came back";
    // The grid line beside the cell keeps no trace of the object either.
    const TPoint corner = CellCorner(cell);
    for (int y = corner.Y; y < corner.Y + ImageHeight; ++y)
        ASSERT_EQ(SurfacePixel(corner.X + ImageWidth + 1, y), clBlack) << "grid at y " << y;
    gui::Release(Form(), SampleBoxCentre() + QPoint(2, 0));
}

INSTANTIATE_TEST_SUITE_P(, AfterAWrongDrop, ::testing::Values(
    BoardRedraw{"a new game of letters", [](TForm1& form) { gui::ClickControl(*form.LettersRadioButton); }},
    BoardRedraw{"the board ordered", [](TForm1& form) { gui::ClickControl(*form.ShuffleCheckBox); }},
    BoardRedraw{"a game ended by the computer", [](TForm1& form) { gui::ClickControl(*form.ComputerPlacesAllButton); }},
    BoardRedraw{"the last object placed by the computer", [](TForm1& form) {
        PlaceObjects(TheGame(), EveryObjectBut(TheGame().CurrentObject().ObjectIndex));
        gui::ClickControl(*form.ComputerPlacesButton);
    }}));

// ---------------------------------------------------------------- across cells

struct Release {
    const char* what;
    QPoint at;
    bool message;
};

std::ostream& operator<<(std::ostream& out, const Release& r)
{
    return out << r.what;
}

class AcrossCells : public DragDropGame, public ::testing::WithParamInterface<Release> {};

TEST_P(AcrossCells, IsToldOnlyWhenReleasedOverTheBoard)
{
    const Release& release = GetParam();
    ASSERT_FALSE(TheGame().TestDrop(release.at.x() - ImageCentreX, release.at.y() - ImageCentreY).inside)
        << "the box must lie across cells there";
    const int object = TheGame().CurrentObject().ObjectIndex;

    Drag(SampleBoxCentre(), StepsTo(SampleBoxCentre(), release.at, 4));

    const std::vector<std::string> expected =
        release.message ? std::vector<std::string>{"Şekil kutunun içinde değil"} : std::vector<std::string>{};
    EXPECT_EQ(dialogs.Messages(), expected);
    EXPECT_TRUE(sounds.calls.empty());
    EXPECT_EQ(TheGame().CurrentObject().ObjectIndex, object);
    EXPECT_EQ(TheGame().PlacedCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(, AcrossCells, ::testing::Values(
    Release{"on the line between columns 0 and 1", {102, 41}, true},
    Release{"on the line between rows 2 and 3", {300, 246}, true},
    Release{"last column of the board, left of x 612", {611, 200}, true},
    Release{"last row of the board, above y 410", {300, 409}, true},
    Release{"at x 612", {612, 200}, false},
    Release{"at y 410", {300, 410}, false},
    Release{"over the sample box", {SampleBoxCorner.X + 100, SampleBoxCorner.Y + 100}, false}));

// ---------------------------------------------------------------- off the board

// A box within one cell position off the board, where the mouse is captured:
// left of or above the window, right of or below the board. Row times 6 plus
// column would name another cell (which is made to hold the current object)
// or no entry of the arrangement at all.
struct OffBoard {
    const char* what;
    QPoint at;
    int aliasedCell; // -1 when row * 6 + column is no cell
    bool message;    // released left of x 612 and above y 410
};

std::ostream& operator<<(std::ostream& out, const OffBoard& o)
{
    return out << o.what;
}

class OffTheBoard : public DragDropGame, public ::testing::WithParamInterface<OffBoard> {};

TEST_P(OffTheBoard, IsJudgedAsABoxAcrossCells)
{
    const OffBoard& drop = GetParam();
    if (drop.aliasedCell >= 0)
        PutCurrentObjectInCell(drop.aliasedCell);
    const int object = TheGame().CurrentObject().ObjectIndex;
    const int cell = CurrentCell();
    const DropTest test = TheGame().TestDrop(drop.at.x() - ImageCentreX, drop.at.y() - ImageCentreY);
    ASSERT_TRUE(test.inside);
    ASSERT_FALSE(DropCellOnBoard(test.DropCells));

    Drag(SampleBoxCentre(), StepsTo(SampleBoxCentre(), drop.at, 4));

    const std::vector<std::string> expected =
        drop.message ? std::vector<std::string>{"Şekil kutunun içinde değil"} : std::vector<std::string>{};
    EXPECT_EQ(dialogs.Messages(), expected);
    EXPECT_TRUE(sounds.calls.empty());
    EXPECT_FALSE(TheGame().PlacedFlags()[object]);
    EXPECT_EQ(TheGame().PlacedCount(), 0);
    EXPECT_EQ(TheGame().CurrentObject().ObjectIndex, object);
    EXPECT_TRUE(CellShows(cell, ImageKind::PictureSilhouette, object));
}

// Positions of column -1 run from x -203 to -102 and of row -1 from y -163
// to -82, since the division truncates toward zero.
INSTANTIATE_TEST_SUITE_P(, OffTheBoard, ::testing::Values(
    OffBoard{"column 6 of row 0, which would name cell 6", {6 * 102 + 51, 41}, 6, false},
    OffBoard{"column -1 of row 1, which would name cell 5", {-152, 82 + 41}, 5, true},
    OffBoard{"column -1 of row 0, which would name entry -1", {-152, 41}, -1, true},
    OffBoard{"row -1 of column 0, which would name entry -6", {51, -122}, -1, true},
    OffBoard{"row -1 of column 5, which would name entry -1", {5 * 102 + 51, -122}, -1, true},
    OffBoard{"row 5 of column 0, which would name entry 30", {51, 5 * 82 + 41}, -1, false},
    OffBoard{"column 6 of row 4, which would name entry 30", {6 * 102 + 51, 4 * 82 + 41}, -1, false},
    OffBoard{"row 5 of column 5, which would name entry 35", {5 * 102 + 51, 5 * 82 + 41}, -1, false}));

// ---------------------------------------------------------------- drawing

TEST_F(DragDropGame, ADragSavesTheWindowColourBeyondTheEdgesAndLeavesNoTrace)
{
    const SurfaceCopy before = CopySurface();
    const TColor windowColor = WindowColor();
    // What the saved background must hold for a drawing at the corner: the
    // window's pixels, and the window colour where it reaches beyond them.
    auto backgroundHolds = [&](TPoint corner) {
        if (ThePainter().DragBackground().Width() != ImageWidth || ThePainter().DragBackground().Height() != ImageHeight)
            return false;
        for (int j = 0; j < ImageHeight; ++j) {
            for (int i = 0; i < ImageWidth; ++i) {
                const int x = corner.X + i;
                const int y = corner.Y + j;
                const bool inside = x >= 0 && y >= 0 && x < before.width && y < before.height;
                const TColor expected = inside ? before.At(x, y) : windowColor;
                if (ThePainter().DragBackground().Canvas()->Pixels(i, j) != expected)
                    return false;
            }
        }
        return true;
    };
    auto cornerOf = [](QPoint pointer) { return TPoint{pointer.x() - ImageCentreX, pointer.y() - ImageCentreY}; };

    gui::Press(Form(), SampleBoxCentre());
    // Over the top-left corner, the rectangle reaching beyond both edges.
    const QPoint topLeft{20, 15};
    for (const QPoint& point : StepsTo(SampleBoxCentre(), topLeft, 5))
        gui::MoveTo(Form(), point);
    EXPECT_TRUE(backgroundHolds(cornerOf(topLeft)));
    EXPECT_TRUE(DrawnAt(cornerOf(topLeft), CurrentPicture(), before));

    // Wholly outside, above and left of the window: nothing of it is drawn.
    const QPoint outside{-300, -200};
    gui::MoveTo(Form(), outside);
    EXPECT_TRUE(backgroundHolds(cornerOf(outside)));
    EXPECT_TRUE(SameBesidesIndicator(before));

    // Over the bottom-right corner, beyond the right and bottom edges.
    const QPoint bottomRight{Form().ClientWidth() - 15, Form().ClientHeight() - 10};
    gui::MoveTo(Form(), bottomRight);
    EXPECT_TRUE(backgroundHolds(cornerOf(bottomRight)));
    EXPECT_TRUE(DrawnAt(cornerOf(bottomRight), CurrentPicture(), before));

    // Over the board, in small steps whose places overlap.
    for (const QPoint& point : StepsTo(bottomRight, {300, 200}, 40))
        gui::MoveTo(Form(), point);
    EXPECT_TRUE(backgroundHolds(cornerOf({300, 200})));

    gui::MoveTo(Form(), outside);
    EXPECT_TRUE(SameBesidesIndicator(before));
    gui::Release(Form(), outside);
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"Şekil kutunun içinde değil"});
}

TEST_F(DragDropGame, EveryMovementTellsWhetherTheBoxWouldLieInsideOneCell)
{
    const SurfaceCopy before = CopySurface();
    const QPoint inside = CellCentre(CurrentCell());
    const QPoint across{102, 41};
    ASSERT_FALSE(TheGame().TestDrop(across.x() - ImageCentreX, across.y() - ImageCentreY).inside);
    const TCanvas& canvas = *Form().Canvas();
    ASSERT_GE(canvas.TextWidth(InsideText), canvas.TextWidth(NotInsideText))
        << "the blanks must cover the longer text";

    // The real pointer, with no button held.
    gui::MoveTo(Form(), across);
    EXPECT_TRUE(WaitFor([&] { return !TailIsBlank(); })) << "no \"İçinde değil\" written";
    gui::MoveTo(Form(), inside);
    EXPECT_TRUE(WaitFor([&] { return TailIsBlank(); })) << "the tail of \"İçinde değil\" stays";
    // The text's first word stays written.
    const IndicatorTail tail = Tail();
    bool written = false;
    for (int y = tail.top; y < tail.bottom && !written; ++y)
        for (int x = DropIndicatorPosition.X; x < tail.left && !written; ++x)
            written = SurfacePixel(x, y) != WindowColor();
    EXPECT_TRUE(written);

    // Without a drag nothing else is drawn and nothing is judged.
    EXPECT_FALSE(ThePainter().Dragging());
    EXPECT_TRUE(SameBesidesIndicator(before));
    EXPECT_TRUE(dialogs.Boxes().empty());
}

// ---------------------------------------------------------------- letter mode

// A fixture image set in which every Arial letter is a wide blue bar and every
// Times letter a small red block at the bar's left end: the two typefaces'
// boxes differ, and the colour tells which one is drawn.
constexpr TColor ArialColor = clBlue;
constexpr TColor TimesColor = clRed;
constexpr TRect ArialShape{0, 30, 99, 49};
constexpr TRect TimesShape{0, 30, 19, 49};

void WriteLetters(ImageSetCopy& copy)
{
    for (int row = 0; row < ObjectRows; ++row) {
        for (int column = 0; column < ObjectColumns; ++column) {
            for (const auto& [prefix, shape, color] :
                 {std::tuple{"arial_", ArialShape, ArialColor}, std::tuple{"times_", TimesShape, TimesColor}}) {
                TBitmap letter;
                letter.SetSize(ImageWidth, ImageHeight);
                letter.Canvas()->Brush.Color = color;
                letter.Canvas()->FillRect({shape.Left, shape.Top, shape.Right + 1, shape.Bottom + 1});
                letter.SaveToFile(copy.File(ImageFileName(prefix, row, column)));
            }
        }
    }
}

class InLetterMode : public DragDropTest, public ::testing::WithParamInterface<bool> {
protected:
    ImageSetCopy copy;
};

TEST_P(InLetterMode, TheTimesLettersBoxIsTestedWhateverTypefaceIsDrawn)
{
    const bool arial = GetParam();
    WriteLetters(copy);
    ASSERT_TRUE(Start({.fallbackDirectory = copy.Path()}));
    if (!arial)
        gui::ClickControl(*Form().TimesRadioButton); // "Times"
    gui::ClickControl(*Form().LettersRadioButton);     // "Harf"
    ASSERT_TRUE(TheGame().LetterMode());
    ASSERT_EQ(TheGame().UseArial(), arial);
    EXPECT_EQ(TheGame().ObjectBounds(), TimesShape);

    // The image's corner 60 pixels into the cell: the Times block lies inside
    // the cell, the Arial bar would reach into the next column.
    const int object = TheGame().CurrentObject().ObjectIndex;
    const TPoint cell = CellCorner(CurrentCell());
    const TPoint corner{cell.X + 60, cell.Y + 1};
    const QPoint pointer{corner.X + ImageCentreX, corner.Y + ImageCentreY};
    gui::Press(Form(), SampleBoxCentre());
    for (const QPoint& point : StepsTo(SampleBoxCentre(), pointer, 5))
        gui::MoveTo(Form(), point);

    const TColor drawn = arial ? ArialColor : TimesColor;
    EXPECT_EQ(SurfacePixel(corner.X + 10, corner.Y + 40), drawn);
    EXPECT_EQ(SurfacePixel(corner.X + 60, corner.Y + 40) == ArialColor, arial);

    gui::Release(Form(), pointer);
    EXPECT_TRUE(TheGame().PlacedFlags()[object]);
    EXPECT_TRUE(dialogs.Boxes().empty());
    EXPECT_EQ(sounds.FileNames(), std::vector<std::string>{copy.File("dogru.wav")});
}

INSTANTIATE_TEST_SUITE_P(, InLetterMode, ::testing::Values(true, false), [](const auto& info) {
    return info.param ? "ArialChosen" : "TimesChosen";
});

} // namespace
