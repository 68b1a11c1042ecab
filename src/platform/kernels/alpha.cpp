// Alpha composition (see platform/alpha.h).
//
// Both rules round N / d for an odd d as floor((2N + d) / 2d) in 32-bit
// lanes; the products of 8-bit values fit easily. The division by a constant
// becomes a multiplication by the compiler, exact for every N.
#include "platform/kernels/kernel.h"

#include "platform/alpha.h"

namespace PICTOREL_ISA_NAMESPACE {
namespace {

using namespace pictorel::platform;

// round(n / d), d odd.
template <std::uint32_t D>
constexpr std::uint32_t roundedQuotient(std::uint32_t n) noexcept
{
    static_assert(D % 2 == 1, "an odd divisor has no ties");
    return (2 * n + D) / (2 * D);
}

// A over B by ATOP, `pixels` four-channel pixels, the alpha last.
void atopRow(const Ipp8u* __restrict a, const Ipp8u* __restrict b, Ipp8u* __restrict d,
             std::ptrdiff_t pixels)
{
    for (std::ptrdiff_t p = 0; p < pixels; ++p) {
        const std::uint32_t alphaA = a[4 * p + 3], alphaB = b[4 * p + 3];
        for (int c = 0; c < 3; ++c) {
            const std::uint32_t over = a[4 * p + c] * alphaA + b[4 * p + c] * (255 - alphaA);
            d[4 * p + c] = static_cast<Ipp8u>(roundedQuotient<255 * 255>(alphaB * over));
        }
        d[4 * p + 3] = static_cast<Ipp8u>(alphaB);
    }
}

// A * alpha1 + B * alpha2, saturated; `n` elements. The pointers may be
// equal (the destination one of the sources): each element is read before
// it is written.
void plusRow(const Ipp8u* a, std::uint32_t alpha1, const Ipp8u* b, std::uint32_t alpha2, Ipp8u* d,
             std::ptrdiff_t n)
{
    for (std::ptrdiff_t i = 0; i < n; ++i) {
        const std::uint32_t v = roundedQuotient<255>(a[i] * alpha1 + b[i] * alpha2);
        d[i] = static_cast<Ipp8u>(v < 255 ? v : 255);
    }
}

// Checks and row walk of a two-source composition of C-channel pixels;
// row(a, b, d, pixels) composes one run.
template <int C, class Row>
IppStatus compose(const Ipp8u* pSrc1, int src1Step, const Ipp8u* pSrc2, int src2Step, Ipp8u* pDst,
                  int dstStep, IppiSize roi, bool ruleOk, Row row)
{
    if (const IppStatus s = checkTwoSources(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roi, C, C);
        s != ippStsNoErr)
        return s;
    if (!ruleOk) return ippStsNotSupportedModeErr;
    const PixelRuns runs = pixelRuns(roi, ImageRows{src1Step, C}, ImageRows{src2Step, C}, ImageRows{dstStep, C});
    for (int r = 0; r < runs.count; ++r)
        row(rowAt(pSrc1, src1Step, r), rowAt(pSrc2, src2Step, r), rowAt(pDst, dstStep, r), runs.pixels);
    return ippStsNoErr;
}

}  // namespace

IppStatus ippiAlphaComp_8u_AC4R(const Ipp8u* pSrc1, int src1Step, const Ipp8u* pSrc2, int src2Step,
                                Ipp8u* pDst, int dstStep, IppiSize roi, IppiAlphaType alphaType)
{
    return compose<4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roi,
                      alphaType == ippAlphaATop, atopRow);
}

IppStatus ippiAlphaCompC_8u_C3R(const Ipp8u* pSrc1, int src1Step, Ipp8u alpha1, const Ipp8u* pSrc2,
                                int src2Step, Ipp8u alpha2, Ipp8u* pDst, int dstStep, IppiSize roi,
                                IppiAlphaType alphaType)
{
    return compose<3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roi, alphaType == ippAlphaPlus,
                      [&](const Ipp8u* a, const Ipp8u* b, Ipp8u* d, std::ptrdiff_t pixels) {
                          plusRow(a, alpha1, b, alpha2, d, 3 * pixels);
                      });
}

}  // namespace PICTOREL_ISA_NAMESPACE
