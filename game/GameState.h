#pragma once
// The state of the placement game: which object each cell shows, which objects
// are placed, the current object and the options. It lives for the whole run
// and is neither saved nor loaded.

#include "images/ObjectMode.h"
#include "images/Objects.h"

struct CurrentObjectRecord {
    int ObjectIndex = 0;
    int ObjectRow = 0;
    int ObjectColumn = 0;
};

// The ObjectIndex whose silhouette each cell shows, indexed by CellIndex.
extern int Arrangement[ObjectCount];
// Indexed by ObjectIndex: the object is placed on its cell in this game.
extern bool PlacedFlags[ObjectCount];
extern int PlacedCount;
extern int GameNumber;
extern CurrentObjectRecord CurrentObject;

extern bool SoundOn;           // feedback by sound, or by message
extern bool LetterMode;        // the objects are letters, or pictures
extern bool UseArial;          // in letter mode: samples from Arial, or Times
extern bool RandomArrangement; // as the arrangement check box last left it

// What the objects are shown as, by LetterMode and UseArial.
ObjectMode CurrentMode();

// Makes an object current, keeping its index, row and column together.
void SetCurrentObject(int objectIndex);

// The state as the program starts: for tests that start the program again.
void ResetGameState();
