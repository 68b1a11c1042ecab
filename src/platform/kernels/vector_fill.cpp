// Vector fills and ramps.
#include "platform/kernels/kernel.h"

#include "platform/saturate.h"
#include "platform/vector_fill.h"

namespace PICTOREL_ISA_NAMESPACE {
namespace {

using namespace pictorel::platform;

// Fills a vector with one value or with a straight ramp. The exported functions only choose the
// element type and forward to one of two templates, fill or ramp, and both let checkVector pass
// judgement on the destination and length before anything is stored. No state is kept between
// calls, and an element depends only on the arguments and its own index.
template <class T>
IppStatus fill(T val, T* __restrict pDst, int len)
{
    if (const IppStatus st = checkVector(pDst, len)) return st;
    for (int i = 0; i < len; ++i) pDst[i] = val;
    return ippStsNoErr;
}

// Element n is offset + slope * n in double, converted once: rounded and
// saturated for integers, rounded to nearest for float.
template <class T>
IppStatus ramp(T* __restrict pDst, int len, double offset, double slope)
{
    if (const IppStatus st = checkVector(pDst, len)) return st;
    for (int i = 0; i < len; ++i) {
        // The value comes from the index and not from a running sum, so rounding errors do not
        // build up along the vector. With offset 1.5 and slope 0.25, element 4 is 2.5 before
        // conversion.
        const double v = offset + slope * static_cast<double>(i);
        if constexpr (std::is_floating_point_v<T>)
            pDst[i] = static_cast<T>(v);
        else
            pDst[i] = roundSaturate<T>(v);
    }
    return ippStsNoErr;
}

}  // namespace

IppStatus ippsSet_8u(Ipp8u val, Ipp8u* pDst, int len) { return fill(val, pDst, len); }
IppStatus ippsSet_32s(Ipp32s val, Ipp32s* pDst, int len) { return fill(val, pDst, len); }
IppStatus ippsSet_32f(Ipp32f val, Ipp32f* pDst, int len) { return fill(val, pDst, len); }
IppStatus ippsSet_64f(Ipp64f val, Ipp64f* pDst, int len) { return fill(val, pDst, len); }

IppStatus ippsZero_8u(Ipp8u* pDst, int len) { return fill(Ipp8u{0}, pDst, len); }
IppStatus ippsZero_32s(Ipp32s* pDst, int len) { return fill(Ipp32s{0}, pDst, len); }
IppStatus ippsZero_32f(Ipp32f* pDst, int len) { return fill(Ipp32f{0}, pDst, len); }
IppStatus ippsZero_64f(Ipp64f* pDst, int len) { return fill(Ipp64f{0}, pDst, len); }
IppStatus ippsZero_32fc(Ipp32fc* pDst, int len) { return fill(Ipp32fc{0.f, 0.f}, pDst, len); }

// Offset and slope are widened from float to double by the call, before any arithmetic.
IppStatus ippsVectorRamp_16u(Ipp16u* pDst, int len, Ipp32f offset, Ipp32f slope)
{
    return ramp(pDst, len, offset, slope);
}
IppStatus ippsVectorSlope_32s(Ipp32s* pDst, int len, Ipp64f offset, Ipp64f slope)
{
    return ramp(pDst, len, offset, slope);
}
IppStatus ippsVectorSlope_32f(Ipp32f* pDst, int len, Ipp32f offset, Ipp32f slope)
{
    return ramp(pDst, len, offset, slope);
}

}  // namespace PICTOREL_ISA_NAMESPACE
