// The square-pixel resize of the platform against a double-precision
// reference, on every dispatch path, and its argument checks.
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "image_geometry/resample_reference.h"
#include "platform/memory.h"
#include "platform/resample.h"
#include "platform/saturate.h"
#include "support/guarded_image.h"
#include "support/isa.h"

namespace {

using pictorel::test::GuardedImage;
using pictorel::test::referenceResize;

// Combined with a kernel by OR. The reference takes it from the top bit and the kernel from the
// other 31, so the two never mix.
constexpr int kSmooth = IPPI_SMOOTH_EDGE;
// The area average is not listed here because it is refused unless both factors are below 1; cases
// that allow it ask for it through their `down` flag.
constexpr int kKernels[] = {IPPI_INTER_NN, IPPI_INTER_LINEAR, IPPI_INTER_CUBIC,
                            IPPI_INTER_CUBIC2P_BSPLINE, IPPI_INTER_CUBIC2P_CATMULLROM};
// Largest difference allowed for float images of values in [-1000, 1000]:
// the kernels weigh and sum in single precision.
constexpr double kFloatTolerance = 5e-4;

template <class T>
using ResizeFn = IppStatus (*)(const T*, IppiSize, int, IppiRect, T*, int, IppiRect, double,
                               double, double, double, int, Ipp8u*);

// Left without a definition on purpose of use: a pair of sample type and channel count that has no
// specialization below fails to compile instead of reaching the wrong entry point.
template <class T, int C>
struct Variant;
template <>
struct Variant<Ipp8u, 3> {
    static IppStatus run(const Ipp8u* s, IppiSize ss, int st, IppiRect sr, Ipp8u* d, int dt, IppiRect dr,
                         double xf, double yf, double xs, double ys, int in, Ipp8u* b)
    {
        return ippiResizeSqrPixel_8u_C3R(s, ss, st, sr, d, dt, dr, xf, yf, xs, ys, in, b);
    }
};
template <>
struct Variant<Ipp8u, 4> {
    static IppStatus run(const Ipp8u* s, IppiSize ss, int st, IppiRect sr, Ipp8u* d, int dt, IppiRect dr,
                         double xf, double yf, double xs, double ys, int in, Ipp8u* b)
    {
        return ippiResizeSqrPixel_8u_C4R(s, ss, st, sr, d, dt, dr, xf, yf, xs, ys, in, b);
    }
};
template <>
struct Variant<Ipp16u, 1> {
    static IppStatus run(const Ipp16u* s, IppiSize ss, int st, IppiRect sr, Ipp16u* d, int dt,
                         IppiRect dr, double xf, double yf, double xs, double ys, int in, Ipp8u* b)
    {
        return ippiResizeSqrPixel_16u_C1R(s, ss, st, sr, d, dt, dr, xf, yf, xs, ys, in, b);
    }
};
template <>
struct Variant<Ipp32f, 1> {
    static IppStatus run(const Ipp32f* s, IppiSize ss, int st, IppiRect sr, Ipp32f* d, int dt,
                         IppiRect dr, double xf, double yf, double xs, double ys, int in, Ipp8u* b)
    {
        return ippiResizeSqrPixel_32f_C1R(s, ss, st, sr, d, dt, dr, xf, yf, xs, ys, in, b);
    }
};

// Scratch memory for one resize call, sized for exactly these rectangles, channels and
// interpolation. The object owns the allocation and frees it at the end of its scope, so hand out
// `p` and do not copy the object, or the same block would be freed twice.
struct Buffer {
    Ipp8u* p = nullptr;
    Buffer(IppiRect s, IppiRect d, int channels, int interpolation)
    {
        // Starts at -1 so that a call that reports success without setting the size fails the
        // check for at least 1. The checks are the non-fatal kind because a constructor cannot use
        // the ASSERT macros.
        int size = -1;
        EXPECT_EQ(ippiResizeGetBufSize(s, d, channels, interpolation, &size), ippStsNoErr);
        EXPECT_GE(size, 1);
        p = ippsMalloc_8u(size);
    }
    ~Buffer() { ippsFree(p); }
};

struct Case {
    const char* what;
    int srcW, srcH;
    IppiRect srcRoi;
    int dstW, dstH;
    IppiRect dstRoi;
    // A source position x lands at xf * x + xs in the destination, and y likewise. With factor 1.5
    // and shift 7.25 a 20-wide source covers 7.25 to 37.25 of a 40-wide destination, so pixels on
    // both sides stay unwritten.
    double xf, yf, xs, ys;
    // Set it only where both factors are below 1: the area average returns a factor error
    // otherwise, and the status check would fail.
    bool down;  // with the area average too
};

const Case kCases[] = {
    {"identity", 23, 17, {0, 0, 23, 17}, 23, 17, {0, 0, 23, 17}, 1, 1, 0, 0, false},
    {"2x up", 13, 9, {0, 0, 13, 9}, 26, 18, {0, 0, 26, 18}, 2, 2, 0, 0, false},
    {"3x up", 11, 7, {0, 0, 11, 7}, 33, 21, {0, 0, 33, 21}, 3, 3, 0, 0, false},
    {"2x down", 40, 30, {0, 0, 40, 30}, 20, 15, {0, 0, 20, 15}, 0.5, 0.5, 0, 0, true},
    {"3x down", 45, 33, {0, 0, 45, 33}, 15, 11, {0, 0, 15, 11}, 1.0 / 3, 1.0 / 3, 0, 0, true},
    {"odd down, panned", 50, 41, {0, 0, 50, 41}, 30, 28, {0, 0, 30, 28}, 0.37, 0.61, 3.3, -2.75, true},
    {"window partly off the source", 20, 16, {0, 0, 20, 16}, 40, 36, {0, 0, 40, 36}, 1.5, 1.5, 7.25,
     -5.6, false},
    {"source rectangle and destination rectangle", 30, 25, {4, 3, 18, 15}, 50, 40, {6, 5, 38, 31},
     1.75, 1.25, -1.4, 2.2, false},
    {"rectangle past the image, down", 30, 25, {12, 8, 40, 40}, 24, 20, {2, 1, 20, 18}, 0.8, 0.7,
     -3.1, 0.4, true},
    {"one pixel source", 1, 1, {0, 0, 1, 1}, 9, 7, {0, 0, 9, 7}, 4.5, 3.2, 1.1, 0.3, false},
    {"shrink into a corner", 64, 48, {0, 0, 64, 48}, 40, 30, {0, 0, 40, 30}, 0.21, 0.23, 20.5, 3.9,
     true},
};

// Runs each case with each interpolation it allows. The reference writes into one copy of a
// sentinel image and each dispatch path into another, so the comparison covers both the resized
// values and which pixels are left alone.
template <class T, int C>
void checkAgainstReference()
{
    using V = Variant<T, C>;
    for (const Case& k : kCases) {
        SCOPED_TRACE(k.what);
        // Ten entries, each kernel with and without the smooth edge, and twelve when the case also
        // allows the area average.
        std::vector<int> interps;
        for (int in : kKernels) {
            interps.push_back(in);
            interps.push_back(in | kSmooth);
        }
        if (k.down) {
            interps.push_back(IPPI_INTER_SUPER);
            interps.push_back(IPPI_INTER_SUPER | kSmooth);
        }
        GuardedImage<T> src(k.srcW, k.srcH, C, 8);
        // The float range must stay within the one that kFloatTolerance was chosen for; larger
        // values would bring larger single-precision errors.
        if constexpr (std::is_floating_point_v<T>)
            src.fillRandom(k.srcW * 7 + k.srcH, -1000, 1000);
        else
            src.fillRandom(k.srcW * 7 + k.srcH);
        for (int in : interps) {
            SCOPED_TRACE(::testing::Message() << "interpolation " << std::hex << in);
            GuardedImage<T> expected(k.dstW, k.dstH, C, 12);
            expected.fillRandom(99);  // the sentinel of unwritten pixels
            // This copy has to be taken before the reference writes into `expected`. It is both
            // the starting content of each destination and the yardstick for which samples the
            // reference changed.
            const GuardedImage<T> before = expected;
            referenceResize(src, k.srcRoi, expected, k.dstRoi, k.xf, k.yf, k.xs, k.ys, in);
            Buffer buf(k.srcRoi, k.dstRoi, C, in);
            const IppiSize srcSize{k.srcW, k.srcH};
            std::vector<GuardedImage<T>> results;
            pictorel::test::forEachIsa([&](auto) {
                GuardedImage<T> dst = before;
                ASSERT_EQ(V::run(src.data(), srcSize, src.step(), k.srcRoi,
                                             dst.data(), dst.step(), k.dstRoi, k.xf, k.yf, k.xs,
                                             k.ys, in, buf.p),
                          ippStsNoErr);
                EXPECT_TRUE(dst.guardsIntact());
                double worst = 0;
                int written = 0;
                for (int y = 0; y < k.dstH; ++y)
                    for (int x = 0; x < k.dstW * C; ++x) {
                        const double a = double(dst.row(y)[x]), e = double(expected.row(y)[x]);
                        // Counts the samples that the reference changed, not those the resize did.
                        // A written sample that happens to equal the sentinel is missed, so the
                        // count is a lower bound, used below only to show that the case writes
                        // something at all.
                        if (before.row(y)[x] != expected.row(y)[x]) ++written;
                        worst = std::max(worst, std::fabs(a - e));
                    }
                // Only the plain nearest neighbour is a pure copy. With the smooth edge, partly
                // covered pixels are blended and rounded, so that variant gets the tolerance
                // below.
                if (in == IPPI_INTER_NN) {
                    EXPECT_EQ(worst, 0.0);  // nearest neighbour is exact
                }
                // Integer results may be off by one: a value close to a half can fall on the other
                // side of it in single precision than in the double-precision reference.
                if (std::is_floating_point_v<T>)
                    EXPECT_LE(worst, kFloatTolerance);
                else
                    EXPECT_LE(worst, 1.0);
                EXPECT_GT(written, 0);
                results.push_back(dst);
            });
            // Stricter than the check against the reference: a difference of one step between two
            // dispatch paths fails here even though each is within tolerance.
            for (const auto& r : results) EXPECT_TRUE(r.bytesEqual(results.front())) << "paths differ";
        }
    }
}

TEST(ResizeSqrPixel, MatchesTheReference_8u_C3) { checkAgainstReference<Ipp8u, 3>(); }
TEST(ResizeSqrPixel, MatchesTheReference_8u_C4) { checkAgainstReference<Ipp8u, 4>(); }
TEST(ResizeSqrPixel, MatchesTheReference_16u_C1) { checkAgainstReference<Ipp16u, 1>(); }
TEST(ResizeSqrPixel, MatchesTheReference_32f_C1) { checkAgainstReference<Ipp32f, 1>(); }

TEST(ResizeSqrPixel, AreaAverageOfACheckerboardIsExact)
{
    // 2:1 and 4:1 down: every destination pixel averages as many light as dark pixels.
    for (double f : {0.5, 0.25}) {
        GuardedImage<Ipp8u> src(32, 24, 4);
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 32; ++x)
                for (int c = 0; c < 4; ++c) src.at(x, y, c) = ((x + y) & 1) ? 200 : 100;
        // The destination spans the scaled source exactly, 16 by 12 or 8 by 6, so each pixel is
        // fully covered and the smooth edge must change nothing. At 0.5 a block gives (2 * 200 + 2
        // * 100) / 4 = 150, at 0.25 it gives 2400 / 16 = 150.
        const int w = int(32 * f), h = int(24 * f);
        for (int in : {IPPI_INTER_SUPER, IPPI_INTER_SUPER | kSmooth}) {
            Buffer buf({0, 0, 32, 24}, {0, 0, w, h}, 4, in);
            pictorel::test::forEachIsa([&](auto) {
                GuardedImage<Ipp8u> dst(w, h, 4);
                dst.fill(7);
                ASSERT_EQ(ippiResizeSqrPixel_8u_C4R(src.data(), {32, 24}, src.step(), {0, 0, 32, 24},
                                                    dst.data(), dst.step(), {0, 0, w, h}, f, f, 0, 0,
                                                    in, buf.p),
                          ippStsNoErr);
                for (Ipp8u v : dst.pixels()) EXPECT_EQ(v, 150);
                EXPECT_TRUE(dst.guardsIntact());
            });
        }
    }
}

