#pragma once
// The moments of an image computed the plainest way: every pixel read through
// PixelView::IsShape, every operation of the passes evaluated in Wide and
// rounded to 32 bits where the value is stored. The library's faster passes
// must give the same record to the last bit.

#include "recognition/EvaluationPrecision.h"
#include "recognition/Moments.h"

#include <array>
#include <vector>

// A sum's step: the sum formed in Wide, then rounded to 32 bits.
struct RoundedAddition {
    void operator()(float& sum, Wide term) const { sum = Rounded(sum + term); }
};

// The second pass's step for one pixel at column x and row y: the offsets
// from the centroid and their products, each rounded where it is stored, and
// every sum rounded after its addition, by `add`.
template <class Add = RoundedAddition>
void AddReferencePixel(CentralMoments& mu, Wide x, Wide y, float centroidX, float centroidY, Add add = {})
{
    const float dx = Rounded(x - centroidX);
    const float dx2 = Rounded(Wide(dx) * dx);
    const float dy = Rounded(y - centroidY);
    const float dy2 = Rounded(Wide(dy) * dy);
    const float dy3 = Rounded(Wide(dy2) * dy);
    add(mu.mu02, dy2);
    add(mu.mu11, Wide(dx) * dy);
    add(mu.mu20, dx2);
    add(mu.mu03, dy3);
    add(mu.mu12, Wide(dx) * dy2);
    add(mu.mu21, Wide(dx2) * dy);
    add(mu.mu30, Wide(dx2) * dx);
}

// Pixels given directly by their column and row as floats, in the order they
// are summed, with the centroid their offsets are taken from: for the tests
// of the sums' roundings, which need offsets that no pixel grid gives.
struct FloatPixels {
    float centroidX = 0;
    float centroidY = 0;
    std::vector<std::array<float, 2>> pixels;
};

// The second pass over the pixels, every operation evaluated in Wide and
// rounded to 32 bits where the value is stored.
inline CentralMoments ReferenceSums(const FloatPixels& shape)
{
    CentralMoments mu;
    for (const auto& [x, y] : shape.pixels)
        AddReferencePixel(mu, x, y, shape.centroidX, shape.centroidY);
    return mu;
}

inline ShapeMoments ReferenceMoments(PixelView image)
{
    const RoundedAddition add;

    std::int32_t count = 0;
    float columnSum = 0;
    float rowSum = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.IsShape(x, y)) {
                ++count;
                add(columnSum, x);
                add(rowSum, y);
            }
        }
    }
    if (count == 0)
        return ShapeMoments{};
    const float centroidX = Rounded(Wide(columnSum) / count);
    const float centroidY = Rounded(Wide(rowSum) / count);

    CentralMoments mu;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.IsShape(x, y))
                AddReferencePixel(mu, x, y, centroidX, centroidY);
    return MomentsFromCentralMoments(count, centroidX, centroidY, mu);
}
