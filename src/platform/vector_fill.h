// Vector fills: a value, zeros, and linear ramps.
//
// A ramp gives element n the value offset + slope * n, computed from n in
// double precision (never by accumulation) and converted once to the element
// type: rounded to nearest with ties to even and saturated for integers,
// rounded to nearest for 32f.
#pragma once

#include "platform/dispatch.h"

#define PICTOREL_SET_(name, T) PICTOREL_KERNEL(IppStatus, name, (T val, T* __restrict pDst, int len))
#define PICTOREL_ZERO_(name, T) PICTOREL_KERNEL(IppStatus, name, (T* __restrict pDst, int len))

PICTOREL_SET_(ippsSet_8u, Ipp8u);
PICTOREL_SET_(ippsSet_32s, Ipp32s);
PICTOREL_SET_(ippsSet_32f, Ipp32f);
PICTOREL_SET_(ippsSet_64f, Ipp64f);

PICTOREL_ZERO_(ippsZero_8u, Ipp8u);
PICTOREL_ZERO_(ippsZero_32s, Ipp32s);
PICTOREL_ZERO_(ippsZero_32f, Ipp32f);
PICTOREL_ZERO_(ippsZero_64f, Ipp64f);
PICTOREL_ZERO_(ippsZero_32fc, Ipp32fc);

#undef PICTOREL_SET_
#undef PICTOREL_ZERO_

PICTOREL_KERNEL(IppStatus, ippsVectorRamp_16u,
                (Ipp16u* __restrict pDst, int len, Ipp32f offset, Ipp32f slope));
PICTOREL_KERNEL(IppStatus, ippsVectorSlope_32s,
                (Ipp32s* __restrict pDst, int len, Ipp64f offset, Ipp64f slope));
PICTOREL_KERNEL(IppStatus, ippsVectorSlope_32f,
                (Ipp32f* __restrict pDst, int len, Ipp32f offset, Ipp32f slope));
