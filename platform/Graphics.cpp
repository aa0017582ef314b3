/*
 * Implements a software canvas that draws straight into the three-byte scan lines of the image its
 * CanvasTarget provides: pixels, filled rectangles, outlined rectangles, square-pen lines, text
 * through QPainter, bitmaps and nearest-pixel scaled copies. Each drawing call that changes pixels
 * reports the changed rectangle through the target's Changed. TBitmap keeps an Impl that is itself
 * a CanvasTarget, holding the QImage and a canvas bound to it. Resizing keeps the overlapping
 * top-left pixels and fills new ones with white. Every colour passes through ColorToRGB, which
 * maps system colours to the desktop palette, read once.
 */
#include "platform/Graphics.h"

#include "platform/BitmapFile.h"
#include "platform/CanvasTarget.h"
#include "platform/Exception.h"
#include "platform/Fonts.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Each pixel is three bytes in blue, green, red order, the layout of QImage::Format_BGR888 that
// TBitmap uses. Pixel x of a row therefore starts at byte x * 3.
constexpr int BitmapBytesPerPixel = 3;
// These are returned for system colours while no GUI application exists whose palette could be
// read.
constexpr TColor FallbackButtonFace = 0xF0F0F0;
constexpr TColor FallbackWindowText = 0x000000;

TColor FromQColor(const QColor& color)
{
    return RGBColor(color.red(), color.green(), color.blue());
}

// Desktop colours are looked up once, when a GUI application exists; the
// style does not change while the program runs.
TColor ResolveSystemColor(TColor color)
{
    static bool resolved = false;
    static TColor buttonFace = FallbackButtonFace;
    static TColor windowText = FallbackWindowText;
    // qobject_cast gives null without a QGuiApplication. The fallbacks are then returned and
    // resolved stays false, so a later call tries again.
    if (!resolved && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        const QPalette palette = QGuiApplication::palette();
        buttonFace = FromQColor(palette.color(QPalette::Window));
        windowText = FromQColor(palette.color(QPalette::WindowText));
        resolved = true;
    }
    // Every system colour other than clWindowText maps to the button face colour.
    return color == clWindowText ? windowText : buttonFace;
}

// Bytes go in blue, green, red order to match the scan-line layout; Pixels reads them back in
// reverse.
void StoreColor(std::uint8_t* pixel, TColor rgb)
{
    pixel[0] = std::uint8_t(BlueOf(rgb));
    pixel[1] = std::uint8_t(GreenOf(rgb));
    pixel[2] = std::uint8_t(RedOf(rgb));
}

QRect ClipToImage(const QImage& image, const QRect& area)
{
    return area.intersected(QRect(0, 0, image.width(), image.height()));
}

// Fills an area of an image with one exact colour; the area must lie inside.
void FillArea(QImage& image, const QRect& area, TColor rgb)
{
    // The caller must already have clipped the area with ClipToImage; nothing here checks the
    // image bounds.
    if (area.isEmpty())
        return;
    std::uint8_t pattern[BitmapBytesPerPixel];
    StoreColor(pattern, rgb);
    // QRect's bottom() and right() are inclusive, hence the <= in both loops.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        std::uint8_t* pixel = image.scanLine(y) + area.left() * BitmapBytesPerPixel;
        for (int x = area.left(); x <= area.right(); ++x, pixel += BitmapBytesPerPixel)
            std::memcpy(pixel, pattern, BitmapBytesPerPixel);
    }
}

// The form font was designed as MS Sans Serif with 13-pixel characters on a
// 16-pixel line, the other pixels being leading above the characters. A font
// standing in for it keeps that line: the extra leading goes above its
// characters, and a taller font keeps its own height.
constexpr int DesignedCharacterHeight = 13;
constexpr int DesignedLineHeight = 16;

