// The area average at the integer ratios 2:1, 3:1 and 4:1, where the
// resize sums whole blocks of source pixels: against the double-precision
// reference and against the general path, on every dispatch path.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "image_geometry/resample_reference.h"
#include "platform/memory.h"
#include "platform/resample.h"
#include "support/guarded_image.h"
#include "support/isa.h"

namespace {

using pictorel::test::GuardedImage;

// Float images hold values in [-1000, 1000]; both the block sums and the
// general path weigh and sum in single precision.
constexpr double kFloatTolerance = 5e-4;

// Picks the typed entry point at compile time. C is looked at only for Ipp8u, where 3 goes to C3R
// and any other count to C4R; the other types go to the one-channel calls whatever C says, so
// instantiate it only with pairs that match those calls.
template <class T, int C>
IppStatus resize(const T* s, IppiSize ss, int st, IppiRect sr, T* d, int dt, IppiRect dr, double xf, double yf,
                 double xs, double ys, int in, Ipp8u* b)
{
    if constexpr (std::is_same_v<T, Ipp8u> && C == 3)
        return ippiResizeSqrPixel_8u_C3R(s, ss, st, sr, d, dt, dr, xf, yf, xs, ys, in, b);
    else if constexpr (std::is_same_v<T, Ipp8u>)
        return ippiResizeSqrPixel_8u_C4R(s, ss, st, sr, d, dt, dr, xf, yf, xs, ys, in, b);
    else if constexpr (std::is_same_v<T, Ipp16u>)
        return ippiResizeSqrPixel_16u_C1R(s, ss, st, sr, d, dt, dr, xf, yf, xs, ys, in, b);
    else
        return ippiResizeSqrPixel_32f_C1R(s, ss, st, sr, d, dt, dr, xf, yf, xs, ys, in, b);
}

// Turns the block-sum shortcut off for the scope's lifetime.
struct GeneralPathOnly {
    GeneralPathOnly() { pictorel::platform::testing::setAreaShortcuts(false); }
    // Sets the switch to on rather than back to its earlier value, so two of these must not be
    // nested: the end of the inner one would turn the shortcut on for the rest of the outer scope.
    ~GeneralPathOnly() { pictorel::platform::testing::setAreaShortcuts(true); }
};

struct AreaCase {
    const char* what;
    int srcW, srcH;
    IppiRect srcRoi;
    int dstW, dstH;
    IppiRect dstRoi;
    // With 3 cells and n = 2 the shift is -1.5, and destination pixel j starts at source position
    // (j + 1.5) * 2 = 2j + 3, so block edges stay on source pixel edges.
    int cellsX, cellsY;  // shift in whole source cells: shift = -cells / n
};

// Destination sizes are given for n = 1 and divided by n (rounded up), so
// that each case holds at every ratio.
const AreaCase kAreaCases[] = {
    {"exact fit", 48, 36, {0, 0, 48, 36}, 48, 36, {0, 0, 48, 36}, 0, 0},
    {"source not a multiple of the ratio", 50, 37, {0, 0, 50, 37}, 52, 40, {0, 0, 52, 40}, 0, 0},
    {"shifted by whole cells, footprints past both edges", 40, 30, {0, 0, 40, 30}, 48, 40, {0, 0, 48, 40}, 3, -2},
    {"source and destination rectangles", 41, 33, {3, 2, 30, 24}, 60, 50, {4, 4, 44, 40}, -1, 5},
};

template <class T, int C>
void checkIntegerRatios()
{
    for (int n : {2, 3, 4}) {
        const double f = 1.0 / n;
        for (const AreaCase& k : kAreaCases) {
            SCOPED_TRACE(::testing::Message() << k.what << ", ratio " << n);
            GuardedImage<T> src(k.srcW, k.srcH, C, 8);
            if constexpr (std::is_floating_point_v<T>)
                src.fillRandom(k.srcW * 31 + n, -1000, 1000);
            else
                src.fillRandom(k.srcW * 31 + n);
            // Rounding up keeps a partly filled last block: 52 at n = 3 gives 18 pixels. With the
            // 50-wide source, pixel 16 spans source 48 to 51, and the reference gives cell 48 one
            // third and the replicated cell 49 two thirds. Pixel 17 has its centre at 52.5, off
            // the source, and keeps the sentinel.
            const int dstW = (k.dstW + n - 1) / n, dstH = (k.dstH + n - 1) / n;
            // The origin is rounded down and the size up: {4, 4, 44, 40} at n = 3 becomes {1, 1,
            // 15, 14}, which still fits the 20 by 17 destination.
            const IppiRect dr{k.dstRoi.x / n, k.dstRoi.y / n, (k.dstRoi.width + n - 1) / n,
                              (k.dstRoi.height + n - 1) / n};
            const double xs = -static_cast<double>(k.cellsX) / n, ys = -static_cast<double>(k.cellsY) / n;
            for (int in : {IPPI_INTER_SUPER, IPPI_INTER_SUPER | IPPI_SMOOTH_EDGE}) {
                SCOPED_TRACE(::testing::Message() << "interpolation " << std::hex << in);
                GuardedImage<T> before(dstW, dstH, C, 12);
                before.fillRandom(77);  // the sentinel of unwritten pixels
                GuardedImage<T> expected = before;
                pictorel::test::referenceResize(src, k.srcRoi, expected, dr, f, f, xs, ys, in);
                int size = 0;
                ASSERT_EQ(ippiResizeGetBufSize(k.srcRoi, dr, C, in, &size), ippStsNoErr);
                Ipp8u* buf = ippsMalloc_8u(size);
                ASSERT_NE(buf, nullptr);
                // The general run and the dispatch paths make the same call in turn, so they can
                // share one buffer. A failed status check returns from this lambda only; the
                // comparisons after it still run.
                const auto run = [&](GuardedImage<T>& dst) {
                    const IppiSize srcSize{k.srcW, k.srcH};
                    const IppStatus status = resize<T, C>(src.data(), srcSize, src.step(), k.srcRoi, dst.data(),
                                                          dst.step(), dr, f, f, xs, ys, in, buf);
                    ASSERT_EQ(status, ippStsNoErr);
                    EXPECT_TRUE(dst.guardsIntact());
                };
                GuardedImage<T> general = before;
                {
                    // The inner braces matter: they end this object before the loop over the
                    // dispatch paths starts. If it lived longer, the loop would run with the
                    // shortcut off too and compare the general path with itself.
                    const GeneralPathOnly off;
                    run(general);
                }
                std::vector<GuardedImage<T>> results;
                pictorel::test::forEachIsa([&](auto) {
                    GuardedImage<T> dst = before;
                    run(dst);
                    double worstRef = 0, worstGeneral = 0;
                    for (int y = 0; y < dstH; ++y)
                        for (int x = 0; x < dstW * C; ++x) {
                            const double v = double(dst.row(y)[x]);
                            worstRef = std::max(worstRef, std::fabs(v - double(expected.row(y)[x])));
                            worstGeneral = std::max(worstGeneral, std::fabs(v - double(general.row(y)[x])));
                        }
                    if constexpr (std::is_floating_point_v<T>) {
                        EXPECT_LE(worstRef, kFloatTolerance);
                        EXPECT_LE(worstGeneral, kFloatTolerance);
                    } else {
                        // Integer block means are exact: the rounded mean of the block.
                        EXPECT_EQ(worstRef, 0.0);
                        EXPECT_TRUE(dst.bytesEqual(general)) << "differs from the general path";
                    }
                    results.push_back(dst);
                });
                // Float results may differ from the reference within the tolerance, but the
                // dispatch paths must agree with each other to the byte.
                for (const auto& r : results) EXPECT_TRUE(r.bytesEqual(results.front())) << "paths differ";
                ippsFree(buf);
            }
        }
    }
}

TEST(ResizeAreaIntegerRatio, MatchesTheReferenceAndTheGeneralPath_8u_C3) { checkIntegerRatios<Ipp8u, 3>(); }
TEST(ResizeAreaIntegerRatio, MatchesTheReferenceAndTheGeneralPath_8u_C4) { checkIntegerRatios<Ipp8u, 4>(); }
TEST(ResizeAreaIntegerRatio, MatchesTheReferenceAndTheGeneralPath_16u_C1) { checkIntegerRatios<Ipp16u, 1>(); }
TEST(ResizeAreaIntegerRatio, MatchesTheReferenceAndTheGeneralPath_32f_C1) { checkIntegerRatios<Ipp32f, 1>(); }

TEST(ResizeAreaIntegerRatio, TiesRoundToEven)
{
    // Blocks whose top half holds v and bottom half 0 average v / 2: the
    // halves 0.5, 1.5, 2.5 and 3.5 round to 0, 2, 2 and 4.
    const Ipp16u v[4] = {1, 3, 5, 7};
    // Rounding halves up would give 1, 2, 3 and 4, so the first and third pixels tell the two
    // rules apart.
    const Ipp16u expected[4] = {0, 2, 2, 4};
    // Ratio 3 is left out because a whole sum divided by nine samples can never end in exactly one
    // half.
    for (int n : {2, 4}) {
        SCOPED_TRACE(n);
        GuardedImage<Ipp16u> src(4 * n, n);
        // x / n picks the block. For v = 5 and n = 4, eight samples of 5 sum to 40, and 40 / 16 =
        // 2.5 must come out as 2.
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < 4 * n; ++x) src.at(x, y) = y < n / 2 ? v[x / n] : 0;
        int size = 0;
        ASSERT_EQ(ippiResizeGetBufSize({0, 0, 4 * n, n}, {0, 0, 4, 1}, 1, IPPI_INTER_SUPER, &size), ippStsNoErr);
        Ipp8u* buf = ippsMalloc_8u(size);
        pictorel::test::forEachIsa([&](auto) {
            GuardedImage<Ipp16u> dst(4, 1);
            ASSERT_EQ(ippiResizeSqrPixel_16u_C1R(src.data(), {4 * n, n}, src.step(), {0, 0, 4 * n, n}, dst.data(),
                                                 dst.step(), {0, 0, 4, 1}, 1.0 / n, 1.0 / n, 0, 0,
                                                 IPPI_INTER_SUPER, buf),
                      ippStsNoErr);
            for (int x = 0; x < 4; ++x) EXPECT_EQ(dst.at(x, 0), expected[x]) << x;
        });
        ippsFree(buf);
    }
}

}  // namespace
