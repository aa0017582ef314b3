#include "platform/graphics/Canvas.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/CanvasTarget.h"
#include "platform/graphics/TextImages.h"
#include "platform/graphics/TextLayer.h"

#include <QRegion>

#include <algorithm>
#include <cstring>

namespace {

QRect ClipToImage(const QImage& image, const QRect& area)
{
    return area.intersected(QRect(0, 0, image.width(), image.height()));
}

// Fills an area of an image with one exact colour; the area must lie inside.
void FillArea(QImage& image, const QRect& area, TColor rgb)
{
    if (area.isEmpty())
        return;
    // The first row pixel by pixel, the others as copies of its bytes.
    const std::size_t rowBytes = std::size_t(area.width()) * BytesPerPixel;
    std::uint8_t* first = image.scanLine(area.top()) + area.left() * BytesPerPixel;
    for (std::size_t offset = 0; offset < rowBytes; offset += BytesPerPixel)
        StoreColor(first + offset, rgb);
    for (int y = area.top() + 1; y <= area.bottom(); ++y)
        std::memcpy(image.scanLine(y) + area.left() * BytesPerPixel, first, rowBytes);
}

// What was drawn over an area that is not text: the area shows text no more.
void ClearText(CanvasTarget& target, const QRect& area)
{
    if (TextLayer* text = target.Text())
        text->Clear(area);
}

// The text a copy carries over: only a copy at the same size carries text,
// and only from where the source has pixels; elsewhere the copied area shows
// text no more.
void CopyText(CanvasTarget& target, const QRect& area, CanvasTarget& source, const TRect& sourceRect,
              const TRect& destination)
{
    TextLayer* into = target.Text();
    if (!into)
        return;
    const TextLayer* from = source.Text();
    QRegion notCopied(area);
    if (from && sourceRect.Width() == destination.Width() && sourceRect.Height() == destination.Height()) {
        const QPoint offset(sourceRect.Left - destination.Left, sourceRect.Top - destination.Top);
        const QImage& sourceImage = source.Image();
        const QRect copied =
            area.translated(offset).intersected(QRect(0, 0, sourceImage.width(), sourceImage.height()));
        if (!copied.isEmpty()) {
            into->CopyFrom(*from, copied, copied.topLeft() - offset);
            notCopied -= copied.translated(-offset);
        }
    }
    for (const QRect& rest : notCopied)
        into->Clear(rest);
}

} // namespace

TCanvas::TCanvas(CanvasTarget& target) : target_(target) {}

TColor TCanvas::Pixels(int x, int y) const
{
    const QImage& image = target_.Image();
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return clWhite;
    const std::uint8_t* pixel = image.constScanLine(y) + x * BytesPerPixel;
    return RGBColor(pixel[2], pixel[1], pixel[0]);
}

void TCanvas::SetPixels(int x, int y, TColor color)
{
    QImage& image = target_.Image();
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return;
    StoreColor(image.scanLine(y) + x * BytesPerPixel, ColorToRGB(color));
    ClearText(target_, QRect(x, y, 1, 1));
    target_.Changed(QRect(x, y, 1, 1));
}

void TCanvas::FillRect(const TRect& rect)
{
    QImage& image = target_.Image();
    const QRect area = ClipToImage(image, QRect(rect.Left, rect.Top, rect.Width(), rect.Height()));
    if (rect.Width() <= 0 || rect.Height() <= 0 || area.isEmpty())
        return;
    FillArea(image, area, ColorToRGB(Brush.Color));
    ClearText(target_, area);
    target_.Changed(area);
}

void TCanvas::Rectangle(int left, int top, int right, int bottom)
{
    if (right <= left || bottom <= top)
        return;
    FillRect({left, top, right, bottom});
    // The outline is the pen drawn around the rectangle's outermost pixels,
    // as a line is drawn: a wide pen reaches Pen.Width / 2 pixels beyond
    // the left and top edges. Drawing a rectangle leaves the pen position
    // where it was.
    const TPoint kept = penPos_;
    MoveTo(left, top);
    LineTo(right - 1, top);
    LineTo(right - 1, bottom - 1);
    LineTo(left, bottom - 1);
    LineTo(left, top);
    if (right - left == 1 && bottom - top == 1)
        SetPixels(left, top, Pen.Color); // a walk that never leaves its start draws nothing
    penPos_ = kept;
}

void TCanvas::MoveTo(int x, int y)
{
    penPos_ = {x, y};
}

void TCanvas::LineTo(int x, int y)
{
    // Bresenham's walk from the pen position to (x, y), the end point left
    // out; each point is stamped with a square as wide as the pen, reaching
    // width / 2 pixels up and to the left of the point.
    QImage& image = target_.Image();
    const int width = std::max(1, Pen.Width);
    const int before = width / 2;
    const TColor rgb = ColorToRGB(Pen.Color);
    int px = penPos_.X;
    int py = penPos_.Y;
    const int dx = std::abs(x - px);
    const int dy = -std::abs(y - py);
    const int stepX = px < x ? 1 : -1;
    const int stepY = py < y ? 1 : -1;
    int error = dx + dy;
    // A line along a row or a column covers its stamps' whole bounding box,
    // which then shows text no more in one go; any other line, stamp by stamp.
    const bool straight = dx == 0 || dy == 0;
    QRect touched;
    while (px != x || py != y) {
        const QRect stamp = ClipToImage(image, QRect(px - before, py - before, width, width));
        FillArea(image, stamp, rgb);
        if (!straight)
            ClearText(target_, stamp);
        touched = touched.united(stamp);
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            px += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            py += stepY;
        }
    }
    penPos_ = {x, y};
    if (touched.isEmpty())
        return;
    if (straight)
        ClearText(target_, touched);
    target_.Changed(touched);
}

