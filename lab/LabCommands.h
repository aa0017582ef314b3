#pragma once
// quelvara-lab's commands: which one the command line names, its help, and
// how its failures become messages and exit statuses.

#include <iosfwd>
#include <span>
#include <string>
#include <vector>

// One command of the lab, as the help and the manual page list it.
struct LabCommand {
    const char* name;
    const char* arguments;   // after the name in the list: "FILE..." or "..."
    const char* description; // what it gives, in one sentence without a capital or a full stop
    const char* help;        // its --help text
    int (*run)(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
};

// The commands, in the order the help lists them.
std::span<const LabCommand> LabCommands();

// The lab's own help: what it is, the list of commands and the exit statuses.
std::string LabHelp();

// Runs the command named by the first argument with the rest. Usage errors
// (exit status 2) and failed work (exit status 1) are reported on err as
// "quelvara-lab: ..."; "--help" anywhere prints the command's help on out.
int RunLab(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
