/*
 * Wraps the C library's generator; a seed stored for tests overrides the clock at each Randomize
 * call.
 */
#include "platform/desktop/Random.h"

#include <cstdlib>
#include <ctime>

namespace {
// Negative means the clock seeds.
long long seedForTesting = -1;
}

void SetRandomizeSeedForTesting(long long seed)
{
    seedForTesting = seed;
}

void Randomize()
{
    if (seedForTesting >= 0)
        std::srand(static_cast<unsigned>(seedForTesting));
    else
        std::srand(static_cast<unsigned>(std::time(nullptr)));
}

int RandomBelow(int n)
{
    if (n <= 0)
        return 0;
    return std::rand() % n;
}
