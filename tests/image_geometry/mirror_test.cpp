// Mirrors, transposition and channel swaps: every member against a reference
// written here, on every dispatch path, with guard bytes around every row.
#include <cstdint>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include <pictorel/Pictorel.h>

#include "platform/mirror.h"
#include "platform/swap.h"
#include "platform/transpose.h"
#include "support/guarded_image.h"
#include "support/isa.h"

namespace {

using pictorel::test::AllocationFailure;
using pictorel::test::forEachIsa;
using pictorel::test::GuardedImage;

// Bit flags, so Both is Rows | Columns and each axis can be tested with &. They are not the
// members' flip codes: code 0 reverses columns and code 1 rows, and kFlipCodes translates.
enum Flip { Rows = 1, Columns = 2, Both = 3 };

// The mirror of `src` as the test sees it: pixel (x, y) of the result is
// pixel (x', y') of the source, with x' = w - 1 - x when columns are reversed
// and y' = h - 1 - y when rows are; only the first `written` channels move.
template <class T>
GuardedImage<T> mirrored(const GuardedImage<T>& src, int flip, int written, int padBytes)
{
    // The result may have different padding from the source, so callers compare pixels(), not raw
    // bytes.
    GuardedImage<T> out(src.width(), src.height(), src.channels(), padBytes);
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            for (int c = 0; c < src.channels(); ++c) {
                // A channel at or beyond `written` reads its own position, which models alpha
                // staying put. With width 37, column 0 reads column 36 and the middle column 18
                // reads itself.
                const int sx = (flip & Columns) && c < written ? src.width() - 1 - x : x;
                const int sy = (flip & Rows) && c < written ? src.height() - 1 - y : y;
                out.at(x, y, c) = src.at(sx, sy, c);
            }
    return out;
}


// Gives members of different pixel type and parameter list one call shape. The void pointer covers
// 8-bit and 16-bit images, and a fixed-axis member ignores the flip code it is handed.
struct MirrorMember {
    const char* name;
    // For AC4 members these differ, 4 and 3: four channels are stored but only the first three
    // move.
    int channels, written;
    std::function<bool(void*, int, int, int, int)> run;  // image, step, w, h, flipCode
    bool takesCode;
    int fixedFlip;  // the flip of a fixed-axis member
};

// The order matters, because the refusal cases pick members by index: 0 is Mirror_16u_C1I and 6 is
// MirrorBoth_8u_AC4IR. Add new members at the end, or renumber those cases.
const MirrorMember kMirrors[] = {
    {"Mirror_16u_C1I", 1, 1,
     [](void* p, int s, int w, int h, int f) { return Pictorel::Mirror_16u_C1I(static_cast<unsigned short*>(p), s, w, h, f); },
     true, 0},
    {"Mirror_8u_C3I", 3, 3,
     [](void* p, int s, int w, int h, int f) { return Pictorel::Mirror_8u_C3I(static_cast<unsigned char*>(p), s, w, h, f); },
     true, 0},
    {"Mirror_8u_C4I", 4, 4,
     [](void* p, int s, int w, int h, int f) { return Pictorel::Mirror_8u_C4I(static_cast<unsigned char*>(p), s, w, h, f); },
     true, 0},
    {"MirrorHorizontal_8u_C3I", 3, 3,
     [](void* p, int s, int w, int h, int) { return Pictorel::MirrorHorizontal_8u_C3I(static_cast<unsigned char*>(p), s, w, h); },
     false, Rows},
    {"MirrorHorizontal_8u_AC4IR", 4, 3,
     [](void* p, int s, int w, int h, int) { return Pictorel::MirrorHorizontal_8u_AC4IR(static_cast<unsigned char*>(p), s, w, h); },
     false, Rows},
    {"MirrorVertical_8u_AC4IR", 4, 3,
     [](void* p, int s, int w, int h, int) { return Pictorel::MirrorVertical_8u_AC4IR(static_cast<unsigned char*>(p), s, w, h); },
     false, Columns},
    {"MirrorBoth_8u_AC4IR", 4, 3,
     [](void* p, int s, int w, int h, int) { return Pictorel::MirrorBoth_8u_AC4IR(static_cast<unsigned char*>(p), s, w, h); },
     false, Both},
};

// The flip-code table: left and right exchanged, top and bottom, or both.
const struct {
    // The listed codes agree with their low two bits alone: 5 acts like 1, 7 and -1 like 3, and -2
    // like 2. Codes 0 and 2 both reverse columns.
    int code, flip;
} kFlipCodes[] = {{0, Columns}, {1, Rows}, {2, Columns}, {3, Both}, {-1, Both},
                  {4, Columns}, {5, Rows}, {6, Columns}, {7, Both}, {-2, Columns}};

// Builds the expected image before the call, since the member overwrites its input. The seed comes
// from size and code, for example 37 * 131 + 5 + 0 = 4852, so a failing case gets the same pixels
// when run again.
template <class T>
void checkMirror(const MirrorMember& m, int code, int flip, int w, int h)
{
    GuardedImage<T> img(w, h, m.channels, 20);
    img.fillRandom(static_cast<std::uint32_t>(w * 131 + h + code));
    const GuardedImage<T> expected = mirrored(img, flip, m.written, 36);
    EXPECT_TRUE(m.run(img.data(), img.step(), w, h, code));
    EXPECT_EQ(img.pixels(), expected.pixels());
    EXPECT_TRUE(img.guardsIntact());
}

template <class T>
void runMirror(const MirrorMember& m, int code, int flip, int w, int h)
{
    SCOPED_TRACE(::testing::Message() << m.name << " code " << code << " " << w << "x" << h);
    checkMirror<T>(m, code, flip, w, h);
}

// Picks the element type from the channel count, which works because the only one-channel member
// in the table is the 16-bit one. An 8-bit one-channel member would need another way to choose.
void dispatchMirror(const MirrorMember& m, int code, int flip, int w, int h)
{
    if (m.channels == 1)
        runMirror<Ipp16u>(m, code, flip, w, h);
    else
        runMirror<Ipp8u>(m, code, flip, w, h);
}

TEST(Mirror, EveryMemberAndFlipCodeOnEveryPath)
{
    // The lambda captures nothing because both tables have namespace scope.
    forEachIsa([](auto) {
        for (const MirrorMember& m : kMirrors) {
            if (m.takesCode) {
                // 37x5 has a middle row and column that must stay in place, and 2x2 is the
                // smallest size that allows both flips at once.
                for (const auto& f : kFlipCodes)
                    for (auto [w, h] : {std::pair{37, 5}, std::pair{2, 2}, std::pair{64, 3}})
                        dispatchMirror(m, f.code, f.flip, w, h);
            } else {
                for (auto [w, h] : {std::pair{37, 5}, std::pair{2, 2}, std::pair{19, 64}})
                    dispatchMirror(m, 0, m.fixedFlip, w, h);
            }
        }
    });
}

// Alpha differing from row to row stays in its row when the colours move.
TEST(Mirror, Ac4AlphaStaysWhereItWas)
{
    GuardedImage<Ipp8u> img(3, 4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 3; ++x) {
            // The largest colour value is 30 + 2 + 200 = 232, so nothing wraps in a byte and each
            // pixel's origin can be read from its value. After the flip, pixel (1, 0) holds 31 in
            // channel 0 and 231 in channel 2, with alpha still 200.
            for (int c = 0; c < 3; ++c) img.at(x, y, c) = static_cast<Ipp8u>(10 * y + x + 100 * c);
            img.at(x, y, 3) = static_cast<Ipp8u>(200 + y);
        }
    ASSERT_TRUE(Pictorel::MirrorHorizontal_8u_AC4IR(img.data(), img.step(), 3, 4));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(img.at(x, y, 0), 10 * (3 - y) + x);
            EXPECT_EQ(img.at(x, y, 2), 10 * (3 - y) + x + 200);
            EXPECT_EQ(img.at(x, y, 3), 200 + y);
        }
}