TEST(ResizeSqrPixel, ZoomOneWithAnIntegerShiftCopies)
{
    // Every kernel samples pixel centres exactly; the block lands at (5, 3).
    GuardedImage<Ipp16u> src(19, 11);
    src.fillRandom(3);
    // The B-spline is absent because it smooths even at a pixel centre, where its weights are 1/6,
    // 2/3 and 1/6. The other kernels give weight 1 to the centre pixel and 0 to its neighbours.
    for (int in : {IPPI_INTER_NN, IPPI_INTER_LINEAR, IPPI_INTER_CUBIC, IPPI_INTER_CUBIC2P_CATMULLROM,
                   IPPI_INTER_NN | kSmooth, IPPI_INTER_CUBIC | kSmooth}) {
        Buffer buf({0, 0, 19, 11}, {0, 0, 30, 20}, 1, in);
        GuardedImage<Ipp16u> dst(30, 20);
        dst.fill(12345);
        ASSERT_EQ(ippiResizeSqrPixel_16u_C1R(src.data(), {19, 11}, src.step(), {0, 0, 19, 11},
                                             dst.data(), dst.step(), {0, 0, 30, 20}, 1, 1, 5, 3, in, buf.p),
                  ippStsNoErr);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 30; ++x) {
                // The 19 by 11 source shifted by (5, 3) ends before column 24 and row 14. Whole
                // shifts leave no pixel partly covered, so the smooth edge variants must give the
                // same block and keep the fill value around it.
                const bool inside = x >= 5 && x < 24 && y >= 3 && y < 14;
                ASSERT_EQ(dst.at(x, y), inside ? src.at(x - 5, y - 3) : 12345) << x << "," << y;
            }
    }
}

