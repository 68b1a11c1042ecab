// Border copies: replicated and constant borders, out of place and in place.
#include <climits>
#include <cstdint>
#include <cstring>
#include <random>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include <pictorel/Pictorel.h>

#include "support/guarded_image.h"
#include "support/isa.h"

namespace {

using pictorel::test::AllocationFailure;
using pictorel::test::forEachIsa;
using pictorel::test::GuardedImage;

// The bordered image, pixel by pixel: the source pixel at the clamped
// position (replicate), or the constant outside the source.
template <class T>
std::vector<T> reference(const GuardedImage<T>& src, int dstW, int dstH, int top, int left,
                         const T* constant)
{
    // Output is built row by row, then pixel by pixel, then channel by channel. The tests compare
    // this vector directly with pixels(), so the loop order must stay the same as the order of
    // that list.
    const int C = src.channels();
    std::vector<T> out;
    for (int y = 0; y < dstH; ++y)
        for (int x = 0; x < dstW; ++x)
            for (int c = 0; c < C; ++c) {
                // Maps the destination position back into source coordinates, where a negative or
                // too large value means the pixel lies in a border. With left 2 and a source width
                // of 3, x = 0 gives sx = -2 and x = 6 gives sx = 4.
                const int sx = x - left, sy = y - top;
                const bool inside = sx >= 0 && sx < src.width() && sy >= 0 && sy < src.height();
                // A null constant selects replication, so one function serves both kinds of
                // border. Pixels inside the source take the branch below in either mode, where
                // clamping leaves their position unchanged.
                if (constant != nullptr && !inside) {
                    out.push_back(constant[c]);
                } else {
                    // Clamping x and y separately makes a corner area repeat the corner pixel and
                    // a side area repeat the nearest edge pixel. For a source 3 wide, sx = -2
                    // becomes 0 and sx = 4 becomes 2.
                    const int cx = sx < 0 ? 0 : (sx >= src.width() ? src.width() - 1 : sx);
                    const int cy = sy < 0 ? 0 : (sy >= src.height() ? src.height() - 1 : sy);
                    out.push_back(src.at(cx, cy, c));
                }
            }
    return out;
}

TEST(BorderCopy, ReplicatedAndConstantExamples)
{
    forEachIsa([&](auto) {
        GuardedImage<Ipp8u> src(2, 2);
        src.at(0, 0) = 1, src.at(1, 0) = 2, src.at(0, 1) = 3, src.at(1, 1) = 4;
        GuardedImage<Ipp8u> dst(4, 4, 1, 5);
        // The last two arguments are top and left. With both at 1, destination (0,0) maps to
        // source (-1,-1), which clamps to the pixel 1, and (3,3) maps to (2,2), which clamps to
        // the pixel 4.
        ASSERT_TRUE(Pictorel::CopyReplicateBorder_8u_C1(src.data(), src.step(), 2, 2, dst.data(), dst.step(), 4,
                                                        4, 1, 1));
        EXPECT_EQ(dst.pixels(), (std::vector<Ipp8u>{1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 4, 4}));
        EXPECT_TRUE(dst.guardsIntact());

        GuardedImage<float> fsrc(2, 2);
        fsrc.at(0, 0) = 1, fsrc.at(1, 0) = 2, fsrc.at(0, 1) = 3, fsrc.at(1, 1) = 4;
        GuardedImage<float> fdst(4, 4, 1, 12);
        ASSERT_TRUE(Pictorel::CopyConstBorder_32f_C1(fsrc.data(), fsrc.step(), 2, 2, fdst.data(), fdst.step(), 4,
                                                     4, 1, 1, 9.f));
        // Only rows 1 and 2, columns 1 and 2, lie over the source. Every other element must be the
        // constant, including those that replication would fill from an edge.
        EXPECT_EQ(fdst.pixels(), (std::vector<float>{9, 9, 9, 9, 9, 1, 2, 9, 9, 3, 4, 9, 9, 9, 9, 9}));
        EXPECT_TRUE(fdst.guardsIntact());
    });
}

TEST(BorderCopy, UnevenBordersOnThreeChannels)
{
    // A 3x2 source into 7x6 at row 1, column 2: borders top 1, left 2,
    // right 2, bottom 3.
    forEachIsa([&](auto) {
        // The fourth argument adds padding bytes to each row, so here a row of 3 * 3 = 9 bytes
        // gets a step of 11. A member that mixed up row length and step would read or write the
        // wrong place.
        GuardedImage<Ipp8u> src(3, 2, 3, 2);
        src.fillRandom(5);
        GuardedImage<Ipp8u> rep(7, 6, 3, 4), con(7, 6, 3, 1);
        const Ipp8u value[3] = {10, 20, 30};
        // Only top and left are passed. The right and bottom borders follow from the sizes: 7 - 3
        // - 2 = 2 columns and 6 - 2 - 1 = 3 rows.
        ASSERT_TRUE(Pictorel::CopyReplicateBorder_8u_C3(src.data(), src.step(), 3, 2, rep.data(), rep.step(), 7, 6,
                                                        1, 2));
        ASSERT_TRUE(Pictorel::CopyConstBorder_8u_C3(src.data(), src.step(), 3, 2, con.data(), con.step(), 7, 6, 1,
                                                    2, value));
        EXPECT_EQ(rep.pixels(), reference<Ipp8u>(src, 7, 6, 1, 2, nullptr));
        EXPECT_EQ(con.pixels(), reference<Ipp8u>(src, 7, 6, 1, 2, value));
        // Spot checks: the corners take the corner pixels (replicate) or the value.
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(rep.at(0, 0, c), src.at(0, 0, c));
            // Destination (6,5) maps to source (4,4) and clamps to (2,1), the last source pixel.
            // These checks use literal positions, so they do not depend on the arithmetic in
            // reference().
            EXPECT_EQ(rep.at(6, 5, c), src.at(2, 1, c));
            EXPECT_EQ(rep.at(6, 0, c), src.at(2, 0, c));
            EXPECT_EQ(rep.at(0, 5, c), src.at(0, 1, c));
            EXPECT_EQ(con.at(6, 5, c), value[c]);
            EXPECT_EQ(con.at(3, 2, c), src.at(1, 1, c));
        }
        EXPECT_TRUE(rep.guardsIntact() && con.guardsIntact());

        GuardedImage<float> fsrc(3, 2, 3);
        fsrc.fillRandom(6);
        GuardedImage<float> frep(7, 6, 3, 8), fcon(7, 6, 3, 0);
        const float fvalue[3] = {-1.f, 0.5f, 2.f};
        ASSERT_TRUE(Pictorel::CopyReplicateBorder_32f_C3(fsrc.data(), fsrc.step(), 3, 2, frep.data(), frep.step(),
                                                         7, 6, 1, 2));
        ASSERT_TRUE(Pictorel::CopyConstBorder_32f_C3(fsrc.data(), fsrc.step(), 3, 2, fcon.data(), fcon.step(), 7,
                                                     6, 1, 2, fvalue));
        EXPECT_EQ(frep.pixels(), reference<float>(fsrc, 7, 6, 1, 2, nullptr));
        EXPECT_EQ(fcon.pixels(), reference<float>(fsrc, 7, 6, 1, 2, fvalue));
        EXPECT_TRUE(frep.guardsIntact() && fcon.guardsIntact());
    });
}