// Reversing a single row or column is refused and leaves the image as it was;
// so is an empty region, a null image and a missing temporary.
TEST(Mirror, RefusalsLeaveTheImageUnchanged)
{
    // `member` is an index into kMirrors, so these rows depend on the order of that table.
    struct Case {
        int member, code, w, h;
    };
    const Case cases[] = {
        {3, 0, 5, 1},   // MirrorHorizontal_8u_C3I, one row
        {0, 0, 1, 5},   // Mirror_16u_C1I, code 0: each row of one pixel reversed
        {0, 1, 5, 1},   // code 1: one row
        {0, 3, 1, 5},   // both: needs two columns
        {0, 3, 5, 1},   // and two rows
        {6, 0, 1, 4},   // MirrorBoth_8u_AC4IR
        {6, 0, 4, 1},
        {5, 0, 1, 4},   // MirrorVertical_8u_AC4IR, one column
        {4, 0, 4, 1},   // MirrorHorizontal_8u_AC4IR, one row
        {1, 0, 0, 4},   // width 0
        {2, 3, 4, 0},   // height 0
        {2, 3, -1, 4},
    };
    for (const Case& c : cases) {
        const MirrorMember& m = kMirrors[c.member];
        SCOPED_TRACE(::testing::Message() << m.name << " " << c.w << "x" << c.h << " code " << c.code);
        // Clamping to 1 gives a real buffer and step even when the tested size is 0 or -1, so the
        // size itself is what gets refused. Doubling the channels makes an 8-bit image large
        // enough for 16-bit pixels.
        GuardedImage<Ipp8u> img(c.w > 0 ? c.w : 1, c.h > 0 ? c.h : 1, m.channels * 2);  // room for 16u
        img.fillRandom(7);
        const GuardedImage<Ipp8u> before = img;
        EXPECT_FALSE(m.run(img.data(), img.step(), c.w, c.h, c.code));
        EXPECT_TRUE(img.bytesEqual(before));
    }
    for (const MirrorMember& m : kMirrors) {
        // Everything but the pointer is valid: 64 bytes cover a row of four pixels in each format,
        // and 4x4 allows code 3, which asks for both flips.
        EXPECT_FALSE(m.run(nullptr, 64, 4, 4, 3)) << m.name;
        GuardedImage<Ipp8u> img(4, 4, m.channels * 2);
        img.fillRandom(8);
        const GuardedImage<Ipp8u> before = img;
        {
            // A 4x4 image can be mirrored on either axis, so only the failed allocation can cause
            // the refusal. Since the members work in place, it has to be noticed before the first
            // pixel is changed.
            AllocationFailure failing;
            EXPECT_FALSE(m.run(img.data(), img.step(), 4, 4, 3)) << m.name;
        }
        EXPECT_TRUE(img.bytesEqual(before)) << m.name;
    }
}

