#pragma once
// Conversions between numbers and text, file tests, and the conversion of
// real numbers to integers that every computation uses.

#include <cstdint>
#include <string>

// Plain decimal, with a minus sign when negative.
std::string IntToStr(long long value);

// General format: up to 15 significant digits, trailing zeros dropped (one is
// written 1, four fifths 0.8), scientific notation only for very large or very
// small values, and the decimal separator of the user's locale.
std::string FloatToStr(double value);

// The same with an explicit decimal separator.
std::string FloatToStr(double value, const std::string& decimalSeparator);

// True when a file, not a directory, of that name exists.
bool FileExists(const std::string& fileName);

// Truncates toward zero to a 64-bit integer and keeps its low 32 bits. A value
// that is not a number or lies beyond the 64-bit range cannot be converted and
// raises Exception.
std::int32_t Trunc(double value);