TEST(ResizeSqrPixel, HalfCoveredEdgePixelsAreBlended)
{
    // Shift 0.5: the first column and row are half covered by the source.
    GuardedImage<Ipp32f> src(4, 4);
    src.fill(100.f);
    GuardedImage<Ipp32f> dst(6, 6);
    dst.fill(0.f);
    Buffer buf({0, 0, 4, 4}, {0, 0, 6, 6}, 1, IPPI_INTER_NN | kSmooth);
    ASSERT_EQ(ippiResizeSqrPixel_32f_C1R(src.data(), {4, 4}, src.step(), {0, 0, 4, 4}, dst.data(),
                                         dst.step(), {0, 0, 6, 6}, 1, 1, 0.5, 0.5,
                                         IPPI_INTER_NN | kSmooth, buf.p),
              ippStsNoErr);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            // The source spans 0.5 to 4.5 on each axis: pixels 0 and 4 are half covered, 1 to 3
            // fully, and 5 not at all. A corner gets 100 * 0.5 * 0.5 = 25 over the zero fill. The
            // products are exact in float, so plain equality holds.
            const float cx = x == 0 || x == 4 ? 0.5f : (x == 5 ? 0.f : 1.f);
            const float cy = y == 0 || y == 4 ? 0.5f : (y == 5 ? 0.f : 1.f);
            EXPECT_EQ(dst.at(x, y), 100.f * cx * cy) << x << "," << y;
        }
}

