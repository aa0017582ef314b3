// Text in the browser: the page's canvas measures and draws with the
// browser's fonts.
//
// The value rows write and measure hundreds of new numbers a move (the
// painter asks the width of every earlier candidate's texts), and each
// question to the browser costs far more than the answer: the advance of a
// Latin text is the sum of its parts', cut between every two characters the
// font neither kerns nor joins, each character, pair and part measured once;
// other texts are measured whole.

#include "platform/graphics/FontRaster.h"

#include "platform/web/BrowserCalls.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <vector>

namespace {

// The characters of a UTF-8 text as whole code points, or nothing when one
// lies outside the Latin blocks (U+0020 to U+024F), whose texts have no
// shaping beyond pairs.
std::optional<std::vector<std::string>> LatinCharacters(const std::string& text)
{
    constexpr char32_t FirstLatin = 0x20;
    constexpr char32_t LastLatin = 0x24F;
    std::vector<std::string> characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : 0;
        if (length == 0 || at + length > text.size())
            return std::nullopt;
        const char32_t code = length == 1 ? lead : ((lead & 0x1F) << 6) | (static_cast<unsigned char>(text[at + 1]) & 0x3F);
        if (code < FirstLatin || code > LastLatin)
            return std::nullopt;
        characters.push_back(text.substr(at, length));
        at += length;
    }
    return characters;
}

class BrowserFontRaster : public FontRaster {
public:
    explicit BrowserFontRaster(const TFont& font) : family_(font.Name), pixelSize_(std::max(1, std::abs(font.Height)))
    {
        int metrics[2] = {0, 0};
        quelvara_font_metrics(family_.c_str(), pixelSize_, metrics);
        fontHeight_ = metrics[0];
        descent_ = metrics[1];
    }

    int FontHeight() const override { return fontHeight_; }
    int Descent() const override { return descent_; }
    int Advance(const std::string& text) const override
    {
        // Rounded as the browser's canvas rounds a position: halves up.
        return int(std::floor(Width(text) + 0.5));
    }

    void Draw(const std::string& text, TColor textRgb, TColor backgroundRgb, int baseline,
              MutablePixelView into) const override
    {
        quelvara_draw_text(family_.c_str(), pixelSize_, text.c_str(), textRgb, backgroundRgb, baseline, into.top,
                           into.width, into.height, int(into.stride));
    }

private:
    double Measured(const std::string& text) const
    {
        auto [found, added] = measured_.try_emplace(text, 0.0);
        if (added)
            found->second = quelvara_text_width(family_.c_str(), pixelSize_, text.c_str());
        return found->second;
    }

    // The text is cut wherever the font lays its two characters out as it
    // lays them out apart; each part between cuts, a character or a run of
    // kerned or joined ones, is measured once and kept.
    double Width(const std::string& text) const
    {
        const std::optional<std::vector<std::string>> characters = LatinCharacters(text);
        if (!characters || characters->size() < 2)
            return quelvara_text_width(family_.c_str(), pixelSize_, text.c_str());
        if (measured_.size() > KeptWidths)
            measured_.clear();
        double sum = 0;
        std::string part = characters->front();
        for (std::size_t i = 1; i < characters->size(); ++i) {
            const std::string& previous = (*characters)[i - 1];
            const std::string& next = (*characters)[i];
            if (Measured(previous + next) == Measured(previous) + Measured(next)) {
                sum += Measured(part);
                part = next;
            } else {
                part += next;
            }
        }
        return sum + Measured(part);
    }

    // Enough for every character, pair and kerned run a game writes.
    static constexpr std::size_t KeptWidths = 4096;

    std::string family_;
    int pixelSize_;
    int fontHeight_ = 0;
    int descent_ = 0;
    // The widths of the characters and pairs measured, in this font.
    mutable std::map<std::string, double> measured_;
};

} // namespace

std::unique_ptr<FontRaster> MakeFontRaster(const TFont& font)
{
    return std::make_unique<BrowserFontRaster>(font);
}
