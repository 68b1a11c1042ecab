// Comparison masks: a one-channel 8u mask that is 255 where a relation
// holds between a source pixel and the pixel of a second image, or a
// constant (one per channel), and 0 where it does not.
//
// The relation (IppCmpOp) has the source's pixel on its left: Less x < y,
// LessEq x <= y, Eq x == y, GreaterEq x >= y, Greater x > y. Integers
// compare by their type (16u unsigned, 16s signed); 32f by IEEE ordered
// comparison, so a NaN on either side fails all five relations and -0.0
// equals 0.0. A C3 or C4 pixel passes only when every channel passes.
//
// Statuses, before anything is written: ippStsNullPtrErr for a null image
// pointer or constant array, ippStsSizeErr for a side below 1, ippStsStepErr
// for a step below 1 or shorter than a row, ippStsNotSupportedModeErr for a
// code outside the five relations. No warnings.
#pragma once

#include "platform/dispatch.h"

#define PICTOREL_DECLARE_COMPARE(T, VT, suffix)                                                \
    PICTOREL_KERNEL(IppStatus, ippiCompare_##suffix,                                           \
                    (const T* __restrict pSrc1, int src1Step, const T* __restrict pSrc2,       \
                     int src2Step, Ipp8u* __restrict pDst, int dstStep, IppiSize roiSize,      \
                     IppCmpOp ippCmpOp));                                                      \
    PICTOREL_KERNEL(IppStatus, ippiCompareC_##suffix,                                          \
                    (const T* __restrict pSrc, int srcStep, VT value, Ipp8u* __restrict pDst,  \
                     int dstStep, IppiSize roiSize, IppCmpOp ippCmpOp))

PICTOREL_DECLARE_COMPARE(Ipp8u, Ipp8u, 8u_C1R);
PICTOREL_DECLARE_COMPARE(Ipp8u, const Ipp8u*, 8u_C3R);
PICTOREL_DECLARE_COMPARE(Ipp8u, const Ipp8u*, 8u_C4R);
PICTOREL_DECLARE_COMPARE(Ipp16u, Ipp16u, 16u_C1R);
PICTOREL_DECLARE_COMPARE(Ipp16s, Ipp16s, 16s_C1R);
PICTOREL_DECLARE_COMPARE(Ipp32f, Ipp32f, 32f_C1R);
PICTOREL_DECLARE_COMPARE(Ipp32f, const Ipp32f*, 32f_C3R);

#undef PICTOREL_DECLARE_COMPARE
