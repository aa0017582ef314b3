#include "platform/graphics/Canvas.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/CanvasTarget.h"
#include "platform/graphics/TextImages.h"
#include "platform/graphics/TextLayer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

TRect ClipToSurface(const MutablePixelView& surface, const TRect& area)
{
    return ClipToSize(area, surface.width, surface.height);
}

TRect AreaAt(int x, int y, int width, int height)
{
    return {x, y, x + width, y + height};
}

std::uint8_t* PixelAt(const MutablePixelView& surface, int x, int y)
{
    return surface.Row(y) + std::ptrdiff_t(x) * BytesPerPixel;
}

// Fills an area of the surface with one exact colour; the area must lie inside.
void FillArea(const MutablePixelView& surface, const TRect& area, TColor rgb)
{
    if (IsEmpty(area))
        return;
    // The first row pixel by pixel, the others as copies of its bytes.
    const std::size_t rowBytes = std::size_t(area.Width()) * BytesPerPixel;
    std::uint8_t* first = PixelAt(surface, area.Left, area.Top);
    for (std::size_t offset = 0; offset < rowBytes; offset += BytesPerPixel)
        StoreColor(first + offset, rgb);
    for (int y = area.Top + 1; y < area.Bottom; ++y)
        std::memcpy(PixelAt(surface, area.Left, y), first, rowBytes);
}

// Copies the pixels of an area from a view whose top-left lies at (x, y) of
// the surface; the area must lie inside both.
void CopyArea(const MutablePixelView& surface, const TRect& area, PixelView from, int x, int y)
{
    const std::size_t rowBytes = std::size_t(area.Width()) * BytesPerPixel;
    for (int row = area.Top; row < area.Bottom; ++row)
        std::memcpy(PixelAt(surface, area.Left, row),
                    from.Row(row - y) + std::ptrdiff_t(area.Left - x) * BytesPerPixel, rowBytes);
}

// What was drawn over an area that is not text: the area shows text no more.
void ClearText(CanvasTarget& target, const TRect& area)
{
    if (TextLayer* text = target.Text())
        text->Clear(area);
}

// The parts of an area outside another rectangle: up to four bands.
std::vector<TRect> Outside(const TRect& area, const TRect& hole)
{
    const TRect cut{std::max(area.Left, hole.Left), std::max(area.Top, hole.Top), std::min(area.Right, hole.Right),
                    std::min(area.Bottom, hole.Bottom)};
    if (IsEmpty(cut))
        return {area};
    std::vector<TRect> bands;
    for (const TRect& band : {TRect{area.Left, area.Top, area.Right, cut.Top},
                              TRect{area.Left, cut.Bottom, area.Right, area.Bottom},
                              TRect{area.Left, cut.Top, cut.Left, cut.Bottom},
                              TRect{cut.Right, cut.Top, area.Right, cut.Bottom}})
        if (!IsEmpty(band))
            bands.push_back(band);
    return bands;
}

// The text a copy carries over: only a copy at the same size carries text,
// and only from where the source has pixels; elsewhere the copied area shows
// text no more.
void CopyText(CanvasTarget& target, const TRect& area, CanvasTarget& source, const TRect& sourceRect,
              const TRect& destination)
{
    TextLayer* into = target.Text();
    if (!into)
        return;
    const TextLayer* from = source.Text();
    TRect copied; // in the destination
    if (from && sourceRect.Width() == destination.Width() && sourceRect.Height() == destination.Height()) {
        const int dx = sourceRect.Left - destination.Left;
        const int dy = sourceRect.Top - destination.Top;
        const MutablePixelView sourcePixels = source.Surface();
        const TRect read = ClipToSize(TRect{area.Left + dx, area.Top + dy, area.Right + dx, area.Bottom + dy},
                                      sourcePixels.width, sourcePixels.height);
        if (!IsEmpty(read)) {
            into->CopyFrom(*from, read, {read.Left - dx, read.Top - dy});
            copied = {read.Left - dx, read.Top - dy, read.Right - dx, read.Bottom - dy};
        }
    }
    for (const TRect& rest : Outside(area, copied))
        into->Clear(rest);
}

} // namespace

TRect ClipToSize(const TRect& area, int width, int height)
{
    const TRect clipped{std::max(area.Left, 0), std::max(area.Top, 0), std::min(area.Right, width),
                        std::min(area.Bottom, height)};
    return IsEmpty(clipped) ? TRect{} : clipped;
}

TRect Union(const TRect& a, const TRect& b)
{
    if (IsEmpty(a))
        return b;
    if (IsEmpty(b))
        return a;
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
            std::max(a.Bottom, b.Bottom)};
}

TCanvas::TCanvas(CanvasTarget& target) : target_(target) {}

TColor TCanvas::Pixels(int x, int y) const
{
    const MutablePixelView surface = target_.Surface();
    if (x < 0 || y < 0 || x >= surface.width || y >= surface.height)
        return clWhite;
    const std::uint8_t* pixel = PixelAt(surface, x, y);
    return RGBColor(pixel[2], pixel[1], pixel[0]);
}

