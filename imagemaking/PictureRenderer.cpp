#include "PictureRenderer.h"

#include "CompositeOnWhite.h"
#include "PixelBounds.h"

#include "images/Objects.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// Noto Color Emoji holds its glyphs as bitmaps for this pixel size.
constexpr int EmojiBitmapPixelSize = 109;
// Room enough around one glyph at that size.
constexpr int EmojiCanvasSize = 2 * EmojiBitmapPixelSize;

// The smallest rectangle holding every covered pixel of a premultiplied drawing.
QRect CoveredBounds(const QImage& image)
{
    return BoundsOfPixels(image, [](QRgb pixel) { return qAlpha(pixel) >= MinimumShapeAlpha; });
}

} // namespace

QFont EmojiFont(const QString& family)
{
    QFont font(family);
    font.setPixelSize(EmojiBitmapPixelSize);
    // A glyph missing from this font must not be drawn from another one.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

QImage RenderPicture(const QFont& emojiFont, std::u32string_view emoji)
{
    const QString text = QString::fromUcs4(emoji.data(), qsizetype(emoji.size()));

    QImage glyph(EmojiCanvasSize, EmojiCanvasSize, QImage::Format_ARGB32_Premultiplied);
    glyph.fill(Qt::transparent);
    {
        QPainter painter(&glyph);
        painter.setFont(emojiFont);
        painter.drawText(glyph.rect(), Qt::AlignCenter, text);
    }
    return FitPicture(std::move(glyph), "the emoji for \"" + text + "\"");
}

QImage FitPicture(QImage drawing, const QString& description)
{
    // Sparkles that would vanish on white must not count towards the size.
    EraseNearWhitePieces(drawing);
    const QRect bounds = CoveredBounds(drawing);
    if (bounds.isEmpty())
        throw std::runtime_error(description.toStdString() + " draws nothing");

    // Fit the drawing's visible extent into PictureHeight by the width between the margins.
    const int widest = ImageWidth - 2 * WhiteMargin;
    const double scale = std::min(double(PictureHeight) / bounds.height(), double(widest) / bounds.width());
    const int width = std::max(1, int(std::lround(bounds.width() * scale)));
    const int height = std::max(1, int(std::lround(bounds.height() * scale)));
    const QImage scaled =
        drawing.copy(bounds).scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    QImage picture(ImageWidth, ImageHeight, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.drawImage((ImageWidth - width) / 2, (ImageHeight - height) / 2, scaled);
    }
    return CompositeOnWhite(picture);
}
