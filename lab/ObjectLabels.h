#pragma once
// How the lab's reports and plots name the objects of an image set in a mode:
// the object's index and its title by the set's own names and credits
// ("13 K kedi" in the shipped set, "17 Σ" in a set of letters, "7 shape07" in
// the picture mode of a set of pictures).

#include "images/ObjectMode.h"
#include "images/ObjectNames.h"
#include "images/SetCredits.h"

#include <array>
#include <string>

using ObjectLabels = std::array<std::string, ObjectCount>;

ObjectLabels LabelsOf(const ObjectNames& names, OwnObjects own, ObjectMode mode);

// The labels of the set in the directory, read from its names and credits
// files (the shipped set's without them). Raises Exception naming a file
// that is there but cannot be read as such.
ObjectLabels ObjectLabelsOf(const std::string& directory, ObjectMode mode);
