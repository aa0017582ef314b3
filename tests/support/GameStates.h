#pragma once
// Games brought into a state by the game's own operations, the way play would
// bring them there: the state itself is the game's to change.

#include "game/Game.h"

#include <array>
#include <initializer_list>
#include <numeric>
#include <vector>

// Places the objects one after another, as placements do, and makes the
// object that was current current again; the sample stays as it is. The
// thirtieth placement ends the game (its number is raised) and leaves the
// new game to the caller.
inline void PlaceObjects(Game& game, const std::vector<int>& objects)
{
    const int current = game.CurrentObject().ObjectIndex;
    for (const int object : objects) {
        game.SetCurrentObject(object);
        game.PlaceCurrentObject();
    }
    game.SetCurrentObject(current);
}

// Every object but the one left.
inline std::vector<int> EveryObjectBut(int left)
{
    std::vector<int> objects;
    for (int object = 0; object < ObjectCount; ++object)
        if (object != left)
            objects.push_back(object);
    return objects;
}

inline std::vector<int> EveryObject()
{
    std::vector<int> objects(ObjectCount);
    std::iota(objects.begin(), objects.end(), 0);
    return objects;
}

// Lays the board out as given (a permutation of the objects, by CellIndex)
// by swapping cells, as a shuffle does.
inline void ArrangeBoard(Game& game, const std::array<int, ObjectCount>& arrangement)
{
    for (int cell = 0; cell < ObjectCount; ++cell)
        game.SwapCells(cell, game.CellOfObject(arrangement[cell]));
}

// The board ordered by ObjectIndex, cell k showing object k.
inline std::array<int, ObjectCount> OrderedArrangement()
{
    std::array<int, ObjectCount> ordered;
    std::iota(ordered.begin(), ordered.end(), 0);
    return ordered;
}

// The options with one of them changed, as the player's settings give them.
template <class Change>
void ChangeOptions(Game& game, Change change)
{
    GameOptions options = game.Options();
    change(options);
    game.SetOptions(options);
}

// A sample painted by the test in place of the game's: what the computer then
// measures. The object and the pose stay.
template <class Paint>
void PaintSample(Game& game, Paint paint)
{
    SampleRaster sample = game.SampleImage();
    paint(sample.MutableView());
    game.PutSample(sample);
}
