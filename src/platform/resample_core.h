// The resampling core shared by the platform's geometric operations.
//
// It is made of independent pieces, each templated over the element type and
// the channel count where it touches pixels:
//  - interpolation codes and kernels: parseInterpolation, kernelTaps,
//    kernelWeights (the weights of the taps around any continuous source
//    position) and tapOrigin/clampIndex (which pixels those taps read, with
//    the edge pixel repeated beyond the source range, so that nothing
//    outside it is ever read); interpolationTaps puts them together for one
//    position of one axis, and samplePoint interpolates one pixel at any
//    two-dimensional source position: the piece that map-driven operations
//    (rotation, warping, remapping) use;
//  - axis tables (AxisTable, buildAxis, buildAxisExact): for a mapping of
//    destination indices to source positions along one axis, which
//    destination pixels are written, which source pixels each one reads with
//    which weights (structure of arrays: one plane of offsets and one of
//    weights per tap), and how much of it the mapped source covers (for
//    IPPI_SMOOTH_EDGE);
//  - the separable pipeline (resampleSeparable): each source row needed is
//    resampled horizontally once into a small cache of float rows, the
//    horizontal pass running across the pixels of the row, channels
//    innermost; the vertical pass combines whole cached rows and rounds and
//    stores in the same loop. Area averages at the integer ratios 2:1, 3:1
//    and 4:1 are uniform-weight sums (areaIntegerRatio);
//  - storeRow: blending with the old destination value by coverage, then
//    rounding to nearest and saturating (integers) or storing (float).
//
// All arithmetic is plain IEEE (double for the tables, float for the pixel
// loops) in one fixed order, so every instruction-set path gives the same
// bits. Everything here has internal linkage (see kernels/kernel.h).
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "platform/checks.h"
#include "platform/saturate.h"
#include "platform/types.h"

#if defined(PICTOREL_ISA_avx2) || defined(PICTOREL_ISA_avx512)
#  include <immintrin.h>
#elif defined(__SSE2__)
#  include <emmintrin.h>
#endif

