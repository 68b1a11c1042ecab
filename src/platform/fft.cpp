// Size query and construction of the real-FFT plan: the layout of
// its twiddle tables and their values, computed in double precision.
#include "platform/fft.h"

#include <climits>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace pictorel::platform {
namespace {

constexpr std::int64_t kAlign = 64;

constexpr std::int64_t alignUp(std::int64_t v) { return (v + kAlign - 1) & ~(kAlign - 1); }

bool flagOk(int flag)
{
    return flag == IPP_FFT_DIV_FWD_BY_N || flag == IPP_FFT_DIV_INV_BY_N ||
           flag == IPP_FFT_DIV_BY_SQRTN || flag == IPP_FFT_NODIV_BY_ANY;
}

IppStatus checkArguments(int order, int flag, bool real)
{
    if (order < 0 || order > (real ? kFftMaxOrder : kFftComplexMaxOrder)) return ippStsFftOrderErr;
    if (!flagOk(flag)) return ippStsFftFlagErr;
    return ippStsNoErr;
}

// Where everything lives for one order. Each table starts on a 64-byte
// boundary of the plan.
struct Layout {
    int complexLength = 0;
    int radix4Stages = 0;
    int radix2Stage = 0;
    std::int64_t stageTwiddles[14] = {};
    std::int64_t realTwiddles = 0;
    std::int64_t realTwiddleStride = 0;
    std::int64_t specBytes = 0;  // from the header's address to the end
    std::int64_t workBytes = 0;
};

// The real transform of order o runs a complex transform of order o - 1
// (none for o = 0) and a post-pass with its own twiddles.
Layout layoutFor(int order, bool real)
{
    Layout l;
    std::int64_t at = alignUp(static_cast<std::int64_t>(sizeof(IppsFFTSpec_R_32f)));
    const int complexOrder = real ? order - 1 : order;
    if (complexOrder >= 0) {
        l.complexLength = 1 << complexOrder;
        l.radix4Stages = complexOrder / 2;
        l.radix2Stage = complexOrder % 2;
        for (int t = 0; t < l.radix4Stages; ++t) {
            const std::int64_t m = (std::int64_t{l.complexLength} >> (2 * t)) / 4;
            l.stageTwiddles[t] = at;
            at += 6 * alignUp(m * 4);
        }
    }
    if (real && order >= 1) {
        const std::int64_t count = l.complexLength / 2 + 1;
        l.realTwiddles = at;
        l.realTwiddleStride = alignUp(count * 4) / 4;
        at += 2 * alignUp(count * 4);
    }
    l.specBytes = at;
    // Two split arrays of M values; a complex transform of one value (and
    // so the real ones of one or two) needs none.
    l.workBytes = complexOrder >= 1 ? std::int64_t{l.complexLength} * 2 * 4 + kAlign : 0;
    return l;
}

// exp(-2 pi i k / n) in double precision, for 0 <= k < n, n a power of two.
// The angle is reduced to the first octant with exact integer arithmetic,
// so the values at multiples of n/8 come out exact (0, +-1, +-sqrt(1/2)).
void unitRoot(std::int64_t k, std::int64_t n, double& re, double& im)
{
    const double quarter = 1.5707963267948966;  // pi / 2
    const std::int64_t quadrant = (4 * k) / n;
    const std::int64_t r = 4 * k - quadrant * n;  // angle = (quadrant + r / n) * pi / 2
    double c, s;
    if (2 * r <= n) {
        const double a = quarter * static_cast<double>(r) / static_cast<double>(n);
        c = std::cos(a);
        s = std::sin(a);
    } else {
        const double a = quarter * static_cast<double>(n - r) / static_cast<double>(n);
        c = std::sin(a);
        s = std::cos(a);
    }
    if (r == 0) { c = 1; s = 0; }
    // cos and sin of the full angle from the quadrant's rotation.
    double cf, sf;
    switch (quadrant & 3) {
    case 0: cf = c; sf = s; break;
    case 1: cf = -s; sf = c; break;
    case 2: cf = -c; sf = -s; break;
    default: cf = s; sf = -c; break;
    }
    re = cf;
    im = -sf;
}

float* tableAt(IppsFFTSpec_R_32f* spec, std::int64_t offset)
{
    return reinterpret_cast<float*>(reinterpret_cast<unsigned char*>(spec) + offset);
}

}  // namespace
}  // namespace pictorel::platform

