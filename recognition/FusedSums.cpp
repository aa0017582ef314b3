#include "recognition/FusedSums.h"

#include "recognition/FusedChains.h"

#include <algorithm>
#include <array>

#if defined(QUELVARA_X86_VECTORS)
namespace {

// The most columns whose factors are found beforehand: more than a sample is
// wide. A shape spread wider has each pixel's found as it comes.
constexpr int TableColumns = 256;

// The pass with each column's factors found once, in a table, instead of at
// every pixel of the column: the same values, so the same sums.
template <FusedCheck check>
[[gnu::target("avx2,fma")]] CentralMoments SumsByColumnTable(std::span<const ShapeRun> runs, const Centroid& centroid)
{
    using namespace fused_chains_detail;
    int first = 0;
    int end = 0;
    if (!runs.empty()) {
        first = runs.front().begin;
        end = runs.front().end;
        for (const ShapeRun& run : runs) {
            first = std::min(first, run.begin);
            end = std::max(end, run.end);
        }
    }
    if (end - first > TableColumns)
        return SumCentralMomentsFused<check, ShapeRun>(runs, centroid.x, centroid.y);
    std::array<PassColumn, TableColumns> table;
    for (int column = first; column < end; ++column)
        table[column - first] = PassColumnOf(static_cast<float>(column), centroid.x);
    return FusedPass<check>(runs, centroid.y,
                            [&](const ShapeRun& run) { return table.data() + (run.begin - first); });
}

} // namespace
#endif

CentralMoments SumCentralMomentsFused(std::span<const ShapeRun> runs, const Centroid& centroid, FusedCheck check)
{
#if defined(QUELVARA_X86_VECTORS)
    switch (check) {
    case FusedCheck::None:
        return SumsByColumnTable<FusedCheck::None>(runs, centroid);
    case FusedCheck::HalfwaySums:
        break;
    }
    return SumsByColumnTable<FusedCheck::HalfwaySums>(runs, centroid);
#else
    (void)check; // no fused multiply-add here: the defined sums, step by step
    return SumCentralMomentsPixelByPixel(runs, centroid);
#endif
}
