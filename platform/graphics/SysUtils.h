#pragma once
// File tests. Numbers as text and the conversion of real numbers to integers
// are in numberformat/, below every layer that writes a number.

#include <string>

// True when a file, not a directory, of that name exists.
bool FileExists(const std::string& fileName);
