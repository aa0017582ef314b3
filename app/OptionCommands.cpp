/*
 * Each command changes the game's option first and then updates the session's display. It stores
 * the settings last, so what is written already holds the change.
 */
#include "app/OptionCommands.h"

#include "app/GameSession.h"
#include "app/SessionSettings.h"
#include "platform/desktop/Random.h"

void ToggleSound(GameSession& session)
{
    session.TheGame().ToggleSound();
    RememberSettings(session);
}

void ToggleArrangement(GameSession& session)
{
    session.TheGame().ToggleArrangement(RandomBelow);
    // The arrangement has moved objects among the cells, so the cells are redrawn.
    session.RedrawBoardCells();
    RememberSettings(session);
}

void ChooseObjectType(GameSession& session, bool letters)
{
    session.TheGame().SetLetterMode(letters);
    session.SetChosenLetterMode(letters);
    session.NewGame();
    RememberSettings(session);
}

void ChooseTypeface(GameSession& session, bool useArial)
{
    session.ShowOffer(session.TheGame().ChooseTypeface(useArial));
    RememberSettings(session);
}
