#include "recognition/ExtendedFloat.h"

#include <limits>
#include <utility>

namespace {

// A 128-bit unsigned integer in two 64-bit halves. WebAssembly and other
// 32- and 64-bit targets without a native 128-bit type would call library
// helpers for every shift, product and quotient of the compiler's own; these
// are the few the arithmetic needs, inline.
class Wide128 {
public:
    constexpr Wide128() = default;
    constexpr Wide128(std::uint64_t low) : low_(low) {}
    constexpr Wide128(std::uint64_t high, std::uint64_t low) : high_(high), low_(low) {}

    constexpr std::uint64_t High() const { return high_; }
    constexpr std::uint64_t Low() const { return low_; }
    explicit constexpr operator std::uint64_t() const { return low_; }

    // Shifts by 0 to 127 bits.
    friend constexpr Wide128 operator<<(Wide128 x, int n)
    {
        if (n == 0)
            return x;
        if (n >= 64)
            return {x.low_ << (n - 64), 0};
        return {(x.high_ << n) | (x.low_ >> (64 - n)), x.low_ << n};
    }
    friend constexpr Wide128 operator>>(Wide128 x, int n)
    {
        if (n == 0)
            return x;
        if (n >= 64)
            return {0, x.high_ >> (n - 64)};
        return {x.high_ >> n, (x.low_ >> n) | (x.high_ << (64 - n))};
    }
    Wide128& operator<<=(int n) { return *this = *this << n; }

    friend constexpr Wide128 operator|(Wide128 a, Wide128 b) { return {a.high_ | b.high_, a.low_ | b.low_}; }
    friend constexpr Wide128 operator&(Wide128 a, Wide128 b) { return {a.high_ & b.high_, a.low_ & b.low_}; }
    friend constexpr Wide128 operator+(Wide128 a, Wide128 b)
    {
        const std::uint64_t low = a.low_ + b.low_;
        return {a.high_ + b.high_ + (low < a.low_), low};
    }
    friend constexpr Wide128 operator-(Wide128 a, Wide128 b)
    {
        return {a.high_ - b.high_ - (a.low_ < b.low_), a.low_ - b.low_};
    }
    friend constexpr bool operator==(Wide128 a, Wide128 b) = default;
    friend constexpr bool operator<(Wide128 a, Wide128 b)
    {
        return a.high_ != b.high_ ? a.high_ < b.high_ : a.low_ < b.low_;
    }
    friend constexpr bool operator>(Wide128 a, Wide128 b) { return b < a; }

private:
    std::uint64_t high_ = 0;
    std::uint64_t low_ = 0;
};

constexpr std::uint64_t LowHalf = 0xFFFFFFFF;

// The full product of two 64-bit integers, from four 32 x 32-bit products.
constexpr Wide128 Product(std::uint64_t a, std::uint64_t b)
{
    const std::uint64_t a0 = a & LowHalf, a1 = a >> 32;
    const std::uint64_t b0 = b & LowHalf, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t middle = (p00 >> 32) + (p01 & LowHalf) + (p10 & LowHalf);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & LowHalf)};
}

// The quotient of a 128-bit integer by a 64-bit one whose top bit is set,
// when the quotient fits in 64 bits (the dividend's high half is below the
// divisor), and the remainder: long division in 32-bit digits (Knuth's
// algorithm D, as Hacker's Delight writes it for two digits).
constexpr std::uint64_t Quotient(Wide128 dividend, std::uint64_t divisor, std::uint64_t& remainder)
{
    constexpr std::uint64_t Digit = std::uint64_t{1} << 32;
    const std::uint64_t d1 = divisor >> 32, d0 = divisor & LowHalf;
    const std::uint64_t top = dividend.High();
    const std::uint64_t n1 = dividend.Low() >> 32, n0 = dividend.Low() & LowHalf;
    // Each digit estimated from the divisor's top digit, then corrected.
    const auto digit = [&](std::uint64_t upper, std::uint64_t next) {
        std::uint64_t q = upper / d1;
        std::uint64_t rest = upper - q * d1;
        while (q >= Digit || q * d0 > ((rest << 32) | next)) {
            --q;
            rest += d1;
            if (rest >= Digit)
                break;
        }
        return q;
    };
    const std::uint64_t q1 = digit(top, n1);
    const std::uint64_t middle = (top << 32) + n1 - q1 * divisor;
    const std::uint64_t q0 = digit(middle, n0);
    remainder = (middle << 32) + n0 - q0 * divisor;
    return (q1 << 32) | q0;
}

