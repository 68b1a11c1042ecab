// Canny edge detection from derivative images, and its work-buffer query.
//
// With dx, dy the two derivatives (x to the right, y downward):
//  - magnitude: dx^2 + dy^2 in double; strong where it exceeds highThresh^2,
//    a candidate where it exceeds lowThresh^2;
//  - direction, with ax = |dx|, ay = |dy|, t = tan(pi/8): horizontal (left
//    and right neighbours) when ay <= t ax, vertical (above and below) when
//    ax <= t ay, else diagonal: (x-1, y-1) and (x+1, y+1) where dx dy > 0,
//    (x+1, y-1) and (x-1, y+1) where dx dy < 0;
//  - thinning: a candidate survives when its magnitude is greater than that
//    of its neighbour earlier in raster order and at least that of the later
//    one; neighbours outside the region count 0 and are not read;
//  - hysteresis: surviving strong pixels, and surviving candidates
//    8-connected to one through surviving candidates, become 255, every other
//    pixel 0.
// The derivatives are only read. The work buffer holds at least
// 64 + 4 width height + 24 (width + 2) bytes, wherever it starts: a stack of
// pixels (each enters once, when it becomes 255) and three rows of
// magnitudes.
//
// Statuses, nothing written unless 0: a null pointer (-8); a side below 1 or
// a buffer size that does not fit an int (-6); a step shorter than its row
// (-14); a derivative step that is not a multiple of 4 (-108); a threshold
// that is NaN, a lowThresh below 0 or above highThresh (-5).
#pragma once

#include "platform/dispatch.h"

PICTOREL_KERNEL(IppStatus, ippiCannyGetSize, (IppiSize roiSize, int* pBufferSize));
PICTOREL_KERNEL(IppStatus, ippiCanny_32f8u_C1R,
                (const Ipp32f* pSrcDx, int srcDxStep, const Ipp32f* pSrcDy, int srcDyStep,
                 Ipp8u* pDstEdges, int dstEdgeStep, IppiSize roiSize, Ipp32f lowThresh,
                 Ipp32f highThresh, Ipp8u* pBuffer));
