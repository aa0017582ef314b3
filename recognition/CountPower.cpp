#include "recognition/CountPower.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

using Wide128 = unsigned __int128;

int BitWidth(Wide128 value)
{
    const auto high = std::uint64_t(value >> 64);
    return high != 0 ? 64 + std::bit_width(high) : std::bit_width(std::uint64_t(value));
}

// The largest r with r * r <= value, for a value below 2^122 (r below
// 2^61): the double square root's estimate, one Newton step, and the last
// whole steps.
std::uint64_t IntegerSquareRoot(Wide128 value)
{
    auto root = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(value)));
    if (root > 0)
        root = std::uint64_t((root + value / root) / 2);
    while (Wide128{root} * root > value)
        --root;
    while (Wide128{root + 1} * (root + 1) <= value)
        ++root;
    return root;
}

} // namespace

double CountToThePowerTwoAndAHalf(std::int64_t count)
{
    if (count <= 0 || count > LargestExactPowerCount)
        return std::pow(double(count), 2.5);
    // count^2.5 is the square root of the integer count^5 (below 2^121).
    // Scaled by 4^k, that root has at least 55 bits: a double's 53, a
    // rounding bit, and one more so that the remainder decides the rest.
    Wide128 fifthPower = 1;
    for (int i = 0; i < 5; ++i)
        fifthPower *= std::uint64_t(count);
    constexpr int RootBits = 55;
    const int k = std::max(0, (2 * RootBits - BitWidth(fifthPower) + 1) / 2);
    const Wide128 scaled = fifthPower << (2 * k);
    const std::uint64_t root = IntegerSquareRoot(scaled);
    const bool inexact = Wide128{root} * root != scaled;
    // The root is root x 2^-k, with more below its last bit when inexact:
    // round it to 53 bits, to nearest with ties to even.
    const int extra = std::bit_width(root) - 53;
    const std::uint64_t kept = root >> extra;
    const std::uint64_t dropped = root & ((std::uint64_t{1} << extra) - 1);
    const std::uint64_t half = std::uint64_t{1} << (extra - 1);
    const bool roundUp = dropped > half || (dropped == half && (inexact || (kept & 1)));
    return std::ldexp(double(kept + (roundUp ? 1 : 0)), extra - k);
}
