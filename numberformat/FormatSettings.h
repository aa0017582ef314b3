#pragma once
// How numbers are written for the user. The platform sets it once at
// start-up from the user's locale (on the desktop) or the browser's language
// (in the page), before any number is written; until then, and in programs
// that never start the platform, numbers are written with a point.

#include <string>

struct TFormatSettings {
    // "," in Turkish, "." in English.
    std::string DecimalSeparator = ".";
};

extern TFormatSettings FormatSettings;
