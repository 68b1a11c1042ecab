// Products of one-dimensional spectra in the Pack layout of the real FFT,
// and the interleaving of separate real and imaginary parts.
//
// Pack layout of len floats: the real part of bin 0, then the real and
// imaginary parts of bins 1, 2, ..., and for an even len the real part of
// bin len / 2 last (an odd len ends on the imaginary part of bin
// (len - 1) / 2). The real-only bins multiply as reals, the others as
// complex numbers; each part is computed in double from the float inputs
// and rounded once.
//
// Refused, nothing written: a null pointer (ippStsNullPtrErr), len < 1
// (ippStsSizeErr).
#pragma once

#include "platform/dispatch.h"

// pDst = pSrc1 * pSrc2, bin by bin.
PICTOREL_KERNEL(IppStatus, ippsMulPack_32f,
                (const Ipp32f* __restrict pSrc1, const Ipp32f* __restrict pSrc2,
                 Ipp32f* __restrict pDst, int len));
// pSrcDst = pSrc * conj(pSrcDst), bin by bin: for pSrc = a + bi and
// pSrcDst = c + di the real part ac + bd and the imaginary part bc - ad.
PICTOREL_KERNEL(IppStatus, ippsMulPackConj_32f_I,
                (const Ipp32f* __restrict pSrc, Ipp32f* __restrict pSrcDst, int len));
// pDst[n] = {pSrcRe[n], pSrcIm[n]}.
PICTOREL_KERNEL(IppStatus, ippsRealToCplx_32f,
                (const Ipp32f* __restrict pSrcRe, const Ipp32f* __restrict pSrcIm,
                 Ipp32fc* __restrict pDst, int len));
