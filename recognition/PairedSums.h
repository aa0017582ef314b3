#pragma once
// The second pass's seven sums of one shape, kept two or three to an SSE2
// register, so that a pixel takes a few vector operations instead of seven
// scalar chains. Every lane does the IEEE operations of the scalar pass, so
// the sums are the same to the last bit.

#include "recognition/EvaluationPrecision.h"
#include "recognition/MomentPasses.h"
#include "recognition/Moments.h"
#include "recognition/RoundedSum.h"

#include <cstdint>

#include <emmintrin.h>

struct PairedSums {
    __m128d productsA = _mm_setzero_pd(); // mu11, mu12: the sums of dx dy and dx dy^2
    __m128d productsB = _mm_setzero_pd(); // mu21, mu30: the sums of dx^2 dy and dx^2 dx
    __m128 floats = _mm_setzero_ps();     // mu20, mu02, mu03 and a 0 that stays 0
};

// A row's offsets as the pixels of the row take them.
struct PairedRow {
    __m128d dyAndDy2;  // the row factors of mu11 and mu12
    __m128d dy;        // the row factor of mu21, in the low half
    __m128 floatTerms; // the row's float terms beside dx^2's place: 0, dy^2, dy^3, 0
};

inline PairedRow PairedRowOf(const RowOffsets& row)
{
    return {_mm_set_pd(row.dy2, row.dy), _mm_set_sd(row.dy), _mm_set_ps(0, row.dy3, row.dy2, 0)};
}

// All ones in the halves that hold a double halfway between two floats: the
// 29 bits a float drops are 1 and 28 zeros. They all lie in the low 32 bits
// of a double, whose comparison is copied to the high 32.
[[gnu::always_inline]] inline __m128i HalfwayHalves(__m128d wide)
{
    using namespace rounded_sum_detail;
    const __m128i dropped = _mm_set_epi32(0, std::int32_t(DroppedMask), 0, std::int32_t(DroppedMask));
    const __m128i halfway = _mm_set_epi32(0, std::int32_t(HalfwayBits), 0, std::int32_t(HalfwayBits));
    const __m128i lowEqual = _mm_cmpeq_epi32(_mm_and_si128(_mm_castpd_si128(wide), dropped), halfway);
    return _mm_shuffle_epi32(lowEqual, _MM_SHUFFLE(2, 2, 0, 0));
}

// All ones in the halves where sum = a + b, formed in double, is not the
// exact sum: the error of the addition, found exactly (Knuth's two-sum), is
// not zero.
[[gnu::always_inline]] inline __m128i InexactHalves(__m128d a, __m128d b, __m128d sum)
{
    const __m128d bPart = _mm_sub_pd(sum, a);
    const __m128d aPart = _mm_sub_pd(sum, bPart);
    const __m128d error = _mm_add_pd(_mm_sub_pd(a, aPart), _mm_sub_pd(b, bPart));
    return _mm_castpd_si128(_mm_cmpneq_pd(error, _mm_setzero_pd()));
}

// Whether either pair of sums must be rounded in Wide: where the double sum
// lies halfway between two floats and is not exact, rounding it to float
// could round the other way than Wide, which keeps more bits. An exact
// halfway sum rounds to even in both.
[[gnu::always_inline]] inline bool EitherNeedsWide(__m128d sumsA, __m128d termsA, __m128d a, __m128d sumsB,
                                                   __m128d termsB, __m128d b)
{
    const __m128i needA = _mm_and_si128(HalfwayHalves(a), InexactHalves(sumsA, termsA, a));
    const __m128i needB = _mm_and_si128(HalfwayHalves(b), InexactHalves(sumsB, termsB, b));
    return _mm_movemask_pd(_mm_castsi128_pd(_mm_or_si128(needA, needB))) != 0;
}

[[gnu::always_inline]] inline __m128d RoundedToFloat(__m128d wide)
{
    return _mm_cvtps_pd(_mm_cvtpd_ps(wide));
}

// Adds a pixel of the row with column offset dx. The sums must stay zero or
// normal floats (SumsStayNormal): AddRounded's test for smaller sums is not
// made. A halfway sum is rounded in Wide right here, without a call, so the
// sums stay in registers.
[[gnu::always_inline]] inline void AddPixel(PairedSums& sums, const PairedRow& row, float dx)
{
    const float dx2 = dx * dx;
    const __m128d termsA = _mm_mul_pd(_mm_set1_pd(dx), row.dyAndDy2);
    const __m128d termsB = _mm_mul_pd(_mm_set1_pd(dx2), _mm_unpacklo_pd(row.dy, _mm_set_sd(dx)));
    const __m128d sumA = _mm_add_pd(sums.productsA, termsA);
    const __m128d sumB = _mm_add_pd(sums.productsB, termsB);
    if (EitherNeedsWide(sums.productsA, termsA, sumA, sums.productsB, termsB, sumB)) [[unlikely]] {
        alignas(16) double a[2], b[2], ta[2], tb[2];
        _mm_store_pd(a, sums.productsA);
        _mm_store_pd(b, sums.productsB);
        _mm_store_pd(ta, termsA);
        _mm_store_pd(tb, termsB);
        for (int i = 0; i < 2; ++i) {
            a[i] = Rounded(Wide(a[i]) + Wide(ta[i]));
            b[i] = Rounded(Wide(b[i]) + Wide(tb[i]));
        }
        sums.productsA = _mm_load_pd(a);
        sums.productsB = _mm_load_pd(b);
    } else {
        sums.productsA = RoundedToFloat(sumA);
        sums.productsB = RoundedToFloat(sumB);
    }
    sums.floats = _mm_add_ps(sums.floats, _mm_move_ss(row.floatTerms, _mm_set_ss(dx2)));
}

inline CentralMoments CentralMomentsOf(const PairedSums& sums)
{
    alignas(16) double a[2], b[2];
    alignas(16) float f[4];
    _mm_store_pd(a, sums.productsA);
    _mm_store_pd(b, sums.productsB);
    _mm_store_ps(f, sums.floats);
    CentralMoments mu;
    mu.mu11 = static_cast<float>(a[0]);
    mu.mu12 = static_cast<float>(a[1]);
    mu.mu21 = static_cast<float>(b[0]);
    mu.mu30 = static_cast<float>(b[1]);
    mu.mu20 = f[0];
    mu.mu02 = f[1];
    mu.mu03 = f[2];
    return mu;
}
