// The game's command line, read before any window is made: what each
// argument asks for, what is refused, and that help and the version need no
// display.

#include "app/CommandLine.h"
#include "lab/LabProcess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Arguments = std::vector<std::string>;

// Each case parses one argument list and checks every field of the request; the defaults let a
// case list only the leading fields it needs. For example, {{"--help"}, false, std::nullopt, "",
// false, true} sets showHelp and leaves showVersion false and language unset.
TEST(CommandLineTest, ReadsTheOptionsAndTheSetFolder)
{
    // The cases use positional initialisers, so the fields must stay in this order for each case
    // to fill the right ones.
    struct Case {
        Arguments arguments;
        bool fullScreen = false;
        std::optional<WindowSize> size = std::nullopt;
        std::string imageSet = {};
        bool reset = false;
        bool help = false;
        bool version = false;
        std::optional<std::string> language = std::nullopt;
    } cases[] = {
        {{}},
        {{"--fullscreen"}, true},
        {{"--size", "1600x1040"}, false, WindowSize{1600, 1040}},
        {{"--size=100x16384"}, false, WindowSize{100, 16384}},
        {{"kiril"}, false, std::nullopt, "kiril"},
        {{"--reset-settings", "/okul/set"}, false, std::nullopt, "/okul/set", true},
        // After "--" a folder may start with a dash.
        {{"--", "--bizim-set"}, false, std::nullopt, "--bizim-set"},
        {{"-"}, false, std::nullopt, "-"},
        {{"--help"}, false, std::nullopt, "", false, true},
        {{"-h", "--version"}, false, std::nullopt, "", false, true, true},
        // The language for the language choice, in either spelling; the last
        // one given counts.
        {{"--language", "en"}, false, std::nullopt, "", false, false, false, "en"},
        {{"--language=en"}, false, std::nullopt, "", false, false, false, "en"},
        {{"--fullscreen", "--language", "tr", "--size", "900x600"}, true, WindowSize{900, 600}, "", false, false,
         false, "tr"},
        {{"--language", "en", "--language=tr"}, false, std::nullopt, "", false, false, false, "tr"},
        {{"--language", "kiril"}, false, std::nullopt, "", false, false, false, "kiril"},
        {{"--language", "en", "kiril"}, false, std::nullopt, "kiril", false, false, false, "en"},
    };
    for (const Case& c : cases) {
        const CommandLineRequest request = ParseCommandLine(c.arguments);
        // The loop has no test name per case, so the printed argument list tells which case
        // failed.
        const std::string name = ::testing::PrintToString(c.arguments);
        EXPECT_EQ(request.fullScreen, c.fullScreen) << name;
        // windowSize is an optional, so a list without --size must leave it empty rather than
        // holding some default size.
        EXPECT_EQ(request.windowSize, c.size) << name;
        EXPECT_EQ(request.imageSet, c.imageSet) << name;
        EXPECT_EQ(request.resetSettings, c.reset) << name;
        EXPECT_EQ(request.showHelp, c.help) << name;
        EXPECT_EQ(request.showVersion, c.version) << name;
        // language is an optional too: a case without --language expects nullopt, not an empty
        // string.
        EXPECT_EQ(request.language, c.language) << name;
    }
}

