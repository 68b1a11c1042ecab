// Bit shifts of image elements by a constant count, one per channel.
//
// For an element x of b bits and its channel's count n (unsigned, any value):
//   LShiftC   (x * 2^n) mod 2^b: 0 once n >= b; 32s as its 32-bit pattern
//   RShiftC   8u, 16u: floor(x / 2^n), zeros shifted in: 0 once n >= b
//             16s, 32s: the arithmetic shift by min(n, b - 1), so once n
//             reaches b - 1 a negative element gives -1 and any other 0.
//
// Statuses, before anything is written: ippStsNullPtrErr for a null image
// pointer or count array, ippStsSizeErr for a side below 1, ippStsStepErr for
// a step below 1 or shorter than a row. No warnings, whatever the count.
#pragma once

#include "platform/dispatch.h"

#define PICTOREL_DECLARE_SHIFT(op, T, VT, suffix)                                              \
    PICTOREL_KERNEL(IppStatus, ippi##op##_##suffix,                                            \
                    (const T* __restrict pSrc, int srcStep, VT value, T* __restrict pDst,      \
                     int dstStep, IppiSize roiSize))

PICTOREL_DECLARE_SHIFT(LShiftC, Ipp8u, Ipp32u, 8u_C1R);
PICTOREL_DECLARE_SHIFT(LShiftC, Ipp8u, const Ipp32u*, 8u_C3R);
PICTOREL_DECLARE_SHIFT(LShiftC, Ipp8u, const Ipp32u*, 8u_C4R);
PICTOREL_DECLARE_SHIFT(LShiftC, Ipp16u, Ipp32u, 16u_C1R);
PICTOREL_DECLARE_SHIFT(LShiftC, Ipp32s, Ipp32u, 32s_C1R);
PICTOREL_DECLARE_SHIFT(RShiftC, Ipp8u, Ipp32u, 8u_C1R);
PICTOREL_DECLARE_SHIFT(RShiftC, Ipp8u, const Ipp32u*, 8u_C3R);
PICTOREL_DECLARE_SHIFT(RShiftC, Ipp8u, const Ipp32u*, 8u_C4R);
PICTOREL_DECLARE_SHIFT(RShiftC, Ipp16u, Ipp32u, 16u_C1R);
PICTOREL_DECLARE_SHIFT(RShiftC, Ipp16s, Ipp32u, 16s_C1R);
PICTOREL_DECLARE_SHIFT(RShiftC, Ipp32s, Ipp32u, 32s_C1R);

#undef PICTOREL_DECLARE_SHIFT
