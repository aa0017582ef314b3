#include "recognition/Moments.h"

#include "recognition/CountPower.h"
#include "recognition/EvaluationPrecision.h"
#include "recognition/MomentPasses.h"
#include "recognition/RoundedSum.h"

#include <cmath>
#include <vector>

namespace {

// The first pass's sums are exact in 32-bit floats while they stay at or
// below 2^24; summed as integers they give the same floats.
constexpr std::int64_t LargestExactFloatSum = std::int64_t{1} << 24;

// The sum of the columns begin ... end - 1.
std::int64_t ColumnSumOf(const ShapeRun& run)
{
    const std::int64_t n = run.end - run.begin;
    return n * (std::int64_t{run.begin} + run.end - 1) / 2;
}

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

RowOffsets RowOffsetsOf(std::int32_t y, const Centroid& centroid)
{
    RowOffsets row;
    row.dy = Rounded(Wide(y) - centroid.y);
    row.dy2 = Rounded(Wide(row.dy) * row.dy);
    row.dy3 = Rounded(Wide(row.dy2) * row.dy);
    return row;
}

namespace {

// Second pass, in the same order as the first. A product term is the exact
// product of two 32-bit factors (48 bits, exact in double), added without
// rounding it first.
CentralMoments SumCentralMoments(std::span<const ShapeRun> runs, Centroid centroid)
{
    CentralMoments mu;
    int rowOfOffsets = -1;
    RowOffsets row;
    for (const ShapeRun& run : runs) {
        if (run.y != rowOfOffsets) {
            rowOfOffsets = run.y;
            row = RowOffsetsOf(run.y, centroid);
        }
        const float dy = row.dy, dy2 = row.dy2, dy3 = row.dy3;
        for (int x = run.begin; x < run.end; ++x) {
            // The difference and the product of two floats, each rounded
            // once: the float operations give the same values as Wide ones.
            // A float term added to a float sum likewise: the exact sum of two
            // 24-bit significands rounded first to 64 bits and then to 24 is
            // that sum rounded to 24 bits at once.
            const float dx = static_cast<float>(x) - centroid.x;
            const float dx2 = dx * dx;
            mu.mu02 += dy2;
            mu.mu11 = AddRounded(mu.mu11, double(dx) * dy);
            mu.mu20 += dx2;
            mu.mu03 += dy3;
            mu.mu12 = AddRounded(mu.mu12, double(dx) * dy2);
            mu.mu21 = AddRounded(mu.mu21, double(dx2) * dy);
            mu.mu30 = AddRounded(mu.mu30, double(dx2) * dx);
        }
    }
    return mu;
}

// Hu's seven invariants of the normalised moments; each is evaluated in Wide
// and rounded once. phi7 changes sign when the shape is mirrored.
void ComputeInvariants(ShapeMoments& m)
{
    const Wide eta02 = m.eta02, eta11 = m.eta11, eta20 = m.eta20;
    const Wide eta03 = m.eta03, eta12 = m.eta12, eta21 = m.eta21, eta30 = m.eta30;

    // The terms the formulas share, each computed as the formulas compute it.
    const Wide secondDiff = eta20 - eta02;
    const Wide a = eta30 - 3 * eta12;
    const Wide b = 3 * eta21 - eta03;
    const Wide s = eta30 + eta12;
    const Wide t = eta21 + eta03;

    // phi1 = eta20 + eta02
    m.phi1 = Rounded(eta20 + eta02);
    // phi2 = (eta20 - eta02)^2 + 4 eta11^2
    m.phi2 = Rounded(secondDiff * secondDiff + 4 * (eta11 * eta11));
    // phi3 = (eta30 - 3 eta12)^2 + (3 eta21 - eta03)^2 = a^2 + b^2
    m.phi3 = Rounded(a * a + b * b);
    // phi4 = (eta30 + eta12)^2 + (eta21 + eta03)^2 = s^2 + t^2
    m.phi4 = Rounded(s * s + t * t);
    // phi5 = a s [s^2 - 3 t^2] + b t [3 s^2 - t^2]
    m.phi5 = Rounded(a * s * (s * s - 3 * (t * t)) + b * t * (3 * (s * s) - t * t));
    // phi6 = (eta20 - eta02) [s^2 - t^2] + 4 eta11 s t
    m.phi6 = Rounded(secondDiff * (s * s - t * t) + 4 * eta11 * s * t);
    // phi7 = b s [s^2 - 3 t^2] - a t [3 s^2 - t^2]
    m.phi7 = Rounded(b * s * (s * s - 3 * (t * t)) - a * t * (3 * (s * s) - t * t));
}

} // namespace

std::array<float, InvariantCount> Invariants(const ShapeMoments& m)
{
    return {m.phi1, m.phi2, m.phi3, m.phi4, m.phi5, m.phi6, m.phi7};
}

ShapeMoments MomentsFromCentralMoments(std::int32_t pixelCount, float centroidX, float centroidY,
                                       const CentralMoments& mu)
{
    ShapeMoments m;
    m.pixelCount = pixelCount;
    m.centroidX = centroidX;
    m.centroidY = centroidY;

    // N^2 as an exact 64-bit product: the same value as a 32-bit product up to
    // 46340 pixels, and still exact beyond, where that one would overflow.
    const std::int64_t countSquared = std::int64_t{pixelCount} * pixelCount;
    // N^2.5 rounded to nearest, the same on every processor.
    const double countPow = CountToThePowerTwoAndAHalf(pixelCount);

    // eta_pq = mu_pq / N^((p + q) / 2 + 1)
    m.eta02 = Rounded(Wide(mu.mu02) / countSquared);
    m.eta11 = Rounded(Wide(mu.mu11) / countSquared);
    m.eta20 = Rounded(Wide(mu.mu20) / countSquared);
    m.eta03 = Rounded(Wide(mu.mu03) / countPow);
    m.eta12 = Rounded(Wide(mu.mu12) / countPow);
    m.eta21 = Rounded(Wide(mu.mu21) / countPow);
    m.eta30 = Rounded(Wide(mu.mu30) / countPow);

    ComputeInvariants(m);
    return m;
}

ShapeMoments MomentsOfRuns(std::span<const ShapeRun> runs)
{
    const Centroid centroid = FindCentroid(runs);
    if (centroid.pixelCount == 0)
        return ShapeMoments{};
    return MomentsFromCentralMoments(centroid.pixelCount, centroid.x, centroid.y,
                                     SumCentralMoments(runs, centroid));
}

ShapeMoments ComputeShapeMoments(PixelView image)
{
    std::vector<ShapeRun> runs;
    FindShapeRuns(image, runs);
    return MomentsOfRuns(runs);
}
