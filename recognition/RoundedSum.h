#pragma once
// Adding an exact term to a 32-bit float sum with the rounding the moments are
// defined by: the sum formed in Wide, then rounded to 32 bits.
//
// Formed in double instead, the sum is rounded twice as well, first to 53 bits
// and then to 24. A double rounding can differ from a single one only when the
// first rounding lands exactly halfway between two floats; that holds for the
// Wide rounding too, so the double sum gives the Wide result whenever it is not
// such a halfway value. Only those (rare) steps, and sums below the smallest
// normal float, where the test of the halfway value would not apply, are
// formed in Wide. A double addition is several times faster than one in Wide.

#include "recognition/BitCast.h"
#include "recognition/EvaluationPrecision.h"
#include "recognition/Processor.h"

#include <bit>
#include <cstdint>

#if defined(QUELVARA_X86_VECTORS)
#include <immintrin.h>
#endif

namespace rounded_sum_detail {

// A double's significand has 29 more bits than a float's: a double lies halfway
// between two neighbouring normal floats when those bits are 1 followed by 28 zeros.
constexpr int DroppedBits = 52 - 23;
constexpr std::uint64_t DroppedMask = (std::uint64_t{1} << DroppedBits) - 1;
constexpr std::uint64_t HalfwayBits = std::uint64_t{1} << (DroppedBits - 1);
constexpr std::uint64_t ExponentMask = std::uint64_t{0x7FF} << 52;
// The biased double exponent of the smallest normal float, 2^-126.
constexpr std::uint64_t SmallestNormalFloatExponent = std::uint64_t{1023 - 126} << 52;

// The Wide form of the step, kept out of line: it is the rare case.
[[gnu::noinline, gnu::cold]] inline float AddInWide(float sum, double term)
{
    return Rounded(Wide(sum) + Wide(term));
}

} // namespace rounded_sum_detail

// sum + term rounded as Rounded(Wide(sum) + term) rounds it. The term must be
// exact as it is passed: a float, or the product of two floats (48 bits).
inline float AddRounded(float sum, double term)
{
    using namespace rounded_sum_detail;
    const double wide = double(sum) + term;
    const std::uint64_t bits = BitCast<std::uint64_t>(wide);
    const bool halfway = (bits & DroppedMask) == HalfwayBits;
    // Zero (exponent bits 0) wraps around to the largest value: it is exact.
    const bool belowNormal = (bits & ExponentMask) - 1 < SmallestNormalFloatExponent - 1;
    if (halfway || belowNormal) [[unlikely]]
        return AddInWide(sum, term);
    return static_cast<float>(wide);
}

#if defined(QUELVARA_X86_VECTORS)
// The test of AddRounded for four double sums at once: all ones in the lanes
// that lie halfway between two floats. Sums below the smallest normal float
// are not told apart: the callers rule them out (SumsStayNormal).
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i HalfwayLanes(__m256d wide)
{
    using namespace rounded_sum_detail;
    const __m256i bits = _mm256_castpd_si256(wide);
    return _mm256_cmpeq_epi64(_mm256_and_si256(bits, _mm256_set1_epi64x(std::int64_t(DroppedMask))),
                              _mm256_set1_epi64x(std::int64_t(HalfwayBits)));
}
#endif
