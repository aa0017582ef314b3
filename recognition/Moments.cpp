#include "recognition/Moments.h"

#include "recognition/CountPower.h"
#include "recognition/EvaluationPrecision.h"
#include "recognition/MomentPasses.h"

#include <cmath>
#include <vector>

namespace {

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
