#include "lab/SampleMask.h"

#include "sample/Pose.h"

#include <algorithm>

namespace {

std::uint8_t ClippedEdge(int edge)
{
    return static_cast<std::uint8_t>(std::clamp(edge, 0, SampleSize));
}

ClippedSquare ClippedSquareOf(const SampleSquare& square)
{
    return {ClippedEdge(square.left), ClippedEdge(square.top), ClippedEdge(square.right), ClippedEdge(square.bottom)};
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

// Sets (set all ones) or clears (set 0) columns [left, right) of a mask row.
[[gnu::always_inline]] inline void PaintStretch(std::uint64_t* row, int left, int right, std::uint64_t set)
{
    if (left >= right)
        return;
    const int firstWord = left / 64;
    const int lastWord = (right - 1) / 64;
    const std::uint64_t fromLeft = ~std::uint64_t{0} << (left % 64);
    const std::uint64_t toRight = ~std::uint64_t{0} >> (63 - (right - 1) % 64);
    if (firstWord == lastWord) {
        const std::uint64_t bits = fromLeft & toRight;
        row[firstWord] = (row[firstWord] & ~bits) | (bits & set);
        return;
    }
    row[firstWord] = (row[firstWord] & ~fromLeft) | (fromLeft & set);
    for (int word = firstWord + 1; word < lastWord; ++word)
        row[word] = set;
    row[lastWord] = (row[lastWord] & ~toRight) | (toRight & set);
}

// A span's squares s[a] ... s[b] of one walk row, painted mask row by mask
// row. Along a walk row the edges move one way (Rightward: left and right
// never decrease, else never increase; Downward likewise for top and bottom),
// and neighbouring squares touch or overlap, since a step moves a position by
// at most the scale and a square is scale + 1 wide and high. So the squares
// that reach a mask row are those from some k1 to some k2, and their columns
// in that row are one unbroken stretch from the left edge of the leftmost
// (k1 or k2) to the right edge of the rightmost (the other). Every row from
// the span's nearest top to its farthest bottom is reached. Of the whole walk
// row, squares first[j] to last[j] reach its j-th mask row; of the span, those
// from max(a, first[j]) to min(b, last[j]), as the edges move one way.
template <bool Rightward, bool Downward>
void PaintSpan(const PoseSquares& pose, const PaintedSpan& span, SampleMask& mask)
{
    const ClippedSquare* s = pose.squares.data() + std::size_t(span.row) * pose.columns;
    const WalkRowReach& reach = pose.reach[span.row];
    const std::uint16_t* first = pose.first.data() + reach.offset;
    const std::uint16_t* last = pose.last.data() + reach.offset;
    const int a = span.column;
    const int b = span.column + span.count - 1;
    // A shape span sets its bits, a white one clears them.
    const std::uint64_t set = span.shape ? ~std::uint64_t{0} : 0;
    // The span's mask rows, as steps j from the walk row's first.
    const int from = Downward ? s[a].top - reach.start : reach.start - (s[a].bottom - 1);
    const int to = Downward ? s[b].bottom - reach.start : reach.start - s[b].top + 1;
    for (int j = from; j < to; ++j) {
        const int k1 = std::max<int>(a, first[j]);
        const int k2 = std::min<int>(b, last[j]);
        const int y = Downward ? reach.start + j : reach.start - j;
        PaintStretch(mask[y].data(), Rightward ? s[k1].left : s[k2].left, Rightward ? s[k2].right : s[k1].right, set);
    }
}

template <bool Rightward, bool Downward>
void PaintSpans(const std::vector<PaintedSpan>& spans, const PoseSquares& pose, SampleMask& mask)
{
    for (const PaintedSpan& span : spans)
        PaintSpan<Rightward, Downward>(pose, span, mask);
}

// Fills pose.reach, first and last for the walk row whose squares are s.
void FindReach(const ClippedSquare* s, int columns, bool downward, PoseSquares& pose)
{
    const int lastColumn = columns - 1;
    WalkRowReach reach;
    reach.offset = static_cast<int>(pose.first.size());
    // Downward: k1 is the first square whose bottom lies below the mask row,
    // k2 the last whose top is at or above it. Upward, rows from the bottom
    // up: k1 the first whose top is at or above it, k2 the last whose bottom
    // lies below it.
    int k1 = 0;
    int k2 = 0;
    if (downward) {
        reach.start = s[0].top;
        for (int y = s[0].top; y < s[lastColumn].bottom; ++y) {
            while (s[k1].bottom <= y)
                ++k1;
            while (k2 < lastColumn && s[k2 + 1].top <= y)
                ++k2;
            pose.first.push_back(static_cast<std::uint16_t>(k1));
            pose.last.push_back(static_cast<std::uint16_t>(k2));
        }
    } else {
        reach.start = s[0].bottom - 1;
        for (int y = s[0].bottom - 1; y >= s[lastColumn].top; --y) {
            while (s[k1].top > y)
                ++k1;
            while (k2 < lastColumn && s[k2 + 1].bottom > y)
                ++k2;
            pose.first.push_back(static_cast<std::uint16_t>(k1));
            pose.last.push_back(static_cast<std::uint16_t>(k2));
        }
    }
    pose.reach.push_back(reach);
}

} // namespace

void ComputePoseSquares(Pose pose, int columns, int rows, PoseSquares& result)
{
    result.columns = columns;
    result.rows = rows;
    result.squares.resize(std::size_t(columns) * rows);
    const float scale = ScaleOfStep(pose.scaleStep);
    const PoseSteps steps = PoseStepsOf(pose.angle, scale);
    // The edges follow the positions, which move by the column step.
    result.rightward = !(steps.columnStepX < 0);
    result.downward = !(steps.columnStepY < 0);
    ClippedSquare* next = result.squares.data();
    ForEachSampleSquare(steps, scale, columns, rows,
                        [&](int, int, const SampleSquare& square) { *next++ = ClippedSquareOf(square); });
    result.reach.clear();
    result.first.clear();
    result.last.clear();
    if (columns > 0)
        for (int row = 0; row < rows; ++row)
            FindReach(result.squares.data() + std::size_t(row) * columns, columns, result.downward, result);
}

std::vector<PaintedSpan> PaintedSpansOf(const SampleSource& source)
{
    // The walk as the renderer takes it: never beyond the source image.
    const int columns = std::clamp(source.columns, 0, source.pixels.width);
    const int rows = std::clamp(source.rows, 0, source.pixels.height);
    std::vector<PaintedSpan> spans;
    for (int y = 0; y < rows; ++y) {
        bool open = false; // whether the last pixel looked at was painted
        for (int x = 0; x < columns; ++x) {
            const bool shape = source.pixels.IsShape(x, y);
            if (!shape && !NearShape(source.pixels, columns, rows, x, y)) {
                open = false;
                continue;
            }
            if (open && spans.back().shape == shape)
                ++spans.back().count;
            else
                spans.push_back({y, x, 1, shape});
            open = true;
        }
    }
    return spans;
}

void DrawSampleMask(const std::vector<PaintedSpan>& spans, const PoseSquares& pose, SampleMask& mask)
{
    for (auto& row : mask)
        row.fill(0);
    if (pose.rightward)
        pose.downward ? PaintSpans<true, true>(spans, pose, mask) : PaintSpans<true, false>(spans, pose, mask);
    else
        pose.downward ? PaintSpans<false, true>(spans, pose, mask) : PaintSpans<false, false>(spans, pose, mask);
}

void SampleMaskRuns(const SampleMask& mask, std::vector<ShapeRun>& runs)
{
    runs.clear();
    for (int y = 0; y < SampleSize; ++y)
        AppendMaskRuns(y, mask[y].data(), SampleSize, runs);
}
