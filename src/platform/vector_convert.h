// Vector conversions between element types.
//
// Integer to float: each element converted to the nearest float.
// Float to integer (_Sfs): each element times 2^-scaleFactor, rounded by the
// given mode and saturated to the destination type; NaN gives 0 and the
// infinities saturate. The mode is ippRndNear (to nearest, ties to even);
// any other mode is refused with ippStsBadArgErr.
#pragma once

#include "platform/dispatch.h"

#define PICTOREL_CONVERT_(name, TS)                                                           \
    PICTOREL_KERNEL(IppStatus, name, (const TS* __restrict pSrc, Ipp32f* __restrict pDst, int len))
PICTOREL_CONVERT_(ippsConvert_32s32f, Ipp32s);
PICTOREL_CONVERT_(ippsConvert_16u32f, Ipp16u);
PICTOREL_CONVERT_(ippsConvert_8u32f, Ipp8u);
#undef PICTOREL_CONVERT_

#define PICTOREL_CONVERT_SFS_(name, TD)                                                       \
    PICTOREL_KERNEL(IppStatus, name, (const Ipp32f* __restrict pSrc, TD* __restrict pDst, int len,  \
                                      IppRoundMode rndMode, int scaleFactor))
PICTOREL_CONVERT_SFS_(ippsConvert_32f32s_Sfs, Ipp32s);
PICTOREL_CONVERT_SFS_(ippsConvert_32f16u_Sfs, Ipp16u);
PICTOREL_CONVERT_SFS_(ippsConvert_32f8u_Sfs, Ipp8u);
#undef PICTOREL_CONVERT_SFS_
