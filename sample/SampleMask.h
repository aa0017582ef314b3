#pragma once
// A sample's shape alone, one bit a pixel, drawn the fast way for runs over
// many samples (the lab's recognition): the squares of a pose are found once and shared by
// every object drawn in it, only the source pixels that can change the shape
// are painted, and neighbouring pixels of a walk row in one colour are painted
// together, a stretch of columns in each mask row. The result is the shape of
// the sample the game draws after a clearing in white, pixel for pixel.

#include "sample/Pose.h"
#include "sample/SampleRenderer.h"
#include "sample/SampleSource.h"

#include <array>
#include <cstdint>
#include <vector>

// The squares of a walk of columns x rows source pixels in one pose, clipped
// to the sample, by source pixel: index row * columns + column. A square's
// place depends only on the pose and the pixel's column and row, never on the
// image, so any object's walk of at most these columns and rows takes its
// squares from here.
//
// Along a row of the walk every position advances by the same column step,
// rounded to the nearest float each time, so each edge of the squares moves
// one way only: left and right never decrease when the step's x part is not
// negative and never increase when it is, and top and bottom likewise with its
// y part. Clipping to the sample keeps that order.
struct ClippedSquare {
    std::uint8_t left = 0; // left and top inclusive, right and bottom exclusive,
    std::uint8_t top = 0;  // all within [0, SampleSize]; an empty square has
    std::uint8_t right = 0; // left >= right or top >= bottom
    std::uint8_t bottom = 0;
};
static_assert(SampleSize <= 255, "a clipped edge is held in one byte");

// The shape of a sample: bit x % 64 of word x / 64 of row y set for a shape
// pixel. A row is changed whole, with a few vector operations, so it is
// aligned to its size and never straddles two cache lines.
constexpr int MaskWords = (SampleSize + 63) / 64;
struct alignas(MaskWords * sizeof(std::uint64_t)) MaskRow : std::array<std::uint64_t, MaskWords> {};
using SampleMask = std::array<MaskRow, SampleSize>;

// The mask rows a walk row's squares reach, taken from `start` on in the
// direction the squares move down or up, and for each the stretch of columns
// they cover in it, as the bits of those columns (see PaintSpan in
// SampleMask.cpp).
struct WalkRowReach {
    int start = 0;  // the first mask row
    int offset = 0; // where its stretches begin in PoseSquares::stretches
};

struct PoseSquares {
    int columns = 0;
    int rows = 0;
    bool rightward = true; // the edges along a walk row never decrease in x
    bool downward = true;  // nor in y
    std::vector<ClippedSquare> squares;
    std::vector<WalkRowReach> reach; // by walk row
    std::vector<MaskRow> stretches;
};
void ComputePoseSquares(Pose pose, int columns, int rows, PoseSquares& result);

// How far (in source pixels, along rows, columns or diagonals: the larger of
// the column and row distance) the squares of two source pixels can overlap
// in any pose. A square reaches scale + 1 past its position, and neighbouring
// positions lie scale apart (|column step| = |row step| = scale), so squares
// of pixels D apart in that distance lie at least D * scale apart, and
// overlap only if both their x and y positions differ by less than scale + 1:
// D * scale < sqrt(2) * (scale + 1). At the smallest scale, 50 / 70, that
// gives D < 3.39; larger scales give less. The float rounding of positions,
// a few thousandths of a pixel, is far inside the gap to D = 4.
constexpr int SquareReach = 3;

// A white source pixel with no shape pixel within SquareReach among those the
// walk takes before it paints only white over white: the squares painted
// before it that overlap its square are all white, so every pixel of its
// square is white already, and leaving it out leaves the sample as it was at
// that point of the walk, and so everything after. What is left to paint is
// taken a span at a time: neighbouring pixels of one walk row in one colour,
// whose squares the walk paints one right after the other. Painted together
// they give the same as one by one, since nothing comes between them and
// their colour is the same; and their squares together hold in each mask row
// one unbroken stretch of columns (see PaintSpan in SampleMask.cpp).
struct PaintedSpan {
    std::int32_t row = 0;    // its walk row
    std::int32_t column = 0; // its first column
    std::int32_t count = 0;  // its pixels, at least 1
    bool shape = false;
};
// The spans of the source's walk that are painted, in the walk's order.
std::vector<PaintedSpan> PaintedSpansOf(const SampleSource& source);

// The mask rows [begin, end) outside which a mask holds no shape pixel.
struct MaskRows {
    int begin = 0;
    int end = 0;
};

// Paints the spans' squares in order into a mask cleared to background; the
// rows painted.
MaskRows DrawSampleMask(const std::vector<PaintedSpan>& spans, const PoseSquares& pose, SampleMask& mask);
