// The mouse handlers: every press starts a drag, every movement tells whether
// the object would lie inside one cell and moves a dragged object, every
// release is judged. A drop from the keyboard is answered here too.

#include "app/Unit1.h"

#include "app/ScreenReader.h"
#include "game/Board.h"
#include "images/ImageFiles.h"
#include "platform/desktop/Dialogs.h"
#include "platform/desktop/Sound.h"

namespace {

// The visual feedback: a frame around the cell for about a second.
constexpr int FeedbackFrame = 2;
constexpr int FeedbackFrameWidth = 4;
constexpr int FeedbackMilliseconds = 1000;
constexpr TColor RightDropColor = clLime;
constexpr TColor WrongDropColor = clRed;

} // namespace

void TForm1::GiveFeedback(const char* soundFile, const char* message, int cell, TColor frameColor)
{
    if (VisualFeedback) {
        const TPoint corner = CellCorner(cell);
        ShowFrame(FeedbackFrame, {corner.X, corner.Y, corner.X + CellWidth, corner.Y + CellHeight}, frameColor,
                  FeedbackFrameWidth, FeedbackMilliseconds);
        return;
    }
    // The sound plays on while the game goes on; whether it could be played
    // is not asked.
    if (game.SoundOn())
        sndPlaySoundA((images.Directory() + soundFile).c_str(), SND_FILENAME | SND_ASYNC);
    else
        ShowMessage(DragDropText(message));
}

void TForm1::Form1MouseDown(TObject*, TMouseButton, TShiftState, int, int)
{
    painter.StartDrag();
}

void TForm1::Form1MouseMove(TObject*, TShiftState, int X, int Y)
{
    const TPoint corner = ImageCornerAt(X, Y);
    painter.DrawDropIndicator(game.TestDrop(corner.X, corner.Y).inside);
    if (painter.Dragging())
        painter.DragObjectTo(game, X, Y);
}

void TForm1::Form1MouseUp(TObject*, TMouseButton, TShiftState, int X, int Y)
{
    painter.EndDrag();
    ApplyDrop(game.Release(X, Y));
}

void TForm1::ApplyDrop(const DropOutcome& drop)
{
    switch (drop.result) {
    case DropResult::Right: {
        Announce(RightDropAnnouncement(drop.cell, CurrentObjectName(game, spokenNames_)));
        GiveFeedback(RightDropSoundFile, RightDropMessage, drop.cell, RightDropColor);
        const bool ended = RecordPlacement(drop.cell);
        // The placed object now fills the cell, or a new game's board has
        // been drawn: either way the next drag has nothing to restore.
        painter.ForgetDraggedObject();
        if (!ended) // an ended game has already offered the new game's first object
            OfferRandomObject();
        break;
    }
    case DropResult::Wrong:
        Announce(WrongDropAnnouncement(drop.cell));
        GiveFeedback(WrongDropSoundFile, WrongDropMessage, drop.cell, WrongDropColor);
        if (VisualFeedback) {
            // The object goes back to the sample box: what lay under it
            // where it was dropped comes back.
            painter.TakeAwayDraggedObject();
        }
        // Otherwise the object stays current and stays drawn where it was
        // released until the next drag's first movement restores what lay
        // beneath.
        break;
    case DropResult::AcrossCells:
        Announce(DragDropText(AcrossCellsMessage));
        ShowMessage(DragDropText(AcrossCellsMessage));
        break;
    case DropResult::Nowhere:
        break;
    }
}
