/*
 * Draws a letter by taking its outline at a large pixel size, scaling it to the capital height (or
 * smaller, so its ink fits inside the margins), centring its ink box, and laying it on white.
 */
#include "LetterRenderer.h"

#include "CompositeOnWhite.h"

#include "images/Objects.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// The outline is taken at a large size and scaled down, so that no hinting
// for a small size changes its shape.
constexpr int OutlinePixelSize = 1000;

} // namespace

QImage RenderLetter(const QString& family, const QString& letter)
{
    QFont font(family);
    font.setPixelSize(OutlinePixelSize);
    font.setStyleStrategy(QFont::NoFontMerging);

    QPainterPath outline;
    outline.addText(0, 0, font, letter);
    const QRectF ink = outline.boundingRect();

    const double widest = ImageWidth - 2 * WhiteMargin;
    const double highest = ImageHeight - 2 * WhiteMargin;
    // The smallest of three scales wins. For example, with a cap height of 700 units, 64/700 ≈
    // 0.091; if the ink is 900 units high and the room is 72 pixels, 72/900 = 0.08 is used
    // instead.
    double scale = LetterCapHeight / QFontMetricsF(font).capHeight();
    scale = std::min({scale, widest / ink.width(), highest / ink.height()});

    QImage drawing(ImageWidth, ImageHeight, QImage::Format_ARGB32_Premultiplied);
    drawing.fill(Qt::transparent);
    {
        // The painter lives in its own block, so painting ends before the drawing is composited.
        QPainter painter(&drawing);
        painter.setRenderHint(QPainter::Antialiasing);
        // The transforms act on points in reverse order: the ink centre moves to the origin, is
        // scaled, then moves to the image centre, whatever the glyph's baseline or bearing.
        painter.translate(ImageWidth / 2.0, ImageHeight / 2.0);
        painter.scale(scale, scale);
        painter.translate(-ink.center());
        painter.fillPath(outline, Qt::black);
    }
    return CompositeOnWhite(drawing);
}
