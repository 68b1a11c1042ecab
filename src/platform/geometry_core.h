// Plane geometry of the rotations and perspective warps: angles, the
// forward and inverse mappings, the usability of projective coefficients and
// the area of a pixel cell inside a convex quadrilateral.
//
// Pixel (i, j) is the point (i, j); its cell is [i - 0.5, i + 0.5) x
// [j - 0.5, j + 0.5). All of it is double precision in one fixed order of
// operations. Everything here has internal linkage (see kernels/kernel.h).
#pragma once

#include <cmath>

#include "platform/types.h"

namespace pictorel::platform::geometry {
namespace {

struct Point {
    double x, y;
};

// ---- rotation ----------------------------------------------------------------

// The angle in degrees reduced to [0, 360): the exact remainder, plus 360
// when negative; a result of 360 (from a tiny negative angle) counts as 0.
// NaN and the infinities give NaN.
inline double reduceAngle(double angle) noexcept
{
    double a = std::fmod(angle, 360.0);
    if (a < 0.0) a += 360.0;
    if (a == 360.0) a = 0.0;
    return a;
}

struct Rotation {
    double c, s;  // cosine and sine of the reduced angle
    int quarter;  // 0, 1, 2, 3 at exactly 0, 90, 180, 270 degrees, otherwise -1
};

// Cosine and sine taken exactly at the four right angles, from the library's
// cos and sin of a * (pi / 180) elsewhere (once per call).
inline Rotation rotation(double angle) noexcept
{
    const double a = reduceAngle(angle);
    if (a == 0.0) return {1.0, 0.0, 0};
    if (a == 90.0) return {0.0, 1.0, 1};
    if (a == 180.0) return {-1.0, 0.0, 2};
    if (a == 270.0) return {0.0, -1.0, 3};
    const double r = a * (3.14159265358979323846 / 180.0);
    return {std::cos(r), std::sin(r), -1};
}

// The rotation about the origin followed by the shift: (x, y) goes to
// (x cos a + y sin a + xShift, -x sin a + y cos a + yShift).
inline Point rotateForward(const Rotation& r, double xShift, double yShift, double x, double y) noexcept
{
    return {x * r.c + y * r.s + xShift, -x * r.s + y * r.c + yShift};
}

// The source point that destination point (u, v) samples.
inline Point rotateInverse(const Rotation& r, double xShift, double yShift, double u, double v) noexcept
{
    const double du = u - xShift, dv = v - yShift;
    return {r.c * du - r.s * dv, r.s * du + r.c * dv};
}

// The shifts that turn the rotation about the origin into the rotation about
// (xCenter, yCenter): written without trigonometry at the right angles.
inline void rotateShift(double xCenter, double yCenter, double angle, double& xShift, double& yShift) noexcept
{
    const Rotation r = rotation(angle);
    switch (r.quarter) {
    case 0: xShift = 0.0; yShift = 0.0; return;
    case 1: xShift = xCenter - yCenter; yShift = xCenter + yCenter; return;
    case 2: xShift = 2.0 * xCenter; yShift = 2.0 * yCenter; return;
    case 3: xShift = xCenter + yCenter; yShift = yCenter - xCenter; return;
    default:
        xShift = xCenter - xCenter * r.c - yCenter * r.s;
        yShift = yCenter - yCenter * r.c + xCenter * r.s;
    }
}

// ---- perspective -------------------------------------------------------------

// coeffs maps (x, y) to ((c00 x + c01 y + c02) / w, (c10 x + c11 y + c12) / w)
// with w = c20 x + c21 y + c22.
inline Point projectForward(const double (*c)[3], double x, double y) noexcept
{
    const double w = c[2][0] * x + c[2][1] * y + c[2][2];
    return {(c[0][0] * x + c[0][1] * y + c[0][2]) / w, (c[1][0] * x + c[1][1] * y + c[1][2]) / w};
}

inline double projectDenominator(const double (*c)[3], double x, double y) noexcept
{
    return c[2][0] * x + c[2][1] * y + c[2][2];
}

// The inverse mapping: (X, Y, W) = A (u, v, 1), A the adjugate of the
// coefficients (its cofactors as 2 x 2 determinants), negated when needed so
// that W > 0 exactly for the points that come from the side of the source
// rectangle.
struct Inverse {
    double a[3][3];
};

// Whether the coefficients define a usable transform of the rectangle with
// these four corners: every coefficient finite, a finite non-zero
// determinant, and denominators at the corners all non-zero and of one sign.
// On success writes the inverse mapping when `inv` is not null.
inline bool projectiveUsable(const double (*c)[3], const Point (&corners)[4], Inverse* inv) noexcept
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (!std::isfinite(c[i][j])) return false;
    double a[3][3];
    a[0][0] = c[1][1] * c[2][2] - c[1][2] * c[2][1];
    a[0][1] = c[0][2] * c[2][1] - c[0][1] * c[2][2];
    a[0][2] = c[0][1] * c[1][2] - c[0][2] * c[1][1];
    a[1][0] = c[1][2] * c[2][0] - c[1][0] * c[2][2];
    a[1][1] = c[0][0] * c[2][2] - c[0][2] * c[2][0];
    a[1][2] = c[0][2] * c[1][0] - c[0][0] * c[1][2];
    a[2][0] = c[1][0] * c[2][1] - c[1][1] * c[2][0];
    a[2][1] = c[0][1] * c[2][0] - c[0][0] * c[2][1];
    a[2][2] = c[0][0] * c[1][1] - c[0][1] * c[1][0];
    const double det = c[0][0] * a[0][0] + c[0][1] * a[1][0] + c[0][2] * a[2][0];
    if (!std::isfinite(det) || det == 0.0) return false;
    int positive = 0, negative = 0;
    for (const Point& p : corners) {
        const double w = projectDenominator(c, p.x, p.y);
        if (!std::isfinite(w) || w == 0.0) return false;
        (w > 0.0 ? positive : negative) += 1;
    }
    if (positive != 0 && negative != 0) return false;
    if (inv != nullptr) {
        const bool flip = (det > 0.0) != (positive != 0);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) inv->a[i][j] = flip ? -a[i][j] : a[i][j];
    }
    return true;
}

