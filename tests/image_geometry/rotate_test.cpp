// Rotations, perspective warps and remaps: the geometry queries to the bit,
// right-angle rotations as exact permutations, random rotations, warps and
// maps against a long-double reference on every dispatch path, and refused
// or degenerate arguments writing nothing.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include <pictorel/Pictorel.h>

#include "image_geometry/rotate_center.h"
#include "image_geometry/warp_reference.h"
#include "platform/remap.h"
#include "platform/warp.h"
#include "support/guarded_image.h"
#include "support/isa.h"

namespace {

using pictorel::test::forEachIsa;
using pictorel::test::GuardedImage;
using pictorel::test::RefPoint;
using pictorel::test::RefRegion;
using pictorel::test::refResample;

// The value lies above the largest int, while the platform calls take the interpolation as an int,
// so it is held as the negative int with the same bits. ArgumentsAsBuilt converts it back to
// unsigned before comparing.
constexpr int kSmoothCubic = static_cast<int>(0x80000004u);
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Comparing bit patterns is stricter than ==: it tells -0.0 from 0.0 and catches a difference in
// the last place. The memcpy reads the bytes without breaking the aliasing rules.
std::uint64_t bits(double v)
{
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// ---- queries -------------------------------------------------------------------

TEST(RotateQueries, BoundsAndShiftsOfTheTables)
{
    double b[2][2] = {{-1, -1}, {-1, -1}};
    ASSERT_TRUE(Pictorel::GetRotateBound(0, 0, 100, 50, b, 0, 10, 20));
    EXPECT_EQ(b[0][0], 10); EXPECT_EQ(b[0][1], 20); EXPECT_EQ(b[1][0], 109); EXPECT_EQ(b[1][1], 69);
    // A quarter turn sends (x, y) to (y + 10, -x + 20). The pixel centres run over 0 to 99 and 0
    // to 49, so x covers 10 to 59 and y covers -79 to 20; the bounds are pixel centres, with both
    // ends included.
    ASSERT_TRUE(Pictorel::GetRotateBound(0, 0, 100, 50, b, 90, 10, 20));
    EXPECT_EQ(b[0][0], 10); EXPECT_EQ(b[0][1], -79); EXPECT_EQ(b[1][0], 59); EXPECT_EQ(b[1][1], 20);
    const double before[2][2] = {{b[0][0], b[0][1]}, {b[1][0], b[1][1]}};
    // A negative origin or an empty extent is refused, and the bounds of the previous call must
    // survive the refusal byte for byte.
    for (IppiRect r : {IppiRect{-1, 0, 100, 50}, IppiRect{0, -1, 100, 50}, IppiRect{0, 0, 0, 50}, IppiRect{0, 0, 100, 0}}) {
        EXPECT_FALSE(Pictorel::GetRotateBound(r.x, r.y, r.width, r.height, b, 90, 10, 20));
        EXPECT_EQ(std::memcmp(b, before, sizeof b), 0);
    }
    EXPECT_EQ(ippiGetRotateBound(IppiRect{0, 0, 1, 1}, nullptr, 0, 0, 0), ippStsNullPtrErr);

    const struct {
        double xc, yc, angle, xs, ys;
    } shifts[] = {{100, 50, 90, 50, 150},  {100, 50, 450, 50, 150}, {100, 50, -90, 150, -50},
                  {100, 50, 180, 200, 100}, {100, 50, 0, 0, 0},      {-3.5, 7.25, 0, 0, 0},
                  {100, 50, 360, 0, 0},     {100, 50, -720, 0, 0},  {100, 50, 270, 150, -50}};
    // The rows follow xs = xc - xc cos - yc sin and ys = yc - yc cos + xc sin. For {100, 50} at 90
    // degrees that is 100 - 0 - 50 = 50 and 50 - 0 + 100 = 150. The comparison is by bits, so
    // right angles must use exact 0 and 1, and whole turns must give +0.0.
    for (const auto& s : shifts) {
        double xs = -1, ys = -1;
        ASSERT_TRUE(Pictorel::GetRotateShift(s.xc, s.yc, s.angle, &xs, &ys)) << s.angle;
        EXPECT_EQ(bits(xs), bits(s.xs)) << s.angle;
        EXPECT_EQ(bits(ys), bits(s.ys)) << s.angle;
    }
    // Elsewhere the formula in its order, with cos and sin of a * (pi / 180).
    double xs = 0, ys = 0;
    ASSERT_TRUE(Pictorel::GetRotateShift(100, 50, -30, &xs, &ys));
    // The angle -30 is first brought to 330, and the cosine is taken of that. The cosine of -30
    // degrees is equal in theory but may differ in the last bit, which the comparison below would
    // report.
    const double r = 330.0 * (3.14159265358979323846 / 180.0);
    EXPECT_EQ(bits(xs), bits(100 - 100 * std::cos(r) - 50 * std::sin(r)));
    EXPECT_EQ(bits(ys), bits(50 - 50 * std::cos(r) + 100 * std::sin(r)));
    EXPECT_FALSE(Pictorel::GetRotateShift(1, 2, 3, nullptr, &ys));
    EXPECT_FALSE(Pictorel::GetRotateShift(1, 2, 3, &xs, nullptr));
}

TEST(RotateQueries, PerspectiveBound)
{
    const double shear[3][3] = {{2, 1, 5}, {0, 1, -3}, {0, 0, 1}};
    double b[2][2] = {};
    ASSERT_TRUE(Pictorel::GetPerspectiveBound(0, 0, 10, 4, b, shear));
    // Corners (0,0) (9,0) (9,3) (0,3) -> (5,-3) (23,-3) (26,0) (8,0).
    EXPECT_EQ(b[0][0], 5); EXPECT_EQ(b[0][1], -3); EXPECT_EQ(b[1][0], 26); EXPECT_EQ(b[1][1], 0);
    // Denominators 1 - x / 5: zero at the corner x = 5, so the bound is
    // written but the coefficients are refused.
    const double vanishing[3][3] = {{1, 0, 0}, {0, 1, 0}, {-0.2, 0, 1}};
    // The marker 7 has to be replaced by 0, the smallest mapped x. That shows the bound is stored
    // even though the status is an error.
    b[0][0] = 7;
    EXPECT_EQ(ippiGetPerspectiveBound(IppiRect{0, 0, 6, 2}, b, vanishing), ippStsCoeffErr);
    EXPECT_FALSE(Pictorel::GetPerspectiveBound(0, 0, 6, 2, b, vanishing));
    EXPECT_EQ(b[0][0], 0);
    // The second row is twice the first, so the determinant is 0 and the matrix has no inverse.
    const double singular[3][3] = {{1, 2, 0}, {2, 4, 0}, {0, 0, 1}};
    EXPECT_FALSE(Pictorel::GetPerspectiveBound(0, 0, 6, 2, b, singular));
    EXPECT_FALSE(Pictorel::GetPerspectiveBound(-1, 0, 6, 2, b, shear));
    EXPECT_EQ(ippiGetPerspectiveBound(IppiRect{0, 0, 6, 2}, b, nullptr), ippStsNullPtrErr);
}

TEST(RotateCenterPlan, ArgumentsAsBuilt)
{
    // The centre is a true half of the size and not an integer one: 641 gives 320.5 and 3 gives
    // 1.5. The resize members, by contrast, halve in integers.
    const auto p = pictorel::geometry::rotateCenterPlan(640, 480, 30.0f);
    EXPECT_EQ(p.size.width, 640); EXPECT_EQ(p.size.height, 480);
    for (const IppiRect& r : {p.srcRect, p.dstRect}) {
        EXPECT_EQ(r.x, 0); EXPECT_EQ(r.y, 0); EXPECT_EQ(r.width, 640); EXPECT_EQ(r.height, 480);
    }
    EXPECT_EQ(p.angle, 30.0);
    EXPECT_EQ(p.xCenter, 320.0);
    EXPECT_EQ(p.yCenter, 240.0);
    EXPECT_EQ(static_cast<unsigned>(p.interpolation), 0x80000004u);
    const auto q = pictorel::geometry::rotateCenterPlan(641, 3, 0.1f);
    EXPECT_EQ(q.xCenter, 320.5);
    EXPECT_EQ(q.yCenter, 1.5);
    // The angle arrives as a float and is widened unchanged, so 0.1f becomes 0.10000000149011612
    // and not the double nearest to 0.1.
    EXPECT_EQ(bits(q.angle), bits(0.10000000149011612));
}

// ---- rotations by right angles ---------------------------------------------------

template <class T>
struct RotateMembers;
// Gathers the members and platform calls of one pixel format under fixed names, so that the test
// templates need no format in their own code. The suffix comes without the closing R, which only
// the platform names carry and the macro appends. The record is chosen by element type alone, so a
// type can have one format here.
#define PICTOREL_ROTATE_MEMBERS(T, suffix, C)                                                           \
    template <>                                                                                         \
    struct RotateMembers<T> {                                                                           \
        static constexpr int channels = C;                                                              \
        static constexpr auto nn = &Pictorel::RotateNN_##suffix;                                         \
        static constexpr auto linear = &Pictorel::RotateLinear_##suffix;                                 \
        static constexpr auto centerNN = &Pictorel::RotateCenterNN_##suffix;                             \
        static constexpr auto centerLinear = &Pictorel::RotateCenterLinear_##suffix;                     \
        static constexpr auto whole = &Pictorel::RotateCenter_##suffix;                                  \
        static IppStatus platform(const T* s, IppiSize ss, int st, IppiRect sr, T* d, int dt, IppiRect dr, \
                                  double a, double x, double y, int in)                                 \
        {                                                                                               \
            return ippiRotate_##suffix##R(s, ss, st, sr, d, dt, dr, a, x, y, in);                        \
        }                                                                                               \
        static IppStatus center(const T* s, IppiSize ss, int st, IppiRect sr, T* d, int dt, IppiRect dr,  \
                                double a, double x, double y, int in)                                   \
        {                                                                                               \
            return ippiRotateCenter_##suffix##R(s, ss, st, sr, d, dt, dr, a, x, y, in);                  \
        }                                                                                               \
    };
PICTOREL_ROTATE_MEMBERS(Ipp8u, 8u_C4, 4)
PICTOREL_ROTATE_MEMBERS(Ipp16u, 16u_C1, 1)
PICTOREL_ROTATE_MEMBERS(Ipp32f, 32f_C1, 1)
#undef PICTOREL_ROTATE_MEMBERS
// 8u C3 shares the 8u element type: a separate record.
struct RotateMembers8uC3 {
    static constexpr int channels = 3;
    static constexpr auto nn = &Pictorel::RotateNN_8u_C3;
    static constexpr auto linear = &Pictorel::RotateLinear_8u_C3;
    static constexpr auto centerNN = &Pictorel::RotateCenterNN_8u_C3;
    static constexpr auto centerLinear = &Pictorel::RotateCenterLinear_8u_C3;
    static constexpr auto whole = &Pictorel::RotateCenter_8u_C3;
    // The wrapper has the same parameters as the ones the macro makes, which is what lets the
    // templates take either record as M.
    static IppStatus platform(const Ipp8u* s, IppiSize ss, int st, IppiRect sr, Ipp8u* d, int dt, IppiRect dr,
                              double a, double x, double y, int in)
    {
        return ippiRotate_8u_C3R(s, ss, st, sr, d, dt, dr, a, x, y, in);
    }
    static IppStatus center(const Ipp8u* s, IppiSize ss, int st, IppiRect sr, Ipp8u* d, int dt, IppiRect dr,
                            double a, double x, double y, int in)
    {
        return ippiRotateCenter_8u_C3R(s, ss, st, sr, d, dt, dr, a, x, y, in);
    }
};

// For a multiple of 90 degrees each sample falls on a pixel centre, so nearest, linear and
// smoothed cubic must all move the pixels without changing a value. The expected image is made
// with integer arithmetic only and compared exactly.
template <class T, class M>
void rightAngles()
{
    // The sides differ, so exchanging width and height at 90 or 270 degrees cannot go unnoticed.
    const int w = 23, h = 9, C = M::channels;
    GuardedImage<T> src(w, h, C);
    src.fillRandom(5, 0, 1000);
    for (double angle : {0.0, 90.0, 180.0, 270.0, 450.0, -90.0}) {
        double b[2][2];
        ASSERT_TRUE(Pictorel::GetRotateBound(0, 0, w, h, b, angle, 0, 0));
        // The bound is asked for with zero shifts, and its negated minimum moves the rotated image
        // to the origin. At 90 degrees the 23 x 9 image spans x from 0 to 8 and y from -22 to 0,
        // so ys is 22.
        const double xs = -b[0][0], ys = -b[0][1];
        // Both ends of the bound are pixels of the image, hence the + 1: 8 - 0 + 1 = 9 columns and
        // 0 + 22 + 1 = 23 rows.
        const int dw = static_cast<int>(b[1][0] - b[0][0]) + 1, dh = static_cast<int>(b[1][1] - b[0][1]) + 1;
        // The rotated image fills the destination exactly: (x, y) lands at
        // (x c + y s + xs, -x s + y c + ys).
        const int q = static_cast<int>(std::fmod(std::fmod(angle, 360.0) + 360.0, 360.0)) / 90;
        const int c = q == 0 ? 1 : (q == 2 ? -1 : 0), s = q == 1 ? 1 : (q == 3 ? -1 : 0);
        GuardedImage<T> expected(dw, dh, C);
        // This writes forwards from source to destination. The destination has exactly as many
        // pixels as the source and no two sources meet, so the expected image has no gaps. At 90
        // degrees (x, y) goes to (y, 22 - x).
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int k = 0; k < C; ++k)
                    expected.at(x * c + y * s + static_cast<int>(xs), -x * s + y * c + static_cast<int>(ys), k) =
                        src.at(x, y, k);
        // Variants 0 and 1 go through the members, and variant 2 calls the platform with the
        // smoothed cubic. Its smoothing must not alter the outermost pixels when the image fills
        // the destination exactly.
        for (int variant = 0; variant < 3; ++variant) {
            SCOPED_TRACE(::testing::Message() << "angle " << angle << " variant " << variant);
            GuardedImage<T> dst(dw, dh, C);
            bool ok;
            if (variant == 0)
                ok = M::nn(src.data(), w, h, src.step(), 0, 0, w, h, dst.data(), dst.step(), 0, 0, dw, dh, angle, xs, ys);
            else if (variant == 1)
                ok = M::linear(src.data(), w, h, src.step(), 0, 0, w, h, dst.data(), dst.step(), 0, 0, dw, dh, angle, xs, ys);
            else
                ok = M::platform(src.data(), IppiSize{w, h}, src.step(), IppiRect{0, 0, w, h}, dst.data(), dst.step(),
                                 IppiRect{0, 0, dw, dh}, angle, xs, ys, kSmoothCubic) == ippStsNoErr;
            ASSERT_TRUE(ok);
            EXPECT_EQ(dst.pixels(), expected.pixels());
            EXPECT_TRUE(dst.guardsIntact());
        }
    }
}

TEST(Rotate, RightAnglesAreExactPermutations)
{
    forEachIsa([](auto) {
        rightAngles<Ipp8u, RotateMembers8uC3>();
        rightAngles<Ipp8u, RotateMembers<Ipp8u>>();
        rightAngles<Ipp16u, RotateMembers<Ipp16u>>();
        rightAngles<Ipp32f, RotateMembers<Ipp32f>>();
    });
}

// ---- random rotations against the reference -------------------------------------

template <class T>
T sentinel()
{
    // Marks pixels that were never written. For floats -2 lies outside the value range [0, 1] of
    // the sources.
    return std::is_floating_point_v<T> ? static_cast<T>(-2.0) : static_cast<T>(77);
}

template <class T>
double tolerance()
{
    return std::is_floating_point_v<T> ? 1e-4 : 1.0;  // floats: 1e-4 of the values' range [0, 1]
}

// Compares the written image with the reference: identical where the
// reference left the sentinel, within the tolerance elsewhere, exactly for
// nearest neighbour without smoothing.
template <class T>
void expectNear(const GuardedImage<T>& got, const GuardedImage<T>& ref, bool exact)
{
    // A pixel must be equal, without tolerance, as soon as either side holds the sentinel. A pixel
    // written by only one of the two therefore fails, even if its value happens to lie within one
    // level of 77.
    int bad = 0;
    for (int y = 0; y < got.height(); ++y)
        for (int i = 0; i < got.width() * got.channels(); ++i) {
            const double g = got.row(y)[i], r = ref.row(y)[i];
            const bool same = exact || r == double(sentinel<T>()) || g == double(sentinel<T>())
                                  ? g == r
                                  : std::fabs(g - r) <= tolerance<T>();
            // All mismatches are counted but only the first five are printed, because the
            // increment comes before the limit. A NaN result fails both forms of the comparison
            // and so counts as a mismatch.
            if (!same && ++bad <= 5) ADD_FAILURE() << "pixel " << i / got.channels() << "," << y << ": " << g << " vs " << r;
        }
    EXPECT_EQ(bad, 0);
    EXPECT_TRUE(got.guardsIntact());
}

// Here w and h are the source image and dw and dh the destination image. Both rectangles may start
// before their image, and srcRoi may also end past it. Each dstRoi ends within dw x dh, which
// randomRotations and randomWarps rely on, since they cut only its lower ends.
struct Scene {
    int w, h;
    IppiRect srcRoi, dstRoi;
    int dw, dh;
};

const Scene kScenes[] = {
    {31, 17, {0, 0, 31, 17}, {0, 0, 40, 40}, 40, 40},
    {31, 17, {3, 2, 20, 40}, {-5, 3, 30, 36}, 36, 40},  // source rectangle past the image, destination before pDst
    {5, 4, {1, 1, 3, 2}, {2, 1, 9, 9}, 12, 11},
    {300, 7, {0, 0, 300, 7}, {-2, 0, 560, 9}, 560, 9},  // rows of more than one run of points
};

// Computes one reference per scene, interpolation and trial, then runs each path against it. The
// generator has a fixed seed and is drawn from in a fixed order, so a failing angle comes back on
// the next run; an added draw changes all the cases after it.
template <class T, int C, class Run>
void randomRotations(Run run)
{
    std::mt19937 gen(99);
    std::uniform_real_distribution<double> angleDist(-400, 400), shiftDist(-2, 2);
    for (const Scene& sc : kScenes)
        for (int interpolation : {1, 2, 4, 6, kSmoothCubic, static_cast<int>(0x80000002u), static_cast<int>(0x80000001u)})
            for (int trial = 0; trial < 3; ++trial) {
                // Shifts that bring the source rectangle's centre near the
                // destination rectangle's centre.
                const double angle = angleDist(gen);
                const double ca = std::cos(angle * (3.14159265358979323846 / 180.0));
                const double sa = std::sin(angle * (3.14159265358979323846 / 180.0));
                const double mx = sc.srcRoi.x + sc.srcRoi.width * 0.5, my = sc.srcRoi.y + sc.srcRoi.height * 0.5;
                // Solves the forward mapping for the shifts. The centre (mx, my) of the source
                // rectangle lands at (mx ca + my sa, -mx sa + my ca) before shifting, and the
                // difference to the destination's centre is the shift, plus up to 2 pixels of
                // noise. Without this most angles would turn the image out of the destination and
                // give a warning status.
                const double xs = sc.dstRoi.x + sc.dstRoi.width * 0.5 - (mx * ca + my * sa) + shiftDist(gen);
                const double ys = sc.dstRoi.y + sc.dstRoi.height * 0.5 - (-mx * sa + my * ca) + shiftDist(gen);
                SCOPED_TRACE(::testing::Message() << "scene " << sc.w << "x" << sc.h << " interpolation " << std::hex
                                                  << interpolation << std::dec << " angle " << angle);
                GuardedImage<T> src(sc.w, sc.h, C);
                src.fillRandom(static_cast<std::uint32_t>(trial + 7), 0, 1);
                GuardedImage<T> ref(sc.dw, sc.dh, C), first(sc.dw, sc.dh, C);
                ref.fill(sentinel<T>());
                // The source rectangle cut to the image, with exclusive upper ends. In the second
                // scene {3, 2, 20, 40} becomes x from 3 to 23 and y from 2 to 17, as the image has
                // only 17 rows.
                const RefRegion g{std::max(sc.srcRoi.x, 0), std::max(sc.srcRoi.y, 0),
                                  std::min(sc.srcRoi.x + sc.srcRoi.width, sc.w),
                                  std::min(sc.srcRoi.y + sc.srcRoi.height, sc.h)};
                // Brings the angle to the range from 0 to 360, as GetRotateShift is expected to
                // do, before the cosine is taken in double. Only the products that follow are in
                // long double, so the reference starts from the same rounded cosine and sine as a
                // double-precision rotation.
                const double a = std::fmod(angle, 360.0) + (angle < 0 ? 360.0 : 0.0);
                const double rad = a * (3.14159265358979323846 / 180.0);
                const long double c = std::cos(rad), s = std::sin(rad);
                // The inverse mapping, from a destination pixel back to the source: subtract the
                // shifts, then apply the transposed rotation. It returns true throughout, because
                // a rotation gives a source point for any destination pixel.
                const auto point = [&](int u, int v, RefPoint& p) {
                    p = {c * (u - xs) - s * (v - ys), s * (u - xs) + c * (v - ys)};
                    return true;
                };
                RefPoint quad[4];
                // The corners lie half a pixel outside the outermost pixel centres, so the
                // quadrangle covers whole pixels: columns 0 to 30 give the edges -0.5 and 30.5.
                const long double cx[4] = {g.x0 - 0.5L, g.x1 - 0.5L, g.x1 - 0.5L, g.x0 - 0.5L};
                const long double cy[4] = {g.y0 - 0.5L, g.y0 - 0.5L, g.y1 - 0.5L, g.y1 - 0.5L};
                // Unlike point, this goes forwards, from the source corners to the destination,
                // because the reference is given the quadrangle in destination coordinates.
                for (int k = 0; k < 4; ++k) quad[k] = {cx[k] * c + cy[k] * s + xs, -cx[k] * s + cy[k] * c + ys};
                refResample(src, g, ref, std::max(sc.dstRoi.x, 0), std::max(sc.dstRoi.y, 0),
                            sc.dstRoi.x + sc.dstRoi.width, sc.dstRoi.y + sc.dstRoi.height, interpolation, point, &quad);
                bool firstPath = true;
                forEachIsa([&](auto) {
                    GuardedImage<T> dst(sc.dw, sc.dh, C);
                    dst.fill(sentinel<T>());
                    const IppStatus st = run(src.data(), IppiSize{sc.w, sc.h}, src.step(), sc.srcRoi, dst.data(),
                                             dst.step(), sc.dstRoi, angle, xs, ys, interpolation);
                    ASSERT_EQ(st, ippStsNoErr);
                    // Only plain nearest is compared exactly. The same interpolation with edge
                    // smoothing, 0x80000001, blends at the border and gets the tolerance.
                    expectNear(dst, ref, interpolation == 1);
                    // The first path that gets this far becomes the yardstick and the later ones
                    // must equal it byte for byte. If the status assertion fails, the lambda ends
                    // early and firstPath stays true, so the next path takes the role.
                    if (firstPath)
                        first = dst;
                    else
                        EXPECT_TRUE(dst.bytesEqual(first)) << "paths differ";
                    firstPath = false;
                });
            }
}

TEST(Rotate, RandomAnglesAgainstReferenceOnEveryPath)
{
    randomRotations<Ipp8u, 3>(ippiRotate_8u_C3R);
    randomRotations<Ipp8u, 4>(ippiRotate_8u_C4R);
    randomRotations<Ipp16u, 1>(ippiRotate_16u_C1R);
    randomRotations<Ipp32f, 1>(ippiRotate_32f_C1R);
}

// The members about a point are the plain rotations with the queried
// shifts, and each family hands on its own interpolation.
template <class T, class M>
void centredEqualsShifted()
{
    const int w = 27, h = 14, C = M::channels;
    GuardedImage<T> src(w, h, C);
    src.fillRandom(3, 0, 1000);
    // The angles include a right angle, with its exact cosine and sine, and 1e-3, where the image
    // hardly moves and an error in the shifts would show directly.
    for (double angle : {33.3, -117.0, 90.0, 1e-3}) {
        const double xc = 11.25, yc = 6.5;
        double xs = 0, ys = 0;
        // The plain and platform calls below receive these shifts while the centred member
        // receives the point itself. Since the images must be byte-equal, the centred member has
        // to arrive at the very same doubles.
        ASSERT_TRUE(Pictorel::GetRotateShift(xc, yc, angle, &xs, &ys));
        GuardedImage<T> a(30, 30, C), b(30, 30, C), p(30, 30, C);
        for (int family = 0; family < 2; ++family) {
            a.fill(sentinel<T>());
            b.fill(sentinel<T>());
            p.fill(sentinel<T>());
            const auto centred = family == 0 ? M::centerNN : M::centerLinear;
            const auto plain = family == 0 ? M::nn : M::linear;
            // Neither rectangle covers its whole image, and the origins {1, 0} and {0, 2} differ,
            // so rectangles that are swapped or ignored on the way to the platform change the
            // result.
            EXPECT_TRUE(centred(src.data(), w, h, src.step(), 1, 0, w - 2, h, a.data(), a.step(), 0, 2, 30, 27, angle, xc, yc));
            EXPECT_TRUE(plain(src.data(), w, h, src.step(), 1, 0, w - 2, h, b.data(), b.step(), 0, 2, 30, 27, angle, xs, ys));
            // Family 0 corresponds to interpolation 1, nearest, and family 1 to interpolation 2,
            // linear, hence family + 1.
            EXPECT_EQ(M::platform(src.data(), IppiSize{w, h}, src.step(), IppiRect{1, 0, w - 2, h}, p.data(), p.step(),
                                  IppiRect{0, 2, 30, 27}, angle, xs, ys, family + 1),
                      ippStsNoErr);
            EXPECT_TRUE(a.bytesEqual(b)) << angle;
            EXPECT_TRUE(a.bytesEqual(p)) << angle;
        }
    }
}

TEST(Rotate, AboutAPointEqualsTheShiftedRotation)
{
    forEachIsa([](auto) {
        centredEqualsShifted<Ipp8u, RotateMembers8uC3>();
        centredEqualsShifted<Ipp8u, RotateMembers<Ipp8u>>();
        centredEqualsShifted<Ipp16u, RotateMembers<Ipp16u>>();
        centredEqualsShifted<Ipp32f, RotateMembers<Ipp32f>>();
    });
}

template <class T, class M>
void wholeImage()
{
    const int w = 21, h = 8, C = M::channels;
    GuardedImage<T> src(w, h, C), a(w, h, C), b(w, h, C);
    src.fillRandom(4, 0, 1000);
    a.fill(sentinel<T>());
    b.fill(sentinel<T>());
    // The member is compared with a platform call built from rotateCenterPlan, so the plan is
    // shown to be what the member passes on, including its smoothed cubic interpolation.
    EXPECT_TRUE(M::whole(src.data(), src.step(), a.data(), a.step(), w, h, 30.0f));
    const auto plan = pictorel::geometry::rotateCenterPlan(w, h, 30.0f);
    EXPECT_EQ(M::center(src.data(), plan.size, src.step(), plan.srcRect, b.data(), b.step(), plan.dstRect, plan.angle,
                        plan.xCenter, plan.yCenter, plan.interpolation),
              ippStsNoErr);
    EXPECT_TRUE(a.bytesEqual(b));
    // 180 degrees about (w / 2, h / 2): column 0 and row 0 are left alone.
    a.fill(sentinel<T>());
    EXPECT_TRUE(M::whole(src.data(), src.step(), a.data(), a.step(), w, h, 180.0f));
    // The centre is {10.5, 4}, so the half turn sends x to 21 - x and y to 8 - y. Destination
    // column 20 takes source column 1, while column 0 would need source column 21, which does not
    // exist.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < C; ++k) {
                if (x == 0 || y == 0)
                    EXPECT_EQ(a.at(x, y, k), sentinel<T>());
                else
                    EXPECT_EQ(a.at(x, y, k), src.at(w - x, h - y, k));
            }
    // Refused arguments write nothing and still give true.
    const GuardedImage<T> before = a;
    // The four calls spoil one argument each: the source pointer, the width, the angle and the
    // source step.
    EXPECT_TRUE(M::whole(nullptr, src.step(), a.data(), a.step(), w, h, 30.0f));
    EXPECT_TRUE(M::whole(src.data(), src.step(), a.data(), a.step(), 0, h, 30.0f));
    EXPECT_TRUE(M::whole(src.data(), src.step(), a.data(), a.step(), w, h, std::numeric_limits<float>::quiet_NaN()));
    EXPECT_TRUE(M::whole(src.data(), 0, a.data(), a.step(), w, h, 30.0f));
    // As the return value is true even for a refusal, the unchanged image is the only sign that
    // the member wrote nothing.
    EXPECT_TRUE(a.bytesEqual(before));
}

