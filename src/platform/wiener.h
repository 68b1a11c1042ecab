// Wiener filter (local-statistics adaptive noise removal) of 32f images and
// its work-buffer query.
//
// The window is placed as the median filter's (not rotated; see
// platform/median.h). Per destination pixel, the window's mean m and
// population variance v (divided by N), in double; the noise level n is
// noise[0], or when that is 0 the mean of v over the whole region; the result
// is m where v <= n, else m + (v - n) / v * (src(x, y) - m), rounded to float
// once. noise is only read.
//
// The work buffer holds at least 64 + 16 channels (width + maskSize.width - 1)
// bytes, wherever it starts.
//
// Statuses, nothing written unless 0: a null pointer (-8); a side of the
// region below 1, or a buffer size that does not fit an int (-6); a step
// below 1 or shorter than the row it holds (-14); a mask side below 2 (-33);
// an anchor outside the window (-34); a noise level that is NaN or outside
// [0, 1) (-125); for the query, a channel count outside 1 to 4 (-5).
#pragma once

#include "platform/dispatch.h"

PICTOREL_KERNEL(IppStatus, ippiFilterWienerGetBufferSize,
                (IppiSize dstRoiSize, IppiSize maskSize, int channels, int* pBufferSize));
PICTOREL_KERNEL(IppStatus, ippiFilterWiener_32f_C1R,
                (const Ipp32f* __restrict pSrc, int srcStep, Ipp32f* __restrict pDst, int dstStep,
                 IppiSize dstRoiSize, IppiSize maskSize, IppiPoint anchor, const Ipp32f* noise,
                 Ipp8u* pBuffer));
