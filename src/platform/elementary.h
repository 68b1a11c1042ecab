// Elementary functions of images and vectors, and the product accumulation
// of 16u images into a 32f image.
//
// One row kernel per function serves the image primitives (row by row) and
// the vector primitives (once). Every float function is evaluated in double
// from the float input by the library's own functions (platform/math_functions.h)
// and rounded once, so its error stays below 1 ulp; the 64f functions are
// within 1 ulp (exp, log), correctly rounded (sqrt) or within 2^-50
// relative (sin, cos). Every path gives the same bits.
//
// Special values: exp overflows to +inf and underflows to +0 (subnormals are
// kept); log of +-0 is -inf (warning ippStsLnZeroArg), of a negative value
// NaN (warning ippStsLnNegArg), the first such element of the region in
// raster order choosing the warning; sqrt of a negative value (-inf too) is
// NaN with the warning ippStsSqrtNegArg, sqrt(-0) = -0; abs clears the sign
// bit (of NaN too); sin, cos, atan2 and hypot follow C's atan2/hypot/sin
// special values without warnings; floor keeps -0, +-inf and NaN. NaN
// inputs give NaN. Every element is written also when a warning is
// reported.
//
// Refused, nothing written: a null pointer (ippStsNullPtrErr), a size below
// 1 (ippStsSizeErr), a step below 1 or shorter than the row
// (ippStsStepErr).
#pragma once

#include "platform/dispatch.h"

#define PICTOREL_IMAGE_FN_(name)                                                              \
    PICTOREL_KERNEL(IppStatus, name,                                                          \
                    (const Ipp32f* __restrict pSrc, int srcStep, Ipp32f* __restrict pDst,     \
                     int dstStep, IppiSize roi))

PICTOREL_IMAGE_FN_(ippiExp_32f_C1R);
PICTOREL_IMAGE_FN_(ippiLn_32f_C1R);
PICTOREL_IMAGE_FN_(ippiSqrt_32f_C1R);
PICTOREL_IMAGE_FN_(ippiAbs_32f_C1R);
PICTOREL_IMAGE_FN_(ippiAbs_32f_C3R);

#undef PICTOREL_IMAGE_FN_

// pSrcDst += pSrc1 * pSrc2 pixel by pixel: (float)((double)d + (double)a * (double)b).
// Besides the usual refusals: a source step below 2 x width or a destination
// step below 4 x width (ippStsStepErr), then an odd source step or a
// destination step that is not a multiple of 4 (ippStsNotEvenStepErr).
PICTOREL_KERNEL(IppStatus, ippiAddProduct_16u32f_C1IR,
                (const Ipp16u* __restrict pSrc1, int src1Step, const Ipp16u* __restrict pSrc2,
                 int src2Step, Ipp32f* __restrict pSrcDst, int srcDstStep, IppiSize roi));

#define PICTOREL_VECTOR_FN_(name, T)                                                          \
    PICTOREL_KERNEL(IppStatus, name, (const T* __restrict pSrc, T* __restrict pDst, int len))
#define PICTOREL_VECTOR_FN2_(name)                                                            \
    PICTOREL_KERNEL(IppStatus, name,                                                          \
                    (const Ipp32f* __restrict pSrc1, const Ipp32f* __restrict pSrc2,          \
                     Ipp32f* __restrict pDst, int len))

PICTOREL_VECTOR_FN_(ippsExp_32f, Ipp32f);
PICTOREL_VECTOR_FN_(ippsExp_64f, Ipp64f);
PICTOREL_VECTOR_FN_(ippsLn_64f, Ipp64f);
PICTOREL_VECTOR_FN_(ippsSqrt_64f, Ipp64f);
PICTOREL_VECTOR_FN_(ippsAbs_32f, Ipp32f);
PICTOREL_VECTOR_FN_(ippsSin_32f_A11, Ipp32f);
PICTOREL_VECTOR_FN_(ippsCos_32f_A11, Ipp32f);
// sqrt(re^2 + im^2); the same function as ippsHypot_32f_A24.
PICTOREL_VECTOR_FN2_(ippsMagnitude_32f);
PICTOREL_VECTOR_FN2_(ippsHypot_32f_A24);
// The angle of (pSrc2[i], pSrc1[i]): pSrc1 is the ordinate.
PICTOREL_VECTOR_FN2_(ippsAtan2_32f_A24);

PICTOREL_KERNEL(IppStatus, ippsSinCos_32f_A11,
                (const Ipp32f* __restrict pSrc, Ipp32f* __restrict pDst1, Ipp32f* __restrict pDst2,
                 int len));
// Pointers may be equal: a destination that is the source gives the
// separate-buffer result; with pDst1 == pDst2 the cosines are left.
PICTOREL_KERNEL(IppStatus, ippsSinCos_64f_A50,
                (const Ipp64f* pSrc, Ipp64f* pDst1, Ipp64f* pDst2, int len));
// pDst may be pSrc.
PICTOREL_KERNEL(IppStatus, ippsFloor_32f, (const Ipp32f* pSrc, Ipp32f* pDst, int len));

#undef PICTOREL_VECTOR_FN2_
#undef PICTOREL_VECTOR_FN_
