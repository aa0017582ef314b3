#pragma once
// Offering objects: the order in which the previous and next objects come.
// The offers themselves are operations of the Game.

#include "images/Objects.h"

// The object before and after another in ObjectIndex order, the first and
// the last being neighbours.
constexpr int PreviousObjectIndex(int objectIndex)
{
    return objectIndex > 0 ? objectIndex - 1 : ObjectCount - 1;
}
constexpr int NextObjectIndex(int objectIndex)
{
    return objectIndex < ObjectCount - 1 ? objectIndex + 1 : 0;
}