TEST(ResizeSqrPixel, RefusesBadArgumentsWithoutWriting)
{
    GuardedImage<Ipp8u> src(10, 8, 3);
    src.fillRandom(1);
    const IppiRect sr{0, 0, 10, 8}, dr{0, 0, 12, 9};
    // Sized for the valid rectangles and the cubic kernel that most rows use. The other rows can
    // share it because they are expected to be refused before any pixel work.
    Buffer buf(sr, dr, 3, IPPI_INTER_CUBIC);
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // One refused call and its expected status. Each row departs from a valid call in one respect,
    // so the status can be traced to that argument; keep this when adding rows, since the order in
    // which the checks run is not tested here.
    struct Bad {
        const char* what;
        bool nullSrc, nullDst, nullBuf;
        IppiSize size;
        int srcStep, dstStep;
        IppiRect s, d;
        double xf, yf, xs, ys;
        int interpolation;
        IppStatus status;
    };
    const int ss = src.step();
    // The steps sit just below the limit: a source row needs 10 * 3 = 30 bytes and gets 29, a
    // destination row needs 12 * 3 = 36 and gets 35. The rectangle past int ends at 2147483000 +
    // 1000, above the largest int, 2147483647. The source rectangle at x = 10 starts where the
    // image ends, so nothing of it is left after clipping.
    const Bad bad[] = {
        {"null source", true, false, false, {10, 8}, ss, 64, sr, dr, 1, 1, 0, 0, 4, ippStsNullPtrErr},
        {"null destination", false, true, false, {10, 8}, ss, 64, sr, dr, 1, 1, 0, 0, 4, ippStsNullPtrErr},
        {"null buffer", false, false, true, {10, 8}, ss, 64, sr, dr, 1, 1, 0, 0, 4, ippStsNullPtrErr},
        {"empty source", false, false, false, {0, 8}, ss, 64, sr, dr, 1, 1, 0, 0, 4, ippStsSizeErr},
        {"empty source rectangle", false, false, false, {10, 8}, ss, 64, {0, 0, 10, 0}, dr, 1, 1, 0, 0, 4, ippStsSizeErr},
        {"empty destination rectangle", false, false, false, {10, 8}, ss, 64, sr, {0, 0, 0, 9}, 1, 1, 0, 0, 4, ippStsSizeErr},
        {"negative rectangle origin", false, false, false, {10, 8}, ss, 64, {-1, 0, 10, 8}, dr, 1, 1, 0, 0, 4, ippStsSizeErr},
        {"negative destination origin", false, false, false, {10, 8}, ss, 64, sr, {0, -2, 12, 9}, 1, 1, 0, 0, 4, ippStsSizeErr},
        {"source rectangle beyond the image", false, false, false, {10, 8}, ss, 64, {10, 0, 5, 5}, dr, 1, 1, 0, 0, 4, ippStsSizeErr},
        {"destination rectangle past int", false, false, false, {10, 8}, ss, 64, sr, {2147483000, 0, 1000, 9}, 1, 1, 0, 0, 4, ippStsSizeErr},
        {"short source step", false, false, false, {10, 8}, 29, 64, sr, dr, 1, 1, 0, 0, 4, ippStsStepErr},
        {"short destination step", false, false, false, {10, 8}, ss, 35, sr, dr, 1, 1, 0, 0, 4, ippStsStepErr},
        {"zero step", false, false, false, {10, 8}, 0, 64, sr, dr, 1, 1, 0, 0, 4, ippStsStepErr},
        {"unknown interpolation 0", false, false, false, {10, 8}, ss, 64, sr, dr, 1, 1, 0, 0, 0, ippStsInterpolationErr},
        {"unknown interpolation 3", false, false, false, {10, 8}, ss, 64, sr, dr, 1, 1, 0, 0, 3, ippStsInterpolationErr},
        {"unknown interpolation 7", false, false, false, {10, 8}, ss, 64, sr, dr, 1, 1, 0, 0, 7, ippStsInterpolationErr},
        {"smooth edge alone", false, false, false, {10, 8}, ss, 64, sr, dr, 1, 1, 0, 0, kSmooth, ippStsInterpolationErr},
        {"zero factor", false, false, false, {10, 8}, ss, 64, sr, dr, 0, 1, 0, 0, 4, ippStsResizeFactorErr},
        {"negative factor", false, false, false, {10, 8}, ss, 64, sr, dr, 1, -2, 0, 0, 4, ippStsResizeFactorErr},
        {"NaN factor", false, false, false, {10, 8}, ss, 64, sr, dr, nan, 1, 0, 0, 4, ippStsResizeFactorErr},
        {"infinite factor", false, false, false, {10, 8}, ss, 64, sr, dr, 1, inf, 0, 0, 4, ippStsResizeFactorErr},
        {"area average at factor 1", false, false, false, {10, 8}, ss, 64, sr, dr, 1, 0.5, 0, 0, 8, ippStsResizeFactorErr},
        {"area average up", false, false, false, {10, 8}, ss, 64, sr, dr, 0.5, 1.5, 0, 0, 8 | kSmooth, ippStsResizeFactorErr},
        {"NaN shift", false, false, false, {10, 8}, ss, 64, sr, dr, 1, 1, nan, 0, 4, ippStsBadArgErr},
        {"infinite shift", false, false, false, {10, 8}, ss, 64, sr, dr, 1, 1, 0, -inf, 4, ippStsBadArgErr},
    };
    pictorel::test::forEachIsa([&](auto) {
        for (const Bad& b : bad) {
            SCOPED_TRACE(b.what);
            // A row holds 36 bytes of pixels; the other 28 bring it to the 64-byte step that the
            // table passes.
            GuardedImage<Ipp8u> dst(12, 9, 3, 64 - 36);
            dst.fillRandom(2);
            const GuardedImage<Ipp8u> before = dst;
            EXPECT_EQ(ippiResizeSqrPixel_8u_C3R(b.nullSrc ? nullptr : src.data(), b.size, b.srcStep, b.s,
                                                b.nullDst ? nullptr : dst.data(), b.dstStep, b.d, b.xf,
                                                b.yf, b.xs, b.ys, b.interpolation,
                                                b.nullBuf ? nullptr : buf.p),
                      b.status);
            EXPECT_TRUE(dst.bytesEqual(before));
        }
    });
}

