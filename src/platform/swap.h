// Channel reordering of interleaved 8u images.
#pragma once

#include "platform/dispatch.h"

// Channel k of every pixel of the result is channel dstOrder[k] of the same
// pixel before the call (entries may repeat). The in-place four-channel form
// reads each pixel whole before writing it. Refuses, writing nothing: null
// pointers, dstOrder included (-8); a width or height below 1 (-6); a step
// that does not hold a row (-14); an entry outside 0 to channels - 1, read as
// unsigned so that negative entries are outside too (-60).
PICTOREL_KERNEL(IppStatus, ippiSwapChannels_8u_C4IR,
                (Ipp8u * __restrict pSrcDst, int srcDstStep, IppiSize roiSize, const int* dstOrder));
PICTOREL_KERNEL(IppStatus, ippiSwapChannels_8u_C3R,
                (const Ipp8u* __restrict pSrc, int srcStep, Ipp8u* __restrict pDst, int dstStep,
                 IppiSize roiSize, const int* dstOrder));
