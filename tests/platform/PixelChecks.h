#pragma once
// Reading and comparing the pixels of a bitmap straight from its rows, so that
// a check does not go through the canvas code it is checking.

#include "platform/graphics/Graphics.h"

#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <sstream>

// The colour of a pixel formed from its row bytes: (first << 16) | (second << 8) | third.
inline TColor RowColorAt(const TBitmap& bitmap, int x, int y)
{
    const std::uint8_t* pixel = bitmap.ScanLine(y) + x * 3;
    return (TColor(pixel[0]) << 16) | (TColor(pixel[1]) << 8) | TColor(pixel[2]);
}

using PixelRule = std::function<TColor(int x, int y)>;

// A bitmap of the given size whose pixels follow the rule.
inline void Paint(TBitmap& bitmap, int width, int height, const PixelRule& rule)
{
    bitmap.SetSize(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.Canvas()->SetPixels(x, y, rule(x, y));
}

// Every pixel of the bitmap against the rule; the first differences are named.
inline ::testing::AssertionResult PixelsFollow(const TBitmap& bitmap, const PixelRule& expected)
{
    constexpr int MostReported = 6;
    std::ostringstream differences;
    int count = 0;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) {
            const TColor actual = RowColorAt(bitmap, x, y);
            const TColor wanted = expected(x, y);
            if (actual == wanted)
                continue;
            if (count++ < MostReported)
                differences << std::hex << " (" << std::dec << x << ", " << y << "): 0x" << std::hex
                            << actual << " instead of 0x" << wanted << ";";
        }
    if (count == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << count << " pixels differ:" << differences.str();
}

inline bool Inside(const TRect& rect, int x, int y)
{
    return x >= rect.Left && x < rect.Right && y >= rect.Top && y < rect.Bottom;
}

// A pattern in which neighbouring pixels and the three channels all differ.
inline TColor Pattern(int x, int y)
{
    return RGBColor(0x10 + 7 * x, 0x20 + 11 * y, 0x80 + 3 * (x + y));
}

// The window colour as the desktop style gives it.
inline TColor StyleButtonFace()
{
    const QColor color = QGuiApplication::palette().color(QPalette::Window);
    return RGBColor(color.red(), color.green(), color.blue());
}