TEST(Mirror, PlatformStatuses)
{
    // These calls go to the platform function directly, to check which status it reports; the
    // Pictorel members reduce that to true or false.
    GuardedImage<Ipp8u> s(4, 3, 4), d(4, 3, 4);
    s.fillRandom(1);
    d.fill(9);
    const GuardedImage<Ipp8u> before = d;
    const IppiSize roi{4, 3};
    EXPECT_EQ(ippiMirror_8u_C4R(nullptr, s.step(), d.data(), d.step(), roi, ippAxsBoth), ippStsNullPtrErr);
    EXPECT_EQ(ippiMirror_8u_C4R(s.data(), s.step(), d.data(), d.step(), IppiSize{0, 3}, ippAxsBoth), ippStsSizeErr);
    // A row of four 4-byte pixels needs 16 bytes, so 15 is one short.
    EXPECT_EQ(ippiMirror_8u_C4R(s.data(), 15, d.data(), d.step(), roi, ippAxsBoth), ippStsStepErr);
    EXPECT_EQ(ippiMirror_8u_C4R(s.data(), s.step(), d.data(), 0, roi, ippAxsBoth), ippStsStepErr);
    EXPECT_EQ(ippiMirror_8u_C4R(s.data(), s.step(), d.data(), d.step(), roi, static_cast<IppiAxis>(3)),
              ippStsBadArgErr);
    // The size is valid in itself, but reversing the row order needs at least two rows, so a
    // single row counts as a size error for this axis.
    EXPECT_EQ(ippiMirror_8u_C4R(s.data(), s.step(), d.data(), d.step(), IppiSize{4, 1}, ippAxsHorizontal),
              ippStsSizeErr);
    EXPECT_TRUE(d.bytesEqual(before));
}

