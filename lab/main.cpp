// quelvara-lab: the headless companion of the game. It reads and writes image
// files with QtGui's QImage, which needs no application object and no
// display, and never makes a window.

#include "lab/LabCommands.h"

#include "lab/CommandLine.h"
#include "lab/StandardOutput.h"

#include <csignal>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    // A file grown past the size limit is a write error that the commands
    // report and clean up after, not the end of the process.
    std::signal(SIGXFSZ, SIG_IGN);
    StandardOutputBuffer standardOutput;
    std::ostream out(&standardOutput);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const int status = RunLab(arguments, out, std::cerr);
    // Output that could not be written (a full disk, a closed pipe) is a
    // failure the user must hear of, with its reason.
    out.flush();
    if (standardOutput.Error() != 0 || !out) {
        std::cerr << "quelvara-lab: cannot write standard output";
        if (standardOutput.Error() != 0)
            std::cerr << ": " << std::strerror(standardOutput.Error());
        std::cerr << '\n';
        return status == ExitSuccess ? ExitFailedWork : status;
    }
    return status;
}
