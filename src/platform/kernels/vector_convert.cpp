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

// x * 2^-sf rounded to nearest (ties to even) and saturated, branch-free.
// The scaling is exact in double (see floatScale). For 8u and 16u with
// |sf| <= 126 it runs in float: 2^-sf is then a normal float, and x * 2^-sf
// is exact except where it overflows (the exact value saturates as well) or
// falls below 2^-126 (the exact value rounds to 0 as well).
template <class TD>
IppStatus fromFloat(const Ipp32f* __restrict pSrc, TD* __restrict pDst, int len, IppRoundMode rnd, int sf)
{
    if (pSrc == nullptr || pDst == nullptr) return ippStsNullPtrErr;
    if (len < 1) return ippStsSizeErr;
    if (rnd != ippRndNear) return ippStsBadArgErr;
    if constexpr (sizeof(TD) <= 2) {
        if (sf >= -126 && sf <= 126) {
            const float factor = static_cast<float>(floatScale(sf));
            for (int i = 0; i < len; ++i) pDst[i] = roundSaturateIn<TD, float>(pSrc[i] * factor);
            return ippStsNoErr;
        }
    }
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
