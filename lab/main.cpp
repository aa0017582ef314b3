// quelvara-lab: the headless companion of the game. It reads and writes image
// files with QtGui's QImage, which needs no application object and no
// display, and never makes a window.

#include "lab/LabCommands.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const int status = RunLab(arguments, std::cout, std::cerr);
    std::cout.flush();
    return std::cout ? status : 1;
}
