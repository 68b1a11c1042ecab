// Lookup tables of 16u one-channel images.
//
// ippiLUT_16u_C1R: a pixel v takes pValues[k] (saturated to 0 .. 65535) for
// the lowest k with pLevels[k] <= v < pLevels[k + 1], k from 0 to nLevels - 2
// (the levels need not increase; an empty interval holds nothing); a pixel
// in no interval keeps its value.
// ippiLUT_Linear_16u_C1R: in the same interval, the value on the line from
// (pLevels[k], pValues[k]) to (pLevels[k + 1], pValues[k + 1]), computed as an
// exact rational, rounded to nearest with ties to even and saturated.
// ippiLUTPalette_16u32u_C1R: pDst = pTable[v & (2^nBitSize - 1)].
//
// Statuses, nothing written: a null pointer ippStsNullPtrErr, a side below 1
// ippStsSizeErr, a step below 1 or shorter than a row ippStsStepErr, then
// nLevels < 2 ippStsLUTNofLevelsErr, nBitSize outside 1 .. 16
// ippStsOutOfRangeErr.
#pragma once

#include "platform/dispatch.h"

PICTOREL_KERNEL(IppStatus, ippiLUT_16u_C1R,
                (const Ipp16u* __restrict pSrc, int srcStep, Ipp16u* __restrict pDst, int dstStep,
                 IppiSize roiSize, const Ipp32s* pValues, const Ipp32s* pLevels, int nLevels));
PICTOREL_KERNEL(IppStatus, ippiLUT_Linear_16u_C1R,
                (const Ipp16u* __restrict pSrc, int srcStep, Ipp16u* __restrict pDst, int dstStep,
                 IppiSize roiSize, const Ipp32s* pValues, const Ipp32s* pLevels, int nLevels));
PICTOREL_KERNEL(IppStatus, ippiLUTPalette_16u32u_C1R,
                (const Ipp16u* __restrict pSrc, int srcStep, Ipp32u* __restrict pDst, int dstStep,
                 IppiSize roiSize, const Ipp32u* pTable, int nBitSize));
