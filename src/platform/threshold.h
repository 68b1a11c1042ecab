// Thresholds of images and vectors.
//
// Every comparison is strict and IEEE: an element equal to its threshold is
// copied unchanged, a NaN element fails every comparison and is copied bit
// for bit, a NaN threshold replaces nothing, and -0.0 equals +0.0. Where a
// rule fires its value is written as given (a NaN value too).
//
//   below (ippCmpLess, _LT):       v where x < t, else x  (clamping: v = t)
//   above (ippCmpGreater, _GT):    v where x > t, else x  (clamping: v = t)
//   two-sided (_LTValGTVal):       valueLT where x < thresholdLT,
//                                  valueGT where x > thresholdGT, else x
//   inverse (_LTInv):              1 / level where |x| <= level (-1 / level
//                                  for x < 0), else 1 / x
//
// C3 images take one threshold and value per channel, the first for the
// first channel. The relation primitives take the comparison code last and
// accept only ippCmpLess and ippCmpGreater.
//
// Statuses, in this order, with nothing written: ippStsNullPtrErr (a null
// image, vector or per-channel array), ippStsSizeErr (a side or length below
// 1), ippStsStepErr (a step below 1 or shorter than a row),
// ippStsNotSupportedModeErr (any other comparison code),
// ippStsThresholdErr (two-sided with thresholdLT > thresholdGT, in any
// channel), ippStsThreshNegLevelErr (an inverse level below 0 or NaN).
// The inverse with level 0 and a zero element writes +inf there and returns
// the warning ippStsInvZero once every element is written.
#pragma once

#include "platform/dispatch.h"

#define PICTOREL_IMAGE_THRESHOLD(name, T, ...)                                                  \
    PICTOREL_KERNEL(IppStatus, name,                                                            \
                    (const T* __restrict pSrc, int srcStep, T* __restrict pDst, int dstStep,    \
                     IppiSize roiSize, __VA_ARGS__))

PICTOREL_IMAGE_THRESHOLD(ippiThreshold_32f_C1R, Ipp32f, Ipp32f threshold, IppCmpOp ippCmpOp);
PICTOREL_IMAGE_THRESHOLD(ippiThreshold_32f_C3R, Ipp32f, const Ipp32f threshold[3], IppCmpOp ippCmpOp);
PICTOREL_IMAGE_THRESHOLD(ippiThreshold_Val_8u_C1R, Ipp8u, Ipp8u threshold, Ipp8u value,
                         IppCmpOp ippCmpOp);
PICTOREL_IMAGE_THRESHOLD(ippiThreshold_Val_32f_C1R, Ipp32f, Ipp32f threshold, Ipp32f value,
                         IppCmpOp ippCmpOp);
PICTOREL_IMAGE_THRESHOLD(ippiThreshold_GT_32f_C1R, Ipp32f, Ipp32f threshold);
PICTOREL_IMAGE_THRESHOLD(ippiThreshold_LT_32f_C1R, Ipp32f, Ipp32f threshold);
PICTOREL_IMAGE_THRESHOLD(ippiThreshold_GTVal_32f_C1R, Ipp32f, Ipp32f threshold, Ipp32f value);
PICTOREL_IMAGE_THRESHOLD(ippiThreshold_LTVal_32f_C1R, Ipp32f, Ipp32f threshold, Ipp32f value);
PICTOREL_IMAGE_THRESHOLD(ippiThreshold_GTVal_16u_C1R, Ipp16u, Ipp16u threshold, Ipp16u value);
PICTOREL_IMAGE_THRESHOLD(ippiThreshold_LTValGTVal_32f_C1R, Ipp32f, Ipp32f thresholdLT,
                         Ipp32f valueLT, Ipp32f thresholdGT, Ipp32f valueGT);
PICTOREL_IMAGE_THRESHOLD(ippiThreshold_LTValGTVal_32f_C3R, Ipp32f, const Ipp32f thresholdLT[3],
                         const Ipp32f valueLT[3], const Ipp32f thresholdGT[3],
                         const Ipp32f valueGT[3]);

#undef PICTOREL_IMAGE_THRESHOLD

PICTOREL_KERNEL(IppStatus, ippsThreshold_LT_64f,
                (const Ipp64f* __restrict pSrc, Ipp64f* __restrict pDst, int len, Ipp64f level));
PICTOREL_KERNEL(IppStatus, ippsThreshold_LTValGTVal_64f,
                (const Ipp64f* __restrict pSrc, Ipp64f* __restrict pDst, int len, Ipp64f levelLT,
                 Ipp64f valueLT, Ipp64f levelGT, Ipp64f valueGT));
PICTOREL_KERNEL(IppStatus, ippsThreshold_LTInv_32f,
                (const Ipp32f* __restrict pSrc, Ipp32f* __restrict pDst, int len, Ipp32f level));
PICTOREL_KERNEL(IppStatus, ippsThreshold_LTInv_64f,
                (const Ipp64f* __restrict pSrc, Ipp64f* __restrict pDst, int len, Ipp64f level));
