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
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <string_view>
#include <unordered_map>

namespace {

// The Latin blocks (U+0020 to U+024F), whose texts have no shaping beyond
// pairs of characters.
constexpr char32_t FirstLatin = 0x20;
constexpr char32_t LastLatin = 0x24F;
constexpr std::size_t LatinCount = LastLatin - FirstLatin + 1;

// A character of a UTF-8 text: its code point and how many bytes it takes;
// no bytes when those at the place are no Latin character.
struct LatinCharacter {
    char32_t code = 0;
    std::size_t length = 0;
};

LatinCharacter LatinCharacterAt(std::string_view text, std::size_t at) noexcept
{
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : 0;
    if (length == 0 || at + length > text.size())
        return {};
    const char32_t code = length == 1 ? lead : ((lead & 0x1F) << 6) | (static_cast<unsigned char>(text[at + 1]) & 0x3F);
    if (code < FirstLatin || code > LastLatin)
        return {};
    return {code, length};
}

// The number of characters of a text all of whose characters are Latin;
// none for any other text.
std::size_t LatinCharacterCount(std::string_view text) noexcept
{
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) {
        const LatinCharacter character = LatinCharacterAt(text, at);
        if (character.length == 0)
            return 0;
        at += character.length;
    }
    return count;
}

std::string Utf8Of(char32_t code)
{
    if (code < 0x80)
        return std::string(1, char(code));
    return {char(0xC0 | (code >> 6)), char(0x80 | (code & 0x3F))};
}

class BrowserFontRaster : public FontRaster {
public:
    explicit BrowserFontRaster(const TFont& font) : family_(font.Name), pixelSize_(std::max(1, std::abs(font.Height)))
    {
        int metrics[2] = {0, 0};
        quelvara_font_metrics(family_.c_str(), pixelSize_, metrics);
        fontHeight_ = metrics[0];
        descent_ = metrics[1];
        characterWidths_.fill(Unmeasured);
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
    static constexpr double Unmeasured = std::numeric_limits<double>::quiet_NaN();
    // Enough for every kerned run a game writes.
    static constexpr std::size_t KeptParts = 4096;

    double Measured(const std::string& text) const
    {
        return quelvara_text_width(family_.c_str(), pixelSize_, text.c_str());
    }

    double CharacterWidth(char32_t code) const
    {
        double& width = characterWidths_[code - FirstLatin];
        if (std::isnan(width))
            width = Measured(Utf8Of(code));
        return width;
    }

    // Whether the font lays the two characters out together as it lays
    // them out apart: neither kerned nor joined.
    bool Apart(char32_t first, char32_t second) const
    {
        const std::uint32_t pair = std::uint32_t(first - FirstLatin) * LatinCount + (second - FirstLatin);
        const auto known = apartPairs_.find(pair);
        if (known != apartPairs_.end())
            return known->second;
        const bool apart = Measured(Utf8Of(first) + Utf8Of(second)) == CharacterWidth(first) + CharacterWidth(second);
        apartPairs_.emplace(pair, apart);
        return apart;
    }

    // The width of the part of the text from begin to end: a character, or
    // a run of characters kerned or joined.
    double PartWidth(std::string_view text, std::size_t begin, std::size_t end) const
    {
        const LatinCharacter first = LatinCharacterAt(text, begin);
        if (begin + first.length == end)
            return CharacterWidth(first.code);
        const std::string_view part = text.substr(begin, end - begin);
        const auto known = partWidths_.find(part);
        if (known != partWidths_.end())
            return known->second;
        if (partWidths_.size() >= KeptParts)
            partWidths_.clear();
        const std::string whole(part);
        return partWidths_.emplace(whole, Measured(whole)).first->second;
    }

    // The text is cut wherever the font lays its two characters out as it
    // lays them out apart; each part between cuts is measured once and kept.
    // The parts are summed in their order, as the browser sums them.
    double Width(const std::string& text) const
    {
        if (LatinCharacterCount(text) == 0)
            return Measured(text);
        double sum = 0;
        std::size_t partBegin = 0;
        LatinCharacter previous = LatinCharacterAt(text, 0);
        for (std::size_t at = previous.length; at < text.size();) {
            const LatinCharacter next = LatinCharacterAt(text, at);
            if (Apart(previous.code, next.code)) {
                sum += PartWidth(text, partBegin, at);
                partBegin = at;
            }
            previous = next;
            at += next.length;
        }
        return sum + PartWidth(text, partBegin, text.size());
    }

    std::string family_;
    int pixelSize_;
    int fontHeight_ = 0;
    int descent_ = 0;
    // What was measured in this font: the characters, which pairs are laid
    // out apart, and the kerned or joined runs.
    mutable std::array<double, LatinCount> characterWidths_;
    mutable std::unordered_map<std::uint32_t, bool> apartPairs_;
    mutable std::map<std::string, double, std::less<>> partWidths_;
};

} // namespace

std::unique_ptr<FontRaster> MakeFontRaster(const TFont& font)
{
    return std::make_unique<BrowserFontRaster>(font);
}
