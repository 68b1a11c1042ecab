// The map-driven resampler of the rotations, perspective warps and remaps:
// every destination pixel samples the source at its own mapped point,
// through the resampling core's taps, weights and store.
//
// A mapping fills, for one run of a destination row, the source point of
// each pixel (NaN for a pixel that must not be written). A pixel is written
// when its point lies in [x0 - 0.5, x1 - 0.5) x [y0 - 0.5, y1 - 0.5) of the
// source region [x0, x1) x [y0, y1); with smoothed edges, when the mapped
// region's quadrilateral covers part of its cell, the value then being
// blended with the old one by the part covered. Every test runs in double
// before any conversion to an integer, and NaN fails them all. Taps beyond
// the region repeat its edge pixels: nothing outside it is read, nothing
// outside the destination region is written.
//
// Everything here has internal linkage (see kernels/kernel.h).
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/geometry_core.h"
#include "platform/resample_core.h"

namespace pictorel::platform::warp {
namespace {

using geometry::Point;
using geometry::Quad;

// A region of pixels [x0, x1) x [y0, y1).
struct Region {
    int x0, y0, x1, y1;
};

// The interpolations of the map-driven operations: nearest, linear, the
// four-tap Lagrange cubic and Catmull-Rom, each with an optional smoothing
// of the edges; false for any other code.
inline bool parseMapInterpolation(int code, resample::Method& m) noexcept
{
    const unsigned k = static_cast<unsigned>(code) & 0x7FFFFFFFu;
    if (k != 1 && k != 2 && k != 4 && k != 6) return false;
    return resample::parseInterpolation(code, m);
}

// The source rectangle cut to the image (empty when they do not meet).
inline Region cutSource(IppiSize size, IppiRect r) noexcept
{
    const std::int64_t x1 = static_cast<std::int64_t>(r.x) + r.width;
    const std::int64_t y1 = static_cast<std::int64_t>(r.y) + r.height;
    Region g;
    g.x0 = r.x > 0 ? r.x : 0;
    g.y0 = r.y > 0 ? r.y : 0;
    g.x1 = static_cast<int>(x1 < size.width ? x1 : size.width);
    g.y1 = static_cast<int>(y1 < size.height ? y1 : size.height);
    return g;
}

inline bool empty(const Region& g) noexcept { return g.x1 <= g.x0 || g.y1 <= g.y0; }

// The destination rectangle cut to x, y >= 0 (nothing before the first
// pixel); false when its far edge does not fit an int.
inline bool cutDestination(IppiRect r, Region& g) noexcept
{
    const std::int64_t x1 = static_cast<std::int64_t>(r.x) + r.width;
    const std::int64_t y1 = static_cast<std::int64_t>(r.y) + r.height;
    constexpr std::int64_t most = std::numeric_limits<int>::max();
    if (x1 > most || y1 > most) return false;
    g.x0 = r.x > 0 ? r.x : 0;
    g.y0 = r.y > 0 ? r.y : 0;
    g.x1 = static_cast<int>(x1 > 0 ? x1 : 0);
    g.y1 = static_cast<int>(y1 > 0 ? y1 : 0);
    return true;
}

// The outer corners of the region's cells, in the order of a closed path.
inline void outerCorners(const Region& g, Point (&p)[4]) noexcept
{
    const double x0 = g.x0 - 0.5, y0 = g.y0 - 0.5, x1 = g.x1 - 0.5, y1 = g.y1 - 0.5;
    p[0] = {x0, y0};
    p[1] = {x1, y0};
    p[2] = {x1, y1};
    p[3] = {x0, y1};
}

// The destination pixels whose cells can meet the quadrilateral: its
// bounding box widened by a pixel, cut to the destination region; false
// when nothing of it is left (a non-finite corner leaves nothing).
inline bool quadBounds(const Quad& q, Region& dst) noexcept
{
    double lx = q.p[0].x, hx = lx, ly = q.p[0].y, hy = ly;
    for (const Point& p : q.p) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
        lx = p.x < lx ? p.x : lx;
        hx = p.x > hx ? p.x : hx;
        ly = p.y < ly ? p.y : ly;
        hy = p.y > hy ? p.y : hy;
    }
    const auto cut = [](double lo, double hi, int& a, int& b) {
        const double fa = std::floor(lo) - 1.0, fb = std::ceil(hi) + 2.0;  // [fa, fb)
        if (fa > a) a = fa >= b ? b : static_cast<int>(fa);
        if (fb < b) b = fb <= a ? a : static_cast<int>(fb);
    };
    cut(lx, hx, dst.x0, dst.x1);
    cut(ly, hy, dst.y0, dst.y1);
    return !empty(dst);
}

// Pixels of one run of a destination row handled at a time.
inline constexpr int kRun = resample::kPointRun;

// The coverage of the cells (u0 + k, v), k < n, by the quadrilateral, as
// cellCoverage gives it: its tests of the cell centre with a half-pixel
// margin against every edge run across the row first and settle most cells
// at 1 or 0; only the cells left between are clipped and measured. Cells
// whose point is NaN (not written) get 0.
inline void coverRun(const Quad& q, int u0, int v, int n, const double* __restrict xs,
                     const double* __restrict ys, float* __restrict cov) noexcept
{
    double ax[4], ay[4], dx[4], dy[4], reach[4];
    for (int e = 0; e < 4; ++e) {
        const Point& a = q.p[e];
        const Point& b = q.p[(e + 1) & 3];
        ax[e] = a.x;
        ay[e] = a.y;
        dx[e] = b.x - a.x;
        dy[e] = b.y - a.y;
        reach[e] = 0.5 * (std::fabs(b.x - a.x) + std::fabs(b.y - a.y));
    }
    const double dv = v;
    const auto meets = [&](int e, double du) { return dx[e] * (dv - ay[e]) - dy[e] * (du - ax[e]) + reach[e] > 0.0; };
    const auto holds = [&](int e, double du) { return dx[e] * (dv - ay[e]) - dy[e] * (du - ax[e]) - reach[e] >= 0.0; };
    for (int k = 0; k < n; ++k) {
        const double du = static_cast<double>(u0 + k);
        // Bitwise, so that the loop carries no branch.
        const bool reached = meets(0, du) & meets(1, du) & meets(2, du) & meets(3, du);
        const bool inside = holds(0, du) & holds(1, du) & holds(2, du) & holds(3, du);
        const bool point = (xs[k] == xs[k]) & (ys[k] == ys[k]);
        cov[k] = point & reached ? (inside ? 1.0f : -1.0f) : 0.0f;
    }
    for (int k = 0; k < n; ++k)
        if (cov[k] < 0.0f) cov[k] = static_cast<float>(geometry::cellCoverage(q, u0 + k, v));
}

// Resamples the destination region `dst` of pDst from the source region
// `src` of pSrc. map(v, u0, n, xs, ys) writes the source points of pixels
// (u0 + k, v), k < n. `quad` (with smoothed edges only) is the mapped
// region's outline. Each run of a row takes its coverage, then the taps of
// all its points along each axis at once, then samples and stores its
// written pixels. Returns the number of pixels written.
template <class T, int C, class Map>
std::int64_t resampleMapped(const T* pSrc, int srcStep, const Region& src, T* pDst, int dstStep,
                            const Region& dst, const resample::Method& m, const Quad* quad, Map&& map)
{
    const bool smooth = m.smoothEdge && quad != nullptr;
    const double lx = src.x0 - 0.5, hx = src.x1 - 0.5, ly = src.y0 - 0.5, hy = src.y1 - 0.5;
    double xs[kRun], ys[kRun];
    float cov[kRun];
    float values[kRun * C];
    resample::PointTaps tx, ty;
    std::int64_t written = 0;
    // Column by column of runs, row by row within it: the source points of
    // one run lie near those of the run above, so that the source pixels
    // that a column reads stay in the caches.
    for (int u0 = dst.x0; u0 < dst.x1; u0 += kRun) {
        const int n = dst.x1 - u0 < kRun ? dst.x1 - u0 : kRun;
        for (int v = dst.y0; v < dst.y1; ++v) {
            T* row = rowAt(pDst, dstStep, v);
            map(v, u0, n, xs, ys);
            if (smooth) {
                coverRun(*quad, u0, v, n, xs, ys, cov);
            } else {
                for (int k = 0; k < n; ++k) {
                    const double x = xs[k], y = ys[k];
                    cov[k] = x >= lx && x < hx && y >= ly && y < hy ? 1.0f : 0.0f;
                }
            }
            // The written pixels lie in [a, e).
            int a = 0, e = n;
            while (a < n && !(cov[a] > 0.0f)) ++a;
            if (a == n) continue;
            while (!(cov[e - 1] > 0.0f)) --e;
            // Points in pixel-cell coordinates, as the core takes them.
            for (int k = a; k < e; ++k) {
                xs[k] += 0.5;
                ys[k] += 0.5;
            }
            const int taps = resample::pointTaps(m, xs, a, e, src.x0, src.x1, tx);
            resample::pointTaps(m, ys, a, e, src.y0, src.y1, ty);
            // Runs of written pixels, each sampled and stored as one piece.
            while (a < e) {
                if (!(cov[a] > 0.0f)) {
                    ++a;
                    continue;
                }
                int b = a;
                while (b < e && cov[b] > 0.0f) ++b;
                resample::samplePoints<T, C>(pSrc, srcStep, taps, tx, ty, a, b, values);
                resample::storeRow<T, C>(values + a * C, row + static_cast<std::ptrdiff_t>(u0 + a) * C,
                                         b - a, cov + a, 1.0f, smooth);
                written += b - a;
                a = b;
            }
        }
    }
    return written;
}

}  // namespace
}  // namespace pictorel::platform::warp

