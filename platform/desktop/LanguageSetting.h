#pragma once
// The language the player chose on the command line, kept with the program's
// settings for the next starts.

#include <string>

// The language chosen at an earlier start; empty when none was.
std::string RememberedLanguage();

void RememberLanguage(const std::string& language);
