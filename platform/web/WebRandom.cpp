#include "platform/desktop/Random.h"

#include "platform/web/GlibcRandom.h"

#include <emscripten/emscripten.h>

#include <ctime>

namespace {
GlibcRandom generator;
long long seedForTesting = -1;
}

void SetRandomizeSeedForTesting(long long seed)
{
    seedForTesting = seed;
}

void Randomize()
{
    if (seedForTesting >= 0)
        generator.Seed(static_cast<unsigned>(seedForTesting));
    else
        generator.Seed(static_cast<unsigned>(std::time(nullptr)));
}

int RandomBelow(int n)
{
    if (n <= 0)
        return 0;
    return generator.Next() % n;
}

// The page's seed for its tests (the page's address with ?seed=N): the game
// then draws what the desktop's draws from the same seed.
extern "C" EMSCRIPTEN_KEEPALIVE void quelvara_seed_random(int seed)
{
    SetRandomizeSeedForTesting(seed);
}
