// A plain double-precision square-pixel resize, pixel by pixel, written
// without the library's tables: the reference the resampling kernels are
// checked against.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "platform/types.h"
#include "support/guarded_image.h"

namespace pictorel::test {

// Weight of the source pixel whose centre lies at distance d from the sample
// (fixed-support kernels; the Lagrange cubic uses the tap offset instead).
inline double refKernel(int kernel, double d)
{
    const double x = std::fabs(d);
    switch (kernel) {
    case 2:  // triangle
        return x < 1 ? 1 - x : 0;
    case 5:  // cubic B-spline
        if (x < 1) return 2.0 / 3.0 - x * x + x * x * x / 2;
        if (x < 2) return (2 - x) * (2 - x) * (2 - x) / 6;
        return 0;
    case 6: {  // Keys' cubic convolution, a = -1/2 (Catmull-Rom)
        const double a = -0.5;
        if (x < 1) return (a + 2) * x * x * x - (a + 3) * x * x + 1;
        if (x < 2) return a * x * x * x - 5 * a * x * x + 8 * a * x - 4 * a;
        return 0;
    }
    }
    return 0;
}

// Lagrange basis polynomial of node m among -1, 0, 1, 2 at t.
inline double refLagrange(int m, double t)
{
    double r = 1;
    for (int k = -1; k <= 2; ++k)
        if (k != m) r *= (t - k) / (m - k);
    return r;
}

struct RefAxis {
    bool written = false;
    double coverage = 1;
    // taps: source index and weight
    int count = 0;
    int index[4096];
    double weight[4096];
};

// One destination index j of one axis: what it reads, for source range
// [lo, hi) (the rectangle cut to the image).
inline void refAxis(int kernel, bool smooth, double f, double s, int lo, int hi, int j, RefAxis& a)
{
    a.count = 0;
    const double x0 = f * lo + s, x1 = f * hi + s;
    const double p = (j + 0.5 - s) / f;
    a.coverage = std::fmax(0.0, std::fmin(1.0, std::fmin(j + 1.0, x1) - std::fmax(double(j), x0)));
    a.written = smooth ? a.coverage > 0 : (p >= lo && p < hi);
    if (!smooth) a.coverage = 1;
    if (!a.written) return;
    const auto clampi = [&](long long i) { return int(i < lo ? lo : (i >= hi ? hi - 1 : i)); };
    const auto add = [&](long long i, double w) {
        a.index[a.count] = clampi(i);
        a.weight[a.count] = w;
        ++a.count;
    };
    if (kernel == 1) {
        add((long long)std::floor(p), 1.0);
    } else if (kernel == 8) {
        // Overlap of [j, j + 1) with each source cell, the edge cells
        // extended to infinity (replication).
        for (int i = lo; i < hi; ++i) {
            const double cl = i == lo ? -1e300 : f * i + s;
            const double ch = i == hi - 1 ? 1e300 : f * (i + 1) + s;
            const double ov = std::fmin(j + 1.0, ch) - std::fmax(double(j), cl);
            if (ov > 0) add(i, ov);
        }
    } else {
        const double u = p - 0.5;
        const double fl = std::floor(u);
        const double t = u - fl;
        for (int m = -1; m <= 2; ++m) {
            const double w = kernel == 4 ? refLagrange(m, t) : refKernel(kernel, t - m);
            if (w != 0 || kernel == 4) add((long long)fl + m, w);
        }
    }
}

// Applies the resize to `dst` (whose old content stands for the pixels not
// written). Values are not rounded for float; integers are rounded to
// nearest and saturated.
template <class T>
void referenceResize(const GuardedImage<T>& src, IppiRect srcRoi, GuardedImage<T>& dst,
                     IppiRect dstRoi, double xf, double yf, double xs, double ys, int interpolation)
{
    const int kernel = interpolation & 0x7FFFFFFF;
    const bool smooth = (static_cast<unsigned>(interpolation) & 0x80000000u) != 0;
    const int C = src.channels();
    const int lx = srcRoi.x, hx = std::min(srcRoi.x + srcRoi.width, src.width());
    const int ly = srcRoi.y, hy = std::min(srcRoi.y + srcRoi.height, src.height());
    static RefAxis ax, ay;
    for (int i = dstRoi.y; i < dstRoi.y + dstRoi.height; ++i) {
        refAxis(kernel, smooth, yf, ys, ly, hy, i, ay);
        if (!ay.written) continue;
        for (int j = dstRoi.x; j < dstRoi.x + dstRoi.width; ++j) {
            refAxis(kernel, smooth, xf, xs, lx, hx, j, ax);
            if (!ax.written) continue;
            const double cov = ax.coverage * ay.coverage;
            for (int c = 0; c < C; ++c) {
                double v = 0;
                for (int b = 0; b < ay.count; ++b)
                    for (int a = 0; a < ax.count; ++a)
                        v += ay.weight[b] * ax.weight[a] * double(src.at(ax.index[a], ay.index[b], c));
                if (cov < 1) v = v * cov + double(dst.at(j, i, c)) * (1 - cov);
                if constexpr (std::is_floating_point_v<T>) {
                    dst.at(j, i, c) = static_cast<T>(v);
                } else {
                    const double hi = std::numeric_limits<T>::max();
                    v = v < 0 ? 0 : (v > hi ? hi : v);
                    dst.at(j, i, c) = static_cast<T>(std::nearbyint(v));
                }
            }
        }
    }
}

}  // namespace pictorel::test
