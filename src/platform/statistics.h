// Image statistics: extremes, pixel-wise extremes, sums, means, the mean
// with the standard deviation, extremes with their position, and the
// histogram over evenly spaced levels.
//
// Multi-channel forms write one result per channel, in the order of the
// channels in the pixel (3 for C3, 4 for C4).
//
// Extremes of 32f images skip NaN pixels (a channel of NaN only gives the
// quiet NaN 0x7FC00000) and count -0 below +0. The pixel-wise extremes
// follow the same rule per pixel: a number wins over NaN, two NaN give the
// quiet NaN. MinIndx/MaxIndx report the first occurrence in raster order.
//
// Integer sums are exact (64 bits) and converted to double once; a mean is
// the sum divided by width x height. 32f sums with ippAlgHintAccurate add in
// double; with any other hint each row is added in single precision and the
// row sums in double. Both in one fixed order on every path.
//
// Mean_StdDev gives the population deviation sqrt((N S2 - S1^2) / N^2) of
// the N pixels, from their exact sum S1 and sum of squares S2; the
// numerator is exact and rounded to double once.
//
// HistogramEven writes the nLevels edges lowerLevel + floor(k (upperLevel -
// lowerLevel) / (nLevels - 1)) to pLevels and to pHist[k] the number of
// pixels v with edge k <= v < edge k+1, saturated to INT_MAX. An upperLevel
// at or below lowerLevel gives empty bins.
//
// Statuses, nothing written: a null pointer ippStsNullPtrErr, a side below 1
// ippStsSizeErr, a step below 1 or shorter than a row ippStsStepErr, then
// nLevels < 2 ippStsHistoNofLevelsErr.
#pragma once

#include "platform/dispatch.h"

#define PICTOREL_STAT_EXTREME_(name, T)                                                        \
    PICTOREL_KERNEL(IppStatus, name,                                                           \
                    (const T* __restrict pSrc, int srcStep, IppiSize roiSize, T* __restrict pValue))
#define PICTOREL_STAT_MINMAX_(name, T)                                                         \
    PICTOREL_KERNEL(IppStatus, name,                                                           \
                    (const T* __restrict pSrc, int srcStep, IppiSize roiSize, T* __restrict pMin, \
                     T* __restrict pMax))
#define PICTOREL_STAT_SUM_(name, T)                                                            \
    PICTOREL_KERNEL(IppStatus, name,                                                           \
                    (const T* __restrict pSrc, int srcStep, IppiSize roiSize, Ipp64f* __restrict pValue))
#define PICTOREL_STAT_SUM_HINT_(name)                                                          \
    PICTOREL_KERNEL(IppStatus, name,                                                           \
                    (const Ipp32f* __restrict pSrc, int srcStep, IppiSize roiSize,             \
                     Ipp64f* __restrict pValue, IppHintAlgorithm hint))
#define PICTOREL_STAT_INDEX_(name, T)                                                          \
    PICTOREL_KERNEL(IppStatus, name,                                                           \
                    (const T* __restrict pSrc, int srcStep, IppiSize roiSize, T* __restrict pValue, \
                     int* __restrict pIndexX, int* __restrict pIndexY))

PICTOREL_STAT_EXTREME_(ippiMin_8u_C1R, Ipp8u);
PICTOREL_STAT_EXTREME_(ippiMin_8u_C3R, Ipp8u);
PICTOREL_STAT_EXTREME_(ippiMin_16u_C1R, Ipp16u);
PICTOREL_STAT_EXTREME_(ippiMin_16s_C1R, Ipp16s);
PICTOREL_STAT_EXTREME_(ippiMin_32f_C1R, Ipp32f);
PICTOREL_STAT_EXTREME_(ippiMin_32f_C3R, Ipp32f);
PICTOREL_STAT_EXTREME_(ippiMax_8u_C1R, Ipp8u);
PICTOREL_STAT_EXTREME_(ippiMax_8u_C4R, Ipp8u);
PICTOREL_STAT_EXTREME_(ippiMax_16u_C1R, Ipp16u);
PICTOREL_STAT_EXTREME_(ippiMax_16s_C1R, Ipp16s);
PICTOREL_STAT_EXTREME_(ippiMax_32f_C1R, Ipp32f);
PICTOREL_STAT_EXTREME_(ippiMax_32f_C3R, Ipp32f);

