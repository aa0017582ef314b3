#pragma once
// What a canvas draws on: 24-bit pixels owned by a bitmap or by a form's
// window surface. Internal to the platform layer; free of toolkit types, so
// every platform draws with the same canvas.

#include "pixels/PixelView.h"
#include "platform/graphics/Types.h"

#include <string>

struct TFont;

class CanvasTarget {
public:
    virtual ~CanvasTarget() = default;

    // The pixels; an empty view when the target holds none.
    virtual MutablePixelView Surface() = 0;

    // Called after pixels inside the area changed. The canvas tells a target
    // that shows its pixels at another scale what changed them where it knows
    // (a fill, a text), so that those can be drawn again at that scale; by
    // default they are changes like any other.
    virtual void Changed(const TRect& area) { (void)area; }
    virtual void Filled(const TRect& area, TColor rgb)
    {
        (void)rgb;
        Changed(area);
    }
    // The text was written with its top-left corner at (x, y); the area is the
    // part of its extent inside the surface. The colours are resolved.
    virtual void TextWritten(const TRect& area, int x, int y, const TFont& font, TColor textRgb,
                             TColor backgroundRgb, const std::string& text)
    {
        (void)x, (void)y, (void)font, (void)textRgb, (void)backgroundRgb, (void)text;
        Changed(area);
    }

    // What a copy reads where its source rectangle lies beyond the pixels.
    virtual TColor OutsideColor() const { return clWhite; }
};

// The part of a rectangle inside width x height pixels; empty (zero width or
// height) when none is.
TRect ClipToSize(const TRect& area, int width, int height);
inline bool IsEmpty(const TRect& area)
{
    return area.Width() <= 0 || area.Height() <= 0;
}
// The smallest rectangle holding both; an empty one adds nothing.
TRect Union(const TRect& a, const TRect& b);
