#pragma once
// Where the program's installed files are: in the data directory of the
// prefix the running executable is installed under (for /usr/bin/quelvara,
// /usr/share). It is found from the executable's real path, not fixed when
// building, so the same program works from /usr, from a build's install
// folder, from a package unpacked anywhere and from a Flatpak-style /app.

#include <string>

// The installed data directory, without a final "/"; empty when the path of
// the running executable cannot be read.
std::string InstalledDataDirectory();
