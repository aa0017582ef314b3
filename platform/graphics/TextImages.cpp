#include "platform/graphics/TextImages.h"

#include "platform/graphics/CanvasTarget.h"
#include "platform/graphics/Fonts.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <map>
#include <memory>
#include <new>
#include <tuple>
#include <unordered_map>

namespace {

// The form font was designed as MS Sans Serif with 13-pixel characters on a
// 16-pixel line, the other pixels being leading above the characters. A font
// standing in for it keeps that line: the extra leading goes above its
// characters, and a taller font keeps its own height.
constexpr int DesignedCharacterHeight = 13;
constexpr int DesignedLineHeight = 16;

// More texts than the program writes in a game's moves; beyond it the kept
// texts are let go and drawn anew.
constexpr std::size_t KeptTexts = 4096;

struct FontKey {
    std::string name;
    int height;
    TColor textColor;
    TColor background;
    bool operator<(const FontKey& other) const
    {
        return std::tie(name, height, textColor, background) <
               std::tie(other.name, other.height, other.textColor, other.background);
    }
};

// One font in one pair of colours, with the texts drawn in it.
struct FontTexts {
    QFont font;
    std::unique_ptr<QFontMetrics> metrics;
    int lineHeight = 0;
    std::unordered_map<std::string, TextImage> texts;
};

int LineHeight(int fontHeight, const QFontMetrics& metrics)
{
    const int designed = fontHeight < 0
        ? (-fontHeight * DesignedLineHeight + DesignedCharacterHeight / 2) / DesignedCharacterHeight
        : fontHeight;
    return std::max(metrics.height(), designed);
}

FontTexts& FontTextsOf(const TFont& font, TColor textColor, TColor background)
{
    static std::map<FontKey, FontTexts> fonts;
    FontTexts& entry = fonts[{font.Name, font.Height, textColor, background}];
    if (!entry.metrics) {
        entry.font = ToQFont(font);
        entry.metrics = std::make_unique<QFontMetrics>(entry.font);
        entry.lineHeight = LineHeight(font.Height, *entry.metrics);
    }
    return entry;
}

void Draw(TextImage& image, const FontTexts& in, const QString& string, TColor textColor, TColor background)
{
    image.pixels = QImage(std::max(1, image.advance), image.lineHeight, QImage::Format_BGR888);
    // Qt gives a null image where it finds no memory for the pixels.
    if (image.pixels.isNull())
        throw std::bad_alloc();
    QPainter painter(&image.pixels);
    painter.fillRect(image.pixels.rect(), ToQColor(background));
    painter.setFont(in.font);
    painter.setPen(ToQColor(textColor));
    painter.drawText(0, image.lineHeight - in.metrics->descent(), string);
}

} // namespace

const TextImage& TextImageOf(const TFont& font, TColor textColor, TColor background, const std::string& text,
                             bool withPixels)
{
    FontTexts& in = FontTextsOf(font, textColor, background);
    if (in.texts.size() >= KeptTexts && !in.texts.count(text))
        in.texts.clear();
    auto [found, added] = in.texts.try_emplace(text);
    TextImage& image = found->second;
    if (added) {
        image.advance = in.metrics->horizontalAdvance(QString::fromUtf8(text));
        image.lineHeight = in.lineHeight;
    }
    if (withPixels && image.pixels.isNull() && image.advance > 0)
        Draw(image, in, QString::fromUtf8(text), textColor, background);
    return image;
}
