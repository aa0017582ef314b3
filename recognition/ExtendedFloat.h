#pragma once
// A floating-point number in the x87 extended format, done in software: a
// sign, a 15-bit exponent and a 64-bit significand with an explicit integer
// bit, every operation rounded to nearest with ties to even. The moments are
// defined by this arithmetic; where long double is another format
// (WebAssembly's has a 113-bit significand, so do many ARM systems'), this
// type gives the same results bit for bit: signed zeros, subnormals,
// infinities and the x87's NaNs included.
//
// Conversions from integers, float and double are exact; conversions to
// float and double round to nearest, ties to even, as storing an x87 value
// does.

#include "recognition/BitCast.h"

#include <bit>
#include <concepts>
#include <cstdint>

class ExtendedFloat {
public:
    constexpr ExtendedFloat() = default;

    template <std::integral Integer>
    constexpr ExtendedFloat(Integer value)
    {
        const bool negative = value < 0;
        // The magnitude of the smallest negative value too.
        const std::uint64_t magnitude =
            negative ? std::uint64_t(0) - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
        if (magnitude == 0)
            return;
        const int shift = std::countl_zero(magnitude);
        significand_ = magnitude << shift;
        signAndExponent_ = SignBitIf(negative) | std::uint16_t(ExponentBias + 63 - shift);
    }

    constexpr ExtendedFloat(float value)
    {
        const std::uint32_t bits = BitCast<std::uint32_t>(value);
        FromBinary(bits >> 31, (bits >> 23) & 0xFF, bits & 0x7FFFFF, 23, 127);
    }

    constexpr ExtendedFloat(double value)
    {
        const std::uint64_t bits = BitCast<std::uint64_t>(value);
        FromBinary(bits >> 63, int((bits >> 52) & 0x7FF), bits & 0xFFFFFFFFFFFFF, 52, 1023);
    }

    explicit operator float() const;
    explicit operator double() const;
    // Truncated toward zero. A value that is not a number or lies outside the
    // 64-bit range gives the smallest 64-bit integer, as the x87 does.
    explicit operator std::int64_t() const;

    friend ExtendedFloat operator+(ExtendedFloat a, ExtendedFloat b);
    friend ExtendedFloat operator-(ExtendedFloat a, ExtendedFloat b);
    friend ExtendedFloat operator*(ExtendedFloat a, ExtendedFloat b);
    friend ExtendedFloat operator/(ExtendedFloat a, ExtendedFloat b);
    friend ExtendedFloat operator-(ExtendedFloat a)
    {
        a.signAndExponent_ ^= SignBit;
        return a;
    }
    ExtendedFloat& operator+=(ExtendedFloat b) { return *this = *this + b; }
    ExtendedFloat& operator-=(ExtendedFloat b) { return *this = *this - b; }
    ExtendedFloat& operator*=(ExtendedFloat b) { return *this = *this * b; }
    ExtendedFloat& operator/=(ExtendedFloat b) { return *this = *this / b; }

    // Comparisons of values: +0 equals -0, and a NaN is unordered with
    // everything, itself included.
    friend bool operator==(ExtendedFloat a, ExtendedFloat b) { return Compare(a, b) == Order::Equal; }
    friend bool operator<(ExtendedFloat a, ExtendedFloat b) { return Compare(a, b) == Order::Less; }
    friend bool operator>(ExtendedFloat a, ExtendedFloat b) { return Compare(a, b) == Order::Greater; }
    friend bool operator<=(ExtendedFloat a, ExtendedFloat b) { return a < b || a == b; }
    friend bool operator>=(ExtendedFloat a, ExtendedFloat b) { return a > b || a == b; }

    // The x87 encoding: the sign bit above the biased exponent, and the
    // significand with its integer bit (bit 63) set in every normal number.
    std::uint16_t SignAndExponent() const { return signAndExponent_; }
    std::uint64_t Significand() const { return significand_; }
    static ExtendedFloat FromEncoding(std::uint16_t signAndExponent, std::uint64_t significand)
    {
        ExtendedFloat value;
        value.signAndExponent_ = signAndExponent;
        value.significand_ = significand;
        return value;
    }

    static constexpr std::uint16_t SignBit = 0x8000;
    static constexpr int ExponentBias = 16383;
    static constexpr int MaxBiasedExponent = 0x7FFF; // infinities and NaNs
    static constexpr std::uint64_t IntegerBit = std::uint64_t{1} << 63;
    static constexpr std::uint64_t QuietBit = std::uint64_t{1} << 62; // set in a quiet NaN

private:
    static constexpr std::uint16_t SignBitIf(bool negative) { return negative ? SignBit : 0; }

    // A binary float or double of the given fraction width and bias, widened
    // exactly. A signalling NaN becomes quiet, as the x87 loads it.
    constexpr void FromBinary(bool negative, int biased, std::uint64_t fraction, int fractionBits, int bias)
    {
        const int maxBiased = 2 * bias + 1;
        const int widen = 63 - fractionBits;
        signAndExponent_ = SignBitIf(negative);
        if (biased == maxBiased) {
            signAndExponent_ |= MaxBiasedExponent;
            significand_ = IntegerBit | (fraction == 0 ? 0 : QuietBit | (fraction << widen));
        } else if (biased != 0) {
            signAndExponent_ |= std::uint16_t(biased - bias + ExponentBias);
            significand_ = IntegerBit | (fraction << widen);
        } else if (fraction != 0) {
            // A subnormal float or double is a normal extended number.
            const int shift = std::countl_zero(fraction);
            significand_ = fraction << shift;
            signAndExponent_ |= std::uint16_t(1 - bias + ExponentBias - (shift - widen));
        }
    }

    enum class Order { Less, Equal, Greater, Unordered };
    static Order Compare(ExtendedFloat a, ExtendedFloat b);

    std::uint64_t significand_ = 0;
    std::uint16_t signAndExponent_ = 0;
};
