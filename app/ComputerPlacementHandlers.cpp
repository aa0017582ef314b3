// The computer's two buttons: it recognises the current object, says so when
// it chose wrongly, and places the object on its own cell.

#include "app/Unit1.h"

#include "app/ScreenReader.h"
#include "platform/desktop/Dialogs.h"

// The choice only decides whether a message is shown: the current object
// goes on its own cell whatever was chosen, without the feedback of a
// player's right drop and without touching the last drag position.
void TForm1::Button5Click(TObject*)
{
    const ComputerComparison comparison = game.CompareWithEveryCandidate();
    painter.DrawComparison(comparison);
    if (!comparison.candidates.empty())
        candidateRowTexts_ = comparison.candidates.back().rows;
    comparison.RaiseFailure();
    const int targetCell = game.CellOfObject(game.CurrentObject().ObjectIndex);
    if (const std::optional<std::string> message = game.ComputerMessage(comparison.choice))
        ShowMessage(*message);
    Announce(ComputerMoveAnnouncement(targetCell, CurrentObjectName(game, spokenNames_)));
    if (!RecordPlacement(targetCell))
        OfferRandomObject();
}

// The number of passes is fixed at the click: a pass that places an object
// already placed does not make up for itself, and no pass runs into the next
// game. An exception ends the remaining passes.
void TForm1::Button6Click(TObject* Sender)
{
    for (int placed = game.PlacedCount(); placed < ObjectCount; ++placed)
        Button5Click(Sender);
}
