// Vector conversions between element types.
#include "platform/kernels/kernel.h"

#include "platform/kernels/convert_rows.h"
#include "platform/saturate.h"
#include "platform/vector_convert.h"

namespace PICTOREL_ISA_NAMESPACE {
namespace {

using namespace pictorel::platform;

template <class TS, class TD>
IppStatus toFloat(const TS* __restrict pSrc, TD* __restrict pDst, int len)
{
    if (pSrc == nullptr) return ippStsNullPtrErr;
    if (const IppStatus st = checkVector(pDst, len); st != ippStsNoErr) return st;
    widenRow(pSrc, pDst, len);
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
    if (pSrc == nullptr) return ippStsNullPtrErr;
    if (const IppStatus st = checkVector(pDst, len); st != ippStsNoErr) return st;
    if (rnd != ippRndNear) return ippStsBadArgErr;
    if constexpr (sizeof(TD) <= 2) {
        if (sf >= -126 && sf <= 126) {
            const float factor = static_cast<float>(floatScale(sf));
            roundRow(pSrc, pDst, len, factor);
            return ippStsNoErr;
        }
    }
    roundRowDouble(pSrc, pDst, len, floatScale(sf));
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
