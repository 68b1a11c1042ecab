// Pixel-wise image arithmetic: add, subtract, multiply and divide, by a
// constant (one per channel) or by a second image.
//
// Integer forms (8u, 16u, 16s; suffix RSfs) compute each exact result, scale
// it by 2^-scaleFactor, round to nearest with ties to even and saturate to
// the element type. 32f forms (suffix R) give the IEEE single-precision
// result of the one operation.
//
// Element results:
//   AddC s + v    SubC s - v    MulC s * v    DivC s / v
//   Add  s1 + s2  Sub  s2 - s1  Mul  s1 * s2  Div  s2 / s1
// (the two-source subtraction and division take the subtrahend and the
// divisor first).
//
// Statuses: ippStsNullPtrErr for a null image or constant pointer,
// ippStsSizeErr for a side below 1, ippStsStepErr for a step below 1 or
// shorter than a row, ippStsDivByZeroErr for a DivC constant with a zero in
// any channel; nothing is written then. A division whose divisor image holds
// a zero writes every element and returns the warning ippStsDivByZero: an
// integer quotient over zero saturates (positive to the maximum, negative to
// the minimum, zero over zero gives 0); a float one is the IEEE infinity or NaN.
#pragma once

#include "platform/dispatch.h"

#define PICTOREL_DECLARE_ARITH_C(op, T, VT, suffix, ...)                                       \
    PICTOREL_KERNEL(IppStatus, ippi##op##C_##suffix,                                           \
                    (const T* __restrict pSrc, int srcStep, VT value, T* __restrict pDst,      \
                     int dstStep, IppiSize roiSize __VA_ARGS__))
#define PICTOREL_DECLARE_ARITH_2(op, T, suffix, ...)                                           \
    PICTOREL_KERNEL(IppStatus, ippi##op##_##suffix,                                            \
                    (const T* __restrict pSrc1, int src1Step, const T* __restrict pSrc2,       \
                     int src2Step, T* __restrict pDst, int dstStep, IppiSize roiSize __VA_ARGS__))

#define PICTOREL_DECLARE_ARITH_OP(op)                                                          \
    PICTOREL_DECLARE_ARITH_C(op, Ipp8u, Ipp8u, 8u_C1RSfs, , int scaleFactor);                  \
    PICTOREL_DECLARE_ARITH_C(op, Ipp8u, const Ipp8u*, 8u_C3RSfs, , int scaleFactor);           \
    PICTOREL_DECLARE_ARITH_C(op, Ipp8u, const Ipp8u*, 8u_C4RSfs, , int scaleFactor);           \
    PICTOREL_DECLARE_ARITH_C(op, Ipp16u, Ipp16u, 16u_C1RSfs, , int scaleFactor);               \
    PICTOREL_DECLARE_ARITH_C(op, Ipp16s, Ipp16s, 16s_C1RSfs, , int scaleFactor);               \
    PICTOREL_DECLARE_ARITH_C(op, Ipp32f, Ipp32f, 32f_C1R);                                     \
    PICTOREL_DECLARE_ARITH_C(op, Ipp32f, const Ipp32f*, 32f_C3R);                              \
    PICTOREL_DECLARE_ARITH_2(op, Ipp8u, 8u_C1RSfs, , int scaleFactor);                         \
    PICTOREL_DECLARE_ARITH_2(op, Ipp8u, 8u_C3RSfs, , int scaleFactor);                         \
    PICTOREL_DECLARE_ARITH_2(op, Ipp8u, 8u_C4RSfs, , int scaleFactor);                         \
    PICTOREL_DECLARE_ARITH_2(op, Ipp16u, 16u_C1RSfs, , int scaleFactor);                       \
    PICTOREL_DECLARE_ARITH_2(op, Ipp16s, 16s_C1RSfs, , int scaleFactor);                       \
    PICTOREL_DECLARE_ARITH_2(op, Ipp32f, 32f_C1R);                                             \
    PICTOREL_DECLARE_ARITH_2(op, Ipp32f, 32f_C3R)

PICTOREL_DECLARE_ARITH_OP(Add);
PICTOREL_DECLARE_ARITH_OP(Sub);
PICTOREL_DECLARE_ARITH_OP(Mul);
PICTOREL_DECLARE_ARITH_OP(Div);

#undef PICTOREL_DECLARE_ARITH_OP
#undef PICTOREL_DECLARE_ARITH_2
#undef PICTOREL_DECLARE_ARITH_C
