#pragma once
// The game's command line: quelvara [OPTIONS] [DIR]. It is read before any
// window is made, so that --help and --version need no display.

#include "app/PlayerSettings.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct CommandLineRequest {
    bool showHelp = false;
    bool showVersion = false;
    bool resetSettings = false;
    bool fullScreen = false;
    std::optional<WindowSize> windowSize;
    std::optional<std::string> language; // --language; none when not given
    std::string imageSet; // DIR; empty when none is given
};

// The command line asks for something the game cannot do.
class CommandLineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the arguments that follow the program's name. An unknown option, an
// option without its value or with a wrong one, and a second DIR raise
// CommandLineError. "--" ends the options: what follows is DIR.
CommandLineRequest ParseCommandLine(const std::vector<std::string>& arguments);

// The exit status of a command line the game refuses.
constexpr int ExitBadUsage = 2;

std::string UsageLine();
std::string HelpText();
std::string VersionText();
