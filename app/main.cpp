// Quelvara: a shape-placement game and a live demonstration of shape
// recognition by Hu's seven moment invariants.

#include "app/EntryPoint.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    return RunQuelvara(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