namespace pictorel::platform::resample {
namespace {

// Row loops are kept out of line: compiled on their own, with their
// restrict-qualified parameters, they vectorise, which they may not do once
// inlined into the large callers.
#define PICTOREL_ROW_LOOP __attribute__((noinline))

// Nearest, linear, the Lagrange cubic through four taps, the two-parameter
// (B, C) cubic and the area average. BSpline and CatmullRom are the
// two-parameter cubic with (1, 0) and (0, 0.5).
enum class Kernel { Nearest, Linear, Cubic, BSpline, CatmullRom, Super, Cubic2P };

struct Method {
    Kernel kernel = Kernel::Nearest;
    bool smoothEdge = false;
    double b = 0.0, c = 0.0;  // parameters of the two-parameter cubic
};

// The two-parameter cubic with parameters b and c.
constexpr Method cubic2P(double b, double c) noexcept
{
    Method m;
    m.kernel = Kernel::Cubic2P;
    m.b = b;
    m.c = c;
    return m;
}

// Reads an interpolation code (IPPI_INTER_* with an optional
// IPPI_SMOOTH_EDGE); false for an unknown code.
inline bool parseInterpolation(int code, Method& m) noexcept
{
    const unsigned u = static_cast<unsigned>(code);
    m.smoothEdge = (u & 0x80000000u) != 0;
    m.b = 0.0;
    m.c = 0.0;
    switch (u & 0x7FFFFFFFu) {
    case 1: m.kernel = Kernel::Nearest; return true;
    case 2: m.kernel = Kernel::Linear; return true;
    case 4: m.kernel = Kernel::Cubic; return true;
    case 5: m.kernel = Kernel::BSpline; m.b = 1.0; return true;
    case 6: m.kernel = Kernel::CatmullRom; m.c = 0.5; return true;
    case 8: m.kernel = Kernel::Super; return true;
    default: return false;
    }
}

// Taps per axis of a fixed-support kernel; 0 for the area average, whose
// footprint grows as the factor shrinks.
constexpr int kernelTaps(Kernel k) noexcept
{
    switch (k) {
    case Kernel::Nearest: return 1;
    case Kernel::Linear: return 2;
    case Kernel::Super: return 0;
    default: return 4;
    }
}
inline constexpr int kMaxTaps = 4;

// The two-parameter (Mitchell-Netravali) cubic at distance x >= 0.
// Its two pieces are pure expressions, so that a loop of these (compiled
// without floating-point traps) evaluates both and selects, and vectorises.
inline double bcCubic(double x, double b, double c) noexcept
{
    return x < 1.0 ? ((12.0 - 9.0 * b - 6.0 * c) * x * x * x + (-18.0 + 12.0 * b + 6.0 * c) * x * x +
                      (6.0 - 2.0 * b)) / 6.0
                   : (x < 2.0 ? ((-b - 6.0 * c) * x * x * x + (6.0 * b + 30.0 * c) * x * x +
                                 (-12.0 * b - 48.0 * c) * x + (8.0 * b + 24.0 * c)) / 6.0
                              : 0.0);
}

// Weights of the kernelTaps taps at source index positions origin,
// origin + 1, ... for a sample at fractional distance t in [0, 1) past the
// second tap of the cubics (the first of the linear kernel). Nearest has one
// tap of weight 1; the area average has no fixed taps.
// K is Linear, Cubic or Cubic2P (the two-parameter cubic with m.b, m.c,
// which BSpline and CatmullRom are).
template <Kernel K>
inline void fixedWeights(const Method& m, double t, double* w) noexcept
{
    if constexpr (K == Kernel::Linear) {
        w[0] = 1.0 - t;
        w[1] = t;
    } else if constexpr (K == Kernel::Cubic) {  // Lagrange polynomials through the taps -1, 0, 1, 2
        w[0] = -t * (t - 1.0) * (t - 2.0) / 6.0;
        w[1] = (t + 1.0) * (t - 1.0) * (t - 2.0) / 2.0;
        w[2] = -(t + 1.0) * t * (t - 2.0) / 2.0;
        w[3] = (t + 1.0) * t * (t - 1.0) / 6.0;
    } else {
        static_assert(K == Kernel::Cubic2P);
        w[0] = bcCubic(1.0 + t, m.b, m.c);
        w[1] = bcCubic(t, m.b, m.c);
        w[2] = bcCubic(1.0 - t, m.b, m.c);
        w[3] = bcCubic(2.0 - t, m.b, m.c);
    }
}

inline void kernelWeights(const Method& m, double t, double* w) noexcept
{
    switch (m.kernel) {
    case Kernel::Nearest:
        w[0] = 1.0;
        break;
    case Kernel::Linear:
        fixedWeights<Kernel::Linear>(m, t, w);
        break;
    case Kernel::Cubic:
        fixedWeights<Kernel::Cubic>(m, t, w);
        break;
    case Kernel::BSpline:
    case Kernel::CatmullRom:
    case Kernel::Cubic2P:
        fixedWeights<Kernel::Cubic2P>(m, t, w);
        break;
    case Kernel::Super:
        break;
    }
}
inline void kernelWeights(Kernel k, double t, double* w) noexcept
{
    Method m;
    m.kernel = k;
    m.b = k == Kernel::BSpline ? 1.0 : 0.0;
    m.c = k == Kernel::CatmullRom ? 0.5 : 0.0;
    kernelWeights(m, t, w);
}

// Keeps a continuous source position a few pixels around [lo, hi), where
// every tap already repeats the edge pixel, so that it converts to an integer
// safely whatever its size.
inline double keepNear(double p, int lo, int hi) noexcept
{
    const double a = static_cast<double>(lo) - 8.0, b = static_cast<double>(hi) + 8.0;
    return p < a ? a : (p > b ? b : p);
}

// The first tap of a kernel with `taps` taps (2 or 4) for the position u in
// index coordinates (pixel centres on integers), and the fraction t for
// kernelWeights. u must be near the source range (see keepNear).
inline std::int64_t tapOriginIndex(int taps, double u, double& t) noexcept
{
    const double f = std::floor(u);
    t = u - f;
    return static_cast<std::int64_t>(f) - (taps / 2 - 1);
}

// The first tap of kernel k for the continuous position p (pixel i covers
// [i, i + 1)), and the fraction t for kernelWeights. p must have passed
// keepNear.
inline std::int64_t tapOrigin(Kernel k, double p, double& t) noexcept
{
    if (k == Kernel::Nearest) {
        t = 0.0;
        return static_cast<std::int64_t>(std::floor(p));
    }
    return tapOriginIndex(kernelTaps(k), p - 0.5, t);
}

// Edge replication: the index of the pixel of [lo, hi) that tap i reads.
constexpr int clampIndex(std::int64_t i, int lo, int hi) noexcept
{
    return static_cast<int>(i < lo ? lo : (i >= hi ? hi - 1 : i));
}

// The taps of a fixed-support kernel (not the area average) at the
// continuous position p of an axis whose source range is [lo, hi): writes the
// source indices (inside [lo, hi), the edge repeated) and the weights, and
// returns their count.
inline int interpolationTaps(const Method& m, double p, int lo, int hi, int* index, float* weight) noexcept
{
    const int taps = kernelTaps(m.kernel);
    double t = 0.0, w[kMaxTaps] = {1.0, 0.0, 0.0, 0.0};
    const std::int64_t origin = tapOrigin(m.kernel, keepNear(p, lo, hi), t);
    kernelWeights(m, t, w);
    for (int k = 0; k < taps; ++k) {
        index[k] = clampIndex(origin + k, lo, hi);
        weight[k] = static_cast<float>(w[k]);
    }
    return taps;
}

// The taps of one pixel of C channels: each tap row weighed horizontally
// first, then the rows vertically, each sum in tap order, as the separable
// pipeline does. Taps is fixed so that the tap loops unroll and the channels
// run side by side.
// Four channels run as the lanes of one vector: the same products and sums
// per channel, in the same order.
typedef float Lanes4 __attribute__((vector_size(16)));

template <class T>
inline Lanes4 loadLanes4(const T* p) noexcept
{
#if defined(__SSE2__)
    if constexpr (std::is_same_v<T, Ipp8u>) {
        std::int32_t bits;
        std::memcpy(&bits, p, sizeof bits);
        const __m128i b = _mm_cvtsi32_si128(bits);
#  if defined(PICTOREL_ISA_avx2) || defined(PICTOREL_ISA_avx512)
        const __m128i i = _mm_cvtepu8_epi32(b);
#  else
        const __m128i zero = _mm_setzero_si128();
        const __m128i i = _mm_unpacklo_epi16(_mm_unpacklo_epi8(b, zero), zero);
#  endif
        return static_cast<Lanes4>(_mm_cvtepi32_ps(i));
    }
#endif
    typedef T Elements4 __attribute__((vector_size(4 * sizeof(T))));
    Elements4 e;
    std::memcpy(&e, p, sizeof e);
    return __builtin_convertvector(e, Lanes4);
}

template <class T, int C, int Taps>
void sampleTaps(const T* src, int srcStep, const int* ix, const float* wx, const int* iy, const float* wy,
                float* out) noexcept
{
    if constexpr (C == 4) {
        Lanes4 acc{};
        for (int b = 0; b < Taps; ++b) {
            const T* row = rowAt(src, srcStep, iy[b]);
            Lanes4 h = loadLanes4(row + ix[0] * C);
            if (Taps > 1) h = wx[0] * h;
            for (int a = 1; a < Taps; ++a) h = h + wx[a] * loadLanes4(row + ix[a] * C);
            acc = Taps == 1 ? h : (b == 0 ? wy[0] * h : acc + wy[b] * h);
        }
        std::memcpy(out, &acc, sizeof acc);
        return;
    }
    float acc[C];
    for (int b = 0; b < Taps; ++b) {
        const T* row = rowAt(src, srcStep, iy[b]);
        float h[C];
        for (int c = 0; c < C; ++c)
            h[c] = Taps == 1 ? static_cast<float>(row[ix[0] * C + c]) : wx[0] * static_cast<float>(row[ix[0] * C + c]);
        for (int a = 1; a < Taps; ++a)
            for (int c = 0; c < C; ++c) h[c] += wx[a] * static_cast<float>(row[ix[a] * C + c]);
        for (int c = 0; c < C; ++c) acc[c] = Taps == 1 ? h[c] : (b == 0 ? wy[0] * h[c] : acc[c] + wy[b] * h[c]);
    }
    for (int c = 0; c < C; ++c) out[c] = acc[c];
}

// One pixel of C channels interpolated at the continuous source position
// (px, py) of the source range [xLo, xHi) x [yLo, yHi) of `src` (the image's
// first pixel and row step), with sampleTaps.
template <class T, int C>
void samplePoint(const T* src, int srcStep, int xLo, int xHi, int yLo, int yHi, const Method& m,
                 double px, double py, float* out) noexcept
{
    int ix[kMaxTaps], iy[kMaxTaps];
    float wx[kMaxTaps], wy[kMaxTaps];
    const int taps = interpolationTaps(m, px, xLo, xHi, ix, wx);
    interpolationTaps(m, py, yLo, yHi, iy, wy);
    switch (taps) {
    case 1: sampleTaps<T, C, 1>(src, srcStep, ix, wx, iy, wy, out); break;
    case 2: sampleTaps<T, C, 2>(src, srcStep, ix, wx, iy, wy, out); break;
    default: sampleTaps<T, C, 4>(src, srcStep, ix, wx, iy, wy, out); break;
    }
}

// ---- Runs of points ---------------------------------------------------------

// The points of a map-driven run handled at a time.
inline constexpr int kPointRun = 256;

// The taps of up to kPointRun positions of one axis, in planes (structure of
// arrays): index[k][j] and weight[k][j] are tap k of position j.
struct PointTaps {
    int index[kMaxTaps][kPointRun];
    float weight[kMaxTaps][kPointRun];
};

// floor(u) for |u| < 2^51: u rounded to an integer by adding and subtracting
// 1.5 * 2^52 (exact there), less one where that went up. Exact, and a plain
// vectorisable expression (no library call).
inline double floorExact(double u) noexcept
{
    constexpr double magic = 6755399441055744.0;  // 1.5 * 2^52
    const double r = (u + magic) - magic;
    return r > u ? r - 1.0 : r;
}

// interpolationTaps for the positions p[from .. to) of an axis whose source
// range is [lo, hi), with the kernel K (Nearest, Linear, Cubic or Cubic2P):
// the same indices and weights, each step of it a loop across the
// positions. A NaN position (a point that is not written) gets the taps of
// lo, so that every index is a valid one.
template <Kernel K>
PICTOREL_ROW_LOOP void pointTapsOf(const Method& m, const double* __restrict p, int from, int to, int lo,
                                   int hi, PointTaps& out)
{
    constexpr int taps = K == Kernel::Nearest ? 1 : (K == Kernel::Linear ? 2 : 4);
    const double first = lo, last = static_cast<double>(hi) - 1.0;
    double t[kPointRun], origin[kPointRun];
    for (int j = from; j < to; ++j) {
        double q = keepNear(p[j], lo, hi);
        q = q == q ? q : first;
        // As tapOrigin: the nearest pixel's cell holds q; the other kernels
        // count from the pixel centre below q - 0.5.
        const double u = K == Kernel::Nearest ? q : q - 0.5;
        const double f = floorExact(u);
        t[j] = u - f;
        origin[j] = K == Kernel::Nearest ? f : f - (taps / 2 - 1);
    }
    // The indices, clamped to the range in double (every value an integer
    // well inside double's exact range), converted once they fit an int.
    for (int k = 0; k < taps; ++k) {
        int* __restrict index = out.index[k];
        for (int j = from; j < to; ++j) {
            const double i = origin[j] + k;
            index[j] = static_cast<int>(i < first ? first : (i > last ? last : i));
        }
    }
    if constexpr (K == Kernel::Nearest) {
        float* __restrict w0 = out.weight[0];
        for (int j = from; j < to; ++j) w0[j] = 1.0f;
    } else {
        float* __restrict w0 = out.weight[0];
        float* __restrict w1 = out.weight[1];
        float* __restrict w2 = out.weight[2];
        float* __restrict w3 = out.weight[3];
        for (int j = from; j < to; ++j) {
            double w[kMaxTaps] = {0.0, 0.0, 0.0, 0.0};
            fixedWeights<K>(m, t[j], w);
            w0[j] = static_cast<float>(w[0]);
            w1[j] = static_cast<float>(w[1]);
            if constexpr (taps == 4) {
                w2[j] = static_cast<float>(w[2]);
                w3[j] = static_cast<float>(w[3]);
            }
        }
    }
}

// The taps of the positions [from, to) of a run (a fixed-support kernel);
// returns the tap count.
inline int pointTaps(const Method& m, const double* p, int from, int to, int lo, int hi, PointTaps& out)
{
    switch (m.kernel) {
    case Kernel::Nearest: pointTapsOf<Kernel::Nearest>(m, p, from, to, lo, hi, out); return 1;
    case Kernel::Linear: pointTapsOf<Kernel::Linear>(m, p, from, to, lo, hi, out); return 2;
    case Kernel::Cubic: pointTapsOf<Kernel::Cubic>(m, p, from, to, lo, hi, out); return 4;
    default: pointTapsOf<Kernel::Cubic2P>(m, p, from, to, lo, hi, out); return 4;
    }
}

// Pixels [from, to) of a run interpolated from their taps (pointTaps of
// both axes), C channels each into out, as samplePoint does pixel by pixel.
template <class T, int C, int Taps>
PICTOREL_ROW_LOOP void samplePointsOf(const T* src, int srcStep, const PointTaps& x, const PointTaps& y, int from,
                                      int to, float* __restrict out)
{
    for (int j = from; j < to; ++j) {
        int ix[Taps], iy[Taps];
        float wx[Taps], wy[Taps];
        for (int k = 0; k < Taps; ++k) {
            ix[k] = x.index[k][j];
            wx[k] = x.weight[k][j];
            iy[k] = y.index[k][j];
            wy[k] = y.weight[k][j];
        }
        sampleTaps<T, C, Taps>(src, srcStep, ix, wx, iy, wy, out + static_cast<std::ptrdiff_t>(j) * C);
    }
}

template <class T, int C>
void samplePoints(const T* src, int srcStep, int taps, const PointTaps& x, const PointTaps& y, int from, int to,
                  float* out)
{
    switch (taps) {
    case 1: samplePointsOf<T, C, 1>(src, srcStep, x, y, from, to, out); break;
    case 2: samplePointsOf<T, C, 2>(src, srcStep, x, y, from, to, out); break;
    default: samplePointsOf<T, C, 4>(src, srcStep, x, y, from, to, out); break;
    }
}

// ---- Axis tables ------------------------------------------------------------

// Pixels of replicated edge on each side of the padded float row that the
// horizontal pass reads, so that the taps of every destination pixel are
// consecutive.
inline constexpr int kPad = kMaxTaps - 1;

// The table of one axis, in planes of `cap` entries (structure of arrays).
// Fixed-support kernels: index plane k holds the element offset of tap k
// (source index less the start of the range, times the element stride; edge
// replicated) and weight plane k its weight; origin holds the offset of the
// first tap in the padded row (kPad replicated pixels before the range), where
// the taps are consecutive. The area average: index planes 0 and 1 hold the
// offsets of the first and last source pixels of the footprint, weight planes
// 0, 1, 2 the weights of the first, of each one between, and of the last.
struct AxisTable {
    int* origin = nullptr;
    int* index = nullptr;
    float* weight = nullptr;
    int cap = 0;
    int& at(int k, int j) const noexcept { return index[static_cast<std::ptrdiff_t>(k) * cap + j]; }
    float& w(int k, int j) const noexcept { return weight[static_cast<std::ptrdiff_t>(k) * cap + j]; }
    const float* plane(int k) const noexcept { return weight + static_cast<std::ptrdiff_t>(k) * cap; }
};

// The written destination indices of one axis: [first, first + count).
struct AxisSpan {
    int first = 0;
    int count = 0;
};

// Entry n of a fixed-support kernel's table, for the position u in index
// coordinates (nearest: the source index `nearest`).
inline void fillFixedEntry(const Method& m, const AxisTable& t, int n, std::int64_t nearest, double u,
                           int srcLo, int srcHi, int stride)
{
    const int taps = kernelTaps(m.kernel);
    double f = 0.0, w[kMaxTaps] = {1.0, 0.0, 0.0, 0.0};
    std::int64_t origin = nearest;
    if (m.kernel != Kernel::Nearest) {
        origin = tapOriginIndex(taps, u, f);
        kernelWeights(m, f, w);
    }
    for (int k = 0; k < taps; ++k) {
        t.at(k, n) = (clampIndex(origin + k, srcLo, srcHi) - srcLo) * stride;
        t.w(k, n) = static_cast<float>(w[k]);
    }
    // Windows wholly beyond an edge read only the edge pixel: moved to the
    // last one that lies in the padding, they read the same values.
    const std::int64_t lowest = static_cast<std::int64_t>(srcLo) - (taps - 1), highest = srcHi - 1;
    origin = origin < lowest ? lowest : (origin > highest ? highest : origin);
    t.origin[n] = static_cast<int>(origin - srcLo + kPad) * stride;
}

// Fills the table and coverage[0 .. count) for the written destination
// indices among [dstLo, dstLo + dstCount), for the mapping of destination
// index j to the source position (j + 0.5 - shift) / factor and the source
// range [srcLo, srcHi). `stride` is the element stride of one source index
// (the channel count along x, 1 along y). Without smooth edges an index is
// written when its position lies in the source range; with them, when the
// mapped source range [factor * srcLo + shift, factor * srcHi + shift) covers
// part of [j, j + 1), and coverage is that part. The written indices are
// consecutive because the mapping is increasing.
inline AxisSpan buildAxis(const Method& m, double factor, double shift, int srcLo, int srcHi,
                          int dstLo, int dstCount, int stride, const AxisTable& table, float* coverage)
{
    const double x0 = factor * srcLo + shift, x1 = factor * srcHi + shift;
    const int taps = kernelTaps(m.kernel);
    const auto edge = [&](std::int64_t i) { return factor * static_cast<double>(i) + shift; };
    constexpr double inf = std::numeric_limits<double>::infinity();
    AxisSpan span;
    for (int n = 0; n < dstCount; ++n) {
        const double j = static_cast<double>(dstLo) + n;
        double cov = 1.0;
        bool written;
        if (m.smoothEdge) {
            cov = (j + 1.0 < x1 ? j + 1.0 : x1) - (j > x0 ? j : x0);
            cov = cov > 1.0 ? 1.0 : cov;
            written = cov > 0.0;
        } else {
            const double p = (j + 0.5 - shift) / factor;
            written = p >= srcLo && p < srcHi;
        }
        if (!written) {
            if (span.count > 0) break;
            continue;
        }
        if (span.count == 0) span.first = dstLo + n;
        const int e = span.count;
        coverage[e] = static_cast<float>(cov);
        ++span.count;
        if (taps > 0) {
            const double p = keepNear((j + 0.5 - shift) / factor, srcLo, srcHi);
            fillFixedEntry(m, table, e, static_cast<std::int64_t>(std::floor(p)), p - 0.5, srcLo, srcHi,
                           stride);
            continue;
        }
        // Area average of the footprint [j, j + 1) over the source cells,
        // whose edges in destination coordinates are factor * i + shift;
        // beyond the source range the edge cell repeats, so the first cell
        // reaches down to -inf and the last up to +inf.
        std::int64_t a = static_cast<std::int64_t>(
            std::floor(keepNear((j - shift) / factor, srcLo, srcHi)));
        std::int64_t b = static_cast<std::int64_t>(
            std::floor(keepNear((j + 1.0 - shift) / factor, srcLo, srcHi)));
        a = clampIndex(a, srcLo, srcHi);
        b = clampIndex(b, srcLo, srcHi);
        while (a + 1 < srcHi && edge(a + 1) <= j) ++a;
        while (a > srcLo && edge(a) > j) --a;
        while (b + 1 < srcHi && edge(b + 1) < j + 1.0) ++b;
        while (b > srcLo && edge(b) >= j + 1.0) --b;
        if (b < a) b = a;
        const auto lower = [&](std::int64_t i) { return i == srcLo ? -inf : edge(i); };
        const auto upper = [&](std::int64_t i) { return i == srcHi - 1 ? inf : edge(i + 1); };
        table.at(0, e) = static_cast<int>(a - srcLo) * stride;
        table.at(1, e) = static_cast<int>(b - srcLo) * stride;
        table.w(0, e) = 1.0f;
        table.w(1, e) = 0.0f;
        table.w(2, e) = 0.0f;
        if (a == b) continue;
        const double lenFirst = (j + 1.0 < upper(a) ? j + 1.0 : upper(a)) - (j > lower(a) ? j : lower(a));
        const double lenLast = (j + 1.0 < upper(b) ? j + 1.0 : upper(b)) - (j > lower(b) ? j : lower(b));
        const double total = lenFirst + static_cast<double>(b - a - 1) * factor + lenLast;
        table.w(0, e) = static_cast<float>(lenFirst / total);
        table.w(1, e) = static_cast<float>(factor / total);
        table.w(2, e) = static_cast<float>(lenLast / total);
    }
    return span;
}

// Fills the table of a fixed-support kernel for destination indices
// [dstLo, dstLo + dstCount), every one written with full coverage, for the
// exact rational mapping of destination index j of an axis of dstSize pixels
// onto one of srcSize pixels with pixel centres matched:
// u = ((2j + 1) * srcSize - dstSize) / (2 * dstSize) in index coordinates,
// numerator and denominator exact in 64 bits, one double division; nearest
// neighbour takes the index floor((2j + 1) * srcSize / (2 * dstSize)), the
// pixel whose cell holds the point, in integers.
inline void buildAxisExact(const Method& m, int srcSize, int dstSize, int dstLo, int dstCount, int stride,
                           const AxisTable& table, float* coverage)
{
    const std::int64_t den = 2 * static_cast<std::int64_t>(dstSize);
    for (int n = 0; n < dstCount; ++n) {
        const std::int64_t j = static_cast<std::int64_t>(dstLo) + n;
        const std::int64_t num = (2 * j + 1) * srcSize;
        const double u = keepNear(static_cast<double>(num - dstSize) / static_cast<double>(den), 0, srcSize);
        fillFixedEntry(m, table, n, num / den, u, 0, srcSize, stride);
        coverage[n] = 1.0f;
    }
}

// ---- Work buffer --------------------------------------------------------------

// Work-buffer layout of the separable pipeline: the two axis tables with
// their coverages, one padded float row of the source range (srcWidth
// pixels and kPad on each side; the area average at integer ratios keeps its
// row of column sums there), then float rows of the destination width.
struct BufferLayout {
    std::int64_t xIndex, xWeight, xCoverage;
    std::int64_t yOrigin, yIndex, yWeight, yCoverage;
    std::int64_t sourceRow, rows, rowStride, total;
    int rowCount;
};

constexpr std::int64_t up64(std::int64_t v) noexcept { return (v + 63) & ~std::int64_t{63}; }

// Cached horizontally resampled rows, then (last) a result row; the area
// average keeps a row of sums and a scratch row between them, and nearest
// neighbour needs no result row (its one cached row is the result).
constexpr int cachedRows(Kernel k) noexcept
{
    return k == Kernel::Super ? 2 : kernelTaps(k);
}
constexpr int bufferRows(Kernel k) noexcept
{
    return k == Kernel::Super ? 5 : (k == Kernel::Nearest ? 1 : kernelTaps(k) + 1);
}

constexpr BufferLayout bufferLayout(int srcWidth, int dstWidth, int dstHeight, int channels,
                                    Kernel k) noexcept
{
    BufferLayout l{};
    const std::int64_t w = dstWidth, h = dstHeight;
    const std::int64_t planes = kMaxTaps;
    l.xIndex = up64(w * 4);
    l.xWeight = l.xIndex + up64(planes * w * 4);
    l.xCoverage = l.xWeight + up64(planes * w * 4);
    l.yOrigin = l.xCoverage + up64(w * 4);
    l.yIndex = l.yOrigin + up64(h * 4);
    l.yWeight = l.yIndex + up64(planes * h * 4);
    l.yCoverage = l.yWeight + up64(planes * h * 4);
    l.sourceRow = l.yCoverage + up64(h * 4);
    l.rows = l.sourceRow + up64((static_cast<std::int64_t>(srcWidth) + 2 * kPad) * channels * 4);
    l.rowStride = up64(w * channels * 4);
    l.rowCount = bufferRows(k);
    l.total = l.rows + l.rowCount * l.rowStride + 64;  // 64: room to align the caller's block
    return l;
}

// The tables of both axes in a work buffer laid out by bufferLayout.
struct Workspace {
    AxisTable x, y;
    float* xCoverage;
    float* yCoverage;
    float* sourceRow;
    float* rows;
    std::ptrdiff_t rowStride;  // in floats
};

inline Workspace workspaceIn(Ipp8u* buffer, const BufferLayout& l, int dstWidth, int dstHeight) noexcept
{
    Ipp8u* base = reinterpret_cast<Ipp8u*>((reinterpret_cast<std::uintptr_t>(buffer) + 63) &
                                           ~static_cast<std::uintptr_t>(63));
    Workspace s;
    s.x.origin = reinterpret_cast<int*>(base);
    s.x.index = reinterpret_cast<int*>(base + l.xIndex);
    s.x.weight = reinterpret_cast<float*>(base + l.xWeight);
    s.x.cap = dstWidth;
    s.xCoverage = reinterpret_cast<float*>(base + l.xCoverage);
    s.y.origin = reinterpret_cast<int*>(base + l.yOrigin);
    s.y.index = reinterpret_cast<int*>(base + l.yIndex);
    s.y.weight = reinterpret_cast<float*>(base + l.yWeight);
    s.y.cap = dstHeight;
    s.yCoverage = reinterpret_cast<float*>(base + l.yCoverage);
    s.sourceRow = reinterpret_cast<float*>(base + l.sourceRow);
    s.rows = reinterpret_cast<float*>(base + l.rows);
    s.rowStride = static_cast<std::ptrdiff_t>(l.rowStride / 4);
    return s;
}

// ---- Storing ------------------------------------------------------------------

// A resampled value as an element: integers round to nearest (ties to
// even) and saturate. Every value the core stores for an integer image is a
// weighted sum of its elements whose weights sum to 1 in absolute value at
// most 2.25 (the cubics' overshoot squared), or a blend of such a value with
// an element: finite and far below 2^22 in magnitude, where adding and
// subtracting 1.5 * 2^23 rounds exactly (as roundSaturateFloat does). The
// clamp then runs in integers, which vectorises into saturating packs.
template <class T>
inline T toElement(float v) noexcept
{
    if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(v);
    } else {
        static_assert(sizeof(T) <= 2 && std::is_unsigned_v<T>);
        constexpr float magic = 12582912.0f;  // 1.5 * 2^23
        constexpr std::int32_t hi = std::numeric_limits<T>::max();
        const std::int32_t i = static_cast<std::int32_t>((v + magic) - magic);
        return static_cast<T>(i < 0 ? 0 : (i > hi ? hi : i));
    }
}

// Writes pixels [from, to) of C channels from the float values v, each
// blended with its old value by coverage cx[j] * cy when that is below 1.
template <class T, int C>
void blendRange(const float* __restrict v, T* __restrict d, int from, int to,
                const float* __restrict cx, float cy)
{
    for (int j = from; j < to; ++j) {
        const float cov = cx[j] * cy;
        for (int c = 0; c < C; ++c) {
            const std::ptrdiff_t i = static_cast<std::ptrdiff_t>(j) * C + c;
            const float blend = v[i] * cov + static_cast<float>(d[i]) * (1.0f - cov);
            d[i] = toElement<T>(cov < 1.0f ? blend : v[i]);
        }
    }
}

// The fully covered pixels [a, b) of a row of `pixels`: with smooth edges
// only the first and the last pixel of a row (and the first and the last
// row, cy < 1) can be partly covered.
struct Covered {
    int a, b;
};
inline Covered coveredRange(int pixels, const float* cx, float cy, bool smooth) noexcept
{
    if (!smooth) return {0, pixels};
    if (cy < 1.0f) return {0, 0};
    int a = 0, b = pixels;
    while (a < b && cx[a] < 1.0f) ++a;
    while (b > a && cx[b - 1] < 1.0f) --b;
    return {a, b};
}

// Writes `pixels` pixels of C channels from the float values v. With smooth
// edges each pixel j is blended with its old value by coverage cx[j] * cy;
// fully covered pixels take v as it is.
template <class T, int C>
void storeRow(const float* __restrict v, T* __restrict d, int pixels, const float* __restrict cx,
              float cy, bool smooth)
{
    const Covered k = coveredRange(pixels, cx, cy, smooth);
    if (k.b <= k.a) {
        blendRange<T, C>(v, d, 0, pixels, cx, cy);
        return;
    }
    blendRange<T, C>(v, d, 0, k.a, cx, 1.0f);
    blendRange<T, C>(v, d, k.b, pixels, cx, 1.0f);
    const std::ptrdiff_t end = static_cast<std::ptrdiff_t>(k.b) * C;
    for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(k.a) * C; i < end; ++i) d[i] = toElement<T>(v[i]);
}

