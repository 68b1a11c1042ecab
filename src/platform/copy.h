// Image region copies and vector copies.
#pragma once

#include "platform/dispatch.h"

// Each use declares the kernel in all three ISA namespaces and defines one global object that
// forwards to the active variant. T is the type of one channel, not of a whole pixel. The
// __restrict pointers promise that source and destination do not overlap.
#define PICTOREL_DECLARE_IMAGE_COPY(T, suffix)                                              \
    PICTOREL_KERNEL(IppStatus, ippiCopy_##suffix,                                           \
                    (const T* __restrict pSrc, int srcStep, T* __restrict pDst, int dstStep, \
                     IppiSize roiSize))

PICTOREL_DECLARE_IMAGE_COPY(Ipp8u, 8u_C1R);
PICTOREL_DECLARE_IMAGE_COPY(Ipp8u, 8u_C3R);
PICTOREL_DECLARE_IMAGE_COPY(Ipp8u, 8u_C4R);
// Copies the three colour channels; the destination's alpha stays as it was.
PICTOREL_DECLARE_IMAGE_COPY(Ipp8u, 8u_AC4R);
PICTOREL_DECLARE_IMAGE_COPY(Ipp16u, 16u_C1R);
// Steps count bytes while the region counts pixels: a row 10 pixels wide holds 10 * 3 * 2 = 60
// bytes here.
PICTOREL_DECLARE_IMAGE_COPY(Ipp16u, 16u_C3R);
PICTOREL_DECLARE_IMAGE_COPY(Ipp16u, 16u_C4R);
PICTOREL_DECLARE_IMAGE_COPY(Ipp16s, 16s_C1R);
PICTOREL_DECLARE_IMAGE_COPY(Ipp32s, 32s_C1R);
PICTOREL_DECLARE_IMAGE_COPY(Ipp32f, 32f_C1R);
PICTOREL_DECLARE_IMAGE_COPY(Ipp32f, 32f_C3R);
PICTOREL_DECLARE_IMAGE_COPY(Ipp32f, 32f_C4R);
// One channel here is a whole complex value, two floats or 8 bytes.
PICTOREL_DECLARE_IMAGE_COPY(Ipp32fc, 32fc_C1R);

#undef PICTOREL_DECLARE_IMAGE_COPY

// Vectors are contiguous, so a length replaces the steps and region.
#define PICTOREL_DECLARE_VECTOR_COPY(T, suffix)                                              \
    PICTOREL_KERNEL(IppStatus, ippsCopy_##suffix,                                            \
                    (const T* __restrict pSrc, T* __restrict pDst, int len))

PICTOREL_DECLARE_VECTOR_COPY(Ipp8u, 8u);
PICTOREL_DECLARE_VECTOR_COPY(Ipp16s, 16s);
PICTOREL_DECLARE_VECTOR_COPY(Ipp32s, 32s);
PICTOREL_DECLARE_VECTOR_COPY(Ipp32f, 32f);
PICTOREL_DECLARE_VECTOR_COPY(Ipp64f, 64f);
PICTOREL_DECLARE_VECTOR_COPY(Ipp32fc, 32fc);

#undef PICTOREL_DECLARE_VECTOR_COPY
