#pragma once
// quelvara-lab moments FILE...: the moments and invariants of image files.

#include "recognition/Moments.h"

#include <iosfwd>
#include <string>
#include <vector>

extern const char* const MomentsHelp;

// The header line: "#", then the names of the columns, tab-separated.
std::string MomentsHeader();

// One file's line: its name and the 17 values, tab-separated; every float
// with 9 significant digits, enough to read back the exact 32-bit value.
std::string MomentsLine(const std::string& fileName, const ShapeMoments& moments);

// Writes the header and a line for each file that can be measured; a file
// that cannot be read, holds no shape pixel or needs more memory than there
// is, is reported on err and the others are still done. A file beyond the
// range where the game's sums are exact gets its line and a warning on err.
// Returns the exit status.
int RunMomentsCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
