#include "lab/SampleMask.h"

#include "game/Offering.h"

#include <algorithm>

namespace {

// Sets or clears the bits of columns [left, right) of a mask row.
void PaintSpan(std::uint64_t* row, int left, int right, bool shape)
{
    while (left < right) {
        const int word = left / 64;
        const int first = left % 64;
        const int count = std::min(right - left, 64 - first);
        const std::uint64_t bits = (count == 64 ? ~std::uint64_t{0} : ((std::uint64_t{1} << count) - 1)) << first;
        row[word] = shape ? row[word] | bits : row[word] & ~bits;
        left += count;
    }
}

// Whether a shape pixel lies within SquareReach of (x, y) in the walk.
bool NearShape(PixelView pixels, int columns, int rows, int x, int y)
{
    for (int v = std::max(0, y - SquareReach); v <= std::min(rows - 1, y + SquareReach); ++v)
        for (int u = std::max(0, x - SquareReach); u <= std::min(columns - 1, x + SquareReach); ++u)
            if (pixels.IsShape(u, v))
                return true;
    return false;
}

} // namespace

void ComputePoseSquares(Pose pose, int columns, int rows, PoseSquares& result)
{
    result.columns = columns;
    result.rows = rows;
    result.squares.resize(std::size_t(columns) * rows);
    const float scale = ScaleOfStep(pose.scaleStep);
    SampleSquare* next = result.squares.data();
    ForEachSampleSquare(PoseStepsOf(pose.angle, scale), scale, columns, rows,
                        [&](int, int, const SampleSquare& square) {
                            *next++ = {std::max(square.left, 0), std::max(square.top, 0),
                                       std::min(square.right, SampleSize), std::min(square.bottom, SampleSize)};
                        });
}

std::vector<PaintedPixel> PaintedPixelsOf(const SampleSource& source, int tableColumns)
{
    // The walk as the renderer takes it: never beyond the source image.
    const int columns = std::clamp(source.columns, 0, source.pixels.width);
    const int rows = std::clamp(source.rows, 0, source.pixels.height);
    std::vector<PaintedPixel> painted;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) {
            const bool shape = source.pixels.IsShape(x, y);
            if (shape || NearShape(source.pixels, columns, rows, x, y))
                painted.push_back({y * tableColumns + x, shape});
        }
    return painted;
}

void DrawSampleMask(const std::vector<PaintedPixel>& pixels, const PoseSquares& pose, SampleMask& mask)
{
    for (auto& row : mask)
        row.fill(0);
    for (const PaintedPixel& pixel : pixels) {
        const SampleSquare& square = pose.squares[pixel.square];
        for (int y = square.top; y < square.bottom; ++y)
            PaintSpan(mask[y].data(), square.left, square.right, pixel.shape);
    }
}

void SampleMaskRuns(const SampleMask& mask, std::vector<ShapeRun>& runs)
{
    runs.clear();
    for (int y = 0; y < SampleSize; ++y)
        AppendMaskRuns(y, mask[y].data(), SampleSize, runs);
}