// ---- transposition -----------------------------------------------------------

TEST(Transpose, SmallCasesExactly)
{
    // 3 x 2 source: 2 columns and 3 rows.
    GuardedImage<float> s(3, 2), d(2, 3);
    // GuardedImage takes the width first, so the source is three wide and two high and the
    // destination has the sides exchanged. Its rows read 1 4, 2 5 and 3 6, while the call is given
    // the source's width and height.
    const float v[2][3] = {{1, 2, 3}, {4, 5, 6}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) s.at(x, y) = v[y][x];
    ASSERT_TRUE(Pictorel::Transpose_32f_C1R(s.data(), s.step(), d.data(), d.step(), 3, 2));
    EXPECT_EQ(d.pixels(), (std::vector<float>{1, 4, 2, 5, 3, 6}));
    EXPECT_TRUE(d.guardsIntact());

    // 4 x 4 in place.
    GuardedImage<float> q(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) q.at(x, y) = static_cast<float>(10 * y + x);
    // In place means the same pointer and step for source and destination. Each pair across the
    // diagonal must be exchanged: (1, 0) goes from 1 to 10 and (0, 1) from 10 to 1.
    ASSERT_TRUE(Pictorel::Transpose_32f_C1R(q.data(), q.step(), q.data(), q.step(), 4, 4));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(q.at(x, y), static_cast<float>(10 * x + y));
    EXPECT_TRUE(q.guardsIntact());

    // 3 x 2 in place is refused with nothing written.
    GuardedImage<float> r(3, 3);
    // The buffer is 3x3, so both the 3x2 source and the 2x3 result would fit. The refusal is
    // therefore about the region not being square, not about space.
    r.fillRandom(3);
    const GuardedImage<float> before = r;
    EXPECT_FALSE(Pictorel::Transpose_32f_C1R(r.data(), r.step(), r.data(), r.step(), 3, 2));
    EXPECT_TRUE(r.bytesEqual(before));
}

TEST(Transpose, AgainstReferenceOnEveryPath)
{
    forEachIsa([](auto) {
        // 67x45 leaves remainders in both directions for blocks of 4 or 8, 1x33 and 40x1 are a
        // single column and a single row, and 64x64 is the one size that also reaches the in-place
        // check.
        for (auto [w, h] : {std::pair{67, 45}, std::pair{1, 33}, std::pair{40, 1}, std::pair{64, 64}}) {
            SCOPED_TRACE(::testing::Message() << w << "x" << h);
            GuardedImage<float> s(w, h, 1, 12), d(h, w, 1, 28);
            s.fillRandom(static_cast<std::uint32_t>(w + h));
            ASSERT_TRUE(Pictorel::Transpose_32f_C1R(s.data(), s.step(), d.data(), d.step(), w, h));
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) ASSERT_EQ(d.at(y, x), s.at(x, y));
            EXPECT_TRUE(d.guardsIntact());
            // The out-of-place result was just checked against the source, so it can serve as the
            // expected image. The copy is taken from the unmodified source.
            if (w == h) {  // in place against the out-of-place result
                GuardedImage<float> q = s;
                ASSERT_TRUE(Pictorel::Transpose_32f_C1R(q.data(), q.step(), q.data(), q.step(), w, h));
                EXPECT_EQ(q.pixels(), d.pixels());
                EXPECT_TRUE(q.guardsIntact());
            }
        }
    });
}

