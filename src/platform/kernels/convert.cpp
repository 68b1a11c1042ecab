// Image element-type conversions, row by row. Each row of width x channels
// elements is one contiguous loop; the channels are converted alike.
#include "platform/kernels/kernel.h"

#include "platform/convert.h"
#include "platform/saturate.h"

namespace PICTOREL_ISA_NAMESPACE {
namespace {

using namespace pictorel::platform;

// Exact: a wider integer, or a float (every 8u and 16u value is a float).
template <class TD>
struct Widen {
    template <class TS>
    TD operator()(TS v) const noexcept { return static_cast<TD>(v); }
};

// Saturated to the target's range (NaN gives 0), then rounded to nearest
// with ties to even.
template <class TD>
struct RoundNear {
    TD operator()(Ipp32f v) const noexcept { return roundSaturateFloat<TD>(v); }
};

// `modeStatus` is the status of the conversion's setting (a rounding mode
// it does not support), reported after the arguments' own faults.
template <class TS, class TD, int Channels, class Op>
IppStatus convertImage(const TS* pSrc, int srcStep, TD* pDst, int dstStep, IppiSize roi, Op op,
                       IppStatus modeStatus = ippStsNoErr)
{
    if (const IppStatus st = checkImages(pSrc, srcStep, pDst, dstStep, roi,
                                         static_cast<int>(sizeof(TS)) * Channels,
                                         static_cast<int>(sizeof(TD)) * Channels))
        return st;
    if (modeStatus != ippStsNoErr) return modeStatus;
    const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(roi.width) * Channels;
    for (int y = 0; y < roi.height; ++y) {
        const TS* __restrict s = rowAt(pSrc, srcStep, y);
        TD* __restrict d = rowAt(pDst, dstStep, y);
        for (std::ptrdiff_t i = 0; i < n; ++i) d[i] = op(s[i]);
    }
    return ippStsNoErr;
}

}  // namespace

#define PICTOREL_DEFINE_CONVERT(TS, TD, suffix, channels)                                      \
    IppStatus ippiConvert_##suffix(const TS* pSrc, int srcStep, TD* pDst, int dstStep,         \
                                   IppiSize roi)                                                \
    {                                                                                           \
        return convertImage<TS, TD, channels>(pSrc, srcStep, pDst, dstStep, roi, Widen<TD>{});  \
    }
#define PICTOREL_DEFINE_CONVERT_ROUND(TD, suffix, channels)                                    \
    IppStatus ippiConvert_##suffix(const Ipp32f* pSrc, int srcStep, TD* pDst, int dstStep,     \
                                   IppiSize roi, IppRoundMode mode)                             \
    {                                                                                           \
        return convertImage<Ipp32f, TD, channels>(                                              \
            pSrc, srcStep, pDst, dstStep, roi, RoundNear<TD>{},                                 \
            mode == ippRndNear ? ippStsNoErr : ippStsNotSupportedModeErr);                      \
    }

PICTOREL_DEFINE_CONVERT(Ipp8u, Ipp16u, 8u16u_C1R, 1)
PICTOREL_DEFINE_CONVERT(Ipp8u, Ipp32f, 8u32f_C1R, 1)
PICTOREL_DEFINE_CONVERT(Ipp8u, Ipp32f, 8u32f_C3R, 3)
PICTOREL_DEFINE_CONVERT(Ipp16u, Ipp32f, 16u32f_C1R, 1)
PICTOREL_DEFINE_CONVERT_ROUND(Ipp16u, 32f16u_C1R, 1)
PICTOREL_DEFINE_CONVERT_ROUND(Ipp8u, 32f8u_C3R, 3)

#undef PICTOREL_DEFINE_CONVERT
#undef PICTOREL_DEFINE_CONVERT_ROUND

}  // namespace PICTOREL_ISA_NAMESPACE
