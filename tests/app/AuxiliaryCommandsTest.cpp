// The commands beside the game: refresh, About and the hidden diagnostics.

#include "app/AuxiliaryCommands.h"
#include "game/Board.h"
#include "game/Game.h"
#include "game/Offering.h"
#include "images/ImageSet.h"
#include "support/ProgramFixture.h"

#include <numeric>

namespace {

class AuxiliaryCommandsTest : public ProgramTest {
protected:
    // A fatal assertion in SetUp skips the test body, so no test reaches Form() when the program
    // failed to start.
    void SetUp() override { ASSERT_TRUE(Start()); }

    // Whether the surface holds, at (x, y), exactly what writing the text
    // there with the window canvas's font and brush gives.
    bool ShowsText(int x, int y, const std::string& text)
    {
        TCanvas& window = *Form().Canvas();
        TBitmap expected;
        // The reference bitmap is exactly the text's size. Only those pixels are compared, so
        // anything drawn around the text does not matter.
        expected.SetSize(window.TextWidth(text), window.TextHeight(text));
        TCanvas& canvas = *expected.Canvas();
        // The font and brush are copied from the window canvas so that the reference is drawn with
        // the settings the program uses on the window.
        canvas.Font = window.Font;
        canvas.Brush = window.Brush;
        canvas.TextOut(0, 0, text);
        // Every pixel of the reference must match the surface at the same offset from (x, y). The
        // first mismatch ends the search with false.
        for (int row = 0; row < expected.Height(); ++row)
            for (int column = 0; column < expected.Width(); ++column)
                if (canvas.Pixels(column, row) != SurfacePixel(x + column, y + row))
                    return false;
        return true;
    }
};

TEST_F(AuxiliaryCommandsTest, AboutHoldsTheCreditsTwentyEightSpacesAndTheGoal)
{
    const std::string goal = "AMAÇ: Sağ alt köşedeki büyük beyaz kutunun içindeki şekli üstüne tıklayıp sola "
                             "doğru sürükleyerek şeklin eşini bulmak";
    // The message box is not shown; the fixture's dialogs record its text, so the whole message
    // can be read back as a string.
    gui::ClickControl(*Form().AboutButton);
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    const std::string text = dialogs.Messages()[0];
    EXPECT_EQ(text, AboutMessage(ShippedCredits));
    const std::size_t goalAt = text.find("AMAÇ:");
    ASSERT_NE(goalAt, std::string::npos);
    // Comparing everything from "AMAÇ:" to the end with the goal shows that the goal closes the
    // message.
    EXPECT_EQ(text.substr(goalAt), goal) << "nothing after the goal";
    // The 28 characters just before the goal must all be spaces. The character before those must
    // not be one, so the run is exactly 28 long, neither more nor less.
    EXPECT_EQ(text.substr(goalAt - 28, 28), std::string(28, ' '));
    EXPECT_NE(text[goalAt - 29], ' ') << "exactly 28 spaces";
    // The layout rests on spaces alone, with no line break anywhere in the message.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_NE(text.find("Quelvara"), std::string::npos);
}

// A set made by quelvara-lab names what drew it instead of the shipped
// fonts; the goal follows as ever.
TEST(AboutMessage, NamesWhatDrewAMadeSet)
{
    // Each expected message joins three parts with nothing between them: the program text (ending
    // in a space), the sentence about the set, and the 28 spaces with the goal.
    const std::string program = "Quelvara 1.0: Hu'nun yedi moment değişmeziyle şekil tanımayı gösteren bir "
                                "yerleştirme oyunu. © 2026 Quelvara geliştiricileri. Kod MIT lisanslıdır. ";
    const std::string goal = std::string(28, ' ') + "AMAÇ: Sağ alt köşedeki büyük beyaz kutunun içindeki şekli "
                                                    "üstüne tıklayıp sola doğru sürükleyerek şeklin eşini bulmak";
    // One case takes its pictures from a font. The other has an empty picture font and
    // OwnObjects::Pictures, so its sentence names only the letter fonts.
    const struct {
        SetCredits credits;
        std::string set;
    } cases[] = {
        {{OwnObjects::Letters, "Noto Color Emoji", "DejaVu Sans", "DejaVu Serif"},
         "Bu resim takımını quelvara-lab make-set çizmiştir: resimleri Noto Color Emoji yazı tipinden, harfleri "
         "DejaVu Sans ve DejaVu Serif yazı tiplerinden."},
        {{OwnObjects::Pictures, "", "Liberation Sans", "Liberation Serif"},
         "Bu resim takımını quelvara-lab make-set çizmiştir: resimleri takımı yapanın kendi resimlerinden, harfleri "
         "Liberation Sans ve Liberation Serif yazı tiplerinden."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AboutMessage(c.credits), program + c.set + goal);
    // The shipped credits add no sentence about a made set.
    EXPECT_EQ(AboutMessage(ShippedCredits).find("make-set"), std::string::npos);
}

TEST_F(AuxiliaryCommandsTest, DiagnosticsNameTheObjectsThenNumberTheCells)
{
    // Swapping cells 7 and 13 makes the two rows differ at just those places. Object 7 then lies
    // in cell 13, and cell 7 holds object 13.
    std::array<int, ObjectCount> arrangement = OrderedArrangement();
    std::swap(arrangement[7], arrangement[13]);
    ArrangeBoard(TheGame(), arrangement);
    TheGame().SetCurrentObject(7);

    bool rowsDrawnWhileOpen = false;
    // The hook runs while the message box is open. It checks whether cell 7's object number, "13",
    // is already drawn in the second row at x = 20 * 7.
    dialogs.whileOpen = [&](const RecordedBox&) { rowsDrawnWhileOpen = ShowsText(20 * 7, 520, "13"); };
    Form().Button7Click(Form().DiagnosticsButton);
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"Yindex: 1,Xindex: 1 YindKar: 2 XindKar: 1"});
    EXPECT_FALSE(rowsDrawnWhileOpen) << "the rows follow once the message is closed";
    // The cells take 20 pixels each. Row y = 500 holds the cell numbers and row y = 520 holds the
    // object in each cell.
    for (int n = 0; n < ObjectCount; ++n) {
        EXPECT_TRUE(ShowsText(20 * n, 500, std::to_string(n))) << "cell number " << n;
        EXPECT_TRUE(ShowsText(20 * n, 520, std::to_string(TheGame().Arrangement()[n]))) << "object of cell " << n;
    }
    // The diagnostics only show information: nothing gets placed and the current object stays 7.
    EXPECT_EQ(TheGame().PlacedCount(), 0);
    EXPECT_EQ(TheGame().CurrentObject().ObjectIndex, 7);
}

