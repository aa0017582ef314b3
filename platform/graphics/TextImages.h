#pragma once
// Texts as the canvas writes them, each laid out and drawn once: the value
// rows under the board write the same labels and many of the same numbers
// over and over, and laying out a text with a font costs far more than
// copying its pixels. Internal to the layer; each platform draws the glyphs
// (FontRaster.h), this keeps them.

#include "pixels/PixelView.h"
#include "platform/graphics/Canvas.h"

#include <string>

// What a text looks like in a font, on a background: its advance, the height
// of its line, and its pixels (advance x line height), drawn as the canvas
// draws a text: the background filled, the glyphs clipped to it.
struct TextImage {
    int advance = 0;
    int lineHeight = 0;
    PixelView pixels; // empty until the text is first drawn
};

// The text's advance and line height; its pixels only when withPixels. The
// colours are resolved 0x00BBGGRR values. The reference stays valid until the
// next call.
const TextImage& TextImageOf(const TFont& font, TColor textColor, TColor background, const std::string& text,
                             bool withPixels);