constexpr int ExponentBias = ExtendedFloat::ExponentBias;
constexpr int MaxBiasedExponent = ExtendedFloat::MaxBiasedExponent;
constexpr std::uint16_t SignBit = ExtendedFloat::SignBit;
constexpr std::uint64_t IntegerBit = ExtendedFloat::IntegerBit;
constexpr std::uint64_t QuietBit = ExtendedFloat::QuietBit;
constexpr int SignificandBits = 64;
// A finite extended number is significand x 2^(biased exponent - this), and a
// subnormal one (biased exponent 0) significand x 2^MinLastBitExponent.
constexpr int LastBitOffset = ExponentBias + SignificandBits - 1;
constexpr int MinLastBitExponent = 1 - LastBitOffset;

int LeadingZeros(Wide128 value)
{
    return value.High() != 0 ? std::countl_zero(value.High()) : 64 + std::countl_zero(value.Low());
}

// A finite value taken apart: magnitude significand x 2^exponent.
struct Parts {
    bool negative = false;
    int exponent = 0;
    std::uint64_t significand = 0;
};

enum class Kind { Zero, Finite, Infinity, NaN };

Kind KindOf(ExtendedFloat x)
{
    const int biased = x.SignAndExponent() & MaxBiasedExponent;
    if (biased == MaxBiasedExponent)
        return (x.Significand() << 1) == 0 ? Kind::Infinity : Kind::NaN;
    return x.Significand() == 0 ? Kind::Zero : Kind::Finite;
}

bool IsNegative(ExtendedFloat x)
{
    return (x.SignAndExponent() & SignBit) != 0;
}

Parts PartsOf(ExtendedFloat x)
{
    const int biased = x.SignAndExponent() & MaxBiasedExponent;
    return {IsNegative(x), biased == 0 ? MinLastBitExponent : biased - LastBitOffset, x.Significand()};
}

ExtendedFloat Encoded(bool negative, int biased, std::uint64_t significand)
{
    return ExtendedFloat::FromEncoding(std::uint16_t((negative ? SignBit : 0) | biased), significand);
}

ExtendedFloat Zero(bool negative)
{
    return Encoded(negative, 0, 0);
}

ExtendedFloat Infinity(bool negative)
{
    return Encoded(negative, MaxBiasedExponent, IntegerBit);
}

// The x87's answer to an invalid operation (infinity minus infinity, zero
// times infinity, zero over zero): the negative quiet NaN it calls
// "indefinite".
ExtendedFloat DefaultNaN()
{
    return Encoded(true, MaxBiasedExponent, IntegerBit | QuietBit);
}

ExtendedFloat Quieted(ExtendedFloat nan)
{
    return ExtendedFloat::FromEncoding(nan.SignAndExponent(), nan.Significand() | QuietBit);
}

// An operation on a NaN gives a NaN operand, made quiet: of two, a quiet
// one before a signalling one, otherwise the one of larger significand, and
// of equal significands the positive one.
ExtendedFloat PropagatedNaN(ExtendedFloat a, ExtendedFloat b)
{
    const bool aNaN = KindOf(a) == Kind::NaN;
    const bool bNaN = KindOf(b) == Kind::NaN;
    if (aNaN && bNaN) {
        const bool aQuiet = (a.Significand() & QuietBit) != 0;
        const bool bQuiet = (b.Significand() & QuietBit) != 0;
        if (aQuiet != bQuiet)
            return aQuiet ? a : b;
        if (a.Significand() != b.Significand())
            return Quieted(a.Significand() > b.Significand() ? a : b);
        return Quieted(IsNegative(a) ? b : a);
    }
    return Quieted(aNaN ? a : b);
}

// A magnitude value x 2^exponent, and below its bit 0 more non-zero bits
// when `sticky`, rounded to nearest (ties to even) to a significand of
// `precision` bits whose last bit is worth at least 2^minLastBit.
struct RoundedParts {
    std::uint64_t significand = 0; // below 2^precision; below 2^(precision - 1) when subnormal
    int lastBit = 0;               // the exponent of its bit 0
};