int LineHeight(const TFont& font, const QFontMetrics& metrics)
{
    // A negative Height is the character height and is scaled to the designed line by 16/13,
    // rounded to nearest. For example, -13 gives (208 + 6) / 13 = 16, and -8 gives (128 + 6) / 13
    // = 10. A positive Height is taken as the line height itself.
    const int designed = font.Height < 0
        ? (-font.Height * DesignedLineHeight + DesignedCharacterHeight / 2) / DesignedCharacterHeight
        : font.Height;
    return std::max(metrics.height(), designed);
}

} // namespace

TColor ColorToRGB(TColor color)
{
    // Colours that are not system colours keep only their low 24 bits, so any higher byte is
    // dropped.
    return IsSystemColor(color) ? ResolveSystemColor(color) : (color & 0xFFFFFF);
}

QColor ToQColor(TColor color)
{
    const TColor rgb = ColorToRGB(color);
    return QColor(RedOf(rgb), GreenOf(rgb), BlueOf(rgb));
}

// ---------------------------------------------------------------- TCanvas

TCanvas::TCanvas(CanvasTarget& target) : target_(target) {}

TColor TCanvas::Pixels(int x, int y) const
{
    const QImage& image = target_.Image();
    // Reading outside the image is not an error and yields white.
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return clWhite;
    const std::uint8_t* pixel = image.constScanLine(y) + x * BitmapBytesPerPixel;
    return RGBColor(pixel[2], pixel[1], pixel[0]);
}

void TCanvas::SetPixels(int x, int y, TColor color)
{
    QImage& image = target_.Image();
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return;
    // Writing outside the image does nothing; a pixel inside is reported as a 1×1 change.
    StoreColor(image.scanLine(y) + x * BitmapBytesPerPixel, ColorToRGB(color));
    target_.Changed(QRect(x, y, 1, 1));
}

void TCanvas::FillRect(const TRect& rect)
{
    QImage& image = target_.Image();
    const QRect area = ClipToImage(image, QRect(rect.Left, rect.Top, rect.Width(), rect.Height()));
    // Nothing is drawn or reported when the rectangle has no area or lies entirely outside the
    // image.
    if (rect.Width() <= 0 || rect.Height() <= 0 || area.isEmpty())
        return;
    FillArea(image, area, ColorToRGB(Brush.Color));
    target_.Changed(area);
}

void TCanvas::Rectangle(int left, int top, int right, int bottom)
{
    if (right <= left || bottom <= top)
        return;
    // The brush fills the whole rectangle first, and the pen outline is then drawn over its border
    // pixels.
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
    // Restores the pen position that the four LineTo calls moved.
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
    // A pen width of 0 or less still draws one pixel wide.
    const int width = std::max(1, Pen.Width);
    // Width 3 gives a stamp from p-1 to p+1; width 2 gives one from p-1 to p.
    const int before = width / 2;
    const TColor rgb = ColorToRGB(Pen.Color);
    int px = penPos_.X;
    int py = penPos_.Y;
    const int dx = std::abs(x - px);
    // dy is kept negative, so error starts as dx + dy and the two step tests below compare against
    // it. For example, from (0,0) to (2,1): dx=2, dy=-1, error=1. The first pass stamps (0,0) and
    // steps both ways to (1,1). The second pass stamps (1,1) and steps to (2,1), which ends the
    // loop.
    const int dy = -std::abs(y - py);
    const int stepX = px < x ? 1 : -1;
    const int stepY = py < y ? 1 : -1;
    int error = dx + dy;
    QRect touched;
    // The end point is never stamped, so a LineTo to the current pen position draws nothing.
    while (px != x || py != y) {
        const QRect stamp = ClipToImage(image, QRect(px - before, py - before, width, width));
        FillArea(image, stamp, rgb);
        // Only the clipped stamps are added to the changed area; if every stamp falls outside the
        // image, touched stays empty and nothing is reported.
        touched = touched.united(stamp);
        const int doubled = 2 * error;
        // When both tests hold in the same pass, the point moves diagonally.
        if (doubled >= dy) {
            error += dy;
            px += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            py += stepY;
        }
    }
    // The pen ends on the target point even though that point was not drawn.
    penPos_ = {x, y};
    if (!touched.isEmpty())
        target_.Changed(touched);
}