TEST(Rotate, WholeImageAboutItsCentre)
{
    wholeImage<Ipp8u, RotateMembers8uC3>();
    wholeImage<Ipp8u, RotateMembers<Ipp8u>>();
    wholeImage<Ipp16u, RotateMembers<Ipp16u>>();
    wholeImage<Ipp32f, RotateMembers<Ipp32f>>();
}

TEST(Rotate, RefusedAndDegenerateArgumentsWriteNothing)
{
    // A source row is 8 x 2 = 16 bytes and a destination row 10 x 2 = 20, so the steps 15 and 19
    // in the table are one byte short.
    GuardedImage<Ipp16u> src(8, 6), dst(10, 10);
    src.fillRandom(1);
    dst.fill(3);
    const GuardedImage<Ipp16u> before = dst;
    const IppiSize size{8, 6};
    const IppiRect sr{0, 0, 8, 6}, dr{0, 0, 10, 10};
    const struct {
        IppiSize size;
        IppiRect sr, dr;
        int srcStep, dstStep;
        double angle, xs, ys;
        int interpolation;
        IppStatus status;
    } cases[] = {
        {size, sr, dr, src.step(), dst.step(), 10, 1, 1, 5, ippStsInterpolationErr},
        {size, sr, dr, src.step(), dst.step(), 10, 1, 1, 8, ippStsInterpolationErr},
        {size, sr, dr, src.step(), dst.step(), 10, 1, 1, 3, ippStsInterpolationErr},
        {size, sr, dr, src.step(), dst.step(), 10, 1, 1, 0, ippStsInterpolationErr},
        {{0, 6}, sr, dr, src.step(), dst.step(), 10, 1, 1, 1, ippStsSizeErr},
        {size, {0, 0, 8, 0}, dr, src.step(), dst.step(), 10, 1, 1, 1, ippStsSizeErr},
        {size, sr, {0, 0, 0, 10}, src.step(), dst.step(), 10, 1, 1, 1, ippStsSizeErr},
        {size, sr, {2147483000, 0, 1000, 10}, src.step(), dst.step(), 10, 1, 1, 1, ippStsSizeErr},
        {size, sr, dr, 0, dst.step(), 10, 1, 1, 1, ippStsStepErr},
        {size, sr, dr, 15, dst.step(), 10, 1, 1, 1, ippStsStepErr},
        {size, sr, dr, src.step(), 19, 10, 1, 1, 1, ippStsStepErr},
        {size, {8, 0, 4, 6}, dr, src.step(), dst.step(), 10, 1, 1, 1, ippStsWrongIntersectROI},
        {size, {0, 6, 4, 6}, dr, src.step(), dst.step(), 10, 1, 1, 1, ippStsWrongIntersectROI},
        {size, sr, {-10, 0, 10, 10}, src.step(), dst.step(), 10, 1, 1, 1, ippStsWrongIntersectROI},
        {size, sr, dr, src.step(), dst.step(), 0, 100, 1, 2, ippStsWrongIntersectQuad},  // shifted away
        {size, sr, dr, src.step(), dst.step(), kNaN, 1, 1, kSmoothCubic, ippStsWrongIntersectQuad},
        {size, sr, dr, src.step(), dst.step(), kInf, 1, 1, 2, ippStsWrongIntersectQuad},
        {size, sr, dr, src.step(), dst.step(), 10, kNaN, 1, 1, ippStsWrongIntersectQuad},
        {size, sr, dr, src.step(), dst.step(), 10, 1, -kInf, kSmoothCubic, ippStsWrongIntersectQuad},
        {size, sr, dr, src.step(), dst.step(), 10, 1e300, 1, 4, ippStsWrongIntersectQuad},
    };
    // The table separates three kinds of refusal. The rectangle at 2147483000 with width 1000 ends
    // beyond the largest int and is a size error; a rectangle that only touches its image, such as
    // x = 8 in a width of 8, gives the ROI warning; a rotated image that misses the destination
    // gives the quadrangle warning. Angles and shifts that are NaN or infinite come under that
    // last status too.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "status " << c.status << " angle " << c.angle);
        EXPECT_EQ(ippiRotate_16u_C1R(src.data(), c.size, c.srcStep, c.sr, dst.data(), c.dstStep, c.dr, c.angle, c.xs,
                                     c.ys, c.interpolation),
                  c.status);
        EXPECT_TRUE(dst.bytesEqual(before));
    }
    EXPECT_EQ(ippiRotate_16u_C1R(nullptr, size, src.step(), sr, dst.data(), dst.step(), dr, 1, 0, 0, 1), ippStsNullPtrErr);
    EXPECT_EQ(ippiRotate_16u_C1R(src.data(), size, src.step(), sr, nullptr, dst.step(), dr, 1, 0, 0, 1), ippStsNullPtrErr);
    // The members turn the platform's warning for a NaN angle or centre into false, so a caller
    // learns that nothing was drawn.
    EXPECT_FALSE(Pictorel::RotateNN_16u_C1(src.data(), 8, 6, src.step(), 0, 0, 8, 6, dst.data(), dst.step(), 0, 0, 10,
                                           10, kNaN, 0, 0));
    EXPECT_FALSE(Pictorel::RotateCenterLinear_16u_C1(src.data(), 8, 6, src.step(), 0, 0, 8, 6, dst.data(), dst.step(),
                                                     0, 0, 10, 10, 20, kNaN, 0));
    EXPECT_TRUE(dst.bytesEqual(before));
}

