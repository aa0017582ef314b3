#pragma once
// The texts of the commands beside the game: the About message and the
// diagnostic message of the hidden button.

#include <string>

std::string AboutMessage();

// Names the current object's row and column and the row and column of the
// object shown in the cell whose index equals the current object's index.
std::string DiagnosticMessage(int objectRow, int objectColumn, int shownObject);