// Every member against the reference over a range of sizes and borders.
template <class T, class Rep, class Con>
void checkAgainstReference(Rep replicate, Con constant, int channels)
{
    // The seed depends only on the channel count and element size, so a failing case comes back on
    // the next run. For three float channels it is 3 * 7 + 4 = 25.
    std::mt19937 gen(static_cast<std::uint32_t>(channels * 7 + sizeof(T)));
    // Lives outside the lambda so that the pixels from the first path are still there when the
    // later paths run.
    std::vector<std::vector<T>> firstPath;
    forEachIsa([&](auto) {
        // Draws come from this copy while gen itself never advances. Drawing from gen directly
        // would give each path different images, and the comparison with firstPath would fail.
        std::mt19937 g = gen;  // the same cases on every path
        std::vector<std::vector<T>> results;
        for (auto [sw, sh, top, left, right, bottom] :
             {std::tuple{1, 1, 0, 0, 0, 0}, {1, 1, 3, 2, 4, 1}, {5, 4, 0, 0, 0, 0}, {5, 4, 2, 0, 0, 3},
              {40, 3, 1, 17, 33, 0}, {2, 9, 0, 1, 0, 5}}) {
            SCOPED_TRACE(testing::Message() << sw << "x" << sh << " borders " << top << " " << left << " "
                                            << right << " " << bottom);
            const int dw = sw + left + right, dh = sh + top + bottom;
            // Padding is a whole number of elements, 0 to 8, so the step stays a multiple of the
            // element size and each row of a wider type starts aligned to its elements.
            GuardedImage<T> src(sw, sh, channels, static_cast<int>(g() % 9) * static_cast<int>(sizeof(T)));
            src.fillRandom(g());
            GuardedImage<T> rep(dw, dh, channels, static_cast<int>(g() % 70 * sizeof(T))),
                con(dw, dh, channels, 3 * static_cast<int>(sizeof(T)));
            // Four values are drawn whatever the channel count, which keeps the sequence of draws
            // independent of it. They stay below 250 and so fit the 8-bit type without wrapping; a
            // one-channel member uses just the first.
            T value[4];
            for (int c = 0; c < 4; ++c) value[c] = static_cast<T>(g() % 250);
            ASSERT_TRUE(replicate(src.data(), src.step(), sw, sh, rep.data(), rep.step(), dw, dh, top, left));
            ASSERT_TRUE(constant(src.data(), src.step(), sw, sh, con.data(), con.step(), dw, dh, top, left, value));
            EXPECT_EQ(rep.pixels(), reference<T>(src, dw, dh, top, left, nullptr));
            EXPECT_EQ(con.pixels(), reference<T>(src, dw, dh, top, left, value));
            EXPECT_TRUE(rep.guardsIntact() && con.guardsIntact());
            // With no borders both images have the same size, and the result must be a plain copy.
            // This compares with the source itself and so also holds reference() to account.
            if (top == 0 && left == 0 && right == 0 && bottom == 0) {
                EXPECT_EQ(rep.pixels(), src.pixels());
            }
            // Results are stored in a fixed order, replicate then constant for each case, so equal
            // indexes on two paths stand for the same case.
            results.push_back(rep.pixels());
            results.push_back(con.pixels());
        }
        // The first path to get here supplies the baseline and is then compared with itself. Later
        // paths must match it exactly, floats included.
        if (firstPath.empty()) firstPath = results;
        EXPECT_EQ(results, firstPath);
    });
}

