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

// ---- two-dimensional spectra -------------------------------------------------
//
// A packed spectrum of a W x H image is the RCPack2D layout of fft2.h (any
// W, H >= 1 here). The products multiply each held frequency: the complex
// ones as complex numbers, the real-only ones (F(0,0), F(0,H/2), F(W/2,0),
// F(W/2,H/2)) as reals; MulPackConj takes the second source's conjugate.
// The magnitudes and phases are written for the whole W x H grid,
// out[v][u] = |F(u,v)| or atan2(Im, Re) of F(u,v) (a mirrored entry's
// imaginary part negated), computed in double from the floats and rounded
// once. PackToCplxExtend writes dst[v][u] = F(u,v); CplxExtendToPack takes
// the held entries back (the real parts alone of the real-only ones).
//
// Statuses, nothing written: ippStsNullPtrErr, ippStsSizeErr (a side below
// 1), ippStsStepErr (a step below 1 or shorter than a row). The products
// accept a destination that is exactly one of their sources.
PICTOREL_KERNEL(IppStatus, ippiMulPack_32f_C1R,
                (const Ipp32f* pSrc1, int src1Step, const Ipp32f* pSrc2, int src2Step, Ipp32f* pDst,
                 int dstStep, IppiSize roiSize));
PICTOREL_KERNEL(IppStatus, ippiMulPackConj_32f_C1R,
                (const Ipp32f* pSrc1, int src1Step, const Ipp32f* pSrc2, int src2Step, Ipp32f* pDst,
                 int dstStep, IppiSize roiSize));
PICTOREL_KERNEL(IppStatus, ippiMagnitudePack_32f_C1R,
                (const Ipp32f* __restrict pSrc, int srcStep, Ipp32f* __restrict pDst, int dstStep,
                 IppiSize roiSize));
PICTOREL_KERNEL(IppStatus, ippiPhasePack_32f_C1R,
                (const Ipp32f* __restrict pSrc, int srcStep, Ipp32f* __restrict pDst, int dstStep,
                 IppiSize roiSize));
PICTOREL_KERNEL(IppStatus, ippiPackToCplxExtend_32f32fc_C1R,
                (const Ipp32f* __restrict pSrc, IppiSize roiSize, int srcStep, Ipp32fc* __restrict pDst,
                 int dstStep));
PICTOREL_KERNEL(IppStatus, ippiCplxExtendToPack_32fc32f_C1R,
                (const Ipp32fc* __restrict pSrc, int srcStep, IppiSize roiSize, Ipp32f* __restrict pDst,
                 int dstStep));
// |z| and atan2(Im z, Re z) of each complex pixel, in double, rounded once.
PICTOREL_KERNEL(IppStatus, ippiMagnitude_32fc32f_C1R,
                (const Ipp32fc* __restrict pSrc, int srcStep, Ipp32f* __restrict pDst, int dstStep,
                 IppiSize roiSize));
PICTOREL_KERNEL(IppStatus, ippiPhase_32fc32f_C1R,
                (const Ipp32fc* __restrict pSrc, int srcStep, Ipp32f* __restrict pDst, int dstStep,
                 IppiSize roiSize));