PICTOREL_STAT_MINMAX_(ippiMinMax_8u_C1R, Ipp8u);
PICTOREL_STAT_MINMAX_(ippiMinMax_8u_C3R, Ipp8u);
PICTOREL_STAT_MINMAX_(ippiMinMax_8u_C4R, Ipp8u);
PICTOREL_STAT_MINMAX_(ippiMinMax_16u_C1R, Ipp16u);
PICTOREL_STAT_MINMAX_(ippiMinMax_16s_C1R, Ipp16s);
PICTOREL_STAT_MINMAX_(ippiMinMax_32f_C1R, Ipp32f);
PICTOREL_STAT_MINMAX_(ippiMinMax_32f_C3R, Ipp32f);

// pSrcDst = min(pSrc, pSrcDst) or max(...) per pixel. pSrc may be exactly
// pSrcDst (same pointer and step); other overlaps are the caller's error.
PICTOREL_KERNEL(IppStatus, ippiMinEvery_32f_C1IR,
                (const Ipp32f* pSrc, int srcStep, Ipp32f* pSrcDst, int srcDstStep, IppiSize roiSize));
PICTOREL_KERNEL(IppStatus, ippiMaxEvery_32f_C1IR,
                (const Ipp32f* pSrc, int srcStep, Ipp32f* pSrcDst, int srcDstStep, IppiSize roiSize));

PICTOREL_STAT_SUM_(ippiMean_8u_C1R, Ipp8u);
PICTOREL_STAT_SUM_(ippiMean_8u_C3R, Ipp8u);
PICTOREL_STAT_SUM_(ippiMean_8u_C4R, Ipp8u);
PICTOREL_STAT_SUM_(ippiMean_16u_C1R, Ipp16u);
PICTOREL_STAT_SUM_(ippiMean_16s_C1R, Ipp16s);
PICTOREL_STAT_SUM_HINT_(ippiMean_32f_C1R);
PICTOREL_STAT_SUM_HINT_(ippiMean_32f_C3R);
PICTOREL_STAT_SUM_(ippiSum_8u_C1R, Ipp8u);
PICTOREL_STAT_SUM_(ippiSum_8u_C3R, Ipp8u);
PICTOREL_STAT_SUM_(ippiSum_8u_C4R, Ipp8u);
PICTOREL_STAT_SUM_(ippiSum_16u_C1R, Ipp16u);
PICTOREL_STAT_SUM_(ippiSum_16s_C1R, Ipp16s);
PICTOREL_STAT_SUM_HINT_(ippiSum_32f_C1R);
PICTOREL_STAT_SUM_HINT_(ippiSum_32f_C3R);

PICTOREL_KERNEL(IppStatus, ippiMean_StdDev_8u_C1R,
                (const Ipp8u* __restrict pSrc, int srcStep, IppiSize roiSize, Ipp64f* __restrict pMean,
                 Ipp64f* __restrict pStdDev));
PICTOREL_KERNEL(IppStatus, ippiMean_StdDev_16u_C1R,
                (const Ipp16u* __restrict pSrc, int srcStep, IppiSize roiSize, Ipp64f* __restrict pMean,
                 Ipp64f* __restrict pStdDev));

PICTOREL_STAT_INDEX_(ippiMinIndx_8u_C1R, Ipp8u);
PICTOREL_STAT_INDEX_(ippiMinIndx_16u_C1R, Ipp16u);
PICTOREL_STAT_INDEX_(ippiMaxIndx_8u_C1R, Ipp8u);
PICTOREL_STAT_INDEX_(ippiMaxIndx_16u_C1R, Ipp16u);

PICTOREL_KERNEL(IppStatus, ippiHistogramEven_8u_C1R,
                (const Ipp8u* __restrict pSrc, int srcStep, IppiSize roiSize, Ipp32s* __restrict pHist,
                 Ipp32s* __restrict pLevels, int nLevels, Ipp32s lowerLevel, Ipp32s upperLevel));
PICTOREL_KERNEL(IppStatus, ippiHistogramEven_16u_C1R,
                (const Ipp16u* __restrict pSrc, int srcStep, IppiSize roiSize, Ipp32s* __restrict pHist,
                 Ipp32s* __restrict pLevels, int nLevels, Ipp32s lowerLevel, Ipp32s upperLevel));

#undef PICTOREL_STAT_EXTREME_
#undef PICTOREL_STAT_MINMAX_
#undef PICTOREL_STAT_SUM_
#undef PICTOREL_STAT_SUM_HINT_
#undef PICTOREL_STAT_INDEX_