TEST(ResizeSqrPixel, HugeAndTinyFactorsStayInside)
{
    // Factors far from 1 read only the source and write only the rectangle.
    GuardedImage<Ipp32f> src(5, 4);
    src.fillRandom(4);
    // The smallest factor is the least positive double. Dividing a position by it overflows to
    // infinity, so source indices have to be brought into range before they are converted to int.
    for (double f : {1e300, 1e-300, 4.9e-324, 1e-9}) {
        for (int in : {IPPI_INTER_NN, IPPI_INTER_CUBIC | kSmooth, IPPI_INTER_SUPER, IPPI_INTER_SUPER | kSmooth}) {
            // The mask drops the smooth edge flag, so both area variants are skipped at 1e300,
            // where they would return a factor error.
            if ((in & 0x7FFFFFFF) == IPPI_INTER_SUPER && f >= 1) continue;
            for (double shift : {0.0, 3.0, -1e308, 1e308}) {
                Buffer buf({0, 0, 5, 4}, {1, 1, 7, 6}, 1, in);
                GuardedImage<Ipp32f> dst(9, 8);
                dst.fill(-1.f);
                EXPECT_EQ(ippiResizeSqrPixel_32f_C1R(src.data(), {5, 4}, src.step(), {0, 0, 5, 4}, dst.data(),
                                                     dst.step(), {1, 1, 7, 6}, f, f, shift, shift, in, buf.p),
                          ippStsNoErr);
                EXPECT_TRUE(dst.guardsIntact());
                // The rectangle {1, 1, 7, 6} covers columns 1 to 7 and rows 1 to 6 of the 9 by 8
                // image, which leaves a frame one pixel wide that must keep its -1.
                for (int y = 0; y < 8; ++y)
                    for (int x = 0; x < 9; ++x)
                        if (x < 1 || y < 1 || x >= 8 || y >= 7) {
                            EXPECT_EQ(dst.at(x, y), -1.f);
                        }
                // No exact values are expected here. A weight or coverage spoiled by an overflowed
                // position would show up as NaN or infinity.
                for (float v : dst.pixels()) EXPECT_TRUE(std::isfinite(v));
            }
        }
    }
}

