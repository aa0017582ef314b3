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

// What a pixel's step takes from its column: a, and the column offset that
// b takes in lane Mu30; and for the check, a's four low lanes and the offset
// in double. The same for every pixel of a column, so a pass over a shape's
// runs can find them once for each column.
struct PassColumn {
    __m256 a;
    __m256 dx; // in every lane
    __m256d lowA;
    __m256d wideDx; // in every lane
};

// dx and dx2 are rounded once each, as the float operations do.
[[gnu::target("avx2,fma"), gnu::always_inline]] inline PassColumn PassColumnOf(float column, float centroidX)
{
    const __m256 dx = _mm256_sub_ps(_mm256_set1_ps(column), _mm256_set1_ps(centroidX));
    const __m256 dx2 = _mm256_mul_ps(dx, dx);
    PassColumn pass;
    pass.a = _mm256_blend_ps(_mm256_blend_ps(ConstantFactors(), dx, LanesOfDx), dx2, LanesOfDx2);
    pass.dx = dx;
    pass.lowA = _mm256_cvtps_pd(_mm256_castps256_ps128(pass.a));
    pass.wideDx = _mm256_cvtps_pd(_mm256_castps256_ps128(dx));
    return pass;
}

// What a pixel's step takes from its row: b with lane Mu30 left to the
// column, b's four low lanes in double for the check, and the offsets for
// the exact step.
struct PassRow {
    __m256 b;
    __m256d lowB;
    RowOffsets offsets;
};

[[gnu::target("avx2,fma"), gnu::always_inline]] inline PassRow PassRowOf(float y, float centroidY)
{
    PassRow pass;
    pass.offsets = RowOffsetsOf(y, centroidY);
    const RowOffsets& row = pass.offsets;
    pass.b = _mm256_setr_ps(row.dy, row.dy2, row.dy, 0, row.dy2, 1, row.dy3, 0);
    pass.lowB = _mm256_cvtps_pd(_mm256_castps256_ps128(pass.b));
    return pass;
}

// The fused step of a pixel: every sum gets its term, rounded once.
[[gnu::target("avx2,fma"), gnu::always_inline]] inline __m256 FusedStep(__m256 sums, const PassColumn& column,
                                                                        const PassRow& row)
{
    return _mm256_fmadd_ps(column.a, _mm256_blend_ps(row.b, column.dx, LanesOfDxInB), sums);
}

