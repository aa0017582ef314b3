#pragma once
// The conversion of a real number to an integer that every computation
// uses: toward zero, to a 64-bit integer of which the low 32 bits are kept.

#include <cstdint>
#include <exception>
#include <string>

// A real number that no 64-bit integer holds (beyond the range, infinite, or
// not a number): the conversion cannot be made. Whoever shows the failure to
// the player words it in the player's language from the value.
class UnconvertibleNumber : public std::exception {
public:
    explicit UnconvertibleNumber(double value);
    double Value() const { return value_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    double value_;
    std::string message_;
};

// Truncates toward zero to a 64-bit integer and keeps its low 32 bits.
// Raises UnconvertibleNumber for a value that is not a number or lies beyond
// the 64-bit range.
std::int32_t Trunc(double value);