TEST(Transpose, RefusedArgumentsWriteNothing)
{
    // The source row needs 5 * 4 = 20 bytes, hence the short step 19 below. The destination's
    // shortest step follows from the source height: 3 * 4 = 12 bytes, hence 11.
    GuardedImage<float> s(5, 3), d(3, 5);
    s.fillRandom(4);
    d.fill(-1.0f);
    const GuardedImage<float> before = d;
    const IppiSize roi{5, 3};
    EXPECT_EQ(ippiTranspose_32f_C1R(nullptr, s.step(), d.data(), d.step(), roi), ippStsNullPtrErr);
    EXPECT_EQ(ippiTranspose_32f_C1R(s.data(), s.step(), nullptr, d.step(), roi), ippStsNullPtrErr);
    EXPECT_EQ(ippiTranspose_32f_C1R(s.data(), s.step(), d.data(), d.step(), IppiSize{5, 0}), ippStsSizeErr);
    EXPECT_EQ(ippiTranspose_32f_C1R(s.data(), 19, d.data(), d.step(), roi), ippStsStepErr);
    EXPECT_EQ(ippiTranspose_32f_C1R(s.data(), s.step(), d.data(), 11, roi), ippStsStepErr);  // 3 floats
    EXPECT_TRUE(d.bytesEqual(before));
    EXPECT_FALSE(Pictorel::Transpose_32f_C1R(s.data(), s.step(), d.data(), d.step(), 0, 3));
    EXPECT_TRUE(d.bytesEqual(before));
}

// ---- channel swaps -------------------------------------------------------------

TEST(SwapChannels, OrdersAgainstReferenceOnEveryPath)
{
    // order[c] names the old channel that supplies new channel c, and repeats are allowed: {1, 0,
    // 0, 2} uses channel 0 twice and drops channel 3.
    const std::vector<std::vector<int>> orders4 = {{2, 1, 0, 3}, {3, 3, 3, 3}, {0, 1, 2, 3}, {3, 2, 1, 0}, {1, 0, 0, 2}};
    // {1, 2, 0} tells the two possible readings apart: new channel 0 must be old channel 1, while
    // the inverse mapping would give old channel 2. {2, 1, 0} is the same either way.
    const std::vector<std::vector<int>> orders3 = {{2, 1, 0}, {0, 0, 0}, {1, 2, 0}, {0, 1, 2}};
    forEachIsa([&](auto) {
        for (const auto& order : orders4) {
            GuardedImage<Ipp8u> img(29, 7, 4);
            img.fillRandom(11);
            const GuardedImage<Ipp8u> old = img;
            ASSERT_TRUE(Pictorel::SwapChannels_8u_C4IR(img.data(), img.step(), 29, 7, order.data()));
            for (int y = 0; y < 7; ++y)
                for (int x = 0; x < 29; ++x)
                    for (int c = 0; c < 4; ++c) ASSERT_EQ(img.at(x, y, c), old.at(x, y, order[c]));
            EXPECT_TRUE(img.guardsIntact());
        }
        for (const auto& order : orders3) {
            GuardedImage<Ipp8u> img(31, 6, 3);
            img.fillRandom(12);
            const GuardedImage<Ipp8u> old = img;
            ASSERT_TRUE(Pictorel::SwapChannels_8u_C3IR(img.data(), img.step(), 31, 6, order.data()));
            for (int y = 0; y < 6; ++y)
                for (int x = 0; x < 31; ++x)
                    for (int c = 0; c < 3; ++c) ASSERT_EQ(img.at(x, y, c), old.at(x, y, order[c]));
            EXPECT_TRUE(img.guardsIntact());
            // The platform's out-of-place form into an image of another step.
            GuardedImage<Ipp8u> out(31, 6, 3, 40);
            // Reads the untouched copy, because the in-place call has already reordered the image,
            // and must give the same pixels with a different step.
            ASSERT_EQ(ippiSwapChannels_8u_C3R(old.data(), old.step(), out.data(), out.step(), IppiSize{31, 6},
                                              order.data()),
                      ippStsNoErr);
            EXPECT_EQ(out.pixels(), img.pixels());
            EXPECT_TRUE(out.guardsIntact());
        }
    });
}

