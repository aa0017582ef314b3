// Text in the browser: the page's canvas measures and draws with the
// browser's fonts.

#include "platform/graphics/FontRaster.h"

#include "platform/web/BrowserCalls.h"

#include <algorithm>
#include <cstdlib>

namespace {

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
        return quelvara_text_advance(family_.c_str(), pixelSize_, text.c_str());
    }

    void Draw(const std::string& text, TColor textRgb, TColor backgroundRgb, int baseline,
              MutablePixelView into) const override
    {
        quelvara_draw_text(family_.c_str(), pixelSize_, text.c_str(), textRgb, backgroundRgb, baseline, into.top,
                           into.width, into.height, int(into.stride));
    }

private:
    std::string family_;
    int pixelSize_;
    int fontHeight_ = 0;
    int descent_ = 0;
};

} // namespace

std::unique_ptr<FontRaster> MakeFontRaster(const TFont& font)
{
    return std::make_unique<BrowserFontRaster>(font);
}
