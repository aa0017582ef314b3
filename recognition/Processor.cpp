#include "recognition/Processor.h"

bool HasAvx2()
{
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2;
}

bool HasAvx2AndFma()
{
    static const bool fma = HasAvx2() && __builtin_cpu_supports("fma");
    return fma;
}
