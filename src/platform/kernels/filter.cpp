// Neighbourhood filters (see platform/filter.h) on one row kernel.
//
// A filter is a list of taps, each a coefficient and an offset (dy, dx) from
// the destination pixel, summed in the list's order. The row kernel works on
// chunks of a destination row: the first tap sets the chunk's accumulators,
// each further tap adds its products, one contiguous loop per tap, so every
// destination element gets its sum in exactly the list's order whatever the
// vector width; a final function turns each sum into the destination
// element. What differs between filters is only
//  - the taps: a caller's kernel (rotated), a fixed table, a line of
//    Gaussian weights;
//  - the accumulator: float, or an integer type wide enough for the exact
//    sum;
//  - the source access: the caller's rows and margin, rows framed by
//    replicated edge pixels or by a constant (built one row at a time in the
//    work buffer), or rows clamped to the image;
//  - the final function: identity, rounding and saturation, an exact
//    quotient.
#include "platform/kernels/kernel.h"

#include <cmath>

#include "platform/filter.h"
#include "platform/saturate.h"

namespace PICTOREL_ISA_NAMESPACE {
namespace {

using namespace pictorel::platform;

// Elements of a row chunk: the accumulators of a chunk stay in the
// first-level cache while the taps run over it.
constexpr std::ptrdiff_t kChunk = 512;

// A coefficient of 1: the product is the source element itself.
struct One {};

template <class Acc, class K, class S>
inline Acc product(K c, S s) noexcept
{
    if constexpr (std::is_same_v<K, One>)
        return static_cast<Acc>(s);
    else
        return static_cast<Acc>(static_cast<Acc>(c) * static_cast<Acc>(s));
}

template <class Acc, class K, class S>
inline void tapFirst(Acc* __restrict acc, const S* __restrict p, K c, std::ptrdiff_t n) noexcept
{
    for (std::ptrdiff_t i = 0; i < n; ++i) acc[i] = product<Acc>(c, p[i]);
}

// Adds the products of up to four taps, one after the other: each element
// gets ((acc + t0) + t1) + ..., the same sum as one pass per tap, with one
// load and store of the accumulators instead of four.
template <int N, class Acc, class K, class S>
inline void tapAdd(Acc* __restrict acc, const S* const* p, const K* c, std::ptrdiff_t n) noexcept
{
    const S* __restrict p0 = p[0];
    const S* __restrict p1 = p[N > 1 ? 1 : 0];
    const S* __restrict p2 = p[N > 2 ? 2 : 0];
    const S* __restrict p3 = p[N > 3 ? 3 : 0];
    const K c0 = c[0], c1 = c[N > 1 ? 1 : 0], c2 = c[N > 2 ? 2 : 0], c3 = c[N > 3 ? 3 : 0];
    for (std::ptrdiff_t i = 0; i < n; ++i) {
        Acc a = static_cast<Acc>(acc[i] + product<Acc>(c0, p0[i]));
        if constexpr (N > 1) a = static_cast<Acc>(a + product<Acc>(c1, p1[i]));
        if constexpr (N > 2) a = static_cast<Acc>(a + product<Acc>(c2, p2[i]));
        if constexpr (N > 3) a = static_cast<Acc>(a + product<Acc>(c3, p3[i]));
        acc[i] = a;
    }
}

// ---- taps -----------------------------------------------------------------------

// A caller's kernel, in storage order: cell (i, j) weighs the source pixel at
// (x + anchor.x - i, y + anchor.y - j).
template <class K>
struct KernelTaps {
    using Coef = K;
    const K* kernel;
    int width, height, anchorX, anchorY;
    template <class F>
    void forEach(F&& f) const
    {
        for (int j = 0; j < height; ++j)
            for (int i = 0; i < width; ++i)
                f(anchorY - j, anchorX - i, kernel[static_cast<std::ptrdiff_t>(j) * width + i]);
    }
};

template <class K>
struct Tap {
    int dy, dx;
    K c;
};

// A fixed table, the non-zero cells of a (2r+1) x (2r+1) mask in raster order.
template <class K, int R>
struct TableTaps {
    using Coef = K;
    static constexpr int kSide = 2 * R + 1;
    Tap<K> taps[kSide * kSide];
    int count;
    template <class F>
    void forEach(F&& f) const
    {
        for (int t = 0; t < count; ++t) f(taps[t].dy, taps[t].dx, taps[t].c);
    }
};

// The table of out(x, y) = sum of cell(j, i) * src(x + i, y + j), i, j from -R to R.
template <class K, int R, class Cell>
constexpr TableTaps<K, R> table(Cell cell)
{
    TableTaps<K, R> t{};
    t.count = 0;
    for (int j = -R; j <= R; ++j)
        for (int i = -R; i <= R; ++i) {
            const int c = cell(j, i);
            if (c != 0) t.taps[t.count++] = Tap<K>{j, i, static_cast<K>(c)};
        }
    return t;
}

template <int R>
constexpr TableTaps<One, R> boxTable()
{
    TableTaps<One, R> t{};
    t.count = 0;
    for (int j = -R; j <= R; ++j)
        for (int i = -R; i <= R; ++i) t.taps[t.count++] = Tap<One>{j, i, One{}};
    return t;
}

// The one-dimensional factors of the tables, indexed k + R.
constexpr int kSmooth3[3] = {1, 2, 1};
constexpr int kSmooth5[5] = {1, 4, 6, 4, 1};
constexpr int kDiff3[3] = {-1, 0, 1};
constexpr int kDiff5[5] = {-1, -2, 0, 2, 1};
constexpr int kSecond3[3] = {1, -2, 1};
constexpr int kSecond5[5] = {1, 0, -2, 0, 1};

template <int R>
constexpr int smooth(int k) { return R == 1 ? kSmooth3[k + 1] : kSmooth5[k + 2]; }
template <int R>
constexpr int diff(int k) { return R == 1 ? kDiff3[k + 1] : kDiff5[k + 2]; }
template <int R>
constexpr int second(int k) { return R == 1 ? kSecond3[k + 1] : kSecond5[k + 2]; }

constexpr int kLaplace5[5][5] = {{-1, -3, -4, -3, -1},
                                 {-3, 0, 6, 0, -3},
                                 {-4, 6, 20, 6, -4},
                                 {-3, 0, 6, 0, -3},
                                 {-1, -3, -4, -3, -1}};

// The masks: Mask::taps<K, R>() is the table with coefficients of type K
// (the box: coefficients of 1, scaled after the sum).
struct LaplaceMask {
    static constexpr bool kBox = false;
    template <class K, int R>
    static constexpr TableTaps<K, R> taps()
    {
        if constexpr (R == 1)
            return table<K, 1>([](int j, int i) { return j == 0 && i == 0 ? 8 : -1; });
        else
            return table<K, 2>([](int j, int i) { return kLaplace5[j + 2][i + 2]; });
    }
};
struct HipassMask {
    static constexpr bool kBox = false;
    template <class K, int R>
    static constexpr TableTaps<K, R> taps()
    {
        if constexpr (R == 1)
            return LaplaceMask::taps<K, 1>();
        else
            return table<K, 2>([](int j, int i) { return j == 0 && i == 0 ? 24 : -1; });
    }
};
struct GaussMask {
    static constexpr bool kBox = false;
    template <class K, int R>
    static constexpr TableTaps<K, R> taps()
    {
        return table<K, R>([](int j, int i) { return smooth<R>(j) * smooth<R>(i); });
    }
};
struct SobelHorizMask {
    static constexpr bool kBox = false;
    template <class K, int R>
    static constexpr TableTaps<K, R> taps()
    {
        return table<K, R>([](int j, int i) { return diff<R>(j) * smooth<R>(i); });
    }
};
struct SobelNegVertMask {
    static constexpr bool kBox = false;
    template <class K, int R>
    static constexpr TableTaps<K, R> taps()
    {
        return table<K, R>([](int j, int i) { return smooth<R>(j) * diff<R>(i); });
    }
};
struct SobelVertMask {
    static constexpr bool kBox = false;
    template <class K, int R>
    static constexpr TableTaps<K, R> taps()
    {
        return table<K, R>([](int j, int i) { return -smooth<R>(j) * diff<R>(i); });
    }
};
struct SobelCrossMask {
    static constexpr bool kBox = false;
    template <class K, int R>
    static constexpr TableTaps<K, R> taps()
    {
        return table<K, R>([](int j, int i) { return -diff<R>(j) * diff<R>(i); });
    }
};
struct LaplacianMask {
    static constexpr bool kBox = false;
    template <class K, int R>
    static constexpr TableTaps<K, R> taps()
    {
        return table<K, R>(
            [](int j, int i) { return second<R>(j) * smooth<R>(i) + smooth<R>(j) * second<R>(i); });
    }
};
struct BoxMask {
    static constexpr bool kBox = true;
    template <class K, int R>
    static constexpr TableTaps<One, R> taps() { return boxTable<R>(); }
};

// A line of weights g[0..2r], vertical (dy = k) or horizontal (dx = k),
// k = -r..r.
template <class K>
struct LineTaps {
    using Coef = K;
    const K* weights;
    int r;
    bool vertical;
    template <class F>
    void forEach(F&& f) const
    {
        for (int k = -r; k <= r; ++k) f(vertical ? k : 0, vertical ? 0 : k, weights[k + r]);
    }
};

// ---- source access ------------------------------------------------------------------
// row(sy) is the element of column 0 of source row sy; the taps read it at
// offsets dx * channels, within what the access provides.

// The caller's image with its margin around the region.
template <class S>
struct MarginRows {
    const S* base;
    int step;
    void prepare(int) {}
    const S* row(int sy) const { return rowAt(base, step, sy); }
};

// The caller's rows, a row above or below the image replaced by the nearest
// one of the image (no column outside is read).
struct ClampedRows {
    const float* base;
    int step, height;
    void prepare(int) {}
    const float* row(int sy) const
    {
        return rowAt(base, step, sy < 0 ? 0 : (sy >= height ? height - 1 : sy));
    }
};

// One row (the Gaussian's column sums, already framed).
template <class S>
struct SingleRow {
    const S* data;
    void prepare(int) {}
    const S* row(int) const { return data; }
};

// Another access moved along its rows by `offset` elements.
template <class Access>
struct Shifted {
    const Access& inner;
    std::ptrdiff_t offset;
    auto row(int sy) const { return inner.row(sy) + offset; }
};

// Rows of the image framed by r replicated edge pixels or by r constant
// values on each side, built in the work buffer: a ring of 2r + 1 framed
// rows (source row sy in slot sy mod (2r + 1)) and a row of the constant.
struct FramedRows {
    const float* src;
    int srcStep, width, height, r;
    bool constant;
    float value;
    float* ring;        // (2r + 1) rows of `pitch` floats
    float* constRow;    // one row of `pitch` floats
    std::ptrdiff_t pitch;
    int held[5];        // the source row in each slot, -1 for none