// Adapts a one-channel constant member to the pointer form of the checker.
template <class T, bool (*F)(const T*, int, int, int, T*, int, int, int, int, int, T)>
bool constantC1(const T* s, int ss, int sw, int sh, T* d, int ds, int dw, int dh, int top, int left, const T* v)
{
    // The member is a template argument, so each instantiation is an ordinary function with the
    // pointer signature the checker calls. Only v[0] is passed on, by value.
    return F(s, ss, sw, sh, d, ds, dw, dh, top, left, v[0]);
}

TEST(BorderCopy, EveryMemberMatchesTheReference)
{
    checkAgainstReference<Ipp8u>(Pictorel::CopyReplicateBorder_8u_C1,
                                 constantC1<Ipp8u, Pictorel::CopyConstBorder_8u_C1>, 1);
    checkAgainstReference<Ipp8u>(Pictorel::CopyReplicateBorder_8u_C3, Pictorel::CopyConstBorder_8u_C3, 3);
    checkAgainstReference<Ipp8u>(Pictorel::CopyReplicateBorder_8u_C4, Pictorel::CopyConstBorder_8u_C4, 4);
    checkAgainstReference<Ipp16u>(Pictorel::CopyReplicateBorder_16u_C1,
                                  constantC1<Ipp16u, Pictorel::CopyConstBorder_16u_C1>, 1);
    checkAgainstReference<float>(Pictorel::CopyReplicateBorder_32f_C1,
                                 constantC1<float, Pictorel::CopyConstBorder_32f_C1>, 1);
    checkAgainstReference<float>(Pictorel::CopyReplicateBorder_32f_C3, Pictorel::CopyConstBorder_32f_C3, 3);
}

