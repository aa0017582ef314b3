// Numbers as text, the file test, and the conversion of real numbers to
// integers that the computations use.

#include "platform/graphics/Exception.h"
#include "platform/graphics/SysUtils.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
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

} // namespace

TEST(SysUtilsTest, FloatToStrWritesUpToFifteenSignificantDigitsWithoutTrailingZeros)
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

TEST(SysUtilsTest, FloatToStrShowsTheSampleScalesAsTheirTruncatedHundredths)
{
    const std::pair<int, const char*> cases[] = {
        {70, "1"},    // n = 20
        {56, "0.8"},  // a scale below one: 0.8 exactly in hundredths
        {63, "0.89"}, // 0.9 as a float lies just below 0.9
        {75, "1.07"},
        {91, "1.29"}, // 1.3 as a float lies just below 1.3
        {98, "1.39"},
    };
    for (const auto& [numerator, text] : cases)
        EXPECT_EQ(ScaleText(numerator), text) << numerator << " / 70";
}

TEST(SysUtilsTest, FloatToStrUsesTheDecimalSeparatorItIsGiven)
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

TEST(SysUtilsTest, FloatToStrIsTheSameUnderALocaleWhosePointIsAComma)
{
    // The toolkit sets the process's locale from the user's, and the C
    // library then writes numbers with that locale's point.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    const char* commaLocale = nullptr;
    for (const char* name : {"tr_TR.UTF-8", "tr_TR.utf8", "de_DE.UTF-8", "fr_FR.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name)) {
            commaLocale = name;
            break;
        }
    if (!commaLocale)
        GTEST_SKIP() << "no locale with a decimal comma is installed (scripts/install-deps.sh makes tr_TR.UTF-8)";
    const std::pair<double, const char*> cases[] = {
        {319195.78125, "319195.78125"},
        {1.40940034762025, "1.40940034762025"},
        {0.78, "0.78"},
        {-1234567890123456.0, "-1.23456789012346E15"},
        {0.0000123, "0.0000123"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(FloatToStr(value, "."), text) << "value " << value << " under " << commaLocale;
        EXPECT_EQ(FloatToStr(value, ","), std::string(text).replace(std::string(text).find('.'), 1, ","))
            << "value " << value << " under " << commaLocale;
    }
    std::setlocale(LC_NUMERIC, before.c_str());
}

TEST(SysUtilsTest, FloatToStrNamesValuesThatAreNoNumbers)
{
    EXPECT_EQ(FloatToStr(std::numeric_limits<double>::quiet_NaN(), "."), "NAN");
    EXPECT_EQ(FloatToStr(std::numeric_limits<double>::infinity(), "."), "INF");
    EXPECT_EQ(FloatToStr(-std::numeric_limits<double>::infinity(), "."), "-INF");
}

TEST(SysUtilsTest, IntToStrIsPlainDecimal)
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

TEST(SysUtilsTest, TruncGoesTowardZeroAndKeepsTheLowThirtyTwoBits)
{
    const std::pair<double, std::int32_t> cases[] = {
        {0.0, 0},
        {1.9, 1},
        {-1.9, -1},
        {-0.5, 0},
        {2147483647.9, 2147483647},
        {2147483648.0, std::numeric_limits<std::int32_t>::min()},
        {4294967296.0 + 5, 5},
        {-2147483649.0, 2147483647},
        {9200000000000000000.0, -1650982912},
        {-9223372036854775808.0, 0}, // the lowest 64-bit integer
    };
    for (const auto& [value, result] : cases)
        EXPECT_EQ(Trunc(value), result) << "value " << value;
}

TEST(SysUtilsTest, TruncRaisesForValuesNoSixtyFourBitIntegerHolds)
{
    const double cases[] = {
        std::numeric_limits<double>::quiet_NaN(),
        std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(),
        1e300,
        -1e300,
        9223372036854775808.0, // 2^63
    };
    for (double value : cases) {
        try {
            Trunc(value);
            ADD_FAILURE() << "no exception for " << value;
        } catch (const Exception& error) {
            EXPECT_FALSE(error.Message().empty());
        }
    }
}

TEST(SysUtilsTest, FileExistsOnlyForFiles)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("resim_0_0.bmp");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir("klasor.bmp"));
    EXPECT_TRUE(FileExists(file.toStdString()));
    EXPECT_FALSE(FileExists(dir.filePath("klasor.bmp").toStdString()));
    EXPECT_FALSE(FileExists(dir.filePath("yok.bmp").toStdString()));
    EXPECT_FALSE(FileExists(""));
}
