#pragma once
// The player's moves: a press anywhere on the window picks the object up,
// every movement tells whether the object would lie inside one cell and
// moves it while it is held, a release drops it. A drop from the keyboard is
// answered by the same code as a drop of the mouse on that cell.

#include "game/DragDrop.h"

class GameSession;

// A press, with any button: a drag starts.
void PickUpObject(GameSession& session);
// A movement of the pointer to (x, y), with or without a drag.
void FollowPointer(GameSession& session, int x, int y);
// The release at (x, y): the drag ends and the drop is judged and answered.
void DropObject(GameSession& session, int x, int y);

// Answers a judged drop: the feedback, then for a right one the placement
// and the next offer.
void AnswerDrop(GameSession& session, const DropOutcome& drop);
