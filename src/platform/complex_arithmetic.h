// Arithmetic of complex single-precision vectors: element by element, with a
// second vector or a constant.
//
//   ippsAdd_32fc   src1 + src2     ippsAddC_32fc  src + val
//   ippsSub_32fc   src2 - src1     ippsSubC_32fc  src - val
//   ippsMul_32fc   src1 * src2     ippsMulC_32fc  src * val
//   ippsDiv_32fc   src2 / src1     ippsDivC_32fc  src / val
//
// Sums and differences are the IEEE single-precision operations on each
// part. Products and quotients are computed in double precision, where the
// part products of floats are exact and nothing overflows or underflows, and
// rounded to float at the end: each part of a product is the float nearest
// to its exact value; a quotient's parts are within a few double rounding
// errors of exact before their one rounding to float.
//
// Statuses: ippStsNullPtrErr, ippStsSizeErr (len below 1) and, for ippsDivC_32fc
// with val (0, 0), ippStsDivByZeroErr; nothing is written then. ippsDiv_32fc
// with a zero divisor element writes every element (that quotient's parts
// are the dividend's parts divided by +0: infinities or NaN) and returns
// the warning ippStsDivByZero.
#pragma once

#include "platform/dispatch.h"

#define PICTOREL_DECLARE_COMPLEX_OP(op)                                                        \
    PICTOREL_KERNEL(IppStatus, ipps##op##_32fc,                                                \
                    (const Ipp32fc* __restrict pSrc1, const Ipp32fc* __restrict pSrc2,         \
                     Ipp32fc* __restrict pDst, int len));                                      \
    PICTOREL_KERNEL(IppStatus, ipps##op##C_32fc,                                               \
                    (const Ipp32fc* __restrict pSrc, Ipp32fc val, Ipp32fc* __restrict pDst, int len))

PICTOREL_DECLARE_COMPLEX_OP(Add);
PICTOREL_DECLARE_COMPLEX_OP(Sub);
PICTOREL_DECLARE_COMPLEX_OP(Mul);
PICTOREL_DECLARE_COMPLEX_OP(Div);

#undef PICTOREL_DECLARE_COMPLEX_OP
