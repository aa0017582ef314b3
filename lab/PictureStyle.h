#pragma once
// What the lab's pictures (the recognition plot and explain's picture) share:
// the colours that mark a right and a wrong choice, the colour of their text
// and its font.

#include <QRgb>

// A right choice, and a wrong one: the confusion matrix's diagonal and its
// other cells, the frames of explain's candidates, a wrong pose in a map.
constexpr QRgb RightChoiceColor = 0xFF2CA02C;
constexpr QRgb WrongChoiceColor = 0xFFD62728;

constexpr QRgb TextColor = 0xFF202020;
constexpr const char* TextFontFamily = "DejaVu Sans";
// The size of the ordinary text, in pixels.
constexpr int TextPixelSize = 11;
