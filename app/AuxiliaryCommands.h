#pragma once
// The commands beside the game, "Program hakkında" and the hidden
// diagnostics, and their texts. (The refresh, "Görüntüyü tazele", is the
// window's paint handler called directly.)

#include "images/SetCredits.h"

#include <string>

class GameSession;

// Shows the About message for the set being played.
void ShowAbout(const GameSession& session);

// Shows the diagnostic message, then writes two rows of numbers under the
// board: the cells 0 to 29, and the ObjectIndex each one shows.
void ShowDiagnostics(GameSession& session);

// The credits, then the goal. The credits name what drew the image set: the
// shipped set's fonts, or those a made set's credits give.
std::string AboutMessage(const SetCredits& credits);

// Names the current object's row and column and the row and column of the
// object shown in the cell whose index equals the current object's index.
std::string DiagnosticMessage(int objectRow, int objectColumn, int shownObject);
