#pragma once
// Small value types shared by the whole desktop layer: the base object, points,
// rectangles, colours and mouse input.

#include <cstdint>

// Every control, form and bitmap is an object; event handlers receive the one
// that raised the event as their sender.
class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

struct TPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// Left and top inclusive, right and bottom exclusive when used as an area.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    friend bool operator==(const TRect&, const TRect&) = default;
};

// A colour in the 0x00BBGGRR form: red in the low byte. Values with the top bit
// set name a colour of the desktop style, resolved when something is drawn.
using TColor = std::uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clBlue = 0xFF0000;

constexpr TColor SystemColorFlag = 0x80000000u;
constexpr TColor clBtnFace = SystemColorFlag | 1;    // window and button background
constexpr TColor clWindowText = SystemColorFlag | 2; // text on windows

constexpr bool IsSystemColor(TColor color) { return (color & SystemColorFlag) != 0; }

// The colour's own RGB value, with a system colour looked up in the current
// desktop style.
TColor ColorToRGB(TColor color);

constexpr TColor RGBColor(int red, int green, int blue)
{
    return TColor(red & 0xFF) | (TColor(green & 0xFF) << 8) | (TColor(blue & 0xFF) << 16);
}
constexpr int RedOf(TColor color) { return int(color & 0xFF); }
constexpr int GreenOf(TColor color) { return int((color >> 8) & 0xFF); }
constexpr int BlueOf(TColor color) { return int((color >> 16) & 0xFF); }

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// Which modifier keys and mouse buttons were down when an event happened.
struct TShiftState {
    bool Shift = false;
    bool Alt = false;
    bool Ctrl = false;
    bool Left = false;
    bool Right = false;
    bool Middle = false;
};
