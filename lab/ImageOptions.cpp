/*
 * Recognises the three image options in any order and keeps them in ImageOptions. Their
 * consistency is checked only when Mode() is asked, so --times may come before --letters.
 */
#include "lab/ImageOptions.h"

const char* const ImageOptionsHelp = R"(  --letters      letter samples instead of pictures (Arial letters)
  --times        with --letters: samples drawn from the Times letters, over
                 the Arial letters' rows and columns, compared with the
                 Arial letters, as the game does
  --images DIR   the image directory; by default the game's lookup without
                 its prompt: the working directory, then the installed
                 image directory
)";

bool TakeImageOption(Arguments& arguments, const std::string& argument, ImageOptions& options)
{
    if (argument == "--letters") {
        // The flags refuse a value written after '=', so "--letters=1" is a usage error.
        arguments.TakeNoValue(argument);
        options.letters = true;
    } else if (argument == "--times") {
        arguments.TakeNoValue(argument);
        options.times = true;
    } else if (argument == "--images") {
        options.directory = arguments.TakeValue(argument);
        // An empty value, as in "--images=", would mean the game's lookup, so it is refused.
        if (options.directory.empty())
            throw UsageError("--images needs a directory");
    } else {
        return false;
    }
    return true;
}

ObjectMode ImageOptions::Mode() const
{
    // Checked here rather than while taking the options, so the order of the two options on the
    // command line makes no difference.
    if (times && !letters)
        throw UsageError("--times chooses the typeface of letter samples: it needs --letters");
    return ModeOf(letters, !times);
}
