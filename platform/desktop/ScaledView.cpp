#include "platform/desktop/ScaledView.h"

#include "platform/graphics/Fonts.h"
#include "platform/graphics/QtColors.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

// A text run drawn at a scale, kept with the run for the last scale asked for.
struct ScaledTextRun {
    double scale = 0;
    QImage image;
};

namespace {

// Where a surface coordinate lands at a scale; the same rounding as the
// picture's, so that the scaled run fits its pixels exactly.
int Scaled(int coordinate, double scale)
{
    return int(std::lround(coordinate * scale));
}

// The run drawn at the scale: its extent's left edge at x = round(left *
// scale) and so on, relative to the top-left of the scaled extent.
const QImage& AtScale(const TextRun& run, double scale)
{
    if (run.scaled && run.scaled->scale == scale)
        return run.scaled->image;
    const TRect& extent = run.extent;
    const int left = Scaled(extent.Left, scale);
    const int top = Scaled(extent.Top, scale);
    const int width = std::max(1, Scaled(extent.Right, scale) - left);
    const int height = std::max(1, Scaled(extent.Bottom, scale) - top);
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(ToQColor(run.background));
    {
        // The text is laid out as at its own size and drawn through the
        // scale: its outlines are rendered at the larger size, not enlarged
        // from small pixels.
        QPainter painter(&image);
        painter.translate(-left, -top);
        painter.scale(scale, scale);
        painter.setClipRect(QRect(extent.Left, extent.Top, extent.Width(), extent.Height()));
        painter.setFont(ToQFont(run.font));
        painter.setPen(ToQColor(run.color));
        painter.drawText(extent.Left, run.baseline, QString::fromUtf8(run.text));
    }
    run.scaled = std::make_shared<ScaledTextRun>(ScaledTextRun{scale, image});
    return run.scaled->image;
}

bool Contains(const TRect& area, int x, int y)
{
    return x >= area.Left && x < area.Right && y >= area.Top && y < area.Bottom;
}

} // namespace

void ScaledView::Fit(QSize surface, QSize picture, QColor margin)
{
    surface_ = surface;
    pictureSize_ = picture;
    if (surface.isEmpty() || picture.isEmpty()) {
        scale_ = 1;
        origin_ = {};
        columnStarts_.clear();
        rowStarts_.clear();
        picture_ = QImage();
        return;
    }
    scale_ = std::min(double(picture.width()) / surface.width(), double(picture.height()) / surface.height());
    const int width = int(std::lround(surface.width() * scale_));
    const int height = int(std::lround(surface.height() * scale_));
    origin_ = {(picture.width() - width) / 2, (picture.height() - height) / 2};
    columnStarts_.resize(std::size_t(surface.width()) + 1);
    for (int x = 0; x <= surface.width(); ++x)
        columnStarts_[x] = PictureX(x);
    rowStarts_.resize(std::size_t(surface.height()) + 1);
    for (int y = 0; y <= surface.height(); ++y)
        rowStarts_[y] = PictureY(y);
    if (ShowsSurfaceAsIs()) {
        picture_ = QImage(); // the window shows the surface itself
        return;
    }
    picture_ = QImage(picture, QImage::Format_RGB32);
    picture_.fill(margin);
}

int ScaledView::PictureX(int x) const
{
    return origin_.x() + int(std::lround(x * scale_));
}

int ScaledView::PictureY(int y) const
{
    return origin_.y() + int(std::lround(y * scale_));
}

QRect ScaledView::ToPicture(const QRect& area) const
{
    const int left = PictureX(area.left());
    const int top = PictureY(area.top());
    return {left, top, PictureX(area.left() + area.width()) - left, PictureY(area.top() + area.height()) - top};
}

QPoint ScaledView::ToSurface(QPoint picturePoint) const
{
    // The first guess may be one off where the starts were rounded; the
    // starts themselves decide.
    int x = int(std::floor((picturePoint.x() - origin_.x()) / scale_));
    while (PictureX(x + 1) <= picturePoint.x())
        ++x;
    while (PictureX(x) > picturePoint.x())
        --x;
    int y = int(std::floor((picturePoint.y() - origin_.y()) / scale_));
    while (PictureY(y + 1) <= picturePoint.y())
        ++y;
    while (PictureY(y) > picturePoint.y())
        --y;
    return {x, y};
}

int ScaledView::ColumnStart(int x) const
{
    return x >= 0 && x < int(columnStarts_.size()) ? columnStarts_[x] : PictureX(x);
}

int ScaledView::RowStart(int y) const
{
    return y >= 0 && y < int(rowStarts_.size()) ? rowStarts_[y] : PictureY(y);
}

void ScaledView::Compose(const QImage& surface, const TextLayer& text, const QRect& area)
{
    if (picture_.isNull())
        return;
    const QRect inside = area.intersected(QRect(QPoint(0, 0), surface_));
    if (inside.isEmpty())
        return;
    const int pictureLeft = columnStarts_[inside.left()];
    const int pictureRight = columnStarts_[inside.left() + inside.width()];
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const int top = rowStarts_[y];
        const int bottom = rowStarts_[y + 1];
        if (bottom <= top)
            continue;
        const std::uint8_t* from = surface.constScanLine(y);
        // A row without text is the same in every picture row it covers:
        // drawn once, then copied.
        const bool withText = text.Shows(TRect{inside.left(), y, inside.left() + inside.width(), y + 1});
        const int drawnRows = withText ? bottom - top : 1;
        for (int pictureY = top; pictureY < top + drawnRows; ++pictureY) {
            auto* row = reinterpret_cast<QRgb*>(picture_.scanLine(pictureY));
            // The run met last and where its picture row starts, kept while
            // the run goes on along the row.
            const TextRun* lastRun = nullptr;
            const QRgb* runRow = nullptr;
            int runLeft = 0;
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const int left = columnStarts_[x];
                const int right = columnStarts_[x + 1];
                const TextRun* run = withText ? text.RunAt(x, y) : nullptr;
                // Text copied away from where it was written is drawn as pixels.
                if (run && Contains(run->extent, x, y)) {
                    if (run != lastRun) {
                        const QImage& image = AtScale(*run, scale_);
                        runRow = reinterpret_cast<const QRgb*>(
                            image.constScanLine(pictureY - RowStart(run->extent.Top)));
                        runLeft = ColumnStart(run->extent.Left);
                        lastRun = run;
                    }
                    std::copy(runRow + (left - runLeft), runRow + (right - runLeft), row + left);
                } else {
                    const std::uint8_t* pixel = from + x * BytesPerPixel;
                    std::fill(row + left, row + right, qRgb(pixel[2], pixel[1], pixel[0]));
                }
            }
        }
        const std::size_t bytes = std::size_t(pictureRight - pictureLeft) * sizeof(QRgb);
        for (int pictureY = top + drawnRows; pictureY < bottom; ++pictureY)
            std::memcpy(picture_.scanLine(pictureY) + pictureLeft * sizeof(QRgb),
                        picture_.constScanLine(top) + pictureLeft * sizeof(QRgb), bytes);
    }
}
