#pragma once
// A sample's shape alone, one bit a pixel, drawn the fast way for the lab's
// runs over many samples: the squares of a pose are found once and shared by
// every object drawn in it, and only the source pixels that can change the
// shape are painted. The result is the shape of the sample the game draws
// after a clearing in white, pixel for pixel.

#include "sample/SampleRenderer.h"
#include "lab/ObjectImages.h"
#include "lab/Poses.h"
#include "recognition/ShapeRuns.h"

#include <array>
#include <cstdint>
#include <vector>

// The squares of a walk of columns x rows source pixels in one pose, clipped
// to the sample (a square wholly outside is empty), by source pixel: index
// row * columns + column. A square's place depends only on the pose and the
// pixel's column and row, never on the image, so any object's walk of at most
// these columns and rows takes its squares from here.
// A clipped square as the mask paints it: its rows, and its columns as the
// bits of two neighbouring words of a mask row (a square is at most
// scale + 2 < 64 pixels wide, so it spans two words at most).
struct MaskSquare {
    std::uint16_t top = 0;
    std::uint16_t bottom = 0;
    std::uint16_t word = 0;
    std::uint64_t bits = 0;     // its columns in that word
    std::uint64_t nextBits = 0; // and in the word after it
};

struct PoseSquares {
    int columns = 0;
    int rows = 0;
    std::vector<MaskSquare> squares;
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

// A white source pixel farther than SquareReach from every shape pixel paints
// only white over white: it cannot change the shape. What is left to paint,
// in the walk's order.
struct PaintedPixel {
    std::int32_t square = 0; // index into PoseSquares::squares
    bool shape = false;
};
// The pixels of the source's walk that are painted, with square indices for
// a PoseSquares of tableColumns columns (at least the walk's).
std::vector<PaintedPixel> PaintedPixelsOf(const SampleSource& source, int tableColumns);

// The shape of a sample: bit x % 64 of word x / 64 of row y set for a shape
// pixel. Each row has one more word, always 0, for the nextBits of a square
// in the last word.
constexpr int MaskWords = (SampleSize + 63) / 64;
using SampleMask = std::array<std::array<std::uint64_t, MaskWords + 1>, SampleSize>;

// Paints the pixels' squares in order into a mask cleared to background.
void DrawSampleMask(const std::vector<PaintedPixel>& pixels, const PoseSquares& pose, SampleMask& mask);

// The mask's shape runs, in the order the moments take them.
void SampleMaskRuns(const SampleMask& mask, std::vector<ShapeRun>& runs);
