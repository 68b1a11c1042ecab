// Statistics of vectors, on the reductions the image statistics use.
//
// Extremes skip NaN elements (a vector of NaN only gives the quiet NaN
// 0x7FC00000 and index 0) and count -0 below +0; an index is that of the
// first element holding the extreme.
//
// Float sums, means, dot products and deviations add in double precision in
// one fixed order on every path and round once; both hints give this
// result. The deviation is the sample deviation: the mean in double, then
// the squared deviations from it in double, divided by len - 1, rooted and
// rounded once; ippsMeanStdDev_32f writes what ippsMean_32f and
// ippsStdDev_32f write. NaN and infinities propagate by IEEE.
//
// ippsSum_32s_Sfs: the exact sum, scaled by 2^-scaleFactor, rounded to
// nearest (ties to even) and saturated. ippsMean_32s_Sfs: the exact value of
// sum x 2^-scaleFactor / len, rounded and saturated the same way.
//
// Statuses, nothing written: a null pointer ippStsNullPtrErr, len < 1
// ippStsSizeErr (len < 2 for the deviations).
#pragma once

#include "platform/dispatch.h"

PICTOREL_KERNEL(IppStatus, ippsDotProd_32f,
                (const Ipp32f* pSrc1, const Ipp32f* pSrc2, int len, Ipp32f* pDp));

#define PICTOREL_VSTAT_ONE_(name, T) PICTOREL_KERNEL(IppStatus, name, (const T* pSrc, int len, T* pValue))
#define PICTOREL_VSTAT_TWO_(name, T) \
    PICTOREL_KERNEL(IppStatus, name, (const T* pSrc, int len, T* pMin, T* pMax))
#define PICTOREL_VSTAT_INDEX_(name, T) \
    PICTOREL_KERNEL(IppStatus, name, (const T* pSrc, int len, T* pValue, int* pIndx))

PICTOREL_VSTAT_ONE_(ippsMin_32s, Ipp32s);
PICTOREL_VSTAT_ONE_(ippsMax_32s, Ipp32s);
PICTOREL_VSTAT_ONE_(ippsMin_32f, Ipp32f);
PICTOREL_VSTAT_ONE_(ippsMax_32f, Ipp32f);
PICTOREL_VSTAT_TWO_(ippsMinMax_8u, Ipp8u);
PICTOREL_VSTAT_TWO_(ippsMinMax_32s, Ipp32s);
PICTOREL_VSTAT_TWO_(ippsMinMax_32f, Ipp32f);
PICTOREL_VSTAT_TWO_(ippsMinMax_64f, Ipp64f);
PICTOREL_VSTAT_INDEX_(ippsMinIndx_32s, Ipp32s);
PICTOREL_VSTAT_INDEX_(ippsMaxIndx_32s, Ipp32s);
PICTOREL_VSTAT_INDEX_(ippsMinIndx_32f, Ipp32f);
PICTOREL_VSTAT_INDEX_(ippsMaxIndx_32f, Ipp32f);

#undef PICTOREL_VSTAT_ONE_
#undef PICTOREL_VSTAT_TWO_
#undef PICTOREL_VSTAT_INDEX_

PICTOREL_KERNEL(IppStatus, ippsSum_32f,
                (const Ipp32f* __restrict pSrc, int len, Ipp32f* __restrict pSum, IppHintAlgorithm hint));
PICTOREL_KERNEL(IppStatus, ippsMean_32f,
                (const Ipp32f* __restrict pSrc, int len, Ipp32f* __restrict pMean,
                 IppHintAlgorithm hint));
PICTOREL_KERNEL(IppStatus, ippsStdDev_32f,
                (const Ipp32f* __restrict pSrc, int len, Ipp32f* __restrict pStdDev,
                 IppHintAlgorithm hint));
PICTOREL_KERNEL(IppStatus, ippsMeanStdDev_32f,
                (const Ipp32f* __restrict pSrc, int len, Ipp32f* pMean, Ipp32f* pStdDev,
                 IppHintAlgorithm hint));
PICTOREL_KERNEL(IppStatus, ippsSum_32s_Sfs,
                (const Ipp32s* __restrict pSrc, int len, Ipp32s* __restrict pSum, int scaleFactor));
PICTOREL_KERNEL(IppStatus, ippsMean_32s_Sfs,
                (const Ipp32s* __restrict pSrc, int len, Ipp32s* __restrict pMean, int scaleFactor));
