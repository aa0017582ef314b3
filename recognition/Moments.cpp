#include "recognition/Moments.h"

#include "recognition/EvaluationPrecision.h"

#include <cmath>
#include <cstring>

namespace {

struct Centroid {
    std::int32_t pixelCount = 0;
    float x = 0;
    float y = 0;
};

bool IsShapePixel(const std::uint8_t* pixel)
{
    return ColorAt(pixel) != BackgroundColor;
}

// Background is skipped a block of pixels at a time: 8 pixels are 24 bytes,
// three 64-bit words, all 0xFF when every pixel is white.
constexpr int BackgroundBlockPixels = 8;

bool IsBackgroundBlock(const std::uint8_t* pixel)
{
    std::uint64_t words[3];
    static_assert(sizeof words == BackgroundBlockPixels * BytesPerPixel);
    std::memcpy(words, pixel, sizeof words);
    return (words[0] & words[1] & words[2]) == ~std::uint64_t{0};
}

// The column of the first shape pixel at or after column x of the row, or
// width when there is none. Both passes visit the shape pixels through this,
// each row from the left.
int NextShapePixel(const std::uint8_t* row, int x, int width)
{
    for (; x < width; ++x) {
        if (IsShapePixel(row + x * BytesPerPixel))
            return x;
        while (x + 1 + BackgroundBlockPixels <= width && IsBackgroundBlock(row + (x + 1) * BytesPerPixel))
            x += BackgroundBlockPixels;
    }
    return width;
}

// Adds a term to a 32-bit sum: the addition is made in Wide and the sum is
// rounded back to 32 bits at once.
void Accumulate(float& sum, Wide term)
{
    sum = Rounded(sum + term);
}

// The same for a term that is itself a 32-bit float. The exact sum of two
// 24-bit significands rounded first to 64 bits (or 53) and then to 24 is that
// sum rounded to 24 bits at once, so the plain float addition gives the same
// result, and much faster.
void Accumulate(float& sum, float term)
{
    sum += term;
}

// First pass: the number of shape pixels and the sums of their column and row
// indices, giving the centroid. Without shape pixels the centroid stays 0.
Centroid FindCentroid(PixelView image)
{
    std::int32_t count = 0;
    float columnSum = 0;
    float rowSum = 0;
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* row = image.Row(y);
        for (int x = NextShapePixel(row, 0, image.width); x < image.width;
             x = NextShapePixel(row, x + 1, image.width)) {
            ++count;
            Accumulate(columnSum, static_cast<float>(x));
            Accumulate(rowSum, static_cast<float>(y));
        }
    }
    Centroid centroid;
    centroid.pixelCount = count;
    if (count > 0) {
        centroid.x = Rounded(Wide(columnSum) / count);
        centroid.y = Rounded(Wide(rowSum) / count);
    }
    return centroid;
}

// Second pass, in the same order as the first. A product term is the exact
// product of two 32-bit factors, added without rounding it first.
CentralMoments SumCentralMoments(PixelView image, Centroid centroid)
{
    CentralMoments mu;
    for (int y = 0; y < image.height; ++y) {
        const float dy = Rounded(Wide(y) - centroid.y);
        const float dy2 = Rounded(Wide(dy) * dy);
        const float dy3 = Rounded(Wide(dy2) * dy);
        const std::uint8_t* row = image.Row(y);
        for (int x = NextShapePixel(row, 0, image.width); x < image.width;
             x = NextShapePixel(row, x + 1, image.width)) {
            // The difference and the product of two floats, each rounded
            // once: the float operations give the same values as Wide ones.
            const float dx = static_cast<float>(x) - centroid.x;
            const float dx2 = dx * dx;
            Accumulate(mu.mu02, dy2);
            Accumulate(mu.mu11, Wide(dx) * dy);
            Accumulate(mu.mu20, dx2);
            Accumulate(mu.mu03, dy3);
            Accumulate(mu.mu12, Wide(dx) * dy2);
            Accumulate(mu.mu21, Wide(dx2) * dy);
            Accumulate(mu.mu30, Wide(dx2) * dx);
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
    const double countPow = std::pow(double(pixelCount), 2.5);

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

ShapeMoments ComputeShapeMoments(PixelView image)
{
    const Centroid centroid = FindCentroid(image);
    if (centroid.pixelCount == 0)
        return ShapeMoments{};
    return MomentsFromCentralMoments(centroid.pixelCount, centroid.x, centroid.y,
                                     SumCentralMoments(image, centroid));
}
