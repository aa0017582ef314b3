#pragma once
// Flood fill over a pixel's neighbours: how the image making finds one piece
// of a drawing, and the paper around a drawing.

#include <QPoint>

#include <cstddef>
#include <span>
#include <vector>

// Which pixels are a pixel's neighbours. A drawing's pieces are joined
// through all eight, so a line one pixel wide holds together even where it
// runs diagonally; the paper around a drawing is joined through the four
// that share a side, so that it does not slip through such a line.
enum class Neighbours { Eight, Four };

// Reaches every pixel joined to the start points through pixels that are
// inside (inside(x, y) holds) and calls visit(x, y) once for each, the start
// points included when they are inside. seen holds a flag for each of the
// width x height pixels, row by row: a pixel it marks is not reached, and
// each pixel reached is marked, so that later fills skip it.
template <class Inside, class Visit>
void FloodFill(int width, int height, std::vector<bool>& seen, std::span<const QPoint> starts, Inside inside, Visit visit,
               Neighbours neighbours = Neighbours::Eight)
{
    std::vector<QPoint> pending;
    const auto reach = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return;
        const std::size_t index = std::size_t(y) * std::size_t(width) + std::size_t(x);
        if (seen[index] || !inside(x, y))
            return;
        seen[index] = true;
        pending.emplace_back(x, y);
    };
    for (const QPoint& start : starts)
        reach(start.x(), start.y());
    while (!pending.empty()) {
        const QPoint point = pending.back();
        pending.pop_back();
        visit(point.x(), point.y());
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (neighbours == Neighbours::Eight || dx == 0 || dy == 0)
                    reach(point.x() + dx, point.y() + dy);
    }
}
