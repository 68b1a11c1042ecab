// Image element-type conversions.
//
// Integer to a wider integer or to float keeps the exact value. Float to
// integer saturates to the target's range (NaN gives 0) and rounds with the
// given mode; ippRndNear rounds to nearest with ties to even and is the only
// mode these conversions support (any other gives ippStsNotSupportedModeErr).
#pragma once

#include "platform/dispatch.h"

#define PICTOREL_DECLARE_CONVERT(TS, TD, suffix)                                               \
    PICTOREL_KERNEL(IppStatus, ippiConvert_##suffix,                                           \
                    (const TS* __restrict pSrc, int srcStep, TD* __restrict pDst, int dstStep,  \
                     IppiSize roiSize))
#define PICTOREL_DECLARE_CONVERT_ROUND(TS, TD, suffix)                                         \
    PICTOREL_KERNEL(IppStatus, ippiConvert_##suffix,                                           \
                    (const TS* __restrict pSrc, int srcStep, TD* __restrict pDst, int dstStep,  \
                     IppiSize roiSize, IppRoundMode roundMode))

PICTOREL_DECLARE_CONVERT(Ipp8u, Ipp16u, 8u16u_C1R);
PICTOREL_DECLARE_CONVERT(Ipp8u, Ipp32f, 8u32f_C1R);
PICTOREL_DECLARE_CONVERT(Ipp8u, Ipp32f, 8u32f_C3R);
PICTOREL_DECLARE_CONVERT(Ipp16u, Ipp32f, 16u32f_C1R);
PICTOREL_DECLARE_CONVERT_ROUND(Ipp32f, Ipp16u, 32f16u_C1R);
PICTOREL_DECLARE_CONVERT_ROUND(Ipp32f, Ipp8u, 32f8u_C3R);

#undef PICTOREL_DECLARE_CONVERT
#undef PICTOREL_DECLARE_CONVERT_ROUND