namespace pictorel::platform::warp {
namespace {

// The checks shared by the map-driven operations, in the platform's order,
// and the cut regions. Returns an error, ippStsWrongIntersectROI for an
// empty cut region, or ippStsNoErr.
template <class T, int C>
IppStatus prepareMapped(const T* pSrc, IppiSize srcSize, int srcStep, IppiRect srcROI, const T* pDst,
                        int dstStep, IppiRect dstROI, int interpolation, Region& src, Region& dst,
                        resample::Method& m) noexcept
{
    constexpr int pixelBytes = static_cast<int>(sizeof(T)) * C;
    if (pSrc == nullptr || pDst == nullptr) return ippStsNullPtrErr;
    if (srcSize.width < 1 || srcSize.height < 1 || srcROI.width < 1 || srcROI.height < 1 ||
        dstROI.width < 1 || dstROI.height < 1)
        return ippStsSizeErr;
    src = cutSource(srcSize, srcROI);
    if (!cutDestination(dstROI, dst)) return ippStsSizeErr;
    if (!stepOk(srcStep, src.x1 > 1 ? src.x1 : 1, pixelBytes) ||
        !stepOk(dstStep, dst.x1 > 1 ? dst.x1 : 1, pixelBytes))
        return ippStsStepErr;
    if (!parseMapInterpolation(interpolation, m)) return ippStsInterpolationErr;
    if (empty(src) || empty(dst)) return ippStsWrongIntersectROI;
    return ippStsNoErr;
}

}  // namespace
}  // namespace pictorel::platform::warp
