#pragma once
// The texts of the commands beside the game: the About message and the
// diagnostic message of the hidden button.

#include "images/SetCredits.h"

#include <string>

// The credits, then the goal. The credits name what drew the image set: the
// shipped set's fonts, or those a made set's credits give.
std::string AboutMessage(const SetCredits& credits);

// Names the current object's row and column and the row and column of the
// object shown in the cell whose index equals the current object's index.
std::string DiagnosticMessage(int objectRow, int objectColumn, int shownObject);
