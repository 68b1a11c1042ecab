// Grey-level 3x3 dilation and erosion of 8u images: each destination pixel
// is the largest (dilation) or smallest (erosion) of the 3 x 3 source pixels
// centred on it, so the source is read one pixel beyond the region on every
// side.
//
// Statuses, nothing written unless 0: a null pointer (-8), a side below 1
// (-6), a source step that does not hold width + 2 pixels or a destination
// step shorter than width (-14).
#pragma once

#include "platform/dispatch.h"

PICTOREL_KERNEL(IppStatus, ippiDilate3x3_8u_C1R,
                (const Ipp8u* __restrict pSrc, int srcStep, Ipp8u* __restrict pDst, int dstStep,
                 IppiSize roiSize));
PICTOREL_KERNEL(IppStatus, ippiErode3x3_8u_C1R,
                (const Ipp8u* __restrict pSrc, int srcStep, Ipp8u* __restrict pDst, int dstStep,
                 IppiSize roiSize));
