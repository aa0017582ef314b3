// quelvara-lab: the headless companion of the game. It reads and writes image
// files with QtGui's QImage, which needs no application object and no
// display, and never makes a window.

#include "lab/LabCommands.h"

#include "lab/CommandLine.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    std::ios::sync_with_stdio(false);
    // A file grown past the size limit is a write error that the commands
    // report and clean up after, not the end of the process.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const int status = RunLab(arguments, std::cout, std::cerr);
    // Output that could not be written (a full disk, a closed pipe) is a
    // failure the user must hear of.
    const bool failedEarlier = !std::cout;
    errno = 0;
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "quelvara-lab: cannot write standard output";
        if (!failedEarlier && errno != 0)
            std::cerr << ": " << std::strerror(errno);
        std::cerr << '\n';
        return status == ExitSuccess ? ExitFailedWork : status;
    }
    return status;
}
