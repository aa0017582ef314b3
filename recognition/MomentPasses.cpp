#include "recognition/MomentPasses.h"

#include "recognition/EvaluationPrecision.h"
#include "recognition/FusedSums.h"
#include "recognition/Processor.h"
#include "recognition/RoundedSum.h"
#include "recognition/WideExactness.h"

namespace {

// The sum of the columns begin ... end - 1.
std::int64_t ColumnSumOf(const ShapeRun& run)
{
    const std::int64_t n = run.end - run.begin;
    return n * (std::int64_t{run.begin} + run.end - 1) / 2;
}

// See SumsStayNormal.
constexpr float SmallestCentroidKeepingSumsNormal = 0x1p-19f;

} // namespace

Centroid FindCentroid(std::span<const ShapeRun> runs)
{
    std::int64_t count = 0;
    std::int64_t columnTotal = 0;
    std::int64_t rowTotal = 0;
    for (const ShapeRun& run : runs) {
        count += run.end - run.begin;
        columnTotal += ColumnSumOf(run);
        rowTotal += std::int64_t{run.y} * (run.end - run.begin);
    }
    float columnSum = static_cast<float>(columnTotal);
    float rowSum = static_cast<float>(rowTotal);
    if (columnTotal > LargestExactFloatSum || rowTotal > LargestExactFloatSum) {
        // Beyond 2^24 the float sums round: each is added pixel by pixel, as
        // the sums are defined, rounded after every addition.
        columnSum = 0;
        rowSum = 0;
        for (const ShapeRun& run : runs) {
            for (int x = run.begin; x < run.end; ++x) {
                columnSum += static_cast<float>(x);
                rowSum += static_cast<float>(run.y);
            }
        }
    }
    Centroid centroid;
    centroid.pixelCount = static_cast<std::int32_t>(count);
    if (count > 0) {
        centroid.x = Rounded(Wide(columnSum) / count);
        centroid.y = Rounded(Wide(rowSum) / count);
    }
    return centroid;
}

void AddPixelTerms(CentralMoments& mu, float dx, float dx2, const RowOffsets& row)
{
    // A product term is the exact product of two 32-bit factors (48 bits,
    // exact in double), added without rounding it first. A float term added
    // to a float sum needs no care: the exact sum of two 24-bit significands
    // rounded first to 64 bits and then to 24 is that sum rounded to 24 bits
    // at once, which the float addition gives.
    mu.mu02 += row.dy2;
    mu.mu11 = AddRounded(mu.mu11, double(dx) * row.dy);
    mu.mu20 += dx2;
    mu.mu03 += row.dy3;
    mu.mu12 = AddRounded(mu.mu12, double(dx) * row.dy2);
    mu.mu21 = AddRounded(mu.mu21, double(dx2) * row.dy);
    mu.mu30 = AddRounded(mu.mu30, double(dx2) * dx);
}

CentralMoments SumCentralMomentsPixelByPixel(std::span<const ShapeRun> runs, const Centroid& centroid)
{
    CentralMoments mu;
    const ShapeRun* previous = nullptr;
    RowOffsets row;
    for (const ShapeRun& run : runs) {
        if (previous == nullptr || run.y != previous->y)
            row = RowOffsetsOf(static_cast<float>(run.y), centroid.y);
        previous = &run;
        for (int x = run.begin; x < run.end; ++x) {
            // The difference and the product of two floats, each rounded
            // once: the float operations give the same values as Wide ones.
            const float dx = static_cast<float>(x) - centroid.x;
            AddPixelTerms(mu, dx, dx * dx, row);
        }
    }
    return mu;
}

SecondPass SecondPassFor(std::span<const ShapeRun> runs, const Centroid& centroid)
{
    if (HasAvx2AndFma()) {
        // A fused multiply-add rounds the exact sum once, as Wide does when
        // its sum is exact: when that is proven for every step, no step is
        // checked.
        if (SecondPassIsExactInWide(runs, centroid))
            return SecondPass::FusedProvenExact;
        if (SumsStayNormal(centroid.x, centroid.y))
            return SecondPass::FusedChecked;
    }
    return SecondPass::PixelByPixel;
}

CentralMoments SumCentralMoments(std::span<const ShapeRun> runs, const Centroid& centroid)
{
    switch (SecondPassFor(runs, centroid)) {
    case SecondPass::FusedProvenExact:
        return SumCentralMomentsFused(runs, centroid, FusedCheck::None);
    case SecondPass::FusedChecked:
        return SumCentralMomentsFused(runs, centroid, FusedCheck::HalfwaySums);
    case SecondPass::PixelByPixel:
        break;
    }
    return SumCentralMomentsPixelByPixel(runs, centroid);
}

bool SumsStayNormal(float centroidX, float centroidY)
{
    const auto keeps = [](float c) { return c == 0 || c >= SmallestCentroidKeepingSumsNormal; };
    return keeps(centroidX) && keeps(centroidY);
}
