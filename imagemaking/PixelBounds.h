#pragma once
// The rectangle a drawing's chosen pixels take: how the image making crops a
// drawing to what shows of it.

#include <QImage>
#include <QRect>
#include <QRgb>

#include <algorithm>

// The smallest rectangle holding every pixel of a 32-bit image for which
// isChosen(pixel) holds; an empty rectangle when none does.
template <typename IsChosen>
QRect BoundsOfPixels(const QImage& image, IsChosen isChosen)
{
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (!isChosen(row[x]))
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}
