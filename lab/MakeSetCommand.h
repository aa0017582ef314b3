#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// quelvara-lab make-set: a teacher's own image set from a folder of pictures
// and/or a string of letters, drawn as the shipped set is drawn, written as a
// folder the game can play, and measured.
int RunMakeSetCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

extern const char* const MakeSetHelp;
