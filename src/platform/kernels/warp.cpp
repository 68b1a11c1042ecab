// Rotations and perspective warps on the map-driven resampler.
#include "platform/kernels/kernel.h"

#include "platform/warp.h"
#include "platform/warp_resampler.h"

namespace PICTOREL_ISA_NAMESPACE {
namespace {

using namespace pictorel::platform;
using namespace pictorel::platform::warp;
using geometry::Point;
using geometry::Quad;

// The status of a resampling that wrote `written` pixels.
constexpr IppStatus writtenStatus(std::int64_t written) noexcept
{
    // A resampling that reached no pixel gets the same status as a quadrilateral that quadBounds
    // turns down.
    return written > 0 ? ippStsNoErr : ippStsWrongIntersectQuad;
}

// Works in both directions: the corners of the source region are rotated forward to find the
// quadrilateral they cover in the destination, and each destination pixel is rotated back to find
// where to sample the source. Both directions must use the same r, xShift and yShift, or the
// quadrilateral and the samples would disagree.
template <class T, int C>
IppStatus rotate(const T* pSrc, IppiSize srcSize, int srcStep, IppiRect srcROI, T* pDst, int dstStep,
                 IppiRect dstROI, double angle, double xShift, double yShift, int interpolation)
{
    // prepareMapped receives these three to fill in, so they may be used only once it has returned
    // ippStsNoErr.
    Region src{}, dst{};
    resample::Method m;
    if (const IppStatus st = prepareMapped<T, C>(pSrc, srcSize, srcStep, srcROI, pDst, dstStep, dstROI,
                                                 interpolation, src, dst, m))
        return st;
    const geometry::Rotation r = geometry::rotation(angle);
    Point corners[4];
    outerCorners(src, corners);
    for (Point& p : corners) p = geometry::rotateForward(r, xShift, yShift, p.x, p.y);
    const Quad quad = geometry::orientedQuad(corners);
    if (!quadBounds(quad, dst)) return ippStsWrongIntersectQuad;
    // Writes the source positions of n destination pixels of row v, starting at column u0. The
    // locals are captured by reference, so the map is valid only while this call runs.
    const auto map = [&](int v, int u0, int n, double* xs, double* ys) {
        for (int k = 0; k < n; ++k) {
            const Point p = geometry::rotateInverse(r, xShift, yShift, u0 + k, v);
            xs[k] = p.x;
            ys[k] = p.y;
        }
    };
    return writtenStatus(resampleMapped<T, C>(pSrc, srcStep, src, pDst, dstStep, dst, m, &quad, map));
}

template <class T, int C>
IppStatus warpPerspective(const T* pSrc, IppiSize srcSize, int srcStep, IppiRect srcROI, T* pDst,
                          int dstStep, IppiRect dstROI, const double (*coeffs)[3], int interpolation)
{
    // The matrix is tested before prepareMapped, so a null one is reported even when other
    // arguments are wrong too.
    if (coeffs == nullptr) return ippStsNullPtrErr;
    Region src{}, dst{};
    resample::Method m;
    if (const IppStatus st = prepareMapped<T, C>(pSrc, srcSize, srcStep, srcROI, pDst, dstStep, dstROI,
                                                 interpolation, src, dst, m))
        return st;
    Point corners[4];
    outerCorners(src, corners);
    geometry::Inverse inv;
    // This call needs the corners still in source coordinates and also supplies inv, so it has to
    // come before the loop that overwrites corners with their projections.
    if (!geometry::projectiveUsable(coeffs, corners, &inv)) return ippStsCoeffErr;
    for (Point& p : corners) p = geometry::projectForward(coeffs, p.x, p.y);
    // A projection can mirror the region and reverse the direction in which its corners run, so
    // the quadrilateral is built from the projected corners.
    const Quad quad = geometry::orientedQuad(corners);
    if (!quadBounds(quad, dst)) return ippStsWrongIntersectQuad;
    const double(&a)[3][3] = inv.a;
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const auto map = [&](int v, int u0, int n, double* xs, double* ys) {
        const double dv = v;
        for (int k = 0; k < n; ++k) {
            const double du = static_cast<double>(u0 + k);
            // Applies the inverse matrix to (u, v, 1). The column is taken from u0 + k and not
            // stepped, so a pixel gets the same position however a row is split into runs.
            const double x = a[0][0] * du + a[0][1] * dv + a[0][2];
            const double y = a[1][0] * du + a[1][1] * dv + a[1][2];
            const double w = a[2][0] * du + a[2][1] * dv + a[2][2];
            // Only a positive w gives a usable position. With x = -6 and w = -2 the quotient would
            // be 3, which looks like an ordinary coordinate, so such pixels get NaN instead. A w
            // that is itself NaN fails the comparison and ends the same way.
            const bool ahead = w > 0.0;
            xs[k] = ahead ? x / w : nan;
            ys[k] = ahead ? y / w : nan;
        }
    };
    return writtenStatus(resampleMapped<T, C>(pSrc, srcStep, src, pDst, dstStep, dst, m, &quad, map));
}

}  // namespace

// The suffix names the exported function while T and C select the template, and nothing ties them
// together: a line for 8u_C4R must itself pass Ipp8u and 4.
#define PICTOREL_DEFINE_ROTATE(T, suffix, C)                                                       \
    IppStatus ippiRotate_##suffix(const T* pSrc, IppiSize srcSize, int srcStep, IppiRect srcROI,    \
                                  T* pDst, int dstStep, IppiRect dstROI, double angle,              \
                                  double xShift, double yShift, int interpolation)                  \
    {                                                                                              \
        return rotate<T, C>(pSrc, srcSize, srcStep, srcROI, pDst, dstStep, dstROI, angle, xShift,  \
                            yShift, interpolation);                                                \
    }

PICTOREL_DEFINE_ROTATE(Ipp8u, 8u_C3R, 3)
PICTOREL_DEFINE_ROTATE(Ipp8u, 8u_C4R, 4)
PICTOREL_DEFINE_ROTATE(Ipp16u, 16u_C1R, 1)
PICTOREL_DEFINE_ROTATE(Ipp32f, 32f_C1R, 1)

#undef PICTOREL_DEFINE_ROTATE

#define PICTOREL_DEFINE_WARP_PERSPECTIVE(T, suffix, C)                                             \
    IppStatus ippiWarpPerspective_##suffix(const T* pSrc, IppiSize srcSize, int srcStep,           \
                                           IppiRect srcROI, T* pDst, int dstStep, IppiRect dstROI,  \
                                           const double coeffs[3][3], int interpolation)            \
    {                                                                                              \
        return warpPerspective<T, C>(pSrc, srcSize, srcStep, srcROI, pDst, dstStep, dstROI, coeffs, \
                                     interpolation);                                               \
    }

PICTOREL_DEFINE_WARP_PERSPECTIVE(Ipp8u, 8u_C3R, 3)
PICTOREL_DEFINE_WARP_PERSPECTIVE(Ipp8u, 8u_C4R, 4)
PICTOREL_DEFINE_WARP_PERSPECTIVE(Ipp16u, 16u_C1R, 1)

#undef PICTOREL_DEFINE_WARP_PERSPECTIVE

}  // namespace PICTOREL_ISA_NAMESPACE
