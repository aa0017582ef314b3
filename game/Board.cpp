#include "game/Board.h"

#include "game/Game.h"
#include "numberformat/NumberText.h"
#include "platform/graphics/Exception.h"
#include "platform/graphics/Translation.h"

#include <numeric>
#include <utility>

std::string EndOfGameMessage(int gameNumber)
{
    return WithArguments(Translate("Board", "Hepsi Yerleştirildi... %1. Oyun"), {IntToStr(gameNumber)});
}

void Game::SetCurrentObject(int objectIndex)
{
    CurrentObject = {objectIndex, ObjectRowOf(objectIndex), ObjectColumnOf(objectIndex)};
}

int Game::CellOfObject(int objectIndex) const
{
    for (int cell = 0; cell < ObjectCount; ++cell)
        if (Arrangement[cell] == objectIndex)
            return cell;
    throw Exception(WithArguments(Translate("Board", "Nesne %1 tahtada yok"), {IntToStr(objectIndex)}));
}

void Game::ShuffleArrangement(const RandomSource& random)
{
    for (int swap = 0; swap < ShuffleSwaps; ++swap) {
        const int a = random(ObjectCount);
        const int b = random(ObjectCount);
        std::swap(Arrangement[a], Arrangement[b]);
    }
}

void Game::StartNewGame(const RandomSource& random)
{
    std::iota(Arrangement.begin(), Arrangement.end(), 0);
    PlacedFlags.fill(false);
    // Every new game is shuffled, whatever the arrangement option holds.
    ShuffleArrangement(random);
    PlacedCount = 0;
}

bool Game::PlaceCurrentObject()
{
    bool& placed = PlacedFlags[CurrentObject.ObjectIndex];
    if (!placed)
        ++PlacedCount;
    placed = true;
    if (PlacedCount < ObjectCount)
        return false;
    ++GameNumber;
    return true;
}

void Game::ToggleSound()
{
    SoundOn = !SoundOn;
}

void Game::ToggleArrangement(const RandomSource& random)
{
    RandomArrangement = !RandomArrangement;
    if (RandomArrangement)
        ShuffleArrangement(random);
    else
        std::iota(Arrangement.begin(), Arrangement.end(), 0);
}

void Game::SetLetterMode(bool letterMode)
{
    LetterMode = letterMode;
}
