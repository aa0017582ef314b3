/*
 * Parses the arguments after the program's name into a CommandLineRequest and builds the usage,
 * help and version texts. ParseCommandLine walks the arguments once. Bare words, and everything
 * after "--", become the single DIR, flags set booleans, and --size and --language take their
 * value through OptionValue in either the spaced or the '=' form, which can advance the loop's
 * index past the value. Any problem throws CommandLineError with a message meant for the user, so
 * a request comes back only when every argument was understood.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace {

// Printed alone after a refused command line, and at the head of the help text.
constexpr const char* Usage =
    "usage: quelvara [--fullscreen] [--size WIDTHxHEIGHT] [--language LANGUAGE] [--reset-settings] [DIR]\n";

constexpr const char* Help = R"(
Quelvara: drag each object onto the cell with its silhouette, and watch the
computer recognise shapes by Hu's seven moment invariants.

  DIR                    play the image set in DIR, as quelvara-lab make-set
                         makes it; without DIR the game looks in the working
                         directory, then in the folder played last, then in
                         the installed set, and asks when none holds one
  --fullscreen           start in full screen
  --size WIDTHxHEIGHT    start in a window of that size, which can be resized
                         and maximised; the game is shown larger or smaller
  --language LANGUAGE    speak LANGUAGE (tr, en, or another language whose
                         catalogue is installed), now and at the next starts
  --reset-settings       forget what was remembered and start as on the first day
  --help                 show this help
  --version              show the version

Keys: F11 full screen on or off, Escape leaves it. Tab and Shift+Tab move
between the buttons, the options and the board. On the board the arrow keys
move the cursor over the cells, and Enter or Space drops the object on the
cell under it. Ctrl+G turns "Görsel geri bildirim" (visual feedback) on or off.

Remembered between runs, in $XDG_CONFIG_HOME/quelvara/quelvara.conf
(~/.config by default): the language, sounds, object type, typeface,
shuffle, visual feedback, full screen, window size and the last image set's
folder.
)";

// Splits at the first 'x' and needs each side to be an integer in range and wholly consumed. For
// example '800x600' gives {800, 600}, while '800x', 'x600', '800X600' and '1024x768x2' all throw,
// the last because from_chars stops at the second 'x'.
WindowSize ParseWindowSize(const std::string& text)
{
    // A lambda, so every failure, whatever its cause, gives the same message naming the range and
    // the text.
    const auto bad = [&] {
        return CommandLineError("--size takes WIDTHxHEIGHT with each between " + std::to_string(SmallestWindowSide) +
                                " and " + std::to_string(LargestWindowSide) + ", not '" + text + "'");
    };
    const std::size_t x = text.find('x');
    if (x == std::string::npos)
        throw bad();
    const auto side = [&](std::size_t from, std::size_t to) {
        int value = 0;
        const auto [end, error] = std::from_chars(text.data() + from, text.data() + to, value);
        // from == to catches an empty side, end != to catches trailing characters, a number too
        // large for int sets error, and the last two tests enforce the range.
        if (from == to || error != std::errc() || end != text.data() + to || value < SmallestWindowSide ||
            value > LargestWindowSide)
            throw bad();
        return value;
    };
    return {side(0, x), side(x + 1, text.size())};
}

// An option's value given as "--option VALUE" or "--option=VALUE": the
// option's value, or none when the argument is another one. A missing or
// empty value raises CommandLineError with the hint.
std::optional<std::string> OptionValue(const std::vector<std::string>& arguments, std::size_t& i,
                                       const std::string& option, const std::string& hint)
{
    const std::string& argument = arguments[i];
    std::string value;
    if (argument == option) {
        // An option given as the last argument has no value to take.
        if (i + 1 == arguments.size())
            throw CommandLineError(hint);
        // Advancing i makes the caller's loop skip the value, so in '--size 800x600' the value is
        // not read as DIR.
        value = arguments[++i];
    } else if (argument.starts_with(option + "=")) {
        value = argument.substr(option.size() + 1);
    } else {
        return std::nullopt;
    }
    // An empty value, as in '--size=', counts as missing.
    if (value.empty())
        throw CommandLineError(hint);
    return value;
}

} // namespace

CommandLineRequest ParseCommandLine(const std::vector<std::string>& arguments)
{
    CommandLineRequest request;
    bool optionsEnded = false;
    // Only one DIR is accepted, and an empty argument reaches here and is refused.
    const auto takeDirectory = [&](const std::string& directory) {
        if (!request.imageSet.empty())
            throw CommandLineError("only one DIR can be played, not both '" + request.imageSet + "' and '" +
                                   directory + "'");
        if (directory.empty())
            throw CommandLineError("DIR is empty");
        request.imageSet = directory;
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A lone '-' and an empty string are not options, and after '--' even '--help' is taken as
        // DIR.
        if (optionsEnded || argument.empty() || argument[0] != '-' || argument == "-") {
            takeDirectory(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            request.showHelp = true;
        } else if (argument == "--version") {
            request.showVersion = true;
        } else if (argument == "--fullscreen") {
            request.fullScreen = true;
        } else if (argument == "--reset-settings") {
            request.resetSettings = true;
        } else if (const auto size = OptionValue(arguments, i, "--size", "--size needs a value: WIDTHxHEIGHT")) {
            request.windowSize = ParseWindowSize(*size);
        } else if (const auto language = OptionValue(arguments, i, "--language",
                                                     "--language needs the name of a language: --language en")) {
            // A repeated --size or --language keeps its last value.
            request.language = language;
        } else {
            throw CommandLineError("unknown option '" + argument + "'");
        }
    }
    return request;
}

std::string UsageLine()
{
    return Usage;
}

std::string HelpText()
{
    // Usage ends with a newline and Help begins with one, so a blank line separates them.
    return Usage + std::string(Help);
}

std::string VersionText()
{
    return std::string("quelvara ") + QUELVARA_VERSION + "\n";
}
