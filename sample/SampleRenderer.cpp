#include "sample/SampleRenderer.h"

#include "sample/Pose.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Degrees become radians through the literal 3.1416, not pi: a quarter turn
// leaves the column step a tiny negative x part instead of 0, and the samples
// depend on it.
constexpr double AngleFactor = 3.1416;
constexpr double PerHalfTurnDegrees = 1.0 / 180;

// Paints the part of [left, right) x [top, bottom) that lies inside
// [0, width) x [0, height). Inlined into the walk: the squares are tiny and
// thousands of calls would cost more than their painting.
[[gnu::always_inline]] inline void FillClipped(MutablePixelView view, int width, int height, const SampleSquare& square, PixelColor color)
{
    const int left = std::max(square.left, 0);
    const int top = std::max(square.top, 0);
    const int right = std::min(square.right, width);
    const int bottom = std::min(square.bottom, height);
    for (int y = top; y < bottom; ++y) {
        std::uint8_t* pixel = view.Row(y) + left * BytesPerPixel;
        for (int x = left; x < right; ++x, pixel += BytesPerPixel)
            StoreColor(pixel, color);
    }
}

// Whether any pixel of row y, read whole, is shape.
bool RowHoldsShape(PixelView image, int y)
{
    bool shape = false;
    for (int x = 0; x < image.width; ++x)
        shape |= image.IsShape(x, y);
    return shape;
}

// Whether any pixel of column x, read whole, is shape.
bool ColumnHoldsShape(PixelView image, int x)
{
    bool shape = false;
    for (int y = 0; y < image.height; ++y)
        shape |= image.IsShape(x, y);
    return shape;
}

} // namespace

double TurnRadians(int angleDegrees)
{
    return angleDegrees * AngleFactor * PerHalfTurnDegrees;
}

PoseSteps PoseStepsOf(int angleDegrees, float scale)
{
    const double theta = TurnRadians(angleDegrees);
    return PoseStepsOfTurn(std::cos(theta), std::sin(theta), scale);
}

PoseSteps PoseStepsOfTurn(double cosine, double sine, float scale)
{
    PoseSteps pose;
    pose.columnStepX = static_cast<float>(cosine * scale);
    pose.columnStepY = static_cast<float>(-(sine * scale));
    pose.rowStepX = -pose.columnStepY;
    pose.rowStepY = pose.columnStepX;
    // (SampleCentre, SampleCentre) minus SourceCentreX column steps minus
    // SourceCentreY row steps: where source pixel (0, 0) goes when the centre
    // of an object image goes to the centre of the sample.
    const double cx = pose.columnStepX;
    const double cy = pose.columnStepY;
    pose.startX = static_cast<float>(SampleCentre - SourceCentreX * cx + SourceCentreY * cy);
    pose.startY = static_cast<float>(SampleCentre - SourceCentreX * cy - SourceCentreY * cx);
    return pose;
}

PixelColor RenderPose(PixelView source, int columns, int rows, int angleDegrees, float scale,
                      MutablePixelView sample, PixelColor fillColor)
{
    columns = std::clamp(columns, 0, source.width);
    rows = std::clamp(rows, 0, source.height);
    const int width = std::min(sample.width, SampleSize);
    const int height = std::min(sample.height, SampleSize);
    const PoseSteps pose = PoseStepsOf(angleDegrees, scale);
    ForEachSampleSquare(pose, scale, columns, rows, [&](int column, int row, const SampleSquare& square) {
        fillColor = source.At(column, row);
        FillClipped(sample, width, height, square, fillColor);
    });
    return fillColor;
}

void FillView(MutablePixelView view, PixelColor color)
{
    if (view.width <= 0 || view.height <= 0)
        return;
    // The first row pixel by pixel, the others as copies of its bytes (or, for
    // a grey such as white whose three bytes are equal, set as bytes at once).
    // Bytes past a row's last pixel are left as they are.
    const std::size_t rowBytes = std::size_t(view.width) * BytesPerPixel;
    const std::uint8_t blue = static_cast<std::uint8_t>(color >> 16);
    const bool sameBytes = blue == static_cast<std::uint8_t>(color >> 8) && blue == static_cast<std::uint8_t>(color);
    if (!sameBytes)
        FillClipped(view, view.width, 1, {0, 0, view.width, 1}, color);
    for (int y = sameBytes ? 0 : 1; y < view.height; ++y) {
        if (sameBytes)
            std::memset(view.Row(y), blue, rowBytes);
        else
            std::memcpy(view.Row(y), view.Row(0), rowBytes);
    }
}

ShapeBoundsRect ShapeBounds(PixelView image)
{
    const int width = image.width;
    const int height = image.height;
    int top = 0;
    while (top < height && !RowHoldsShape(image, top))
        ++top;
    if (top == height) // no shape pixel anywhere
        return {0, 0, width - 1, height - 1};
    int bottom = height - 1;
    while (bottom >= 0 && !RowHoldsShape(image, bottom))
        --bottom;
    int left = 0;
    while (left < width && !ColumnHoldsShape(image, left))
        ++left;
    int right = width - 1;
    while (right >= 0 && !ColumnHoldsShape(image, right))
        --right;
    return {left, top, right, bottom};
}
