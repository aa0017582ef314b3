#pragma once
// The form's surface as the page shows it: every canvas call draws into the
// surface's pixels in form units, and is also written down in a drawing
// record; the page replays the record at the screen's own resolution, so that
// fills and texts stay sharp at any scale and bitmaps are enlarged without
// blur. Internal to the web layer.

#include "platform/graphics/Types.h"

#include <cstdint>
#include <string>
#include <vector>

struct MutablePixelView;

// The kinds of entries in the record, each followed by the area's left, top,
// right and bottom.
enum class DisplayEntry : std::int32_t {
    // then the colour: the area was filled with it.
    Fill = 1,
    // then x, y, line height, text colour, background colour, the font's pixel
    // size, and the offsets and lengths of the font's name and of the text in
    // the texts: a text was written with its top-left at (x, y).
    Text = 2,
    // the area's pixels changed otherwise: the page copies them, enlarged.
    Pixels = 3,
};

class DisplayRecord {
public:
    void Filled(const TRect& area, TColor rgb);
    void TextWritten(const TRect& area, int x, int y, int lineHeight, TColor textRgb, TColor backgroundRgb,
                     int pixelSize, const std::string& family, const std::string& text);
    void Changed(const TRect& area);

    // Hands the record to the page with the surface's pixels and starts anew.
    void Show(const MutablePixelView& surface);

private:
    void Begin(DisplayEntry entry, const TRect& area);
    std::int32_t AddText(const std::string& text);

    std::vector<std::int32_t> entries_;
    std::string texts_;
    // Where the last entry starts, when it is one of changed pixels: the next
    // such change widens it instead of adding one.
    std::size_t lastPixels_ = NoEntry;
    // Where the last entry starts, when it is a fill.
    std::size_t lastFill_ = NoEntry;
    static constexpr std::size_t NoEntry = std::size_t(-1);
    static constexpr std::size_t FillEntrySize = 6;
};
