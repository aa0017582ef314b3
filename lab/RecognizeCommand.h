#pragma once
// quelvara-lab recognize: the computer's recognition over many poses of
// every object, with accuracy, confusions and where each object fails.

#include <iosfwd>
#include <string>
#include <vector>

extern const char* const RecognizeHelp;

int RunRecognizeCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
