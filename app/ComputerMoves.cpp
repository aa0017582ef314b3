/*
 * Plays the computer's moves through the session: the comparison is drawn before any failure from
 * it is raised, and then the object goes to its own cell.
 */
#include "app/ComputerMoves.h"

#include "app/GameSession.h"
#include "app/ScreenReader.h"
#include "platform/desktop/Dialogs.h"

void ComputerPlacesCurrentObject(GameSession& session)
{
    const Game& game = session.TheGame();
    const ComputerComparison comparison = game.CompareWithEveryCandidate();
    session.ShowComparison(comparison);
    // Comes after ShowComparison, so the comparison rows are already on screen when it throws.
    comparison.RaiseFailure();
    const int targetCell = game.CellOfObject(game.CurrentObject().ObjectIndex);
    if (const std::optional<std::string> message = game.ComputerMessage(comparison.choice))
        ShowMessage(*message);
    session.Announce(ComputerMoveAnnouncement(targetCell, CurrentObjectName(game, session.Names())));
    // When the placement ended the game, NewGame has already offered the next game's first object.
    if (!session.RecordPlacement(targetCell))
        session.OfferRandomObject();
}

void ComputerPlacesAllObjects(GameSession& session)
{
    for (int placed = session.TheGame().PlacedCount(); placed < ObjectCount; ++placed)
        ComputerPlacesCurrentObject(session);
}