TEST(ResizeGetBufSize, SizesDependOnlyOnTheArguments)
{
    // An odd starting value that no call would produce. It must still be there after the refused
    // calls, which shows that they leave the output alone.
    int size = -7;
    EXPECT_EQ(ippiResizeGetBufSize({0, 0, 10, 10}, {0, 0, 20, 20}, 2, 1, &size), ippStsNumChannelsErr);
    EXPECT_EQ(ippiResizeGetBufSize({0, 0, 10, 10}, {0, 0, 20, 20}, 4, 3, &size), ippStsInterpolationErr);
    EXPECT_EQ(ippiResizeGetBufSize({0, 0, 0, 10}, {0, 0, 20, 20}, 1, 1, &size), ippStsSizeErr);
    EXPECT_EQ(ippiResizeGetBufSize({0, 0, 10, 10}, {0, 0, 20, -1}, 1, 1, &size), ippStsSizeErr);
    EXPECT_EQ(ippiResizeGetBufSize({-1, 0, 10, 10}, {0, 0, 20, 20}, 1, 1, &size), ippStsSizeErr);
    EXPECT_EQ(ippiResizeGetBufSize({0, 0, 10, 10}, {0, -1, 20, 20}, 1, 1, &size), ippStsSizeErr);
    // Two billion pixels of four channels are eight billion samples a row, more than an int size
    // can express, so the answer is an allocation error instead of a wrapped size.
    EXPECT_EQ(ippiResizeGetBufSize({0, 0, 10, 10}, {0, 0, 2000000000, 20}, 4, 1, &size), ippStsMemAllocErr);
    EXPECT_EQ(ippiResizeGetBufSize({0, 0, 10, 10}, {0, 0, 20, 20}, 1, 1, nullptr), ippStsNullPtrErr);
    EXPECT_EQ(size, -7);
    for (int channels : {1, 3, 4})
        for (int in : {1, 2, 4, 5, 6, 8}) {
            // The function takes no factors, so the area average is accepted even for a 1 by 1
            // source and destination; the factor check belongs to the resize itself.
            for (int flags : {0, kSmooth}) {
                int a = 0, b = 0;
                ASSERT_EQ(ippiResizeGetBufSize({0, 0, 1, 1}, {0, 0, 1, 1}, channels, in | flags, &a), ippStsNoErr);
                EXPECT_GE(a, 1);
                ASSERT_EQ(ippiResizeGetBufSize({0, 0, 3840, 2160}, {5, 5, 1920, 1080}, channels, in | flags, &a),
                          ippStsNoErr);
                ASSERT_EQ(ippiResizeGetBufSize({0, 0, 3840, 2160}, {5, 5, 1920, 1080}, channels, in | flags, &b),
                          ippStsNoErr);
                EXPECT_EQ(a, b);
            }
        }
}

