// Alpha composition (see platform/alpha.h).
//
// ATOP rounds N / d for the odd d = 255^2 as floor((2N + d) / 2d) in 32-bit
// lanes (the compiler turns the division by a constant into an exact
// multiplication); PLUS reaches the same rounding in 16-bit lanes.
// The tests compare both with the integer rule for every input they cover.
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

// A over B by ATOP, `pixels` four-channel pixels, the alpha last. Each
// pixel is handled as one 32-bit word (channel c in bits 8c to 8c + 7, the
// byte order of x86), so the loop runs in 32-bit lanes.
std::uint32_t atopChannel(std::uint32_t a, std::uint32_t b, std::uint32_t alphaA, std::uint32_t alphaB) noexcept
{
    return roundedQuotient<255 * 255>(alphaB * (a * alphaA + b * (255 - alphaA)));
}

void atopRow(const Ipp8u* __restrict a, const Ipp8u* __restrict b, Ipp8u* __restrict d,
             std::ptrdiff_t pixels)
{
    for (std::ptrdiff_t p = 0; p < pixels; ++p) {
        std::uint32_t pa, pb;
        std::memcpy(&pa, a + 4 * p, 4);
        std::memcpy(&pb, b + 4 * p, 4);
        const std::uint32_t alphaA = pa >> 24, alphaB = pb >> 24;
        const std::uint32_t c0 = atopChannel(pa & 255, pb & 255, alphaA, alphaB);
        const std::uint32_t c1 = atopChannel((pa >> 8) & 255, (pb >> 8) & 255, alphaA, alphaB);
        const std::uint32_t c2 = atopChannel((pa >> 16) & 255, (pb >> 16) & 255, alphaA, alphaB);
        const std::uint32_t pd = c0 | (c1 << 8) | (c2 << 16) | (alphaB << 24);
        std::memcpy(d + 4 * p, &pd, 4);
    }
}

// A * alpha1 + B * alpha2, saturated; `n` elements. The pointers may be
// equal (the destination one of the sources): each element is read before
// it is written. In 16-bit lanes: a sum of 65407 or more saturates the
// result whatever it is, so it is clamped there first; below it,
// (v + (v >> 8)) >> 8 with v = N + 128 is round(N / 255) (the tests
// compare with the integer rule for every N below 2^16: alphas 1 and 255
// over every pair of channel values).
void plusRow(const Ipp8u* a, Ipp8u alpha1, const Ipp8u* b, Ipp8u alpha2, Ipp8u* d, std::ptrdiff_t n)
{
    const std::uint16_t w1 = alpha1, w2 = alpha2;
    for (std::ptrdiff_t i = 0; i < n; ++i) {
        const std::uint16_t p1 = static_cast<std::uint16_t>(a[i] * w1);
        const std::uint16_t p2 = static_cast<std::uint16_t>(b[i] * w2);
        const std::uint16_t room = static_cast<std::uint16_t>(65407 - p1);
        const std::uint16_t sum = static_cast<std::uint16_t>(p2 < room ? p1 + p2 : 65407);
        const std::uint16_t v = static_cast<std::uint16_t>(sum + 128);
        const std::uint16_t q = static_cast<std::uint16_t>((v + (v >> 8)) >> 8);
        d[i] = static_cast<Ipp8u>(q < 255 ? q : 255);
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