    void init()
    {
        for (int& h : held) h = -1;
        for (std::ptrdiff_t i = 0; i < pitch; ++i) constRow[i] = value;
    }
    int slot(int sy) const { return sy % (2 * r + 1); }
    void frame(int sy)
    {
        float* __restrict d = ring + slot(sy) * pitch;
        const float* __restrict s = rowAt(src, srcStep, sy);
        const float left = constant ? value : s[0];
        const float right = constant ? value : s[width - 1];
        for (int i = 0; i < r; ++i) d[i] = left;
        std::memcpy(d + r, s, static_cast<std::size_t>(width) * sizeof(float));
        for (int i = 0; i < r; ++i) d[r + width + i] = right;
        held[slot(sy)] = sy;
    }
    void prepare(int y)
    {
        const int lo = y - r < 0 ? 0 : y - r;
        const int hi = y + r >= height ? height - 1 : y + r;
        for (int sy = lo; sy <= hi; ++sy)
            if (held[slot(sy)] != sy) frame(sy);
    }
    const float* row(int sy) const
    {
        if (sy < 0 || sy >= height) {
            if (constant) return constRow + r;
            sy = sy < 0 ? 0 : height - 1;
        }
        return ring + slot(sy) * pitch + r;
    }
};

// ---- the row kernel and the image walk -------------------------------------------------

// Destination elements d[0..n) of row y: the taps' sums over `src`, through fin.
template <class Acc, int C, class Access, class Taps, class D, class Fin>
void filterRow(const Access& src, int y, D* __restrict d, std::ptrdiff_t n, const Taps& taps, Fin fin)
{
    using S = std::remove_cv_t<std::remove_pointer_t<decltype(src.row(0))>>;
    using K = typename Taps::Coef;
    alignas(64) Acc acc[kChunk];
    for (std::ptrdiff_t e0 = 0; e0 < n; e0 += kChunk) {
        const std::ptrdiff_t len = n - e0 < kChunk ? n - e0 : kChunk;
        bool first = true;
        const S* ps[4];
        K cs[4];
        int pending = 0;
        auto flush = [&] {
            switch (pending) {
            case 1: tapAdd<1>(acc, ps, cs, len); break;
            case 2: tapAdd<2>(acc, ps, cs, len); break;
            case 3: tapAdd<3>(acc, ps, cs, len); break;
            case 4: tapAdd<4>(acc, ps, cs, len); break;
            default: break;
            }
            pending = 0;
        };
        taps.forEach([&](int dy, int dx, K c) {
            const S* p = src.row(y + dy) + static_cast<std::ptrdiff_t>(dx) * C + e0;
            if (first) {
                tapFirst(acc, p, c, len);
                first = false;
                return;
            }
            ps[pending] = p;
            cs[pending] = c;
            if (++pending == 4) flush();
        });
        flush();
        if (first)
            for (std::ptrdiff_t i = 0; i < len; ++i) acc[i] = Acc(0);
        D* __restrict out = d + e0;
        for (std::ptrdiff_t i = 0; i < len; ++i) out[i] = fin(acc[i]);
    }
}

template <class Acc, int C, class T, class Access, class Taps, class Fin>
void filterImage(Access& src, T* pDst, int dstStep, IppiSize roi, const Taps& taps, Fin fin)
{
    const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(roi.width) * C;
    for (int y = 0; y < roi.height; ++y) {
        src.prepare(y);
        filterRow<Acc, C>(src, y, rowAt(pDst, dstStep, y), n, taps, fin);
    }
}

// A step of at least 1 that holds `pixels` pixels (counted in 64 bits).
constexpr bool stepHolds(int step, std::int64_t pixels, int pixelBytes)
{
    return step >= 1 && pixels * pixelBytes <= step;
}

template <class T>
struct Identity {
    T operator()(T v) const { return v; }
};

// ---- kernel filters -----------------------------------------------------------------------

template <class T, int C, class K>
IppStatus checkKernelFilter(const T* pSrc, int srcStep, const T* pDst, int dstStep, IppiSize roi,
                            const K* pKernel, IppiSize kernelSize)
{
    constexpr int pixelBytes = static_cast<int>(sizeof(T)) * C;
    if (pSrc == nullptr || pDst == nullptr || pKernel == nullptr) return ippStsNullPtrErr;
    if (!sizeOk(roi) || !sizeOk(kernelSize)) return ippStsSizeErr;
    if (!stepHolds(srcStep, std::int64_t{roi.width} + kernelSize.width - 1, pixelBytes) ||
        !stepHolds(dstStep, roi.width, pixelBytes))
        return ippStsStepErr;
    return ippStsNoErr;
}

// Int kernel: the exact sum in the narrowest of int32 and int64 that holds
// every partial sum (bounded by the sum of |coefficients| times the largest
// pixel), then the quotient by the divisor, rounded and saturated. A double
// quotient rounds like the exact one: sums below 2^53 convert exactly, and
// a non-tie quotient of at most 2^16 lies at least 2^-32 from a rounding
// boundary, far more than the double's error; larger quotients saturate
// either way.
template <class T, int C>
IppStatus filterInt(const T* pSrc, int srcStep, T* pDst, int dstStep, IppiSize roi,
                    const Ipp32s* pKernel, IppiSize kernelSize, IppiPoint anchor, int divisor)
{
    if (IppStatus st = checkKernelFilter<T, C>(pSrc, srcStep, pDst, dstStep, roi, pKernel, kernelSize))
        return st;
    if (divisor == 0) return ippStsDivisorErr;

    constexpr std::uint64_t kMaxPixel = std::numeric_limits<T>::max();
    constexpr std::uint64_t kLimit = (std::uint64_t{1} << 62) / kMaxPixel;
    const std::int64_t cells = std::int64_t{kernelSize.width} * kernelSize.height;
    std::uint64_t magnitude = 0;
    for (std::int64_t k = 0; k < cells && magnitude <= kLimit; ++k) {
        const std::int64_t c = pKernel[k];
        magnitude += static_cast<std::uint64_t>(c < 0 ? -c : c);
    }
    if (magnitude > kLimit) return ippStsBadArgErr;

    MarginRows<T> src{pSrc, srcStep};
    const KernelTaps<Ipp32s> taps{pKernel, kernelSize.width, kernelSize.height, anchor.x, anchor.y};
    const double dv = divisor;
    auto run = [&](auto zero) {
        using Acc = decltype(zero);
        if (divisor == 1)
            filterImage<Acc, C>(src, pDst, dstStep, roi, taps, [](Acc a) { return saturateIn<T, Acc>(a); });
        else
            filterImage<Acc, C>(src, pDst, dstStep, roi, taps,
                                [dv](Acc a) { return roundSaturate<T>(static_cast<double>(a) / dv); });
    };
    if (magnitude * kMaxPixel <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
        run(std::int32_t{});
    else
        run(std::int64_t{});
    return ippStsNoErr;
}

// Float kernel: the float sum in storage order; integer images round it to
// nearest (ties to even) and saturate, NaN giving 0.
template <class T, int C>
IppStatus filterFloat(const T* pSrc, int srcStep, T* pDst, int dstStep, IppiSize roi,
                      const Ipp32f* pKernel, IppiSize kernelSize, IppiPoint anchor)
{
    if (IppStatus st = checkKernelFilter<T, C>(pSrc, srcStep, pDst, dstStep, roi, pKernel, kernelSize))
        return st;
    MarginRows<T> src{pSrc, srcStep};
    const KernelTaps<Ipp32f> taps{pKernel, kernelSize.width, kernelSize.height, anchor.x, anchor.y};
    if constexpr (std::is_same_v<T, Ipp32f>)
        filterImage<float, C>(src, pDst, dstStep, roi, taps, Identity<float>{});
    else
        filterImage<float, C>(src, pDst, dstStep, roi, taps,
                              [](float a) { return roundSaturateFloat<T>(a); });
    return ippStsNoErr;
}

// ---- fixed masks ---------------------------------------------------------------------------

constexpr int maskRadius(IppiMaskSize mask)
{
    return mask == ippMskSize3x3 ? 1 : (mask == ippMskSize5x5 ? 2 : 0);
}

// Checks, then run(radius constant) on the caller's margin.
template <class T, int C, class Run>
IppStatus fixedMask(const T* pSrc, int srcStep, const T* pDst, int dstStep, IppiSize roi,
                    IppiMaskSize mask, Run run)
{
    constexpr int pixelBytes = static_cast<int>(sizeof(T)) * C;
    if (pSrc == nullptr || pDst == nullptr) return ippStsNullPtrErr;
    if (!sizeOk(roi)) return ippStsSizeErr;
    const int r = maskRadius(mask);
    if (r == 0) return ippStsMaskSizeErr;
    if (!stepHolds(srcStep, std::int64_t{roi.width} + 2 * r, pixelBytes) ||
        !stepHolds(dstStep, roi.width, pixelBytes))
        return ippStsStepErr;
    if (r == 1)
        run(std::integral_constant<int, 1>{});
    else
        run(std::integral_constant<int, 2>{});
    return ippStsNoErr;
}

// The float box scales its plain sum (in raster order) by the float
// nearest 1/9 (1/25); the other float masks keep their sums.
template <int R>
inline constexpr float kBoxScale = 1.0f / static_cast<float>((2 * R + 1) * (2 * R + 1));

template <class Mask, int R>
constexpr auto floatFinish()
{
    if constexpr (Mask::kBox)
        return [](float a) { return a * kBoxScale<R>; };
    else
        return Identity<float>{};
}

template <int C, class Mask>
IppStatus floatMask(const Ipp32f* pSrc, int srcStep, Ipp32f* pDst, int dstStep, IppiSize roi,
                    IppiMaskSize mask)
{
    return fixedMask<Ipp32f, C>(pSrc, srcStep, pDst, dstStep, roi, mask, [&](auto radius) {
        constexpr int R = decltype(radius)::value;
        static constexpr auto taps = Mask::template taps<Ipp32f, R>();
        MarginRows<Ipp32f> src{pSrc, srcStep};
        filterImage<float, C>(src, pDst, dstStep, roi, taps, floatFinish<Mask, R>());
    });
}

// Integer masks that are outer products sum exactly, so their sum is the
// row pass over the column pass: per chunk of a row, the column sums of the
// chunk and its r pixels on each side, then the row sums of those.
template <class Acc, int C, class T, class K, class Fin>
void separableImage(const T* pSrc, int srcStep, T* pDst, int dstStep, IppiSize roi, const K* weights,
                    int r, Fin fin)
{
    const MarginRows<T> src{pSrc, srcStep};
    const LineTaps<K> vertical{weights, r, true}, horizontal{weights, r, false};
    const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(roi.width) * C, rc = static_cast<std::ptrdiff_t>(r) * C;
    constexpr std::ptrdiff_t kPart = kChunk - 4 * C;
    alignas(64) Acc sums[kChunk];
    for (int y = 0; y < roi.height; ++y) {
        T* d = rowAt(pDst, dstStep, y);
        for (std::ptrdiff_t e0 = 0; e0 < n; e0 += kPart) {
            const std::ptrdiff_t len = n - e0 < kPart ? n - e0 : kPart;
            filterRow<Acc, C>(Shifted<MarginRows<T>>{src, e0 - rc}, y, sums, len + 2 * rc, vertical,
                              Identity<Acc>{});
            filterRow<Acc, C>(SingleRow<Acc>{sums + rc}, 0, d + e0, len, horizontal, fin);
        }
    }
}

constexpr One kOnes[5] = {};

// The integer box: the exact sum (in 16 bits for 8u), divided by 9 (25) to
// nearest; an odd divisor leaves no tie.
template <class T, int C>
IppStatus integerBox(const T* pSrc, int srcStep, T* pDst, int dstStep, IppiSize roi, IppiMaskSize mask)
{
    using Acc = std::conditional_t<sizeof(T) == 1, std::uint16_t, std::uint32_t>;
    return fixedMask<T, C>(pSrc, srcStep, pDst, dstStep, roi, mask, [&](auto radius) {
        constexpr int R = decltype(radius)::value;
        constexpr Acc cells = (2 * R + 1) * (2 * R + 1);
        if constexpr (sizeof(T) == 1) {
            // (a + cells/2) / cells as a multiply and shift: with m = ceil(2^20 / cells),
            // x * m / 2^20 exceeds x / cells by x (m cells - 2^20) / (cells 2^20), less
            // than 1/cells for every x here (below 2^16 / (m cells - 2^20)), so the
            // floor is the quotient's.
            constexpr std::uint32_t m = ((std::uint32_t{1} << 20) + cells - 1) / cells;
            static_assert(std::uint64_t{cells * 255 + cells / 2} * (m * cells - (1u << 20)) < (1u << 20));
            separableImage<Acc, C>(pSrc, srcStep, pDst, dstStep, roi, kOnes, R, [](Acc a) {
                return static_cast<T>(((std::uint32_t{a} + cells / 2) * m) >> 20);
            });
        } else {
            separableImage<Acc, C>(pSrc, srcStep, pDst, dstStep, roi, kOnes, R,
                                   [](Acc a) { return static_cast<T>((a + cells / 2) / cells); });
        }
    });
}

// The integer Gaussian: the exact sum, divided by 16 (256) to nearest, ties
// to even.
IppStatus integerGauss(const Ipp16u* pSrc, int srcStep, Ipp16u* pDst, int dstStep, IppiSize roi,
                       IppiMaskSize mask)
{
    return fixedMask<Ipp16u, 1>(pSrc, srcStep, pDst, dstStep, roi, mask, [&](auto radius) {
        constexpr int R = decltype(radius)::value;
        separableImage<std::int32_t, 1>(pSrc, srcStep, pDst, dstStep, roi, R == 1 ? kSmooth3 : kSmooth5, R,
                                        ScaleDown<Ipp16u, std::int32_t>{R == 1 ? 4 : 8});
    });
}

// ---- bordered filters ---------------------------------------------------------------------

constexpr std::int64_t roundUp16(std::int64_t v) { return (v + 15) / 16 * 16; }

constexpr std::int64_t borderedBufferBytes(int width, int side)
{
    return 64 + 4 * std::int64_t{side + 1} * roundUp16(std::int64_t{width} + side - 1);
}
constexpr std::int64_t gaussBufferBytes(int width, int kernelSize)
{
    return 64 + 4 * (2 * roundUp16(std::int64_t{width} + kernelSize - 1) + roundUp16(kernelSize));
}

constexpr bool fitsInt(std::int64_t v) { return v <= std::numeric_limits<int>::max(); }

// The first 64-byte boundary in the buffer, as floats.
inline float* alignedFloats(Ipp8u* p)
{
    const auto a = reinterpret_cast<std::uintptr_t>(p);
    return reinterpret_cast<float*>(p + ((64 - a % 64) % 64));
}

IppStatus borderedQuery(IppiSize roi, IppiMaskSize mask, int* pBufferSize)
{
    if (pBufferSize == nullptr) return ippStsNullPtrErr;
    if (!sizeOk(roi)) return ippStsSizeErr;
    const int r = maskRadius(mask);
    if (r == 0) return ippStsMaskSizeErr;
    const std::int64_t bytes = borderedBufferBytes(roi.width, 2 * r + 1);
    if (!fitsInt(bytes)) return ippStsSizeErr;
    *pBufferSize = static_cast<int>(bytes);
    return ippStsNoErr;
}

template <class Mask, bool NotEvenStep = false>
IppStatus bordered(const Ipp32f* pSrc, int srcStep, Ipp32f* pDst, int dstStep, IppiSize roi,
                   IppiMaskSize mask, IppiBorderType borderType, Ipp32f borderValue, Ipp8u* pBuffer)
{
    if (pSrc == nullptr || pDst == nullptr || pBuffer == nullptr) return ippStsNullPtrErr;
    if (!sizeOk(roi)) return ippStsSizeErr;
    if (!stepHolds(srcStep, roi.width, 4) || !stepHolds(dstStep, roi.width, 4)) return ippStsStepErr;
    if (NotEvenStep && (srcStep % 4 != 0 || dstStep % 4 != 0)) return ippStsNotEvenStepErr;
    const int r = maskRadius(mask);
    if (r == 0) return ippStsMaskSizeErr;
    if (borderType != ippBorderRepl && borderType != ippBorderConst) return ippStsBadArgErr;
    if (!fitsInt(borderedBufferBytes(roi.width, 2 * r + 1))) return ippStsSizeErr;

    const std::ptrdiff_t pitch = static_cast<std::ptrdiff_t>(roundUp16(std::int64_t{roi.width} + 2 * r));
    float* rows = alignedFloats(pBuffer);
    FramedRows src{pSrc, srcStep, roi.width, roi.height, r, borderType == ippBorderConst, borderValue,
                   rows, rows + (2 * r + 1) * pitch, pitch, {}};
    src.init();
    auto run = [&](auto radius) {
        constexpr int R = decltype(radius)::value;
        static constexpr auto taps = Mask::template taps<Ipp32f, R>();
        filterImage<float, 1>(src, pDst, dstStep, roi, taps, floatFinish<Mask, R>());
    };
    if (r == 1)
        run(std::integral_constant<int, 1>{});
    else
        run(std::integral_constant<int, 2>{});
    return ippStsNoErr;
}

IppStatus gaussArgs(int kernelSize)
{
    return kernelSize < 3 || kernelSize % 2 == 0 ? ippStsBadArgErr : ippStsNoErr;
}

// The normalised Gaussian weights, computed once per call.
void gaussWeights(int kernelSize, float sigma, float* g)
{
    const int r = kernelSize / 2;
    const double s = sigma;
    double sum = 0;
    for (int k = -r; k <= r; ++k) sum += std::exp(-(double(k) * k) / (2 * s * s));
    for (int k = -r; k <= r; ++k) g[k + r] = static_cast<float>(std::exp(-(double(k) * k) / (2 * s * s)) / sum);
}

}  // namespace

// ---- the platform operations ---------------------------------------------------------------

#define PICTOREL_DEFINE_FILTER_INT(suffix, T, C)                                                 \
    IppStatus ippiFilter_##suffix(const T* pSrc, int srcStep, T* pDst, int dstStep, IppiSize roi, \
                                  const Ipp32s* pKernel, IppiSize kernelSize, IppiPoint anchor,   \
                                  int divisor)                                                    \
    {                                                                                             \
        return filterInt<T, C>(pSrc, srcStep, pDst, dstStep, roi, pKernel, kernelSize, anchor,    \
                               divisor);                                                          \
    }
PICTOREL_DEFINE_FILTER_INT(8u_C1R, Ipp8u, 1)
PICTOREL_DEFINE_FILTER_INT(8u_C3R, Ipp8u, 3)
PICTOREL_DEFINE_FILTER_INT(8u_C4R, Ipp8u, 4)
PICTOREL_DEFINE_FILTER_INT(16u_C1R, Ipp16u, 1)
#undef PICTOREL_DEFINE_FILTER_INT

#define PICTOREL_DEFINE_FILTER_FLOAT(name, T, C)                                                 \
    IppStatus name(const T* pSrc, int srcStep, T* pDst, int dstStep, IppiSize roi,              \
                   const Ipp32f* pKernel, IppiSize kernelSize, IppiPoint anchor)                 \
    {                                                                                            \
        return filterFloat<T, C>(pSrc, srcStep, pDst, dstStep, roi, pKernel, kernelSize, anchor); \
    }
PICTOREL_DEFINE_FILTER_FLOAT(ippiFilter_32f_C1R, Ipp32f, 1)
PICTOREL_DEFINE_FILTER_FLOAT(ippiFilter_32f_C3R, Ipp32f, 3)
PICTOREL_DEFINE_FILTER_FLOAT(ippiFilter32f_8u_C1R, Ipp8u, 1)
PICTOREL_DEFINE_FILTER_FLOAT(ippiFilter32f_8u_C3R, Ipp8u, 3)
PICTOREL_DEFINE_FILTER_FLOAT(ippiFilter32f_8u_C4R, Ipp8u, 4)
PICTOREL_DEFINE_FILTER_FLOAT(ippiFilter32f_16u_C1R, Ipp16u, 1)
#undef PICTOREL_DEFINE_FILTER_FLOAT

#define PICTOREL_DEFINE_FIXED(name, T, run)                                                    \
    IppStatus name(const T* pSrc, int srcStep, T* pDst, int dstStep, IppiSize roi, IppiMaskSize mask) \
    {                                                                                           \
        return run(pSrc, srcStep, pDst, dstStep, roi, mask);                                    \
    }
PICTOREL_DEFINE_FIXED(ippiFilterLaplace_32f_C1R, Ipp32f, (floatMask<1, LaplaceMask>))
PICTOREL_DEFINE_FIXED(ippiFilterHipass_32f_C1R, Ipp32f, (floatMask<1, HipassMask>))
PICTOREL_DEFINE_FIXED(ippiFilterSobelCross_32f_C1R, Ipp32f, (floatMask<1, SobelCrossMask>))
PICTOREL_DEFINE_FIXED(ippiFilterLowpass_32f_C1R, Ipp32f, (floatMask<1, BoxMask>))
PICTOREL_DEFINE_FIXED(ippiFilterLowpass_32f_C3R, Ipp32f, (floatMask<3, BoxMask>))
PICTOREL_DEFINE_FIXED(ippiFilterLowpass_16u_C1R, Ipp16u, (integerBox<Ipp16u, 1>))
PICTOREL_DEFINE_FIXED(ippiFilterLowpass_8u_C3R, Ipp8u, (integerBox<Ipp8u, 3>))
PICTOREL_DEFINE_FIXED(ippiFilterGauss_16u_C1R, Ipp16u, integerGauss)
#undef PICTOREL_DEFINE_FIXED

#define PICTOREL_DEFINE_BORDERED(name, table, notEven)                                           \
    IppStatus ippiFilter##name##Border_32f_C1R(const Ipp32f* pSrc, int srcStep, Ipp32f* pDst,    \
                                               int dstStep, IppiSize roi, IppiMaskSize mask,      \
                                               IppiBorderType borderType, Ipp32f borderValue,     \
                                               Ipp8u* pBuffer)                                    \
    {                                                                                             \
        return bordered<table, notEven>(pSrc, srcStep, pDst, dstStep, roi, mask, borderType,     \
                                        borderValue, pBuffer);                                    \
    }                                                                                             \
    IppStatus ippiFilter##name##GetBufferSize_32f_C1R(IppiSize roi, IppiMaskSize mask,            \
                                                      int* pBufferSize)                           \
    {                                                                                             \
        return borderedQuery(roi, mask, pBufferSize);                                             \
    }
