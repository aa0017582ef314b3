#include "lab/LabCommands.h"

#include "lab/CommandLine.h"
#include "lab/ExplainCommand.h"
#include "lab/MakeSetCommand.h"
#include "lab/Interruption.h"
#include "lab/MomentsCommand.h"
#include "lab/RecognizeCommand.h"
#include "lab/RenderCommand.h"
#include "platform/graphics/Exception.h"

#include <ostream>

namespace {

using CommandFunction = int (*)(const std::vector<std::string>&, std::ostream&, std::ostream&);

struct Command {
    const char* name;
    const char* help;
    CommandFunction run;
};

const Command Commands[] = {
    {"moments", MomentsHelp, RunMomentsCommand},
    {"render", RenderHelp, RunRenderCommand},
    {"recognize", RecognizeHelp, RunRecognizeCommand},
    {"explain", ExplainHelp, RunExplainCommand},
    {"make-set", MakeSetHelp, RunMakeSetCommand},
};

const char* const LabHelp = R"(usage: quelvara-lab COMMAND [OPTIONS]

The questions behind Quelvara's recognition, answered by the game's own
code, without a display.

commands:
  moments FILE...   the moments and Hu invariants of image files
  render ...        the game's sample of one object in one pose, as a BMP
  recognize ...     the computer's choice over many poses of every object:
                    accuracy, confusions, and where each object fails
  explain ...       what the computer sees in one pose: the invariants, the
                    five nearest candidates, and why it chooses one
  make-set ...      an image set of your own pictures or letters, ready to
                    play, and how well the computer tells its objects apart

'quelvara-lab COMMAND --help' tells more. Exit status: 0 done, 1 the work
failed, 2 the command line was wrong.
)";

const Command* FindCommand(const std::string& name)
{
    for (const Command& command : Commands)
        if (name == command.name)
            return &command;
    return nullptr;
}

} // namespace

int RunLab(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    if (arguments.empty()) {
        err << LabHelp;
        return ExitBadUsage;
    }
    const std::string& name = arguments.front();
    if (name == "--help" || name == "help") {
        out << LabHelp;
        return ExitSuccess;
    }
    if (name == "--version") {
        out << "quelvara-lab " << QUELVARA_VERSION << '\n';
        return ExitSuccess;
    }
    const Command* command = FindCommand(name);
    if (!command) {
        err << "quelvara-lab: unknown command '" << name << "'\n" << LabHelp;
        return ExitBadUsage;
    }
    const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
    if (Arguments(rest).AsksForHelp()) {
        out << command->help;
        return ExitSuccess;
    }
    try {
        return command->run(rest, out, err);
    } catch (const UsageError& error) {
        err << "quelvara-lab " << name << ": " << error.what() << "\n(see 'quelvara-lab " << name << " --help')\n";
        return ExitBadUsage;
    } catch (const Interrupted& interruption) {
        err << "quelvara-lab " << name << ": " << interruption.what() << '\n';
        return interruption.ExitStatus();
    } catch (const WorkError& error) {
        err << "quelvara-lab " << name << ": " << error.what() << '\n';
    } catch (const Exception& error) {
        err << "quelvara-lab " << name << ": " << error.Message() << '\n';
    } catch (const std::exception& error) {
        err << "quelvara-lab " << name << ": " << error.what() << '\n';
    }
    return ExitFailedWork;
}
