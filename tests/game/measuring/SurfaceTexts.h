#pragma once
// Checks of the value rows as the window shows them: each expected text is
// written with the window's own font and colours on a scratch bitmap, and its
// pixels are compared with the window surface where the text should stand.
// Between the texts, a frame must show only its outline and its fill.

#include "game/ValueRows.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Types.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace surface_texts {

inline TRect TextBox(const TCanvas& canvas, const PlacedText& text)
{
    return {text.x, text.y, text.x + canvas.TextWidth(text.text), text.y + canvas.TextHeight(text.text)};
}

inline bool Inside(const TRect& box, int x, int y)
{
    return x >= box.Left && x < box.Right && y >= box.Top && y < box.Bottom;
}

inline std::vector<TRect> TextBoxes(const TCanvas& canvas, const std::vector<PlacedText>& texts)
{
    std::vector<TRect> boxes;
    for (const PlacedText& text : texts)
        boxes.push_back(TextBox(canvas, text));
    return boxes;
}

// The texts are given in the order they were written: where a later box
// covers an earlier one, only the later text is compared there.
inline void ExpectTextsShown(const TCanvas& surface, const std::vector<PlacedText>& texts)
{
    const std::vector<TRect> boxes = TextBoxes(surface, texts);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const PlacedText& text = texts[i];
        const TRect& box = boxes[i];
        ASSERT_GT(box.Width(), 0) << text.text;
        TBitmap scratch;
        scratch.SetSize(box.Width(), box.Height());
        TCanvas& ink = *scratch.Canvas();
        ink.Font = surface.Font;
        ink.Brush = surface.Brush;
        ink.TextOut(0, 0, text.text);

        int compared = 0;
        int differing = 0;
        for (int y = box.Top; y < box.Bottom; ++y) {
            for (int x = box.Left; x < box.Right; ++x) {
                bool covered = false;
                for (std::size_t later = i + 1; later < boxes.size() && !covered; ++later)
                    covered = Inside(boxes[later], x, y);
                if (covered)
                    continue;
                ++compared;
                if (surface.Pixels(x, y) != ink.Pixels(x - box.Left, y - box.Top))
                    ++differing;
            }
        }
        EXPECT_GT(compared, 0) << '"' << text.text << "\" is wholly covered by later texts";
        EXPECT_EQ(differing, 0) << '"' << text.text << "\" is not shown at (" << text.x << ", " << text.y
                                << "): " << differing << " of " << compared << " pixels differ";
    }
}

// Inside the frame, every pixel outside the text boxes is the outline's colour
// (on the outline) or the fill colour: no stray or misplaced text.
inline void ExpectOnlyTextsInFrame(const TCanvas& surface, const TRect& frame, const std::vector<PlacedText>& texts)
{
    const std::vector<TRect> boxes = TextBoxes(surface, texts);
    TBitmap swatch;
    swatch.SetSize(2, 1);
    swatch.Canvas()->SetPixels(0, 0, surface.Brush.Color);
    swatch.Canvas()->SetPixels(1, 0, surface.Pen.Color);
    const TColor fill = swatch.Canvas()->Pixels(0, 0);
    const TColor outline = swatch.Canvas()->Pixels(1, 0);
    // The outline's lines run through the frame's outermost pixels; a pen w
    // wide covers, across a line at v, the pixels v - w/2 to v - w/2 + w - 1.
    const int w = surface.Pen.Width;
    const auto across = [w](int v, int line) { return v >= line - w / 2 && v <= line - w / 2 + w - 1; };

    int wrong = 0;
    TPoint firstWrong{-1, -1};
    for (int y = frame.Top; y < frame.Bottom; ++y) {
        for (int x = frame.Left; x < frame.Right; ++x) {
            const bool onOutline = across(x, frame.Left) || across(x, frame.Right - 1) || across(y, frame.Top) ||
                                   across(y, frame.Bottom - 1);
            bool inText = false;
            for (const TRect& box : boxes)
                inText = inText || Inside(box, x, y);
            if (inText && !onOutline)
                continue;
            // Text written over the outline may cover it.
            const TColor expected = onOutline ? outline : fill;
            if (surface.Pixels(x, y) != expected && !(onOutline && inText)) {
                if (wrong++ == 0)
                    firstWrong = {x, y};
            }
        }
    }
    EXPECT_EQ(wrong, 0) << "pixels of the frame outside every text are wrong, first at (" << firstWrong.X << ", "
                        << firstWrong.Y << ")";
}

// The surface's pixels in a rectangle, to see whether a command changed them.
inline std::vector<TColor> PixelsOf(const TCanvas& surface, const TRect& area)
{
    std::vector<TColor> pixels;
    for (int y = area.Top; y < area.Bottom; ++y)
        for (int x = area.Left; x < area.Right; ++x)
            pixels.push_back(surface.Pixels(x, y));
    return pixels;
}

} // namespace surface_texts
