#include "platform/graphics/TextImages.h"

#include "platform/graphics/FontRaster.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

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

// A text's image and the pixels it shows, rows padded to whole 32-bit words
// as the platforms' own images are.
struct KeptText {
    TextImage image;
    std::vector<std::uint8_t> pixels;
};

// One font in one pair of colours, with the texts drawn in it.
struct FontTexts {
    std::unique_ptr<FontRaster> raster;
    int lineHeight = 0;
    std::unordered_map<std::string, KeptText> texts;
};

int LineHeight(int fontHeight, int ownHeight)
{
    const int designed = fontHeight < 0
        ? (-fontHeight * DesignedLineHeight + DesignedCharacterHeight / 2) / DesignedCharacterHeight
        : fontHeight;
    return std::max(ownHeight, designed);
}

FontTexts& FontTextsOf(const TFont& font, TColor textColor, TColor background)
{
    static std::map<FontKey, FontTexts> fonts;
    FontTexts& entry = fonts[{font.Name, font.Height, textColor, background}];
    if (!entry.raster) {
        entry.raster = MakeFontRaster(font);
        entry.lineHeight = LineHeight(font.Height, entry.raster->FontHeight());
    }
    return entry;
}

void Draw(KeptText& kept, const FontTexts& in, const std::string& text, TColor textColor, TColor background)
{
    const int width = std::max(1, kept.image.advance);
    const int height = kept.image.lineHeight;
    const std::ptrdiff_t stride = (std::ptrdiff_t(width) * BytesPerPixel + 3) / 4 * 4;
    kept.pixels.assign(std::size_t(stride) * height, 0);
    const MutablePixelView into{width, height, stride, kept.pixels.data()};
    in.raster->Draw(text, textColor, background, height - in.raster->Descent(), into);
    kept.image.pixels = into.View();
}

} // namespace

const TextImage& TextImageOf(const TFont& font, TColor textColor, TColor background, const std::string& text,
                             bool withPixels)
{
    FontTexts& in = FontTextsOf(font, textColor, background);
    if (in.texts.size() >= KeptTexts && !in.texts.count(text))
        in.texts.clear();
    auto [found, added] = in.texts.try_emplace(text);
    KeptText& kept = found->second;
    if (added) {
        kept.image.advance = in.raster->Advance(text);
        kept.image.lineHeight = in.lineHeight;
    }
    if (withPixels && kept.pixels.empty() && kept.image.advance > 0)
        Draw(kept, in, text, textColor, background);
    return kept.image;
}
