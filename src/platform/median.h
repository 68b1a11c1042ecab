// Median filter of 32f images.
//
// The window is not rotated: cell (i, j) of the maskSize window lies over
// src(x - anchor.x + i, y - anchor.y + j), so the caller provides anchor.x
// columns left of the region, maskSize.width - 1 - anchor.x right, anchor.y
// rows above and maskSize.height - 1 - anchor.y below. Each destination
// pixel is the ((N - 1) / 2)-th smallest of the N window values in the order
// -inf < ... < -0 < +0 < ... < +inf < NaN; a NaN result is written as the
// quiet NaN 0x7FC00000.
//
// Statuses, nothing written unless 0: a null pointer (-8); a side of the
// region below 1 (-6); a step below 1 or shorter than the row it holds (the
// source: width + maskSize.width - 1 pixels) (-14); a mask side that is not
// odd and positive (-33); an anchor outside the window (-34); no scratch
// memory for a large window (-9).
#pragma once

#include "platform/dispatch.h"

PICTOREL_KERNEL(IppStatus, ippiFilterMedian_32f_C1R,
                (const Ipp32f* __restrict pSrc, int srcStep, Ipp32f* __restrict pDst, int dstStep,
                 IppiSize dstRoiSize, IppiSize maskSize, IppiPoint anchor));
