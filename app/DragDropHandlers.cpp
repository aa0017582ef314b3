// The mouse handlers: every press starts a drag, every movement tells whether
// the object would lie inside one cell and moves a dragged object, every
// release is judged.

#include "app/Unit1.h"

#include "images/ImageSet.h"
#include "platform/desktop/Dialogs.h"
#include "platform/desktop/Sound.h"

void TForm1::GiveFeedback(const char* soundFile, const char* message)
{
    // The sound plays on while the game goes on; whether it could be played
    // is not asked.
    if (game.SoundOn)
        sndPlaySoundA((ImageDirectory + soundFile).c_str(), SND_FILENAME | SND_ASYNC);
    else
        ShowMessage(DragDropText(message));
}

void TForm1::Form1MouseDown(TObject*, TMouseButton, TShiftState, int, int)
{
    game.Press();
}

void TForm1::Form1MouseMove(TObject*, TShiftState, int X, int Y)
{
    const TPoint corner = ImageCornerAt(X, Y);
    painter.DrawDropIndicator(game.TestDrop(corner.X, corner.Y));
    if (game.Dragging)
        game.LastDragPosition = painter.DragObjectTo(game, X, Y);
}

void TForm1::Form1MouseUp(TObject*, TMouseButton, TShiftState, int X, int Y)
{
    const DropOutcome drop = game.Release(X, Y);
    switch (drop.result) {
    case DropResult::Right: {
        GiveFeedback(RightDropSoundFile, RightDropMessage);
        const bool ended = RecordPlacement(drop.cell);
        // The placed object now fills the cell, or a new game's board has
        // been drawn: either way the next drag has nothing to restore.
        game.LastDragPosition = NoDragPosition;
        if (!ended) // an ended game has already offered the new game's first object
            OfferRandomObject();
        break;
    }
    case DropResult::Wrong:
        // The object stays current and stays drawn where it was released
        // until the next drag's first movement restores what lay beneath.
        GiveFeedback(WrongDropSoundFile, WrongDropMessage);
        break;
    case DropResult::AcrossCells:
        ShowMessage(DragDropText(AcrossCellsMessage));
        break;
    case DropResult::Nowhere:
        break;
    }
}
