/*
 * Converts the drawing to premultiplied ARGB, erases each connected piece of covered pixels that
 * would look nearly white, then lays every remaining covered pixel over white and paints the rest
 * pure white. Because a premultiplied channel already carries its alpha, adding the uncovered
 * share of 255 to it gives the blend.
 */
#include "CompositeOnWhite.h"

#include "FloodFill.h"

#include <algorithm>
#include <vector>

namespace {

// The premultiplied pixel laid "over" white: colour + (1 - alpha) * white.
QRgb OverWhite(QRgb premultiplied)
{
    // Example: a premultiplied channel of 64 at alpha 128 gives 64 + 127 = 191.
    const int uncovered = 255 - qAlpha(premultiplied);
    return qRgb(qRed(premultiplied) + uncovered, qGreen(premultiplied) + uncovered,
                qBlue(premultiplied) + uncovered);
}

bool IsCovered(QRgb premultiplied) { return qAlpha(premultiplied) >= MinimumShapeAlpha; }

bool Shows(QRgb premultiplied)
{
    const QRgb colour = OverWhite(premultiplied);
    // With a tolerance of 24, a pixel shows once its darkest channel is 231 or less.
    return std::min({qRed(colour), qGreen(colour), qBlue(colour)}) <= 255 - NearWhiteTolerance;
}

} // namespace

void EraseNearWhitePieces(QImage& drawing)
{
    const int width = drawing.width();
    const int height = drawing.height();
    auto pixelAt = [&](int x, int y) -> QRgb& { return reinterpret_cast<QRgb*>(drawing.scanLine(y))[x]; };

    const auto covered = [&](int x, int y) { return IsCovered(pixelAt(x, y)); };

    std::vector<bool> seen(std::size_t(width) * std::size_t(height), false);
    std::vector<QPoint> piece;
    for (int startY = 0; startY < height; ++startY) {
        for (int startX = 0; startX < width; ++startX) {
            // The piece of the covered pixels joined to this one, unless an
            // earlier piece took it in.
            const QPoint start(startX, startY);
            piece.clear();
            bool shows = false;
            FloodFill(width, height, seen, std::span(&start, 1), covered, [&](int x, int y) {
                piece.emplace_back(x, y);
                shows = shows || Shows(pixelAt(x, y));
            });
            // An empty piece leaves shows false but erases nothing.
            if (!shows) {
                for (const QPoint& point : piece)
                    pixelAt(point.x(), point.y()) = qRgba(0, 0, 0, 0);
            }
        }
    }
}

QImage CompositeOnWhite(const QImage& drawing)
{
    // Erasing works on premultiplied pixels so that OverWhite and Shows can blend without dividing
    // by alpha.
    QImage premultiplied = drawing.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EraseNearWhitePieces(premultiplied);

    QImage result(premultiplied.size(), QImage::Format_RGB888);
    for (int y = 0; y < premultiplied.height(); ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(premultiplied.constScanLine(y));
        for (int x = 0; x < premultiplied.width(); ++x) {
            QRgb colour = qRgb(255, 255, 255);
            // Uncovered pixels, with alpha below 128, become pure white even when they are faintly
            // coloured.
            if (IsCovered(source[x])) {
                colour = OverWhite(source[x]);
                // Without this, a covered pixel that blends to exact white would count as
                // background.
                if (colour == qRgb(255, 255, 255))
                    colour = ShapeWhite;
            }
            result.setPixel(x, y, colour);
        }
    }
    return result;
}