TEST(ResampleRounding, SinglePrecisionRoundingMatchesTheDoubleHelper)
{
    // Every 4093rd float pattern, and the values around the ties and limits.
    const auto check = [](float x) {
        ASSERT_EQ(pictorel::platform::roundSaturateFloat<Ipp8u>(x), pictorel::platform::roundSaturate<Ipp8u>(double(x))) << x;
        ASSERT_EQ(pictorel::platform::roundSaturateFloat<Ipp16u>(x), pictorel::platform::roundSaturate<Ipp16u>(double(x))) << x;
    };
    // The counter needs 64 bits: a 32-bit one would wrap before reaching 2^32 and the loop would
    // not end. The step gives a little over a million patterns, spread over both signs and all
    // exponents, NaNs included.
    for (std::uint64_t b = 0; b < (std::uint64_t{1} << 32); b += 4093) {
        float x;
        const std::uint32_t u = static_cast<std::uint32_t>(b);
        std::memcpy(&x, &u, sizeof x);
        check(x);
    }
    // Quarter steps are exact in float over this range, so the loop meets each tie from below zero
    // to past 65535, along with the values a quarter to either side.
    for (float x = -3.0f; x < 70000.0f; x += 0.25f) check(x);
    // 254.5 and 65534.5 are the last ties inside the two integer ranges, 255.5 and 65535.5 the
    // first above their maxima. The larger values reach past 2^23, from where floats have no
    // fraction left.
    for (float x : {-0.0f, 0.5f, 1.5f, 2.5f, 254.5f, 255.5f, 65534.5f, 65535.5f, 4194303.5f, 4194304.0f, 8388607.0f,
                    12582912.0f, -12582912.0f, 3e38f, -3e38f, std::numeric_limits<float>::infinity(),
                    -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN(),
                    -std::numeric_limits<float>::quiet_NaN()})
        check(x);
}

}  // namespace