// Each list must make ParseCommandLine throw CommandLineError. Only a fragment of the message is
// checked, so the wording around it may change. The size cases test both bounds: 99 is below the
// lower limit of 100 and 16385 is above 16384. Others give an eleven-digit width, a third
// dimension and a leading minus.
TEST(CommandLineTest, RefusesWhatItCannotFollowSayingWhy)
{
    struct Case {
        Arguments arguments;
        std::string says;
    } cases[] = {
        {{"--fulscreen"}, "unknown option '--fulscreen'"},
        {{"-platform", "offscreen"}, "unknown option '-platform'"},
        {{"--size"}, "--size needs a value"},
        {{"--size", "1600"}, "not '1600'"},
        {{"--size", "1600x"}, "not '1600x'"},
        {{"--size", "x900"}, "not 'x900'"},
        {{"--size", "99x600"}, "between 100 and 16384"},
        {{"--size", "800x16385"}, "not '800x16385'"},
        {{"--size", "99999999999x600"}, "not '99999999999x600'"},
        {{"--size=800x600x2"}, "not '800x600x2'"},
        {{"--size", "-800x600"}, "not '-800x600'"},
        {{"--language"}, "--language needs the name of a language: --language en"},
        {{"--language="}, "--language needs the name of a language"},
        {{"--languages", "en"}, "unknown option '--languages'"},
        {{"-l", "en"}, "unknown option '-l'"},
        {{"bir", "iki"}, "only one DIR"},
        {{""}, "DIR is empty"},
    };
    for (const Case& c : cases) {
        // If a parse returns, that case is recorded as a failure and the loop goes on. Any
        // exception other than CommandLineError escapes and ends the whole test.
        try {
            ParseCommandLine(c.arguments);
            ADD_FAILURE() << ::testing::PrintToString(c.arguments) << " was taken";
        } catch (const CommandLineError& error) {
            // find returns npos when the fragment is absent, so this passes only if the expected
            // reason appears in what().
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos)
                << ::testing::PrintToString(c.arguments) << ": " << error.what();
        }
    }
}

// The game run as a user runs it, without a display.
LabRun RunGame(const Arguments& arguments)
{
    // The returned LabRun holds the exit status and the captured standard output and error that
    // the tests below compare.
    return RunLabProgramAt(QUELVARA_GAME, arguments);
}

// These checks run the built game as a separate process. Help and version must exit 0 with nothing
// on standard error, and the wrong option must be reported without anything reaching standard
// output.
TEST(GameCommandLine, HelpAndVersionNeedNoDisplayAndAWrongOptionIsRefused)
{
    const LabRun help = RunGame({"--help"});
    EXPECT_EQ(help.exitStatus, 0);
    // rfind with position 0 can only match at the very start, so the help text must begin with the
    // usage line.
    EXPECT_EQ(help.out.rfind(UsageLine(), 0), 0u) << help.out;
    // Each fragment must appear somewhere in the help text. They cover the options, the keys and
    // the settings file name.
    for (const char* documented : {"--fullscreen", "--size WIDTHxHEIGHT", "--language LANGUAGE", "--reset-settings",
                                   "F11", "Escape", "Shift+Tab", "arrow keys", "Enter or", "Ctrl+G", "quelvara.conf"})
        EXPECT_NE(help.out.find(documented), std::string::npos) << documented;
    EXPECT_EQ(help.err, "");

    const LabRun version = RunGame({"--version"});
    EXPECT_EQ(version.exitStatus, 0);
    EXPECT_EQ(version.out, "quelvara " QUELVARA_VERSION "\n");
    EXPECT_EQ(version.err, "");

    // The unknown option follows a valid one, and it is still refused with ExitBadUsage.
    const LabRun wrong = RunGame({"--fullscreen", "--colour"});
    EXPECT_EQ(wrong.exitStatus, ExitBadUsage);
    EXPECT_EQ(wrong.out, "");
    // The error line is prefixed with the program name and followed by the usage line, both on
    // standard error.
    EXPECT_EQ(wrong.err, "quelvara: unknown option '--colour'\n" + UsageLine());

    const LabRun noLanguage = RunGame({"--language"});
    EXPECT_EQ(noLanguage.exitStatus, ExitBadUsage);
    EXPECT_EQ(noLanguage.err,
              "quelvara: --language needs the name of a language: --language en\n" + UsageLine());
}

// The lab program reports its own name with the same QUELVARA_VERSION as the game.
TEST(GameCommandLine, TheLabTellsItsVersionToo)
{
    const LabRun version = RunLabProgram({"--version"});
    EXPECT_EQ(version.exitStatus, 0);
    EXPECT_EQ(version.out, "quelvara-lab " QUELVARA_VERSION "\n");
}

} // namespace
