/*
 * Asks the processor once for AVX2 and FMA, keeping each answer in a static; without x86 vector
 * code both answer false.
 */
#include "recognition/Processor.h"

bool HasAvx2()
{
#if defined(QUELVARA_X86_VECTORS)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2;
#else
    return false;
#endif
}

bool HasAvx2AndFma()
{
#if defined(QUELVARA_X86_VECTORS)
    static const bool fma = HasAvx2() && __builtin_cpu_supports("fma");
    return fma;
#else
    return false;
#endif
}
