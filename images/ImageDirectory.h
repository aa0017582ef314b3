#pragma once
// Where an image set is looked for: the working directory, then the one
// installed with the program.

#include <string>

// Whether the directory holds the image set: its MarkerFile is there.
bool HoldsImageSet(const std::string& directory);

// Where the installed image set lives, found from the running program's own
// place (<data directory>/quelvara/images); empty when that place is unknown.
std::string InstalledImageDirectory();

// The lookup without asking: the working directory, then the installed one
// (or the directory given in its place). Gives the directory (without a final
// "/") that holds the image set, or an empty text when neither does.
std::string FindImageDirectory(const std::string& installed = InstalledImageDirectory());
