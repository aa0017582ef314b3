/*
 * Both commands take the game's offer, posed anew through RandomBelow, and hand it to the session
 * to draw.
 */
#include "app/OfferingCommands.h"

#include "app/GameSession.h"
#include "platform/desktop/Random.h"

void OfferPreviousObject(GameSession& session)
{
    session.ShowOffer(session.TheGame().OfferPreviousObject(RandomBelow));
}

void OfferNextObject(GameSession& session)
{
    session.ShowOffer(session.TheGame().OfferNextObject(RandomBelow));
}