// ---- Horizontal pass ------------------------------------------------------------

// The padded float row of source elements [from, to) (element offsets in
// the padded row, kPad replicated pixels before the range): the source row
// `s` of `width` pixels of C channels converted to float, its edge pixels
// repeated into the padding.
template <class T, int C>
PICTOREL_ROW_LOOP void padRow(const T* __restrict s, int width, float* __restrict f, std::ptrdiff_t from, std::ptrdiff_t to)
{
    const std::ptrdiff_t lo = static_cast<std::ptrdiff_t>(kPad) * C;
    const std::ptrdiff_t hi = lo + static_cast<std::ptrdiff_t>(width) * C;
    const std::ptrdiff_t a = from > lo ? from : lo, b = to < hi ? to : hi;
    for (std::ptrdiff_t e = from; e < a; ++e) f[e] = static_cast<float>(s[e % C]);
    for (std::ptrdiff_t e = a; e < b; ++e) f[e] = static_cast<float>(s[e - lo]);
    const T* __restrict last = s + (hi - lo - C);
    for (std::ptrdiff_t e = b > hi ? b : hi; e < to; ++e) f[e] = static_cast<float>(last[e % C]);
}

// Horizontal pass of a fixed-support kernel across the n pixels of a row:
// the taps of pixel j are the consecutive pixels from origin[j] of the padded
// row f, each channel summed in tap order.
template <int C, int Taps>
PICTOREL_ROW_LOOP void resampleRowFixed(const float* __restrict f, const AxisTable& x, int n, float* __restrict out)
{
    const int* __restrict origin = x.origin;
    const float* __restrict w0 = x.plane(0);
    const float* __restrict w1 = x.plane(Taps > 1 ? 1 : 0);
    const float* __restrict w2 = x.plane(Taps > 2 ? 2 : 0);
    const float* __restrict w3 = x.plane(Taps > 3 ? 3 : 0);
    for (int j = 0; j < n; ++j) {
        const float* __restrict p = f + origin[j];
        float* __restrict o = out + static_cast<std::ptrdiff_t>(j) * C;
        if constexpr (Taps == 1) {
            for (int c = 0; c < C; ++c) o[c] = p[c];
        } else if constexpr (Taps == 2) {
            const float a = w0[j], b = w1[j];
            for (int c = 0; c < C; ++c) o[c] = a * p[c] + b * p[C + c];
        } else {
            const float a = w0[j], b = w1[j], cc = w2[j], d = w3[j];
            for (int c = 0; c < C; ++c) o[c] = ((a * p[c] + b * p[C + c]) + cc * p[2 * C + c]) + d * p[3 * C + c];
        }
    }
}

