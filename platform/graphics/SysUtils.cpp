#include "platform/graphics/SysUtils.h"

#include "platform/graphics/DecimalSeparator.h"
#include "platform/graphics/Exception.h"
#include "platform/graphics/Translation.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

constexpr int SignificantDigits = 15;
// Fixed notation is used from this magnitude (10^-5) up to 10^15: for the
// rounded digits d.ddd x 10^exponent, from this exponent on.
constexpr int SmallestFixedExponent = -5;

// The first value no 64-bit integer reaches: 2^63.
constexpr double TwoToThe63 = 9223372036854775808.0;

} // namespace

std::string IntToStr(long long value)
{
    return std::to_string(value);
}

std::string FloatToStr(double value)
{
    return FloatToStr(value, UserDecimalSeparator());
}

std::string FloatToStr(double value, const std::string& decimalSeparator)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    if (value == 0)
        return "0";

    // The digits after rounding to 15 significant places decide the notation.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", SignificantDigits - 1, value);
    std::string text(buffer);
    const std::size_t exponentAt = text.find('e');
    const int exponent = std::atoi(text.c_str() + exponentAt + 1);
    const bool negative = text[0] == '-';
    // The C library writes the point of the process's locale, which the
    // toolkit sets from the user's: a Turkish desktop gives "3,19195e+05".
    // Only the digits are taken, whatever stands between them.
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < exponentAt; ++i)
        if (text[i] >= '0' && text[i] <= '9')
            digits += text[i];
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string result = negative ? "-" : "";
    // The rounded value, d.ddd x 10^exponent with d.ddd from 1 to below 10,
    // lies below 10^-5 exactly when its exponent does: no need to read the
    // digits back (which in WebAssembly goes through a software long double).
    if (exponent >= SignificantDigits || exponent < SmallestFixedExponent) {
        result += digits.substr(0, 1);
        if (digits.size() > 1)
            result += decimalSeparator + digits.substr(1);
        result += "E" + std::to_string(exponent);
    } else if (exponent < 0) {
        result += "0" + decimalSeparator + std::string(std::size_t(-exponent - 1), '0') + digits;
    } else {
        const std::size_t integerDigits = std::size_t(exponent) + 1;
        if (digits.size() <= integerDigits) {
            result += digits + std::string(integerDigits - digits.size(), '0');
        } else {
            result += digits.substr(0, integerDigits) + decimalSeparator + digits.substr(integerDigits);
        }
    }
    return result;
}

bool FileExists(const std::string& fileName)
{
    std::error_code error;
    return std::filesystem::is_regular_file(fileName, error);
}

std::int32_t Trunc(double value)
{
    if (!(value >= -TwoToThe63 && value < TwoToThe63))
        throw Exception(
            WithArguments(Translate("SysUtils", "Geçersiz kayan nokta işlemi: %1 değeri tamsayıya çevrilemez"),
                          {FloatToStr(value, ".")}));
    const auto wide = static_cast<std::int64_t>(value);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(wide)));
}
