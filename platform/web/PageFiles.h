#pragma once
// Where the page puts files in the program's file system: the shipped image
// set comes with the page under the data directory, as an installed game has
// it; a set the user chooses is written into a folder of its own, which the
// program starts in.

inline constexpr const char* PageDataDirectory = "/usr/share";
inline constexpr const char* ChosenSetDirectory = "/home/set";
