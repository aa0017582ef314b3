/*
 * Writes each canvas call down as a flat list of int32 words: the entry's kind, the area's four
 * edges, then the kind's own fields, with fonts and texts appended to one string and referred to
 * by offset and length. Two markers let a call widen the last entry instead of adding one; any
 * other kind of entry resets them, and Show hands everything to the page and starts empty.
 */
#include "platform/web/Display.h"

#include "pixels/PixelView.h"
#include "platform/graphics/CanvasTarget.h"
#include "platform/web/BrowserCalls.h"

void DisplayRecord::Begin(DisplayEntry entry, const TRect& area)
{
    entries_.insert(entries_.end(), {std::int32_t(entry), area.Left, area.Top, area.Right, area.Bottom});
}

std::int32_t DisplayRecord::AddText(const std::string& text)
{
    const auto offset = std::int32_t(texts_.size());
    texts_ += text;
    return offset;
}

void DisplayRecord::Filled(const TRect& area, TColor rgb)
{
    lastPixels_ = NoEntry;
    // A line is drawn as a row of stamps, a wide pen's overlapping: a stamp
    // that continues the last fill of its colour in a straight line, touching
    // or overlapping it, widens it instead. The two are then one rectangle,
    // and the page fills the same screen pixels for it as for both.
    const auto meet = [](int begin, int end, int otherBegin, int otherEnd) {
        return begin <= otherEnd && otherBegin <= end;
    };
    // The fill must still be the record's last entry (kind, four edges, colour: six words) and
    // have the same colour at word 5.
    if (lastFill_ != NoEntry && lastFill_ + FillEntrySize == entries_.size() &&
        entries_[lastFill_ + 5] == std::int32_t(rgb)) {
        std::int32_t* last = entries_.data() + lastFill_ + 1;
        const TRect before{last[0], last[1], last[2], last[3]};
        // Touching counts as meeting: {0,0,4,2} then {4,0,7,2} share top and bottom, 0 <= 7 and 4
        // <= 4, so the entry becomes {0,0,7,2}.
        const bool alongRow = before.Top == area.Top && before.Bottom == area.Bottom &&
                              meet(before.Left, before.Right, area.Left, area.Right);
        const bool alongColumn = before.Left == area.Left && before.Right == area.Right &&
                                 meet(before.Top, before.Bottom, area.Top, area.Bottom);
        if (alongRow || alongColumn) {
            const TRect widened = Union(before, area);
            last[0] = widened.Left;
            last[1] = widened.Top;
            last[2] = widened.Right;
            last[3] = widened.Bottom;
            return;
        }
    }
    // Taken before Begin, so the marker points at the kind word, as the check above expects.
    lastFill_ = entries_.size();
    Begin(DisplayEntry::Fill, area);
    entries_.push_back(std::int32_t(rgb));
}

void DisplayRecord::TextWritten(const TRect& area, int x, int y, int lineHeight, TColor textRgb,
                                TColor backgroundRgb, int pixelSize, const std::string& family,
                                const std::string& text)
{
    // A text entry between them breaks both chains: a later fill or change must not widen an entry
    // the text was drawn over.
    lastPixels_ = NoEntry;
    lastFill_ = NoEntry;
    Begin(DisplayEntry::Text, area);
    const std::int32_t familyAt = AddText(family);
    const std::int32_t textAt = AddText(text);
    entries_.insert(entries_.end(), {x, y, lineHeight, std::int32_t(textRgb), std::int32_t(backgroundRgb),
                                     pixelSize, familyAt, std::int32_t(family.size()), textAt,
                                     std::int32_t(text.size())});
}

void DisplayRecord::Changed(const TRect& area)
{
    lastFill_ = NoEntry;
    if (lastPixels_ != NoEntry) {
        // The + 1 skips the kind word to reach the edges; the page then copies the widened area's
        // pixels in one go.
        std::int32_t* entry = entries_.data() + lastPixels_ + 1;
        const TRect widened = Union({entry[0], entry[1], entry[2], entry[3]}, area);
        entry[0] = widened.Left;
        entry[1] = widened.Top;
        entry[2] = widened.Right;
        entry[3] = widened.Bottom;
        return;
    }
    lastPixels_ = entries_.size();
    Begin(DisplayEntry::Pixels, area);
}

void DisplayRecord::Show(const MutablePixelView& surface)
{
    if (entries_.empty())
        return;
    quelvara_show_surface(surface.top, surface.width, surface.height, int(surface.stride), entries_.data(),
                          int(entries_.size()), texts_.c_str());
    // The markers are offsets into the cleared vector, so they must be reset with it.
    entries_.clear();
    texts_.clear();
    lastPixels_ = NoEntry;
    lastFill_ = NoEntry;
}
