// The board: the grid, the cells and their silhouettes, placements to the end
// of a game, and the option controls that act on the game.

#include "game/Board.h"
#include "game/Game.h"
#include "images/ImageSet.h"
#include "support/ImageSetCopy.h"
#include "support/ProgramFixture.h"

#include <QImage>
#include <QRect>

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace {

constexpr long long Seed = 7;

class BoardTest : public ProgramTest {
protected:
    void SetUp() override { ASSERT_TRUE(Start({.seed = Seed})); }

    void PlaceCurrentObject(int objectIndex)
    {
        TheGame().SetCurrentObject(objectIndex);
        Form1->Session().RecordPlacement(CellOf(objectIndex));
    }

    bool IsIdentity() const
    {
        for (int k = 0; k < ObjectCount; ++k)
            if (TheGame().Arrangement()[k] != k)
                return false;
        return true;
    }
};

TEST_F(BoardTest, TheShuffleIsAThousandSeededSwapsOfTheIdentity)
{
    std::srand(Seed);
    int expected[ObjectCount];
    std::iota(expected, expected + ObjectCount, 0);
    for (int swap = 0; swap < ShuffleSwaps; ++swap) {
        const int a = std::rand() % ObjectCount;
        const int b = std::rand() % ObjectCount;
        std::swap(expected[a], expected[b]);
    }
    EXPECT_TRUE(std::equal(expected, expected + ObjectCount, TheGame().Arrangement().begin()));
}

TEST_F(BoardTest, GridLinesCloseEveryCell)
{
    const TColor windowColor = ColorToRGB(clBtnFace);
    // A 2-pixel line at x = 102 covers x 101 and 102; the cell to its right
    // is drawn over 102, so the line shows as x 101 beside the gap at x 100.
    for (int i = 1; i <= BoardColumns; ++i)
        for (int y : {0, 40, 300, BoardHeight - 1})
            EXPECT_EQ(SurfacePixel(i * CellWidth - 1, y), clBlack) << "vertical line " << i << " at y " << y;
    for (int i = 1; i <= BoardRows; ++i)
        for (int x : {0, 50, 611})
            EXPECT_EQ(SurfacePixel(x, i * CellHeight - 1), clBlack) << "horizontal line " << i << " at x " << x;
    // The closing lines on the right and at the bottom are whole.
    EXPECT_EQ(SurfacePixel(BoardWidth, 200), clBlack);
    EXPECT_EQ(SurfacePixel(300, BoardHeight), clBlack);
    // No line along the top or left edge, and nothing right of the board.
    EXPECT_EQ(SurfacePixel(BoardWidth + 2, 200), windowColor);
    EXPECT_EQ(SurfacePixel(300, BoardHeight + 2), windowColor);
    EXPECT_EQ(SurfacePixel(ImageWidth, 0), windowColor) << "the gap beside the first cell";
}

TEST_F(BoardTest, EachCellShowsTheSilhouetteOfItsObject)
{
    for (int cell = 0; cell < ObjectCount; ++cell) {
        const int o = TheGame().Arrangement()[cell];
        EXPECT_TRUE(CellShows(cell, ImageOf(ImageKind::PictureSilhouette, ObjectRowOf(o), ObjectColumnOf(o))))
            << "cell " << cell;
    }
    // And what the surface holds reaches the screen.
    const QImage screen = gui::GrabClientArea(Form());
    for (const TPoint at : {TPoint{10, 10}, TPoint{101, 300}, TPoint{250, 100}, TPoint{611, 409}})
        EXPECT_EQ(gui::ColorAt(screen, at.X, at.Y), SurfacePixel(at.X, at.Y)) << at.X << "," << at.Y;
}

TEST_F(BoardTest, SilhouettesAreWhereThePictureIsNotWhite)
{
    const TColor windowColor = ColorToRGB(clBtnFace);
    for (ImageKind source : {ImageKind::Picture, ImageKind::ArialLetter}) {
        const ImageKind silhouetteKind =
            source == ImageKind::Picture ? ImageKind::PictureSilhouette : ImageKind::ArialSilhouette;
        for (int n = 0; n < ObjectCount; ++n) {
            const PixelView picture = ImageOf(source, ObjectRowOf(n), ObjectColumnOf(n)).View();
            const TBitmap& silhouette = ImageOf(silhouetteKind, ObjectRowOf(n), ObjectColumnOf(n));
            ASSERT_EQ(silhouette.Width(), picture.width);
            ASSERT_EQ(silhouette.Height(), picture.height);
            int wrong = 0;
            for (int y = 0; y < picture.height; ++y)
                for (int x = 0; x < picture.width; ++x)
                    wrong += silhouette.Canvas()->Pixels(x, y) != (picture.IsShape(x, y) ? windowColor : clWhite);
            EXPECT_EQ(wrong, 0) << "object " << n;
        }
    }
}

class SilhouetteEdgeTest : public ProgramTest {};

TEST_F(SilhouetteEdgeTest, ANearWhitePixelIsShape)
{
    // An image without any shape pixel is refused at start-up (the start-up
    // tests show it), and so is one whose shape some sample loses, such as a
    // lone pixel; one pixel a shade off white, beside a black block that
    // every sample shows, is shape.
    ImageSetCopy set;
    constexpr QRect Block(60, 40, 20, 20);
    QImage nearWhite(ImageWidth, ImageHeight, QImage::Format_RGB888);
    nearWhite.fill(Qt::white);
    for (int y = Block.top(); y <= Block.bottom(); ++y)
        for (int x = Block.left(); x <= Block.right(); ++x)
            nearWhite.setPixelColor(x, y, Qt::black);
    nearWhite.setPixelColor(30, 20, QColor(0xFF, 0xFF, 0xFE)); // 0xFEFFFF: blue one short of white
    nearWhite.save(QString::fromStdString(set.File("resim_0_2.bmp")), "BMP");
    ASSERT_TRUE(Start({.fallbackDirectory = set.Path()}));

    const TBitmap& silhouette = ImageOf(ImageKind::PictureSilhouette, 0, 2);
    int shapeOutsideTheBlock = 0;
    for (int y = 0; y < ImageHeight; ++y)
        for (int x = 0; x < ImageWidth; ++x)
            shapeOutsideTheBlock += !Block.contains(x, y) && silhouette.Canvas()->Pixels(x, y) != clWhite;
    EXPECT_EQ(ImageOf(ImageKind::Picture, 0, 2).Canvas()->Pixels(30, 20), 0xFEFFFFu);
    EXPECT_EQ(shapeOutsideTheBlock, 1);
    EXPECT_EQ(silhouette.Canvas()->Pixels(30, 20), ColorToRGB(clBtnFace));
}

TEST_F(BoardTest, TheThirtiethPlacementEndsTheGameAndStartsTheNext)
{
    int drawnBeforeMessage = -1;
    dialogs.whileOpen = [&](const RecordedBox&) { drawnBeforeMessage = TheGame().PlacedCount(); };
    for (int n = 0; n < ObjectCount - 1; ++n) {
        PlaceCurrentObject(n);
        EXPECT_TRUE(CellShows(CellOf(n), ImageOf(ImageKind::Picture, ObjectRowOf(n), ObjectColumnOf(n))));
    }
    EXPECT_EQ(TheGame().PlacedCount(), ObjectCount - 1);
    // Placing an object again draws it again and counts nothing.
    PlaceCurrentObject(5);
    EXPECT_EQ(TheGame().PlacedCount(), ObjectCount - 1);
    EXPECT_TRUE(dialogs.Boxes().empty());

    TheGame().SetCurrentObject(ObjectCount - 1);
    EXPECT_TRUE(Form1->Session().RecordPlacement(CellOf(ObjectCount - 1)));
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"Hepsi Yerleştirildi... 2. Oyun"});
    EXPECT_EQ(drawnBeforeMessage, ObjectCount) << "the message comes while every object is placed";
    EXPECT_EQ(TheGame().GameNumber(), 2);
    EXPECT_EQ(TheGame().PlacedCount(), 0);
    EXPECT_EQ(std::count(TheGame().PlacedFlags().begin(), TheGame().PlacedFlags().end(), true), 0);
    EXPECT_FALSE(CellShows(CellOf(0), ImageOf(ImageKind::Picture, 0, 0)));

    // The number goes on with the next game, whatever the object type.
    gui::ClickControl(*Form().LettersRadioButton);
    for (int n = 0; n < ObjectCount; ++n)
        PlaceCurrentObject(n);
    EXPECT_EQ(dialogs.Messages().back(), "Hepsi Yerleştirildi... 3. Oyun");
}

