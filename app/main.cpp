// Quelvara: a shape-placement game and a live demonstration of shape
// recognition by Hu's seven moment invariants.

#include "app/EntryPoint.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    // The arguments after the program's name; a program may also be started
    // with none at all, not even its name (the page calls main so).
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    return RunQuelvara(arguments, std::cout, std::cerr);
}
