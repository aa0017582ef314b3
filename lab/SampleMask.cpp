#include "lab/SampleMask.h"

#include "sample/Pose.h"

#include <algorithm>

namespace {

// The bits of columns [left, right) of a row of words, from word `word` on.
std::uint64_t SpanBits(int left, int right, int word)
{
    const int first = std::clamp(left - 64 * word, 0, 64);
    const int last = std::clamp(right - 64 * word, 0, 64);
    const auto below = [](int n) { return n == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1; };
    return below(last) & ~below(first);
}

MaskSquare MaskSquareOf(const SampleSquare& square)
{
    const int left = std::max(square.left, 0);
    const int top = std::max(square.top, 0);
    const int right = std::min(square.right, SampleSize);
    const int bottom = std::min(square.bottom, SampleSize);
    MaskSquare mask;
    if (left >= right || top >= bottom)
        return mask; // wholly outside: no rows
    mask.top = static_cast<std::uint16_t>(top);
    mask.bottom = static_cast<std::uint16_t>(bottom);
    mask.word = static_cast<std::uint16_t>(left / 64);
    mask.bits = SpanBits(left, right, mask.word);
    mask.nextBits = SpanBits(left, right, mask.word + 1);
    return mask;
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
    MaskSquare* next = result.squares.data();
    ForEachSampleSquare(PoseStepsOf(pose.angle, scale), scale, columns, rows,
                        [&](int, int, const SampleSquare& square) { *next++ = MaskSquareOf(square); });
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
        const MaskSquare& square = pose.squares[pixel.square];
        // A shape square sets its bits, a white one clears them.
        const std::uint64_t set = pixel.shape ? ~std::uint64_t{0} : 0;
        for (int y = square.top; y < square.bottom; ++y) {
            std::uint64_t* words = mask[y].data() + square.word;
            words[0] = (words[0] & ~square.bits) | (square.bits & set);
            if (square.nextBits != 0) // the few squares that reach into the next word
                words[1] = (words[1] & ~square.nextBits) | (square.nextBits & set);
        }
    }
}

void SampleMaskRuns(const SampleMask& mask, std::vector<ShapeRun>& runs)
{
    runs.clear();
    for (int y = 0; y < SampleSize; ++y)
        AppendMaskRuns(y, mask[y].data(), SampleSize, runs);
}