TEST_F(BoardTest, TheArrangementCheckBoxOrdersAndShufflesWithoutEndingTheGame)
{
    PlaceCurrentObject(3);
    PlaceCurrentObject(17);
    const CurrentObjectRecord current = TheGame().CurrentObject();

    gui::ClickControl(*Form().ShuffleCheckBox);
    EXPECT_FALSE(Form().ShuffleCheckBox->Checked());
    EXPECT_FALSE(TheGame().RandomArrangement());
    EXPECT_TRUE(IsIdentity());
    for (int cell = 0; cell < ObjectCount; ++cell) {
        const ImageKind kind = TheGame().PlacedFlags()[cell] ? ImageKind::Picture : ImageKind::PictureSilhouette;
        EXPECT_TRUE(CellShows(cell, ImageOf(kind, ObjectRowOf(cell), ObjectColumnOf(cell)))) << "cell " << cell;
    }
    EXPECT_EQ(TheGame().PlacedCount(), 2);
    EXPECT_EQ(TheGame().CurrentObject().ObjectIndex, current.ObjectIndex);

    // A new game still shuffles, and the box stays unchecked.
    gui::ClickControl(*Form().LettersRadioButton);
    EXPECT_FALSE(IsIdentity());
    EXPECT_FALSE(Form().ShuffleCheckBox->Checked());

    // Checking it again shuffles the arrangement as it stands, once more.
    int before[ObjectCount];
    std::copy(TheGame().Arrangement().begin(), TheGame().Arrangement().end(), before);
    gui::ClickControl(*Form().ShuffleCheckBox);
    EXPECT_TRUE(TheGame().RandomArrangement());
    EXPECT_FALSE(std::equal(before, before + ObjectCount, TheGame().Arrangement().begin()));
    EXPECT_TRUE(std::is_permutation(before, before + ObjectCount, TheGame().Arrangement().begin()));
}

