// Integer and float image arithmetic: each out-of-place member is one call of
// the platform primitive with its own arguments; each in-place member runs the
// same primitive through the temporary-copy pattern.
#include <pictorel/Pictorel.h>

#include "frame/inplace.h"
#include "platform/arithmetic.h"

using pictorel::frame::Walk;
using pictorel::frame::inPlace2;
using pictorel::frame::inPlaceC;
using pictorel::frame::Layout;
using pictorel::frame::ok;

// The four forms of one operation on one element type and layout. `SF` is
// the scale-factor parameter (empty for 32f), `SFARG` its argument.
#define PICTOREL_ARITH_FORMS(op, T, pair, L, VT, prim, SF, SFARG)                              \
    bool Pictorel::op##C_##pair(const T* PICTOREL_RESTRICT pSrc, int srcStep, VT value,        \
                                T* PICTOREL_RESTRICT pDst, int dstStep, int width,             \
                                int height SF)                                                 \
    {                                                                                          \
        return ok(ippi##op##C_##prim(pSrc, srcStep, value, pDst, dstStep,                      \
                                     IppiSize{width, height} SFARG));                          \
    }                                                                                          \
    bool Pictorel::op##C_##pair##I(VT value, T* PICTOREL_RESTRICT pSrcDst, int srcDstStep,     \
                                   int width, int height SF)                                   \
    {                                                                                          \
        return inPlaceC<Layout::L, Walk::Bands>(ippi##op##C_##prim, value, pSrcDst, srcDstStep, width, \
                                   height SFARG);                                              \
    }                                                                                          \
    bool Pictorel::op##_##pair(const T* PICTOREL_RESTRICT pSrc1, int src1Step,                 \
                               const T* PICTOREL_RESTRICT pSrc2, int src2Step,                 \
                               T* PICTOREL_RESTRICT pDst, int dstStep, int width, int height SF) \
    {                                                                                          \
        return ok(ippi##op##_##prim(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep,           \
                                    IppiSize{width, height} SFARG));                           \
    }                                                                                          \
    bool Pictorel::op##_##pair##I(const T* PICTOREL_RESTRICT pSrc, int srcStep,                \
                                  T* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,     \
                                  int height SF)                                               \
    {                                                                                          \
        return inPlace2<Layout::L, Walk::Bands>(ippi##op##_##prim, pSrc, srcStep, pSrcDst, srcDstStep, \
                                   width, height SFARG);                                       \
    }

#define PICTOREL_SF , int scaleFactor
#define PICTOREL_SFARG , scaleFactor
#define PICTOREL_ARITH_OP(op)                                                                                \
    PICTOREL_ARITH_FORMS(op, unsigned char, 8u_C1, C1, unsigned char, 8u_C1RSfs, PICTOREL_SF, PICTOREL_SFARG) \
    PICTOREL_ARITH_FORMS(op, unsigned char, 8u_C3, C3, const unsigned char*, 8u_C3RSfs, PICTOREL_SF,         \
                         PICTOREL_SFARG)                                                                     \
    PICTOREL_ARITH_FORMS(op, unsigned char, 8u_C4, C4, const unsigned char*, 8u_C4RSfs, PICTOREL_SF,         \
                         PICTOREL_SFARG)                                                                     \
    PICTOREL_ARITH_FORMS(op, unsigned short, 16u_C1, C1, unsigned short, 16u_C1RSfs, PICTOREL_SF,            \
                         PICTOREL_SFARG)                                                                     \
    PICTOREL_ARITH_FORMS(op, short, 16s_C1, C1, short, 16s_C1RSfs, PICTOREL_SF, PICTOREL_SFARG)              \
    PICTOREL_ARITH_FORMS(op, float, 32f_C1, C1, float, 32f_C1R, , )                                          \
    PICTOREL_ARITH_FORMS(op, float, 32f_C3, C3, const float*, 32f_C3R, , )

PICTOREL_ARITH_OP(Add)
PICTOREL_ARITH_OP(Sub)
PICTOREL_ARITH_OP(Mul)
PICTOREL_ARITH_OP(Div)

#undef PICTOREL_ARITH_OP
#undef PICTOREL_SFARG
#undef PICTOREL_SF
#undef PICTOREL_ARITH_FORMS

bool Pictorel::Sub_32f_C3R(const float* PICTOREL_RESTRICT pSrc1, int src1Step,
                           const float* PICTOREL_RESTRICT pSrc2, int src2Step,
                           float* PICTOREL_RESTRICT pDst, int dstStep, int width, int height)
{
    return ok(ippiSub_32f_C3R(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, IppiSize{width, height}));
}

bool Pictorel::MulC_32f_C3IR(const float* PICTOREL_RESTRICT value, float* PICTOREL_RESTRICT pSrcDst,
                             int srcDstStep, int width, int height)
{
    return inPlaceC<Layout::C3, Walk::Bands>(ippiMulC_32f_C3R, value, pSrcDst, srcDstStep, width, height);
}
