#include "app/PlayerMoves.h"

#include "app/GameSession.h"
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

// The sound when sounds are on, the modal message otherwise; with visual
// feedback, the frame around the cell instead.
void GiveFeedback(GameSession& session, const char* soundFile, const char* message, int cell, TColor frameColor)
{
    if (session.VisualFeedback()) {
        const TPoint corner = CellCorner(cell);
        session.Window().ShowFrame(FeedbackFrame, {corner.X, corner.Y, corner.X + CellWidth, corner.Y + CellHeight},
                                   frameColor, FeedbackFrameWidth, FeedbackMilliseconds);
        return;
    }
    // The sound plays on while the game goes on; whether it could be played
    // is not asked.
    if (session.TheGame().SoundOn())
        sndPlaySoundA((session.Images().Directory() + soundFile).c_str(), SND_FILENAME | SND_ASYNC);
    else
        ShowMessage(DragDropText(message));
}

} // namespace

void PickUpObject(GameSession& session)
{
    session.Painter().StartDrag();
}

void FollowPointer(GameSession& session, int x, int y)
{
    const TPoint corner = ImageCornerAt(x, y);
    GamePainter& painter = session.Painter();
    painter.DrawDropIndicator(session.TheGame().TestDrop(corner.X, corner.Y).inside);
    if (painter.Dragging())
        painter.DragObjectTo(session.TheGame(), x, y);
}

void DropObject(GameSession& session, int x, int y)
{
    session.Painter().EndDrag();
    AnswerDrop(session, session.TheGame().Release(x, y));
}

void AnswerDrop(GameSession& session, const DropOutcome& drop)
{
    switch (drop.result) {
    case DropResult::Right: {
        session.Announce(RightDropAnnouncement(drop.cell, CurrentObjectName(session.TheGame(), session.Names())));
        GiveFeedback(session, RightDropSoundFile, RightDropMessage, drop.cell, RightDropColor);
        const bool ended = session.RecordPlacement(drop.cell);
        // The placed object now fills the cell, or a new game's board has
        // been drawn: either way the next drag has nothing to restore.
        session.Painter().ForgetDraggedObject();
        if (!ended) // an ended game has already offered the new game's first object
            session.OfferRandomObject();
        break;
    }
    case DropResult::Wrong:
        session.Announce(WrongDropAnnouncement(drop.cell));
        GiveFeedback(session, WrongDropSoundFile, WrongDropMessage, drop.cell, WrongDropColor);
        // With visual feedback the object goes back to the sample box: what
        // lay under it where it was dropped comes back. Otherwise it stays
        // current and stays drawn where it was released until the next
        // drag's first movement restores what lay beneath.
        if (session.VisualFeedback())
            session.Painter().TakeAwayDraggedObject();
        break;
    case DropResult::AcrossCells:
        session.Announce(DragDropText(AcrossCellsMessage));
        ShowMessage(DragDropText(AcrossCellsMessage));
        break;
    case DropResult::Nowhere:
        break;
    }
}