// Horizontal pass of the area average over one source row.
template <class S, int C>
PICTOREL_ROW_LOOP void resampleRowSuper(const S* __restrict s, const AxisTable& x, int n, float* __restrict out)
{
    for (int j = 0; j < n; ++j) {
        const int first = x.at(0, j), last = x.at(1, j);
        float* __restrict o = out + static_cast<std::ptrdiff_t>(j) * C;
        if (last == first) {
            for (int c = 0; c < C; ++c) o[c] = static_cast<float>(s[first + c]);
            continue;
        }
        float mid[C];
        for (int c = 0; c < C; ++c) mid[c] = 0.0f;
        for (int i = first + C; i < last; i += C)
            for (int c = 0; c < C; ++c) mid[c] += static_cast<float>(s[i + c]);
        const float wf = x.w(0, j), wm = x.w(1, j), wl = x.w(2, j);
        for (int c = 0; c < C; ++c)
            o[c] = wf * static_cast<float>(s[first + c]) + wm * mid[c] + wl * static_cast<float>(s[last + c]);
    }
}

// ---- Vertical pass --------------------------------------------------------------

// Vertical combination of Taps rows with weights w, elements [from, to).
template <int Taps>
PICTOREL_ROW_LOOP void combineRows(const float* const* h, const float* w, float* __restrict acc, std::ptrdiff_t from,
                 std::ptrdiff_t to)
{
    const float* __restrict h0 = h[0];
    const float* __restrict h1 = h[1];
    const float a = w[0], b = w[1];
    if constexpr (Taps == 2) {
        for (std::ptrdiff_t i = from; i < to; ++i) acc[i] = a * h0[i] + b * h1[i];
    } else {
        const float* __restrict h2 = h[2];
        const float* __restrict h3 = h[3];
        const float c = w[2], d = w[3];
        for (std::ptrdiff_t i = from; i < to; ++i) acc[i] = ((a * h0[i] + b * h1[i]) + c * h2[i]) + d * h3[i];
    }
}