RoundedParts RoundToPrecision(Wide128 value, int exponent, bool sticky, int precision, int minLastBit)
{
    const int leading = LeadingZeros(value);
    value <<= leading;
    exponent -= leading;
    int dropped = 128 - precision;
    int lastBit = exponent + dropped;
    if (lastBit < minLastBit) {
        dropped += minLastBit - lastBit;
        lastBit = minLastBit;
    }
    std::uint64_t kept = 0;
    bool half = false; // the first dropped bit
    bool rest = sticky; // any dropped bit after it
    if (dropped > 128) {
        rest = true;
    } else if (dropped == 128) {
        half = (value >> 127) != Wide128{};
        rest = rest || (value << 1) != Wide128{};
    } else {
        kept = std::uint64_t(value >> dropped);
        const Wide128 halfBit = Wide128{1} << (dropped - 1);
        half = (value & halfBit) != Wide128{};
        rest = rest || (value & (halfBit - 1)) != Wide128{};
    }
    if (half && (rest || (kept & 1))) {
        ++kept;
        // Rounding up carried into a new top bit.
        if (precision == 64 ? kept == 0 : kept == std::uint64_t{1} << precision) {
            kept = std::uint64_t{1} << (precision - 1);
            ++lastBit;
        }
    }
    return {kept, lastBit};
}

// The extended number nearest to value x 2^exponent (plus the sticky bits).
ExtendedFloat Packed(bool negative, int exponent, Wide128 value, bool sticky)
{
    if (value == 0)
        return Zero(negative);
    const RoundedParts r = RoundToPrecision(value, exponent, sticky, SignificandBits, MinLastBitExponent);
    if ((r.significand & IntegerBit) == 0)
        return Encoded(negative, 0, r.significand); // subnormal, or zero
    const int biased = r.lastBit + LastBitOffset;
    if (biased >= MaxBiasedExponent)
        return Infinity(negative);
    return Encoded(negative, biased, r.significand);
}

// The bits of the binary float or double nearest to x: `fractionBits` bits
// after the leading bit, and an exponent of `exponentBits` bits above them.
std::uint64_t ToBinary(ExtendedFloat x, int fractionBits, int exponentBits)
{
    const int maxBiased = (1 << exponentBits) - 1;
    const int bias = maxBiased / 2;
    const int exponentShift = fractionBits;
    const std::uint64_t sign = std::uint64_t(IsNegative(x)) << (fractionBits + exponentBits);
    const std::uint64_t infinity = std::uint64_t(maxBiased) << exponentShift;
    switch (KindOf(x)) {
    case Kind::Zero:
        return sign;
    case Kind::Infinity:
        return sign | infinity;
    case Kind::NaN: {
        // Quiet, keeping the payload's leading bits.
        const std::uint64_t payload = (x.Significand() | QuietBit) << 1 >> (SignificandBits - fractionBits);
        return sign | infinity | payload;
    }
    case Kind::Finite:
        break;
    }
    const Parts p = PartsOf(x);
    const int minLastBit = 1 - bias - fractionBits;
    const RoundedParts r = RoundToPrecision(p.significand, p.exponent, false, fractionBits + 1, minLastBit);
    const std::uint64_t leadingBit = std::uint64_t{1} << fractionBits;
    if ((r.significand & leadingBit) == 0)
        return sign | r.significand; // subnormal, or zero
    const int biased = r.lastBit + bias + fractionBits;
    if (biased >= maxBiased)
        return sign | infinity;
    return sign | (std::uint64_t(biased) << exponentShift) | (r.significand & (leadingBit - 1));
}

// Most values the moments meet are floats, their differences and their
// products: exact in double. Where the operands are doubles and double
// arithmetic gives the exact result, that result is the extended one too,
// and storing it rounds it once either way; only the other cases are done in
// full.

// The double equal to x, when x is a normal double or zero.
bool AsDouble(ExtendedFloat x, double& value)
{
    constexpr int DroppedBits = SignificandBits - 53;
    constexpr std::uint64_t DroppedMask = (std::uint64_t{1} << DroppedBits) - 1;
    constexpr int DoubleBias = 1023;
    const int biased = x.SignAndExponent() & MaxBiasedExponent;
    const std::uint64_t sign = std::uint64_t(IsNegative(x)) << 63;
    if (biased == 0 && x.Significand() == 0) {
        value = BitCast<double>(sign);
        return true;
    }
    const int unbiased = biased - ExponentBias;
    if ((x.Significand() & DroppedMask) != 0 || (x.Significand() & IntegerBit) == 0 || unbiased < 1 - DoubleBias ||
        unbiased > DoubleBias)
        return false;
    const std::uint64_t fraction = (x.Significand() & ~IntegerBit) >> DroppedBits;
    value = BitCast<double>(sign | (std::uint64_t(unbiased + DoubleBias) << 52) | fraction);
    return true;
}

