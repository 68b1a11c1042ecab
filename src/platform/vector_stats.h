// Statistics of vectors.
#pragma once

#include "platform/dispatch.h"

// The mean of the len elements of pSrc, rounded once to float from a sum
// kept in double precision (in a fixed order, so every path gives the same
// bits); both hints compute it the same way. Refused: a null pointer
// (ippStsNullPtrErr), len < 1 (ippStsSizeErr).
PICTOREL_KERNEL(IppStatus, ippsMean_32f,
                (const Ipp32f* __restrict pSrc, int len, Ipp32f* __restrict pMean,
                 IppHintAlgorithm hint));
