// Pack-layout spectrum products and the complex interleave (see
// platform/packed.h). One bin product serves both, with the second operand
// conjugated or not.
#include "platform/kernels/kernel.h"

#include "platform/math_functions.h"
#include "platform/packed.h"

namespace PICTOREL_ISA_NAMESPACE {
namespace {

using namespace pictorel::platform;

// (a + bi) * (c + di), or * (c - di) when Conj; in double, rounded once.
template <bool Conj>
inline void bin(double a, double b, double c, double e, Ipp32f* d) noexcept
{
    // For 1 + 2i and 3 + 4i the plain product is -5 + 10i and the conjugated one 11 + 2i. A
    // product of two floats is exact in double, so the sum loses little even when the two terms
    // nearly cancel.
    const double re = Conj ? a * c + b * e : a * c - b * e;
    const double im = Conj ? b * c - a * e : a * e + b * c;
    d[0] = static_cast<Ipp32f>(re);
    d[1] = static_cast<Ipp32f>(im);
}

// The Pack spectrum product d = x * y (or x * conj(y)) of len entries
// `stride` floats apart; the real-only bins are the first entry and, for an
// even length, the last. y (or x) may be the destination itself: each bin
// is read whole before it is written.
template <bool Conj>
void packProduct(const Ipp32f* x, const Ipp32f* y, Ipp32f* d, int len, std::ptrdiff_t stride = 1)
{
    d[0] = static_cast<Ipp32f>(static_cast<double>(x[0]) * y[0]);
    // The count leaves out the real-only entries. A length of 8 has 3 pairs in entries 1 to 6 plus
    // the real entry 7, a length of 7 has the same 3 pairs and nothing after them, and lengths 1
    // and 2 have no pairs.
    const std::ptrdiff_t bins = (len - 1) / 2;
    if (stride == 1) {
        for (std::ptrdiff_t k = 0; k < bins; ++k)
            bin<Conj>(x[2 * k + 1], x[2 * k + 2], y[2 * k + 1], y[2 * k + 2], d + 2 * k + 1);
    } else {
        for (std::ptrdiff_t k = 0; k < bins; ++k) {
            // The two halves of a bin lie stride floats apart here, while bin writes two adjacent
            // floats, so the result passes through a small array.
            const std::ptrdiff_t re = (2 * k + 1) * stride, im = re + stride;
            Ipp32f out[2];
            bin<Conj>(x[re], x[im], y[re], y[im], out);
            d[re] = out[0];
            d[im] = out[1];
        }
    }
    const std::ptrdiff_t last = (len - 1) * stride;
    if (len % 2 == 0) d[last] = static_cast<Ipp32f>(static_cast<double>(x[last]) * y[last]);
}

// The frequency F(u, v) of a packed W x H spectrum, in double.
struct Packed {
    const Ipp32f* p;
    // The step is in bytes, as rowAt takes it; w and h are the full spectrum size, which decides
    // where the real-only bins sit.
    int step, w, h;
    double at(int x, int y) const noexcept { return rowAt(p, step, y)[x]; }
    // Column c (0, or W-1 for an even W) holds F(u, v) packed down the column.
    void column(int c, int v, double& re, double& im) const noexcept
    {
        // The real-only bins: v = 0 sits in row 0 and, for an even height, v = h / 2 in the last
        // row. Both have a zero imaginary part that the layout does not store.
        if (v == 0 || (h % 2 == 0 && v == h / 2)) {
            re = at(c, v == 0 ? 0 : h - 1);
            im = 0.0;
        } else if (v <= (h - 1) / 2) {
            re = at(c, 2 * v - 1);
            im = at(c, 2 * v);
        } else {
            // The upper half of the column is not stored but is the conjugate of the lower half.
            // With h = 6, v = 4 mirrors v = 2, so it reads rows 3 and 4 and negates the second.
            re = at(c, 2 * (h - v) - 1);
            im = -at(c, 2 * (h - v));
        }
    }
    void frequency(int u, int v, double& re, double& im) const noexcept
    {
        // These two columns are their own mirror under u -> W - u, so their redundancy runs along
        // v and they are packed downwards; the other columns hold re and im side by side for every
        // v.
        if (u == 0 || (w % 2 == 0 && u == w / 2)) {
            column(u == 0 ? 0 : w - 1, v, re, im);
        } else if (u <= (w - 1) / 2) {
            re = at(2 * u - 1, v);
            im = at(2 * u, v);
        } else {
            // The spectrum of a real image satisfies F(u, v) = conj(F(W - u, H - v)), so the right
            // half is read from the left. With w = h = 8, F(6, 3) comes from columns 3 and 4 of
            // row 5, the second negated. Row 0 mirrors itself; h - 0 would lie past the last row.
            const int vm = v == 0 ? 0 : h - v;
            re = at(2 * (w - u) - 1, vm);
            im = -at(2 * (w - u), vm);
        }
    }
};

// The work splits by column: the first loop covers the interior pairs row by row, the second the
// one or two edge columns. Neither writes a column the other reads, so the destination may be one
// of the sources when it has the same start and step.
template <bool Conj>
IppStatus imagePackProduct(const Ipp32f* pSrc1, int src1Step, const Ipp32f* pSrc2, int src2Step, Ipp32f* pDst,
                           int dstStep, IppiSize roi)
{
    if (const IppStatus s = checkTwoSources(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roi, 4, 4))
        return s;
    const int w = roi.width, h = roi.height;
    // The complex pairs of every row, columns 1 .. 2 ((W - 1) / 2).
    const std::ptrdiff_t bins = (w - 1) / 2;
    for (int y = 0; y < h; ++y) {
        // Skips column 0, so pair k lies at offsets 2k and 2k + 1. Widths 1 and 2 have no pairs
        // and leave all the work to the edge columns.
        const Ipp32f* x = rowAt(pSrc1, src1Step, y) + 1;
        const Ipp32f* z = rowAt(pSrc2, src2Step, y) + 1;
        Ipp32f* d = rowAt(pDst, dstStep, y) + 1;
        for (std::ptrdiff_t k = 0; k < bins; ++k) bin<Conj>(x[2 * k], x[2 * k + 1], z[2 * k], z[2 * k + 1], d + 2 * k);
    }
    // Columns 0 and (even W) W - 1: Pack spectra down the column. The steps
    // are whole floats apart only when equal; otherwise walk by rows.
    for (int k = 0; k < (w % 2 == 0 ? 2 : 1); ++k) {  // column 0, then (even W) W - 1
        const int c = k == 0 ? 0 : w - 1;
        // packProduct takes one stride in floats for all three images, so the byte steps must
        // agree and be a multiple of 4.
        if (src1Step == dstStep && src2Step == dstStep && dstStep % 4 == 0) {
            packProduct<Conj>(pSrc1 + c, pSrc2 + c, pDst + c, h, dstStep / 4);
        } else {
            auto x = [&](int y) { return static_cast<double>(rowAt(pSrc1, src1Step, y)[c]); };
            auto z = [&](int y) { return static_cast<double>(rowAt(pSrc2, src2Step, y)[c]); };
            auto d = [&](int y) -> Ipp32f& { return rowAt(pDst, dstStep, y)[c]; };
            d(0) = static_cast<Ipp32f>(x(0) * z(0));
            for (int k = 1; 2 * k < h; ++k) {
                Ipp32f out[2];
                // Both rows of the pair are read before either is written, which keeps a
                // destination that is also a source correct.
                bin<Conj>(x(2 * k - 1), x(2 * k), z(2 * k - 1), z(2 * k), out);
                d(2 * k - 1) = out[0];
                d(2 * k) = out[1];
            }
            if (h % 2 == 0) d(h - 1) = static_cast<Ipp32f>(x(h - 1) * z(h - 1));
        }
    }
    return ippStsNoErr;
}

// out[v][u] = f(Re F(u, v), Im F(u, v)) for the whole grid, converted to
// the destination's element type TD.
template <class TD, class F>
IppStatus packGrid(const Ipp32f* pSrc, int srcStep, TD* pDst, int dstStep, IppiSize roi, F f)
{
    constexpr int kDstBytes = static_cast<int>(sizeof(TD));
    if (const IppStatus s = checkImages(pSrc, srcStep, pDst, dstStep, roi, 4, kDstBytes)) return s;
    const Packed p{pSrc, srcStep, roi.width, roi.height};
    for (int v = 0; v < roi.height; ++v) {
        TD* d = rowAt(pDst, dstStep, v);
        for (int u = 0; u < roi.width; ++u) {
            // Filled in by frequency on each of its paths, so f sees a complete value for every u
            // and v, including those the packed layout leaves out.
            double re, im;
            p.frequency(u, v, re, im);
            d[u] = static_cast<TD>(f(re, im));
        }
    }
    return ippStsNoErr;
}

// The counterpart of packGrid for a source that already stores every complex value, so no symmetry
// is applied and each pixel depends on its own input alone.
template <class F>
IppStatus complexGrid(const Ipp32fc* pSrc, int srcStep, Ipp32f* pDst, int dstStep, IppiSize roi, F f)
{
    if (const IppStatus s = checkImages(pSrc, srcStep, pDst, dstStep, roi, 8, 4)) return s;
    for (int y = 0; y < roi.height; ++y) {
        const Ipp32fc* __restrict s = rowAt(pSrc, srcStep, y);
        Ipp32f* __restrict d = rowAt(pDst, dstStep, y);
        for (int x = 0; x < roi.width; ++x) d[x] = static_cast<Ipp32f>(f(s[x].re, s[x].im));
    }
    return ippStsNoErr;
}

struct Magnitude {
    double operator()(double re, double im) const noexcept { return math::hypotOfFloats(re, im); }
};
struct Phase {
    // The arguments swap places: the functor is called with (re, im), while atan2 takes the
    // imaginary part first.
    double operator()(double re, double im) const noexcept { return math::atan2OfFloats(im, re); }
};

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
    // The in-place operand is the conjugated one: the result is pSrc * conj(pSrcDst). Swapping the
    // first two arguments would negate every imaginary part.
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

IppStatus ippiMulPack_32f_C1R(const Ipp32f* pSrc1, int src1Step, const Ipp32f* pSrc2, int src2Step,
                              Ipp32f* pDst, int dstStep, IppiSize roi)
{
    return imagePackProduct<false>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roi);
}
IppStatus ippiMulPackConj_32f_C1R(const Ipp32f* pSrc1, int src1Step, const Ipp32f* pSrc2, int src2Step,
                                  Ipp32f* pDst, int dstStep, IppiSize roi)
{
    return imagePackProduct<true>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roi);
}
IppStatus ippiMagnitudePack_32f_C1R(const Ipp32f* pSrc, int srcStep, Ipp32f* pDst, int dstStep, IppiSize roi)
{
    return packGrid(pSrc, srcStep, pDst, dstStep, roi, Magnitude{});
}
IppStatus ippiPhasePack_32f_C1R(const Ipp32f* pSrc, int srcStep, Ipp32f* pDst, int dstStep, IppiSize roi)
{
    return packGrid(pSrc, srcStep, pDst, dstStep, roi, Phase{});
}
IppStatus ippiMagnitude_32fc32f_C1R(const Ipp32fc* pSrc, int srcStep, Ipp32f* pDst, int dstStep, IppiSize roi)
{
    return complexGrid(pSrc, srcStep, pDst, dstStep, roi, Magnitude{});
}
IppStatus ippiPhase_32fc32f_C1R(const Ipp32fc* pSrc, int srcStep, Ipp32f* pDst, int dstStep, IppiSize roi)
{
    return complexGrid(pSrc, srcStep, pDst, dstStep, roi, Phase{});
}