// The same combination rounded and stored into d in one loop.
template <class T, int Taps>
PICTOREL_ROW_LOOP void combineStore(const float* const* h, const float* w, T* __restrict d, std::ptrdiff_t from, std::ptrdiff_t to)
{
    const float* __restrict h0 = h[0];
    const float* __restrict h1 = h[1];
    const float a = w[0], b = w[1];
    if constexpr (Taps == 2) {
        for (std::ptrdiff_t i = from; i < to; ++i) d[i] = toElement<T>(a * h0[i] + b * h1[i]);
    } else {
        const float* __restrict h2 = h[2];
        const float* __restrict h3 = h[3];
        const float c = w[2], e = w[3];
        for (std::ptrdiff_t i = from; i < to; ++i)
            d[i] = toElement<T>(((a * h0[i] + b * h1[i]) + c * h2[i]) + e * h3[i]);
    }
}

// One destination row of a fixed-support kernel from its Taps cached rows:
// fully covered pixels combined and stored in one loop, the partly covered
// ones combined into acc and blended.
template <class T, int C, int Taps>
void verticalRow(const float* const* h, const float* w, T* d, int n, const float* cx, float cy, bool smooth,
                 float* acc)
{
    const Covered k = coveredRange(n, cx, cy, smooth);
    const std::ptrdiff_t a = static_cast<std::ptrdiff_t>(k.a) * C, b = static_cast<std::ptrdiff_t>(k.b) * C;
    const std::ptrdiff_t end = static_cast<std::ptrdiff_t>(n) * C;
    if (b <= a) {
        combineRows<Taps>(h, w, acc, 0, end);
        blendRange<T, C>(acc, d, 0, n, cx, cy);
        return;
    }
    if (a > 0 || b < end) {
        combineRows<Taps>(h, w, acc, 0, a);
        combineRows<Taps>(h, w, acc, b, end);
        blendRange<T, C>(acc, d, 0, k.a, cx, 1.0f);
        blendRange<T, C>(acc, d, k.b, n, cx, 1.0f);
    }
    combineStore<T, Taps>(h, w, d, a, b);
}

