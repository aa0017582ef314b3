#pragma once
// What the processor offers beyond plain x86-64, asked once at run time: the
// faster ways of measuring are taken only where the processor has them, so
// the program runs on any x86-64.

// The x86 vector code is compiled for x86 processors only; elsewhere
// (WebAssembly) the exact one-step ways run, and both questions answer no.
#if defined(__x86_64__) || defined(__i386__)
#define QUELVARA_X86_VECTORS 1
#endif

// 256-bit integer and floating-point vectors.
bool HasAvx2();

// AVX2 and the fused multiply-add, which rounds a * b + c once.
bool HasAvx2AndFma();
