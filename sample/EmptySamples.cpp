#include "sample/EmptySamples.h"

#include "sample/PoseWalks.h"
#include "sample/SampleRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// How far apart two source pixels can lie whose squares share a sample pixel.
// A square at position x covers the sample columns u with x - 1 < u <= x +
// scale, so two squares share a column only when their positions are less
// than scale + 1 apart, and the same holds for rows. The positions of source
// pixels d apart lie d * scale apart, turned; sharing a pixel thus needs d <
// sqrt(2) * (1 + 1 / scale), at most 3.4 at the smallest scale. The running
// positions' 32-bit rounding moves them by less than a thousandth of a pixel;
// the slack covers it many times over.
constexpr double SmallestScale = ScaleOfStep(0);
constexpr double ReachSlack = 0.5;
constexpr double ReachSquared = 2 * (1 + 1 / SmallestScale) * (1 + 1 / SmallestScale) + ReachSlack;
// The same reach in whole pixels along one axis.
const int Reach = int(std::sqrt(ReachSquared));

bool WithinReach(int dx, int dy)
{
    return dx * dx + dy * dy < ReachSquared;
}

// How far from the sample's centre a square can reach at the largest scale,
// from a source pixel that far from the object's centre.
constexpr double LargestScale = ScaleOfStep(ScaleStepCount - 1);

bool SquareInsideEverySample(int x, int y)
{
    const double fromCentre = std::hypot(x - SourceCentreX, y - SourceCentreY);
    return fromCentre * LargestScale + LargestScale + 1 < SampleCentre - 1;
}

// A shape pixel that no pose can paint over: every pixel after it in the walk
// (further right in its row, or in a later row) within reach is shape too, so
// whatever square covers its square's pixels later is a shape square; and its
// square lies inside the sample at every pose.
bool IsLastingShapePixel(PixelView source, int columns, int rows, int x, int y)
{
    if (!source.IsShape(x, y) || !SquareInsideEverySample(x, y))
        return false;
    for (int dy = 0; dy <= Reach; ++dy) {
        for (int dx = dy == 0 ? 1 : -Reach; dx <= Reach; ++dx) {
            const int laterX = x + dx;
            const int laterY = y + dy;
            if (laterX < 0 || laterX >= columns || laterY >= rows || !WithinReach(dx, dy))
                continue;
            if (!source.IsShape(laterX, laterY))
                return false;
        }
    }
    return true;
}

bool HoldsLastingShapePixel(PixelView source, int columns, int rows)
{
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            if (IsLastingShapePixel(source, columns, rows, x, y))
                return true;
    return false;
}

// The pixels whose squares can decide whether the sample shows shape: the
// shape pixels and the white ones within reach of one. Squares of the others
// never share a sample pixel with a shape square.
class Neighbourhood {
public:
    Neighbourhood(PixelView source, int columns, int rows)
        : columns_(columns), rows_(rows), near_(std::size_t(columns) * std::size_t(rows))
    {
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < columns; ++x) {
                if (!source.IsShape(x, y))
                    continue;
                lastRow_ = y;
                for (int dy = -Reach; dy <= Reach; ++dy)
                    for (int dx = -Reach; dx <= Reach; ++dx)
                        if (WithinReach(dx, dy) && x + dx >= 0 && x + dx < columns && y + dy >= 0 && y + dy < rows)
                            near_[Index(x + dx, y + dy)] = true;
            }
        }
    }

    bool Near(int x, int y) const { return near_[Index(x, y)]; }
    // The last row of the walk that holds a pixel near the shape; -1 when
    // there is no shape.
    int LastRow() const { return lastRow_ < 0 ? -1 : std::min(rows_ - 1, lastRow_ + Reach); }

private:
    std::size_t Index(int x, int y) const { return std::size_t(y) * std::size_t(columns_) + std::size_t(x); }

    int columns_;
    int rows_;
    int lastRow_ = -1;
    std::vector<bool> near_;
};

// Which sample pixels a square has reached, for the walk backwards of one
// pose after another: a pixel counts as reached when it holds the current
// pose's mark, so the marks need clearing only when they run out.
class ReachedPixels {
public:
    void NextPose()
    {
        if (++pose_ == 0) {
            std::fill(marks_.begin(), marks_.end(), 0);
            pose_ = 1;
        }
    }

    // Marks the pixel; true when no square had reached it yet.
    bool Reach(int x, int y)
    {
        std::uint16_t& mark = marks_[std::size_t(y) * SampleSize + std::size_t(x)];
        if (mark == pose_)
            return false;
        mark = pose_;
        return true;
    }

private:
    std::vector<std::uint16_t> marks_ = std::vector<std::uint16_t>(std::size_t(SampleSize) * SampleSize, 0);
    std::uint16_t pose_ = 0;
};

// The walk of one pose backwards, from the last square painted: the first
// square to reach a sample pixel is the one the sample shows there, so the
// sample holds shape exactly when some shape square reaches a pixel first.
bool ShowsShape(PixelView source, int columns, Pose pose, const Neighbourhood& neighbourhood,
                ReachedPixels& reached, std::vector<SampleSquare>& rowSquares)
{
    reached.NextPose();
    const float scale = ScaleOfStep(pose.scaleStep);
    const PoseSteps steps = PoseStepsOf(pose.angle, scale);
    rowSquares.resize(std::size_t(columns));
    for (int row = neighbourhood.LastRow(); row >= 0; --row) {
        ForEachSquareOfRow(steps, scale, row, columns,
                           [&](int column, const SampleSquare& square) { rowSquares[std::size_t(column)] = square; });
        for (int column = columns - 1; column >= 0; --column) {
            if (!neighbourhood.Near(column, row))
                continue;
            const bool shape = source.IsShape(column, row);
            const SampleSquare& square = rowSquares[std::size_t(column)];
            const int left = std::max(square.left, 0);
            const int top = std::max(square.top, 0);
            const int right = std::min(square.right, SampleSize);
            const int bottom = std::min(square.bottom, SampleSize);
            for (int y = top; y < bottom; ++y)
                for (int x = left; x < right; ++x)
                    if (reached.Reach(x, y) && shape)
                        return true;
        }
    }
    return false;
}

} // namespace

bool SampleShowsShape(const SampleSource& source, Pose pose)
{
    const int columns = std::clamp(source.columns, 0, source.pixels.width);
    const int rows = std::clamp(source.rows, 0, source.pixels.height);
    const Neighbourhood neighbourhood(source.pixels, columns, rows);
    ReachedPixels reached;
    std::vector<SampleSquare> rowSquares;
    return ShowsShape(source.pixels, columns, pose, neighbourhood, reached, rowSquares);
}

std::optional<Pose> FindEmptySample(const SampleSource& source)
{
    // The walk never reads beyond the image: rows or columns it lacks are left out.
    const int columns = std::clamp(source.columns, 0, source.pixels.width);
    const int rows = std::clamp(source.rows, 0, source.pixels.height);
    if (HoldsLastingShapePixel(source.pixels, columns, rows))
        return std::nullopt;
    const Neighbourhood neighbourhood(source.pixels, columns, rows);
    ReachedPixels reached;
    std::vector<SampleSquare> rowSquares;
    for (const Pose pose : AllPoses())
        if (!ShowsShape(source.pixels, columns, pose, neighbourhood, reached, rowSquares))
            return pose;
    return std::nullopt;
}
