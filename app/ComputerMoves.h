#pragma once
// The computer's moves: it recognises the current object, says so when it
// chose wrongly, and places the object on its own cell.

class GameSession;

// One move: the choice only decides whether a message is shown; the current
// object goes on its own cell whatever was chosen, without the feedback of a
// player's right drop and without touching the last drag position. Then the
// next object is offered, unless the placement ended the game.
void ComputerPlacesCurrentObject(GameSession& session);

// As many moves as objects were left unplaced at the call. The number is
// fixed then: a move that places an object already placed does not make up
// for itself, and no move runs into the next game. An exception ends the
// remaining moves.
void ComputerPlacesAllObjects(GameSession& session);
