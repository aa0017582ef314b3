#pragma once
// quelvara-lab explain: what the computer sees in one pose of one object,
// and why it chooses what it chooses.

#include <iosfwd>
#include <string>
#include <vector>

extern const char* const ExplainHelp;

int RunExplainCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
