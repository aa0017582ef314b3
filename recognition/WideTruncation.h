#pragma once
// Cutting off the fraction of a Wide value, toward zero, exactly, where Wide
// is the x87 extended type of the hardware and where it is done in software:
// a ratio formed in Wide keeps every integer digit it has before it goes to a
// narrower type.

#include "recognition/EvaluationPrecision.h"
#include "recognition/ExtendedFloat.h"

#include <cmath>
#include <cstdint>

inline long double TruncatedTowardZero(long double value)
{
    return std::trunc(value);
}

// The same on the software type, as the x87 does it: the significand's bits
// below the binary point cleared; the sign of a zero kept; infinities kept
// and NaNs made quiet.
inline ExtendedFloat TruncatedTowardZero(ExtendedFloat value)
{
    const std::uint16_t signAndExponent = value.SignAndExponent();
    const int biased = signAndExponent & ExtendedFloat::MaxBiasedExponent;
    const int exponent = biased - ExtendedFloat::ExponentBias;
    constexpr int SignificandBits = 64;
    if (biased == ExtendedFloat::MaxBiasedExponent) {
        const bool isNaN = (value.Significand() & ~ExtendedFloat::IntegerBit) != 0;
        return isNaN ? ExtendedFloat::FromEncoding(signAndExponent, value.Significand() | ExtendedFloat::QuietBit)
                     : value;
    }
    if (exponent >= SignificandBits - 1)
        return value; // no bit below the binary point
    if (exponent < 0)
        return ExtendedFloat::FromEncoding(signAndExponent & ExtendedFloat::SignBit, 0); // a signed zero
    const std::uint64_t fractionBits = (std::uint64_t{1} << (SignificandBits - 1 - exponent)) - 1;
    return ExtendedFloat::FromEncoding(signAndExponent, value.Significand() & ~fractionBits);
}