TEST(BorderCopy, RefusedSizesAndStepsWriteNothing)
{
    GuardedImage<float> src(2, 2);
    src.fill(1.f);
    GuardedImage<float> dst(4, 4);
    // Copied before the first call. One comparison after all the calls is enough, because a write
    // by any of them would remain visible in dst.
    const GuardedImage<float> before = dst;
    const float v3[3] = {1, 2, 3};
    struct Case {
        int sw, sh, dw, dh, top, left, srcStep, dstStep;
    };
    // The real steps serve as markers as well: the conditions in the loop compare a case's steps
    // with them to tell size faults from step faults.
    const int ss = src.step(), ds = dst.step();
    // The INT_MAX rows guard the order of the size check. In 32 bits 2 + INT_MAX would wrap to a
    // negative number, which is not above the destination width of 4, so a simple comparison of
    // the sum would let it pass. For the steps, a source row takes 2 * 4 = 8 bytes and a
    // destination row 4 * 4 = 16, so 7 and 15 are each one byte short.
    const Case cases[] = {
        {2, 2, 2, 4, 0, 1, ss, ds},              // dstWidth < srcWidth + left
        {2, 2, 4, 3, 2, 0, ss, ds},              // dstHeight < srcHeight + top
        {2, 2, 4, 4, -1, 0, ss, ds},             // negative border
        {2, 2, 4, 4, 0, -1, ss, ds},
        {0, 2, 4, 4, 0, 0, ss, ds},              // empty source
        {2, 2, 4, 0, 0, 0, ss, ds},              // empty destination
        {2, 2, 4, 4, 0, INT_MAX, ss, ds},        // the sum would wrap in 32 bits
        {2, 2, 4, 4, INT_MAX, 0, ss, ds},
        {INT_MAX, 1, 4, 4, 0, 2, ss, ds},
        {2, 2, 4, 4, 1, 1, 7, ds},               // source step shorter than its row
        {2, 2, 4, 4, 1, 1, ss, 15},              // destination step shorter than its row
        {2, 2, 4, 4, 1, 1, 0, ds},
        {2, 2, 4, 4, 1, 1, ss, -ds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sw << "x" << c.sh << " -> " << c.dw << "x" << c.dh << " at " << c.top
                                        << "," << c.left << " steps " << c.srcStep << "," << c.dstStep);
        EXPECT_FALSE(Pictorel::CopyReplicateBorder_32f_C1(src.data(), c.srcStep, c.sw, c.sh, dst.data(), c.dstStep,
                                                          c.dw, c.dh, c.top, c.left));
        EXPECT_FALSE(Pictorel::CopyConstBorder_32f_C1(src.data(), c.srcStep, c.sw, c.sh, dst.data(), c.dstStep,
                                                      c.dw, c.dh, c.top, c.left, 5.f));
        // The step cases are left out because this call passes its own step of 64 for both images.
        // A destination row of four pixels takes 4 * 3 * 4 = 48 bytes, which that step can hold.
        if (c.dstStep == ds && c.srcStep == ss) {
            // The three-channel image's rows are longer: only the size cases apply.
            EXPECT_FALSE(Pictorel::CopyConstBorder_32f_C3(src.data(), 64, c.sw, c.sh, dst.data(), 64, c.dw > 4 ? 4 : c.dw,
                                                          c.dh, c.top, c.left, v3));
        }
        // The in-place member has no source step to get wrong, so cases that differ only there
        // would be valid calls. The faulty destination steps, 15 and -ds, are still tried.
        if (c.srcStep == ss) {  // in place, the buffer's one step serves both images
            EXPECT_FALSE(Pictorel::CopyReplicateBorder_32f_C1I(dst.data(), c.dstStep, c.sw, c.sh, c.dw, c.dh,
                                                               c.top, c.left));
        }
    }
    EXPECT_FALSE(Pictorel::CopyReplicateBorder_32f_C1(nullptr, ss, 2, 2, dst.data(), ds, 4, 4, 1, 1));
    EXPECT_FALSE(Pictorel::CopyReplicateBorder_32f_C1(src.data(), ss, 2, 2, nullptr, ds, 4, 4, 1, 1));
    // Sizes, borders and steps are acceptable here, 1 + 1 columns and 2 + 1 rows fitting into 4x4,
    // which leaves the null value pointer as the reason to refuse.
    EXPECT_FALSE(Pictorel::CopyConstBorder_32f_C3(src.data(), 64, 1, 2, dst.data(), 64, 4, 4, 1, 1, nullptr));
    EXPECT_FALSE(Pictorel::CopyReplicateBorder_32f_C1I(nullptr, ds, 2, 2, 4, 4, 1, 1));
    EXPECT_TRUE(dst.bytesEqual(before));
}