// ---- coverage ----------------------------------------------------------------

// A convex quadrilateral, its corners counterclockwise (in x-right, y-up
// terms: the signed area is positive).
struct Quad {
    Point p[4];
};

// Orders the four corners of a convex quadrilateral so that its signed area
// is positive.
inline Quad orientedQuad(const Point (&corners)[4]) noexcept
{
    double area2 = 0.0;
    for (int i = 0; i < 4; ++i) {
        const Point& a = corners[i];
        const Point& b = corners[(i + 1) & 3];
        area2 += a.x * b.y - b.x * a.y;
    }
    Quad q{};
    for (int i = 0; i < 4; ++i) q.p[i] = corners[area2 >= 0.0 ? i : 3 - i];
    return q;
}

// Which side of the edge from a to b the point (x, y) lies on: positive
// inside (to the left), negative outside.
inline double edgeSide(const Point& a, const Point& b, double x, double y) noexcept
{
    return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

// The area of the unit cell centred on (u, v) inside the quadrilateral, in
// [0, 1]: 1 or 0 at once when the whole cell lies on the inner side of every
// edge or on the outer side of one (the side of the cell's nearest or
// farthest corner, taken from its centre), otherwise the cell clipped by
// each edge in turn (Sutherland-Hodgman) and measured with the shoelace
// formula. NaN corners give 0.
inline double cellCoverage(const Quad& q, double u, double v) noexcept
{
    const double x0 = u - 0.5, x1 = u + 0.5, y0 = v - 0.5, y1 = v + 0.5;
    bool inside = true;
    for (int e = 0; e < 4; ++e) {
        const Point& a = q.p[e];
        const Point& b = q.p[(e + 1) & 3];
        const double side = edgeSide(a, b, u, v);
        const double reach = 0.5 * (std::fabs(b.x - a.x) + std::fabs(b.y - a.y));
        if (!(side + reach > 0.0)) return 0.0;  // NaN too
        if (!(side - reach >= 0.0)) inside = false;
    }
    if (inside) return 1.0;
    Point poly[8] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    int n = 4;
    for (int e = 0; e < 4 && n > 0; ++e) {
        const Point& a = q.p[e];
        const Point& b = q.p[(e + 1) & 3];
        Point out[8];
        int m = 0;
        for (int i = 0; i < n; ++i) {
            const Point& p = poly[i];
            const Point& r = poly[(i + 1) % n];
            const double sp = edgeSide(a, b, p.x, p.y), sr = edgeSide(a, b, r.x, r.y);
            if (sp >= 0.0 && m < 8) out[m++] = p;
            if ((sp >= 0.0) != (sr >= 0.0) && m < 8) {
                const double t = sp / (sp - sr);
                out[m++] = {p.x + (r.x - p.x) * t, p.y + (r.y - p.y) * t};
            }
        }
        n = m;
        for (int i = 0; i < n; ++i) poly[i] = out[i];
    }
    double area2 = 0.0;
    for (int i = 0; i < n; ++i) {
        const Point& a = poly[i];
        const Point& b = poly[(i + 1) % n];
        area2 += a.x * b.y - b.x * a.y;
    }
    const double area = 0.5 * area2;
    return area < 0.0 ? 0.0 : (area > 1.0 ? 1.0 : area);
}

}  // namespace
}  // namespace pictorel::platform::geometry
