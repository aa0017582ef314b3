#include "recognition/SideBySideLanes.h"

#include "recognition/MomentPasses.h"
#include "recognition/Processor.h"
#include "recognition/RoundedSum.h"

#include <cstdint>

#if defined(QUELVARA_X86_VECTORS)
#include <immintrin.h>
#endif

namespace {

// The lanes as two groups of four doubles, in two 256-bit registers. Two
// independent groups in one loop keep the processor busy while each group
// waits for its roundings.
constexpr int GroupLanes = 4;
constexpr int Groups = 2;
static_assert(GroupLanes * Groups == SideBySideLanes);
constexpr int Lanes = SideBySideLanes;

// One step of every lane done as the one-shape pass does it for one pixel.
void ExactStep(const LaneStep& step, LaneSums& sums)
{
    for (int lane = 0; lane < Lanes; ++lane) {
        CentralMoments mu = CentralMomentsOfLane(sums, lane);
        const float dx = step.x[lane] - sums.centroidX[lane];
        AddPixelTerms(mu, dx, dx * dx, RowOffsetsOf(step.y[lane], sums.centroidY[lane]));
        sums.mu02[lane] = mu.mu02;
        sums.mu11[lane] = mu.mu11;
        sums.mu20[lane] = mu.mu20;
        sums.mu03[lane] = mu.mu03;
        sums.mu12[lane] = mu.mu12;
        sums.mu21[lane] = mu.mu21;
        sums.mu30[lane] = mu.mu30;
    }
}

#if defined(QUELVARA_X86_VECTORS)
// The low and high four lanes of eight floats, widened to double.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256d LowLanes(__m256 v)
{
    return _mm256_cvtps_pd(_mm256_castps256_ps128(v));
}

[[gnu::target("avx2"), gnu::always_inline]] inline __m256d HighLanes(__m256 v)
{
    return _mm256_cvtps_pd(_mm256_extractf128_ps(v, 1));
}

// A double sum rounded to float and held as a double again, by Veltkamp's
// splitting: with C = 2^29 + 1, (a - C a) + C a is a rounded to the nearest
// number of 53 - 29 = 24 bits, which for a sum that is not halfway between
// two floats (those were sent to the exact step) is the nearest float. No
// sum comes near the float range's ends: sums are zero or at least 2^-126,
// and below 2^103 (offsets below 2^24, fewer than 2^31 pixels).
[[gnu::target("avx2"), gnu::always_inline]] inline __m256d RoundedToFloat(__m256d wide)
{
    constexpr double Splitter = 0x1p29 + 1;
    const __m256d scaled = _mm256_mul_pd(wide, _mm256_set1_pd(Splitter));
    return _mm256_add_pd(scaled, _mm256_sub_pd(wide, scaled));
}

// The steps from `first` on, every lane a chain of its own, each lane doing
// exactly the IEEE operations of ExactStep: the offsets as float
// differences and products, the products of floats exact in double, and the
// double sums rounded to float, as AddRounded rounds them unless they lie
// halfway between two floats. Stops before a step with a halfway sum in any
// lane (rare), and returns where it stopped. Nothing is called in the loop,
// so the sums stay in registers. AVX2 alone brings no fused multiply-add.
[[gnu::target("avx2")]] std::size_t StepsAvx2(const LaneStep* steps, std::size_t first, std::size_t count,
                                              LaneSums& sums)
{
    const __m256 centroidX = _mm256_load_ps(sums.centroidX);
    const __m256 centroidY = _mm256_load_ps(sums.centroidY);
    __m256 mu02 = _mm256_load_ps(sums.mu02);
    __m256 mu20 = _mm256_load_ps(sums.mu20);
    __m256 mu03 = _mm256_load_ps(sums.mu03);
    __m256d mu11[Groups], mu12[Groups], mu21[Groups], mu30[Groups];
#pragma GCC unroll 2
    for (int group = 0; group < Groups; ++group) {
        mu11[group] = _mm256_load_pd(sums.mu11 + group * GroupLanes);
        mu12[group] = _mm256_load_pd(sums.mu12 + group * GroupLanes);
        mu21[group] = _mm256_load_pd(sums.mu21 + group * GroupLanes);
        mu30[group] = _mm256_load_pd(sums.mu30 + group * GroupLanes);
    }
    std::size_t k = first;
    for (; k < count; ++k) {
        const LaneStep& step = steps[k];
        const __m256 dx = _mm256_sub_ps(_mm256_load_ps(step.x), centroidX);
        const __m256 dx2 = _mm256_mul_ps(dx, dx);
        const __m256 dy = _mm256_sub_ps(_mm256_load_ps(step.y), centroidY);
        const __m256 dy2 = _mm256_mul_ps(dy, dy);
        const __m256 dy3 = _mm256_mul_ps(dy2, dy);
        __m256d sum11[Groups], sum12[Groups], sum21[Groups], sum30[Groups];
        __m256i halfway = _mm256_setzero_si256();
#pragma GCC unroll 2
        for (int group = 0; group < Groups; ++group) {
            const __m256d dxWide = group == 0 ? LowLanes(dx) : HighLanes(dx);
            const __m256d dx2Wide = group == 0 ? LowLanes(dx2) : HighLanes(dx2);
            const __m256d dyWide = group == 0 ? LowLanes(dy) : HighLanes(dy);
            const __m256d dy2Wide = group == 0 ? LowLanes(dy2) : HighLanes(dy2);
            sum11[group] = _mm256_add_pd(mu11[group], _mm256_mul_pd(dxWide, dyWide));
            sum12[group] = _mm256_add_pd(mu12[group], _mm256_mul_pd(dxWide, dy2Wide));
            sum21[group] = _mm256_add_pd(mu21[group], _mm256_mul_pd(dx2Wide, dyWide));
            sum30[group] = _mm256_add_pd(mu30[group], _mm256_mul_pd(dx2Wide, dxWide));
            const __m256i products = _mm256_or_si256(HalfwayLanes(sum11[group]), HalfwayLanes(sum12[group]));
            const __m256i squares = _mm256_or_si256(HalfwayLanes(sum21[group]), HalfwayLanes(sum30[group]));
            halfway = _mm256_or_si256(halfway, _mm256_or_si256(products, squares));
        }
        if (!_mm256_testz_si256(halfway, halfway)) [[unlikely]]
            break;
#pragma GCC unroll 2
        for (int group = 0; group < Groups; ++group) {
            mu11[group] = RoundedToFloat(sum11[group]);
            mu12[group] = RoundedToFloat(sum12[group]);
            mu21[group] = RoundedToFloat(sum21[group]);
            mu30[group] = RoundedToFloat(sum30[group]);
        }
        mu02 = _mm256_add_ps(mu02, dy2);
        mu20 = _mm256_add_ps(mu20, dx2);
        mu03 = _mm256_add_ps(mu03, dy3);
    }
    _mm256_store_ps(sums.mu02, mu02);
    _mm256_store_ps(sums.mu20, mu20);
    _mm256_store_ps(sums.mu03, mu03);
#pragma GCC unroll 2
    for (int group = 0; group < Groups; ++group) {
        _mm256_store_pd(sums.mu11 + group * GroupLanes, mu11[group]);
        _mm256_store_pd(sums.mu12 + group * GroupLanes, mu12[group]);
        _mm256_store_pd(sums.mu21 + group * GroupLanes, mu21[group]);
        _mm256_store_pd(sums.mu30 + group * GroupLanes, mu30[group]);
    }
    return k;
}
#endif

} // namespace

void SumSteps(const LaneStep* steps, std::size_t count, LaneSums& sums)
{
    [[maybe_unused]] const bool sideBySide = HasAvx2();
    for (std::size_t k = 0; k < count; ++k) {
#if defined(QUELVARA_X86_VECTORS)
        if (sideBySide)
            k = StepsAvx2(steps, k, count, sums);
#endif
        if (k < count)
            ExactStep(steps[k], sums);
    }
}

CentralMoments CentralMomentsOfLane(const LaneSums& sums, int lane)
{
    CentralMoments mu;
    mu.mu02 = sums.mu02[lane];
    mu.mu11 = static_cast<float>(sums.mu11[lane]);
    mu.mu20 = sums.mu20[lane];
    mu.mu03 = sums.mu03[lane];
    mu.mu12 = static_cast<float>(sums.mu12[lane]);
    mu.mu21 = static_cast<float>(sums.mu21[lane]);
    mu.mu30 = static_cast<float>(sums.mu30[lane]);
    return mu;
}

