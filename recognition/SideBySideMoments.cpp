#include "recognition/SideBySideMoments.h"

#include "recognition/MomentPasses.h"
#include "recognition/RoundedSum.h"
#include "recognition/SideBySideSums.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define QUELVARA_SIDE_BY_SIDE_AVX2 1
#endif

namespace {

// Shapes measured together: two 256-bit registers of four doubles each. Two
// independent groups in one loop keep the processor busy while each group
// waits for its roundings.
constexpr int GroupLanes = 4;
constexpr int Groups = 2;
constexpr int Lanes = GroupLanes * Groups;
static_assert(Lanes == SideBySideLanes);

// One pixel of each lane's shape, in the order of the second pass: its
// column and row (exact as floats). A lane whose shape has no pixel left
// takes its own centroid, whose offsets are +0: adding +0 leaves every sum as
// it is (no sum is ever -0, since it starts at +0 and +0 + -0 is +0).
struct alignas(64) LaneStep {
    alignas(32) float x[Lanes];
    alignas(32) float y[Lanes];
};

// Each lane's centroid and seven sums. The four sums of product terms are
// kept as doubles holding their float values, the form in which they are
// added.
struct alignas(32) LaneSums {
    float centroidX[Lanes] = {};
    float centroidY[Lanes] = {};
    float mu02[Lanes] = {};
    float mu20[Lanes] = {};
    float mu03[Lanes] = {};
    double mu11[Lanes] = {};
    double mu12[Lanes] = {};
    double mu21[Lanes] = {};
    double mu30[Lanes] = {};
};

// One step of every lane done as SumCentralMoments does it for one pixel.
// The offsets are float differences and products of floats: each is the
// exact value rounded once, as RowOffsetsOf rounds it.
void ExactStep(const LaneStep& step, LaneSums& sums)
{
    for (int lane = 0; lane < Lanes; ++lane) {
        const float dx = step.x[lane] - sums.centroidX[lane];
        const float dx2 = dx * dx;
        const float dy = step.y[lane] - sums.centroidY[lane];
        const float dy2 = dy * dy;
        const float dy3 = dy2 * dy;
        sums.mu02[lane] += dy2;
        sums.mu11[lane] = AddRounded(static_cast<float>(sums.mu11[lane]), double(dx) * dy);
        sums.mu20[lane] += dx2;
        sums.mu03[lane] += dy3;
        sums.mu12[lane] = AddRounded(static_cast<float>(sums.mu12[lane]), double(dx) * dy2);
        sums.mu21[lane] = AddRounded(static_cast<float>(sums.mu21[lane]), double(dx2) * dy);
        sums.mu30[lane] = AddRounded(static_cast<float>(sums.mu30[lane]), double(dx2) * dx);
    }
}

// Every value of a lane is a multiple of a power of two that its centroid
// sets: a column offset x - cx is a multiple of the smaller of 1 and the unit
// in the last place of cx (at least 2^-42 when cx is 0 or at least 2^-19),
// rounding it to float keeps that, and so do the products and the rounded
// sums. With both centroid values 0 or at least 2^-19, every term and sum is
// a multiple of 2^-126 (three offsets at 2^-42 each at worst): a sum is then
// either zero or a normal float, so AddRounded's test for sums below the
// smallest normal float never holds, and the lanes test for halfway sums
// alone. Shapes with a centroid value between 0 and 2^-19 (more than 2^19
// pixels in the first column) are measured the scalar way.
constexpr float SmallestSideBySideCentroid = 0x1p-19f;

bool FitsSideBySide(const Centroid& centroid)
{
    const auto fits = [](float c) { return c == 0 || c >= SmallestSideBySideCentroid; };
    return fits(centroid.x) && fits(centroid.y);
}

#if defined(QUELVARA_SIDE_BY_SIDE_AVX2)
// All ones in the lanes where the double sum lies halfway between two floats,
// where AddRounded takes its exact step instead of rounding the double.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i Halfway(__m256d wide)
{
    using namespace rounded_sum_detail;
    const __m256i bits = _mm256_castpd_si256(wide);
    return _mm256_cmpeq_epi64(_mm256_and_si256(bits, _mm256_set1_epi64x(std::int64_t(DroppedMask))),
                              _mm256_set1_epi64x(std::int64_t(HalfwayBits)));
}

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
            const __m256i products = _mm256_or_si256(Halfway(sum11[group]), Halfway(sum12[group]));
            const __m256i squares = _mm256_or_si256(Halfway(sum21[group]), Halfway(sum30[group]));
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

bool HasAvx2()
{
#if defined(QUELVARA_SIDE_BY_SIDE_AVX2)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2;
#else
    return false; // other processors (WebAssembly) sum one shape at a time
#endif
}

// The steps, side by side where the processor can, and every step exactly
// where it cannot.
void SumSteps(const LaneStep* steps, std::size_t count, LaneSums& sums)
{
    [[maybe_unused]] const bool sideBySide = HasAvx2();
    for (std::size_t k = 0; k < count; ++k) {
#if defined(QUELVARA_SIDE_BY_SIDE_AVX2)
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

// Steps are written and summed a chunk at a time, small enough to stay in
// the first-level cache between the writing and the summing.
constexpr std::size_t ChunkSteps = 256;

// Where a lane's shape has got to: its pixels are written into the lane's
// steps in the order of the second pass, then its centroid.
struct LaneCursor {
    const ShapeRun* run = nullptr;
    const ShapeRun* end = nullptr;
    int column = 0;
    float centroidX = 0;
    float centroidY = 0;
};

LaneCursor CursorOf(std::span<const ShapeRun> runs, const Centroid& centroid)
{
    LaneCursor cursor;
    cursor.run = runs.data();
    cursor.end = runs.data() + runs.size();
    cursor.column = runs.empty() ? 0 : runs.front().begin;
    cursor.centroidX = centroid.x;
    cursor.centroidY = centroid.y;
    return cursor;
}

// Writes the lane's next `count` steps and moves the cursor on.
void FillLane(LaneCursor& cursor, int lane, LaneStep* steps, std::size_t count)
{
    std::size_t k = 0;
    while (k < count && cursor.run != cursor.end) {
        const float y = static_cast<float>(cursor.run->y);
        const std::int64_t room = std::int64_t(cursor.column) + std::int64_t(count - k);
        const int stop = static_cast<int>(std::min<std::int64_t>(cursor.run->end, room));
        for (; cursor.column < stop; ++cursor.column, ++k) {
            steps[k].x[lane] = static_cast<float>(cursor.column);
            steps[k].y[lane] = y;
        }
        if (cursor.column == cursor.run->end && ++cursor.run != cursor.end)
            cursor.column = cursor.run->begin;
    }
    for (; k < count; ++k) {
        steps[k].x[lane] = cursor.centroidX;
        steps[k].y[lane] = cursor.centroidY;
    }
}

} // namespace

void MomentsOfShapes(std::span<const std::span<const ShapeRun>> shapes, std::span<ShapeMoments> results)
{
    assert(shapes.size() == results.size());
    // Processors without AVX2 measure one shape after the other.
    if (!HasAvx2()) {
        for (std::size_t i = 0; i < shapes.size(); ++i)
            results[i] = MomentsOfRuns(shapes[i]);
        return;
    }
    std::vector<Centroid> centroids(shapes.size());
    std::vector<std::size_t> measured; // the shapes with pixels
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        centroids[i] = FindCentroid(shapes[i]);
        if (centroids[i].pixelCount == 0)
            results[i] = ShapeMoments{};
        else if (!FitsSideBySide(centroids[i]))
            results[i] = MomentsOfRuns(shapes[i]);
        else
            measured.push_back(i);
    }
    // Shapes of like size side by side, so that few lanes run empty.
    std::stable_sort(measured.begin(), measured.end(), [&](std::size_t a, std::size_t b) {
        return centroids[a].pixelCount > centroids[b].pixelCount;
    });

    std::vector<LaneStep> steps(ChunkSteps);
    for (std::size_t first = 0; first < measured.size(); first += Lanes) {
        const std::size_t last = std::min(first + Lanes, measured.size());
        const std::size_t count = static_cast<std::size_t>(centroids[measured[first]].pixelCount);
        LaneSums sums;
        std::array<LaneCursor, Lanes> cursors;
        for (int lane = 0; lane < Lanes; ++lane) {
            const bool used = first + lane < last;
            const std::size_t shape = used ? measured[first + lane] : 0;
            const Centroid centroid = used ? centroids[shape] : Centroid{};
            sums.centroidX[lane] = centroid.x;
            sums.centroidY[lane] = centroid.y;
            cursors[lane] = CursorOf(used ? shapes[shape] : std::span<const ShapeRun>{}, centroid);
        }
        for (std::size_t done = 0; done < count; done += ChunkSteps) {
            const std::size_t chunk = std::min(ChunkSteps, count - done);
            for (int lane = 0; lane < Lanes; ++lane)
                FillLane(cursors[lane], lane, steps.data(), chunk);
            SumSteps(steps.data(), chunk, sums);
        }
        for (std::size_t shape = first; shape < last; ++shape) {
            const int lane = static_cast<int>(shape - first);
            const Centroid& centroid = centroids[measured[shape]];
            results[measured[shape]] = MomentsFromCentralMoments(centroid.pixelCount, centroid.x, centroid.y,
                                                                 CentralMomentsOfLane(sums, lane));
        }
    }
}

std::vector<CentralMoments> SumCentralMomentsSideBySide(std::span<const LanePixels> lanes)
{
    assert(lanes.size() <= std::size_t(Lanes));
    std::size_t count = 0;
    for (const LanePixels& lane : lanes)
        count = std::max(count, lane.pixels.size());
    std::vector<LaneStep> steps(count);
    LaneSums sums;
    for (std::size_t lane = 0; lane < lanes.size(); ++lane) {
        assert(FitsSideBySide(Centroid{0, lanes[lane].centroidX, lanes[lane].centroidY}));
        sums.centroidX[lane] = lanes[lane].centroidX;
        sums.centroidY[lane] = lanes[lane].centroidY;
        for (std::size_t k = 0; k < count; ++k) {
            const bool pixel = k < lanes[lane].pixels.size();
            steps[k].x[lane] = pixel ? lanes[lane].pixels[k][0] : lanes[lane].centroidX;
            steps[k].y[lane] = pixel ? lanes[lane].pixels[k][1] : lanes[lane].centroidY;
        }
    }
    SumSteps(steps.data(), count, sums);
    std::vector<CentralMoments> result;
    for (std::size_t lane = 0; lane < lanes.size(); ++lane)
        result.push_back(CentralMomentsOfLane(sums, static_cast<int>(lane)));
    return result;
}