void TCanvas::TextOut(int x, int y, const std::string& text)
{
    QImage& image = target_.Image();
    if (image.isNull())
        return;
    const TextImage& drawn = TextImageOf(Font, ColorToRGB(Font.Color), ColorToRGB(Brush.Color), text, true);
    if (drawn.pixels.isNull())
        return; // an empty text covers nothing
    // The text's extent is its background and its glyphs, those parts of
    // glyphs that reach beyond it (the tail of a "j" to the left, accents
    // above) left out: the pixels around it stay as they are.
    const QRect extent(x, y, drawn.advance, drawn.lineHeight);
    const QRect changed = ClipToImage(image, extent);
    if (changed.isEmpty())
        return;
    const std::size_t rowBytes = std::size_t(changed.width()) * BytesPerPixel;
    for (int row = changed.top(); row <= changed.bottom(); ++row)
        std::memcpy(image.scanLine(row) + changed.left() * BytesPerPixel,
                    drawn.pixels.constScanLine(row - y) + (changed.left() - x) * BytesPerPixel, rowBytes);
    if (TextLayer* layer = target_.Text()) {
        auto run = std::make_shared<TextRun>();
        run->text = text;
        run->font = Font;
        run->background = ColorToRGB(Brush.Color);
        run->color = ColorToRGB(Font.Color);
        run->extent = extent;
        run->baseline = y + drawn.baseline;
        layer->Paint(changed, std::move(run));
    }
    target_.Changed(changed);
}

int TCanvas::TextWidth(const std::string& text) const
{
    return TextImageOf(Font, ColorToRGB(Font.Color), ColorToRGB(Brush.Color), text, false).advance;
}

int TCanvas::TextHeight(const std::string& text) const
{
    return TextImageOf(Font, ColorToRGB(Font.Color), ColorToRGB(Brush.Color), text, false).lineHeight;
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap)
{
    Draw(x, y, bitmap.View());
    // Text that the bitmap holds (copied from a surface) is text here too.
    TextLayer* into = target_.Text();
    const TextLayer* from = bitmap.Canvas()->Target().Text();
    const QRect area = ClipToImage(target_.Image(), QRect(x, y, bitmap.Width(), bitmap.Height()));
    if (into && from && !area.isEmpty())
        into->CopyFrom(*from, area.translated(-x, -y), area.topLeft());
}

void TCanvas::Draw(int x, int y, PixelView pixels)
{
    QImage& image = target_.Image();
    const QRect area = ClipToImage(image, QRect(x, y, pixels.width, pixels.height));
    if (area.isEmpty() || pixels.width <= 0 || pixels.height <= 0)
        return;
    const std::size_t rowBytes = std::size_t(area.width()) * BytesPerPixel;
    for (int row = area.top(); row <= area.bottom(); ++row) {
        const std::uint8_t* from = pixels.Row(row - y) + (area.left() - x) * BytesPerPixel;
        std::memcpy(image.scanLine(row) + area.left() * BytesPerPixel, from, rowBytes);
    }
    ClearText(target_, area);
    target_.Changed(area);
}

void TCanvas::CopyRect(const TRect& destination, const TCanvas& source, const TRect& sourceRect)
{
    QImage& image = target_.Image();
    const QImage& from = source.target_.Image();
    const int width = destination.Width();
    const int height = destination.Height();
    if (width <= 0 || height <= 0 || sourceRect.Width() <= 0 || sourceRect.Height() <= 0)
        return;
    const QRect area = ClipToImage(image, QRect(destination.Left, destination.Top, width, height));
    if (area.isEmpty())
        return;
    const TColor outside = ColorToRGB(source.target_.OutsideColor());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // Equal sizes copy one to one; other sizes pick the nearest pixel.
        const int sy = sourceRect.Top + int((long long)(y - destination.Top) * sourceRect.Height() / height);
        std::uint8_t* to = image.scanLine(y);
        for (int x = area.left(); x <= area.right(); ++x) {
            const int sx = sourceRect.Left + int((long long)(x - destination.Left) * sourceRect.Width() / width);
            std::uint8_t* pixel = to + x * BytesPerPixel;
            if (sx < 0 || sy < 0 || sx >= from.width() || sy >= from.height())
                StoreColor(pixel, outside);
            else
                std::memcpy(pixel, from.constScanLine(sy) + sx * BytesPerPixel, BytesPerPixel);
        }
    }
    CopyText(target_, area, source.Target(), sourceRect, destination);
    target_.Changed(area);
}