namespace pictorel::platform {
namespace {

IppStatus getSize(int order, int flag, bool real, int* pSpecSize, int* pSpecBufferSize,
                  int* pBufferSize)
{
    if (pSpecSize == nullptr || pSpecBufferSize == nullptr || pBufferSize == nullptr)
        return ippStsNullPtrErr;
    if (const IppStatus st = checkArguments(order, flag, real)) return st;
    const Layout l = layoutFor(order, real);
    // Room to move an unaligned block up to its first 64-byte boundary.
    const std::int64_t specSize = l.specBytes + kAlign;
    if (specSize > INT_MAX || l.workBytes > INT_MAX) return ippStsFftOrderErr;
    *pSpecSize = static_cast<int>(specSize);
    *pSpecBufferSize = 0;
    *pBufferSize = static_cast<int>(l.workBytes);
    return ippStsNoErr;
}

// Builds the plan at the first 64-byte boundary of pSpec and
// returns it, or null with the status in *status.
IppsFFTSpec_R_32f* build(int order, int flag, IppHintAlgorithm hint, bool real, Ipp8u* pSpec,
                         IppStatus* status)
{
    *status = checkArguments(order, flag, real);
    if (*status != ippStsNoErr) return nullptr;
    const Layout l = layoutFor(order, real);

    const std::uintptr_t raw = reinterpret_cast<std::uintptr_t>(pSpec);
    const std::uintptr_t aligned = (raw + kAlign - 1) & ~static_cast<std::uintptr_t>(kAlign - 1);
    auto* spec = reinterpret_cast<IppsFFTSpec_R_32f*>(aligned);
    std::memset(spec, 0, sizeof *spec);

    const std::int64_t n = std::int64_t{1} << order;
    spec->order = order;
    spec->flag = flag;
    spec->hint = static_cast<int>(hint);
    const double byN = 1.0 / static_cast<double>(n);
    const double bySqrtN = 1.0 / std::sqrt(static_cast<double>(n));
    spec->forwardScale = static_cast<float>(flag == IPP_FFT_DIV_FWD_BY_N ? byN
                                            : flag == IPP_FFT_DIV_BY_SQRTN ? bySqrtN : 1.0);
    spec->inverseScale = static_cast<float>(flag == IPP_FFT_DIV_INV_BY_N ? byN
                                            : flag == IPP_FFT_DIV_BY_SQRTN ? bySqrtN : 1.0);
    spec->complexLength = l.complexLength;
    spec->radix4Stages = l.radix4Stages;
    spec->radix2Stage = l.radix2Stage;
    spec->workBytes = static_cast<int>(l.workBytes);
    for (int t = 0; t < 14; ++t) spec->stageTwiddles[t] = l.stageTwiddles[t];
    spec->realTwiddles = l.realTwiddles;
    spec->realTwiddleStride = l.realTwiddleStride;

    // Stage t of the complex transform has length n_t = M / 4^t; its
    // twiddles are W_{n_t}^{p}, W_{n_t}^{2p}, W_{n_t}^{3p}, p < n_t / 4.
    for (int t = 0; t < l.radix4Stages; ++t) {
        const std::int64_t len = std::int64_t{l.complexLength} >> (2 * t);
        const std::int64_t m = len / 4;
        const std::int64_t stride = alignUp(m * 4) / 4;
        float* w = tableAt(spec, l.stageTwiddles[t]);
        for (std::int64_t p = 0; p < m; ++p) {
            for (int j = 1; j <= 3; ++j) {
                double re, im;
                unitRoot(j * p, len, re, im);
                w[(2 * (j - 1)) * stride + p] = static_cast<float>(re);
                w[(2 * (j - 1) + 1) * stride + p] = static_cast<float>(im);
            }
        }
    }
    if (real && order >= 1) {
        float* wr = tableAt(spec, l.realTwiddles);
        float* wi = wr + l.realTwiddleStride;
        for (std::int64_t k = 0; k <= l.complexLength / 2; ++k) {
            double re, im;
            unitRoot(k, n, re, im);
            wr[k] = static_cast<float>(re);
            wi[k] = static_cast<float>(im);
        }
    }
    spec->magic = real ? kFftSpecMagic : kFftComplexSpecMagic;
    return spec;
}

}  // namespace
}  // namespace pictorel::platform

IppStatus ippsFFTGetSize_R_32f(int order, int flag, IppHintAlgorithm /*hint*/, int* pSpecSize,
                               int* pSpecBufferSize, int* pBufferSize)
{
    return pictorel::platform::getSize(order, flag, true, pSpecSize, pSpecBufferSize, pBufferSize);
}

IppStatus ippsFFTGetSize_C_32f(int order, int flag, IppHintAlgorithm /*hint*/, int* pSpecSize,
                               int* pSpecBufferSize, int* pBufferSize)
{
    return pictorel::platform::getSize(order, flag, false, pSpecSize, pSpecBufferSize, pBufferSize);
}

IppStatus ippsFFTInit_R_32f(IppsFFTSpec_R_32f** ppFFTSpec, int order, int flag,
                            IppHintAlgorithm hint, Ipp8u* pSpec, Ipp8u* /*pSpecBuffer*/)
{
    if (ppFFTSpec == nullptr || pSpec == nullptr) return ippStsNullPtrErr;
    IppStatus status = ippStsNoErr;
    IppsFFTSpec_R_32f* spec = pictorel::platform::build(order, flag, hint, true, pSpec, &status);
    if (spec != nullptr) *ppFFTSpec = spec;
    return status;
}

IppStatus ippsFFTInit_C_32f(IppsFFTSpec_C_32f** ppFFTSpec, int order, int flag,
                            IppHintAlgorithm hint, Ipp8u* pSpec, Ipp8u* /*pSpecBuffer*/)
{
    if (ppFFTSpec == nullptr || pSpec == nullptr) return ippStsNullPtrErr;
    IppStatus status = ippStsNoErr;
    IppsFFTSpec_R_32f* spec = pictorel::platform::build(order, flag, hint, false, pSpec, &status);
    if (spec != nullptr) *ppFFTSpec = reinterpret_cast<IppsFFTSpec_C_32f*>(spec);
    return status;
}
