#pragma once
// The precision in which every moment and comparison expression is evaluated
// before its result is rounded to a 32-bit float.
//
// The values are defined by x87 arithmetic: a 64-bit significand with rounding
// to nearest, and a rounding to 32 bits at each assignment. On x86-64 Linux
// `long double` is exactly that format, so evaluating in it reproduces every
// rounding, including the double rounding (first to 64 bits, then to 32) of an
// accumulator's sum. Where long double is another format (WebAssembly's has a
// 113-bit significand), the same arithmetic is done in software.

#include <cfloat>

// The significand of every Wide value, in bits.
constexpr int WideSignificandBits = 64;

#if LDBL_MANT_DIG == 64
using Wide = long double;
#else
#include "recognition/ExtendedFloat.h"
using Wide = ExtendedFloat;
#endif

// The 32-bit float that an expression evaluated in Wide is stored as.
inline float Rounded(Wide value)
{
    return static_cast<float>(value);
}
