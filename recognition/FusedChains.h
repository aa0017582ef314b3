#pragma once
// The loop of the fused second pass (FusedSums.h): the seven sums of one
// shape in the eight lanes of one 256-bit register, one fused multiply-add of
// all seven per pixel. A template over the kind of run, so that it serves the
// runs of an image and, in the tests, pixels placed anywhere.
//
// A run type gives, through the functions RowOf, FirstColumnOf and LengthOf,
// its row and first column as floats and its number of pixels; its columns
// are the first one and those after it, each exact as a float.

#include "recognition/FusedSums.h"
#include "recognition/MomentPasses.h"
#include "recognition/Processor.h"
#include "recognition/RoundedSum.h"
#include "recognition/ShapeRuns.h"

#include <cstdint>
#include <span>

#if defined(QUELVARA_X86_VECTORS)
#include <immintrin.h>

inline float RowOf(const ShapeRun& run)
{
    return static_cast<float>(run.y);
}

inline float FirstColumnOf(const ShapeRun& run)
{
    return static_cast<float>(run.begin);
}

inline std::int32_t LengthOf(const ShapeRun& run)
{
    return run.end - run.begin;
}

namespace fused_chains_detail {

// The lane of each sum. The four sums of products fill the low half, where
// they are checked as four doubles.
enum Lane { Mu11, Mu12, Mu21, Mu30, Mu02, Mu20, Mu03, UnusedLane, LaneCount };

// A pixel's term of each sum as a product a * b, a float sum's term times 1
// (a float addition, which needs no check: AddPixelTerms says why):
//   lane  mu11 mu12 mu21 mu30 mu02 mu20 mu03 unused
//   a     dx   dx   dx2  dx2  1    dx2  1    0
//   b     dy   dy2  dy   dx   dy2  1    dy3  0
constexpr int LanesOfDx = (1 << Mu11) | (1 << Mu12);
constexpr int LanesOfDx2 = (1 << Mu21) | (1 << Mu30) | (1 << Mu20);
constexpr int LanesOfDxInB = 1 << Mu30;
static_assert(Mu11 == 0 && Mu12 == 1 && Mu21 == 2 && Mu30 == 3 && Mu02 == 4 && Mu20 == 5 && Mu03 == 6,
              "the factors below are written in this order of lanes");

// a's lanes that are the same for every pixel.
[[gnu::target("avx2,fma"), gnu::always_inline]] inline __m256 ConstantFactors()
{
    return _mm256_setr_ps(0, 0, 0, 0, 1, 0, 1, 0);
}

// b of a row, with lane Mu30 taken per pixel.
[[gnu::target("avx2,fma"), gnu::always_inline]] inline __m256 RowFactors(const RowOffsets& row)
{
    return _mm256_setr_ps(row.dy, row.dy2, row.dy, 0, row.dy2, 1, row.dy3, 0);
}

// True when a sum of products, formed in double, would lie halfway between
// two floats. Only then can the fused step round otherwise than Wide: Wide
// lands on a halfway point (a double) only from a sum within half its last
// place of it, which is less than half double's last place, so double lands
// there too. Where double lands halfway but Wide does not, or the exact sum is
// halfway itself, the exact step is taken needlessly but rightly. The product
// of two floats is exact in double, so the double fused multiply-add is the
// double sum. Sums below the normal range are ruled out by SumsStayNormal.
[[gnu::target("avx2,fma"), gnu::always_inline]] inline bool NeedsExactStep(__m256 sums, __m256 a, __m256 b)
{
    const __m256d low = _mm256_fmadd_pd(_mm256_cvtps_pd(_mm256_castps256_ps128(a)),
                                        _mm256_cvtps_pd(_mm256_castps256_ps128(b)),
                                        _mm256_cvtps_pd(_mm256_castps256_ps128(sums)));
    const __m256i halfway = HalfwayLanes(low);
    return !_mm256_testz_si256(halfway, halfway);
}

inline CentralMoments CentralMomentsOfLanes(const float (&lanes)[LaneCount])
{
    CentralMoments mu;
    mu.mu02 = lanes[Mu02];
    mu.mu11 = lanes[Mu11];
    mu.mu20 = lanes[Mu20];
    mu.mu03 = lanes[Mu03];
    mu.mu12 = lanes[Mu12];
    mu.mu21 = lanes[Mu21];
    mu.mu30 = lanes[Mu30];
    return mu;
}

// One pixel's step done as the one-shape pass does it, on the sums held in
// lanes. Rare: kept out of the loop.
[[gnu::noinline, gnu::cold]] inline void ExactStep(float (&lanes)[LaneCount], float dx, float dx2, const RowOffsets& row)
{
    CentralMoments mu = CentralMomentsOfLanes(lanes);
    AddPixelTerms(mu, dx, dx2, row);
    lanes[Mu02] = mu.mu02;
    lanes[Mu11] = mu.mu11;
    lanes[Mu20] = mu.mu20;
    lanes[Mu03] = mu.mu03;
    lanes[Mu12] = mu.mu12;
    lanes[Mu21] = mu.mu21;
    lanes[Mu30] = mu.mu30;
}

} // namespace fused_chains_detail

// The second pass over the runs about the centroid, as SumCentralMoments
// defines it, under the condition the check names (FusedCheck). The runs'
// pixels are visited in the order given.
template <FusedCheck check, class Run>
[[gnu::target("avx2,fma")]] CentralMoments SumCentralMomentsFused(std::span<const Run> runs, float centroidX,
                                                                  float centroidY)
{
    using namespace fused_chains_detail;
    const __m256 centroid = _mm256_set1_ps(centroidX);
    const __m256 one = _mm256_set1_ps(1);
    const __m256 constantFactors = ConstantFactors();
    __m256 sums = _mm256_setzero_ps();
    RowOffsets row;
    __m256 rowFactors = RowFactors(row);
    const Run* previous = nullptr;
    for (const Run& run : runs) {
        if (previous == nullptr || RowOf(run) != RowOf(*previous)) {
            row = RowOffsetsOf(RowOf(run), centroidY);
            rowFactors = RowFactors(row);
        }
        previous = &run;
        __m256 column = _mm256_set1_ps(FirstColumnOf(run));
        for (std::int32_t pixel = 0, length = LengthOf(run); pixel < length; ++pixel) {
            // dx and dx2 are rounded once each, as the float operations do.
            const __m256 dx = _mm256_sub_ps(column, centroid);
            const __m256 dx2 = _mm256_mul_ps(dx, dx);
            const __m256 a = _mm256_blend_ps(_mm256_blend_ps(constantFactors, dx, LanesOfDx), dx2, LanesOfDx2);
            const __m256 b = _mm256_blend_ps(rowFactors, dx, LanesOfDxInB);
            column = _mm256_add_ps(column, one);
            if constexpr (check == FusedCheck::HalfwaySums) {
                if (NeedsExactStep(sums, a, b)) [[unlikely]] {
                    alignas(32) float lanes[LaneCount];
                    _mm256_store_ps(lanes, sums);
                    ExactStep(lanes, _mm256_cvtss_f32(dx), _mm256_cvtss_f32(dx2), row);
                    sums = _mm256_load_ps(lanes);
                    continue;
                }
            }
            sums = _mm256_fmadd_ps(a, b, sums);
        }
    }
    alignas(32) float lanes[LaneCount];
    _mm256_store_ps(lanes, sums);
    return CentralMomentsOfLanes(lanes);
}

#endif
