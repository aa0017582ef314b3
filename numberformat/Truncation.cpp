/*
 * Converts real numbers to 32-bit integers through a 64-bit truncation, raising an error that
 * carries the value when none fits.
 */
#include "numberformat/Truncation.h"

#include "numberformat/NumberText.h"

namespace {

// The first value no 64-bit integer reaches: 2^63.
constexpr double TwoToThe63 = 9223372036854775808.0;

} // namespace

UnconvertibleNumber::UnconvertibleNumber(double value)
    : value_(value), message_(FloatToStr(value, ".") + " cannot be converted to an integer")
{
}

std::int32_t Trunc(double value)
{
    // Written as a negated range test so that a NaN, which fails every comparison, also raises.
    if (!(value >= -TwoToThe63 && value < TwoToThe63))
        throw UnconvertibleNumber(value);
    const auto wide = static_cast<std::int64_t>(value);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(wide)));
}
