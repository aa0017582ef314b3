// The conversion of real numbers to integers that the computations use.

#include "numberformat/Truncation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

// The value is cut toward zero as a 64-bit integer and its low 32 bits are read as signed: 2^31
// gives INT32_MIN, 2^32 + 5 gives 5, and -2^31 - 1 gives 0x7FFFFFFF.
TEST(Truncation, TruncGoesTowardZeroAndKeepsTheLowThirtyTwoBits)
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

// 2^63 is refused while -2^63 above is kept, so the accepted range is [-2^63, 2^63).
TEST(Truncation, TruncRaisesForValuesNoSixtyFourBitIntegerHolds)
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
            // Reached only if Trunc returns instead of raising.
            ADD_FAILURE() << "no exception for " << value;
        } catch (const UnconvertibleNumber& error) {
            // The value goes with the failure, for the message in the
            // player's language.
            EXPECT_TRUE(error.Value() == value || (std::isnan(value) && std::isnan(error.Value()))) << value;
            // NaN never equals itself, so the check above compares NaNs with isnan.
            EXPECT_FALSE(std::string(error.what()).empty());
        }
    }
}
