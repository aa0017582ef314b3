#pragma once
// Every pixel of a bitmap, row by row, for comparing two images whole.

#include "platform/graphics/Graphics.h"

#include <vector>

inline std::vector<PixelColor> PixelsOf(const TBitmap& bitmap)
{
    std::vector<PixelColor> pixels;
    const PixelView view = bitmap.View();
    for (int y = 0; y < view.height; ++y)
        for (int x = 0; x < view.width; ++x)
            pixels.push_back(view.At(x, y));
    return pixels;
}
