/*
 * Holds the fixed table of commands that drives both the help list and dispatch: LabHelp builds
 * the list from the table with ListEntry, and RunLab looks up the first argument with FindCommand.
 * RunLab answers no arguments or an unknown name with the help on err and the bad-usage status,
 * and a help request with help on out. It runs the command while an InterruptionWatch is alive,
 * then turns what the command threw into one message line and a status: 2 for a UsageError, 1 for
 * failed work, and the signal's own status when a watched signal was noted.
 */
#include "lab/LabCommands.h"

#include "lab/CommandLine.h"
#include "lab/ExplainCommand.h"
#include "lab/MakeSetCommand.h"
#include "lab/Interruption.h"
#include "lab/MomentsCommand.h"
#include "lab/RecognizeCommand.h"
#include "lab/RenderCommand.h"
#include "platform/graphics/Exception.h"

#include <algorithm>
#include <ostream>
#include <sstream>

namespace {

const LabCommand Commands[] = {
    {"moments", "FILE...", "the moments and Hu invariants of image files", MomentsHelp, RunMomentsCommand},
    {"render", "...", "the game's sample of one object in one pose, as a BMP", RenderHelp, RunRenderCommand},
    {"recognize", "...",
     "the computer's choice over many poses of every object: accuracy, confusions, and where each object fails",
     RecognizeHelp, RunRecognizeCommand},
    {"explain", "...",
     "what the computer sees in one pose: the invariants, the five nearest candidates, and why it chooses one",
     ExplainHelp, RunExplainCommand},
    {"make-set", "...",
     "an image set of your own pictures or letters, ready to play, and how well the computer tells its objects "
     "apart",
     MakeSetHelp, RunMakeSetCommand},
};

constexpr const char* HelpIntroduction = R"(usage: quelvara-lab COMMAND [OPTIONS]

The questions behind Quelvara's recognition, answered by the game's own
code, without a display.

commands:
)";

constexpr const char* HelpEnding = R"(
'quelvara-lab COMMAND --help' tells more. Exit status: 0 done, 1 the work
failed, 2 the command line was wrong.
)";

// A command's line in the list: its name and arguments in a column of their
// own, its description beside them, wrapped within the line width.
constexpr std::size_t ListIndent = 2;
constexpr std::size_t DescriptionColumn = 20;
constexpr std::size_t LineWidth = 79;

std::string ListEntry(const LabCommand& command)
{
    std::string lines;
    std::string line = std::string(ListIndent, ' ') + command.name + " " + command.arguments;
    // Pads to column 20, keeping at least one blank after the arguments: "  moments FILE..." is 17
    // characters and is padded to 20; a 25-character start would become 26.
    line.resize(std::max(line.size() + 1, DescriptionColumn), ' ');
    bool lineHasWords = false;
    std::istringstream words(command.description);
    for (std::string word; words >> word;) {
        // The first word on a line is always placed, even one longer than the width, so the loop
        // never makes an empty line.
        if (lineHasWords && line.size() + 1 + word.size() > LineWidth) {
            lines += line + "\n";
            // A continuation line starts at the description column, with no separator before its
            // first word.
            line = std::string(DescriptionColumn, ' ');
            lineHasWords = false;
        }
        line += (lineHasWords ? " " : "") + word;
        lineHasWords = true;
    }
    return lines + line + "\n";
}

// Exact, case-sensitive match by name; null when no command has it.
const LabCommand* FindCommand(const std::string& name)
{
    for (const LabCommand& command : Commands)
        if (name == command.name)
            return &command;
    return nullptr;
}

} // namespace

std::span<const LabCommand> LabCommands()
{
    // The table is static, so the span stays valid for the whole program.
    return Commands;
}

std::string LabHelp()
{
    std::string help = HelpIntroduction;
    for (const LabCommand& command : Commands)
        help += ListEntry(command);
    return help + HelpEnding;
}

int RunLab(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    if (arguments.empty()) {
        err << LabHelp();
        return ExitBadUsage;
    }
    const std::string& name = arguments.front();
    if (name == "--help" || name == "help") {
        out << LabHelp();
        return ExitSuccess;
    }
    const LabCommand* command = FindCommand(name);
    if (!command) {
        err << "quelvara-lab: unknown command '" << name << "'\n" << LabHelp();
        return ExitBadUsage;
    }
    const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
    // Help is answered before the watch exists, so asking for help installs no signal handlers.
    if (Arguments(rest).AsksForHelp()) {
        out << command->help;
        return ExitSuccess;
    }
    // Every command may make files; a signal that would end the process ends
    // the command instead, which throws its temporary files away.
    InterruptionWatch interruptions;
    std::string failure;
    try {
        const int status = command->run(rest, out, err);
        // A signal the command did not stop for still ends it as the signal.
        StopIfInterrupted();
        return status;
    } catch (const UsageError& error) {
        err << "quelvara-lab " << name << ": " << error.what() << "\n(see 'quelvara-lab " << name << " --help')\n";
        return ExitBadUsage;
    } catch (const Interrupted&) {
    } catch (const WorkError& error) {
        failure = error.what();
    } catch (const Exception& error) {
        failure = error.Message();
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // A failure that came with a signal (a read cut short, say) is the
    // signal's doing.
    try {
        StopIfInterrupted();
    } catch (const Interrupted& interruption) {
        err << "quelvara-lab " << name << ": " << interruption.what() << '\n';
        // 128 plus the signal's number, as the shell reports it: 130 for Ctrl+C.
        return interruption.ExitStatus();
    }
    err << "quelvara-lab " << name << ": " << failure << '\n';
    return ExitFailedWork;
}
