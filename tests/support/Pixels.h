#pragma once
// Every pixel of an image, row by row, for comparing two images whole.

#include "platform/graphics/Graphics.h"

#include <vector>

inline std::vector<PixelColor> PixelsOf(PixelView view)
{
    std::vector<PixelColor> pixels;
    for (int y = 0; y < view.height; ++y)
        for (int x = 0; x < view.width; ++x)
            pixels.push_back(view.At(x, y));
    return pixels;
}

inline std::vector<PixelColor> PixelsOf(const TBitmap& bitmap)
{
    return PixelsOf(bitmap.View());
}