// All ones in the lanes where the pixel's sum of products, formed in double,
// lies halfway between two floats. Only there can the fused step round
// otherwise than Wide: Wide lands on a halfway point (a double) only from a
// sum within half its last place of it, which is less than half double's
// last place, so double lands there too. Where double lands halfway but Wide
// does not, or the exact sum is halfway itself, the exact step is taken
// needlessly but rightly. The product of two floats is exact in double, so
// the double fused multiply-add is the double sum. Sums below the normal
// range are ruled out by SumsStayNormal.
[[gnu::target("avx2,fma"), gnu::always_inline]] inline __m256i HalfwaySums(__m256 sums, const PassColumn& column,
                                                                           const PassRow& row)
{
    const __m256d lowB = _mm256_blend_pd(row.lowB, column.wideDx, LanesOfDxInB);
    return HalfwayLanes(_mm256_fmadd_pd(column.lowA, lowB, _mm256_cvtps_pd(_mm256_castps256_ps128(sums))));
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

// A run's pixels from the sums before it, each step checked on its own and,
// where it lands halfway, done as the one-shape pass does it. Rare: a run
// comes here only when a step of it needed the exact step.
template <class Columns>
[[gnu::target("avx2,fma"), gnu::noinline, gnu::cold]] __m256 AddRunStepByStep(__m256 sums, const Columns& columns,
                                                                              std::int32_t length, const PassRow& row)
{
    for (std::int32_t pixel = 0; pixel < length; ++pixel) {
        const PassColumn& column = columns[pixel];
        const __m256i halfway = HalfwaySums(sums, column, row);
        if (_mm256_testz_si256(halfway, halfway)) {
            sums = FusedStep(sums, column, row);
            continue;
        }
        alignas(32) float lanes[LaneCount];
        alignas(32) float a[LaneCount];
        _mm256_store_ps(lanes, sums);
        _mm256_store_ps(a, column.a);
        ExactStep(lanes, a[Mu11], a[Mu21], row.offsets); // dx and dx2
        sums = _mm256_load_ps(lanes);
    }
    return sums;
}

// A run's pixels added to the sums, columns[i] giving its i-th pixel's
// column. With the check, the steps' halfway lanes are gathered and looked
// at once the run is done, so that the loop does not branch at every pixel:
// as long as none was found, every step started from the right sums and
// rounded as Wide does. Where one was, the run is done again from the sums
// before it, step by step.
template <FusedCheck check, class Columns>
[[gnu::target("avx2,fma"), gnu::always_inline]] inline __m256 AddRun(__m256 sums, const Columns& columns,
                                                                     std::int32_t length, const PassRow& row)
{
    if constexpr (check == FusedCheck::None) {
        for (std::int32_t pixel = 0; pixel < length; ++pixel)
            sums = FusedStep(sums, columns[pixel], row);
        return sums;
    } else {
        const __m256 before = sums;
        __m256i halfway = _mm256_setzero_si256();
        for (std::int32_t pixel = 0; pixel < length; ++pixel) {
            const PassColumn& column = columns[pixel];
            halfway = _mm256_or_si256(halfway, HalfwaySums(sums, column, row));
            sums = FusedStep(sums, column, row);
        }
        if (!_mm256_testz_si256(halfway, halfway)) [[unlikely]]
            return AddRunStepByStep(before, columns, length, row);
        return sums;
    }
}

// The pass over the runs, columnsOf(run) giving the columns of a run's
// pixels for AddRun.
template <FusedCheck check, class Run, class ColumnsOf>
[[gnu::target("avx2,fma"), gnu::always_inline]] inline CentralMoments FusedPass(std::span<const Run> runs,
                                                                                float centroidY,
                                                                                const ColumnsOf& columnsOf)
{
    __m256 sums = _mm256_setzero_ps();
    PassRow row{};
    const Run* previous = nullptr;
    for (const Run& run : runs) {
        if (previous == nullptr || RowOf(run) != RowOf(*previous))
            row = PassRowOf(RowOf(run), centroidY);
        previous = &run;
        sums = AddRun<check>(sums, columnsOf(run), LengthOf(run), row);
    }
    alignas(32) float lanes[LaneCount];
    _mm256_store_ps(lanes, sums);
    return CentralMomentsOfLanes(lanes);
}

// A run's columns found pixel by pixel from its first.
class ColumnsFromFirst {
public:
    ColumnsFromFirst(float first, float centroidX) : first_(first), centroidX_(centroidX) {}

    [[gnu::target("avx2,fma"), gnu::always_inline]] PassColumn operator[](std::int32_t pixel) const
    {
        return PassColumnOf(first_ + static_cast<float>(pixel), centroidX_);
    }

private:
    float first_;
    float centroidX_;
};

} // namespace fused_chains_detail

// The second pass over the runs about the centroid, as SumCentralMoments
// defines it, under the condition the check names (FusedCheck). The runs'
// pixels are visited in the order given; each pixel's column is found as it
// comes.
template <FusedCheck check, class Run>
[[gnu::target("avx2,fma")]] CentralMoments SumCentralMomentsFused(std::span<const Run> runs, float centroidX,
                                                                  float centroidY)
{
    using namespace fused_chains_detail;
    return FusedPass<check>(runs, centroidY,
                            [centroidX](const Run& run) { return ColumnsFromFirst(FirstColumnOf(run), centroidX); });
}

#endif
