// Image fills: every pixel of the region receives the value (one channel) or
// value[c] in channel c; the bytes of a row beyond the region stay as they are.
#pragma once

#include "platform/dispatch.h"

#define PICTOREL_DECLARE_SET_C1(T, suffix)                                                     \
    PICTOREL_KERNEL(IppStatus, ippiSet_##suffix,                                               \
                    (T value, T* __restrict pDst, int dstStep, IppiSize roiSize))
#define PICTOREL_DECLARE_SET_CN(T, suffix)                                                     \
    PICTOREL_KERNEL(IppStatus, ippiSet_##suffix,                                               \
                    (const T* __restrict value, T* __restrict pDst, int dstStep, IppiSize roiSize))

PICTOREL_DECLARE_SET_C1(Ipp8u, 8u_C1R);
PICTOREL_DECLARE_SET_CN(Ipp8u, 8u_C3R);
PICTOREL_DECLARE_SET_CN(Ipp8u, 8u_C4R);
PICTOREL_DECLARE_SET_C1(Ipp16u, 16u_C1R);
PICTOREL_DECLARE_SET_C1(Ipp16s, 16s_C1R);
PICTOREL_DECLARE_SET_C1(Ipp32s, 32s_C1R);
PICTOREL_DECLARE_SET_CN(Ipp32s, 32s_C3R);
PICTOREL_DECLARE_SET_CN(Ipp32s, 32s_C4R);
PICTOREL_DECLARE_SET_C1(Ipp32f, 32f_C1R);
PICTOREL_DECLARE_SET_CN(Ipp32f, 32f_C3R);
PICTOREL_DECLARE_SET_CN(Ipp32f, 32f_C4R);

#undef PICTOREL_DECLARE_SET_C1
#undef PICTOREL_DECLARE_SET_CN
