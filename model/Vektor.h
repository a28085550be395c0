#pragma once
// Whether the SSE2 code paths are compiled: on x86-64 (every compiler names it its own way)
// unless the build asks for the plain paths (VOD_NO_SIMD, which the tests also run).

#if (defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)) && !defined(VOD_NO_SIMD)
#define VOD_SSE2 1
#endif
