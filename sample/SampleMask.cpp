#include "sample/SampleMask.h"

#include <algorithm>
#include <cstring>

// On x86-64 the painting is compiled twice, for AVX2 (a mask row in one
// register) and for any x86-64 (two), and the processor's own is taken when
// the program starts.
#if defined(__x86_64__)
#define QUELVARA_MASK_CLONES [[gnu::target_clones("avx2", "default")]]
#else
#define QUELVARA_MASK_CLONES
#endif

namespace {

// Whether a shape pixel the walk takes before (x, y) lies within SquareReach
// of it: in the SquareReach rows above, or to its left in its own row.
bool ShapeBefore(PixelView pixels, int columns, int x, int y)
{
    const int left = std::max(0, x - SquareReach);
    const int right = std::min(columns - 1, x + SquareReach);
    for (int v = std::max(0, y - SquareReach); v < y; ++v)
        for (int u = left; u <= right; ++u)
            if (pixels.IsShape(u, v))
                return true;
    for (int u = left; u < x; ++u)
        if (pixels.IsShape(u, y))
            return true;
    return false;
}

// A mask row as one value, its words side by side in vector registers, so
// that a stretch is painted with a few whole-row operations and no branch on
// the words its ends fall in. Rows are read into it and written from it in
// place, never passed by value: x86-64 without AVX passes such a value
// otherwise than with it.
using RowBits = std::uint64_t __attribute__((vector_size(sizeof(MaskRow))));

[[gnu::always_inline]] inline void Load(RowBits& bits, const MaskRow& row)
{
    std::memcpy(&bits, row.data(), sizeof bits);
}

[[gnu::always_inline]] inline void Store(MaskRow& row, const RowBits& bits)
{
    std::memcpy(row.data(), &bits, sizeof bits);
}

// BitsBelow[n]: the bits of columns [0, n).
constexpr auto BitsBelow = [] {
    std::array<MaskRow, SampleSize + 1> table{};
    for (int n = 0; n <= SampleSize; ++n)
        for (int column = 0; column < n; ++column)
            table[n][column / 64] |= std::uint64_t{1} << (column % 64);
    return table;
}();

// The bits of columns [left, right): none when left >= right.
[[gnu::always_inline]] inline void LoadColumns(RowBits& bits, int left, int right)
{
    RowBits before;
    Load(bits, BitsBelow[right]);
    Load(before, BitsBelow[left]);
    bits &= ~before;
}

// A span's squares s[a] ... s[b] of one walk row, painted mask row by mask
// row. Along a walk row the edges move one way (see PoseSquares), and
// neighbouring squares touch or overlap, since a step moves a position by at
// most the scale and a square is scale + 1 wide and high. So the squares of
// the walk row that reach a mask row are those from some k1 to some k2, and
// their columns in that row are one unbroken stretch: from the left edge of
// the leftmost (k1 or k2) to the right edge of the rightmost (the other); the
// pose's reach table holds it. Those of the span are the ones from max(a, k1)
// to min(b, k2), and as the edges move one way their stretch is the walk
// row's cut to the span's ends: no farther left than the span's leftmost left
// edge, no farther right than its rightmost right edge. Every mask row from
// the span's nearest top to its farthest bottom is reached.
template <bool Downward>
[[gnu::always_inline]] inline void PaintSpan(const PoseSquares& pose, const PaintedSpan& span, SampleMask& mask,
                                             MaskRows& painted)
{
    const ClippedSquare* s = pose.squares.data() + std::size_t(span.row) * pose.columns;
    const WalkRowReach& reach = pose.reach[span.row];
    const ClippedSquare& a = s[span.column];
    const ClippedSquare& b = s[span.column + span.count - 1];
    // The span's mask rows, as steps j from the walk row's first.
    const int from = Downward ? a.top - reach.start : reach.start - (a.bottom - 1);
    const int to = Downward ? b.bottom - reach.start : reach.start - b.top + 1;
    if (from >= to)
        return;
    painted.begin = std::min(painted.begin, Downward ? reach.start + from : reach.start - to + 1);
    painted.end = std::max(painted.end, Downward ? reach.start + to : reach.start - from + 1);
    RowBits spanColumns;
    if (pose.rightward)
        LoadColumns(spanColumns, a.left, b.right);
    else
        LoadColumns(spanColumns, b.left, a.right);
    const MaskRow* stretch = pose.stretches.data() + reach.offset + from;
    const MaskRow* const end = pose.stretches.data() + reach.offset + to;
    MaskRow* row = &mask[Downward ? reach.start + from : reach.start - from];
    constexpr int NextRow = Downward ? 1 : -1;
    RowBits bits;
    RowBits cut;
    // A shape span sets its bits, a white one clears them.
    if (span.shape) {
        for (; stretch != end; ++stretch, row += NextRow) {
            Load(bits, *row);
            Load(cut, *stretch);
            bits |= cut & spanColumns;
            Store(*row, bits);
        }
    } else {
        for (; stretch != end; ++stretch, row += NextRow) {
            Load(bits, *row);
            Load(cut, *stretch);
            bits &= ~(cut & spanColumns);
            Store(*row, bits);
        }
    }
}

template <bool Downward>
[[gnu::always_inline]] inline MaskRows PaintSpans(const std::vector<PaintedSpan>& spans, const PoseSquares& pose,
                                                  SampleMask& mask)
{
    MaskRows painted{SampleSize, 0};
    for (const PaintedSpan& span : spans)
        PaintSpan<Downward>(pose, span, mask, painted);
    return painted.begin < painted.end ? painted : MaskRows{};
}

// The mask cleared, and the spans painted.
QUELVARA_MASK_CLONES MaskRows ClearAndPaint(const std::vector<PaintedSpan>& spans, const PoseSquares& pose,
                                            SampleMask& mask)
{
    const RowBits clear{};
    for (MaskRow& row : mask)
        Store(row, clear);
    return pose.downward ? PaintSpans<true>(spans, pose, mask) : PaintSpans<false>(spans, pose, mask);
}

// The walk's positions and edges for several walk rows at once, a row in
// each lane: the rows' walks are independent of one another.
constexpr int WalkLanes = 4;
using LanePositions = float __attribute__((vector_size(WalkLanes * sizeof(float))));
using WideLanePositions = double __attribute__((vector_size(WalkLanes * sizeof(double))));
using LaneEdges = std::int32_t __attribute__((vector_size(WalkLanes * sizeof(std::int32_t))));

// The edges SquareEdge gives, clipped to the sample: the positions held
// within [0, SampleSize] and then truncated give the same (a position of -1
// or less, or one that is not a number, gives 0, one of SampleSize + 1 or
// more SampleSize).
[[gnu::always_inline]] inline void ClippedEdges(const WideLanePositions& positions, LaneEdges& edges)
{
    const WideLanePositions first{};
    const WideLanePositions last = first + SampleSize;
    WideLanePositions held = positions > first ? positions : first;
    held = held < last ? held : last;
    edges = __builtin_convertvector(held, LaneEdges);
}

// The clipped squares of ForEachSampleSquare's walk, by source pixel, found
// WalkLanes walk rows at a time with the same sums in the same precision.
QUELVARA_MASK_CLONES void WalkSquares(const PoseSteps& steps, float scale, int columns, int rows,
                                      ClippedSquare* squares)
{
    for (int first = 0; first < rows; first += WalkLanes) {
        const int lanes = std::min(WalkLanes, rows - first);
        LanePositions x;
        LanePositions y;
        for (int lane = 0; lane < WalkLanes; ++lane) {
            x[lane] = static_cast<float>(steps.startX + double(first + lane) * steps.rowStepX);
            y[lane] = static_cast<float>(steps.startY + double(first + lane) * steps.rowStepY);
        }
        for (int column = 0; column < columns; ++column) {
            const WideLanePositions wideX = __builtin_convertvector(x, WideLanePositions);
            const WideLanePositions wideY = __builtin_convertvector(y, WideLanePositions);
            LaneEdges left;
            LaneEdges top;
            LaneEdges right;
            LaneEdges bottom;
            ClippedEdges(wideX, left);
            ClippedEdges(wideY, top);
            ClippedEdges(wideX + double(scale) + 1.0, right);
            ClippedEdges(wideY + double(scale) + 1.0, bottom);
            const auto store = [&](int lane) {
                squares[std::size_t(first + lane) * columns + column] = {
                    static_cast<std::uint8_t>(left[lane]), static_cast<std::uint8_t>(top[lane]),
                    static_cast<std::uint8_t>(right[lane]), static_cast<std::uint8_t>(bottom[lane])};
            };
            // All lanes at once where the rows fill them, as they do but at
            // the end of a walk whose rows are no multiple of WalkLanes.
            if (lanes == WalkLanes)
                for (int lane = 0; lane < WalkLanes; ++lane)
                    store(lane);
            else
                for (int lane = 0; lane < lanes; ++lane)
                    store(lane);
            x = __builtin_convertvector(wideX + double(steps.columnStepX), LanePositions);
            y = __builtin_convertvector(wideY + double(steps.columnStepY), LanePositions);
        }
    }
}

// Appends to pose.reach and pose.stretches the mask rows reached by the walk
// row whose squares are s.
[[gnu::always_inline]] inline void FindReach(const ClippedSquare* s, int columns, PoseSquares& pose)
{
    const int lastColumn = columns - 1;
    const bool downward = pose.downward;
    const bool rightward = pose.rightward;
    WalkRowReach reach;
    reach.offset = static_cast<int>(pose.stretches.size());
    reach.start = downward ? s[0].top : s[0].bottom - 1;
    const int count = std::max(0, downward ? s[lastColumn].bottom - s[0].top : s[0].bottom - s[lastColumn].top);
    pose.stretches.resize(pose.stretches.size() + count);
    MaskRow* stretch = pose.stretches.data() + reach.offset;
    // Downward: k1 is the first square whose bottom lies below the mask row,
    // k2 the last whose top is at or above it. Upward, rows from the bottom
    // up: k1 the first whose top is at or above it, k2 the last whose bottom
    // lies below it.
    int k1 = 0;
    int k2 = 0;
    for (int j = 0; j < count; ++j) {
        const int y = downward ? reach.start + j : reach.start - j;
        if (downward) {
            while (s[k1].bottom <= y)
                ++k1;
            while (k2 < lastColumn && s[k2 + 1].top <= y)
                ++k2;
        } else {
            while (s[k1].top > y)
                ++k1;
            while (k2 < lastColumn && s[k2 + 1].bottom > y)
                ++k2;
        }
        RowBits columns;
        if (rightward)
            LoadColumns(columns, s[k1].left, s[k2].right);
        else
            LoadColumns(columns, s[k2].left, s[k1].right);
        Store(stretch[j], columns);
    }
    pose.reach.push_back(reach);
}

// The reach of every walk row.
QUELVARA_MASK_CLONES void FindEveryReach(PoseSquares& pose)
{
    pose.reach.clear();
    pose.stretches.clear();
    if (pose.columns > 0)
        for (int row = 0; row < pose.rows; ++row)
            FindReach(pose.squares.data() + std::size_t(row) * pose.columns, pose.columns, pose);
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
    WalkSquares(steps, scale, columns, rows, result.squares.data());
    FindEveryReach(result);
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
            if (!shape && !ShapeBefore(source.pixels, columns, x, y)) {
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

MaskRows DrawSampleMask(const std::vector<PaintedSpan>& spans, const PoseSquares& pose, SampleMask& mask)
{
    return ClearAndPaint(spans, pose, mask);
}
