#pragma once
// The options that choose the images a command works on, shared by render
// and recognize: --letters, --times and --images DIR.

#include "lab/CommandLine.h"
#include "lab/ModeImages.h"

#include <string>

struct ImageOptions {
    bool letters = false;
    bool times = false;
    std::string directory; // empty: the game's lookup

    // The mode the options choose, as the game's two options choose it; a
    // usage error for --times without --letters.
    ObjectMode Mode() const;
};

// Takes the argument into the options when it is one of them, with its
// value; returns whether it was.
bool TakeImageOption(Arguments& arguments, const std::string& argument, ImageOptions& options);

// The help text's lines for these options.
extern const char* const ImageOptionsHelp;
