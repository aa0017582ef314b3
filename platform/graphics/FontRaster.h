#pragma once
// A font as a platform draws it: the one thing about text that differs from
// one platform to another. Qt draws on the desktop, the browser's canvas in
// the page. Internal to the layer.

#include "pixels/PixelView.h"
#include "platform/graphics/Canvas.h"

#include <memory>
#include <string>

class FontRaster {
public:
    virtual ~FontRaster() = default;
    // The height of the font's own line and the depth of its descent below
    // the baseline, in whole pixels.
    virtual int FontHeight() const = 0;
    virtual int Descent() const = 0;
    // How far the text advances the pen, in whole pixels.
    virtual int Advance(const std::string& text) const = 0;
    // Fills the pixels with the background colour and draws the text on it
    // with its baseline at the given row, clipped to the pixels.
    virtual void Draw(const std::string& text, TColor textRgb, TColor backgroundRgb, int baseline,
                      MutablePixelView into) const = 0;
};

// The platform's rendering of the font: the named family where it is there,
// otherwise a font of Arial's metrics; a negative height is the character
// height in pixels.
std::unique_ptr<FontRaster> MakeFontRaster(const TFont& font);
