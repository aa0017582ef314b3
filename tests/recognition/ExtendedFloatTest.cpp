// The software extended type must give exactly what the x87 gives: checked
// on hand-worked cases everywhere, and where long double is the x87 format,
// against the hardware over random and adversarial operands.

#include "recognition/BitCast.h"
#include "recognition/ExtendedFloat.h"
#include "recognition/WideTruncation.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// The two stored parts of an extended value. The defaulted == compares bits, not values, so +0 and
// -0 differ here, and two NaNs with the same bits are equal.
struct Encoding {
    std::uint16_t signAndExponent;
    std::uint64_t significand;
    bool operator==(const Encoding&) const = default;
};

Encoding EncodingOf(ExtendedFloat x)
{
    return {x.SignAndExponent(), x.Significand()};
}

// Prints the sign and exponent as four hex digits, then a colon, then the significand as sixteen,
// so a failing expectation shows both encodings bit for bit.
std::string Describe(const Encoding& e)
{
    char text[40];
    std::snprintf(text, sizeof text, "%04x:%016llx", e.signAndExponent, static_cast<unsigned long long>(e.significand));
    return text;
}

// The exponent field of 2^k is One + k; for instance 2^-63 below is One - 63.
constexpr std::uint16_t One = 0x3FFF; // the biased exponent of 1
constexpr std::uint64_t IntegerBit = ExtendedFloat::IntegerBit;

// Builds a value from its raw encoding, unchecked; 0x8000 in the first part is the sign bit.
ExtendedFloat Make(std::uint16_t signAndExponent, std::uint64_t significand)
{
    return ExtendedFloat::FromEncoding(signAndExponent, significand);
}

// ---------------------------------------------------------------------------
// Cases worked out by hand: the rounding of each operation, its ties, the
// ends of the range and the special values.

