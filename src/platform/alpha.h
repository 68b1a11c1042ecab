// Alpha composition of 8u images by the Porter-Duff rules.
//
// The rules are computed in exact integers, an alpha a standing for a / 255,
// each result rounded to nearest (the divisors are odd, so there are no
// ties):
//   ATOP (ippAlphaATop), four channels with the alpha last:
//     colour = round(aB * (A * aA + B * (255 - aA)) / 255^2), alpha = aB
//   PLUS (ippAlphaPlus), constant alphas, three channels:
//     colour = min(255, round((A * alpha1 + B * alpha2) / 255))
// where A, aA are a channel and the alpha of the first source and B, aB of
// the second.
//
// Statuses, in this order, with nothing written: ippStsNullPtrErr,
// ippStsSizeErr (a side below 1), ippStsStepErr (a step below 1 or shorter
// than a row), ippStsNotSupportedModeErr (any other rule).
//
// The constant-alpha form takes plain pointers: a destination that is one of
// the sources (same pointer and step) gives the separate-buffer result.
#pragma once

#include "platform/dispatch.h"

PICTOREL_KERNEL(IppStatus, ippiAlphaComp_8u_AC4R,
                (const Ipp8u* __restrict pSrc1, int src1Step, const Ipp8u* __restrict pSrc2,
                 int src2Step, Ipp8u* __restrict pDst, int dstStep, IppiSize roiSize,
                 IppiAlphaType alphaType));
PICTOREL_KERNEL(IppStatus, ippiAlphaCompC_8u_C3R,
                (const Ipp8u* pSrc1, int src1Step, Ipp8u alpha1, const Ipp8u* pSrc2, int src2Step,
                 Ipp8u alpha2, Ipp8u* pDst, int dstStep, IppiSize roiSize, IppiAlphaType alphaType));
