#pragma once
// The computer plays: it recognises the current object by its invariants,
// says so when it chose wrongly, and places the object on its own cell.

#include <string>

void Button5Click(); // the current object
void Button6Click(); // every object left unplaced at the click

// The message for a wrong choice, with the scale cut to two decimals.
std::string WrongChoiceMessage(int chosenRow, int chosenColumn, int angle, float scale,
                               int objectRow, int objectColumn);

// The message when no candidate came below the choice's limit: the computer
// names no object it did not choose, and still says where the object goes.
std::string NoChoiceMessage(int angle, float scale, int objectRow, int objectColumn);