// Nearest neighbour without smooth edges copies source pixels as they are:
// one destination row gathered from one source row.
template <class T, int C>
PICTOREL_ROW_LOOP void gatherRow(const T* __restrict s, const int* __restrict index, int n, T* __restrict d)
{
    for (int j = 0; j < n; ++j)
        for (int c = 0; c < C; ++c) d[static_cast<std::ptrdiff_t>(j) * C + c] = s[index[j] + c];
}

template <class T, int C>
void nearestBlock(const T* pSrc, int srcStep, T* dst, int dstStep, const AxisTable& x, AxisSpan ax,
                  const AxisTable& y, AxisSpan ay)
{
    const std::size_t bytes = static_cast<std::size_t>(ax.count) * C * sizeof(T);
    for (int r = 0; r < ay.count; ++r) {
        T* d = rowAt(dst, dstStep, r);
        if (r > 0 && y.at(0, r) == y.at(0, r - 1))
            std::memcpy(d, rowAt(dst, dstStep, r - 1), bytes);  // the same source row again
        else
            gatherRow<T, C>(rowAt(pSrc, srcStep, y.at(0, r)), x.index, ax.count, d);
    }
}

// ---- Area average at integer ratios ----------------------------------------------

// Whether the mapping j -> (j + 0.5 - shift) / factor makes every
// destination pixel the average of exactly n whole source cells (factor
// 1/n, cell edges on pixel edges); sets n and the first cell of destination
// index 0 (that of index j is first + n * j).
inline bool integerRatio(double factor, double shift, int& n, std::int64_t& first) noexcept
{
    for (int k = 2; k <= 4; ++k) {
        if (factor * k != 1.0) continue;
        const double s = -shift * k;
        if (!(std::fabs(s) < 1e9) || s != std::floor(s)) return false;
        n = k;
        first = static_cast<std::int64_t>(s);
        return true;
    }
    return false;
}

// Sums of integer elements: 16-bit for 8u (at most 16 * 255), 32-bit
// otherwise; float elements sum in float.
template <class T>
using AreaSum = std::conditional_t<std::is_floating_point_v<T>, float,
                                   std::conditional_t<sizeof(T) == 1, std::uint16_t, std::uint32_t>>;

// The mean of N*N integer elements summing to s, rounded to nearest (ties to
// even): exact, as the general path's result is at these ratios. Powers of
// two shift; for N = 3 one single-precision product cannot round across a
// half, as no sum of nine 16-bit values lies within 0.0079 of one (1/18 at
// least).
template <class T, int N>
inline T areaMean(AreaSum<T> s) noexcept
{
    if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(s * (1.0f / static_cast<float>(N * N)));
    } else if constexpr (N == 3) {
        return roundSaturateFloat<T>(static_cast<float>(s) * (1.0f / 9.0f));
    } else {
        constexpr int k = N == 2 ? 2 : 4;
        using S = AreaSum<T>;
        return static_cast<T>((s + static_cast<S>((1 << (k - 1)) - 1) + ((s >> k) & 1u)) >> k);
    }
}
template <class T, int N>
inline float areaValue(AreaSum<T> s) noexcept
{
    return static_cast<float>(s) * (1.0f / static_cast<float>(N * N));
}

// The sum of the N x N block of C-channel elements of the rows r: columns
// summed down the rows first, in row order, then the column sums in column
// order (for N = 4 in pairs: (c0 + c1) + (c2 + c3)); `col` gives the element
// offset of column q.
template <class T, int C, int N, class Col>
inline AreaSum<T> blockSum(const T* const* r, Col col) noexcept
{
    using S = AreaSum<T>;
    S v[N];
    for (int q = 0; q < N; ++q) {
        const std::ptrdiff_t e = col(q);
        v[q] = static_cast<S>(r[0][e]);
        for (int m = 1; m < N; ++m) v[q] = static_cast<S>(v[q] + static_cast<S>(r[m][e]));
    }
    if constexpr (N == 4) return static_cast<S>(static_cast<S>(v[0] + v[1]) + static_cast<S>(v[2] + v[3]));
    S t = v[0];
    for (int q = 1; q < N; ++q) t = static_cast<S>(t + v[q]);
    return t;
}

