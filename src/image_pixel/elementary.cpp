// Elementary functions of 32f images and the product accumulation of 16u
// images: the out-of-place members call their platform primitive with their
// own arguments, the in-place function members run the same primitive
// through the temporary-copy pattern, and AddProduct_16u32f_C1I calls the
// platform's own in-place primitive.
#include <pictorel/Pictorel.h>

#include "frame/inplace.h"
#include "platform/elementary.h"

using pictorel::frame::Walk;
using pictorel::frame::inPlace1;
using pictorel::frame::Layout;
using pictorel::frame::ok;

#define R_ PICTOREL_RESTRICT

// The out-of-place form Op_32f_Cn and the in-place form Op_32f_CnI.
#define PICTOREL_FUNCTION_OUT(op, C)                                                           \
    bool Pictorel::op##_32f_##C(const float* R_ pSrc, int srcStep, float* R_ pDst, int dstStep, \
                                int width, int height)                                         \
    {                                                                                          \
        return ok(ippi##op##_32f_##C##R(pSrc, srcStep, pDst, dstStep, IppiSize{width, height})); \
    }
#define PICTOREL_FUNCTION_IN(op, C)                                                            \
    bool Pictorel::op##_32f_##C##I(float* R_ pSrcDst, int srcDstStep, int width, int height)   \
    {                                                                                          \
        return inPlace1<Layout::C, Walk::Bands>(ippi##op##_32f_##C##R, pSrcDst, srcDstStep, width, height); \
    }

PICTOREL_FUNCTION_OUT(Exp, C1)
PICTOREL_FUNCTION_OUT(Abs, C1)
PICTOREL_FUNCTION_OUT(Abs, C3)
PICTOREL_FUNCTION_IN(Sqrt, C1)
PICTOREL_FUNCTION_IN(Ln, C1)
PICTOREL_FUNCTION_IN(Abs, C1)
PICTOREL_FUNCTION_IN(Abs, C3)

#undef PICTOREL_FUNCTION_IN
#undef PICTOREL_FUNCTION_OUT

bool Pictorel::AddProduct_16u32f_C1I(const unsigned short* R_ pSrc1, int src1Step,
                                     const unsigned short* R_ pSrc2, int src2Step, float* R_ pSrcDst,
                                     int srcDstStep, int width, int height)
{
    return ok(ippiAddProduct_16u32f_C1IR(pSrc1, src1Step, pSrc2, src2Step, pSrcDst, srcDstStep,
                                         IppiSize{width, height}));
}