void TCanvas::TextOut(int x, int y, const std::string& text)
{
    QImage& image = target_.Image();
    // Nothing is drawn on a bitmap with no pixels, since it has no image to paint on.
    if (image.isNull())
        return;
    const QString string = QString::fromUtf8(text);
    const QFont font = ToQFont(Font);
    const QFontMetrics metrics(font);
    const int lineHeight = LineHeight(Font, metrics);
    // The extent is the text's advance wide and one line tall; the brush colour fills it before
    // the glyphs are drawn.
    const QRect extent(x, y, metrics.horizontalAdvance(string), lineHeight);
    {
        // The painter lives in its own block so that painting has finished before Changed is
        // called.
        QPainter painter(&image);
        painter.fillRect(extent, ToQColor(Brush.Color));
        // Parts of glyphs that reach beyond the text's extent (the tail of a
        // "j" to the left, accents above) must not touch the pixels around it.
        painter.setClipRect(extent);
        painter.setFont(font);
        painter.setPen(ToQColor(Font.Color));
        // The baseline sits one descent above the bottom of the line, so any extra leading from
        // LineHeight ends up above the characters.
        painter.drawText(x, y + lineHeight - metrics.descent(), string);
    }
    // The extent may reach past the image edges; only the part inside is reported.
    const QRect changed = ClipToImage(image, extent);
    if (!changed.isEmpty())
        target_.Changed(changed);
}

int TCanvas::TextWidth(const std::string& text) const
{
    // Measures with the same font conversion as TextOut, so this width matches the extent TextOut
    // fills.
    return QFontMetrics(ToQFont(Font)).horizontalAdvance(QString::fromUtf8(text));
}

int TCanvas::TextHeight(const std::string&) const
{
    // The text itself is ignored; the height depends only on the font, via the same rule TextOut
    // uses.
    return LineHeight(Font, QFontMetrics(ToQFont(Font)));
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap)
{
    QImage& image = target_.Image();
    const QRect area = ClipToImage(image, QRect(x, y, bitmap.Width(), bitmap.Height()));
    if (area.isEmpty() || bitmap.Width() <= 0 || bitmap.Height() <= 0)
        return;
    // Rows are copied as raw bytes with no colour conversion, since the bitmap and the target
    // share the three-byte layout.
    const std::size_t rowBytes = std::size_t(area.width()) * BitmapBytesPerPixel;
    for (int row = area.top(); row <= area.bottom(); ++row) {
        // Offsets into the bitmap skip the part clipped off above and to the left. For example, x
        // = -5 gives area.left() = 0, so copying starts at the bitmap's column 5.
        const std::uint8_t* from = bitmap.ScanLine(row - y) + (area.left() - x) * BitmapBytesPerPixel;
        std::memcpy(image.scanLine(row) + area.left() * BitmapBytesPerPixel, from, rowBytes);
    }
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
    // Destination pixels that map outside the source image take the source target's OutsideColor.
    const TColor outside = ColorToRGB(source.target_.OutsideColor());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // Equal sizes copy one to one; other sizes pick the nearest pixel.
        const int sy = sourceRect.Top + int((long long)(y - destination.Top) * sourceRect.Height() / height);
        std::uint8_t* to = image.scanLine(y);
        for (int x = area.left(); x <= area.right(); ++x) {
            const int sx = sourceRect.Left + int((long long)(x - destination.Left) * sourceRect.Width() / width);
            std::uint8_t* pixel = to + x * BitmapBytesPerPixel;
            if (sx < 0 || sy < 0 || sx >= from.width() || sy >= from.height())
                StoreColor(pixel, outside);
            else
                std::memcpy(pixel, from.constScanLine(sy) + sx * BitmapBytesPerPixel, BitmapBytesPerPixel);
        }
    }
    target_.Changed(area);
}

// ---------------------------------------------------------------- TBitmap

struct TBitmap::Impl : CanvasTarget {
    int width = 0;
    int height = 0;
    // Impl keeps the pixel data and serves as the target of its own canvas.
    QImage image; // null while width or height is 0
    // The canvas holds a reference to this Impl, so every drawing call on the bitmap's canvas
    // writes into image.
    TCanvas canvas{*this};

