// The geometry queries of the rotations and warps, and the rotations about
// a point, which are the rotations about the origin with the queried shifts.
#include <cstddef>

#include "platform/geometry_core.h"
#include "platform/warp.h"

namespace {

using namespace pictorel::platform::geometry;

// A negative origin is refused as well as an empty side. Both bound queries check this before
// taking corners, so width - 1 and height - 1 are never negative there.
constexpr bool boundRectOk(IppiRect r) noexcept
{
    return r.x >= 0 && r.y >= 0 && r.width >= 1 && r.height >= 1;
}

// The corner pixels of a rectangle, as positions.
void cornerPixels(IppiRect r, Point (&p)[4]) noexcept
{
    const double x0 = r.x, y0 = r.y;
    // The far corner is the last pixel's position, not the edge beyond it: x = 10 with width 5
    // gives 14. Converting r.x to double first keeps the sum from overflowing an int.
    const double x1 = static_cast<double>(r.x) + (r.width - 1), y1 = static_cast<double>(r.y) + (r.height - 1);
    p[0] = {x0, y0};
    p[1] = {x1, y0};
    p[2] = {x1, y1};
    p[3] = {x0, y1};
}

// Row 0 of bound receives the smallest x and y, row 1 the largest. Comparisons with NaN are false,
// so a NaN in p[0] stays in the result while one in a later corner is passed over.
void writeBound(const Point (&p)[4], double bound[2][2]) noexcept
{
    double lx = p[0].x, hx = lx, ly = p[0].y, hy = ly;
    for (const Point& q : p) {
        lx = q.x < lx ? q.x : lx;
        hx = q.x > hx ? q.x : hx;
        ly = q.y < ly ? q.y : ly;
        hy = q.y > hy ? q.y : hy;
    }
    bound[0][0] = lx;
    bound[0][1] = ly;
    bound[1][0] = hx;
    bound[1][1] = hy;
}

template <class T, class Rotate>
IppStatus rotateCenter(const Rotate& rotate, const T* pSrc, IppiSize srcSize, int srcStep, IppiRect srcROI,
                       T* pDst, int dstStep, IppiRect dstROI, double angle, double xCenter,
                       double yCenter, int interpolation)
{
    double xShift = 0.0, yShift = 0.0;
    // The status can be dropped: the only error is a null output pointer, and both point at
    // locals.
    ippiGetRotateShift(xCenter, yCenter, angle, &xShift, &yShift);
    return rotate(pSrc, srcSize, srcStep, srcROI, pDst, dstStep, dstROI, angle, xShift, yShift, interpolation);
}

}  // namespace

IppStatus ippiGetRotateShift(double xCenter, double yCenter, double angle, double* pXShift, double* pYShift)
{
    if (pXShift == nullptr || pYShift == nullptr) return ippStsNullPtrErr;
    // At 90 degrees about (10, 4) the shifts are 6 and 14, and rotateForward then takes (10, 4)
    // back to itself.
    rotateShift(xCenter, yCenter, angle, *pXShift, *pYShift);
    return ippStsNoErr;
}

IppStatus ippiGetRotateBound(IppiRect srcROI, double bound[2][2], double angle, double xShift, double yShift)
{
    if (bound == nullptr) return ippStsNullPtrErr;
    if (!boundRectOk(srcROI)) return ippStsSizeErr;
    const Rotation r = rotation(angle);
    Point p[4];
    cornerPixels(srcROI, p);
    // With zero shifts, a 4 x 2 rectangle at the origin turned by 90 degrees has corners (0, 0),
    // (0, -3), (1, -3) and (1, 0), so the bound is (0, -3) to (1, 0).
    for (Point& q : p) q = rotateForward(r, xShift, yShift, q.x, q.y);
    writeBound(p, bound);
    return ippStsNoErr;
}

IppStatus ippiGetPerspectiveBound(IppiRect srcROI, double bound[2][2], const double coeffs[3][3])
{
    if (bound == nullptr || coeffs == nullptr) return ippStsNullPtrErr;
    if (!boundRectOk(srcROI)) return ippStsSizeErr;
    Point p[4];
    cornerPixels(srcROI, p);
    // Must run before the loop below overwrites p, since it tests the denominators at the source
    // corners.
    const bool usable = projectiveUsable(coeffs, p, nullptr);
    for (Point& q : p) q = projectForward(coeffs, q.x, q.y);
    writeBound(p, bound);
    // The bound is already written when ippStsCoeffErr is returned; a zero denominator at a corner
    // makes its coordinates infinite or NaN.
    return usable ? ippStsNoErr : ippStsCoeffErr;
}

#define PICTOREL_DEFINE_ROTATE_CENTER(T, suffix)                                                     \
    IppStatus ippiRotateCenter_##suffix(const T* pSrc, IppiSize srcSize, int srcStep, IppiRect srcROI, \
                                        T* pDst, int dstStep, IppiRect dstROI, double angle,            \
                                        double xCenter, double yCenter, int interpolation)              \
    {                                                                                                \
        return rotateCenter(ippiRotate_##suffix, pSrc, srcSize, srcStep, srcROI, pDst, dstStep,      \
                            dstROI, angle, xCenter, yCenter, interpolation);                         \
    }

PICTOREL_DEFINE_ROTATE_CENTER(Ipp8u, 8u_C3R)
PICTOREL_DEFINE_ROTATE_CENTER(Ipp8u, 8u_C4R)
PICTOREL_DEFINE_ROTATE_CENTER(Ipp16u, 16u_C1R)
PICTOREL_DEFINE_ROTATE_CENTER(Ipp32f, 32f_C1R)

#undef PICTOREL_DEFINE_ROTATE_CENTER
