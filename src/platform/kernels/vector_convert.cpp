// Vector conversions between element types.
#include "platform/kernels/kernel.h"

#include "platform/saturate.h"
#include "platform/vector_convert.h"

namespace PICTOREL_ISA_NAMESPACE {
namespace {

using namespace pictorel::platform;

template <class TS, class TD>
IppStatus toFloat(const TS* __restrict pSrc, TD* __restrict pDst, int len)
{
    if (pSrc == nullptr || pDst == nullptr) return ippStsNullPtrErr;
    if (len < 1) return ippStsSizeErr;
    for (int i = 0; i < len; ++i) pDst[i] = static_cast<TD>(pSrc[i]);
    return ippStsNoErr;
}

// x * 2^-sf rounded to nearest (ties to even) and saturated: the scaling is
// exact in double (see floatScale), the rounding branch-free.
template <class TD>
IppStatus fromFloat(const Ipp32f* __restrict pSrc, TD* __restrict pDst, int len, IppRoundMode rnd, int sf)
{
    if (pSrc == nullptr || pDst == nullptr) return ippStsNullPtrErr;
    if (len < 1) return ippStsSizeErr;
    if (rnd != ippRndNear) return ippStsBadArgErr;
    const double factor = floatScale(sf);
    for (int i = 0; i < len; ++i) pDst[i] = roundSaturate<TD>(static_cast<double>(pSrc[i]) * factor);
    return ippStsNoErr;
}

}  // namespace

IppStatus ippsConvert_32s32f(const Ipp32s* pSrc, Ipp32f* pDst, int len) { return toFloat(pSrc, pDst, len); }
IppStatus ippsConvert_16u32f(const Ipp16u* pSrc, Ipp32f* pDst, int len) { return toFloat(pSrc, pDst, len); }
IppStatus ippsConvert_8u32f(const Ipp8u* pSrc, Ipp32f* pDst, int len) { return toFloat(pSrc, pDst, len); }

IppStatus ippsConvert_32f32s_Sfs(const Ipp32f* pSrc, Ipp32s* pDst, int len, IppRoundMode rnd, int sf)
{
    return fromFloat(pSrc, pDst, len, rnd, sf);
}
IppStatus ippsConvert_32f16u_Sfs(const Ipp32f* pSrc, Ipp16u* pDst, int len, IppRoundMode rnd, int sf)
{
    return fromFloat(pSrc, pDst, len, rnd, sf);
}
IppStatus ippsConvert_32f8u_Sfs(const Ipp32f* pSrc, Ipp8u* pDst, int len, IppRoundMode rnd, int sf)
{
    return fromFloat(pSrc, pDst, len, rnd, sf);
}

}  // namespace PICTOREL_ISA_NAMESPACE
