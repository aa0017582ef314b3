// Text on the desktop: Qt's fonts, metrics and painter.

#include "platform/graphics/FontRaster.h"

#include "platform/graphics/Fonts.h"
#include "platform/graphics/QtColors.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace {

class QtFontRaster : public FontRaster {
public:
    // metrics_ is built from font_, so font_ must stay declared before it.
    explicit QtFontRaster(const TFont& font) : font_(ToQFont(font)), metrics_(font_) {}

    int FontHeight() const override { return metrics_.height(); }
    int Descent() const override { return metrics_.descent(); }
    int Advance(const std::string& text) const override
    {
        return metrics_.horizontalAdvance(QString::fromUtf8(text));
    }

    void Draw(const std::string& text, TColor textRgb, TColor backgroundRgb, int baseline,
              MutablePixelView into) const override
    {
        // The QImage wraps the caller's pixels and stride directly, so painting writes into them;
        // BGR888 matches the canvas's blue-first byte order.
        QImage image(into.top, into.width, into.height, into.stride, QImage::Format_BGR888);
        QPainter painter(&image);
        // The background fills the whole image first, so pixels no glyph touches are opaque.
        painter.fillRect(image.rect(), ToQColor(backgroundRgb));
        painter.setFont(font_);
        painter.setPen(ToQColor(textRgb));
        // Text starts at column 0 with its baseline on the given row; glyph parts outside the
        // image are clipped.
        painter.drawText(0, baseline, QString::fromUtf8(text));
    }

private:
    QFont font_;
    QFontMetrics metrics_;
};

} // namespace

std::unique_ptr<FontRaster> MakeFontRaster(const TFont& font)
{
    return std::make_unique<QtFontRaster>(font);
}
