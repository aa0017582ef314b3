#pragma once
// Stepping through the objects: the previous and the next one in ObjectIndex
// order, placed or not, each in a new pose. (A random unplaced object is the
// session's OfferRandomObject.)

class GameSession;

void OfferPreviousObject(GameSession& session);
void OfferNextObject(GameSession& session);
