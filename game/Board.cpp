/*
 * Keeps the board's state across games: StartNewGame orders the arrangement, clears the flags and
 * count, then shuffles, while Place counts each object once and ends the game at ObjectCount,
 * raising the game number.
 */
#include "game/Board.h"

#include "numberformat/NumberText.h"
#include "platform/graphics/Exception.h"
#include "platform/graphics/Translation.h"

#include <numeric>
#include <utility>

std::string EndOfGameMessage(int gameNumber)
{
    return WithArguments(Translate("Board", "Hepsi Yerleştirildi... %1. Oyun"), {IntToStr(gameNumber)});
}

int Board::CellOfObject(int objectIndex) const
{
    // A linear search where the first matching cell wins. On the default board every cell holds 0,
    // so object 0 is at cell 0 and any other object throws.
    for (int cell = 0; cell < ObjectCount; ++cell)
        if (arrangement_[cell] == objectIndex)
            return cell;
    throw Exception(WithArguments(Translate("Board", "Nesne %1 tahtada yok"), {IntToStr(objectIndex)}));
}

void Board::SwapCells(int a, int b)
{
    std::swap(arrangement_[a], arrangement_[b]);
}

void Board::ShuffleArrangement(const RandomSource& random)
{
    for (int swap = 0; swap < ShuffleSwaps; ++swap) {
        const int a = random(ObjectCount);
        const int b = random(ObjectCount);
        SwapCells(a, b);
    }
}

void Board::OrderArrangement()
{
    std::iota(arrangement_.begin(), arrangement_.end(), 0);
}

void Board::StartNewGame(const RandomSource& random)
{
    // Ordering first makes the shuffle start from the identity, whatever the arrangement held
    // before.
    OrderArrangement();
    placedFlags_.fill(false);
    ShuffleArrangement(random);
    placedCount_ = 0;
}

bool Board::Place(int objectIndex)
{
    bool& placed = placedFlags_[objectIndex];
    if (!placed)
        ++placedCount_;
    placed = true;
    if (placedCount_ < ObjectCount)
        return false;
    ++gameNumber_;
    return true;
}