// ---- perspective warps -------------------------------------------------------------

// The member (a smoothed bicubic) and the platform's warp with `interpolation`.
template <class T, int C, class Warp, class Platform>
void randomWarps(Warp warp, const Platform& platform, int interpolation)
{
    std::mt19937 gen(17);
    std::uniform_real_distribution<double> small(-0.004, 0.004), lin(-0.3, 0.3), shift(-4, 6);
    for (const Scene& sc : kScenes)
        for (int trial = 0; trial < 4; ++trial) {
            // The perspective terms scaled down for the wide scene, so that
            // its far corners stay ahead of the horizon.
            const double reach = std::min(1.0, 31.0 / std::max(sc.w, sc.h));
            // A braced list is evaluated from left to right, so the draws from the generator come
            // in a defined order and the matrices are the same with each compiler that shares the
            // distribution's algorithm.
            double m[3][3] = {{1 + lin(gen), lin(gen), shift(gen)},
                              {lin(gen), 1 + lin(gen), shift(gen)},
                              {small(gen) * reach, small(gen) * reach, 1}};
            // The translation that brings the source rectangle's centre near the
            // destination rectangle's centre.
            const double cxs = sc.srcRoi.x + sc.srcRoi.width * 0.5, cys = sc.srcRoi.y + sc.srcRoi.height * 0.5;
            // The denominator at the centre of the source rectangle. It does not depend on the
            // translation, so it can be computed first and the two translation terms solved from
            // (m00 x + m01 y + m02) / d0 = target.
            const double d0 = m[2][0] * cxs + m[2][1] * cys + m[2][2];
            // (A little off the centre, so that no pixel samples a point
            // exactly half-way between two, where nearest neighbour depends on
            // the last bit.)
            m[0][2] = (sc.dstRoi.x + sc.dstRoi.width * 0.5 + 0.318) * d0 - (m[0][0] * cxs + m[0][1] * cys);
            m[1][2] = (sc.dstRoi.y + sc.dstRoi.height * 0.5 + 0.271) * d0 - (m[1][0] * cxs + m[1][1] * cys);
            // The last trial negates all nine coefficients. The denominators on the source are
            // then negative, so this trial covers the case where the visible side of the horizon
            // is the negative one.
            if (trial == 3)
                for (auto& r : m)
                    for (double& e : r) e = -e;  // the same transform
            SCOPED_TRACE(::testing::Message() << "scene " << sc.w << "x" << sc.h << " trial " << trial);
            GuardedImage<T> src(sc.w, sc.h, C);
            src.fillRandom(static_cast<std::uint32_t>(trial + 1), 0, 1);
            const RefRegion g{std::max(sc.srcRoi.x, 0), std::max(sc.srcRoi.y, 0),
                              std::min(sc.srcRoi.x + sc.srcRoi.width, sc.w),
                              std::min(sc.srcRoi.y + sc.srcRoi.height, sc.h)};
            // Inverse by cofactors in long double; the denominators' sign at
            // the corners says which side of the horizon the source lies on.
            long double a[3][3];
            // These are the cofactors without the division by the determinant, since a common
            // factor cancels in the quotients of point. The casts on the first factors make the
            // products long double; without them they would be rounded to double first.
            a[0][0] = (long double)m[1][1] * m[2][2] - (long double)m[1][2] * m[2][1];
            a[0][1] = (long double)m[0][2] * m[2][1] - (long double)m[0][1] * m[2][2];
            a[0][2] = (long double)m[0][1] * m[1][2] - (long double)m[0][2] * m[1][1];
            a[1][0] = (long double)m[1][2] * m[2][0] - (long double)m[1][0] * m[2][2];
            a[1][1] = (long double)m[0][0] * m[2][2] - (long double)m[0][2] * m[2][0];
            a[1][2] = (long double)m[0][2] * m[1][0] - (long double)m[0][0] * m[1][2];
            a[2][0] = (long double)m[1][0] * m[2][1] - (long double)m[1][1] * m[2][0];
            a[2][1] = (long double)m[0][1] * m[2][0] - (long double)m[0][0] * m[2][1];
            a[2][2] = (long double)m[0][0] * m[1][1] - (long double)m[0][1] * m[1][0];
            // The denominator at the source origin is m[2][2] itself, and over the source
            // rectangle it keeps this sign, so it serves as the sign of the visible side.
            const long double side = m[2][2] > 0 ? 1 : -1;
            // Maps the destination pixel back and then evaluates the forward denominator at the
            // point found. An opposite sign there means the point lies behind the horizon: the
            // quotient looks like an ordinary position but belongs to the other side, so false is
            // returned. For w = 0 the position is not finite and is rejected as well.
            const auto point = [&](int u, int v, RefPoint& p) {
                const long double w = a[2][0] * u + a[2][1] * v + a[2][2];
                p = {(a[0][0] * u + a[0][1] * v + a[0][2]) / w, (a[1][0] * u + a[1][1] * v + a[1][2]) / w};
                const long double d = m[2][0] * p.x + m[2][1] * p.y + m[2][2];
                return w != 0 && d * side > 0;
            };
            RefPoint quad[4];
            const long double cx[4] = {g.x0 - 0.5L, g.x1 - 0.5L, g.x1 - 0.5L, g.x0 - 0.5L};
            const long double cy[4] = {g.y0 - 0.5L, g.y0 - 0.5L, g.y1 - 0.5L, g.y1 - 0.5L};
            // The half-pixel corners go forwards through the transform and are divided by their
            // own denominators, which stay away from 0 because the perspective terms are small.
            for (int k = 0; k < 4; ++k) {
                const long double d = m[2][0] * cx[k] + m[2][1] * cy[k] + m[2][2];
                quad[k] = {(m[0][0] * cx[k] + m[0][1] * cy[k] + m[0][2]) / d,
                           (m[1][0] * cx[k] + m[1][1] * cy[k] + m[1][2]) / d};
            }
            GuardedImage<T> ref(sc.dw, sc.dh, C), first(sc.dw, sc.dh, C);
            ref.fill(sentinel<T>());
            refResample(src, g, ref, std::max(sc.dstRoi.x, 0), std::max(sc.dstRoi.y, 0), sc.dstRoi.x + sc.dstRoi.width,
                        sc.dstRoi.y + sc.dstRoi.height, interpolation, point, &quad);
            bool firstPath = true;
            forEachIsa([&](auto) {
                GuardedImage<T> dst(sc.dw, sc.dh, C);
                dst.fill(sentinel<T>());
                ASSERT_EQ(platform(src.data(), IppiSize{sc.w, sc.h}, src.step(), sc.srcRoi, dst.data(), dst.step(),
                                   sc.dstRoi, m, interpolation),
                          ippStsNoErr);
                expectNear(dst, ref, interpolation == 1);
                // The member takes no interpolation and stands for the smoothed cubic, so it is
                // compared only then. It must equal the platform's image to the byte, which means
                // it adds nothing to the rectangles and coefficients it passes on.
                if (interpolation == kSmoothCubic) {
                    GuardedImage<T> viaMember(sc.dw, sc.dh, C);
                    viaMember.fill(sentinel<T>());
                    ASSERT_TRUE(warp(src.data(), sc.w, sc.h, src.step(), sc.srcRoi.x, sc.srcRoi.y, sc.srcRoi.width,
                                     sc.srcRoi.height, viaMember.data(), viaMember.step(), sc.dstRoi.x, sc.dstRoi.y,
                                     sc.dstRoi.width, sc.dstRoi.height, m));
                    EXPECT_TRUE(viaMember.bytesEqual(dst));
                }
                if (firstPath)
                    first = dst;
                else
                    EXPECT_TRUE(dst.bytesEqual(first)) << "paths differ";
                firstPath = false;
            });
        }
}

