#pragma once
// What screen readers are told: the names of the board's cells, the sample
// box and the value rows, and the sentences that announce a drop and the
// computer's move. The sample box never names the object it offers.

#include "game/Game.h"
#include "images/ObjectNames.h"
#include "platform/desktop/Form.h"

#include <optional>
#include <string>
#include <vector>

// What the objects of the set being played are called, as screen readers
// say them: the set's own names when it names its objects itself (a names
// file beside its images), else the shipped ones; none when its names file
// cannot be read, and the objects are then told by their numbers.
using SpokenNames = std::optional<ObjectNames>;
SpokenNames SpokenNamesOf(const std::string& imageDirectory);

// The name of an object as a screen reader says it: the thing pictured, in
// the game's language, or the letter.
std::string SpokenObjectName(int objectIndex, bool letterMode, const SpokenNames& names);

// "Satır 2, sütun 3: kedi", or "Satır 2, sütun 3: boş" while the cell's
// object is not placed.
std::string CellName(const Game& game, int cell, const SpokenNames& names);

// The cells in CellIndex order, the sample box, then one item per value row
// shown (rows of the same y are read as one line, left to right).
std::vector<TAccessibleItem> SurfaceItems(const Game& game, const SpokenNames& names,
                                          const std::vector<PlacedText>& rows);

// The current object's name, as a drop or the computer's move reveals it.
std::string CurrentObjectName(const Game& game, const SpokenNames& names);

std::string RightDropAnnouncement(int cell, const std::string& objectName);
std::string WrongDropAnnouncement(int cell);
std::string ComputerMoveAnnouncement(int cell, const std::string& objectName);
