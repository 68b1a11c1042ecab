// The zoom-and-pan resizes: their geometry to the bit, what they show, and
// that they report true whatever happens.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

#include <pictorel/Pictorel.h>

#include "image_geometry/zoom_pan.h"
#include "platform/memory.h"
#include "platform/resample.h"
#include "support/guarded_image.h"
#include "support/isa.h"

namespace {

using pictorel::geometry::zoomPanPlan;
using pictorel::geometry::zoomPanShifts;
using pictorel::test::GuardedImage;

// Exposes the 64-bit pattern of a double so that comparisons tell -0.0 from 0.0, which == treats
// as equal; several expected shifts below are -0.0. Copying with memcpy keeps this within the
// aliasing rules, which a pointer cast would break.
std::uint64_t bits(double v)
{
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

constexpr int kNN = 1;
// The literal is above INT_MAX, hence unsigned first and then cast to int. The top bit is the one
// refResample in warp_reference.h reads as smoothed edges and masks off to get the kernel.
constexpr int kSmooth = static_cast<int>(0x80000005u);
constexpr int kSuper = static_cast<int>(0x80000008u);

// Inputs of zoomPanPlan with the exact results expected. There is no destination height because
// the plan takes none: the vertical shift comes from the source height and the width ratio.
struct GeometryCase {
    int srcWidth, srcHeight, dstWidth;
    float zoom;
    int panX, panY;
    double scale, xShift, yShift;
    int interpolation, smoothInterpolation;  // for smooth false and true
};

// In the fourth row the scale is 640 / 640 * 2 = 2, xShift is 320 - (320 + 10) * 2 = -340 and
// yShift is 240 - (240 - 20) * 2 = -200. The scale has float precision, so 1 / 3 is expected as
// 0.3333333432674408. Rows with a scale below 1 expect kSuper for both values of smooth; from 1
// up, smooth chooses between kNN and kSmooth.
const GeometryCase kGeometry[] = {
    {640, 480, 640, 1.0f, 0, 0, 1.0, -0.0, -0.0, kNN, kSmooth},
    {640, 480, 320, 1.0f, 0, 0, 0.5, -0.0, -0.0, kSuper, kSuper},
    {640, 480, 640, 2.0f, 0, 0, 2.0, -320.0, -240.0, kNN, kSmooth},
    {640, 480, 640, 2.0f, 10, -20, 2.0, -340.0, -200.0, kNN, kSmooth},
    {640, 480, 1280, 0.5f, 0, 0, 1.0, 320.0, 240.0, kNN, kSmooth},
    {3, 3, 1, 1.0f, 0, 0, 0.3333333432674408, -0.0, -0.0, kSuper, kSuper},
    {100, 100, 99, 1.0f, 0, 0, 0.9900000095367432, -0.0, -0.0, kSuper, kSuper},
};

TEST(ZoomPanGeometry, EdgeCasesToTheBit)
{
    for (const GeometryCase& g : kGeometry) {
        SCOPED_TRACE(::testing::Message() << g.srcWidth << "x" << g.srcHeight << " -> " << g.dstWidth
                                          << " zoom " << g.zoom << " pan " << g.panX << "," << g.panY);
        // Smoothing may change the interpolation but not the scale or the shifts, so both passes
        // compare against the same three doubles.
        for (bool smooth : {false, true}) {
            const auto plan = zoomPanPlan(g.srcWidth, g.srcHeight, g.dstWidth, g.zoom, g.panX, g.panY, smooth);
            EXPECT_EQ(bits(plan.scale), bits(g.scale)) << plan.scale;
            EXPECT_EQ(bits(plan.xShift), bits(g.xShift)) << plan.xShift;
            EXPECT_EQ(bits(plan.yShift), bits(g.yShift)) << plan.yShift;
            EXPECT_EQ(plan.interpolation, smooth ? g.smoothInterpolation : g.interpolation);
        }
        // The shift computation of Pictorel::CalculateShift.
        double xs = 1.5, ys = 1.5;
        // The starting value 1.5 matches no expected shift, so an output left unwritten would fail
        // the two checks that follow.
        zoomPanShifts(g.srcWidth, g.srcHeight, g.dstWidth, g.zoom, g.panX, g.panY, xs, ys);
        EXPECT_EQ(bits(xs), bits(g.xShift));
        EXPECT_EQ(bits(ys), bits(g.yShift));
    }
}

// The fit to width is 800 / 640 = 1.25 and the scale 1.25 * 1.5 = 1.875, neither of which involves
// the height. The vertical centring does: 240 * (1.25 - 1.875) = -150 for height 480, but 100 *
// (1.25 - 1.875) = -62.5 for height 200.
TEST(ZoomPanGeometry, SourceHeightMovesOnlyTheVerticalShift)
{
    const auto a = zoomPanPlan(640, 480, 800, 1.5f, 3, 4, true);
    const auto b = zoomPanPlan(640, 200, 800, 1.5f, 3, 4, true);
    EXPECT_EQ(bits(a.scale), bits(b.scale));
    EXPECT_EQ(bits(a.xShift), bits(b.xShift));
    EXPECT_NE(bits(a.yShift), bits(b.yShift));
}

TEST(ZoomPanGeometry, DegenerateZoomsAreSupersampledOrLeftToThePlatform)
{
    // zoom 0 or below: a scale of 0 or below selects the area average.
    for (float zoom : {0.0f, -0.0f, -1.0f, -1e30f}) {
        const auto p = zoomPanPlan(640, 480, 640, zoom, 0, 0, false);
        EXPECT_EQ(p.interpolation, kSuper);
        // Phrased as "not above 0" so that one check accepts 0, -0.0 and negative scales.
        EXPECT_FALSE(p.scale > 0);
    }
    // A NaN scale is not below 1.
    const auto n = zoomPanPlan(640, 480, 640, std::numeric_limits<float>::quiet_NaN(), 0, 0, true);
    EXPECT_TRUE(std::isnan(n.scale));
    EXPECT_EQ(n.interpolation, kSmooth);
}

// A source whose every pixel differs from its neighbours.
template <class T>
GuardedImage<T> pattern(int w, int h, int channels)
{
    GuardedImage<T> img(w, h, channels, 20);
    // Steps of 7 across and 13 down never cancel modulo 251, so a shift by one pixel changes the
    // value. The modulus keeps values within 0 to 250, which fits 8 bits and leaves 255 and
    // negative numbers free as markers for unwritten pixels.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < channels; ++c) img.at(x, y, c) = static_cast<T>((x * 7 + y * 13 + c * 5) % 251);
    return img;
}

// The scale is 1280 / 640 * 0.5 = 1 with shifts 320 and 240, so the source lands unscaled in
// columns 320 to 959 and rows 240 to 719, and the border around it must keep its fill.
TEST(ZoomPan, HalfZoomIntoADoubleViewLandsTheSourceUnscaled)
{
    const auto src = pattern<Ipp8u>(640, 480, 4);
    GuardedImage<Ipp8u> dst(1280, 960, 4);
    dst.fill(3);
    EXPECT_TRUE(Pictorel::Resize_8u_C4(src.data(), src.step(), 640, 480, dst.data(), dst.step(), 1280, 960,
                                       0.5f, 0, 0, false));
    for (int y = 0; y < 960; ++y)
        for (int x = 0; x < 1280; ++x) {
            const bool inside = x >= 320 && x < 960 && y >= 240 && y < 720;
            // Compared by hand with one FAIL at the first mismatch, which ends the test, instead
            // of recording an assertion for each of almost five million samples.
            for (int c = 0; c < 4; ++c)
                if (dst.at(x, y, c) != (inside ? src.at(x - 320, y - 240, c) : 3)) {
                    FAIL() << "pixel " << x << "," << y;
                }
        }
    EXPECT_TRUE(dst.guardsIntact());
    // Smoothed, the same pixels are written (the source edges fall on pixel
    // edges); the B-spline averages values below 251, so none becomes 255.
    dst.fill(255);
    EXPECT_TRUE(Pictorel::Resize_8u_C4(src.data(), src.step(), 640, 480, dst.data(), dst.step(), 1280, 960,
                                       0.5f, 0, 0, true));
    for (int y = 0; y < 960; ++y)
        for (int x = 0; x < 1280; ++x) {
            const bool inside = x >= 320 && x < 960 && y >= 240 && y < 720;
            // Fails in both directions: a 255 inside means a pixel was not written, anything else
            // outside means the border was touched.
            for (int c = 0; c < 4; ++c)
                if ((dst.at(x, y, c) == 255) == inside) FAIL() << "pixel " << x << "," << y;
        }
}

TEST(ZoomPan, ZoomOneWithoutSmoothingCopies)
{
    const auto src = pattern<Ipp16u>(64, 40, 1);
    GuardedImage<Ipp16u> dst(64, 40);
    EXPECT_TRUE(Pictorel::Resize_16u_C1(src.data(), src.step(), 64, 40, dst.data(), dst.step(), 64, 40,
                                        1.0f, 0, 0, false));
    EXPECT_EQ(dst.pixels(), src.pixels());
    // Zoom 2 panned shows the source pixels around (16 + 3, 10 - 2) twice as large.
    EXPECT_TRUE(Pictorel::Resize_16u_C1(src.data(), src.step(), 64, 40, dst.data(), dst.step(), 64, 40,
                                        2.0f, 3, -2, false));
    // The shifts are 32 - (32 + 3) * 2 = -38 and 20 - (20 - 2) * 2 = -16, so destination (0, 0)
    // shows source (38 / 2, 16 / 2) = (19, 8), and integer division repeats each source pixel
    // twice. The last pixel reads (50, 27), still inside the 64 x 40 source, so the whole view is
    // covered.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 64; ++x) ASSERT_EQ(dst.at(x, y), src.at(19 + x / 2, 8 + y / 2)) << x << "," << y;
}

// Every member hands the platform the plan's factors, shifts and interpolation.
template <class T, int C, class Member, class Primitive>
void checkMember(Member member, const Primitive& primitive)
{
    struct View {
        int srcW, srcH, dstW, dstH;
        float zoom;
        int panX, panY;
        bool smooth;
    };
    // The scales are 1, 2.275, 4.375, about 0.42, about 0.71 and about 1.18, which between them
    // select nearest, smoothed and supersampled plans. The destination heights do not all keep the
    // source's proportions, since the plan ignores them.
    const View views[] = {{40, 30, 40, 30, 1.0f, 0, 0, true},  {40, 30, 70, 50, 1.3f, -4, 6, true},
                          {40, 30, 70, 50, 2.5f, 9, 2, false}, {60, 45, 25, 20, 1.0f, 0, 0, false},
                          {60, 45, 25, 20, 1.7f, 5, -5, true},  {21, 13, 33, 61, 0.75f, 1, 1, true}};
    for (const View& v : views) {
        GuardedImage<T> src(v.srcW, v.srcH, C);
        src.fillRandom(v.srcW + v.dstW, 0, 1);
        GuardedImage<T> viaMember(v.dstW, v.dstH, C, 16), direct(v.dstW, v.dstH, C, 16);
        // Both destinations start from the same seed because pixels outside the mapped source keep
        // their old content; with different contents the byte comparison would fail there.
        viaMember.fillRandom(5, 0, 1);
        direct.fillRandom(5, 0, 1);
        const GuardedImage<T> before = viaMember;
        EXPECT_TRUE(member(src.data(), src.step(), v.srcW, v.srcH, viaMember.data(), viaMember.step(),
                           v.dstW, v.dstH, v.zoom, v.panX, v.panY, v.smooth));
        // The plan is worked out again here and passed straight to the platform function, with
        // plan.scale for both axes, so a member that altered any factor, shift or flag would give
        // other bytes.
        const auto plan = zoomPanPlan(v.srcW, v.srcH, v.dstW, v.zoom, v.panX, v.panY, v.smooth);
        int size = 0;
        // The work buffer depends on the interpolation, so its size is asked for with the same
        // plan.interpolation that the resize then uses.
        ASSERT_EQ(ippiResizeGetBufSize({0, 0, v.srcW, v.srcH}, {0, 0, v.dstW, v.dstH}, C, plan.interpolation, &size),
                  ippStsNoErr);
        Ipp8u* buf = ippsMalloc_8u(size);
        ASSERT_EQ(primitive(src.data(), IppiSize{v.srcW, v.srcH}, src.step(), IppiRect{0, 0, v.srcW, v.srcH},
                            direct.data(), direct.step(), IppiRect{0, 0, v.dstW, v.dstH}, plan.scale, plan.scale,
                            plan.xShift, plan.yShift, plan.interpolation, buf),
                  ippStsNoErr);
        ippsFree(buf);
        EXPECT_TRUE(viaMember.bytesEqual(direct));
        // Shows that the view really drew something. Without it two untouched destinations would
        // compare equal, and the member's true result proves nothing by itself.
        EXPECT_FALSE(viaMember.bytesEqual(before));
    }
}

TEST(ZoomPan, MembersHandThePlanToThePlatform)
{
    // The element type and channel count are given explicitly because they cannot be deduced from
    // the two functions; they must match the pair passed.
    checkMember<Ipp8u, 4>(&Pictorel::Resize_8u_C4, ippiResizeSqrPixel_8u_C4R);
    checkMember<Ipp8u, 3>(&Pictorel::Resize_8u_C3, ippiResizeSqrPixel_8u_C3R);
    checkMember<Ipp16u, 1>(&Pictorel::Resize_16u_C1, ippiResizeSqrPixel_16u_C1R);
    checkMember<Ipp32f, 1>(&Pictorel::Resize_32f_C1, ippiResizeSqrPixel_32f_C1R);
}

TEST(ZoomPan, ReportsTrueAndWritesNothingWhenNothingCanBeShown)
{
    const auto src = pattern<Ipp8u>(32, 24, 3);
    struct Bad {
        const char* what;
        int srcW, dstW;
        float zoom;
    };
    // The overflow row has a fit of 64 / 32 = 2, and 2 * FLT_MAX is infinite in float. Each row
    // spoils one input and leaves the rest usable.
    const Bad bad[] = {
        {"zoom 0", 32, 32, 0.0f},
        {"negative zoom", 32, 32, -2.0f},
        {"NaN zoom", 32, 32, std::numeric_limits<float>::quiet_NaN()},
        {"infinite zoom", 32, 32, std::numeric_limits<float>::infinity()},
        {"a zoom whose scale overflows", 32, 64, FLT_MAX},
        {"source width 0", 0, 32, 1.0f},
        {"destination width 0", 32, 0, 1.0f},
        {"negative source width", -32, 32, 1.0f},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.what);
        for (bool smooth : {false, true}) {
            // 64 pixels wide to hold the largest dstW in the table. As the call returns true even
            // here, the comparison with the copy is what shows that nothing was written.
            GuardedImage<Ipp8u> dst(64, 24, 3);
            dst.fillRandom(8);
            const GuardedImage<Ipp8u> before = dst;
            EXPECT_TRUE(Pictorel::Resize_8u_C3(src.data(), src.step(), b.srcW, 24, dst.data(), dst.step(),
                                               b.dstW, 24, b.zoom, 0, 0, smooth));
            EXPECT_TRUE(dst.bytesEqual(before));
        }
    }
    GuardedImage<Ipp8u> dst(32, 24, 3);
    dst.fillRandom(8);
    const GuardedImage<Ipp8u> before = dst;
    EXPECT_TRUE(Pictorel::Resize_8u_C3(nullptr, src.step(), 32, 24, dst.data(), dst.step(), 32, 24, 1.0f, 0, 0, true));
    EXPECT_TRUE(Pictorel::Resize_8u_C3(src.data(), 0, 32, 24, dst.data(), dst.step(), 32, 24, 1.0f, 0, 0, true));
    {
        // The inner block limits the lifetime of noMemory to this one call, so the final
        // comparison runs after it has been destroyed.
        pictorel::test::AllocationFailure noMemory;
        EXPECT_TRUE(Pictorel::Resize_8u_C3(src.data(), src.step(), 32, 24, dst.data(), dst.step(), 32, 24, 1.0f,
                                           0, 0, true));
    }
    EXPECT_TRUE(dst.bytesEqual(before));
}

TEST(ZoomPan, HugePansAndZoomsStayInsideTheDestination)
{
    const auto src = pattern<Ipp32f>(16, 12, 1);
    for (float zoom : {1e30f, 1e-30f, 3.0f})
        for (int pan : {0, 2147483647, -2147483647 - 1})
            for (bool smooth : {false, true}) {
                GuardedImage<Ipp32f> dst(20, 10);
                // -5 lies below the pattern's range of 0 to 250. Unwritten pixels keep it and
                // smoothed edges may blend towards it, so the check below allows -5 to 250; a NaN
                // fails both of its comparisons.
                dst.fill(-5.f);
                EXPECT_TRUE(Pictorel::Resize_32f_C1(src.data(), src.step(), 16, 12, dst.data(), dst.step(), 20,
                                                    10, zoom, pan, pan, smooth));
                EXPECT_TRUE(dst.guardsIntact());
                for (float v : dst.pixels()) EXPECT_TRUE(v >= -5.f && v <= 250) << v;
            }
    // A huge but finite zoom shows the one source pixel at the view's centre.
    GuardedImage<Ipp32f> dst(20, 10);
    EXPECT_TRUE(Pictorel::Resize_32f_C1(src.data(), src.step(), 16, 12, dst.data(), dst.step(), 20, 10, 1e30f,
                                        0, 0, false));
    // With about 1.25e30 destination pixels per source pixel the whole view falls on one source
    // point, the middle of 16 x 12, which is pixel (8, 6).
    for (float v : dst.pixels()) EXPECT_EQ(v, src.at(8, 6));
}

TEST(ZoomPan, ForwardsReportThePlatformStatus)
{
    int size = 0;
    // Two channels are refused and size must stay 0; the loop below takes the accepted counts 1, 3
    // and 4.
    EXPECT_FALSE(Pictorel::ResizeGetBufSize(0, 0, 64, 48, 0, 0, 32, 24, 2, kSuper, &size));
    EXPECT_EQ(size, 0);
    for (int channels : {1, 3, 4})
        for (int in : {kNN, kSmooth, kSuper}) {
            // Reset on each pass so that a size left by the previous call cannot satisfy the
            // check.
            size = 0;
            EXPECT_TRUE(Pictorel::ResizeGetBufSize(0, 0, 64, 48, 0, 0, 32, 24, channels, in, &size));
            EXPECT_GT(size, 0);
        }

    GuardedImage<Ipp16u> src(64, 48);
    src.fillRandom(6);
    ASSERT_TRUE(Pictorel::ResizeGetBufSize(0, 0, 64, 48, 2, 3, 30, 20, 1, IPPI_INTER_CUBIC, &size));
    Ipp8u* buf = ippsMalloc_8u(size);
    // Equal fills make the margins around the 30 x 20 rectangle at (2, 3) comparable, so writing
    // outside it in one image shows up as well.
    GuardedImage<Ipp16u> a(40, 30), b(40, 30);
    a.fill(1);
    b.fill(1);
    // Unequal factors and unequal shifts would reveal x and y being swapped on the way to the
    // platform, which the resizes above, with one scale for both axes, cannot do.
    EXPECT_TRUE(Pictorel::ResizeSqrPixel_16u_C1R(src.data(), 64, 48, src.step(), 0, 0, 64, 48, a.data(), a.step(),
                                                 2, 3, 30, 20, 0.6, 0.4, 1.5, 2.5, IPPI_INTER_CUBIC, buf));
    ASSERT_EQ(ippiResizeSqrPixel_16u_C1R(src.data(), {64, 48}, src.step(), {0, 0, 64, 48}, b.data(), b.step(),
                                         {2, 3, 30, 20}, 0.6, 0.4, 1.5, 2.5, IPPI_INTER_CUBIC, buf),
              ippStsNoErr);
    EXPECT_TRUE(a.bytesEqual(b));
    const GuardedImage<Ipp16u> before = a;
    // Supersampling is for reduction, so an x factor of 2.0 is refused. The next call repeats the
    // accepted arguments with a null work buffer; both must report false and leave the image as it
    // was.
    EXPECT_FALSE(Pictorel::ResizeSqrPixel_16u_C1R(src.data(), 64, 48, src.step(), 0, 0, 64, 48, a.data(),
                                                  a.step(), 2, 3, 30, 20, 2.0, 0.4, 1.5, 2.5, IPPI_INTER_SUPER, buf));
    EXPECT_FALSE(Pictorel::ResizeSqrPixel_16u_C1R(src.data(), 64, 48, src.step(), 0, 0, 64, 48, a.data(),
                                                  a.step(), 2, 3, 30, 20, 0.6, 0.4, 1.5, 2.5, IPPI_INTER_CUBIC,
                                                  nullptr));
    EXPECT_TRUE(a.bytesEqual(before));
    ippsFree(buf);
}

}  // namespace