    QImage& Image() override { return image; }

    void Resize(int newWidth, int newHeight)
    {
        // Negative sizes are treated as 0, and an unchanged size returns without touching the
        // pixels.
        newWidth = std::max(0, newWidth);
        newHeight = std::max(0, newHeight);
        if (newWidth == width && newHeight == height)
            return;
        QImage resized;
        // If either dimension is 0, image is left null, which matches the invariant stated on the
        // field.
        if (newWidth > 0 && newHeight > 0) {
            resized = QImage(newWidth, newHeight, QImage::Format_BGR888);
            resized.fill(Qt::white);
            // The overlap of the old and new sizes is kept. For example, 10×5 resized to 4×8 keeps
            // the top-left 4×5 pixels, and rows 5–7 stay white.
            const int keepWidth = std::min(width, newWidth);
            const int keepHeight = std::min(height, newHeight);
            for (int y = 0; y < keepHeight && keepWidth > 0; ++y)
                std::memcpy(resized.scanLine(y), image.constScanLine(y), std::size_t(keepWidth) * BitmapBytesPerPixel);
        }
        image = resized;
        width = newWidth;
        height = newHeight;
    }
};

TBitmap::TBitmap() : impl_(std::make_unique<Impl>()) {}
TBitmap::~TBitmap() = default;

int TBitmap::Width() const { return impl_->width; }
int TBitmap::Height() const { return impl_->height; }
// Each setter goes through Resize, so they all keep the overlapping pixels alike.
void TBitmap::SetWidth(int width) { impl_->Resize(width, impl_->height); }
void TBitmap::SetHeight(int height) { impl_->Resize(impl_->width, height); }
void TBitmap::SetSize(int width, int height) { impl_->Resize(width, height); }

// The returned pointer refers to the current image; Resize and LoadFromFile replace the image with
// a new one.
std::uint8_t* TBitmap::ScanLine(int y) { return impl_->image.scanLine(y); }
const std::uint8_t* TBitmap::ScanLine(int y) const { return impl_->image.constScanLine(y); }
std::ptrdiff_t TBitmap::BytesPerLine() const { return impl_->image.bytesPerLine(); }

TCanvas* TBitmap::Canvas() { return &impl_->canvas; }
const TCanvas* TBitmap::Canvas() const { return &impl_->canvas; }

PixelView TBitmap::View() const
{
    // A bitmap with no pixels gives a default-constructed view.
    if (impl_->image.isNull())
        return {};
    return {impl_->width, impl_->height, impl_->image.bytesPerLine(), impl_->image.constBits()};
}

MutablePixelView TBitmap::MutableView()
{
    if (impl_->image.isNull())
        return {};
    return {impl_->width, impl_->height, impl_->image.bytesPerLine(), impl_->image.bits()};
}

void TBitmap::LoadFromFile(const std::string& fileName)
{
    // If ReadBmpFile throws, this is the first statement, so the bitmap is left as it was.
    const BgrImage pixels = ReadBmpFile(fileName);
    QImage loaded(pixels.width, pixels.height, QImage::Format_BGR888);
    const std::size_t rowBytes = std::size_t(pixels.width) * 3;
    // The loaded rows are packed at width * 3 bytes, while QImage may pad each scan line, so the
    // copy goes row by row.
    for (int y = 0; y < pixels.height; ++y)
        std::memcpy(loaded.scanLine(y), pixels.bytes.data() + y * rowBytes, rowBytes);
    // Replaces the whole image and size, unlike Resize, which keeps the old pixels.
    impl_->image = loaded;
    impl_->width = loaded.width();
    impl_->height = loaded.height();
}

void TBitmap::SaveToFile(const std::string& fileName) const
{
    // A bitmap with no pixels fails with the same message as a failed write.
    if (impl_->image.isNull() || !impl_->image.save(QString::fromStdString(fileName), "BMP"))
        throw Exception("Cannot create file " + fileName);
}