TEST(ExtendedFloat, RoundsEveryOperationToNearestWithTiesToEven)
{
    const ExtendedFloat one = 1;
    const ExtendedFloat ulp = Make(One - 63, IntegerBit);  // 2^-63, one unit in the last place of 1
    const ExtendedFloat half = Make(One - 64, IntegerBit); // 2^-64, half of it
    // Each result is computed when the array is built, with the rounding under test; only the
    // comparison runs in the loop.
    struct Case {
        const char* name;
        ExtendedFloat result;
        Encoding expected;
    } cases[] = {
        {"1 + 2^-64 ties to the even 1", one + half, {One, IntegerBit}},
        {"(1 + 2^-63) + 2^-64 ties to the even 1 + 2^-62", (one + ulp) + half, {One, IntegerBit | 2}},
        {"1 - 2^-64 is exact below 1", one - half, {One - 1, ~std::uint64_t{0}}},
        {"1 / 3 rounds its last bit up", one / 3, {One - 2, 0xAAAAAAAAAAAAAAABu}},
        {"1 / 7 rounds its last bit down", one / 7, {One - 3, 0x9249249249249249u}},
        {"(2^64 - 1)^2 = 2^128 - 2^65 + 1 drops its last 1",
         ExtendedFloat(~std::uint64_t{0}) * ExtendedFloat(~std::uint64_t{0}), {One + 127, ~std::uint64_t{1}}},
        {"1 - 1 is +0", one - one, {0, 0}},
        {"-0 + -0 is -0", -ExtendedFloat(0) + -ExtendedFloat(0), {0x8000, 0}},
        {"-1 x +0 is -0", -one * 0, {0x8000, 0}},
        {"the smallest subnormal halved ties to 0", Make(0, 1) * 0.5, {0, 0}},
        {"three quarters of it round up to it", Make(0, 1) * 0.75, {0, 1}},
        {"subnormal sums carry into the normal range", Make(0, IntegerBit - 1) + Make(0, 1), {1, IntegerBit}},
        {"the largest finite value doubled overflows", Make(0x7FFE, ~std::uint64_t{0}) * 2, {0x7FFF, IntegerBit}},
        {"1 / 0 is infinite", one / 0, {0x7FFF, IntegerBit}},
        {"infinity - infinity is the negative default NaN",
         Make(0x7FFF, IntegerBit) - Make(0x7FFF, IntegerBit), {0xFFFF, 0xC000000000000000u}},
        {"0 x infinity too", ExtendedFloat(0) * Make(0x7FFF, IntegerBit), {0xFFFF, 0xC000000000000000u}},
        {"a double's subnormal is a normal extended number", ExtendedFloat(0x1p-1074), {One - 1074, IntegerBit}},
        {"the smallest 64-bit integer is exact", ExtendedFloat(std::numeric_limits<std::int64_t>::min()),
         {0x8000 | (One + 63), IntegerBit}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Describe(c.expected), Describe(EncodingOf(c.result))) << c.name;
}

// The float and double conversions must round once from all 64 bits. For 1 + 2^-24 + 2^-63 a
// detour through double would drop the 2^-63, land on the tie 1 + 2^-24 and give 1; rounding once
// sees the value above the tie and gives 1 + 2^-23.
TEST(ExtendedFloat, StoringRoundsToFloatAndDoubleOnce)
{
    const ExtendedFloat one = 1;
    struct Case {
        const char* name;
        float result;
        float expected;
    } floats[] = {
        {"1 + 2^-24 ties to the even 1", float(one + 0x1p-24), 1.0f},
        {"1 + 2^-24 + 2^-63 lies above the tie", float(one + 0x1p-24 + Make(One - 63, IntegerBit)), 1 + 0x1p-23f},
        {"(1 + 2^-23) + 2^-24 ties to the even 1 + 2^-22", float(ExtendedFloat(1 + 0x1p-23f) + 0x1p-24), 1 + 0x1p-22f},
        {"2^-150 ties to 0", float(ExtendedFloat(0x1p-150)), 0.0f},
        {"3 x 2^-151 rounds to the smallest subnormal", float(ExtendedFloat(3 * 0x1p-151)), 0x1p-149f},
        {"2^128 overflows", float(ExtendedFloat(0x1p128)), std::numeric_limits<float>::infinity()},
        {"just below it rounds to the largest float", float(ExtendedFloat(0x1.fffffefffffffp127)), FLT_MAX},
    };
    // Compared as bit patterns, so a sign of zero or a NaN's bits count too.
    for (const auto& c : floats)
        EXPECT_EQ(BitCast<std::uint32_t>(c.expected), BitCast<std::uint32_t>(c.result)) << c.name;

    EXPECT_EQ(1 + 0x1p-52, double(one + 0x1p-52 + Make(One - 63, IntegerBit))); // 1 + 2^-52 + 2^-63
    EXPECT_EQ(1.0, double(one + 0x1p-53));                                       // tie to even
    // 2^-1075 + 2^-1100 lies above the tie between 0 and the smallest double;
    // 2^-1075 + 2^-1200 is first rounded to 64 bits, onto the tie itself.
    EXPECT_EQ(0x1p-1074, double(ExtendedFloat(0x1p-1074) * 0.5 + Make(One - 1100, IntegerBit)));
    // The tie then goes to the even neighbour, which is 0.
    EXPECT_EQ(0.0, double(ExtendedFloat(0x1p-1074) * 0.5 + Make(One - 1200, IntegerBit)));
    // 0 / 0 gives the negative default NaN, and narrowing keeps its sign and quiet bit: 0xFFC00000
    // as a float.
    EXPECT_EQ(0xFFC00000u, BitCast<std::uint32_t>(float(ExtendedFloat(0) / 0)));
}

TEST(ExtendedFloat, ConvertsToIntegersTowardZero)
{
    EXPECT_EQ(2, std::int64_t(ExtendedFloat(2.99)));
    EXPECT_EQ(-2, std::int64_t(ExtendedFloat(-2.99)));
    EXPECT_EQ(0, std::int64_t(ExtendedFloat(-0.5)));
    // 1000 × 0.2f is exact in 64 bits, and the denominator lies just above 0.2f, so the quotient
    // falls just below 1000 and truncation gives 999, not 1000.
    EXPECT_EQ(999, std::int64_t(ExtendedFloat(1000) * 0.2f / (ExtendedFloat(0.2f) + 1e-15)));
    // 2^63 - 1 needs 63 bits and fits the significand exactly, so it converts to the largest
    // int64.
    EXPECT_EQ(std::numeric_limits<std::int64_t>::max(), std::int64_t(ExtendedFloat(~std::uint64_t{0} >> 1)));
    // 2^63 lies outside the int64 range and gives the smallest int64, as NaN does below.
    EXPECT_EQ(std::numeric_limits<std::int64_t>::min(), std::int64_t(ExtendedFloat(0x1p63)));
    EXPECT_EQ(std::numeric_limits<std::int64_t>::min(), std::int64_t(ExtendedFloat(0) / 0));
}

// The result stays an extended value: only the fraction bits are cleared, so magnitudes beyond any
// integer type survive.
TEST(ExtendedFloat, TruncatesTowardZeroKeepingEveryIntegerDigit)
{
    const ExtendedFloat infinity = Make(0x7FFF, IntegerBit);
    const ExtendedFloat signallingNaN = Make(0x7FFF, IntegerBit | 1);
    struct Case {
        const char* name;
        ExtendedFloat value;
        Encoding truncated;
    };
    // With the exponent One + 62 the lowest significand bit weighs 2^(62 - 63) = 1/2, so
    // IntegerBit | 1 is 2^62 + 1/2 and truncation clears that bit; at One + 63 the lowest bit
    // weighs 1 and nothing is cleared.
    const Case cases[] = {
        {"a fraction of one", ExtendedFloat(0.75), {0, 0}},
        {"a negative fraction keeps its sign", ExtendedFloat(-0.75), {0x8000, 0}},
        {"just below 1000", ExtendedFloat(1000) - Make(One - 54, IntegerBit), EncodingOf(ExtendedFloat(999))},
        {"negative, with a fraction", ExtendedFloat(-2.5), EncodingOf(ExtendedFloat(-2))},
        {"an integer stays", ExtendedFloat(123456789), EncodingOf(ExtendedFloat(123456789))},
        {"2^62 + 1/2: the last fraction bit", Make(One + 62, IntegerBit | 1), EncodingOf(Make(One + 62, IntegerBit))},
        {"2^63 and above have no fraction", Make(One + 63, IntegerBit | 1), {One + 63, IntegerBit | 1}},
        {"beyond the 64-bit integers", ExtendedFloat(1e30), EncodingOf(ExtendedFloat(1e30))},
        {"a subnormal", Make(0, 5), {0, 0}},
        {"infinity stays", -infinity, {0xFFFF, IntegerBit}},
        {"a NaN becomes quiet", signallingNaN, {0x7FFF, IntegerBit | ExtendedFloat::QuietBit | 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Describe(c.truncated), Describe(EncodingOf(TruncatedTowardZero(c.value)))) << c.name;
}

// Comparison goes by value: +0 equals -0, subnormals order by significand, negation reverses the
// order, and every comparison with a NaN is false.
TEST(ExtendedFloat, ComparesValues)
{
    const ExtendedFloat nan = ExtendedFloat(0) / 0;
    EXPECT_TRUE(ExtendedFloat(0) == -ExtendedFloat(0));
    EXPECT_TRUE(ExtendedFloat(-1) < Make(One - 16000, IntegerBit) * 0x1p-400);
    EXPECT_TRUE(Make(0, 5) > Make(0, 4));
    EXPECT_TRUE(-Make(0, 5) < -Make(0, 4));
    EXPECT_TRUE(ExtendedFloat(1) <= 1 && ExtendedFloat(1) >= 1);
    EXPECT_FALSE(nan == nan || nan < 1 || nan > 1 || nan <= nan || nan >= nan);
}

// ---------------------------------------------------------------------------
// Against the x87 itself.

#if LDBL_MANT_DIG == 64

long double ToLong(ExtendedFloat x)
{
    // Writes the significand into the first eight bytes of the long double and the sign and
    // exponent into the next two, the x87 layout this section is compiled for.
    long double value = 0;
    const std::uint64_t significand = x.Significand();
    const std::uint16_t signAndExponent = x.SignAndExponent();
    std::memcpy(&value, &significand, sizeof significand);
    std::memcpy(reinterpret_cast<unsigned char*>(&value) + sizeof significand, &signAndExponent,
                sizeof signAndExponent);
    return value;
}

// The inverse of ToLong: reads the same ten bytes back into an Encoding.
Encoding EncodingOf(long double x)
{
    Encoding e{};
    std::memcpy(&e.significand, &x, sizeof e.significand);
    std::memcpy(&e.signAndExponent, reinterpret_cast<const unsigned char*>(&x) + sizeof e.significand,
                sizeof e.signAndExponent);
    return e;
}

// Operands of every kind the format has, in canonical encodings (an x87
// rejects the others): random ones over the whole range, and ones made to
// meet the hard cases: neighbours that cancel, products and quotients that
// fall on or next to a tie, results at the ends of the range, subnormals,
// zeros, infinities and NaNs, and the float, double and integer values
// that the moments start from.
class Operands {
public:
    // A fixed seed makes each run draw the same operands, so a mismatch can be reproduced.
    explicit Operands(std::uint64_t seed) : random_(seed) {}

    ExtendedFloat Next()
    {
        // Twelve kinds, picked evenly; cases 0 to 10 are one kind each and the remaining draw, 11,
        // reuses the last operand.
        switch (random_() % 12) {
        case 0: return Make(Sign() | std::uint16_t(1 + random_() % 0x7FFE), IntegerBit | random_());
        case 1: return Make(Sign() | Exponent(), IntegerBit | random_());        // a moderate range
        case 2: return Make(Sign() | Exponent(), IntegerBit | (random_() & 0xFFFFFF0000000000u)); // few bits
        // Sets only the two lowest bits, and in half the draws the top 24 bits as well, giving
        // long runs of ones or zeros that sums carry through and roundings meet.
        case 3: return Make(Sign() | Exponent(), IntegerBit | (random_() % 4) | (random_() & 1 ? ~std::uint64_t{0} << 40 : 0));
        // With exponent field 0 the significand is subnormal, of any width from the shift, or
        // zero; when its top bit happens to be set the encoding is not canonical and the test
        // skips it.
        case 4: return Make(Sign(), random_() >> (random_() % 64));              // subnormal or zero
        case 5: return Make(Sign() | std::uint16_t(0x7FFE - random_() % 70), IntegerBit | random_()); // near overflow
        case 6: return Make(Sign() | std::uint16_t(1 + random_() % 70), IntegerBit | random_());     // near underflow
        case 7: return ExtendedFloat(BitCast<float>(std::uint32_t(random_())));
        case 8: return ExtendedFloat(BitCast<double>(random_()));
        // The arithmetic shift spreads random integers over every magnitude and both signs.
        case 9: return ExtendedFloat(std::int64_t(random_()) >> (random_() % 64));
        case 10: return Special();
        default: return Previous();
        }
    }

private:
    std::uint16_t Sign() { return random_() % 2 ? 0x8000 : 0; }
    // Exponents from One - 160 to One + 159, so these values lie near 2^-160 to 2^160 and their
    // products and quotients stay inside the range.
    std::uint16_t Exponent() { return std::uint16_t(One - 160 + random_() % 320); }

    ExtendedFloat Special()
    {
        // The sign is 0 in each entry; Special ORs a random sign in afterwards. In the signalling
        // NaN the low 1 keeps the fraction nonzero, so it is a NaN and not an infinity.
        const ExtendedFloat specials[] = {
            Make(0, 0),
            Make(0x7FFF, IntegerBit),                       // infinity
            Make(0x7FFF, IntegerBit | ExtendedFloat::QuietBit | (random_() >> 2)), // quiet NaN
            Make(0x7FFF, IntegerBit | 1 | (random_() >> 3)),                       // signalling NaN
            Make(1, IntegerBit),                            // the smallest normal
            Make(0x7FFE, ~std::uint64_t{0}),                // the largest finite
            Make(One, IntegerBit | 1),                      // just above 1
            Make(One - 1, ~std::uint64_t{0}),               // just below 1
        };
        const ExtendedFloat special = specials[random_() % std::size(specials)];
        return Make(Sign() | special.SignAndExponent(), special.Significand());
    }

    // A neighbour of the last operand, or its square root's neighbour
    // scaled: operands that cancel, or whose results lie next to a tie.
    ExtendedFloat Previous()
    {
        // Before the first Remember there is no last operand, and 1 is used.
        if (!last_)
            return 1;
        const long double base = ToLong(*last_);
        // base × (1 + k·2^-63) for k from -4 to 4 moves base by at most a few units in its last
        // place, so subtracting the two nearly cancels.
        const long double nudged = base + base * std::ldexp(static_cast<long double>(std::int64_t(random_() % 9) - 4), -63);
        const long double rootish = std::sqrt(std::fabs(base)) * (random_() % 2 ? 1 : -1);
        const Encoding e = EncodingOf(random_() % 2 ? nudged : rootish);
        return Make(e.signAndExponent, e.significand);
    }

public:
    // Called by the test after each pair, so the next Previous draws near a recent operand.
    void Remember(ExtendedFloat x) { last_ = x; }

private:
    std::mt19937_64 random_;
    std::optional<ExtendedFloat> last_;
};

// The canonical encodings: with exponent field 0 the integer bit is clear, with any other field,
// including 0x7FFF for infinities and NaNs, it is set.
bool IsCanonical(long double x)
{
    const Encoding e = EncodingOf(x);
    const int biased = e.signAndExponent & 0x7FFF;
    return biased == 0 ? (e.significand & IntegerBit) == 0 : (e.significand & IntegerBit) != 0;
}

TEST(ExtendedFloatAgainstX87, EveryOperationGivesTheSameBits)
{
    Operands operands(23);
    int mismatches = 0;
    // Stops after ten mismatches, so a broken operation reports a few cases instead of millions.
    for (int i = 0; i < 3'000'000 && mismatches < 10; ++i) {
        const ExtendedFloat a = operands.Next();
        const ExtendedFloat b = operands.Next();
        // Alternates which operand is remembered, so both sides of later operations meet
        // neighbours.
        operands.Remember(i % 2 ? a : b);
        const long double la = ToLong(a);
        const long double lb = ToLong(b);
        // Pairs the hardware would treat differently from the canonical rules are not compared.
        if (!IsCanonical(la) || !IsCanonical(lb))
            continue;
        struct Result {
            const char* op;
            Encoding software;
            Encoding hardware;
        } results[] = {
            {"+", EncodingOf(a + b), EncodingOf(la + lb)},
            {"-", EncodingOf(a - b), EncodingOf(la - lb)},
            {"*", EncodingOf(a * b), EncodingOf(la * lb)},
            {"/", EncodingOf(a / b), EncodingOf(la / lb)},
            {"trunc", EncodingOf(TruncatedTowardZero(a)), EncodingOf(std::trunc(la))},
        };
        for (const Result& r : results) {
            if (r.software != r.hardware && mismatches++ < 10)
                ADD_FAILURE() << Describe(EncodingOf(a)) << " " << r.op << " " << Describe(EncodingOf(b)) << ": "
                              << Describe(r.software) << ", the x87 gives " << Describe(r.hardware);
        }
        // Each row holds the software's answer and the hardware's for one comparison.
        const bool comparisons[][2] = {{a == b, la == lb}, {a < b, la < lb}, {a > b, la > lb},
                                       {a <= b, la <= lb}, {a >= b, la >= lb}};
        for (const auto& c : comparisons)
            if (c[0] != c[1] && mismatches++ < 10)
                ADD_FAILURE() << "comparing " << Describe(EncodingOf(a)) << " with " << Describe(EncodingOf(b));
        if (BitCast<std::uint32_t>(float(a)) != BitCast<std::uint32_t>(static_cast<float>(la)) ||
            BitCast<std::uint64_t>(double(a)) != BitCast<std::uint64_t>(static_cast<double>(la)))
            if (mismatches++ < 10)
                ADD_FAILURE() << "storing " << Describe(EncodingOf(a));
        // Only finite values below 2^63 in magnitude are converted to int64 on the hardware side,
        // since converting a floating value outside the integer range is undefined in C++.
        if (std::isfinite(la) && std::fabs(la) < 0x1p63L && std::int64_t(a) != static_cast<std::int64_t>(la))
            if (mismatches++ < 10)
                ADD_FAILURE() << "truncating " << Describe(EncodingOf(a));
    }
    EXPECT_EQ(0, mismatches);
}

TEST(ExtendedFloatAgainstX87, FloatsDoublesAndIntegersWidenExactly)
{
    std::mt19937_64 random(5);
    for (int i = 0; i < 1'000'000; ++i) {
        const std::uint64_t bits = random();
        const float f = BitCast<float>(std::uint32_t(bits));
        const double d = BitCast<double>(bits);
        // The same random word gives the float, the double and, shifted by a varying amount, an
        // integer of any magnitude.
        const std::int64_t n = std::int64_t(bits) >> (bits % 64);
        ASSERT_EQ(EncodingOf(static_cast<long double>(f)), EncodingOf(ExtendedFloat(f))) << std::hexfloat << f;
        ASSERT_EQ(EncodingOf(static_cast<long double>(d)), EncodingOf(ExtendedFloat(d))) << std::hexfloat << d;
        ASSERT_EQ(EncodingOf(static_cast<long double>(n)), EncodingOf(ExtendedFloat(n))) << n;
        // Narrowing to 32 bits checks the int32 constructor on the same values.
        ASSERT_EQ(EncodingOf(static_cast<long double>(std::int32_t(n))), EncodingOf(ExtendedFloat(std::int32_t(n))));
    }
}

#endif

} // namespace
