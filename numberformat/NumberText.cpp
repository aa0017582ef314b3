#include "numberformat/NumberText.h"

#include "numberformat/FormatSettings.h"
#include "numberformat/Truncation.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int SignificantDigits = 15;
// Fixed notation is used from this magnitude (10^-5) up to 10^15: for the
// rounded digits d.ddd x 10^exponent, from this exponent on.
constexpr int SmallestFixedExponent = -5;

constexpr double HundredthsPerUnit = 100;
constexpr double UnitsPerHundredth = 0.01;

} // namespace

std::string IntToStr(long long value)
{
    return std::to_string(value);
}

std::string FloatToStr(double value)
{
    return FloatToStr(value, FormatSettings.DecimalSeparator);
}

std::string FloatToStr(double value, std::string_view decimalSeparator)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    if (value == 0)
        return "0";

    // The digits after rounding to 15 significant places decide the notation.
    // The C library writes its own locale's decimal point between them (a
    // comma once a program has taken the user's locale): only the digits are
    // kept, and the separator asked for is put in their place.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", SignificantDigits - 1, value);
    std::string text(buffer);
    const std::size_t exponentAt = text.find('e');
    const int exponent = std::atoi(text.c_str() + exponentAt + 1);
    const bool negative = text[0] == '-';
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < exponentAt; ++i)
        if (text[i] >= '0' && text[i] <= '9')
            digits += text[i];
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    const std::string separator(decimalSeparator);
    std::string result = negative ? "-" : "";
    // The rounded value, d.ddd x 10^exponent with d.ddd from 1 to below 10,
    // lies below 10^-5 exactly when its exponent does: no need to read the
    // digits back (which in WebAssembly goes through a software long double).
    if (exponent >= SignificantDigits || exponent < SmallestFixedExponent) {
        result += digits.substr(0, 1);
        if (digits.size() > 1)
            result += separator + digits.substr(1);
        result += "E" + std::to_string(exponent);
    } else if (exponent < 0) {
        result += "0" + separator + std::string(std::size_t(-exponent - 1), '0') + digits;
    } else {
        const std::size_t integerDigits = std::size_t(exponent) + 1;
        if (digits.size() <= integerDigits) {
            result += digits + std::string(integerDigits - digits.size(), '0');
        } else {
            result += digits.substr(0, integerDigits) + separator + digits.substr(integerDigits);
        }
    }
    return result;
}

std::string HundredthsText(double value)
{
    const std::int32_t hundredths = Trunc(value * HundredthsPerUnit);
    return FloatToStr(hundredths * UnitsPerHundredth);
}
