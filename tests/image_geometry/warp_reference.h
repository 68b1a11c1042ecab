// Plain long-double references of the map-driven resampling: the source
// point of each destination pixel, the interpolation at that point, and the
// area of a pixel cell inside a convex quadrilateral (the quadrilateral cut
// by the cell's four sides, the other way round from the library).
#pragma once

#include <cmath>
#include <functional>
#include <limits>
#include <type_traits>

#include "image_geometry/resample_reference.h"
#include "support/guarded_image.h"

namespace pictorel::test {

struct RefPoint {
    long double x, y;
};

// The cut source region [x0, x1) x [y0, y1).
struct RefRegion {
    int x0, y0, x1, y1;
};

// Interpolation `kernel` (1, 2, 4, 6) of channel c at the point (x, y),
// pixel (i, j) being the point (i, j), taps clamped to the region.
template <class T>
long double refInterpolate(const GuardedImage<T>& src, const RefRegion& g, int kernel, long double x,
                           long double y, int c)
{
    const auto cx = [&](long long i) { return int(i < g.x0 ? g.x0 : (i >= g.x1 ? g.x1 - 1 : i)); };
    const auto cy = [&](long long i) { return int(i < g.y0 ? g.y0 : (i >= g.y1 ? g.y1 - 1 : i)); };
    if (kernel == 1)
        return src.at(cx((long long)std::floor(x + 0.5L)), cy((long long)std::floor(y + 0.5L)), c);
    const long double fx = std::floor(x), fy = std::floor(y);
    const double tx = double(x - fx), ty = double(y - fy);
    const auto weight = [&](int m, double t) {
        if (kernel == 2) return m == 0 ? 1 - t : (m == 1 ? t : 0.0);
        if (kernel == 4) return refLagrange(m, t);
        return refKernel(6, t - m);
    };
    long double v = 0;
    for (int b = -1; b <= 2; ++b)
        for (int a = -1; a <= 2; ++a)
            v += (long double)weight(a, tx) * weight(b, ty) *
                 src.at(cx((long long)fx + a), cy((long long)fy + b), c);
    return v;
}

// Area of the cell [u - 0.5, u + 0.5) x [v - 0.5, v + 0.5) inside the convex
// polygon q (any orientation).
inline long double refCoverage(const RefPoint (&q)[4], long double u, long double v)
{
    RefPoint poly[16];
    int n = 4;
    for (int i = 0; i < 4; ++i) poly[i] = q[i];
    // Keep the side of each of the four lines where s * (coord - edge) >= 0.
    const struct {
        bool isX;
        long double edge, s;
    } sides[] = {{true, u - 0.5L, 1}, {true, u + 0.5L, -1}, {false, v - 0.5L, 1}, {false, v + 0.5L, -1}};
    for (const auto& side : sides) {
        RefPoint out[16];
        int m = 0;
        const auto f = [&](const RefPoint& p) { return side.s * ((side.isX ? p.x : p.y) - side.edge); };
        for (int i = 0; i < n; ++i) {
            const RefPoint& p = poly[i];
            const RefPoint& r = poly[(i + 1) % n];
            const long double fp = f(p), fr = f(r);
            if (fp >= 0) out[m++] = p;
            if ((fp >= 0) != (fr >= 0)) {
                const long double t = fp / (fp - fr);
                out[m++] = {p.x + (r.x - p.x) * t, p.y + (r.y - p.y) * t};
            }
        }
        n = m;
        for (int i = 0; i < n; ++i) poly[i] = out[i];
    }
    long double a = 0;
    for (int i = 0; i < n; ++i) a += poly[i].x * poly[(i + 1) % n].y - poly[(i + 1) % n].x * poly[i].y;
    return std::fabs(a) / 2;
}

// Resamples into `dst` (whose old content stands for the pixels not
// written) the source region g: point(u, v, p) gives the source point of
// destination pixel (u, v), false for a pixel never written; `quad` (smoothed
// edges only) the mapped outer corners of the region. Integers are rounded
// to nearest and saturated.
template <class T>
void refResample(const GuardedImage<T>& src, const RefRegion& g, GuardedImage<T>& dst, int dx0, int dy0,
                 int dx1, int dy1, int interpolation,
                 const std::function<bool(int, int, RefPoint&)>& point, const RefPoint (*quad)[4])
{
    const int kernel = interpolation & 0x7FFFFFFF;
    const bool smooth = (static_cast<unsigned>(interpolation) & 0x80000000u) != 0 && quad != nullptr;
    for (int v = dy0; v < dy1; ++v)
        for (int u = dx0; u < dx1; ++u) {
            RefPoint p{};
            if (!point(u, v, p)) continue;
            long double cov = 1;
            if (smooth) {
                cov = refCoverage(*quad, u, v);
                if (!(cov > 0)) continue;
            } else if (!(p.x >= g.x0 - 0.5L && p.x < g.x1 - 0.5L && p.y >= g.y0 - 0.5L && p.y < g.y1 - 0.5L)) {
                continue;
            }
            for (int c = 0; c < src.channels(); ++c) {
                long double r = refInterpolate(src, g, kernel, p.x, p.y, c);
                if (cov < 1) r = r * cov + (long double)dst.at(u, v, c) * (1 - cov);
                if constexpr (std::is_floating_point_v<T>) {
                    dst.at(u, v, c) = static_cast<T>(r);
                } else {
                    const long double hi = std::numeric_limits<T>::max();
                    r = r < 0 ? 0 : (r > hi ? hi : r);
                    dst.at(u, v, c) = static_cast<T>(std::nearbyint(double(r)));
                }
            }
        }
}

}  // namespace pictorel::test
