// N^2.5 must be the double nearest to the exact value for every count an
// image can have, so that every processor and C library divides the
// third-order moments by the same number.

#include "recognition/CountPower.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

using Wide128 = unsigned __int128;

// Whether d is the double nearest to sqrt(count^5): the squares of the two
// midpoints next to d, (2m - 1) 2^(e - 1) and (2m + 1) 2^(e - 1) for
// d = m 2^e, must bracket count^5; on a midpoint itself m must be even.
bool IsNearestToTheExactPower(std::int64_t count, double d)
{
    int exponent = 0;
    const double fraction = std::frexp(d, &exponent);
    const auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int e = exponent - 53;
    Wide128 fifthPower = 1;
    for (int i = 0; i < 5; ++i)
        fifthPower *= std::uint64_t(count);
    // Compare (2m +- 1)^2 2^(2e - 2) with count^5, both sides scaled to integers.
    const int shift = 2 * e - 2;
    const Wide128 below = Wide128{2 * m - 1} * (2 * m - 1);
    const Wide128 above = Wide128{2 * m + 1} * (2 * m + 1);
    const Wide128 lower = shift >= 0 ? below << shift : below;
    const Wide128 upper = shift >= 0 ? above << shift : above;
    const Wide128 target = shift >= 0 ? fifthPower : fifthPower << -shift;
    const bool even = m % 2 == 0;
    return (lower < target || (lower == target && even)) && (target < upper || (target == upper && even));
}

TEST(CountPower, IsTheNearestDoubleForEveryCountOfTheGameAndSampledBeyond)
{
    std::vector<std::int64_t> counts;
    // Every count a sample (200 x 200) or an object image can have.
    for (std::int64_t n = 1; n <= 40000; ++n)
        counts.push_back(n);
    // Perfect squares, whose power is an integer, and the edges of powers of
    // two, up to the largest image.
    for (std::int64_t r = 1; r * r <= LargestExactPowerCount; r += 7)
        counts.push_back(r * r);
    for (int bits = 16; bits <= 24; ++bits)
        for (std::int64_t n : {(std::int64_t{1} << bits) - 1, std::int64_t{1} << bits, (std::int64_t{1} << bits) + 1})
            if (n <= LargestExactPowerCount)
                counts.push_back(n);
    std::mt19937 random(25);
    std::uniform_int_distribution<std::int64_t> anyCount(40001, LargestExactPowerCount);
    for (int i = 0; i < 20000; ++i)
        counts.push_back(anyCount(random));

    int wrong = 0;
    for (std::int64_t n : counts) {
        const double d = CountToThePowerTwoAndAHalf(n);
        if (!IsNearestToTheExactPower(n, d) && wrong++ < 10)
            ADD_FAILURE() << n << "^2.5 gave " << std::hexfloat << d;
    }
    EXPECT_EQ(0, wrong);
}

TEST(CountPower, ExactPowersAreExact)
{
    EXPECT_EQ(1.0, CountToThePowerTwoAndAHalf(1));
    EXPECT_EQ(32.0, CountToThePowerTwoAndAHalf(4));
    EXPECT_EQ(40000.0 * 40000 * 200, CountToThePowerTwoAndAHalf(40000));
    EXPECT_EQ(0x1p60, CountToThePowerTwoAndAHalf(LargestExactPowerCount));
    EXPECT_EQ(0.0, CountToThePowerTwoAndAHalf(0));
}

} // namespace
