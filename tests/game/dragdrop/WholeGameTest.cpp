// A whole game played with the real mouse: each offered object dragged from
// the sample box onto its cell, to the end-of-game message and the next game.

#include "game/dragdrop/DragDropFixture.h"

namespace {

constexpr long long Seed = 20240;

class WholeGame : public DragDropTest {};

TEST_F(WholeGame, PlayedByDraggingEveryObjectOntoItsCell)
{
    ASSERT_TRUE(Start({.seed = Seed}));
    bool allPlacedWhileOpen = false;
    dialogs.whileOpen = [&](const RecordedBox&) {
        allPlacedWhileOpen = true;
        for (int cell = 0; cell < ObjectCount; ++cell)
            allPlacedWhileOpen = allPlacedWhileOpen && CellShows(cell, ImageKind::Picture, TheGame().Arrangement()[cell]);
    };

    std::vector<bool> offered(ObjectCount, false);
    for (int placement = 1; placement <= ObjectCount; ++placement) {
        const int object = TheGame().CurrentObject().ObjectIndex;
        ASSERT_FALSE(offered[object]) << "object " << object << " offered again after its placement";
        offered[object] = true;
        const int cell = CurrentCell();
        // Pick the object up anywhere in the sample box and carry it over
        // the board to its cell.
        const QPoint from = SampleBoxCentre() + QPoint(placement % 7 * 10 - 30, placement % 5 * 10 - 20);
        Drag(from, StepsTo(from, CellCentre(cell), 8));
        ASSERT_EQ(sounds.calls.size(), std::size_t(placement)) << "placement " << placement;
        if (placement < ObjectCount) {
            ASSERT_EQ(TheGame().PlacedCount(), placement);
            ASSERT_TRUE(CellShows(cell, ImageKind::Picture, object)) << "placement " << placement;
            ASSERT_TRUE(dialogs.Boxes().empty()) << dialogs.Boxes().front().text;
        }
    }

    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"Hepsi Yerleştirildi... 2. Oyun"});
    EXPECT_TRUE(allPlacedWhileOpen);
    for (const RecordingSoundPlayer::Call& call : sounds.calls) {
        EXPECT_EQ(call.fileName, ShippedImageDirectory() + "/dogru.wav");
        EXPECT_EQ(call.flags, SND_FILENAME | SND_ASYNC);
    }
    // The next game runs on a fresh board.
    EXPECT_EQ(TheGame().GameNumber(), 2);
    EXPECT_EQ(TheGame().PlacedCount(), 0);
    for (int cell = 0; cell < ObjectCount; ++cell)
        EXPECT_TRUE(CellShows(cell, ImageKind::PictureSilhouette, TheGame().Arrangement()[cell])) << "cell " << cell;

    // Its first drag does not paint the last game's board back over it.
    gui::Press(Form(), SampleBoxCentre());
    gui::MoveTo(Form(), SampleBoxCentre() + QPoint(0, 10));
    for (int cell = 0; cell < ObjectCount; ++cell)
        EXPECT_TRUE(CellShows(cell, ImageKind::PictureSilhouette, TheGame().Arrangement()[cell])) << "cell " << cell;
    gui::Release(Form(), SampleBoxCentre() + QPoint(0, 10));
}

} // namespace
