#pragma once
// The pseudo-random generator of the GNU C library's rand() and srand(), so
// that the page draws the same numbers from the same seed as the desktop
// does: an additive feedback generator over 34 words of state
// (r[i] = r[i-3] + r[i-31]), seeded by 16807 x seed modulo 2^31 - 1 and run
// 310 steps before the first value. Values lie from 0 to 2^31 - 1.

#include <array>
#include <cstdint>

class GlibcRandom {
public:
    explicit GlibcRandom(unsigned seed = 1) { Seed(seed); }

    void Seed(unsigned seed);
    int Next();

private:
    static constexpr int Lag = 31;
    static constexpr int ShortLag = 3;
    static constexpr int WarmUp = 310;
    std::array<std::int32_t, Lag> state_{};
    int front_ = ShortLag; // the taps of the next step
    int rear_ = 0;
};
