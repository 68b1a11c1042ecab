// Mirroring about the horizontal axis (rows in reverse order), the vertical
// axis (each row reversed) or both (a rotation by 180 degrees).
#pragma once

#include "platform/dispatch.h"

// Writes the region of pSrc mirrored about `axis` into pDst. The AC4 form
// writes the three colour channels and leaves the destination's alpha as it
// was. Refuses, writing nothing: null pointers (-8); a width or height below
// 1, or a mirror that reverses a single row or column (ippAxsHorizontal or
// ippAxsBoth with one row, ippAxsVertical or ippAxsBoth with one column)
// (-6); a step that does not hold a row (-14); an unknown axis (-5).
#define PICTOREL_DECLARE_MIRROR(T, suffix)                                                  \
    PICTOREL_KERNEL(IppStatus, ippiMirror_##suffix,                                         \
                    (const T* __restrict pSrc, int srcStep, T* __restrict pDst, int dstStep, \
                     IppiSize roiSize, IppiAxis flip))

PICTOREL_DECLARE_MIRROR(Ipp16u, 16u_C1R);
PICTOREL_DECLARE_MIRROR(Ipp8u, 8u_C3R);
PICTOREL_DECLARE_MIRROR(Ipp8u, 8u_C4R);
PICTOREL_DECLARE_MIRROR(Ipp8u, 8u_AC4R);

#undef PICTOREL_DECLARE_MIRROR
