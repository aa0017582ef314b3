#pragma once
// A read-only window onto 24-bit pixel rows: the input of every pure image
// computation. Row 0 is the top row as displayed; each pixel is three bytes in
// the order blue, green, red.

#include <cstddef>
#include <cstdint>

// A pixel's colour value: (first byte << 16) | (second byte << 8) | third byte,
// which is the 0x00BBGGRR form that single-pixel reads and writes also use.
using PixelColor = std::uint32_t;

// White is background everywhere; every other value, however light, is shape.
constexpr PixelColor BackgroundColor = 0xFFFFFF;
constexpr int BytesPerPixel = 3;

inline PixelColor ColorAt(const std::uint8_t* pixel)
{
    return (PixelColor(pixel[0]) << 16) | (PixelColor(pixel[1]) << 8) | PixelColor(pixel[2]);
}

// Writes a colour value into a pixel's three bytes: the inverse of ColorAt.
inline void StoreColor(std::uint8_t* pixel, PixelColor color)
{
    pixel[0] = static_cast<std::uint8_t>(color >> 16); // blue
    pixel[1] = static_cast<std::uint8_t>(color >> 8);  // green
    pixel[2] = static_cast<std::uint8_t>(color);       // red
}

struct PixelView {
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;        // bytes from one row to the next
    const std::uint8_t* top = nullptr; // first byte of row 0

    const std::uint8_t* Row(int y) const { return top + y * stride; }
    PixelColor At(int x, int y) const { return ColorAt(Row(y) + x * BytesPerPixel); }
    bool IsShape(int x, int y) const { return At(x, y) != BackgroundColor; }
};

// The same rows, writable: the target of rendering.
struct MutablePixelView {
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;
    std::uint8_t* top = nullptr;

    std::uint8_t* Row(int y) const { return top + y * stride; }
    PixelView View() const { return {width, height, stride, top}; }
};
