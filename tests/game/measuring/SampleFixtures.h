#pragma once
// Samples made by hand in the running program: a test paints the sample
// itself, so it knows exactly what the measuring handlers read.

#include "pixels/PixelView.h"
#include "platform/graphics/Graphics.h"
#include "support/GameStates.h"
#include "support/ProgramFixture.h"

#include <cstdint>
#include <cstring>

namespace sample_fixtures {

constexpr PixelColor Black = 0x000000;
constexpr PixelColor White = 0xFFFFFF;

inline void SetPixel(MutablePixelView view, int x, int y, PixelColor color)
{
    std::uint8_t* pixel = view.Row(y) + x * BytesPerPixel;
    pixel[0] = std::uint8_t(color >> 16);
    pixel[1] = std::uint8_t(color >> 8);
    pixel[2] = std::uint8_t(color);
}

inline void Fill(MutablePixelView view, PixelColor color)
{
    for (int y = 0; y < view.height; ++y)
        for (int x = 0; x < view.width; ++x)
            SetPixel(view, x, y, color);
}

inline void Fill(TBitmap& image, PixelColor color)
{
    Fill(image.MutableView(), color);
}

// The sample shows the image upright at its top-left corner, on white: its
// shape pixels lie where they lie in the image, so both measure the same.
inline void SampleShowsUpright(const TBitmap& image)
{
    PaintSample(TheGame(), [&](MutablePixelView sample) {
        Fill(sample, White);
        for (int y = 0; y < image.Height(); ++y)
            std::memcpy(sample.Row(y), image.ScanLine(y), std::size_t(image.Width()) * BytesPerPixel);
    });
}

} // namespace sample_fixtures
