// SignalProcessingWrapper: elementary functions. Each out-of-place member is
// one platform operation with the member's arguments in order; each in-place
// member runs the same operation through the temporary-copy pattern.
#include <pictorel/SignalProcessingWrapper.h>

#include "frame/inplace.h"
#include "platform/elementary.h"

using pictorel::frame::Walk;
using pictorel::frame::inPlaceVec1;
using pictorel::frame::ok;

// Defines the elementary functions of SignalProcessingWrapper, each applied element by element.
// Functions with one input and one output come from two macros, the larger adding an in-place twin
// that runs through inPlaceVec1. Those with two inputs or two outputs are written out by hand and
// exist out of place only. Every out-of-place member passes the platform status through ok.
#define R_ PICTOREL_RESTRICT

// Out of place only; used directly by the A11 sine and cosine, which get no _I member.
#define PICTOREL_FUNCTION(name, T, prim)                                                      \
    bool SignalProcessingWrapper::name(const T* R_ pSrc, T* R_ pDst, int len)                 \
    {                                                                                          \
        return ok(prim(pSrc, pDst, len));                                                     \
    }
// Both forms. It expands PICTOREL_FUNCTION, so the two are undefined together after the table.
#define PICTOREL_FUNCTION_I(name, T, prim)                                                    \
    PICTOREL_FUNCTION(name, T, prim)                                                          \
    bool SignalProcessingWrapper::name##_I(T* R_ pSrcDst, int len)                            \
    {                                                                                          \
        return inPlaceVec1<Walk::Bands>(prim, pSrcDst, len);                                  \
    }

PICTOREL_FUNCTION_I(Exp_32f, float, ippsExp_32f)
PICTOREL_FUNCTION_I(Exp_64f, double, ippsExp_64f)
PICTOREL_FUNCTION_I(Ln_64f, double, ippsLn_64f)
PICTOREL_FUNCTION_I(Sqrt_64f, double, ippsSqrt_64f)
PICTOREL_FUNCTION_I(Abs_32f, float, ippsAbs_32f)
PICTOREL_FUNCTION(Sin_32f_A11, float, ippsSin_32f_A11)
PICTOREL_FUNCTION(Cos_32f_A11, float, ippsCos_32f_A11)

#undef PICTOREL_FUNCTION_I
#undef PICTOREL_FUNCTION

bool SignalProcessingWrapper::Magnitude_32f(const float* R_ pSrcRe, const float* R_ pSrcIm,
                                            float* R_ pDst, int len)
{
    return ok(ippsMagnitude_32f(pSrcRe, pSrcIm, pDst, len));
}

// One pass gives both results: the sine goes to pDst1 and the cosine to pDst2, so an angle of 0
// gives 0 and 1. The outputs must be separate buffers.
bool SignalProcessingWrapper::SinCos_32f_A11(const float* R_ pSrc, float* R_ pDst1, float* R_ pDst2,
                                             int len)
{
    return ok(ippsSinCos_32f_A11(pSrc, pDst1, pDst2, len));
}

bool SignalProcessingWrapper::SinCos_64f_A50(const double* pSrc, double* pDst1, double* pDst2, int len)
{
    return ok(ippsSinCos_64f_A50(pSrc, pDst1, pDst2, len));
}

// The order matters: pSrc1 is y and pSrc2 is x, so 1 and 0 give about pi / 2.
bool SignalProcessingWrapper::Atan2_32f_A24(const float* R_ pSrc1, const float* R_ pSrc2, float* R_ pDst,
                                            int len)
{
    return ok(ippsAtan2_32f_A24(pSrc1, pSrc2, pDst, len));
}

bool SignalProcessingWrapper::Hypot_32f_A24(const float* R_ pSrc1, const float* R_ pSrc2, float* R_ pDst,
                                            int len)
{
    return ok(ippsHypot_32f_A24(pSrc1, pSrc2, pDst, len));
}

// Rounds towards minus infinity: -1.5 becomes -2. A const source needs a cast here.
bool SignalProcessingWrapper::Floor_32f(float* pSrc, float* pDst, int len)
{
    return ok(ippsFloor_32f(pSrc, pDst, len));
}