// Destination pixels [0, count) of C channels, each the mean of the N x N
// block of source pixels N * j .. of the rows r0.. (only the first N are
// read).
#if defined(PICTOREL_ISA_avx2) || defined(PICTOREL_ISA_avx512)
// 2:1 of four-channel 8u pixels, eight destination pixels at a time: the
// bytes of each channel of two neighbouring pixels are brought side by side
// and summed into 16-bit lanes by one multiply-add with ones, the two rows
// added, and the sums rounded (ties to even) and packed: the integer result
// of the plain loop. Returns the pixels done.
inline int areaRowHalf8uC4(const Ipp8u* __restrict r0, const Ipp8u* __restrict r1, Ipp8u* __restrict o,
                           int count) noexcept
{
    const __m256i pairs = _mm256_setr_epi8(0, 4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15,  //
                                           0, 4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15);
    const __m256i ones8 = _mm256_set1_epi8(1);
    const __m256i ones16 = _mm256_set1_epi16(1);
    const auto sum = [&](const Ipp8u* a, const Ipp8u* b) {
        const __m256i x = _mm256_maddubs_epi16(
            _mm256_shuffle_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(a)), pairs), ones8);
        const __m256i y = _mm256_maddubs_epi16(
            _mm256_shuffle_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(b)), pairs), ones8);
        const __m256i s = _mm256_add_epi16(x, y);
        return _mm256_srli_epi16(
            _mm256_add_epi16(_mm256_add_epi16(s, ones16), _mm256_and_si256(_mm256_srli_epi16(s, 2), ones16)), 2);
    };
    int j = 0;
    for (; j + 8 <= count; j += 8) {
        const std::ptrdiff_t e = static_cast<std::ptrdiff_t>(j) * 8;
        const __m256i lo = sum(r0 + e, r1 + e), hi = sum(r0 + e + 32, r1 + e + 32);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(o + static_cast<std::ptrdiff_t>(j) * 4),
                            _mm256_permute4x64_epi64(_mm256_packus_epi16(lo, hi), 0xD8));
    }
    return j;
}

// 2:1 and 4:1 of one-channel 16u and 32f pixels, eight destination pixels
// at a time: the rows summed in 32-bit lanes (float, or integers widened),
// neighbouring columns added pairwise by horizontal adds and put back in
// order, then rounded (integers, ties to even) or scaled: the result of the
// plain loop, in its order of operations. Returns the pixels done.
template <class T, int N>
inline int areaRowC1(const T* __restrict r0, const T* __restrict r1, const T* __restrict r2, const T* __restrict r3,
                     T* __restrict o, int count) noexcept
{
    const auto rows = [&](std::ptrdiff_t e) {  // the column sums of 8 source pixels from e
        if constexpr (std::is_same_v<T, float>) {
            __m256 v = _mm256_add_ps(_mm256_loadu_ps(r0 + e), _mm256_loadu_ps(r1 + e));
            if constexpr (N == 4) {
                v = _mm256_add_ps(v, _mm256_loadu_ps(r2 + e));
                v = _mm256_add_ps(v, _mm256_loadu_ps(r3 + e));
            }
            return _mm256_castps_si256(v);
        } else {
            const auto load = [&](const T* p) {
                return _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + e)));
            };
            __m256i v = _mm256_add_epi32(load(r0), load(r1));
            if constexpr (N == 4) {
                v = _mm256_add_epi32(v, load(r2));
                v = _mm256_add_epi32(v, load(r3));
            }
            return v;
        }
    };
    const auto hadd = [](__m256i a, __m256i b) {
        if constexpr (std::is_same_v<T, float>)
            return _mm256_castps_si256(_mm256_hadd_ps(_mm256_castsi256_ps(a), _mm256_castsi256_ps(b)));
        else
            return _mm256_hadd_epi32(a, b);
    };
    int j = 0;
    for (; j + 8 <= count; j += 8) {
        const std::ptrdiff_t e = static_cast<std::ptrdiff_t>(j) * N;
        __m256i s;
        if constexpr (N == 2) {
            s = _mm256_permute4x64_epi64(hadd(rows(e), rows(e + 8)), 0xD8);
        } else {
            const __m256i p = hadd(rows(e), rows(e + 8)), q = hadd(rows(e + 16), rows(e + 24));
            s = _mm256_permutevar8x32_epi32(hadd(p, q), _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7));
        }
        if constexpr (std::is_same_v<T, float>) {
            _mm256_storeu_ps(o + j, _mm256_mul_ps(_mm256_castsi256_ps(s), _mm256_set1_ps(1.0f / (N * N))));
        } else {
            constexpr int k = N == 2 ? 2 : 4;
            const __m256i ones = _mm256_set1_epi32(1);
            const __m256i bias = _mm256_set1_epi32((1 << (k - 1)) - 1);
            s = _mm256_srli_epi32(_mm256_add_epi32(_mm256_add_epi32(s, bias),
                                                   _mm256_and_si256(_mm256_srli_epi32(s, k), ones)), k);
            const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi32(s, s), 0x08);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(o + j), _mm256_castsi256_si128(packed));
        }
    }
    return j;
}
#endif

template <class T, int C, int N>
PICTOREL_ROW_LOOP void areaRowPlain(const T* __restrict r0, const T* __restrict r1, const T* __restrict r2,
                                    const T* __restrict r3, T* __restrict o, int count)
{
    const T* const r[4] = {r0, r1, r2, r3};
    for (int j = 0; j < count; ++j)
        for (int c = 0; c < C; ++c) {
            const std::ptrdiff_t e = static_cast<std::ptrdiff_t>(N) * j * C + c;
            o[static_cast<std::ptrdiff_t>(j) * C + c] =
                areaMean<T, N>(blockSum<T, C, N>(r, [e](int q) { return e + static_cast<std::ptrdiff_t>(q) * C; }));
        }
}

template <class T, int C, int N>
PICTOREL_ROW_LOOP void areaRow(const T* __restrict r0, const T* __restrict r1, const T* __restrict r2,
                               const T* __restrict r3, T* __restrict o, int count)
{
    int done = 0;
#if defined(PICTOREL_ISA_avx2) || defined(PICTOREL_ISA_avx512)
    if constexpr (std::is_same_v<T, Ipp8u> && C == 4 && N == 2) done = areaRowHalf8uC4(r0, r1, o, count);
    if constexpr (!std::is_same_v<T, Ipp8u> && C == 1 && N != 3) done = areaRowC1<T, N>(r0, r1, r2, r3, o, count);
#endif
    const std::ptrdiff_t skip = static_cast<std::ptrdiff_t>(done) * N * C;
    areaRowPlain<T, C, N>(r0 + skip, r1 + skip, r2 + skip, r3 + skip, o + static_cast<std::ptrdiff_t>(done) * C,
                          count - done);
}


