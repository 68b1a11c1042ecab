// Shifts of image elements: each out-of-place member is one call of the
// platform primitive with its own arguments; each in-place member, whose
// count stands first, runs the same primitive through the temporary-copy
// pattern.
#include <pictorel/Pictorel.h>

#include "frame/inplace.h"
#include "platform/shift.h"

using pictorel::frame::Walk;
using pictorel::frame::inPlaceC;
using pictorel::frame::Layout;
using pictorel::frame::ok;

#define PICTOREL_SHIFT_FORMS(op, T, pair, L, VT)                                               \
    bool Pictorel::op##_##pair##R(const T* PICTOREL_RESTRICT pSrc, int srcStep, VT value,      \
                                  T* PICTOREL_RESTRICT pDst, int dstStep, int width, int height) \
    {                                                                                          \
        return ok(ippi##op##_##pair##R(pSrc, srcStep, value, pDst, dstStep,                    \
                                       IppiSize{width, height}));                              \
    }                                                                                          \
    bool Pictorel::op##_##pair##IR(VT value, T* PICTOREL_RESTRICT pSrcDst, int srcDstStep,     \
                                   int width, int height)                                      \
    {                                                                                          \
        return inPlaceC<Layout::L, Walk::Bands>(ippi##op##_##pair##R, value, pSrcDst, srcDstStep, width, \
                                   height);                                                    \
    }

PICTOREL_SHIFT_FORMS(LShiftC, unsigned char, 8u_C1, C1, unsigned int)
PICTOREL_SHIFT_FORMS(LShiftC, unsigned char, 8u_C3, C3, const unsigned int*)
PICTOREL_SHIFT_FORMS(LShiftC, unsigned char, 8u_C4, C4, const unsigned int*)
PICTOREL_SHIFT_FORMS(LShiftC, unsigned short, 16u_C1, C1, unsigned int)
PICTOREL_SHIFT_FORMS(LShiftC, int, 32s_C1, C1, unsigned int)
PICTOREL_SHIFT_FORMS(RShiftC, unsigned char, 8u_C1, C1, unsigned int)
PICTOREL_SHIFT_FORMS(RShiftC, unsigned char, 8u_C3, C3, const unsigned int*)
PICTOREL_SHIFT_FORMS(RShiftC, unsigned char, 8u_C4, C4, const unsigned int*)
PICTOREL_SHIFT_FORMS(RShiftC, unsigned short, 16u_C1, C1, unsigned int)
PICTOREL_SHIFT_FORMS(RShiftC, short, 16s_C1, C1, unsigned int)
PICTOREL_SHIFT_FORMS(RShiftC, int, 32s_C1, C1, unsigned int)

#undef PICTOREL_SHIFT_FORMS
