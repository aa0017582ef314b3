#include "platform/web/GlibcRandom.h"

namespace {
constexpr std::int64_t Multiplier = 16807;
constexpr std::int64_t Modulus = 2147483647; // 2^31 - 1
} // namespace

void GlibcRandom::Seed(unsigned seed)
{
    // A seed of 0 is taken as 1, as the C library takes it.
    std::int64_t word = seed == 0 ? 1 : std::int32_t(seed);
    state_[0] = std::int32_t(word);
    for (int i = 1; i < Lag; ++i) {
        // 16807 x word modulo 2^31 - 1 without overflow (Schrage's method), on
        // the signed 32-bit word as the library computes it.
        const std::int64_t high = word / 127773;
        const std::int64_t low = word % 127773;
        word = Multiplier * low - 2836 * high;
        if (word < 0)
            word += Modulus;
        state_[i] = std::int32_t(word);
    }
    front_ = ShortLag;
    rear_ = 0;
    for (int i = 0; i < WarmUp; ++i)
        Next();
}

int GlibcRandom::Next()
{
    const std::uint32_t sum = std::uint32_t(state_[front_]) + std::uint32_t(state_[rear_]);
    state_[front_] = std::int32_t(sum);
    front_ = (front_ + 1) % Lag;
    rear_ = (rear_ + 1) % Lag;
    return int(sum >> 1);
}
