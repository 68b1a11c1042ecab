// Border copies: the source (srcRoiSize) lands in the destination
// (dstRoiSize) with its top-left pixel at row topBorderHeight and column
// leftBorderWidth; every other destination pixel is filled, either with the
// nearest source pixel of its row, column or corner (replicate) or with the
// constant (value, or value[c] in channel c).
//
// Statuses, in this order: a null pointer (-8); a side below 1, a negative
// border, or a destination smaller than the source plus its top and left
// borders (-6); a step below 1 or shorter than its image's row (-14).
// Nothing is written unless the status is 0. Source and destination must
// not overlap.
#pragma once

#include "platform/dispatch.h"

#define PICTOREL_DECLARE_REPLICATE_BORDER(T, suffix)                                           \
    PICTOREL_KERNEL(IppStatus, ippiCopyReplicateBorder_##suffix,                               \
                    (const T* __restrict pSrc, int srcStep, IppiSize srcRoiSize,                \
                     T* __restrict pDst, int dstStep, IppiSize dstRoiSize, int topBorderHeight, \
                     int leftBorderWidth))
#define PICTOREL_DECLARE_CONST_BORDER(T, V, suffix)                                            \
    PICTOREL_KERNEL(IppStatus, ippiCopyConstBorder_##suffix,                                   \
                    (const T* __restrict pSrc, int srcStep, IppiSize srcRoiSize,                \
                     T* __restrict pDst, int dstStep, IppiSize dstRoiSize, int topBorderHeight, \
                     int leftBorderWidth, V value))

PICTOREL_DECLARE_REPLICATE_BORDER(Ipp8u, 8u_C1R);
PICTOREL_DECLARE_REPLICATE_BORDER(Ipp8u, 8u_C3R);
PICTOREL_DECLARE_REPLICATE_BORDER(Ipp8u, 8u_C4R);
PICTOREL_DECLARE_REPLICATE_BORDER(Ipp16u, 16u_C1R);
PICTOREL_DECLARE_REPLICATE_BORDER(Ipp32f, 32f_C1R);
PICTOREL_DECLARE_REPLICATE_BORDER(Ipp32f, 32f_C3R);

PICTOREL_DECLARE_CONST_BORDER(Ipp8u, Ipp8u, 8u_C1R);
PICTOREL_DECLARE_CONST_BORDER(Ipp8u, const Ipp8u*, 8u_C3R);
PICTOREL_DECLARE_CONST_BORDER(Ipp8u, const Ipp8u*, 8u_C4R);
PICTOREL_DECLARE_CONST_BORDER(Ipp16u, Ipp16u, 16u_C1R);
PICTOREL_DECLARE_CONST_BORDER(Ipp32f, Ipp32f, 32f_C1R);
PICTOREL_DECLARE_CONST_BORDER(Ipp32f, const Ipp32f*, 32f_C3R);

#undef PICTOREL_DECLARE_REPLICATE_BORDER
#undef PICTOREL_DECLARE_CONST_BORDER
