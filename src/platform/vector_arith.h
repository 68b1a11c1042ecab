// Element-wise vector arithmetic: with a second vector, with a constant, with
// the constant first (CRev), and product accumulation.
//
// Operand order: the two-vector subtraction writes pSrc2 - pSrc1 and the
// division pSrc2 / pSrc1; SubC writes element - val, SubCRev val - element,
// DivC element / val, DivCRev val / element.
//
// The integer forms (_Sfs) compute each exact result, scale it by
// 2^-scaleFactor, round to nearest with ties to even and saturate. 32f and
// 64f results are plain IEEE arithmetic in the element type.
//
// Statuses: null pointer ippStsNullPtrErr, len < 1 ippStsSizeErr, DivC with
// val 0 ippStsDivByZeroErr (nothing written in these cases); a zero divisor
// element gives the warning ippStsDivByZero after every element is written.
// An integer quotient by zero saturates: a positive dividend gives the type's
// maximum, a negative one its minimum, 0 / 0 gives 0 (ippsDivCRev_16u: 65535
// for every zero element).
#pragma once

#include "platform/dispatch.h"

#define PICTOREL_VV_(name, T)                                                                 \
    PICTOREL_KERNEL(IppStatus, name,                                                          \
                    (const T* __restrict pSrc1, const T* __restrict pSrc2, T* __restrict pDst, \
                     int len))
#define PICTOREL_VV_SFS_(name, T)                                                             \
    PICTOREL_KERNEL(IppStatus, name,                                                          \
                    (const T* __restrict pSrc1, const T* __restrict pSrc2, T* __restrict pDst, \
                     int len, int scaleFactor))
#define PICTOREL_VC_(name, T)                                                                 \
    PICTOREL_KERNEL(IppStatus, name, (const T* __restrict pSrc, T val, T* __restrict pDst, int len))
#define PICTOREL_VC_SFS_(name, T)                                                             \
    PICTOREL_KERNEL(IppStatus, name,                                                          \
                    (const T* __restrict pSrc, T val, T* __restrict pDst, int len, int scaleFactor))

// Two vectors, floating point.
PICTOREL_VV_(ippsAdd_32f, Ipp32f);
PICTOREL_VV_(ippsAdd_64f, Ipp64f);
PICTOREL_VV_(ippsSub_32f, Ipp32f);
PICTOREL_VV_(ippsMul_32f, Ipp32f);
PICTOREL_VV_(ippsMul_64f, Ipp64f);
PICTOREL_VV_(ippsDiv_32f, Ipp32f);
PICTOREL_VV_(ippsDiv_64f, Ipp64f);

// Two vectors, scaled integers.
PICTOREL_VV_SFS_(ippsAdd_8u_Sfs, Ipp8u);
PICTOREL_VV_SFS_(ippsAdd_16u_Sfs, Ipp16u);
PICTOREL_VV_SFS_(ippsAdd_32s_Sfs, Ipp32s);
PICTOREL_VV_SFS_(ippsSub_8u_Sfs, Ipp8u);
PICTOREL_VV_SFS_(ippsSub_16u_Sfs, Ipp16u);
PICTOREL_VV_SFS_(ippsSub_32s_Sfs, Ipp32s);
PICTOREL_VV_SFS_(ippsMul_8u_Sfs, Ipp8u);
PICTOREL_VV_SFS_(ippsMul_16u_Sfs, Ipp16u);
PICTOREL_VV_SFS_(ippsMul_32s_Sfs, Ipp32s);
PICTOREL_VV_SFS_(ippsDiv_8u_Sfs, Ipp8u);
PICTOREL_VV_SFS_(ippsDiv_16u_Sfs, Ipp16u);
PICTOREL_VV_SFS_(ippsDiv_32s_Sfs, Ipp32s);

// Constant, floating point.
PICTOREL_VC_(ippsAddC_32f, Ipp32f);
PICTOREL_VC_(ippsAddC_64f, Ipp64f);
PICTOREL_VC_(ippsSubC_32f, Ipp32f);
PICTOREL_VC_(ippsSubCRev_32f, Ipp32f);
PICTOREL_VC_(ippsMulC_32f, Ipp32f);
PICTOREL_VC_(ippsMulC_64f, Ipp64f);
PICTOREL_VC_(ippsDivC_32f, Ipp32f);
PICTOREL_VC_(ippsDivC_64f, Ipp64f);
PICTOREL_VC_(ippsDivCRev_32f, Ipp32f);

// Constant, scaled integers.
PICTOREL_VC_SFS_(ippsAddC_8u_Sfs, Ipp8u);
PICTOREL_VC_SFS_(ippsAddC_16u_Sfs, Ipp16u);
PICTOREL_VC_SFS_(ippsAddC_32s_Sfs, Ipp32s);
PICTOREL_VC_SFS_(ippsSubC_8u_Sfs, Ipp8u);
PICTOREL_VC_SFS_(ippsSubC_16u_Sfs, Ipp16u);
PICTOREL_VC_SFS_(ippsSubC_32s_Sfs, Ipp32s);
PICTOREL_VC_SFS_(ippsSubCRev_8u_Sfs, Ipp8u);
PICTOREL_VC_SFS_(ippsSubCRev_16u_Sfs, Ipp16u);
PICTOREL_VC_SFS_(ippsSubCRev_32s_Sfs, Ipp32s);
PICTOREL_VC_SFS_(ippsMulC_8u_Sfs, Ipp8u);
PICTOREL_VC_SFS_(ippsMulC_16u_Sfs, Ipp16u);
PICTOREL_VC_SFS_(ippsMulC_32s_Sfs, Ipp32s);
PICTOREL_VC_SFS_(ippsDivC_8u_Sfs, Ipp8u);
PICTOREL_VC_SFS_(ippsDivC_16u_Sfs, Ipp16u);

// val / element rounded to nearest (ties to even), without scaling; a zero
// element gives 65535.
PICTOREL_VC_(ippsDivCRev_16u, Ipp16u);

#undef PICTOREL_VV_
#undef PICTOREL_VV_SFS_
#undef PICTOREL_VC_
#undef PICTOREL_VC_SFS_

// pSrcDst[i] += pSrc[i] * val, rounded once (as a fused multiply-add would).
PICTOREL_KERNEL(IppStatus, ippsAddProductC_32f,
                (const Ipp32f* __restrict pSrc, Ipp32f val, Ipp32f* __restrict pSrcDst, int len));
// pSrcDst[i] += pSrc1[i] * pSrc2[i], rounded once. The operands may be the
// same vector: each element is read before it is written.
PICTOREL_KERNEL(IppStatus, ippsAddProduct_32f,
                (const Ipp32f* pSrc1, const Ipp32f* pSrc2, Ipp32f* pSrcDst, int len));