IppStatus ippiPackToCplxExtend_32f32fc_C1R(const Ipp32f* pSrc, IppiSize roi, int srcStep, Ipp32fc* pDst,
                                           int dstStep)
{
    // The functor returns the pair itself, so the cast to TD in packGrid changes nothing; the
    // mirrored half is filled with conjugates by Packed::frequency.
    return packGrid(pSrc, srcStep, pDst, dstStep, roi, [](double re, double im) {
        return Ipp32fc{static_cast<Ipp32f>(re), static_cast<Ipp32f>(im)};
    });
}

// Keeps only the non-redundant half. Values at u > W / 2 are never read, so a source without
// conjugate symmetry loses them without an error.
IppStatus ippiCplxExtendToPack_32fc32f_C1R(const Ipp32fc* pSrc, int srcStep, IppiSize roi, Ipp32f* pDst,
                                           int dstStep)
{
    if (const IppStatus s = checkImages(pSrc, srcStep, pDst, dstStep, roi, 8, 4)) return s;
    const int w = roi.width, h = roi.height;
    for (int v = 0; v < h; ++v) {
        const Ipp32fc* s = rowAt(pSrc, srcStep, v);
        Ipp32f* d = rowAt(pDst, dstStep, v);
        // With w = 6, u = 1 and 2 fill columns 1 to 4, leaving columns 0 and 5 to the loop below.
        for (int u = 1; 2 * u < w; ++u) {
            d[2 * u - 1] = s[u].re;
            d[2 * u] = s[u].im;
        }
    }
    for (int k = 0; k < (w % 2 == 0 ? 2 : 1); ++k) {  // column 0, then (even W) W - 1
        const int c = k == 0 ? 0 : w - 1;
        // Packed column W - 1 holds the frequency u = W / 2, so source and destination column
        // differ: for w = 6, column 5 is filled from u = 3.
        const int u = c == 0 ? 0 : w / 2;
        auto f = [&](int v) -> const Ipp32fc& { return rowAt(pSrc, srcStep, v)[u]; };
        auto d = [&](int y) -> Ipp32f& { return rowAt(pDst, dstStep, y)[c]; };
        // Only the real part has a place in the layout; an imaginary part here, or at v = h / 2
        // below, is dropped.
        d(0) = f(0).re;
        for (int v = 1; 2 * v < h; ++v) {
            d(2 * v - 1) = f(v).re;
            d(2 * v) = f(v).im;
        }
        if (h % 2 == 0) d(h - 1) = f(h / 2).re;
    }
    return ippStsNoErr;
}

}  // namespace PICTOREL_ISA_NAMESPACE
