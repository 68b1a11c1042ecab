// Prepared resizes: the members against a double-precision
// reference of the exact centre-matched mapping, their centred offsets,
// tiles, refusals and failed blocks, and the platform's statuses.
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include <gtest/gtest.h>
#include <pictorel/Pictorel.h>

#include "image_geometry/resample_reference.h"
#include "image_geometry/resize_prepared.h"
#include "platform/memory.h"
#include "platform/resize_prepared.h"
#include "support/guarded_image.h"
#include "support/isa.h"

namespace {

using pictorel::test::GuardedImage;

// The interpolation a member is expected to show. It decides which taps refTaps builds, whether a
// source below 4 x 4 must be refused (cubic), and whether a result has to match exactly (nearest)
// or within one level (linear and cubic at unequal sizes). It follows the results and not the
// member's name: ResizeCenterNN_16u_C1R is entered as Linear.
enum class Interp { Nearest, Linear, Cubic };

// The taps of destination index j of an axis of dstSize pixels over one of
// srcSize pixels: u = ((2j + 1) srcSize - dstSize) / (2 dstSize), edges
// repeated; nearest takes floor((2j + 1) srcSize / (2 dstSize)).
struct RefTaps {
    // Only the first n entries of index and weight count: 1 for nearest, 2 for linear, 4 for
    // cubic. The indices are already cut to the source, so referenceResize reads pixels without a
    // bounds test, and near an edge the same index can appear more than once.
    int n = 0;
    int index[4] = {};
    double weight[4] = {};
};
// Example with 4 source pixels, 7 destination pixels and j = 0: num is 4, den is 14, u is (4 - 7)
// / 14 = -0.214, its floor is -1 and t is 0.786. Linear then takes indices -1 and 0, both cut to
// 0, with weights 0.214 and 0.786, so the edge pixel comes out unchanged.
RefTaps refTaps(Interp in, int srcSize, int dstSize, int j)
{
    RefTaps r;
    const auto clampi = [&](long long i) { return int(i < 0 ? 0 : (i >= srcSize ? srcSize - 1 : i)); };
    // Both stay whole numbers, 64 bits wide through the 2LL, so nearest neighbour can use an exact
    // integer division and no rounding of u can move a sample to the neighbouring pixel.
    const long long num = (2LL * j + 1) * srcSize, den = 2LL * dstSize;
    if (in == Interp::Nearest) {
        r.n = 1;
        // Both operands are positive, so the integer division is a floor. For 7 pixels onto 3 the
        // indices are 7 / 6 = 1, 21 / 6 = 3 and 35 / 6 = 5.
        r.index[0] = clampi(num / den);
        r.weight[0] = 1;
        return r;
    }
    // The subtraction is done in integers before the single division. At equal sizes num - dstSize
    // is 2 j dstSize, so u is exactly j and t exactly 0; the linear weights become 1 and 0, which
    // is why equal sizes can be compared without a tolerance.
    const double u = double(num - dstSize) / double(den);
    // This has to be a floor and not a cast, since u is negative at the left edge: a cast would
    // turn -0.214 into 0 and leave t at -0.214 instead of 0.786.
    const double fl = std::floor(u), t = u - fl;
    if (in == Interp::Linear) {
        r.n = 2;
        r.index[0] = clampi((long long)fl);
        r.index[1] = clampi((long long)fl + 1);
        r.weight[0] = 1 - t;
        r.weight[1] = t;
        return r;
    }
    r.n = 4;
    // Tap m lies at distance t - m from the sampling point: for t = 0.25 the four distances are
    // 1.25, 0.25, -0.75 and -1.75. The slots start at 0, hence m + 1.
    for (int m = -1; m <= 2; ++m) {
        r.index[m + 1] = clampi((long long)fl + m);
        r.weight[m + 1] = pictorel::test::refKernel(6, t - m);  // Catmull-Rom
    }
    return r;
}

// The whole resized image of dstW x dstH, rounded to nearest and saturated.
template <class T>
GuardedImage<T> referenceResize(const GuardedImage<T>& src, int dstW, int dstH, Interp in)
{
    GuardedImage<T> out(dstW, dstH, src.channels());
    const double hi = std::numeric_limits<T>::max();
    for (int y = 0; y < dstH; ++y) {
        const RefTaps ty = refTaps(in, src.height(), dstH, y);
        for (int x = 0; x < dstW; ++x) {
            const RefTaps tx = refTaps(in, src.width(), dstW, x);
            for (int c = 0; c < src.channels(); ++c) {
                // The sum runs over the products of row and column weights in double, and only the
                // finished value is rounded, so no rounding between a horizontal and a vertical
                // pass enters the expected image.
                double v = 0;
                for (int b = 0; b < ty.n; ++b)
                    for (int a = 0; a < tx.n; ++a)
                        v += ty.weight[b] * tx.weight[a] * double(src.at(tx.index[a], ty.index[b], c));
                // The cubic kernel has negative lobes, so beside a strong edge the sum can fall
                // below 0 or exceed the largest T. The clamp must come before the cast, because
                // converting an out-of-range double to an integer type is undefined.
                v = v < 0 ? 0 : (v > hi ? hi : v);
                // In the default rounding mode nearbyint takes ties to the even number, 2.5 to 2
                // and 3.5 to 4. The tolerance of one level absorbs a member that breaks ties
                // differently.
                out.at(x, y, c) = static_cast<T>(std::nearbyint(v));
            }
        }
    }
    return out;
}

// A member under test: plain members ignore the centre.
template <class T>
struct Member {
    const char* name;
    Interp interp;
    int channels;
    bool centred;
    // The arguments are source, width, height, step, then destination, step, width, height, then
    // the x and y factors and the x and y centres. The destination's step comes before its size
    // while the source's comes after; all are int, so a swapped pair still compiles.
    std::function<bool(const T*, int, int, int, T*, int, int, int, double, double, double, double)> call;
};

// Needs an alias T where it is used. The last two parameters of the lambda have no names because a
// plain member has nowhere to pass a centre; taking them anyway lets the tests call both kinds
// through one signature.
#define PLAIN(name, in, C)                                                                                  \
    Member<T>{#name, in, C, false,                                                                          \
              [](const T* s, int sw, int sh, int ss, T* d, int ds, int dw, int dh, double xf, double yf, double, \
                 double) { return Pictorel::name(s, sw, sh, ss, d, ds, dw, dh, xf, yf); }}
#define CENTRED(name, in, C)                                                                                \
    Member<T>{#name, in, C, true,                                                                           \
              [](const T* s, int sw, int sh, int ss, T* d, int ds, int dw, int dh, double xf, double yf, double xc, \
                 double yc) { return Pictorel::name(s, sw, sh, ss, d, ds, dw, dh, xf, yf, xc, yc); }}

// There is no general definition, only the 8u and 16u specialisations, so a test instantiated for
// another element type fails to link instead of passing over an empty list.
template <class T>
std::vector<Member<T>> members();
template <>
std::vector<Member<Ipp8u>> members<Ipp8u>()
{
    using T = Ipp8u;
    return {PLAIN(ResizeNN_8u_C3R, Interp::Nearest, 3),          PLAIN(ResizeNN_8u_C4R, Interp::Nearest, 4),
            PLAIN(ResizeCubic_8u_C3R, Interp::Cubic, 3),         PLAIN(ResizeCubic_8u_C4R, Interp::Cubic, 4),
            CENTRED(ResizeCenterNN_8u_C3R, Interp::Nearest, 3),  CENTRED(ResizeCenterNN_8u_C4R, Interp::Nearest, 4),
            CENTRED(ResizeCenterCubic_8u_C3R, Interp::Cubic, 3), CENTRED(ResizeCenterCubic_8u_C4R, Interp::Cubic, 4)};
}
template <>
std::vector<Member<Ipp16u>> members<Ipp16u>()
{
    using T = Ipp16u;
    // ResizeCenterNN_16u_C1R is held to linear taps, while the 8u members of that name are held to
    // nearest. SmallSourcesAndTheirInterpolations shows the same difference with hand-made pixels.
    return {PLAIN(ResizeNN_16u_C1R, Interp::Nearest, 1), PLAIN(ResizeCubic_16u_C1R, Interp::Cubic, 1),
            CENTRED(ResizeCenterNN_16u_C1R, Interp::Linear, 1), CENTRED(ResizeCenterCubic_16u_C1R, Interp::Cubic, 1)};
}

#undef PLAIN
#undef CENTRED

// Centre of a destination that gives the offset {0, 0}.
double midX(int w) { return w / 2; }

struct Sizes {
    int srcW, srcH, dstW, dstH;
};
// The 3 x 4 source is the only one below 4 x 4, so it alone exercises the cubic refusal, and 4 x 5
// sits right at the smallest accepted width. The 12 x 10 row is the one that must copy the source;
// a further row of equal sizes would fall under that exact comparison by itself.
const Sizes kSizes[] = {
    {7, 6, 3, 4},     // down, uneven
    {4, 5, 7, 9},     // up, uneven
    {3, 4, 7, 3},     // 3 to 7 (too narrow for the cubic)
    {640, 4, 641, 5}, // one pixel more
    {12, 10, 12, 10}, // equal sizes
    {31, 17, 9, 40},  // down in x, up in y
};

// Runs each member on each size three ways: against the computed reference, against the source
// itself where the sizes are equal, and against the same member's result on the other instruction
// set paths. The reference is built once per size, outside the loop over the paths.
template <class T>
void checkMembersAgainstTheReference()
{
    for (const Member<T>& mb : members<T>()) {
        for (const Sizes& z : kSizes) {
            SCOPED_TRACE(::testing::Message() << mb.name << " " << z.srcW << "x" << z.srcH << " -> " << z.dstW << "x"
                                              << z.dstH);
            const bool accepted = mb.interp != Interp::Cubic || (z.srcW >= 4 && z.srcH >= 4);
            GuardedImage<T> src(z.srcW, z.srcH, mb.channels, 8);
            src.fillRandom(z.srcW * 13 + z.dstH);
            const GuardedImage<T> expected = referenceResize(src, z.dstW, z.dstH, mb.interp);
            std::vector<GuardedImage<T>> results;
            pictorel::test::forEachIsa([&](auto) {
                GuardedImage<T> dst(z.dstW, z.dstH, mb.channels, 12);
                dst.fillRandom(5);
                const GuardedImage<T> before = dst;
                // The centre midX gives offset 0 on both axes, so the centred members must produce
                // the same whole image as the plain ones and can share one reference. A failed
                // ASSERT leaves only this lambda, and the path then adds nothing to results.
                ASSERT_EQ(mb.call(src.data(), z.srcW, z.srcH, src.step(), dst.data(), dst.step(), z.dstW, z.dstH, 1.0,
                                  1.0, midX(z.dstW), midX(z.dstH)),
                          accepted);
                EXPECT_TRUE(dst.guardsIntact());
                // A refused call must leave the destination's random contents as they were, and it
                // returns before the comparison, since the reference image means nothing for a
                // size the member does not accept.
                if (!accepted) {
                    EXPECT_TRUE(dst.bytesEqual(before));
                    return;
                }
                double worst = 0;
                for (int y = 0; y < z.dstH; ++y)
                    for (int x = 0; x < z.dstW * mb.channels; ++x)
                        worst = std::max(worst, std::fabs(double(dst.row(y)[x]) - double(expected.row(y)[x])));
                if (mb.interp == Interp::Nearest || (z.srcW == z.dstW && z.srcH == z.dstH))
                    EXPECT_EQ(worst, 0.0);  // nearest, and every copy at equal sizes, is exact
                else
                    EXPECT_LE(worst, 1.0);
                // This compares with the source directly, so the copy at equal sizes is
                // established without relying on refTaps or the kernel.
                if (z.srcW == z.dstW && z.srcH == z.dstH) {
                    EXPECT_EQ(dst.pixels(), src.pixels());
                }
                results.push_back(dst);
            });
            // The tolerance of one level does not apply between paths: they must agree to the
            // byte. After a refusal results is empty, so the loop body does not run and front() is
            // not called.
            for (const auto& r : results) EXPECT_TRUE(r.bytesEqual(results.front())) << "paths differ";
        }
    }
}

TEST(ResizeSpec, MembersMatchTheReference_8u) { checkMembersAgainstTheReference<Ipp8u>(); }
TEST(ResizeSpec, MembersMatchTheReference_16u) { checkMembersAgainstTheReference<Ipp16u>(); }

// The rows follow offset = size / 2 - trunc(centre), with an integer halving: 640 and 300.9 give
// 320 - 300 = 20, and 641 with 320 gives 0. Truncation goes towards zero, so -0.9 counts as 0 and
// gives 320, where a floor would give 321.
TEST(ResizeSpec, CentredOffsets)
{
    struct Row {
        int size;
        double centre;
        bool ok;
        int offset;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Row rows[] = {
        {640, 320.0, true, 0},     {640, 300.9, true, 20},   {640, 320.5, true, 0},    {640, -0.9, true, 320},
        {641, 320.0, true, 0},     {640, 321.0, true, -1},   {640, -320.0, true, 640}, {640, -319.0, true, 639},
        {480, 200.2, true, 40},    {640, 2147483647.9, true, 320 - 2147483647},
        {640, -2147483648.5, false, 0},  // the offset 320 + 2^31 does not fit
        {640, std::nan(""), false, 0},   {640, 1e300, false, 0}, {640, -1e300, false, 0},
        {640, inf, false, 0},            {640, 2147483648.0, false, 0},
    };
    // Two limits are kept apart by the rows. For -2147483648.5 the truncated centre still fits an
    // int but the offset does not; for 2147483648.0 the offset would fit, yet the centre itself is
    // no int and is refused.
    for (const Row& r : rows) {
        // The marker 12345 shows that a refusal leaves the caller's variable untouched.
        int offset = 12345;
        EXPECT_EQ(pictorel::geometry::centredOffset(r.size, r.centre, offset), r.ok) << r.centre;
        EXPECT_EQ(offset, r.ok ? r.offset : 12345) << r.centre;
    }
}

TEST(ResizeSpec, CentredTileIsThePlainResultShifted)
{
    // Offset {3, 4}: destination (u, v) holds resized (u + 3, v + 4); the
    // last 3 columns and 4 rows keep the sentinel.
    for (const Member<Ipp8u>& mb : members<Ipp8u>()) {
        if (!mb.centred) continue;
        SCOPED_TRACE(mb.name);
        GuardedImage<Ipp8u> src(40, 30, mb.channels);
        src.fillRandom(9);
        GuardedImage<Ipp8u> whole(64, 48, mb.channels), tile(64, 48, mb.channels);
        ASSERT_TRUE(mb.call(src.data(), 40, 30, src.step(), whole.data(), whole.step(), 64, 48, 1, 1, 32, 24));
        tile.fill(77);
        // The centre 29.9 truncates to 29 and 20.2 to 20, so the offsets are 32 - 29 = 3 and 24 -
        // 20 = 4. What remains to write is 64 - 3 = 61 columns and 48 - 4 = 44 rows, the limits
        // used in the comparison below.
        ASSERT_TRUE(mb.call(src.data(), 40, 30, src.step(), tile.data(), tile.step(), 64, 48, 1, 1, 29.9, 20.2));
        EXPECT_TRUE(tile.guardsIntact());
        for (int v = 0; v < 48; ++v)
            for (int u = 0; u < 64; ++u)
                for (int c = 0; c < mb.channels; ++c)
                    ASSERT_EQ(tile.at(u, v, c), u < 61 && v < 44 ? whole.at(u + 3, v + 4, c) : 77) << u << "," << v;
    }
}

TEST(ResizeSpec, CentredOffsetsOutsideTheDestinationAreRefused)
{
    GuardedImage<Ipp16u> src(20, 16);
    src.fillRandom(2);
    struct Centre {
        double x, y;
        bool ok;
    };
    // 40 x 30: xCenter 21 gives -1, -20 gives 40, yCenter -15 gives 30
    // (refused); xCenter -19 gives 39.
    const Centre centres[] = {{21, 15, false}, {-20, 15, false}, {20, 31, false}, {20, -15, false}, {-19, 15, true}};
    // The halves are 20 and 15, so the remaining refused centre, y = 31, gives 15 - 31 = -16. An
    // offset is accepted from 0 up to one less than the size; 39 is the last column offset and
    // leaves a single column to write.
    for (const Member<Ipp16u>& mb : members<Ipp16u>()) {
        if (!mb.centred) continue;
        for (const Centre& k : centres) {
            SCOPED_TRACE(::testing::Message() << mb.name << " " << k.x << "," << k.y);
            GuardedImage<Ipp16u> dst(40, 30);
            dst.fill(7);
            const GuardedImage<Ipp16u> before = dst;
            EXPECT_EQ(mb.call(src.data(), 20, 16, src.step(), dst.data(), dst.step(), 40, 30, 1, 1, k.x, k.y), k.ok);
            EXPECT_TRUE(dst.guardsIntact());
            if (!k.ok) {
                EXPECT_TRUE(dst.bytesEqual(before));
                continue;
            }
            for (int y = 0; y < 30; ++y)  // only column 0 is written
                for (int x = 1; x < 40; ++x) ASSERT_EQ(dst.at(x, y), 7);
        }
    }
}

// The counter of requested blocks must stand still across both calls, which means the centre is
// examined before any memory is asked for. The bad value goes in as the x centre of the cubic and
// as the y centre of the nearest member, so both axes are covered.
TEST(ResizeSpec, CentresThatGiveNoOffsetAllocateNothing)
{
    GuardedImage<Ipp8u> src(8, 8, 4), dst(16, 16, 4);
    dst.fill(3);
    const GuardedImage<Ipp8u> before = dst;
    const double nan = std::nan("");
    for (double c : {nan, 1e300, -1e300}) {
        const int requested = pictorel::geometry::testing::resizeBlocksRequested();
        EXPECT_FALSE(Pictorel::ResizeCenterCubic_8u_C4R(src.data(), 8, 8, src.step(), dst.data(), dst.step(), 16, 16, 1,
                                                        1, c, 8));
        EXPECT_FALSE(Pictorel::ResizeCenterNN_8u_C4R(src.data(), 8, 8, src.step(), dst.data(), dst.step(), 16, 16, 1, 1,
                                                     8, c));
        EXPECT_EQ(pictorel::geometry::testing::resizeBlocksRequested(), requested);
        EXPECT_TRUE(dst.bytesEqual(before));
    }
}

TEST(ResizeSpec, SmallSourcesAndTheirInterpolations)
{
    // A 1x1 source fills the destination under nearest neighbour.
    GuardedImage<Ipp8u> one(1, 1, 3);
    one.at(0, 0, 0) = 10, one.at(0, 0, 1) = 20, one.at(0, 0, 2) = 30;
    GuardedImage<Ipp8u> filled(5, 4, 3);
    ASSERT_TRUE(Pictorel::ResizeNN_8u_C3R(one.data(), 1, 1, one.step(), filled.data(), filled.step(), 5, 4, 1, 1));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            for (int c = 0; c < 3; ++c) EXPECT_EQ(filled.at(x, y, c), 10 * (c + 1));
    // A 2x2 source, left column 0 and right 1000 (255 in 8u), onto 8x2:
    // linear gives values between, nearest only the source's.
    GuardedImage<Ipp16u> two(2, 2);
    two.at(0, 0) = two.at(0, 1) = 0;
    two.at(1, 0) = two.at(1, 1) = 1000;
    GuardedImage<Ipp16u> lin(8, 2);
    // Two columns onto eight put the samples at u = -0.375, -0.125, 0.125, 0.375 and so on, so a
    // row reads 0, 0, 125, 375, 625, 875, 1000, 1000. The centre {4, 1} is half of 8 x 2 and
    // shifts nothing.
    ASSERT_TRUE(Pictorel::ResizeCenterNN_16u_C1R(two.data(), 2, 2, two.step(), lin.data(), lin.step(), 8, 2, 1, 1, 4, 1));
    bool between = false;
    for (Ipp16u v : lin.pixels()) {
        EXPECT_LE(v, 1000);
        between = between || (v > 0 && v < 1000);
    }
    EXPECT_TRUE(between);
    GuardedImage<Ipp8u> two8(2, 2, 3), near(8, 2, 3);
    for (int y = 0; y < 2; ++y)
        for (int c = 0; c < 3; ++c) two8.at(0, y, c) = 0, two8.at(1, y, c) = 255;
    ASSERT_TRUE(Pictorel::ResizeCenterNN_8u_C3R(two8.data(), 2, 2, two8.step(), near.data(), near.step(), 8, 2, 1, 1, 4, 1));
    for (Ipp8u v : near.pixels()) EXPECT_TRUE(v == 0 || v == 255) << int(v);
    // Linear needs two rows, its 8u nearest twins do not.
    GuardedImage<Ipp16u> flat(5, 1), out16(6, 3);
    out16.fill(9);
    // The centre {3, 1} gives offset 0 on both axes, so the single source row is the only reason
    // for the refusal.
    EXPECT_FALSE(Pictorel::ResizeCenterNN_16u_C1R(flat.data(), 5, 1, flat.step(), out16.data(), out16.step(), 6, 3, 1, 1, 3, 1));
    EXPECT_EQ(out16.pixels(), std::vector<Ipp16u>(18, 9));
    GuardedImage<Ipp8u> flat8(5, 1, 4), out8(6, 3, 4);
    EXPECT_TRUE(Pictorel::ResizeCenterNN_8u_C4R(flat8.data(), 5, 1, flat8.step(), out8.data(), out8.step(), 6, 3, 1, 1, 3, 1));
}

TEST(ResizeSpec, EmptySizesAndFailedBlocksWriteNothing)
{
    GuardedImage<Ipp8u> src(12, 10, 4);
    src.fillRandom(4);
    for (const Member<Ipp8u>& mb : members<Ipp8u>()) {
        SCOPED_TRACE(mb.name);
        const GuardedImage<Ipp8u> srcC = [&] {
            GuardedImage<Ipp8u> s(12, 10, mb.channels);
            s.fillRandom(4);
            return s;
        }();
        // Serves only calls that must fail, since it expects the destination to stay unchanged
        // whatever the member returns. The centre is half of the requested size, so a centred
        // member cannot be refusing because of its offset.
        const auto run = [&](int sw, int sh, int dw, int dh) {
            GuardedImage<Ipp8u> dst(16, 12, mb.channels);
            dst.fill(6);
            const GuardedImage<Ipp8u> before = dst;
            const bool r = mb.call(srcC.data(), sw, sh, srcC.step(), dst.data(), dst.step(), dw, dh, 1, 1, dw / 2, dh / 2);
            EXPECT_TRUE(dst.bytesEqual(before));
            return r;
        };
        EXPECT_FALSE(run(0, 10, 16, 12));
        EXPECT_FALSE(run(12, 0, 16, 12));
        EXPECT_FALSE(run(12, 10, 0, 12));
        EXPECT_FALSE(run(12, 10, 16, 0));
        EXPECT_FALSE(run(-1, 10, 16, 12));
        if (mb.interp == Interp::Cubic) {
            EXPECT_FALSE(run(3, 10, 16, 12));  // cubic needs 4 x 4
        }
        // Each block the member obtains, in turn, comes back null.
        const int blocks = mb.interp == Interp::Cubic ? 3 : 2;
        // The count starts at 1 and must cover the blocks of the member: 3 for cubic, 2 for
        // nearest. If a member starts to obtain another block, the number has to grow with it, or
        // that failure goes untested.
        for (int n = 1; n <= blocks; ++n) {
            pictorel::geometry::testing::setResizeBlockFailure(n);
            EXPECT_FALSE(run(12, 10, 16, 12)) << "block " << n;
            // The setting is put back to 0 at once, so that it does not reach the next pass or the
            // successful call at the end.
            pictorel::geometry::testing::setResizeBlockFailure(0);
        }
        {
            // The braces limit the allocation failure to this one call; the object has to be gone
            // before the last call, which must succeed.
            const pictorel::test::AllocationFailure fail;
            EXPECT_FALSE(run(12, 10, 16, 12));
        }
        // A normal call after the failures shows that they leave nothing behind which blocks later
        // work. It uses its own destination because run would report the written pixels as an
        // error.
        EXPECT_TRUE([&] {
            GuardedImage<Ipp8u> dst(16, 12, mb.channels);
            return mb.call(srcC.data(), 12, 10, srcC.step(), dst.data(), dst.step(), 16, 12, 1, 1, 8, 6);
        }());
    }
}

TEST(ResizeSpec, FactorsAreNotRead)
{
    GuardedImage<Ipp8u> src(9, 7, 4);
    src.fillRandom(8);
    const double nan = std::nan("");
    GuardedImage<Ipp8u> a(13, 11, 4), b(13, 11, 4);
    ASSERT_TRUE(Pictorel::ResizeCubic_8u_C4R(src.data(), 9, 7, src.step(), a.data(), a.step(), 13, 11, 1, 1));
    ASSERT_TRUE(Pictorel::ResizeCubic_8u_C4R(src.data(), 9, 7, src.step(), b.data(), b.step(), 13, 11, nan, -1e300));
    EXPECT_TRUE(a.bytesEqual(b));
    // The centre {6, 5} equals the halves of 13 x 11, so the centred member must match the plain
    // one byte for byte, here with NaN factors on one side and zeros on the other.
    ASSERT_TRUE(Pictorel::ResizeCenterNN_8u_C4R(src.data(), 9, 7, src.step(), b.data(), b.step(), 13, 11, nan, nan, 6, 5));
    ASSERT_TRUE(Pictorel::ResizeNN_8u_C4R(src.data(), 9, 7, src.step(), a.data(), a.step(), 13, 11, 0, 0));
    EXPECT_TRUE(a.bytesEqual(b));
}

TEST(ResizeSpecPlatform, SizeQueries)
{
    struct Q {
        IppiSize src, dst;
        IppiInterpolationType in;
        Ipp32u aa;
        IppStatus status;
    };
    // Nearest accepts a 1 x 1 source, linear needs 2 x 2 and cubic 4 x 4. A zero extent gives
    // ippStsNoOperation even for cubic, so it is tested before the minimum, while a negative
    // extent is a size error.
    const Q qs[] = {
        {{8, 8}, {4, 4}, ippNearest, 0, ippStsNoErr},     {{1, 1}, {4, 4}, ippNearest, 0, ippStsNoErr},
        {{2, 2}, {4, 4}, ippLinear, 0, ippStsNoErr},      {{1, 2}, {4, 4}, ippLinear, 0, ippStsSizeErr},
        {{4, 4}, {4, 4}, ippCubic, 0, ippStsNoErr},       {{4, 3}, {4, 4}, ippCubic, 0, ippStsSizeErr},
        {{0, 4}, {4, 4}, ippCubic, 0, ippStsNoOperation}, {{4, 4}, {4, 0}, ippNearest, 0, ippStsNoOperation},
        {{-1, 4}, {4, 4}, ippNearest, 0, ippStsSizeErr},  {{4, 4}, {4, -2}, ippNearest, 0, ippStsSizeErr},
        {{4, 4}, {4, 4}, IppiInterpolationType(4), 0, ippStsInterpolationErr},
        {{4, 4}, {4, 4}, ippNearest, 1, ippStsNotSupportedModeErr},
    };
    for (const Q& q : qs) {
        int spec = -1, init = -1;
        EXPECT_EQ(ippiResizeGetSize_8u(q.src, q.dst, q.in, q.aa, &spec, &init), q.status);
        if (q.status == ippStsNoErr) {
            EXPECT_GE(spec, 64);
            EXPECT_GE(init, 64);
        } else {
            EXPECT_EQ(spec, -1);
            EXPECT_EQ(init, -1);
        }
        // The 16u query must give the same status and the same two sizes as the 8u one. Prepared
        // depends on this: it asks the 8u query for the size and then initialises linear through
        // the 16u call.
        int spec16 = -1, init16 = -1;
        EXPECT_EQ(ippiResizeGetSize_16u(q.src, q.dst, q.in, q.aa, &spec16, &init16), q.status);
        EXPECT_EQ(spec16, spec);
        EXPECT_EQ(init16, init);
    }
    int size = 0;
    EXPECT_EQ(ippiResizeGetSize_8u({4, 4}, {4, 4}, ippNearest, 0, nullptr, &size), ippStsNullPtrErr);
}

// A prepared resize state and work buffer for the resize refusals.
struct Prepared {
    // Owns both blocks and releases them in the destructor. The order of the constructor is fixed:
    // query the size, allocate, initialise, and only then ask for the buffer size, because that
    // query reads the initialised state and refuses a blank one.
    IppiResizeSpec_32f* spec = nullptr;
    Ipp8u* buffer = nullptr;
    Prepared(IppiSize src, IppiSize dst, IppiInterpolationType in, int channels)
    {
        int specSize = 0, initSize = 0, bufSize = 0;
        EXPECT_EQ(ippiResizeGetSize_8u(src, dst, in, 0, &specSize, &initSize), ippStsNoErr);
        spec = static_cast<IppiResizeSpec_32f*>(ippMalloc(specSize));
        // The cubic parameters 0 and 0.5 select the Catmull-Rom kernel, the same one refTaps uses
        // for its reference.
        if (in == ippNearest)
            EXPECT_EQ(ippiResizeNearestInit_8u(src, dst, spec), ippStsNoErr);
        else if (in == ippLinear)
            EXPECT_EQ(ippiResizeLinearInit_16u(src, dst, spec), ippStsNoErr);
        else
            EXPECT_EQ(ippiResizeCubicInit_8u(src, dst, 0.0f, 0.5f, spec, nullptr), ippStsNoErr);
        EXPECT_EQ(ippiResizeGetBufferSize_8u(spec, dst, channels, &bufSize), ippStsNoErr);
        EXPECT_GE(bufSize, 1);
        buffer = ippsMalloc_8u(bufSize);
    }
    ~Prepared()
    {
        ippsFree(buffer);
        ippFree(spec);
    }
};

TEST(ResizeSpecPlatform, BufferQueries)
{
    const Prepared p({10, 8}, {20, 16}, ippCubic, 4);
    int size = -1;
    EXPECT_EQ(ippiResizeGetBufferSize_8u(p.spec, {20, 16}, 2, &size), ippStsNumChannelsErr);
    // The destination size must be the one the state was prepared for: 21 x 16 is refused for a
    // state made for 20 x 16.
    EXPECT_EQ(ippiResizeGetBufferSize_8u(p.spec, {21, 16}, 4, &size), ippStsSizeErr);
    EXPECT_EQ(ippiResizeGetBufferSize_8u(nullptr, {20, 16}, 4, &size), ippStsNullPtrErr);
    IppiResizeSpec_32f blank{};
    EXPECT_EQ(ippiResizeGetBufferSize_16u(&blank, {20, 16}, 1, &size), ippStsContextMatchErr);
    // The four refusals above all leave the output alone, so one look at the marker at the end
    // covers them together.
    EXPECT_EQ(size, -1);
    EXPECT_EQ(ippiResizeCubicInit_8u({10, 8}, {20, 16}, std::nanf(""), 0.5f, &blank, nullptr), ippStsBadArgErr);
    // A refused initialisation must not mark the state as usable; with its tag still 0 the later
    // calls go on rejecting it.
    EXPECT_EQ(blank.tag, 0u);
}

TEST(ResizeSpecPlatform, ResizeRefusalsWriteNothing)
{
    GuardedImage<Ipp8u> src(10, 8, 4);
    src.fillRandom(3);
    const Prepared cubic({10, 8}, {20, 16}, ippCubic, 4), nearest({10, 8}, {20, 16}, ippNearest, 4);
    IppiResizeSpec_32f blank{};
    struct Bad {
        const char* what;
        bool nullSrc, nullDst, nullBuf;
        const IppiResizeSpec_32f* spec;
        int srcStep, dstStep;
        IppiPoint offset;
        IppiSize size;
        IppiBorderType border;
        IppStatus status;
    };
    const int ss = src.step(), ds = 20 * 4;
    // Each row spoils one argument of a call that is otherwise valid, so the status can be traced
    // to that argument. The source row takes 10 x 4 = 40 bytes and the destination row 20 x 4 =
    // 80, which makes 39 and 79 one byte short.
    const Bad bad[] = {
        {"null source", true, false, false, cubic.spec, ss, ds, {0, 0}, {20, 16}, ippBorderRepl, ippStsNullPtrErr},
        {"null destination", false, true, false, cubic.spec, ss, ds, {0, 0}, {20, 16}, ippBorderRepl, ippStsNullPtrErr},
        {"null buffer", false, false, true, cubic.spec, ss, ds, {0, 0}, {20, 16}, ippBorderRepl, ippStsNullPtrErr},
        {"null resize state", false, false, false, nullptr, ss, ds, {0, 0}, {20, 16}, ippBorderRepl, ippStsNullPtrErr},
        {"no resize state", false, false, false, &blank, ss, ds, {0, 0}, {20, 16}, ippBorderRepl, ippStsContextMatchErr},
        {"made for nearest", false, false, false, nearest.spec, ss, ds, {0, 0}, {20, 16}, ippBorderRepl,
         ippStsContextMatchErr},
        {"zero size", false, false, false, cubic.spec, ss, ds, {0, 0}, {0, 16}, ippBorderRepl, ippStsNoOperation},
        {"negative size", false, false, false, cubic.spec, ss, ds, {0, 0}, {20, -1}, ippBorderRepl, ippStsSizeErr},
        {"another size", false, false, false, cubic.spec, ss, ds, {0, 0}, {19, 16}, ippBorderRepl, ippStsSizeErr},
        {"offset -1", false, false, false, cubic.spec, ss, ds, {-1, 0}, {20, 16}, ippBorderRepl, ippStsOutOfRangeErr},
        {"offset at the width", false, false, false, cubic.spec, ss, ds, {20, 0}, {20, 16}, ippBorderRepl,
         ippStsOutOfRangeErr},
        {"offset at the height", false, false, false, cubic.spec, ss, ds, {0, 16}, {20, 16}, ippBorderRepl,
         ippStsOutOfRangeErr},
        {"short source step", false, false, false, cubic.spec, 39, ds, {0, 0}, {20, 16}, ippBorderRepl, ippStsStepErr},
        {"short destination step", false, false, false, cubic.spec, ss, 79, {0, 0}, {20, 16}, ippBorderRepl,
         ippStsStepErr},
        {"constant border", false, false, false, cubic.spec, ss, ds, {0, 0}, {20, 16}, ippBorderConst,
         ippStsNotSupportedModeErr},
    };
    pictorel::test::forEachIsa([&](auto) {
        for (const Bad& b : bad) {
            SCOPED_TRACE(b.what);
            GuardedImage<Ipp8u> dst(20, 16, 4, 0);
            dst.fillRandom(1);
            const GuardedImage<Ipp8u> before = dst;
            EXPECT_EQ(ippiResizeCubic_8u_C4R(b.nullSrc ? nullptr : src.data(), b.srcStep, b.nullDst ? nullptr : dst.data(),
                                             b.dstStep, b.offset, b.size, b.border, nullptr, b.spec,
                                             b.nullBuf ? nullptr : cubic.buffer),
                      b.status);
            EXPECT_TRUE(dst.bytesEqual(before));
        }
        // A tile of one column needs a step of one pixel only.
        GuardedImage<Ipp8u> dst(1, 16, 4, 0);
        // With offset 19 of 20 columns only one column is written, so the step is measured against
        // 1 x 4 = 4 bytes and not against the full 80.
        EXPECT_EQ(ippiResizeNearest_8u_C4R(src.data(), ss, dst.data(), 4, {19, 0}, {20, 16}, nearest.spec, nearest.buffer),
                  ippStsNoErr);
        EXPECT_TRUE(dst.guardsIntact());
    });
}

}  // namespace
