#pragma once
// The languages the user's locale asks for, read as gettext reads them: the
// locale from LC_ALL, else LC_MESSAGES, else LANG; when it is set and is not
// C or POSIX, the list in LANGUAGE ("de:en") goes before it.

#include <functional>
#include <string>
#include <vector>

// The languages asked for, most wanted first, each with its region before
// the language alone ("en_GB.UTF-8" gives "en_GB", then "en"). Empty for the
// C and POSIX locales and when no variable is set: the program's own language.
std::vector<std::string> PreferredLanguages();

// The same from the given variables; an unset variable reads as empty.
std::vector<std::string> PreferredLanguages(const std::function<std::string(const char* name)>& variable);
