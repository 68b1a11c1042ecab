// Bitwise logic of images: AND, OR and XOR of two images or of an image and
// a constant (one per channel), and the complement of 8u images.
//
// Every bit of every element takes part, the fourth channel of C4 included;
// 32s elements are taken as their 32-bit patterns. Nothing saturates.
//
// The destination of the two-image forms may be exactly one of the sources
// (same pointer, same step): the result is then that of a separate buffer.
// Other overlaps leave the region's pixels unspecified; nothing outside the
// three regions is touched.
//
// Statuses, before anything is written: ippStsNullPtrErr for a null image
// pointer or constant array, ippStsSizeErr for a side below 1, ippStsStepErr
// for a step below 1 or shorter than a row. No warnings.
#pragma once

#include "platform/dispatch.h"

#define PICTOREL_DECLARE_LOGIC_2(op, T, suffix)                                                \
    PICTOREL_KERNEL(IppStatus, ippi##op##_##suffix,                                            \
                    (const T* pSrc1, int src1Step, const T* pSrc2, int src2Step, T* pDst,      \
                     int dstStep, IppiSize roiSize))
#define PICTOREL_DECLARE_LOGIC_C(op, T, VT, suffix)                                            \
    PICTOREL_KERNEL(IppStatus, ippi##op##C_##suffix,                                           \
                    (const T* __restrict pSrc, int srcStep, VT value, T* __restrict pDst,      \
                     int dstStep, IppiSize roiSize))
#define PICTOREL_DECLARE_LOGIC_OP(op)                                                          \
    PICTOREL_DECLARE_LOGIC_2(op, Ipp8u, 8u_C1R);                                               \
    PICTOREL_DECLARE_LOGIC_2(op, Ipp8u, 8u_C3R);                                               \
    PICTOREL_DECLARE_LOGIC_2(op, Ipp8u, 8u_C4R);                                               \
    PICTOREL_DECLARE_LOGIC_2(op, Ipp16u, 16u_C1R);                                             \
    PICTOREL_DECLARE_LOGIC_2(op, Ipp32s, 32s_C1R);                                             \
    PICTOREL_DECLARE_LOGIC_C(op, Ipp8u, Ipp8u, 8u_C1R);                                        \
    PICTOREL_DECLARE_LOGIC_C(op, Ipp8u, const Ipp8u*, 8u_C3R);                                 \
    PICTOREL_DECLARE_LOGIC_C(op, Ipp8u, const Ipp8u*, 8u_C4R);                                 \
    PICTOREL_DECLARE_LOGIC_C(op, Ipp16u, Ipp16u, 16u_C1R);                                     \
    PICTOREL_DECLARE_LOGIC_C(op, Ipp32s, Ipp32s, 32s_C1R)

PICTOREL_DECLARE_LOGIC_OP(And);
PICTOREL_DECLARE_LOGIC_OP(Or);
PICTOREL_DECLARE_LOGIC_OP(Xor);

// The complement, 255 - x.
PICTOREL_KERNEL(IppStatus, ippiNot_8u_C1R,
                (const Ipp8u* __restrict pSrc, int srcStep, Ipp8u* __restrict pDst, int dstStep,
                 IppiSize roiSize));
PICTOREL_KERNEL(IppStatus, ippiNot_8u_C3R,
                (const Ipp8u* __restrict pSrc, int srcStep, Ipp8u* __restrict pDst, int dstStep,
                 IppiSize roiSize));
PICTOREL_KERNEL(IppStatus, ippiNot_8u_C4R,
                (const Ipp8u* __restrict pSrc, int srcStep, Ipp8u* __restrict pDst, int dstStep,
                 IppiSize roiSize));

#undef PICTOREL_DECLARE_LOGIC_OP
#undef PICTOREL_DECLARE_LOGIC_C
#undef PICTOREL_DECLARE_LOGIC_2
