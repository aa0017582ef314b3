#pragma once
// Texts as the canvas writes them, each laid out and drawn once: the value
// rows under the board write the same labels and many of the same numbers
// over and over, and laying out a text with a font, its metrics and a painter
// costs far more than copying its pixels. Internal to the layer.

#include "platform/graphics/Canvas.h"

#include <QImage>

#include <string>

// What a text looks like in a font, on a background: its advance, the height
// of its line, the row of its baseline from the line's top, and its pixels
// (Format_BGR888, advance x line height), drawn as the canvas draws a text:
// the background filled, the glyphs clipped to it.
struct TextImage {
    int advance = 0;
    int lineHeight = 0;
    int baseline = 0;
    QImage pixels; // null until the text is first drawn
};

// The text's advance and line height; its pixels only when withPixels. The
// colours are resolved 0x00BBGGRR values. The reference stays valid until the
// next call.
const TextImage& TextImageOf(const TFont& font, TColor textColor, TColor background, const std::string& text,
                             bool withPixels);
