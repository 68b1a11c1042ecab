// Bitwise logic of images: each out-of-place member is one call of the
// platform primitive with its own arguments; each in-place member runs the
// same primitive through the temporary-copy pattern.
#include <pictorel/Pictorel.h>

#include "frame/inplace.h"
#include "platform/logic.h"

using pictorel::frame::Walk;
using pictorel::frame::inPlace1;
using pictorel::frame::inPlace2;
using pictorel::frame::inPlaceC;
using pictorel::frame::Layout;
using pictorel::frame::ok;

// The two-image and constant forms of one operation on one element type and
// layout. The constant of the in-place form stands after the image for one
// channel and before it for several (IN_PLACE_C picks the order).
#define PICTOREL_LOGIC_FORMS(op, T, pair, L, VT, prim, IN_PLACE_C)                             \
    bool Pictorel::op##_##pair(const T* PICTOREL_RESTRICT pSrc1, int src1Step,                 \
                               const T* PICTOREL_RESTRICT pSrc2, int src2Step, T* pDst,        \
                               int dstStep, int width, int height)                             \
    {                                                                                          \
        return ok(ippi##op##_##prim(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep,           \
                                    IppiSize{width, height}));                                 \
    }                                                                                          \
    bool Pictorel::op##_##pair##I(const T* PICTOREL_RESTRICT pSrc, int srcStep,                \
                                  T* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,     \
                                  int height)                                                  \
    {                                                                                          \
        return inPlace2<Layout::L, Walk::Bands>(ippi##op##_##prim, pSrc, srcStep, pSrcDst, srcDstStep, \
                                   width, height);                                             \
    }                                                                                          \
    bool Pictorel::op##C_##pair(const T* PICTOREL_RESTRICT pSrc, int srcStep, VT value,        \
                                T* PICTOREL_RESTRICT pDst, int dstStep, int width, int height) \
    {                                                                                          \
        return ok(ippi##op##C_##prim(pSrc, srcStep, value, pDst, dstStep,                      \
                                     IppiSize{width, height}));                                \
    }                                                                                          \
    IN_PLACE_C(op, T, pair, L, VT, prim)

#define PICTOREL_CONSTANT_AFTER(op, T, pair, L, VT, prim)                                      \
    bool Pictorel::op##C_##pair##I(T* PICTOREL_RESTRICT pSrcDst, int srcDstStep, VT value,     \
                                   int width, int height)                                      \
    {                                                                                          \
        return inPlaceC<Layout::L, Walk::Bands>(ippi##op##C_##prim, value, pSrcDst, srcDstStep, width, \
                                   height);                                                    \
    }
#define PICTOREL_CONSTANT_BEFORE(op, T, pair, L, VT, prim)                                     \
    bool Pictorel::op##C_##pair##I(VT value, T* PICTOREL_RESTRICT pSrcDst, int srcDstStep,     \
                                   int width, int height)                                      \
    {                                                                                          \
        return inPlaceC<Layout::L, Walk::Bands>(ippi##op##C_##prim, value, pSrcDst, srcDstStep, width, \
                                   height);                                                    \
    }

#define PICTOREL_LOGIC_OP(op)                                                                                   \
    PICTOREL_LOGIC_FORMS(op, unsigned char, 8u_C1, C1, unsigned char, 8u_C1R, PICTOREL_CONSTANT_AFTER)          \
    PICTOREL_LOGIC_FORMS(op, unsigned char, 8u_C3, C3, const unsigned char*, 8u_C3R, PICTOREL_CONSTANT_BEFORE)  \
    PICTOREL_LOGIC_FORMS(op, unsigned char, 8u_C4, C4, const unsigned char*, 8u_C4R, PICTOREL_CONSTANT_BEFORE)  \
    PICTOREL_LOGIC_FORMS(op, unsigned short, 16u_C1, C1, unsigned short, 16u_C1R, PICTOREL_CONSTANT_AFTER)      \
    PICTOREL_LOGIC_FORMS(op, int, 32s_C1, C1, int, 32s_C1R, PICTOREL_CONSTANT_AFTER)

PICTOREL_LOGIC_OP(And)
PICTOREL_LOGIC_OP(Or)
PICTOREL_LOGIC_OP(Xor)

#undef PICTOREL_LOGIC_OP
#undef PICTOREL_CONSTANT_BEFORE
#undef PICTOREL_CONSTANT_AFTER
#undef PICTOREL_LOGIC_FORMS

#define PICTOREL_NOT_FORMS(Cn)                                                                 \
    bool Pictorel::Not_8u_##Cn(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,       \
                               unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,  \
                               int height)                                                     \
    {                                                                                          \
        return ok(ippiNot_8u_##Cn##R(pSrc, srcStep, pDst, dstStep, IppiSize{width, height}));  \
    }                                                                                          \
    bool Pictorel::Not_8u_##Cn##I(unsigned char* PICTOREL_RESTRICT pSrcDst, int srcDstStep,    \
                                  int width, int height)                                       \
    {                                                                                          \
        return inPlace1<Layout::Cn, Walk::Bands>(ippiNot_8u_##Cn##R, pSrcDst, srcDstStep, width, height); \
    }

PICTOREL_NOT_FORMS(C1)
PICTOREL_NOT_FORMS(C3)
PICTOREL_NOT_FORMS(C4)

#undef PICTOREL_NOT_FORMS
