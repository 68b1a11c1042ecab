// Windows of vectors.
#pragma once

#include "platform/dispatch.h"

// pDst[n] = pSrc[n] * w(n) with the Hamming weight of window_weights.h, the
// product in double rounded once. Refused: a null pointer
// (ippStsNullPtrErr), len < 3 (ippStsSizeErr).
PICTOREL_KERNEL(IppStatus, ippsWinHamming_32f,
                (const Ipp32f* __restrict pSrc, Ipp32f* __restrict pDst, int len));

// Images: dst = src * w_width(x) * w_height(y), the separable Bartlett or
// Hamming window of window_weights.h over the columns and over the rows, in
// double, rounded once. A source that is exactly the destination is
// accepted. Refused, nothing written: ippStsNullPtrErr, ippStsSizeErr (a
// width or height below 3), ippStsStepErr, ippStsMemAllocErr (no memory for
// the column weights).
PICTOREL_KERNEL(IppStatus, ippiWinBartlett_32f_C1R,
                (const Ipp32f* pSrc, int srcStep, Ipp32f* pDst, int dstStep, IppiSize roiSize));
PICTOREL_KERNEL(IppStatus, ippiWinHamming_32f_C1R,
                (const Ipp32f* pSrc, int srcStep, Ipp32f* pDst, int dstStep, IppiSize roiSize));
