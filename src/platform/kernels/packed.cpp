// Pack-layout spectrum products and the complex interleave (see
// platform/packed.h). One bin product serves both, with the second operand
// conjugated or not.
#include "platform/kernels/kernel.h"

#include "platform/packed.h"

namespace PICTOREL_ISA_NAMESPACE {
namespace {

// (a + bi) * (c + di), or * (c - di) when Conj; in double, rounded once.
template <bool Conj>
inline void bin(double a, double b, double c, double e, Ipp32f* d) noexcept
{
    const double re = Conj ? a * c + b * e : a * c - b * e;
    const double im = Conj ? b * c - a * e : a * e + b * c;
    d[0] = static_cast<Ipp32f>(re);
    d[1] = static_cast<Ipp32f>(im);
}

// The Pack spectrum product d = x * y (or x * conj(y)); the real-only bins
// are the first element and, for an even length, the last. y may be the
// destination itself: each bin is read whole before it is written.
template <bool Conj>
void packProduct(const Ipp32f* __restrict x, const Ipp32f* y, Ipp32f* d, int len)
{
    d[0] = static_cast<Ipp32f>(static_cast<double>(x[0]) * y[0]);
    const std::ptrdiff_t bins = (len - 1) / 2;
    for (std::ptrdiff_t k = 0; k < bins; ++k)
        bin<Conj>(x[2 * k + 1], x[2 * k + 2], y[2 * k + 1], y[2 * k + 2], d + 2 * k + 1);
    if (len % 2 == 0) d[len - 1] = static_cast<Ipp32f>(static_cast<double>(x[len - 1]) * y[len - 1]);
}

}  // namespace

IppStatus ippsMulPack_32f(const Ipp32f* pSrc1, const Ipp32f* pSrc2, Ipp32f* pDst, int len)
{
    if (pSrc1 == nullptr || pSrc2 == nullptr || pDst == nullptr) return ippStsNullPtrErr;
    if (len < 1) return ippStsSizeErr;
    packProduct<false>(pSrc1, pSrc2, pDst, len);
    return ippStsNoErr;
}

IppStatus ippsMulPackConj_32f_I(const Ipp32f* pSrc, Ipp32f* pSrcDst, int len)
{
    if (pSrc == nullptr || pSrcDst == nullptr) return ippStsNullPtrErr;
    if (len < 1) return ippStsSizeErr;
    packProduct<true>(pSrc, pSrcDst, pSrcDst, len);
    return ippStsNoErr;
}

IppStatus ippsRealToCplx_32f(const Ipp32f* pSrcRe, const Ipp32f* pSrcIm, Ipp32fc* pDst, int len)
{
    if (pSrcRe == nullptr || pSrcIm == nullptr || pDst == nullptr) return ippStsNullPtrErr;
    if (len < 1) return ippStsSizeErr;
    for (std::ptrdiff_t n = 0; n < len; ++n) {
        pDst[n].re = pSrcRe[n];
        pDst[n].im = pSrcIm[n];
    }
    return ippStsNoErr;
}

}  // namespace PICTOREL_ISA_NAMESPACE