TEST_F(AuxiliaryCommandsTest, TheIdentityArrangementShowsTheSameNumbersInBothRows)
{
    ArrangeBoard(TheGame(), OrderedArrangement());
    Form().Button7Click(Form().DiagnosticsButton);
    for (int n = 0; n < ObjectCount; ++n) {
        EXPECT_TRUE(ShowsText(20 * n, 500, std::to_string(n)));
        EXPECT_TRUE(ShowsText(20 * n, 520, std::to_string(n)));
    }
}

TEST_F(AuxiliaryCommandsTest, RefreshRedrawsBoardAndSampleButLeavesTheRowsBelow)
{
    TCanvas& canvas = *Form().Canvas();
    // A pixel of the rows below the board is read before the covering, so that the test can show
    // later that Refresh leaves it alone.
    const TColor rowsProbe = SurfacePixel(10, 425);
    // Something covered the board and the sample box; the rows keep a mark.
    const TBrush kept = canvas.Brush;
    canvas.Brush.Color = clRed;
    // The red covers the board with two more pixels on each far side, and the whole sample box.
    canvas.FillRect({0, 0, BoardWidth + 2, BoardHeight + 2});
    canvas.FillRect({SampleBoxCorner.X, SampleBoxCorner.Y, SampleBoxCorner.X + SampleSize, SampleBoxCorner.Y + SampleSize});
    canvas.Brush.Color = clLime;
    canvas.FillRect({300, 500, 310, 510});
    canvas.Brush = kept;

    gui::ClickControl(*Form().RefreshButton);

    EXPECT_EQ(SurfacePixel(300, 500), clLime) << "rows under the board are not redrawn";
    EXPECT_EQ(SurfacePixel(10, 425), rowsProbe);
    // The column at x = BoardWidth is part of the grid and must come back black.
    EXPECT_EQ(SurfacePixel(BoardWidth, 100), clBlack) << "grid";
    const TPoint corner = CellCorner(0);
    const int o = TheGame().Arrangement()[0];
    // Before anything is placed, cell 0 shows its object's silhouette. A pixel inside it must
    // equal the same pixel of that silhouette image.
    EXPECT_EQ(SurfacePixel(corner.X + 50, corner.Y + 40),
              ImageOf(ImageKind::PictureSilhouette, ObjectRowOf(o), ObjectColumnOf(o)).Canvas()->Pixels(50, 40));
    // The sample box's first corner, centre and last corner must match the game's sample image, so
    // the sample is drawn again from what the game holds.
    for (const TPoint at : {TPoint{0, 0}, TPoint{100, 100}, TPoint{199, 199}})
        EXPECT_EQ(SurfacePixel(SampleBoxCorner.X + at.X, SampleBoxCorner.Y + at.Y),
                  TheGame().SampleImage().View().At(at.X, at.Y));
    // The gaps between cells were covered too and are not part of the board
    // drawing: they keep what covered them.
    EXPECT_EQ(SurfacePixel(ImageWidth, 10), clRed);
}

} // namespace
