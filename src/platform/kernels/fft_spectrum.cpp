// Spectrum expansion and power spectrum of complex vectors.
#include "platform/kernels/kernel.h"

#include <bit>

#include "platform/fft.h"

namespace PICTOREL_ISA_NAMESPACE {

IppStatus ippsConjCcs_32fc(const Ipp32fc* __restrict pSrc, Ipp32fc* __restrict pDst, int lenDst)
{
    if (pSrc == nullptr || pDst == nullptr) return ippStsNullPtrErr;
    if (lenDst < 1) return ippStsSizeErr;
    const std::ptrdiff_t len = lenDst;
    const std::ptrdiff_t half = len / 2;
    const float* __restrict s = &pSrc[0].re;
    float* __restrict d = &pDst[0].re;
    for (std::ptrdiff_t k = 0; k < 2 * (half + 1); ++k) d[k] = s[k];
    // The upper half mirrors the lower: pDst[k] = conj(pSrc[lenDst - k]).
    // Each value is moved as one 64-bit word whose top bit is the sign of
    // the imaginary part (exactly what negating it does), so that the
    // reversed loop vectorises.
    static_assert(std::endian::native == std::endian::little);
    constexpr std::uint64_t imaginarySign = std::uint64_t{1} << 63;
    for (std::ptrdiff_t k = half + 1; k < len; ++k) {
        std::uint64_t v;
        std::memcpy(&v, pSrc + (len - k), sizeof v);
        v ^= imaginarySign;
        std::memcpy(pDst + k, &v, sizeof v);
    }
    return ippStsNoErr;
}

IppStatus ippsPowerSpectr_32fc(const Ipp32fc* __restrict pSrc, Ipp32f* __restrict pDst, int len)
{
    if (pSrc == nullptr || pDst == nullptr) return ippStsNullPtrErr;
    if (len < 1) return ippStsSizeErr;
    const float* __restrict s = &pSrc[0].re;
    for (std::ptrdiff_t k = 0; k < len; ++k) {
        const float re = s[2 * k], im = s[2 * k + 1];
        pDst[k] = re * re + im * im;
    }
    return ippStsNoErr;
}

}  // namespace PICTOREL_ISA_NAMESPACE
