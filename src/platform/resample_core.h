// The resampling core shared by the platform's geometric operations.
//
// It is made of independent pieces, each templated over the element type and
// the channel count where it touches pixels:
//  - interpolation codes and kernels: parseInterpolation, kernelTaps,
//    kernelWeights (the weights of the taps around any continuous source
//    position) and tapOrigin/clampIndex (which pixels those taps read, with
//    the edge pixel repeated beyond the source rectangle, so that nothing
//    outside it is ever read);
//  - axis tables (buildAxis): for an axis-aligned mapping p = (j + 0.5 -
//    shift) / factor, which destination pixels are written, which source
//    pixels each one reads with which weights, and how much of it the
//    mapped source covers (for IPPI_SMOOTH_EDGE);
//  - the separable pipeline (resampleSeparable): each source row needed is
//    resampled horizontally once into a small cache of float rows, the rows
//    are combined vertically, and storeRow writes the result;
//  - storeRow: blending with the old destination value by coverage, then
//    rounding to nearest and saturating (integers) or storing (float).
// Operations whose mapping is not separable (rotation, warping, remapping)
// sample with kernelWeights/tapOrigin/clampIndex at each pixel's source
// position and write through the same storeRow.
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

namespace pictorel::platform::resample {
namespace {

enum class Kernel { Nearest, Linear, Cubic, BSpline, CatmullRom, Super };

struct Method {
    Kernel kernel = Kernel::Nearest;
    bool smoothEdge = false;
};

// Reads an interpolation code (IPPI_INTER_* with an optional
// IPPI_SMOOTH_EDGE); false for an unknown code.
inline bool parseInterpolation(int code, Method& m) noexcept
{
    const unsigned u = static_cast<unsigned>(code);
    m.smoothEdge = (u & 0x80000000u) != 0;
    switch (u & 0x7FFFFFFFu) {
    case 1: m.kernel = Kernel::Nearest; return true;
    case 2: m.kernel = Kernel::Linear; return true;
    case 4: m.kernel = Kernel::Cubic; return true;
    case 5: m.kernel = Kernel::BSpline; return true;
    case 6: m.kernel = Kernel::CatmullRom; return true;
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

// The two-parameter (Mitchell-Netravali) cubic at distance x >= 0.
inline double bcCubic(double x, double b, double c) noexcept
{
    if (x < 1.0)
        return ((12.0 - 9.0 * b - 6.0 * c) * x * x * x + (-18.0 + 12.0 * b + 6.0 * c) * x * x +
                (6.0 - 2.0 * b)) / 6.0;
    if (x < 2.0)
        return ((-b - 6.0 * c) * x * x * x + (6.0 * b + 30.0 * c) * x * x +
                (-12.0 * b - 48.0 * c) * x + (8.0 * b + 24.0 * c)) / 6.0;
    return 0.0;
}

// Weights of the kernelTaps(k) taps at source index positions origin,
// origin + 1, ... for a sample at fractional distance t in [0, 1) past the
// second tap of the cubics (the first of the linear kernel). Nearest has one
// tap of weight 1.
inline void kernelWeights(Kernel k, double t, double* w) noexcept
{
    switch (k) {
    case Kernel::Nearest:
        w[0] = 1.0;
        break;
    case Kernel::Linear:
        w[0] = 1.0 - t;
        w[1] = t;
        break;
    case Kernel::Cubic:  // Lagrange polynomials through the taps -1, 0, 1, 2
        w[0] = -t * (t - 1.0) * (t - 2.0) / 6.0;
        w[1] = (t + 1.0) * (t - 1.0) * (t - 2.0) / 2.0;
        w[2] = -(t + 1.0) * t * (t - 2.0) / 2.0;
        w[3] = (t + 1.0) * t * (t - 1.0) / 6.0;
        break;
    case Kernel::BSpline:
    case Kernel::CatmullRom: {
        const double b = k == Kernel::BSpline ? 1.0 : 0.0;
        const double c = k == Kernel::BSpline ? 0.0 : 0.5;
        w[0] = bcCubic(1.0 + t, b, c);
        w[1] = bcCubic(t, b, c);
        w[2] = bcCubic(1.0 - t, b, c);
        w[3] = bcCubic(2.0 - t, b, c);
        break;
    }
    case Kernel::Super:
        break;
    }
}

// Keeps a continuous source position a few pixels around [lo, hi), where
// every tap already repeats the edge pixel, so that it converts to an integer
// safely whatever its size.
inline double keepNear(double p, int lo, int hi) noexcept
{
    const double a = static_cast<double>(lo) - 8.0, b = static_cast<double>(hi) + 8.0;
    return p < a ? a : (p > b ? b : p);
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
    const double u = p - 0.5;  // in index coordinates, pixel centres on integers
    const double f = std::floor(u);
    t = u - f;
    return static_cast<std::int64_t>(f) - (kernelTaps(k) / 2 - 1);
}

// Edge replication: the index of the pixel of [lo, hi) that tap i reads.
constexpr int clampIndex(std::int64_t i, int lo, int hi) noexcept
{
    return static_cast<int>(i < lo ? lo : (i >= hi ? hi - 1 : i));
}

// One destination index of an axis table. Fixed-support kernels: the element
// offsets (index less the start of the source range, times the element
// stride) and weights of their taps. The
// area average: index[0] and index[1] are the offsets of the first and last
// source pixels of the footprint, weight[0] and weight[2] their weights and
// weight[1] the weight of each pixel between them.
struct AxisEntry {
    int index[4];
    float weight[4];
};

// The written destination indices of one axis: [first, first + count).
struct AxisSpan {
    int first = 0;
    int count = 0;
};

// Fills entries[0 .. count) and coverage[0 .. count) for the written
// destination indices among [dstLo, dstLo + dstCount), for the mapping of
// destination index j to the source position (j + 0.5 - shift) / factor and
// the source range [srcLo, srcHi). `stride` is the element stride of one
// source index (the channel count along x, 1 along y). Without smooth edges
// an index is written when its position lies in the source range; with them,
// when the mapped source range [factor * srcLo + shift, factor * srcHi +
// shift) covers part of [j, j + 1), and coverage is that part. The written
// indices are consecutive because the mapping is increasing.
inline AxisSpan buildAxis(const Method& m, double factor, double shift, int srcLo, int srcHi,
                          int dstLo, int dstCount, int stride, AxisEntry* entries, float* coverage)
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
        AxisEntry& e = entries[span.count];
        coverage[span.count] = static_cast<float>(cov);
        ++span.count;
        e = AxisEntry{{0, 0, 0, 0}, {0.f, 0.f, 0.f, 0.f}};
        if (taps > 0) {
            double t = 0.0, w[4] = {1.0, 0.0, 0.0, 0.0};
            const std::int64_t origin =
                tapOrigin(m.kernel, keepNear((j + 0.5 - shift) / factor, srcLo, srcHi), t);
            kernelWeights(m.kernel, t, w);
            for (int k = 0; k < taps; ++k) {
                e.index[k] = (clampIndex(origin + k, srcLo, srcHi) - srcLo) * stride;
                e.weight[k] = static_cast<float>(w[k]);
            }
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
        e.index[0] = static_cast<int>(a - srcLo) * stride;
        e.index[1] = static_cast<int>(b - srcLo) * stride;
        if (a == b) {
            e.weight[0] = 1.0f;
            continue;
        }
        const double lenFirst = (j + 1.0 < upper(a) ? j + 1.0 : upper(a)) - (j > lower(a) ? j : lower(a));
        const double lenLast = (j + 1.0 < upper(b) ? j + 1.0 : upper(b)) - (j > lower(b) ? j : lower(b));
        const double total = lenFirst + static_cast<double>(b - a - 1) * factor + lenLast;
        e.weight[0] = static_cast<float>(lenFirst / total);
        e.weight[1] = static_cast<float>(factor / total);
        e.weight[2] = static_cast<float>(lenLast / total);
    }
    return span;
}

// Work-buffer layout of the separable pipeline: the two axis tables with
// their coverages, a float copy of one source row (srcWidth pixels), then
// float rows of the destination width.
struct BufferLayout {
    std::int64_t xCoverage, yEntries, yCoverage, sourceRow, rows, rowStride, total;
    int rowCount;
};

constexpr std::int64_t up64(std::int64_t v) noexcept { return (v + 63) & ~std::int64_t{63}; }

// Cached horizontally resampled rows, then (last) the vertical result; the
// area average keeps a row of sums and a scratch row between them, and
// nearest neighbour needs no result row (its one cached row is the result).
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
    l.xCoverage = up64(w * static_cast<std::int64_t>(sizeof(AxisEntry)));
    l.yEntries = l.xCoverage + up64(w * 4);
    l.yCoverage = l.yEntries + up64(h * static_cast<std::int64_t>(sizeof(AxisEntry)));
    l.sourceRow = l.yCoverage + up64(h * 4);
    l.rows = l.sourceRow + up64(static_cast<std::int64_t>(srcWidth) * channels * 4);
    l.rowStride = up64(w * channels * 4);
    l.rowCount = bufferRows(k);
    l.total = l.rows + l.rowCount * l.rowStride + 64;  // 64: room to align the caller's block
    return l;
}

template <class T>
inline T toElement(float v) noexcept
{
    if constexpr (std::is_floating_point_v<T>)
        return static_cast<T>(v);
    else
        return roundSaturateFloat<T>(v);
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

// Writes `pixels` pixels of C channels from the float values v. With smooth
// edges each pixel j is blended with its old value by coverage cx[j] * cy;
// fully covered pixels take v as it is. Only the first and the last pixel of
// a row, and the first and the last row, can be partly covered.
template <class T, int C>
void storeRow(const float* __restrict v, T* __restrict d, int pixels, const float* __restrict cx,
              float cy, bool smooth)
{
    if (smooth && cy < 1.0f) {
        blendRange<T, C>(v, d, 0, pixels, cx, cy);
        return;
    }
    int a = 0, b = pixels;
    if (smooth) {
        while (a < b && cx[a] < 1.0f) ++a;
        while (b > a && cx[b - 1] < 1.0f) --b;
        blendRange<T, C>(v, d, 0, a, cx, 1.0f);
        blendRange<T, C>(v, d, b, pixels, cx, 1.0f);
    }
    const std::ptrdiff_t end = static_cast<std::ptrdiff_t>(b) * C;
    for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(a) * C; i < end; ++i) d[i] = toElement<T>(v[i]);
}

// Horizontal pass of a fixed-support kernel over one source row.
template <class S, int C, int Taps>
void resampleRowFixed(const S* __restrict s, const AxisEntry* __restrict xe, int n,
                      float* __restrict out)
{
    for (int j = 0; j < n; ++j) {
        const AxisEntry& e = xe[j];
        for (int c = 0; c < C; ++c) {
            float acc;
            if constexpr (Taps == 1) {
                acc = static_cast<float>(s[e.index[0] + c]);
            } else {
                acc = e.weight[0] * static_cast<float>(s[e.index[0] + c]);
                for (int k = 1; k < Taps; ++k) acc += e.weight[k] * static_cast<float>(s[e.index[k] + c]);
            }
            out[static_cast<std::ptrdiff_t>(j) * C + c] = acc;
        }
    }
}

// Horizontal pass of the area average over one source row.
template <class S, int C>
void resampleRowSuper(const S* __restrict s, const AxisEntry* __restrict xe, int n,
                      float* __restrict out)
{
    for (int j = 0; j < n; ++j) {
        const AxisEntry& e = xe[j];
        const int first = e.index[0], last = e.index[1];
        float* __restrict o = out + static_cast<std::ptrdiff_t>(j) * C;
        if (last == first) {
            for (int c = 0; c < C; ++c) o[c] = static_cast<float>(s[first + c]);
            continue;
        }
        float mid[C];
        for (int c = 0; c < C; ++c) mid[c] = 0.0f;
        for (int i = first + C; i < last; i += C)
            for (int c = 0; c < C; ++c) mid[c] += static_cast<float>(s[i + c]);
        for (int c = 0; c < C; ++c)
            o[c] = e.weight[0] * static_cast<float>(s[first + c]) + e.weight[1] * mid[c] +
                   e.weight[2] * static_cast<float>(s[last + c]);
    }
}

// Vertical combination of Taps rows with the weights of one y entry.
template <int Taps>
void combineRows(const float* const* h, const float* w, float* __restrict acc, std::ptrdiff_t n)
{
    const float* __restrict h0 = h[0];
    const float* __restrict h1 = h[1];
    if constexpr (Taps == 2) {
        for (std::ptrdiff_t i = 0; i < n; ++i) acc[i] = w[0] * h0[i] + w[1] * h1[i];
    } else {
        const float* __restrict h2 = h[2];
        const float* __restrict h3 = h[3];
        for (std::ptrdiff_t i = 0; i < n; ++i)
            acc[i] = w[0] * h0[i] + w[1] * h1[i] + w[2] * h2[i] + w[3] * h3[i];
    }
}

// Nearest neighbour without smooth edges copies source pixels as they are:
// one destination row gathered from one source row.
template <class T, int C>
void gatherRow(const T* __restrict s, const AxisEntry* __restrict xe, int n, T* __restrict d)
{
    for (int j = 0; j < n; ++j)
        for (int c = 0; c < C; ++c) d[static_cast<std::ptrdiff_t>(j) * C + c] = s[xe[j].index[0] + c];
}

template <class T, int C>
void nearestBlock(const T* pSrc, int srcStep, T* dst, int dstStep, const AxisEntry* xe, AxisSpan ax,
                  const AxisEntry* ye, AxisSpan ay)
{
    const std::size_t bytes = static_cast<std::size_t>(ax.count) * C * sizeof(T);
    for (int r = 0; r < ay.count; ++r) {
        T* d = rowAt(dst, dstStep, r);
        if (r > 0 && ye[r].index[0] == ye[r - 1].index[0])
            std::memcpy(d, rowAt(dst, dstStep, r - 1), bytes);  // the same source row again
        else
            gatherRow<T, C>(rowAt(pSrc, srcStep, ye[r].index[0]), xe, ax.count, d);
    }
}

// The separable pipeline over the written destination block: ax.count x
// ay.count pixels starting at `dst` (already offset to the block's corner),
// from the source range starting at `src`. Source rows needed by consecutive
// destination rows are non-decreasing, so a cache of kernelTaps rows (two for
// the area average), refilled by replacing the lowest row, resamples each
// source row horizontally once. Integer rows are first converted to floats
// (in `converted`, as wide as the source range), as far as the row is read.
template <class T, int C>
void resampleSeparable(Kernel kernel, bool smooth, const T* src, int srcStep, T* dst, int dstStep,
                       const AxisEntry* xe, const float* xcov, AxisSpan ax, const AxisEntry* ye,
                       const float* ycov, AxisSpan ay, float* converted, float* rows,
                       std::ptrdiff_t rowStride)
{
    const T* pSrc = src;
    if (kernel == Kernel::Nearest && !smooth) {
        nearestBlock<T, C>(pSrc, srcStep, dst, dstStep, xe, ax, ye, ay);
        return;
    }
    const int slots = cachedRows(kernel);
    const int taps = kernelTaps(kernel);
    float* slot[4];
    int key[4];
    for (int k = 0; k < slots; ++k) {
        slot[k] = rows + k * rowStride;
        key[k] = -1;
    }
    float* acc = rows + (bufferRows(kernel) - 1) * rowStride;  // the last row
    const int n = ax.count;
    const std::ptrdiff_t elems = static_cast<std::ptrdiff_t>(n) * C;

    const int readFrom = xe[0].index[0];
    const int readTo = (taps > 0 ? xe[n - 1].index[taps - 1] : xe[n - 1].index[1]) + C;
    const auto horizontal = [&](int sy, float* out) {
        const T* row = rowAt(pSrc, srcStep, sy);
        if (taps == 0) {  // each source element is read once or twice: no conversion first
            resampleRowSuper<T, C>(row, xe, n, out);
            return;
        }
        const float* s;
        if constexpr (std::is_same_v<T, float>) {
            s = row;
        } else {
            float* __restrict f = converted;
            for (int i = readFrom; i < readTo; ++i) f[i] = static_cast<float>(row[i]);
            s = converted;
        }
        switch (taps) {
        case 1: resampleRowFixed<float, C, 1>(s, xe, n, out); break;
        case 2: resampleRowFixed<float, C, 2>(s, xe, n, out); break;
        default: resampleRowFixed<float, C, 4>(s, xe, n, out); break;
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
        const AxisEntry& e = ye[r];
        const float* v = acc;
        if (taps == 1) {
            v = fetch(e.index[0]);
        } else if (taps > 1) {
            const float* h[4];
            for (int k = 0; k < taps; ++k) h[k] = fetch(e.index[k]);
            if (taps == 2)
                combineRows<2>(h, e.weight, acc, elems);
            else
                combineRows<4>(h, e.weight, acc, elems);
        } else {
            const int first = e.index[0], last = e.index[1];
            const float* __restrict hf = fetch(first);
            if (last == first) {
                v = hf;
            } else {
                const float* __restrict hl = fetch(last);  // replaces a row below `first`
                float* __restrict sum = rows + 2 * rowStride;
                float* __restrict scratch = rows + 3 * rowStride;
                const float wf = e.weight[0], wm = e.weight[1], wl = e.weight[2];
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
        }
        storeRow<T, C>(v, rowAt(dst, dstStep, r), n, xcov, ycov[r], smooth);
    }
}

}  // namespace
}  // namespace pictorel::platform::resample