// In place: the top-left srcWidth x srcHeight of the buffer is the source;
// the result equals the out-of-place copy from a separate source.
template <class T, class InPlace, class OutOfPlace>
void checkInPlace(InPlace inPlace, OutOfPlace outOfPlace)
{
    forEachIsa([&](auto) {
        // Here the destination size is given, and the right and bottom borders follow from it. For
        // 7x3 into 13x9 at top 2, left 5, they are 13 - 7 - 5 = 1 and 9 - 3 - 2 = 4. The pad is
        // counted in elements.
        for (auto [sw, sh, top, left, dw, dh, pad] :
             {std::tuple{2, 2, 1, 1, 4, 4, 0}, {1, 1, 0, 0, 1, 1, 3}, {7, 3, 2, 5, 13, 9, 40},
              {30, 20, 0, 0, 31, 21, 0}, {5, 5, 0, 0, 5, 5, 16}}) {
            SCOPED_TRACE(testing::Message() << sw << "x" << sh << " -> " << dw << "x" << dh);
            GuardedImage<T> buf(dw, dh, 1, pad * static_cast<int>(sizeof(T)));
            // The whole buffer is filled, not just the source corner, so a border pixel that the
            // member forgets to write keeps a random value and shows up in the comparison.
            buf.fillRandom(static_cast<std::uint32_t>(sw * 100 + dw));
            // The source must be saved before the in-place call, which overwrites that corner of
            // buf whenever top or left is above zero.
            GuardedImage<T> src(sw, sh);
            for (int y = 0; y < sh; ++y)
                for (int x = 0; x < sw; ++x) src.at(x, y) = buf.at(x, y);
            GuardedImage<T> expected(dw, dh, 1, pad * static_cast<int>(sizeof(T)));
            ASSERT_TRUE(outOfPlace(src.data(), src.step(), sw, sh, expected.data(), expected.step(), dw, dh, top,
                                   left));
            ASSERT_TRUE(inPlace(buf.data(), buf.step(), sw, sh, dw, dh, top, left));
            EXPECT_EQ(buf.pixels(), expected.pixels());
            EXPECT_TRUE(buf.guardsIntact());
        }
    });
}

TEST(BorderCopy, InPlaceEqualsOutOfPlace)
{
    checkInPlace<Ipp8u>(Pictorel::CopyReplicateBorder_8u_C1I, Pictorel::CopyReplicateBorder_8u_C1);
    checkInPlace<Ipp16u>(Pictorel::CopyReplicateBorder_16u_C1I, Pictorel::CopyReplicateBorder_16u_C1);
    checkInPlace<float>(Pictorel::CopyReplicateBorder_32f_C1I, Pictorel::CopyReplicateBorder_32f_C1);
}

TEST(BorderCopy, InPlaceExampleReadsTheSourceFirst)
{
    // A 2x2 image at the start of a 4x4 float buffer (rows of 16 bytes).
    float buf[16] = {1, 2, 0, 0, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Row 1 of the source lies where row 0 of the result goes, a row below
    // in the buffer's own layout: the source must be read before writing.
    ASSERT_TRUE(Pictorel::CopyReplicateBorder_32f_C1I(buf, 16, 2, 2, 4, 4, 1, 1));
    // Row 1 of the result, 1 1 2 2, covers buf[4] and buf[5], which held the source pixels 3 and
    // 4. Rows 2 and 3 still need those values, so writing row by row straight from the buffer
    // would lose them.
    const float expected[16] = {1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 4, 4};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(buf[i], expected[i]) << i;
}

TEST(BorderCopy, InPlaceWithoutTemporaryWritesNothing)
{
    GuardedImage<Ipp16u> buf(6, 6);
    buf.fillRandom(3);
    const GuardedImage<Ipp16u> before = buf;
    {
        // The arguments of the call below are valid, 3 + 1 fitting into 6 both ways, so the
        // failing allocation is what makes it return false. The inner block destroys this object
        // before the later calls run.
        AllocationFailure failing;
        EXPECT_FALSE(Pictorel::CopyReplicateBorder_16u_C1I(buf.data(), buf.step(), 3, 3, 6, 6, 1, 1));
    }
    // A source of no pixels gets no temporary.
    EXPECT_FALSE(Pictorel::CopyReplicateBorder_16u_C1I(buf.data(), buf.step(), 0, 3, 6, 6, 1, 1));
    // The height is negative here where the call above has a zero width, so the refusal covers
    // both signs and both dimensions.
    EXPECT_FALSE(Pictorel::CopyReplicateBorder_16u_C1I(buf.data(), buf.step(), 3, -1, 6, 6, 1, 1));
    EXPECT_TRUE(buf.bytesEqual(before));
}

}  // namespace
