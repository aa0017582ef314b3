// Numbers as text: integers in plain decimal, real numbers in the general
// format with the separator of the format settings or the one given.

#include "numberformat/FormatSettings.h"
#include "numberformat/NumberText.h"
#include "numberformat/Truncation.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <limits>
#include <string>

namespace {

// A scale as the program keeps it, (n + 50) / 70 rounded to a 32-bit float,
// shown with two decimals the way the program shows it: truncated to whole
// hundredths in double precision, then multiplied back by 0.01.
std::string ScaleText(int numerator)
{
    const float scale = static_cast<float>(numerator / 70.0);
    const std::int32_t hundredths = Trunc(double(scale) * 100.0);
    return FloatToStr(hundredths * 0.01, ".");
}

// Sets the format settings' separator for one test and puts it back.
class DecimalSeparatorFor {
public:
    explicit DecimalSeparatorFor(const std::string& separator) : kept_(FormatSettings.DecimalSeparator)
    {
        FormatSettings.DecimalSeparator = separator;
    }
    ~DecimalSeparatorFor() { FormatSettings.DecimalSeparator = kept_; }

private:
    std::string kept_;
};

} // namespace

TEST(NumberText, FloatToStrWritesUpToFifteenSignificantDigitsWithoutTrailingZeros)
{
    const std::pair<double, const char*> cases[] = {
        {1.0, "1"},
        {0.8, "0.8"},
        {100.0, "100"},
        {12.5, "12.5"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {123456789012345.0, "123456789012345"},
        {999999999999999.0, "999999999999999"},
        {1234567890123456.0, "1.23456789012346E15"},
        {1e15, "1E15"},
        {1e300, "1E300"},
        {0.00001, "0.00001"},
        {0.0000123, "0.0000123"},
        {0.000001, "1E-6"},
        {1.5e-7, "1.5E-7"},
        {-2.5, "-2.5"},
        {-1.0 / 3.0, "-0.333333333333333"},
        {-0.000001, "-1E-6"},
        {-1234567890123456.0, "-1.23456789012346E15"},
        {0.0, "0"},
        {-0.0, "0"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FloatToStr(value, "."), text) << "value " << value;
}

TEST(NumberText, FloatToStrShowsTheSampleScalesAsTheirTruncatedHundredths)
{
    const std::pair<int, const char*> cases[] = {
        {70, "1"},    // n = 20
        {56, "0.8"},  // a scale below one: 0.8 exactly in hundredths
        {63, "0.89"}, // 0.9 as a float lies just below 0.9
        {75, "1.07"},
        {91, "1.29"}, // 1.3 as a float lies just below 1.3
        {98, "1.39"},
    };
    for (const auto& [numerator, text] : cases) {
        EXPECT_EQ(ScaleText(numerator), text) << numerator << " / 70";
        EXPECT_EQ(HundredthsText(static_cast<float>(numerator / 70.0)), text) << numerator << " / 70";
    }
}

TEST(NumberText, FloatToStrUsesTheDecimalSeparatorItIsGiven)
{
    const std::pair<double, const char*> cases[] = {
        {1.07, "1,07"},
        {-0.5, "-0,5"},
        {1234567890123456.0, "1,23456789012346E15"},
        {0.000001, "1E-6"},
        {42.0, "42"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FloatToStr(value, ","), text) << "value " << value;
}

// The separator the platform sets at start-up: a point until it does.
TEST(NumberText, FloatToStrWithoutASeparatorTakesTheFormatSettings)
{
    EXPECT_EQ(FloatToStr(0.78), "0.78");
    const DecimalSeparatorFor turkish(",");
    EXPECT_EQ(FloatToStr(0.78), "0,78");
    EXPECT_EQ(HundredthsText(static_cast<float>(75 / 70.0)), "1,07");
}

// A program that has taken the user's locale (every Qt program does) has the
// C library write a comma where a Turkish locale wants one: the digits stay
// the same, and the separator is the one asked for.
TEST(NumberText, FloatToStrIsTheSameWhateverTheCLibrarysLocale)
{
    const std::string kept = std::setlocale(LC_NUMERIC, nullptr);
    const char* commaLocale = nullptr;
    for (const char* name : {"tr_TR.UTF-8", "tr_TR.utf8", "de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name)) {
            commaLocale = name;
            break;
        }
    if (!commaLocale || *std::localeconv()->decimal_point != ',') {
        std::setlocale(LC_NUMERIC, kept.c_str());
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    const std::pair<double, const char*> cases[] = {
        {0.78, "0,78"}, {1.07, "1,07"}, {1.0 / 3.0, "0,333333333333333"},
        {1234567890123456.0, "1,23456789012346E15"}, {-0.000001, "-1E-6"}, {42.0, "42"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FloatToStr(value, ","), text) << commaLocale << ", value " << value;
    EXPECT_EQ(FloatToStr(1.07, "."), "1.07") << commaLocale;
    std::setlocale(LC_NUMERIC, kept.c_str());
}

TEST(NumberText, FloatToStrNamesValuesThatAreNoNumbers)
{
    EXPECT_EQ(FloatToStr(std::numeric_limits<double>::quiet_NaN(), "."), "NAN");
    EXPECT_EQ(FloatToStr(std::numeric_limits<double>::infinity(), "."), "INF");
    EXPECT_EQ(FloatToStr(-std::numeric_limits<double>::infinity(), "."), "-INF");
}

TEST(NumberText, IntToStrIsPlainDecimal)
{
    const std::pair<long long, const char*> cases[] = {
        {0, "0"},
        {7, "7"},
        {-1, "-1"},
        {1000, "1000"},
        {2147483647, "2147483647"},
        {-2147483648LL, "-2147483648"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(IntToStr(value), text);
}
