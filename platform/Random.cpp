/*
 * Seeds the C library generator from the clock and draws bounded numbers.
 */
#include "platform/Random.h"

#include <cstdlib>
#include <ctime>

void Randomize()
{
    std::srand(static_cast<unsigned>(std::time(nullptr)));
}

int RandomBelow(int n)
{
    if (n <= 0)
        return 0;
    return std::rand() % n;
}
