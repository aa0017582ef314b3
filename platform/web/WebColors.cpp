// Colours in the browser. The page has no desktop style to take its system
// colours from: they are those of the desktop's light style, so the board,
// the silhouettes and the texts look as they do there.

#include "platform/graphics/Types.h"

namespace {
constexpr TColor ButtonFace = 0xEFEFEF;
constexpr TColor WindowText = 0x000000;
} // namespace

TColor ColorToRGB(TColor color)
{
    if (!IsSystemColor(color))
        return color & 0xFFFFFF;
    return color == clWindowText ? WindowText : ButtonFace;
}