TEST(SwapChannels, RefusalsLeaveTheImageUnchanged)
{
    // Valid entries are 0 to 3. The faults sit in the first or last place, so checking part of the
    // order is not enough, and 1 << 30 would pass as 0 if it were cut to a byte before the range
    // check.
    const std::vector<std::vector<int>> bad4 = {{4, 1, 2, 3}, {0, 1, 2, -1}, {0, 1, 2, 1 << 30}};
    const std::vector<std::vector<int>> bad3 = {{3, 1, 0}, {0, -1, 2}};
    GuardedImage<Ipp8u> img4(5, 4, 4), img3(5, 4, 3);
    img4.fillRandom(1);
    img3.fillRandom(2);
    const GuardedImage<Ipp8u> before4 = img4, before3 = img3;
    for (const auto& o : bad4) {
        EXPECT_EQ(ippiSwapChannels_8u_C4IR(img4.data(), img4.step(), IppiSize{5, 4}, o.data()), ippStsChannelOrderErr);
        EXPECT_FALSE(Pictorel::SwapChannels_8u_C4IR(img4.data(), img4.step(), 5, 4, o.data()));
    }
    for (const auto& o : bad3) EXPECT_FALSE(Pictorel::SwapChannels_8u_C3IR(img3.data(), img3.step(), 5, 4, o.data()));
    // Valid orders for the calls below, so that each refusal comes from the pointer, size, step or
    // allocation under test and not from the order.
    const int ok4[] = {0, 1, 2, 3}, ok3[] = {0, 1, 2};
    EXPECT_EQ(ippiSwapChannels_8u_C4IR(img4.data(), img4.step(), IppiSize{5, 4}, nullptr), ippStsNullPtrErr);
    EXPECT_EQ(ippiSwapChannels_8u_C4IR(nullptr, img4.step(), IppiSize{5, 4}, ok4), ippStsNullPtrErr);
    EXPECT_EQ(ippiSwapChannels_8u_C4IR(img4.data(), img4.step(), IppiSize{0, 4}, ok4), ippStsSizeErr);
    // Five pixels of four bytes need 20 bytes a row, so 19 is one short.
    EXPECT_EQ(ippiSwapChannels_8u_C4IR(img4.data(), 19, IppiSize{5, 4}, ok4), ippStsStepErr);
    EXPECT_FALSE(Pictorel::SwapChannels_8u_C3IR(img3.data(), img3.step(), 5, 4, nullptr));
    EXPECT_FALSE(Pictorel::SwapChannels_8u_C3IR(img3.data(), img3.step(), 0, 4, ok3));
    EXPECT_FALSE(Pictorel::SwapChannels_8u_C4IR(img4.data(), img4.step(), 5, 0, ok4));
    {
        // The identity order would change no pixel, yet the call must still report false when its
        // allocation fails. The scope ends the failure before the final comparisons.
        AllocationFailure failing;
        EXPECT_FALSE(Pictorel::SwapChannels_8u_C3IR(img3.data(), img3.step(), 5, 4, ok3));
    }
    EXPECT_TRUE(img4.bytesEqual(before4));
    EXPECT_TRUE(img3.bytesEqual(before3));
}

}  // namespace
