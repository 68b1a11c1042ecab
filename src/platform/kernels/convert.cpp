// Image element-type conversions, row by row. Each row of width x channels
// elements is one contiguous loop; the channels are converted alike.
#include "platform/kernels/kernel.h"

#include "platform/convert.h"
#include "platform/kernels/convert_rows.h"

namespace PICTOREL_ISA_NAMESPACE {
namespace {

using namespace pictorel::platform;

// The row kernels (kernels/convert_rows.h, shared with the vector
// conversions): exact widening, or rounding to nearest with saturation.
template <class TD>
struct Widen {
    template <class TS>
    void operator()(const TS* s, TD* d, std::ptrdiff_t n) const noexcept { widenRow(s, d, n); }
};
template <class TD>
struct RoundNear {
    void operator()(const Ipp32f* s, TD* d, std::ptrdiff_t n) const noexcept { roundRow(s, d, n, 1.0f); }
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
    for (int y = 0; y < roi.height; ++y) op(rowAt(pSrc, srcStep, y), rowAt(pDst, dstStep, y), n);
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