TEST(WarpPerspective, RandomTransformsAgainstReferenceOnEveryPath)
{
    // Five interpolations times three formats. The platform call is checked for all of them, the
    // member only in the first round.
    for (int interpolation : {kSmoothCubic, 1, 2, 6, static_cast<int>(0x80000001u)}) {
        SCOPED_TRACE(::testing::Message() << "interpolation " << std::hex << interpolation);
        randomWarps<Ipp8u, 3>(Pictorel::WarpPerspective_8u_C3R, ippiWarpPerspective_8u_C3R, interpolation);
        randomWarps<Ipp8u, 4>(Pictorel::WarpPerspective_8u_C4R, ippiWarpPerspective_8u_C4R, interpolation);
        randomWarps<Ipp16u, 1>(Pictorel::WarpPerspective_16u_C1R, ippiWarpPerspective_16u_C1R, interpolation);
    }
}

TEST(WarpPerspective, IdentityAndNegatedCoefficients)
{
    GuardedImage<Ipp8u> src(19, 11, 4);
    src.fillRandom(21);
    const double id[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const double m[3][3] = {{0.9, 0.1, 2}, {-0.05, 1.1, 1}, {0.001, -0.002, 1}};
    const double neg[3][3] = {{-0.9, -0.1, -2}, {0.05, -1.1, -1}, {-0.001, 0.002, -1}};
    forEachIsa([&](auto) {
        GuardedImage<Ipp8u> d(19, 11, 4);
        ASSERT_TRUE(Pictorel::WarpPerspective_8u_C4R(src.data(), 19, 11, src.step(), 0, 0, 19, 11, d.data(), d.step(), 0,
                                                     0, 19, 11, id));
        // Under the identity each sample is a pixel centre and the quadrangle is the image itself,
        // so neither the cubic weights nor the smoothed edge may change a value.
        EXPECT_EQ(d.pixels(), src.pixels());
        // Both images start from the same value, so the comparison also covers the pixels that the
        // warp leaves alone.
        GuardedImage<Ipp8u> a(24, 16, 4), b(24, 16, 4);
        a.fill(5);
        b.fill(5);
        ASSERT_TRUE(Pictorel::WarpPerspective_8u_C4R(src.data(), 19, 11, src.step(), 0, 0, 19, 11, a.data(), a.step(), 0,
                                                     0, 24, 16, m));
        ASSERT_TRUE(Pictorel::WarpPerspective_8u_C4R(src.data(), 19, 11, src.step(), 0, 0, 19, 11, b.data(), b.step(), 0,
                                                     0, 24, 16, neg));
        EXPECT_TRUE(a.bytesEqual(b));
    });
}

TEST(WarpPerspective, UnusableCoefficientsAndRegionsWriteNothing)
{
    GuardedImage<Ipp16u> src(12, 8), dst(16, 16);
    src.fillRandom(2);
    dst.fill(9);
    const GuardedImage<Ipp16u> before = dst;
    // The second row is twice the first and the determinant is 0. The matrix named flipped has a
    // last row of zeros and is singular too, whereas horizon has an inverse and is refused only
    // because its denominator vanishes inside the source.
    const double singular[3][3] = {{1, 2, 3}, {2, 4, 6}, {0, 0, 1}};
    const double horizon[3][3] = {{1, 0, 0}, {0, 1, 0}, {-0.2, 0, 1}};  // w = 0 at x = 5, inside the source
    const double flipped[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 0}};     // singular
    const double nanCoeff[3][3] = {{1, 0, 0}, {0, kNaN, 0}, {0, 0, 1}};
    const double infCoeff[3][3] = {{1, 0, kInf}, {0, 1, 0}, {0, 0, 1}};
    const double id[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    // Platform and member receive the same five matrices: the platform has to name the
    // coefficients as the cause, while the member can only answer false.
    for (const auto* c : {singular, horizon, flipped, nanCoeff, infCoeff}) {
        EXPECT_EQ(ippiWarpPerspective_16u_C1R(src.data(), IppiSize{12, 8}, src.step(), IppiRect{0, 0, 12, 8}, dst.data(),
                                              dst.step(), IppiRect{0, 0, 16, 16}, c, kSmoothCubic),
                  ippStsCoeffErr);
        EXPECT_FALSE(Pictorel::WarpPerspective_16u_C1R(src.data(), 12, 8, src.step(), 0, 0, 12, 8, dst.data(), dst.step(),
                                                       0, 0, 16, 16, c));
    }
    // The source rectangle starts at the image's width: a warning.
    EXPECT_EQ(ippiWarpPerspective_16u_C1R(src.data(), IppiSize{12, 8}, src.step(), IppiRect{12, 0, 4, 8}, dst.data(),
                                          dst.step(), IppiRect{0, 0, 16, 16}, id, kSmoothCubic),
              ippStsWrongIntersectROI);
    // The platform's status here is a warning and not an error, yet the member still returns
    // false, so true means that there was an overlap to draw.
    EXPECT_FALSE(Pictorel::WarpPerspective_16u_C1R(src.data(), 12, 8, src.step(), 12, 0, 4, 8, dst.data(), dst.step(), 0, 0,
                                                   16, 16, id));
    EXPECT_FALSE(Pictorel::WarpPerspective_16u_C1R(src.data(), 12, 8, 0, 0, 0, 12, 8, dst.data(), dst.step(), 0, 0, 16, 16, id));
    // The transformed rectangle misses the destination rectangle.
    const double away[3][3] = {{1, 0, 100}, {0, 1, 0}, {0, 0, 1}};
    EXPECT_EQ(ippiWarpPerspective_16u_C1R(src.data(), IppiSize{12, 8}, src.step(), IppiRect{0, 0, 12, 8}, dst.data(),
                                          dst.step(), IppiRect{0, 0, 16, 16}, away, kSmoothCubic),
              ippStsWrongIntersectQuad);
    EXPECT_EQ(ippiWarpPerspective_16u_C1R(src.data(), IppiSize{12, 8}, src.step(), IppiRect{0, 0, 12, 8}, dst.data(),
                                          dst.step(), IppiRect{0, 0, 16, 16}, nullptr, kSmoothCubic),
              ippStsNullPtrErr);
    EXPECT_EQ(ippiWarpPerspective_16u_C1R(src.data(), IppiSize{12, 8}, src.step(), IppiRect{0, 0, 12, 8}, dst.data(),
                                          dst.step(), IppiRect{0, 0, 16, 16}, id, 5),
              ippStsInterpolationErr);
    EXPECT_TRUE(dst.bytesEqual(before));
}

// A horizon between the source and part of the destination: the points
// behind it (W <= 0) are not written.
TEST(WarpPerspective, PointsBehindTheHorizonAreNotWritten)
{
    GuardedImage<Ipp8u> src(8, 8, 3), dst(64, 8, 3);
    src.fillRandom(6);
    dst.fill(77);
    const double m[3][3] = {{1, 0, 0}, {0, 1, 0}, {-0.1, 0, 1}};  // w = 1 - x / 10 > 0 on the source
    // Going backwards, destination column x samples source column x / (1 + x / 10): 30 gives 7.5,
    // the edge of the last pixel, and 40 gives 8, outside the image. The check below starts at 40,
    // which leaves columns 31 to 39 open for the smoothed edge.
    ASSERT_TRUE(Pictorel::WarpPerspective_8u_C3R(src.data(), 8, 8, src.step(), 0, 0, 8, 8, dst.data(), dst.step(), 0, 0,
                                                 64, 8, m));
    // The mapped source reaches x = 7.5 / 0.25 = 30; nothing far beyond is written.
    for (int y = 0; y < 8; ++y)
        for (int x = 40; x < 64; ++x) EXPECT_EQ(dst.at(x, y, 0), 77) << x << "," << y;
    EXPECT_TRUE(dst.guardsIntact());
}

// ---- remaps ----------------------------------------------------------------------------

template <class T, class Remap, class Platform>
void remaps(Remap member, const Platform& platform)
{
    // The map size 15 x 13 differs from the source size 17 x 12 on both axes, so code that takes
    // one for the other reads or writes the wrong extent.
    const int w = 17, h = 12, dw = 15, dh = 13;
    GuardedImage<T> src(w, h);
    src.fillRandom(8, 0, 1);
    // The identity copies, nearest and linear.
    {
        GuardedImage<float> mx(w, h, 1, 8), my(w, h, 1, 16);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                mx.at(x, y) = static_cast<float>(x);
                my.at(x, y) = static_cast<float>(y);
            }
        // Whole-number coordinates give the linear weights 1 and 0, so both interpolations must
        // return the source unchanged, including the last row and column, which have no neighbour
        // beyond them.
        for (bool linear : {false, true}) {
            GuardedImage<T> d(w, h);
            ASSERT_TRUE(member(src.data(), w, h, src.step(), 0, 0, w, h, mx.data(), mx.step(), my.data(), my.step(),
                               d.data(), d.step(), w, h, linear));
            EXPECT_EQ(d.pixels(), src.pixels());
        }
    }
    // Random maps, with entries out of range and NaN.
    std::mt19937 gen(4);
    // The coordinates spill over the source on all sides, so some entries miss it altogether and
    // their destination pixels must keep the sentinel.
    std::uniform_real_distribution<float> px(-3, w + 2), py(-3, h + 2);
    GuardedImage<float> mx(dw, dh, 1, 12), my(dw, dh, 1, 4);
    for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw; ++x) {
            // The bad entries sit at fixed places: NaN in the x map where x + y is a multiple of
            // 11, starting with the very first pixel, and infinity in the y map where x y leaves 5
            // when divided by 13. One bad coordinate is enough to spoil the pair.
            mx.at(x, y) = (x + y) % 11 == 0 ? std::numeric_limits<float>::quiet_NaN() : px(gen);
            my.at(x, y) = (x * y) % 13 == 5 ? std::numeric_limits<float>::infinity() : py(gen);
        }
    const IppiRect roi{2, 1, 12, 30};  // cut to [2, 14) x [1, 12)
    const RefRegion g{2, 1, 14, 12};
    for (bool linear : {false, true}) {
        GuardedImage<T> ref(dw, dh);
        ref.fill(sentinel<T>());
        // The maps already give source positions, so point just reads them and does not reject any
        // entry itself. With no quadrangle passed, the reference does no edge smoothing.
        refResample(src, g, ref, 0, 0, dw, dh, linear ? 2 : 1,
                    [&](int u, int v, RefPoint& p) {
                        p = {mx.at(u, v), my.at(u, v)};
                        return true;
                    },
                    nullptr);
        forEachIsa([&](auto) {
            GuardedImage<T> d(dw, dh), p(dw, dh);
            d.fill(sentinel<T>());
            p.fill(sentinel<T>());
            ASSERT_TRUE(member(src.data(), w, h, src.step(), roi.x, roi.y, roi.width, roi.height, mx.data(), mx.step(),
                               my.data(), my.step(), d.data(), d.step(), dw, dh, linear));
            expectNear(d, ref, !linear);
            // The platform call must match the member byte for byte, with linear = true standing
            // for interpolation 2 and false for 1.
            ASSERT_EQ(platform(src.data(), IppiSize{w, h}, src.step(), roi, mx.data(), mx.step(), my.data(), my.step(),
                               p.data(), p.step(), IppiSize{dw, dh}, linear ? 2 : 1),
                      ippStsNoErr);
            EXPECT_TRUE(p.bytesEqual(d));
        });
    }
    // Refusals.
    GuardedImage<T> d(dw, dh);
    d.fill(sentinel<T>());
    const GuardedImage<T> before = d;
    EXPECT_EQ(platform(src.data(), IppiSize{w, h}, src.step(), roi, nullptr, mx.step(), my.data(), my.step(), d.data(),
                       d.step(), IppiSize{dw, dh}, 1),
              ippStsNullPtrErr);
    // A map row is 15 floats of 4 bytes, 60 in all, so this step of 59 is one byte short.
    EXPECT_EQ(platform(src.data(), IppiSize{w, h}, src.step(), roi, mx.data(), 4 * dw - 1, my.data(), my.step(), d.data(),
                       d.step(), IppiSize{dw, dh}, 1),
              ippStsStepErr);
    EXPECT_EQ(platform(src.data(), IppiSize{w, h}, src.step(), roi, mx.data(), mx.step(), my.data(), my.step(), d.data(),
                       d.step(), IppiSize{dw, 0}, 1),
              ippStsSizeErr);
    EXPECT_EQ(platform(src.data(), IppiSize{w, h}, src.step(), roi, mx.data(), mx.step(), my.data(), my.step(), d.data(),
                       d.step(), IppiSize{dw, dh}, 8),
              ippStsInterpolationErr);
    GuardedImage<float> nan(dw, dh);
    nan.fill(std::numeric_limits<float>::quiet_NaN());
    // A map made only of NaN gives no pixel to write and the member returns false, whereas the map
    // above, with just some NaN entries, counted as a success.
    EXPECT_FALSE(member(src.data(), w, h, src.step(), 0, 0, w, h, nan.data(), nan.step(), my.data(), my.step(), d.data(),
                        d.step(), dw, dh, true));
    EXPECT_FALSE(member(src.data(), w, h, 0, 0, 0, w, h, mx.data(), mx.step(), my.data(), my.step(), d.data(), d.step(),
                        dw, dh, true));
    // One comparison at the end covers the platform refusals and both member calls, since all of
    // them were given the same destination.
    EXPECT_TRUE(d.bytesEqual(before));
}

TEST(Remap, MapsAgainstReferenceOnEveryPath)
{
    // Remaps are tested for one-channel 16u and float images, the two extremes of comparison: one
    // level of tolerance for the integers and 1e-4 for the floats.
    remaps<Ipp16u>(Pictorel::Remap_16u_C1R, ippiRemap_16u_C1R);
    remaps<Ipp32f>(Pictorel::Remap_32f_C1R, ippiRemap_32f_C1R);
}

}  // namespace