void TCanvas::SetPixels(int x, int y, TColor color)
{
    const MutablePixelView surface = target_.Surface();
    if (x < 0 || y < 0 || x >= surface.width || y >= surface.height)
        return;
    StoreColor(PixelAt(surface, x, y), ColorToRGB(color));
    ClearText(target_, AreaAt(x, y, 1, 1));
    target_.Changed(AreaAt(x, y, 1, 1));
}

void TCanvas::FillRect(const TRect& rect)
{
    const MutablePixelView surface = target_.Surface();
    const TRect area = ClipToSurface(surface, rect);
    if (IsEmpty(rect) || IsEmpty(area))
        return;
    const TColor rgb = ColorToRGB(Brush.Color);
    FillArea(surface, area, rgb);
    ClearText(target_, area);
    target_.Filled(area, rgb);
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
    const MutablePixelView surface = target_.Surface();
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
    TRect touched;
    while (px != x || py != y) {
        const TRect stamp = ClipToSurface(surface, AreaAt(px - before, py - before, width, width));
        if (!IsEmpty(stamp)) {
            FillArea(surface, stamp, rgb);
            if (straight)
                touched = Union(touched, stamp);
            else
                ClearText(target_, stamp);
            target_.Filled(stamp, rgb);
        }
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
    if (!IsEmpty(touched))
        ClearText(target_, touched);
}

void TCanvas::TextOut(int x, int y, const std::string& text)
{
    const MutablePixelView surface = target_.Surface();
    if (surface.top == nullptr)
        return;
    const TColor textRgb = ColorToRGB(Font.Color);
    const TColor backgroundRgb = ColorToRGB(Brush.Color);
    const TextImage& drawn = TextImageOf(Font, textRgb, backgroundRgb, text, true);
    if (drawn.pixels.top == nullptr)
        return; // an empty text covers nothing
    // The text's extent is its background and its glyphs, those parts of
    // glyphs that reach beyond it (the tail of a "j" to the left, accents
    // above) left out: the pixels around it stay as they are.
    const TRect changed = ClipToSurface(surface, AreaAt(x, y, drawn.advance, drawn.lineHeight));
    if (IsEmpty(changed))
        return;
    CopyArea(surface, changed, drawn.pixels, x, y);
    if (TextLayer* layer = target_.Text()) {
        auto run = std::make_shared<TextRun>();
        run->text = text;
        run->font = Font;
        run->background = backgroundRgb;
        run->color = textRgb;
        run->extent = AreaAt(x, y, drawn.advance, drawn.lineHeight);
        run->baseline = y + drawn.baseline;
        layer->Paint(changed, std::move(run));
    }
    target_.TextWritten(changed, x, y, Font, textRgb, backgroundRgb, text);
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
    const TRect area = ClipToSurface(target_.Surface(), AreaAt(x, y, bitmap.Width(), bitmap.Height()));
    if (into && from && !IsEmpty(area))
        into->CopyFrom(*from, {area.Left - x, area.Top - y, area.Right - x, area.Bottom - y}, {area.Left, area.Top});
}

void TCanvas::Draw(int x, int y, PixelView pixels)
{
    const MutablePixelView surface = target_.Surface();
    const TRect area = ClipToSurface(surface, AreaAt(x, y, pixels.width, pixels.height));
    if (IsEmpty(area) || pixels.width <= 0 || pixels.height <= 0)
        return;
    CopyArea(surface, area, pixels, x, y);
    ClearText(target_, area);
    target_.Changed(area);
}

void TCanvas::CopyRect(const TRect& destination, const TCanvas& source, const TRect& sourceRect)
{
    const MutablePixelView surface = target_.Surface();
    const PixelView from = source.target_.Surface().View();
    const int width = destination.Width();
    const int height = destination.Height();
    if (width <= 0 || height <= 0 || sourceRect.Width() <= 0 || sourceRect.Height() <= 0)
        return;
    const TRect area = ClipToSurface(surface, destination);
    if (IsEmpty(area))
        return;
    const TColor outside = ColorToRGB(source.target_.OutsideColor());
    for (int y = area.Top; y < area.Bottom; ++y) {
        // Equal sizes copy one to one; other sizes pick the nearest pixel.
        const int sy = sourceRect.Top + int((long long)(y - destination.Top) * sourceRect.Height() / height);
        for (int x = area.Left; x < area.Right; ++x) {
            const int sx = sourceRect.Left + int((long long)(x - destination.Left) * sourceRect.Width() / width);
            std::uint8_t* pixel = PixelAt(surface, x, y);
            if (sx < 0 || sy < 0 || sx >= from.width || sy >= from.height)
                StoreColor(pixel, outside);
            else
                std::memcpy(pixel, from.Row(sy) + std::ptrdiff_t(sx) * BytesPerPixel, BytesPerPixel);
        }
    }
    CopyText(target_, area, source.target_, sourceRect, destination);
    target_.Changed(area);
}