// The area average where both axes have the same integer ratio N (see
// integerRatio): each destination pixel is the sum of its N x N source
// elements divided by N * N (blockSum). Footprints reaching past the source
// range repeat its edge cells, as the general path does.
template <class T, int C, int N>
void areaIntegerRatio(bool smooth, const T* src, int srcStep, int srcW, int srcH, std::int64_t firstX,
                      std::int64_t firstY, T* dst, int dstStep, const float* xcov, AxisSpan ax,
                      const float* ycov, AxisSpan ay, float* acc)
{
    const int n = ax.count;
    // Cells of destination pixel j: x0 + N * j + q, q < N (x0 relative to
    // the source range); pixels [ja, jb) lie wholly inside it.
    const std::int64_t x0 = firstX + static_cast<std::int64_t>(N) * ax.first;
    std::int64_t ja = x0 >= 0 ? 0 : (-x0 + N - 1) / N;
    std::int64_t jb = (static_cast<std::int64_t>(srcW) - x0) / N;
    ja = ja > n ? n : ja;
    jb = jb > n ? n : (jb < ja ? ja : jb);
    for (int r = 0; r < ay.count; ++r) {
        const std::int64_t y0 = firstY + static_cast<std::int64_t>(N) * (ay.first + r);
        const T* rows[4];
        for (int m = 0; m < 4; ++m) rows[m] = rowAt(src, srcStep, clampIndex(y0 + (m < N ? m : 0), 0, srcH));
        T* d = rowAt(dst, dstStep, r);
        const Covered k = coveredRange(n, xcov, ycov[r], smooth);
        // Fully covered pixels whose cells lie inside the range.
        const int ia = static_cast<int>(k.a > ja ? k.a : ja), ib = static_cast<int>(k.b < jb ? k.b : jb);
        if (ib > ia) {
            const std::ptrdiff_t e = (x0 + static_cast<std::int64_t>(N) * ia) * C;
            areaRow<T, C, N>(rows[0] + e, rows[1] + e, rows[2] + e, rows[3] + e, d + static_cast<std::ptrdiff_t>(ia) * C,
                             ib - ia);
        }
        // The rest: cells repeated at the edges, or blended by coverage.
        const auto other = [&](int j) {
            const bool full = j >= k.a && j < k.b;
            for (int c = 0; c < C; ++c) {
                const AreaSum<T> t = blockSum<T, C, N>(rows, [&](int q) {
                    return static_cast<std::ptrdiff_t>(clampIndex(x0 + static_cast<std::int64_t>(N) * j + q, 0, srcW)) * C + c;
                });
                if (full)
                    d[static_cast<std::ptrdiff_t>(j) * C + c] = areaMean<T, N>(t);
                else
                    acc[static_cast<std::ptrdiff_t>(j) * C + c] = areaValue<T, N>(t);
            }
            if (!full) blendRange<T, C>(acc, d, j, j + 1, xcov, ycov[r]);
        };
        for (int j = 0; j < (ib > ia ? ia : n); ++j) other(j);
        for (int j = ib > ia ? ib : n; j < n; ++j) other(j);
    }
}

// ---- The separable pipeline -----------------------------------------------------

// The separable pipeline over the written destination block: ax.count x
// ay.count pixels starting at `dst` (already offset to the block's corner),
// from the source range of srcW pixels starting at `src`. Source rows needed
// by consecutive destination rows are non-decreasing, so a cache of
// kernelTaps rows (two for the area average), refilled by replacing the
// lowest row, resamples each source row horizontally once.
template <class T, int C>
void resampleSeparable(const Method& m, const T* src, int srcStep, int srcW, T* dst, int dstStep,
                       const Workspace& ws, AxisSpan ax, AxisSpan ay)
{
    const bool smooth = m.smoothEdge;
    const AxisTable& xt = ws.x;
    const AxisTable& yt = ws.y;
    const float* xcov = ws.xCoverage;
    const float* ycov = ws.yCoverage;
    if (m.kernel == Kernel::Nearest && !smooth) {
        nearestBlock<T, C>(src, srcStep, dst, dstStep, xt, ax, yt, ay);
        return;
    }
    float* rows = ws.rows;
    const std::ptrdiff_t rowStride = ws.rowStride;
    const int slots = cachedRows(m.kernel);
    const int taps = kernelTaps(m.kernel);
    float* slot[4];
    int key[4];
    for (int k = 0; k < slots; ++k) {
        slot[k] = rows + k * rowStride;
        key[k] = -1;
    }
    float* acc = rows + (bufferRows(m.kernel) - 1) * rowStride;  // the last row
    const int n = ax.count;
    const std::ptrdiff_t elems = static_cast<std::ptrdiff_t>(n) * C;

    const std::ptrdiff_t readFrom = taps > 0 ? xt.origin[0] : 0;
    const std::ptrdiff_t readTo = taps > 0 ? xt.origin[n - 1] + static_cast<std::ptrdiff_t>(taps) * C : 0;
    const auto horizontal = [&](int sy, float* out) {
        const T* row = rowAt(src, srcStep, sy);
        if (taps == 0) {  // each source element is read once or twice: no conversion first
            resampleRowSuper<T, C>(row, xt, n, out);
            return;
        }
        padRow<T, C>(row, srcW, ws.sourceRow, readFrom, readTo);
        switch (taps) {
        case 1: resampleRowFixed<C, 1>(ws.sourceRow, xt, n, out); break;
        case 2: resampleRowFixed<C, 2>(ws.sourceRow, xt, n, out); break;
        default: resampleRowFixed<C, 4>(ws.sourceRow, xt, n, out); break;
        }
    };
    const auto fetch = [&](int sy) -> const float* {
        int victim = 0;
        for (int k = 0; k < slots; ++k) {
            if (key[k] == sy) return slot[k];
            if (key[k] < key[victim]) victim = k;
        }
        horizontal(sy, slot[victim]);
        key[victim] = sy;
        return slot[victim];
    };

    for (int r = 0; r < ay.count; ++r) {
        T* d = rowAt(dst, dstStep, r);
        if (taps == 1) {
            storeRow<T, C>(fetch(yt.at(0, r)), d, n, xcov, ycov[r], smooth);
            continue;
        }
        if (taps > 1) {
            const float* h[4];
            float w[4];
            for (int k = 0; k < taps; ++k) {
                h[k] = fetch(yt.at(k, r));
                w[k] = yt.w(k, r);
            }
            if (taps == 2)
                verticalRow<T, C, 2>(h, w, d, n, xcov, ycov[r], smooth, acc);
            else
                verticalRow<T, C, 4>(h, w, d, n, xcov, ycov[r], smooth, acc);
            continue;
        }
        const float* v = acc;
        const int first = yt.at(0, r), last = yt.at(1, r);
        const float* __restrict hf = fetch(first);
        if (last == first) {
            v = hf;
        } else {
            const float* __restrict hl = fetch(last);  // replaces a row below `first`
            float* __restrict sum = rows + 2 * rowStride;
            float* __restrict scratch = rows + 3 * rowStride;
            const float wf = yt.w(0, r), wm = yt.w(1, r), wl = yt.w(2, r);
            if (last - first > 1) {
                horizontal(first + 1, sum);
                for (int sy = first + 2; sy < last; ++sy) {
                    horizontal(sy, scratch);
                    for (std::ptrdiff_t i = 0; i < elems; ++i) sum[i] += scratch[i];
                }
                for (std::ptrdiff_t i = 0; i < elems; ++i) acc[i] = wf * hf[i] + wm * sum[i] + wl * hl[i];
            } else {
                for (std::ptrdiff_t i = 0; i < elems; ++i) acc[i] = wf * hf[i] + wl * hl[i];
            }
        }
        storeRow<T, C>(v, d, n, xcov, ycov[r], smooth);
    }
}

}  // namespace
}  // namespace pictorel::platform::resample
