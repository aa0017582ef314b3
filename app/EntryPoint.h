#pragma once
// The program's entry point without the process around it: the command line
// read, the settings taken, the window made and its event loop run.

#include <iosfwd>
#include <string>
#include <vector>

// Runs the game with the arguments that follow the program's name and gives
// its exit status: 0 when it ran and was closed (or the directory prompt was
// cancelled), 1 when start-up ended in an error box (whose text also goes to
// err), 2 for a command line it refuses (with the usage line on err). Help
// and the version go to out without any window or display.
int RunQuelvara(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
