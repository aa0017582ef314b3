/*
 * Copies a bitmap into a 32-bit Qt image pixel by pixel, reordering each pixel's channels from the
 * bitmap's blue-green-red layout into Qt's.
 */
#include "lab/QtImage.h"

QImage QtImageOf(const TBitmap& bitmap)
{
    const PixelView view = bitmap.View();
    QImage image(view.width, view.height, QImage::Format_RGB32);
    for (int y = 0; y < view.height; ++y)
        for (int x = 0; x < view.width; ++x) {
            const PixelColor color = view.At(x, y); // 0x00BBGGRR
            image.setPixel(x, y, qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF));
        }
    return image;
}