// The number of significant bits of a double's significand.
int SignificantBits(double value)
{
    const std::uint64_t bits = BitCast<std::uint64_t>(value);
    const std::uint64_t significand = (bits & 0xFFFFFFFFFFFFF) | (std::uint64_t{1} << 52);
    return 53 - std::countr_zero(significand);
}

bool IsNormalOrZero(double value)
{
    const std::uint64_t exponent = BitCast<std::uint64_t>(value) >> 52 & 0x7FF;
    return value == 0 || (exponent != 0 && exponent != 0x7FF);
}

// The exact sum in double, when there is one (Knuth's two-sum: the error of
// the rounded sum, itself exact).
bool ExactSum(double a, double b, double& sum)
{
    sum = a + b;
    const double bPart = sum - a;
    const double error = (a - (sum - bPart)) + (b - bPart);
    return error == 0 && IsNormalOrZero(sum);
}

} // namespace

ExtendedFloat::operator float() const
{
    double value = 0;
    if (AsDouble(*this, value))
        return static_cast<float>(value);
    return BitCast<float>(std::uint32_t(ToBinary(*this, 23, 8)));
}

ExtendedFloat::operator double() const
{
    double value = 0;
    if (AsDouble(*this, value))
        return value;
    return BitCast<double>(ToBinary(*this, 52, 11));
}

ExtendedFloat::operator std::int64_t() const
{
    constexpr std::int64_t Indefinite = std::numeric_limits<std::int64_t>::min();
    const Kind kind = KindOf(*this);
    if (kind == Kind::Zero)
        return 0;
    if (kind != Kind::Finite)
        return Indefinite;
    const Parts p = PartsOf(*this);
    const int width = std::bit_width(p.significand) + p.exponent; // bits of the integer part
    if (width > 63)
        return Indefinite; // -2^63 itself is that value too
    if (width <= 0)
        return 0;
    const std::uint64_t magnitude = p.exponent >= 0 ? p.significand << p.exponent : p.significand >> -p.exponent;
    return p.negative ? -std::int64_t(magnitude) : std::int64_t(magnitude);
}

ExtendedFloat operator+(ExtendedFloat a, ExtendedFloat b)
{
    double da = 0;
    double db = 0;
    double sum = 0;
    if (AsDouble(a, da) && AsDouble(b, db) && ExactSum(da, db, sum))
        return sum;
    const Kind ka = KindOf(a);
    const Kind kb = KindOf(b);
    if (ka == Kind::NaN || kb == Kind::NaN)
        return PropagatedNaN(a, b);
    if (ka == Kind::Infinity && kb == Kind::Infinity)
        return IsNegative(a) == IsNegative(b) ? a : DefaultNaN();
    if (ka == Kind::Infinity || kb == Kind::Zero)
        return kb == Kind::Zero && ka == Kind::Zero ? Zero(IsNegative(a) && IsNegative(b)) : a;
    if (kb == Kind::Infinity || ka == Kind::Zero)
        return b;

    Parts pa = PartsOf(a);
    Parts pb = PartsOf(b);
    if (pa.exponent < pb.exponent)
        std::swap(pa, pb);
    // Both significands sit 63 bits up, so the smaller one's bits shifted
    // out below the larger's last bit leave that many guard bits; whatever
    // lies beyond them survives as one sticky bit at the bottom.
    constexpr int GuardBits = 63;
    const Wide128 larger = Wide128{pa.significand} << GuardBits;
    Wide128 smaller = Wide128{pb.significand} << GuardBits;
    const int shift = pa.exponent - pb.exponent;
    if (shift >= 127)
        smaller = 1;
    else if (shift > 0)
        smaller = (smaller >> shift) | Wide128((smaller & ((Wide128{1} << shift) - 1)) != Wide128{});
    const int exponent = pa.exponent - GuardBits;
    if (pa.negative == pb.negative)
        return Packed(pa.negative, exponent, larger + smaller, false);
    if (larger == smaller)
        return Zero(false); // an exact zero sum is +0 when rounding to nearest
    return larger > smaller ? Packed(pa.negative, exponent, larger - smaller, false)
                            : Packed(pb.negative, exponent, smaller - larger, false);
}

