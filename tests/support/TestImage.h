#pragma once
// A small owned 24-bit image for tests and benchmarks of the pure image
// computations: white when made, with rows padded like a BMP file's.

#include "pixels/PixelView.h"

#include <cmath>
#include <cstdint>
#include <vector>

class TestImage {
public:
    // rowPadding: extra bytes after each row; they are filled with 0 (black),
    // so a computation that reads past a row's pixels sees shape.
    TestImage(int width, int height, int rowPadding = 0)
        : width_(width), height_(height), stride_(std::ptrdiff_t{width} * BytesPerPixel + rowPadding),
          bytes_(static_cast<std::size_t>(stride_ * height), 0)
    {
        Fill(BackgroundColor);
    }

    int Width() const { return width_; }
    int Height() const { return height_; }

    PixelView View() const { return {width_, height_, stride_, bytes_.data()}; }

    PixelColor At(int x, int y) const { return View().At(x, y); }

    // color in the 0x00BBGGRR form: the first byte of the pixel holds BB.
    void Set(int x, int y, PixelColor color)
    {
        std::uint8_t* pixel = bytes_.data() + y * stride_ + x * BytesPerPixel;
        pixel[0] = static_cast<std::uint8_t>(color >> 16);
        pixel[1] = static_cast<std::uint8_t>(color >> 8);
        pixel[2] = static_cast<std::uint8_t>(color);
    }

    void Fill(PixelColor color) { FillRect(0, 0, width_, height_, color); }

    // Pixels left <= x < right, top <= y < bottom.
    void FillRect(int left, int top, int right, int bottom, PixelColor color)
    {
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                Set(x, y, color);
    }

    // A filled ellipse centred at (centreX, centreY) with the given semi-axes,
    // turned by angleDegrees: a smooth shape like a rendered object.
    void FillEllipse(double centreX, double centreY, double semiAxisX, double semiAxisY, double angleDegrees,
                     PixelColor color)
    {
        const double angle = angleDegrees * std::acos(-1.0) / 180;
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                const double dx = x - centreX;
                const double dy = y - centreY;
                const double u = (c * dx + s * dy) / semiAxisX;
                const double v = (-s * dx + c * dy) / semiAxisY;
                if (u * u + v * v <= 1)
                    Set(x, y, color);
            }
        }
    }

private:
    int width_;
    int height_;
    std::ptrdiff_t stride_;
    std::vector<std::uint8_t> bytes_;
};
