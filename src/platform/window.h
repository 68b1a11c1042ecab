// Windows of vectors.
#pragma once

#include "platform/dispatch.h"

// pDst[n] = pSrc[n] * w(n) with the Hamming weight of window_weights.h, the
// product in double rounded once. Refused: a null pointer
// (ippStsNullPtrErr), len < 3 (ippStsSizeErr).
PICTOREL_KERNEL(IppStatus, ippsWinHamming_32f,
                (const Ipp32f* __restrict pSrc, Ipp32f* __restrict pDst, int len));
