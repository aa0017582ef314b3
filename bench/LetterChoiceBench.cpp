// Speed and memory of make-set's choice of 30 letters among many: each
// letter drawn in the sans typeface in 20 poses and compared with every
// other, then one letter going at a time. The measurement grows with the
// square of the letters, and so does the memory; the goings follow each
// other at a small cost each.
//
// The goal, in the default build (RelWithDebInfo): 240 letters in well
// under 2 seconds, and the most letters make-set takes (1000) in seconds,
// not minutes, on one core.

#include "lab/FontSystem.h"
#include "lab/LetterChoice.h"
#include "sample/PoseWalks.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Distinct letters Liberation Sans draws: Latin with its accents, Cyrillic
// and Vietnamese Latin.
std::vector<LetterCandidate> Letters(int count)
{
    const struct {
        char32_t first;
        char32_t last;
    } ranges[] = {{0x00C0, 0x024F}, {0x0400, 0x0481}, {0x048A, 0x04FF}, {0x1E00, 0x1E9B}, {0x1EA0, 0x1EF9}};
    std::vector<LetterCandidate> letters;
    for (const auto& range : ranges)
        for (char32_t code = range.first; code <= range.last && int(letters.size()) < count; ++code)
            letters.push_back({QString::fromUcs4(&code, 1), true});
    return letters;
}

void BM_LabChooseLetters(benchmark::State& state)
{
    StartFontSystem();
    const std::vector<LetterCandidate> letters = Letters(int(state.range(0)));
    const std::vector<Pose> poses = RandomPoses(20, 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(ChooseLetters(letters, 30, "Liberation Sans", poses));
    state.counters["letters"] = double(letters.size());
}

BENCHMARK(BM_LabChooseLetters)->Arg(240)->Arg(800)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
