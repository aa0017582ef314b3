#pragma once
// Turning and scaling an object's image into the sample, and measuring the
// bounds of an upright image's shape: pure functions over pixel views, so the
// game and the headless lab draw exactly the same samples.

#include "pixels/PixelView.h"

// The sample is a square of this size; the object's centre goes to its centre.
constexpr int SampleSize = 200;
constexpr int SampleCentre = SampleSize / 2;

// Where a pose puts the source pixels. Moving one column right in the source
// moves by the column step, one row down by the row step; the start point is
// where source pixel (0, 0) goes. All are 32-bit floats, as the game keeps them.
struct PoseSteps {
    float columnStepX = 0; // cx = cos(angle) * scale
    float columnStepY = 0; // cy = -(sin(angle) * scale)
    float rowStepX = 0;    // rx = -cy
    float rowStepY = 0;    // ry = cx
    float startX = 0;      // x0
    float startY = 0;      // y0
};

// The steps of a turn by whole degrees (counter-clockwise as seen on the
// screen) and a scale, built so that the centre of an object image lands on
// the centre of the sample.
PoseSteps PoseStepsOf(int angleDegrees, float scale);

// The same from the cosine and sine of the angle: the C library gives them,
// and libraries may differ from one another in their last bit.
PoseSteps PoseStepsOfTurn(double cosine, double sine, float scale);

// The angle of a whole-degree turn in radians, through 3.1416 rather than pi.
double TurnRadians(int angleDegrees);

// The square one source pixel is painted on: left and top inclusive, right
// and bottom exclusive, before clipping to the sample.
struct SampleSquare {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Calls visit(column, row, square) for every source pixel of a walk of the
// given columns and rows, row by row from the top, each row from the left:
// the order in which the squares are painted, later ones over earlier ones.
//
// The running position of each row starts at start + row * rowStep and
// advances by the column step; every position is a 32-bit float, and each sum
// is formed in double precision before it is rounded to one. A square's edges
// are its position, and its position + scale + 1, truncated toward zero.
// Edges are held within [-1, SampleSize + 1]: an edge beyond clips exactly as
// those do, so a square that reaches outside the sample still shows it, and
// no pose or image size can overflow the conversion to int. The lab's pose
// squares (ComputePoseSquares) take the same sums for several rows at once.
template <class Visit>
void ForEachSampleSquare(const PoseSteps& pose, float scale, int columns, int rows, Visit visit);

// The same for one row of the walk: visit(column, square) for its columns,
// from the left. The squares are those that ForEachSampleSquare gives.
template <class Visit>
void ForEachSquareOfRow(const PoseSteps& pose, float scale, int row, int columns, Visit visit);

// Paints the source turned and scaled onto the sample: every source pixel of
// the walk, white ones included, becomes a square of its own colour, clipped
// to the sample; no inverse mapping, no blending. The walk covers the given
// columns and rows, but never reads beyond the source image: rows or columns
// it lacks are left out.
//
// fillColor is the sample's fill colour before the rendering; the result is
// the fill colour after it: the colour of the last pixel painted, or fillColor
// itself when the walk paints nothing.
PixelColor RenderPose(PixelView source, int columns, int rows, int angleDegrees, float scale,
                      MutablePixelView sample, PixelColor fillColor);

// Fills the whole view with one colour.
void FillView(MutablePixelView view, PixelColor color);

// The smallest rectangle holding every shape pixel, right and bottom
// inclusive, in the image's own coordinates.
struct ShapeBoundsRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const ShapeBoundsRect&) const = default;
};

// Finds the top, bottom, left and right bounds of the shape, in that order,
// each by scanning whole rows or columns from that side. An image without any
// shape pixel gives the whole image, (0, 0) to (width - 1, height - 1), as if
// the object filled it: a box of the image's own size, so a drop is judged as
// for any object that size.
ShapeBoundsRect ShapeBounds(PixelView image);

// ------------------------------------------------------------------------

namespace sample_detail {

// Truncates toward zero (-0.5 gives 0, 2.9 gives 2), held within
// [-1, SampleSize + 1].
inline int SquareEdge(double position)
{
    if (!(position > -1)) // also a position that is not a number
        return -1;
    if (position >= SampleSize + 1)
        return SampleSize + 1;
    return static_cast<int>(position);
}

} // namespace sample_detail

template <class Visit>
void ForEachSquareOfRow(const PoseSteps& pose, float scale, int row, int columns, Visit visit)
{
    using sample_detail::SquareEdge;
    float x = static_cast<float>(pose.startX + double(row) * pose.rowStepX);
    float y = static_cast<float>(pose.startY + double(row) * pose.rowStepY);
    for (int column = 0; column < columns; ++column) {
        // Each square reaches scale + 1 past its position: 1 to 3 pixels
        // for the game's scales, overlapping its neighbours.
        const SampleSquare square{SquareEdge(x), SquareEdge(y), SquareEdge(double(x) + scale + 1),
                                  SquareEdge(double(y) + scale + 1)};
        visit(column, square);
        x = static_cast<float>(double(x) + pose.columnStepX);
        y = static_cast<float>(double(y) + pose.columnStepY);
    }
}

template <class Visit>
void ForEachSampleSquare(const PoseSteps& pose, float scale, int columns, int rows, Visit visit)
{
    for (int row = 0; row < rows; ++row)
        ForEachSquareOfRow(pose, scale, row, columns,
                           [&](int column, const SampleSquare& square) { visit(column, row, square); });
}
