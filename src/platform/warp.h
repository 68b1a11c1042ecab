// Rotations and perspective warps, and their geometry queries.
//
// Pixel (i, j) is the point (i, j). The source rectangle is cut to the source
// image and only that part of it is read; the destination rectangle is cut
// to x, y >= 0 and only that part of it is written. A destination pixel is
// written when the source point that it maps to lies in [x0 - 0.5, x1 - 0.5)
// x [y0 - 0.5, y1 - 0.5) of the cut source region [x0, x1) x [y0, y1); with
// IPPI_SMOOTH_EDGE also when the mapped region covers part of its cell, as
// coverage * value + (1 - coverage) * old value, the coverage being the
// exact area of the cell inside the quadrilateral of the region's mapped
// outer corners. Other pixels keep their contents.
//
// Interpolations: IPPI_INTER_NN (the pixel at floor(x + 0.5)),
// IPPI_INTER_LINEAR (bilinear), IPPI_INTER_CUBIC (four-tap Lagrange) and
// IPPI_INTER_CUBIC2P_CATMULLROM, each optionally with IPPI_SMOOTH_EDGE; taps
// beyond the region repeat its edge pixels; integer results are rounded to
// nearest, ties to even, and saturated.
//
// Statuses shared by the operations: null pointers (-8); a source size or
// rectangle, or a destination rectangle, with a width or height below 1, or
// a destination rectangle reaching past the int range (-6); a step that
// does not hold the rows read or written (-14); another interpolation (-22);
// all of these write nothing. An empty cut region gives the warning
// ippStsWrongIntersectROI, and a mapping that writes no pixel the warning
// ippStsWrongIntersectQuad; neither writes anything.
#pragma once

#include "platform/dispatch.h"

// Rotation by `angle` degrees about the origin, then the shift: the source
// point (x, y) goes to (x cos a + y sin a + xShift, -x sin a + y cos a +
// yShift), a being the angle reduced to [0, 360) (cos and sin exact at 0,
// 90, 180 and 270). Destination point (u, v) samples x = c (u - xShift) -
// s (v - yShift), y = s (u - xShift) + c (v - yShift).
#define PICTOREL_DECLARE_ROTATE(T, suffix)                                                       \
    PICTOREL_KERNEL(IppStatus, ippiRotate_##suffix,                                              \
                    (const T* __restrict pSrc, IppiSize srcSize, int srcStep, IppiRect srcROI,    \
                     T* __restrict pDst, int dstStep, IppiRect dstROI, double angle,              \
                     double xShift, double yShift, int interpolation))

PICTOREL_DECLARE_ROTATE(Ipp8u, 8u_C3R);
PICTOREL_DECLARE_ROTATE(Ipp8u, 8u_C4R);
PICTOREL_DECLARE_ROTATE(Ipp16u, 16u_C1R);
PICTOREL_DECLARE_ROTATE(Ipp32f, 32f_C1R);

#undef PICTOREL_DECLARE_ROTATE

// Perspective warp: the source point (x, y) goes to ((c00 x + c01 y + c02) /
// w, (c10 x + c11 y + c12) / w), w = c20 x + c21 y + c22, coeffs stored row
// by row. Destination point (u, v) samples (X / W, Y / W), (X, Y, W) = A (u,
// v, 1) with A the adjugate of the coefficients, negated when the
// determinant's sign is opposite to that of the denominators w at the
// region's corners; points with W <= 0 are not written. Besides the shared
// statuses: coefficients with a non-finite element, a zero determinant, or
// denominators at the four outer corners of the region's cells that are
// zero, not finite or of mixed sign (-56, nothing written).
#define PICTOREL_DECLARE_WARP_PERSPECTIVE(T, suffix)                                             \
    PICTOREL_KERNEL(IppStatus, ippiWarpPerspective_##suffix,                                     \
                    (const T* __restrict pSrc, IppiSize srcSize, int srcStep, IppiRect srcROI,    \
                     T* __restrict pDst, int dstStep, IppiRect dstROI, const double coeffs[3][3], \
                     int interpolation))

PICTOREL_DECLARE_WARP_PERSPECTIVE(Ipp8u, 8u_C3R);
PICTOREL_DECLARE_WARP_PERSPECTIVE(Ipp8u, 8u_C4R);
PICTOREL_DECLARE_WARP_PERSPECTIVE(Ipp16u, 16u_C1R);

#undef PICTOREL_DECLARE_WARP_PERSPECTIVE

// Rotation about (xCenter, yCenter): the rotation above with the shifts of
// ippiGetRotateShift.
#define PICTOREL_DECLARE_ROTATE_CENTER(T, suffix)                                                \
    IppStatus ippiRotateCenter_##suffix(const T* pSrc, IppiSize srcSize, int srcStep, IppiRect srcROI, \
                                        T* pDst, int dstStep, IppiRect dstROI, double angle,            \
                                        double xCenter, double yCenter, int interpolation)

PICTOREL_DECLARE_ROTATE_CENTER(Ipp8u, 8u_C3R);
PICTOREL_DECLARE_ROTATE_CENTER(Ipp8u, 8u_C4R);
PICTOREL_DECLARE_ROTATE_CENTER(Ipp16u, 16u_C1R);
PICTOREL_DECLARE_ROTATE_CENTER(Ipp32f, 32f_C1R);

#undef PICTOREL_DECLARE_ROTATE_CENTER

// The bounding box of the rectangle's corner pixels (x, y), (x + w - 1, y),
// (x + w - 1, y + h - 1), (x, y + h - 1) rotated and shifted as above:
// bound[0] = {least x, least y}, bound[1] = {greatest x, greatest y}.
// Refuses a null bound (-8) and a rectangle with a negative x or y or a
// width or height below 1 (-6), writing nothing.
IppStatus ippiGetRotateBound(IppiRect srcROI, double bound[2][2], double angle, double xShift,
                             double yShift);

// The shifts for which the rotation by `angle` about the origin followed by
// the shift equals the rotation about (xCenter, yCenter): xShift = xCenter -
// xCenter cos a - yCenter sin a, yShift = yCenter - yCenter cos a + xCenter
// sin a, in that order; at exactly 0, 90, 180 and 270 degrees (0, 0),
// (xCenter - yCenter, xCenter + yCenter), (2 xCenter, 2 yCenter) and
// (xCenter + yCenter, yCenter - xCenter). Refuses null pointers (-8).
IppStatus ippiGetRotateShift(double xCenter, double yCenter, double angle, double* pXShift,
                             double* pYShift);

// The bounding box of the rectangle's corner pixels under the perspective
// transform. Refuses null pointers (-8) and the rectangles that
// ippiGetRotateBound refuses (-6), writing nothing; coefficients that are
// unusable at those corners (as for the warp) still get the bound, with the
// status -56.
IppStatus ippiGetPerspectiveBound(IppiRect srcROI, double bound[2][2], const double coeffs[3][3]);