TEST_F(BoardTest, ObjectTypeButtonsStartANewGameOnlyWhenTheTypeChanges)
{
    PlaceCurrentObject(0);
    int before[ObjectCount];
    std::copy(TheGame().Arrangement().begin(), TheGame().Arrangement().end(), before);

    gui::ClickControl(*Form().PicturesRadioButton); // already checked
    EXPECT_EQ(TheGame().PlacedCount(), 1);
    EXPECT_TRUE(std::equal(before, before + ObjectCount, TheGame().Arrangement().begin()));

    gui::ClickControl(*Form().TimesRadioButton); // Times letters for the samples...
    gui::ClickControl(*Form().LettersRadioButton); // ...yet the board shows Arial ones
    EXPECT_TRUE(TheGame().LetterMode());
    EXPECT_FALSE(TheGame().UseArial());
    EXPECT_EQ(TheGame().PlacedCount(), 0);
    for (int cell = 0; cell < ObjectCount; ++cell) {
        const int o = TheGame().Arrangement()[cell];
        EXPECT_TRUE(CellShows(cell, ImageOf(ImageKind::ArialSilhouette, ObjectRowOf(o), ObjectColumnOf(o))));
    }
    PlaceCurrentObject(4);
    EXPECT_TRUE(CellShows(CellOf(4), ImageOf(ImageKind::ArialLetter, 0, 4)));
    EXPECT_TRUE(dialogs.Boxes().empty());
    EXPECT_EQ(TheGame().GameNumber(), 1);

    gui::ClickControl(*Form().PicturesRadioButton);
    EXPECT_FALSE(TheGame().LetterMode());
    EXPECT_FALSE(TheGame().UseArial()) << "the typeface stays as chosen";
}

TEST_F(BoardTest, TheSoundCheckBoxTogglesOnEveryClick)
{
    gui::ClickControl(*Form().SilentCheckBox);
    EXPECT_FALSE(TheGame().SoundOn());
    EXPECT_TRUE(Form().SilentCheckBox->Checked());
    gui::ClickControl(*Form().SilentCheckBox);
    EXPECT_TRUE(TheGame().SoundOn());
    EXPECT_FALSE(Form().SilentCheckBox->Checked());
}

} // namespace