PICTOREL_DEFINE_BORDERED(Laplacian, LaplacianMask, false)
PICTOREL_DEFINE_BORDERED(Lowpass, BoxMask, true)
PICTOREL_DEFINE_BORDERED(SobelHoriz, SobelHorizMask, false)
PICTOREL_DEFINE_BORDERED(SobelVert, SobelVertMask, false)
PICTOREL_DEFINE_BORDERED(SobelNegVert, SobelNegVertMask, false)
#undef PICTOREL_DEFINE_BORDERED

IppStatus ippiFilterGaussGetBufferSize_32f_C1R(IppiSize roi, int kernelSize, int* pBufferSize)
{
    if (pBufferSize == nullptr) return ippStsNullPtrErr;
    if (!sizeOk(roi)) return ippStsSizeErr;
    if (IppStatus st = gaussArgs(kernelSize)) return st;
    const std::int64_t bytes = gaussBufferBytes(roi.width, kernelSize);
    if (!fitsInt(bytes)) return ippStsSizeErr;
    *pBufferSize = static_cast<int>(bytes);
    return ippStsNoErr;
}

// The Gaussian, separably: for each destination row the column sums of the
// rows y - r..y + r (clamped to the image) go to a row of the work buffer,
// framed by r replicated sums on each side (a replicated column's sum is the
// edge column's), then the row sums of that row give the destination row.
IppStatus ippiFilterGaussBorder_32f_C1R(const Ipp32f* pSrc, int srcStep, Ipp32f* pDst, int dstStep,
                                        IppiSize roi, int kernelSize, Ipp32f sigma,
                                        IppiBorderType borderType, Ipp32f, Ipp8u* pBuffer)
{
    if (pSrc == nullptr || pDst == nullptr || pBuffer == nullptr) return ippStsNullPtrErr;
    if (!sizeOk(roi)) return ippStsSizeErr;
    if (!stepHolds(srcStep, roi.width, 4) || !stepHolds(dstStep, roi.width, 4)) return ippStsStepErr;
    if (IppStatus st = gaussArgs(kernelSize)) return st;
    if (!(std::isfinite(sigma) && sigma > 0) || borderType != ippBorderRepl) return ippStsBadArgErr;
    if (!fitsInt(gaussBufferBytes(roi.width, kernelSize))) return ippStsSizeErr;

    const int r = kernelSize / 2;
    float* weights = alignedFloats(pBuffer);
    float* sums = weights + roundUp16(kernelSize);
    gaussWeights(kernelSize, sigma, weights);
    ClampedRows rows{pSrc, srcStep, roi.height};
    const SingleRow<float> framed{sums + r};
    const LineTaps<float> vertical{weights, r, true}, horizontal{weights, r, false};
    const std::ptrdiff_t w = roi.width;
    for (int y = 0; y < roi.height; ++y) {
        filterRow<float, 1>(rows, y, sums + r, w, vertical, Identity<float>{});
        const float left = sums[r], right = sums[r + w - 1];
        for (int i = 0; i < r; ++i) {
            sums[i] = left;
            sums[r + w + i] = right;
        }
        filterRow<float, 1>(framed, 0, rowAt(pDst, dstStep, y), w, horizontal, Identity<float>{});
    }
    return ippStsNoErr;
}

}  // namespace PICTOREL_ISA_NAMESPACE
