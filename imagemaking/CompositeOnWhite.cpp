#include "CompositeOnWhite.h"

#include <algorithm>
#include <vector>

namespace {

// The premultiplied pixel laid "over" white: colour + (1 - alpha) * white.
QRgb OverWhite(QRgb premultiplied)
{
    const int uncovered = 255 - qAlpha(premultiplied);
    return qRgb(qRed(premultiplied) + uncovered, qGreen(premultiplied) + uncovered,
                qBlue(premultiplied) + uncovered);
}

bool IsCovered(QRgb premultiplied) { return qAlpha(premultiplied) >= MinimumShapeAlpha; }

bool Shows(QRgb premultiplied)
{
    const QRgb colour = OverWhite(premultiplied);
    return std::min({qRed(colour), qGreen(colour), qBlue(colour)}) <= 255 - NearWhiteTolerance;
}

} // namespace

void EraseNearWhitePieces(QImage& drawing)
{
    const int width = drawing.width();
    const int height = drawing.height();
    auto pixelAt = [&](int x, int y) -> QRgb& { return reinterpret_cast<QRgb*>(drawing.scanLine(y))[x]; };

    std::vector<bool> visited(std::size_t(width) * std::size_t(height), false);
    std::vector<QPoint> piece;
    std::vector<QPoint> pending;
    for (int startY = 0; startY < height; ++startY) {
        for (int startX = 0; startX < width; ++startX) {
            const std::size_t start = std::size_t(startY) * std::size_t(width) + std::size_t(startX);
            if (visited[start] || !IsCovered(pixelAt(startX, startY)))
                continue;
            // Gather the piece by flood fill over its eight neighbours.
            piece.clear();
            pending.assign(1, QPoint(startX, startY));
            visited[start] = true;
            bool shows = false;
            while (!pending.empty()) {
                const QPoint point = pending.back();
                pending.pop_back();
                piece.push_back(point);
                shows = shows || Shows(pixelAt(point.x(), point.y()));
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int x = point.x() + dx;
                        const int y = point.y() + dy;
                        if (x < 0 || y < 0 || x >= width || y >= height)
                            continue;
                        const std::size_t index = std::size_t(y) * std::size_t(width) + std::size_t(x);
                        if (visited[index] || !IsCovered(pixelAt(x, y)))
                            continue;
                        visited[index] = true;
                        pending.emplace_back(x, y);
                    }
                }
            }
            if (!shows) {
                for (const QPoint& point : piece)
                    pixelAt(point.x(), point.y()) = qRgba(0, 0, 0, 0);
            }
        }
    }
}

QImage CompositeOnWhite(const QImage& drawing)
{
    QImage premultiplied = drawing.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EraseNearWhitePieces(premultiplied);

    QImage result(premultiplied.size(), QImage::Format_RGB888);
    for (int y = 0; y < premultiplied.height(); ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(premultiplied.constScanLine(y));
        for (int x = 0; x < premultiplied.width(); ++x) {
            QRgb colour = qRgb(255, 255, 255);
            if (IsCovered(source[x])) {
                colour = OverWhite(source[x]);
                if (colour == qRgb(255, 255, 255))
                    colour = ShapeWhite;
            }
            result.setPixel(x, y, colour);
        }
    }
    return result;
}
