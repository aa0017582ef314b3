#pragma once
// Drawing: pens, brushes, fonts and the canvas that draws with them. A canvas
// draws either on a bitmap or on a form's window surface; both hold 24-bit
// pixels.

#include "pixels/PixelView.h"
#include "platform/graphics/Types.h"

#include <string>

class TBitmap;
class CanvasTarget;

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
};

// Brushes are always solid.
struct TBrush {
    TColor Color = clWhite;
};

// Height is negative for a character height in pixels (without the line's
// leading), positive for a cell height.
struct TFont {
    std::string Name = "MS Sans Serif";
    int Height = -13;
    TColor Color = clWindowText;
};

class TCanvas {
public:
    explicit TCanvas(CanvasTarget& target);
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen Pen;
    TBrush Brush;
    TFont Font;

    // Single pixels, in the 0x00BBGGRR form. Reads outside the surface give
    // white; writes there do nothing. A system colour is resolved on write.
    TColor Pixels(int x, int y) const;
    void SetPixels(int x, int y, TColor color);

    // Paints the rectangle in exactly the brush colour, right and bottom edges
    // excluded, clipped to the surface.
    void FillRect(const TRect& rect);

    // Fills the inside with the brush, then draws the outline with the pen
    // along the rectangle's outermost pixels (a wide pen centred on them).
    void Rectangle(int left, int top, int right, int bottom);
    void Rectangle(const TRect& rect) { Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom); }

    // Lines with the pen's colour and width; LineTo leaves the end point itself
    // undrawn and moves the pen position there.
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    TPoint PenPos() const { return penPos_; }

    // Writes text with its top-left corner at (x, y) on an opaque background
    // in the brush colour that covers exactly the text's own extent.
    void TextOut(int x, int y, const std::string& text);
    int TextWidth(const std::string& text) const;
    int TextHeight(const std::string& text) const;

    // Copies a bitmap, or any pixels, at its own size, opaque, with its
    // top-left at (x, y).
    void Draw(int x, int y, const TBitmap& bitmap);
    void Draw(int x, int y, PixelView pixels);

    // Copies the source rectangle of another canvas into the destination
    // rectangle of this one. Where the source rectangle reaches beyond its
    // surface, the pixels copied are that surface's background colour.
    void CopyRect(const TRect& destination, const TCanvas& source, const TRect& sourceRect);

    CanvasTarget& Target() const { return target_; }

private:
    CanvasTarget& target_;
    TPoint penPos_;
};
