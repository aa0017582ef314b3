#pragma once
// Numbers as text: integers in plain decimal, real numbers in the general
// format the program writes every value in.

#include <string>
#include <string_view>

// Plain decimal, with a minus sign when negative, without leading zeros or
// blanks.
std::string IntToStr(long long value);

// General format: up to 15 significant digits, trailing zeros dropped (one is
// written 1, four fifths 0.8), scientific notation only for very large or very
// small values, and the decimal separator of FormatSettings.
std::string FloatToStr(double value);

// The same with an explicit decimal separator.
std::string FloatToStr(double value, std::string_view decimalSeparator);

// The value cut toward zero, not rounded, to whole hundredths, written as
// FloatToStr writes it: the scale 63/70, stored as a float just below 0.9,
// is written 0.89; trailing zeros are dropped (1, 0.8). Raises
// UnconvertibleNumber (Truncation.h) for a value Trunc cannot convert.
std::string HundredthsText(double value);
