#pragma once
// What screen readers are told: the names of the board's cells, the sample
// box and the value rows, and the sentences that announce a drop and the
// computer's move. The sample box never names the object it offers.

#include "game/Game.h"
#include "platform/desktop/Form.h"

#include <string>
#include <vector>

// The name of an object as a screen reader says it: the thing pictured, or
// the letter. A set that names its objects itself (a names file beside its
// images) is read by the objects' numbers instead of the shipped names.
std::string SpokenObjectName(int objectIndex, bool letterMode, bool setHasOwnNames);

// "Satır 2, sütun 3: kedi", or "...: boş" while the cell's object is not placed.
std::string CellName(const Game& game, int cell, bool setHasOwnNames);

// The cells in CellIndex order, the sample box, then one item per value row
// shown (rows of the same y are read as one line, left to right).
std::vector<TAccessibleItem> SurfaceItems(const Game& game, bool setHasOwnNames, const std::vector<PlacedText>& rows);

// The current object's name, as a drop or the computer's move reveals it.
std::string CurrentObjectName(const Game& game, bool setHasOwnNames);

// Whether the image set in the directory (ending in "/") names its objects itself.
bool SetHasOwnNames(const std::string& imageDirectory);

std::string RightDropAnnouncement(int cell, const std::string& objectName);
std::string WrongDropAnnouncement(int cell);
std::string ComputerMoveAnnouncement(int cell, const std::string& objectName);
