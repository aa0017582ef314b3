/*
 * Defines the game's shared state as globals set to their start values; ResetGameState writes
 * those same values back, so a change to any initialiser has to be repeated there.
 */
#include "game/GameState.h"

int Arrangement[ObjectCount] = {};
bool PlacedFlags[ObjectCount] = {};
int PlacedCount = 0;
int GameNumber = 1;
CurrentObjectRecord CurrentObject;

bool SoundOn = true;
bool LetterMode = false;
bool UseArial = true;
bool RandomArrangement = true;

ObjectMode CurrentMode()
{
    return ModeOf(LetterMode, UseArial);
}

void SetCurrentObject(int objectIndex)
{
    CurrentObject = {objectIndex, ObjectRowOf(objectIndex), ObjectColumnOf(objectIndex)};
}

void ResetGameState()
{
    for (int k = 0; k < ObjectCount; ++k) {
        Arrangement[k] = 0;
        PlacedFlags[k] = false;
    }
    PlacedCount = 0;
    GameNumber = 1;
    CurrentObject = {};
    SoundOn = true;
    LetterMode = false;
    UseArial = true;
    RandomArrangement = true;
}
