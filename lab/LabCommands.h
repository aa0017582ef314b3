#pragma once
// quelvara-lab's commands: which one the command line names, its help, and
// how its failures become messages and exit statuses.

#include <iosfwd>
#include <string>
#include <vector>

// Runs the command named by the first argument with the rest. Usage errors
// (exit status 2) and failed work (exit status 1) are reported on err as
// "quelvara-lab: ..."; "--help" anywhere prints the command's help on out.
int RunLab(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