// A NaN goes through a subtraction with its sign as it is.
ExtendedFloat operator-(ExtendedFloat a, ExtendedFloat b)
{
    if (KindOf(a) == Kind::NaN || KindOf(b) == Kind::NaN)
        return PropagatedNaN(a, b);
    return a + -b;
}

ExtendedFloat operator*(ExtendedFloat a, ExtendedFloat b)
{
    double da = 0;
    double db = 0;
    if (AsDouble(a, da) && AsDouble(b, db) && SignificantBits(da) + SignificantBits(db) <= 53) {
        const double product = da * db;
        if (IsNormalOrZero(product) && (product != 0 || da == 0 || db == 0))
            return product;
    }
    const Kind ka = KindOf(a);
    const Kind kb = KindOf(b);
    if (ka == Kind::NaN || kb == Kind::NaN)
        return PropagatedNaN(a, b);
    const bool negative = IsNegative(a) != IsNegative(b);
    if (ka == Kind::Infinity || kb == Kind::Infinity)
        return ka == Kind::Zero || kb == Kind::Zero ? DefaultNaN() : Infinity(negative);
    if (ka == Kind::Zero || kb == Kind::Zero)
        return Zero(negative);
    const Parts pa = PartsOf(a);
    const Parts pb = PartsOf(b);
    return Packed(negative, pa.exponent + pb.exponent, Product(pa.significand, pb.significand), false);
}

ExtendedFloat operator/(ExtendedFloat a, ExtendedFloat b)
{
    const Kind ka = KindOf(a);
    const Kind kb = KindOf(b);
    if (ka == Kind::NaN || kb == Kind::NaN)
        return PropagatedNaN(a, b);
    const bool negative = IsNegative(a) != IsNegative(b);
    if (ka == kb && (ka == Kind::Infinity || ka == Kind::Zero))
        return DefaultNaN();
    if (ka == Kind::Infinity || kb == Kind::Zero)
        return Infinity(negative);
    if (ka == Kind::Zero || kb == Kind::Infinity)
        return Zero(negative);

    Parts pa = PartsOf(a);
    Parts pb = PartsOf(b);
    // Both significands with their top bit at bit 63.
    const int na = std::countl_zero(pa.significand);
    const int nb = std::countl_zero(pb.significand);
    const std::uint64_t dividend = pa.significand << na;
    const std::uint64_t divisor = pb.significand << nb;
    const int exponent = (pa.exponent - na) - (pb.exponent - nb);
    // A first 64-bit quotient digit with its top bit set, then a second one
    // from the remainder: 128 quotient bits, and the last remainder sticky.
    const int dividendShift = dividend >= divisor ? 63 : 64;
    const Wide128 numerator = Wide128{dividend} << dividendShift;
    std::uint64_t remainder = 0;
    const std::uint64_t high = Quotient(numerator, divisor, remainder);
    const std::uint64_t low = Quotient(Wide128{remainder, 0}, divisor, remainder);
    const bool sticky = remainder != 0;
    return Packed(negative, exponent - dividendShift - 64, Wide128{high, low}, sticky);
}

ExtendedFloat::Order ExtendedFloat::Compare(ExtendedFloat a, ExtendedFloat b)
{
    const Kind ka = KindOf(a);
    const Kind kb = KindOf(b);
    if (ka == Kind::NaN || kb == Kind::NaN)
        return Order::Unordered;
    if (ka == Kind::Zero && kb == Kind::Zero)
        return Order::Equal;
    // The encodings order the magnitudes: the exponent first, then the
    // significand. Zero is the smallest magnitude of either sign.
    const auto magnitude = [](ExtendedFloat x, Kind kind) {
        return kind == Kind::Zero ? Wide128{}
                                  : Wide128{std::uint64_t(x.SignAndExponent() & MaxBiasedExponent), x.Significand()};
    };
    const bool na = ka != Kind::Zero && IsNegative(a);
    const bool nb = kb != Kind::Zero && IsNegative(b);
    if (na != nb)
        return na ? Order::Less : Order::Greater;
    const Wide128 ma = magnitude(a, ka);
    const Wide128 mb = magnitude(b, kb);
    if (ma == mb)
        return Order::Equal;
    return (ma < mb) != na ? Order::Less : Order::Greater;
}
