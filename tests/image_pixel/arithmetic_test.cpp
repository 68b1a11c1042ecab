// Integer and float image arithmetic: the documented cases, rounding and
// saturation, division by zero, refused arguments, and every kernel against
// a scalar reference on every dispatch path.
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include <pictorel/Pictorel.h>

#include "platform/arithmetic.h"
#include "platform/saturate.h"
#include "support/exact_reference.h"
#include "support/guarded_image.h"
#include "support/isa.h"

namespace {

using pictorel::test::AllocationFailure;
using pictorel::test::forEachIsa;
using pictorel::test::GuardedImage;
using pictorel::test::Isa;

// Returns the elements row by row, channel values adjacent, so a whole image can be compared in
// one assertion. In a 4-wide single-channel image, pixel (2, 1) is element 6.
template <class T>
std::vector<T> all(const GuardedImage<T>& img)
{
    return img.pixels();
}
// T comes from v unless the caller names it. filled(10, 0.5f) yields floats, but a literal such as
// 150 would yield a vector of int, which does not compare with a vector of unsigned char.
template <class T>
std::vector<T> filled(std::size_t n, T v)
{
    // Parentheses select the count-and-value constructor; braces would prefer the element-list
    // constructor.
    return std::vector<T>(n, v);
}

// ---- documented cases --------------------------------------------------------

TEST(Arithmetic, DocumentedCases)
{
    GuardedImage<unsigned char> s8(4, 2), d8(4, 2);
    // Fills the source with one value, adds the constant and returns the last pixel of the last
    // row, so a kernel that stops short of the end of the image shows up.
    const auto addC8 = [&](unsigned char pixel, unsigned char value, int sf) {
        s8.fill(pixel);
        EXPECT_TRUE(Pictorel::AddC_8u_C1(s8.data(), s8.step(), value, d8.data(), d8.step(), 4, 2, sf));
        return d8.at(3, 1);
    };
    EXPECT_EQ(addC8(200, 100, 0), 255);
    // The sum is scaled before it is saturated: 300 / 2 = 150. Clamping to 255 first would give
    // 128.
    EXPECT_EQ(addC8(200, 100, 1), 150);
    EXPECT_EQ(addC8(2, 1, 1), 2);    // 1.5 -> 2
    EXPECT_EQ(addC8(4, 1, 1), 2);    // 2.5 -> 2
    // A negative scale factor multiplies: 10 * 2^2 = 40.
    EXPECT_EQ(addC8(10, 0, -2), 40);
    s8.fill(100);
    EXPECT_TRUE(Pictorel::MulC_8u_C1(s8.data(), s8.step(), 3, d8.data(), d8.step(), 4, 2, 1));
    EXPECT_EQ(all(d8), filled<unsigned char>(8, 150));
    EXPECT_TRUE(Pictorel::MulC_8u_C1(s8.data(), s8.step(), 3, d8.data(), d8.step(), 4, 2, 0));
    EXPECT_EQ(all(d8), filled<unsigned char>(8, 255));

    GuardedImage<unsigned char> a8(4, 2), b8(4, 2);
    a8.fill(10);
    b8.fill(30);
    // The first source is subtracted from the second: 30 - 10 = 20. With the images swapped below,
    // 10 - 30 = -20 clamps to 0.
    EXPECT_TRUE(Pictorel::Sub_8u_C1(a8.data(), a8.step(), b8.data(), b8.step(), d8.data(), d8.step(), 4, 2, 0));
    EXPECT_EQ(all(d8), filled<unsigned char>(8, 20));
    EXPECT_TRUE(Pictorel::Sub_8u_C1(b8.data(), b8.step(), a8.data(), a8.step(), d8.data(), d8.step(), 4, 2, 0));
    EXPECT_EQ(all(d8), filled<unsigned char>(8, 0));
    // In place, the second image is both the minuend and the destination, so b8 becomes 30 - 10 =
    // 20 while a8 is only read.
    EXPECT_TRUE(Pictorel::Sub_8u_C1I(a8.data(), a8.step(), b8.data(), b8.step(), 4, 2, 0));
    EXPECT_EQ(all(b8), filled<unsigned char>(8, 20));
    a8.fill(10);
    EXPECT_TRUE(Pictorel::AddC_8u_C1I(5, a8.data(), a8.step(), 4, 2, 0));
    EXPECT_EQ(all(a8), filled<unsigned char>(8, 15));

    GuardedImage<short> a16(3, 3), b16(3, 3), d16(3, 3);
    a16.fill(30);
    b16.fill(10);
    // The same order as for 8u, but the signed type keeps the negative result: 10 - 30 = -20.
    EXPECT_TRUE(Pictorel::Sub_16s_C1(a16.data(), a16.step(), b16.data(), b16.step(), d16.data(), d16.step(), 3, 3, 0));
    EXPECT_EQ(all(d16), filled<short>(9, -20));
    // The constant form subtracts the constant from the pixel. b16 still holds 10 here, so the
    // result is again -20.
    EXPECT_TRUE(Pictorel::SubC_16s_C1I(30, b16.data(), b16.step(), 3, 3, 0));
    EXPECT_EQ(all(b16), filled<short>(9, -20));

    GuardedImage<unsigned short> u16(3, 2);
    u16.fill(10);
    EXPECT_TRUE(Pictorel::DivC_16u_C1I(2, u16.data(), u16.step(), 3, 2, 0));
    EXPECT_EQ(all(u16), filled<unsigned short>(6, 5));

    GuardedImage<float> f1(5, 2), f2(5, 2), fd(5, 2);
    f1.fill(4.f);
    f2.fill(2.f);
    // Division follows the order of subtraction, second source over first: 2 / 4 = 0.5. The
    // in-place form below writes that quotient over f2.
    EXPECT_TRUE(Pictorel::Div_32f_C1(f1.data(), f1.step(), f2.data(), f2.step(), fd.data(), fd.step(), 5, 2));
    EXPECT_EQ(all(fd), filled(10, 0.5f));
    EXPECT_TRUE(Pictorel::Div_32f_C1I(f1.data(), f1.step(), f2.data(), f2.step(), 5, 2));
    EXPECT_EQ(all(f2), filled(10, 0.5f));

    // A different factor per channel, applied to an image of ones, makes each result equal its
    // factor, so swapped channels would be noticed. Both spellings of the in-place member must
    // agree.
    const float mul3[3] = {2, 3, 4};
    GuardedImage<float> c3(2, 2, 3), c3r(2, 2, 3);
    c3.fill(1.f);
    c3r.fill(1.f);
    EXPECT_TRUE(Pictorel::MulC_32f_C3I(mul3, c3.data(), c3.step(), 2, 2));
    EXPECT_TRUE(Pictorel::MulC_32f_C3IR(mul3, c3r.data(), c3r.step(), 2, 2));
    for (int x = 0; x < 2; ++x)
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(c3.at(x, 1, c), mul3[c]);
            EXPECT_EQ(c3r.at(x, 1, c), mul3[c]);
        }

    const unsigned char add4[4] = {1, 2, 3, 4};
    GuardedImage<unsigned char> s4(3, 2, 4), d4(3, 2, 4);
    s4.fill(10);
    EXPECT_TRUE(Pictorel::AddC_8u_C4(s4.data(), s4.step(), add4, d4.data(), d4.step(), 3, 2, 0));
    for (int c = 0; c < 4; ++c) EXPECT_EQ(d4.at(2, 1, c), 11 + c);  // the fourth channel too

    // Different seeds give different operands, so a reversed subtraction cannot pass by symmetry.
    // The two members must agree byte for byte, and the last element fixes the direction as second
    // minus first.
    GuardedImage<float> r1(6, 3, 3), r2(6, 3, 3), ra(6, 3, 3), rb(6, 3, 3);
    r1.fillRandom(1);
    r2.fillRandom(2);
    EXPECT_TRUE(Pictorel::Sub_32f_C3(r1.data(), r1.step(), r2.data(), r2.step(), ra.data(), ra.step(), 6, 3));
    EXPECT_TRUE(Pictorel::Sub_32f_C3R(r1.data(), r1.step(), r2.data(), r2.step(), rb.data(), rb.step(), 6, 3));
    EXPECT_TRUE(ra.bytesEqual(rb));
    EXPECT_EQ(ra.at(5, 2, 2), r2.at(5, 2, 2) - r1.at(5, 2, 2));
}

// ---- rounding and saturation ------------------------------------------------

TEST(Arithmetic, RoundingAndSaturationTable)
{
    // One row holds the pixel x, the constant v and the scale factor, with the expected x + v, x -
    // v and x * v after scaling, rounding and saturation.
    struct Case8 {
        unsigned char x, v;
        int sf;
        unsigned char add, sub, mul;
    };
    // The rows with INT_MAX and INT_MIN rule out a plain shift by the factor: -INT_MIN does not
    // fit an int, and shifting by the operand's width or more is undefined. Large positive factors
    // must give 0, large negative ones 255, and a zero result must stay 0 at either extreme.
    const Case8 cases8[] = {
        {2, 1, 1, 2, 0, 1},        // 1.5 -> 2; 0.5 -> 0; 1
        {4, 1, 1, 2, 2, 2},        // 2.5 -> 2; 1.5 -> 2; 2
        {6, 1, 1, 4, 2, 3},        // 3.5 -> 4; 2.5 -> 2; 3
        {255, 255, 0, 255, 0, 255},
        {255, 255, 1, 255, 0, 255},  // 255; 0; 32512.5 -> saturates
        {255, 255, 9, 1, 0, 127},    // 510/512 -> 1; 0; 65025/512 = 127.002
        {255, 255, 10, 0, 0, 64},    // 0.498 -> 0; 63.5 -> 64
        {255, 255, 16, 0, 0, 1},     // 65025/65536 = 0.992 -> 1
        {255, 255, 17, 0, 0, 0},
        {1, 0, -1, 2, 2, 0},
        {1, 0, -7, 128, 128, 0},
        {1, 0, -8, 255, 255, 0},
        {1, 1, 40, 0, 0, 0},
        {1, 1, -40, 255, 0, 255},
        {200, 100, INT_MAX, 0, 0, 0},
        {200, 100, INT_MIN, 255, 255, 255},
        {0, 0, INT_MIN, 0, 0, 0},
    };
    GuardedImage<unsigned char> s(3, 2), d(3, 2);
    for (const Case8& c : cases8) {
        // The casts to int make the trace print numbers; an unsigned char would be streamed as a
        // character.
        SCOPED_TRACE(testing::Message() << int(c.x) << " " << int(c.v) << " sf " << c.sf);
        s.fill(c.x);
        // ASSERT leaves the test if the call fails, because d would then still hold the result of
        // an earlier call and the comparison after it would mean nothing.
        ASSERT_TRUE(Pictorel::AddC_8u_C1(s.data(), s.step(), c.v, d.data(), d.step(), 3, 2, c.sf));
        EXPECT_EQ(d.at(2, 1), c.add);
        ASSERT_TRUE(Pictorel::SubC_8u_C1(s.data(), s.step(), c.v, d.data(), d.step(), 3, 2, c.sf));
        EXPECT_EQ(d.at(2, 1), c.sub);
        ASSERT_TRUE(Pictorel::MulC_8u_C1(s.data(), s.step(), c.v, d.data(), d.step(), 3, 2, c.sf));
        EXPECT_EQ(d.at(2, 1), c.mul);
    }

    // 16u products near 2^32 need more than 32 bits before scaling.
    struct Case16u {
        unsigned short x, v;
        int sf;
        unsigned short mul;
    };
    // 65535 * 65535 = 4294836225 fits an unsigned 32-bit integer but not a signed one. At factor
    // 33, adding the rounding half 2^32 gives 8589803521, which needs 33 bits; a carry lost there
    // would go unnoticed in smaller cases.
    const Case16u cases16u[] = {
        {65535, 65535, 0, 65535},
        {65535, 65535, 16, 65534},   // 4294836225 / 65536 = 65534.00002
        {65535, 65535, 17, 32767},   // 32767.000007
        {65535, 65535, 31, 2},       // 1.99994
        {65535, 65535, 32, 1},       // 0.99997
        {65535, 65535, 33, 0},       // 0.49998
        {65535, 65535, 40, 0},
        {65535, 65535, INT_MAX, 0},
        {65535, 1, -1, 65535},
        {1, 1, -16, 65535},
        {1, 1, -40, 65535},
        {1, 1, INT_MIN, 65535},
        {0, 65535, INT_MIN, 0},
        {65535, 2, 1, 65535},
        {65535, 3, 2, 49151},        // 196605 / 4 = 49151.25
        {3, 1, 1, 2},                // 1.5 -> 2
        {5, 1, 1, 2},                // 2.5 -> 2
        {32768, 32768, 15, 32768},   // 2^30 / 2^15
        {65535, 65534, 16, 65533},   // 4294770690 / 65536 = 65533.0000
    };
    GuardedImage<unsigned short> su(2, 2), du(2, 2), sv(2, 2);
    for (const Case16u& c : cases16u) {
        SCOPED_TRACE(testing::Message() << c.x << " * " << c.v << " sf " << c.sf);
        su.fill(c.x);
        sv.fill(c.v);
        ASSERT_TRUE(Pictorel::MulC_16u_C1(su.data(), su.step(), c.v, du.data(), du.step(), 2, 2, c.sf));
        EXPECT_EQ(du.at(1, 1), c.mul);
        // The two-image form gets the same pair of values with the operands exchanged.
        // Multiplication commutes, so the expected value is the same as for the constant form.
        ASSERT_TRUE(Pictorel::Mul_16u_C1(sv.data(), sv.step(), su.data(), su.step(), du.data(), du.step(), 2, 2, c.sf));
        EXPECT_EQ(du.at(1, 1), c.mul);
    }

    // 16s extremes and negative ties.
    struct Case16s {
        short x, v;
        int sf;
        short add, sub, mul, div;
    };
    // The div column is x / v. The negative ties separate rounding to even from an arithmetic
    // right shift, which rounds down: -5 / 2 = -2.5 must give -2, not -3. In the row {1, 1, -14},
    // the sum 2 * 16384 = 32768 is one past the maximum and saturates to 32767, while the product
    // 16384 still fits.
    const Case16s cases16s[] = {
        {-5, 0, 1, -2, -2, 0, -32768},        // -2.5 -> -2; -5 / 0
        {-3, 0, 1, -2, -2, 0, -32768},        // -1.5 -> -2
        {-32768, -32768, 0, -32768, 0, 32767, 1},
        {-32768, -32768, 1, -32768, 0, 32767, 0},     // mul 2^29 saturates; div 0.5 -> 0
        {-32768, -32768, 15, -2, 0, 32767, 0},        // -65536/32768; 2^30/2^15 = 32768 saturates
        {-32768, -32768, 16, -1, 0, 16384, 0},
        {-32768, -32768, 30, 0, 0, 1, 0},
        {-32768, -32768, 31, 0, 0, 0, 0},             // 2^30 / 2^31 = 0.5 -> 0
        {-32768, 32767, 0, -1, -32768, -32768, -1},   // -32768 / 32767 = -1.00003
        {32767, -32768, 0, -1, 32767, -32768, -1},    // 32767 / -32768 = -0.99997 -> -1
        {32767, -32768, 16, 0, 1, -16384, 0},         // sub 0.99998; mul -16383.5 -> -16384
        {-1, 1, -15, 0, -32768, -32768, -32768},
        {-1, 1, -16, 0, -32768, -32768, -32768},
        {1, 1, -14, 32767, 0, 16384, 16384},
        {-7, 3, INT_MIN, -32768, -32768, -32768, -32768},
        {-7, 3, INT_MAX, 0, 0, 0, 0},
        {-7, 2, 0, -5, -9, -14, -4},                  // -3.5 -> -4
        {-9, 2, 0, -7, -11, -18, -4},                 // -4.5 -> -4
        {-7, 2, 40, 0, 0, 0, 0},
        {-7, 2, -40, -32768, -32768, -32768, -32768},
    };
    // vs carries v as a whole image, since Mul and Div are called here in their two-image form.
    GuardedImage<short> ss(2, 2), ds(2, 2), vs(2, 2);
    for (const Case16s& c : cases16s) {
        SCOPED_TRACE(testing::Message() << c.x << " op " << c.v << " sf " << c.sf);
        ss.fill(c.x);
        vs.fill(c.v);
        ASSERT_TRUE(Pictorel::AddC_16s_C1(ss.data(), ss.step(), c.v, ds.data(), ds.step(), 2, 2, c.sf));
        EXPECT_EQ(ds.at(1, 1), c.add);
        ASSERT_TRUE(Pictorel::SubC_16s_C1(ss.data(), ss.step(), c.v, ds.data(), ds.step(), 2, 2, c.sf));
        EXPECT_EQ(ds.at(1, 1), c.sub);
        ASSERT_TRUE(Pictorel::Mul_16s_C1(ss.data(), ss.step(), vs.data(), vs.step(), ds.data(), ds.step(), 2, 2, c.sf));
        EXPECT_EQ(ds.at(1, 1), c.mul);
        // Div: the second source over the first.
        EXPECT_EQ(Pictorel::Div_16s_C1(vs.data(), vs.step(), ss.data(), ss.step(), ds.data(), ds.step(), 2, 2, c.sf),
                  c.v != 0);
        // The value is checked even when the call returned false: with v = 0, as in the first row,
        // -5 / 0 must still have been written as -32768.
        EXPECT_EQ(ds.at(1, 1), c.div);
    }
}

// ---- division by zero ---------------------------------------------------------

TEST(Arithmetic, ZeroDivisorsWriteEveryElementAndReportFalse)
{
    // 8u: a zero in the divisor (the first source) saturates, 0/0 gives 0.
    GuardedImage<unsigned char> div(4, 2), num(4, 2), q(4, 2);
    // 9 / 2 = 4.5 is the ordinary quotient. The changes below place 9 / 0 at element 1 and 0 / 0
    // at element 6, in different rows.
    div.fill(2);
    num.fill(9);
    div.at(1, 0) = 0;
    div.at(2, 1) = 0;
    num.at(2, 1) = 0;
    // False here does not mean that nothing was written, unlike a refused argument: the call
    // completes the image and reports that it met a zero divisor.
    EXPECT_FALSE(Pictorel::Div_8u_C1(div.data(), div.step(), num.data(), num.step(), q.data(), q.step(), 4, 2, 0));
    EXPECT_EQ(q.pixels(), (std::vector<unsigned char>{4, 255, 4, 4, 4, 4, 0, 4}));  // 4.5 -> 4
    EXPECT_TRUE(q.guardsIntact());
    EXPECT_FALSE(Pictorel::Div_8u_C1(div.data(), div.step(), num.data(), num.step(), q.data(), q.step(), 4, 2, 3));
    EXPECT_EQ(q.at(1, 0), 255);  // saturation whatever the scale factor
    EXPECT_EQ(q.at(0, 0), 1);    // 4.5 / 8 = 0.5625
    // In place as well.
    EXPECT_FALSE(Pictorel::Div_8u_C1I(div.data(), div.step(), num.data(), num.step(), 4, 2, 0));
    // This call overwrites the numerators, so it comes after the checks that read them. The result
    // must equal the out-of-place one at factor 0.
    EXPECT_EQ(num.pixels(), (std::vector<unsigned char>{4, 255, 4, 4, 4, 4, 0, 4}));

    // 16s: positive over zero is the maximum, negative the minimum.
    GuardedImage<short> sd(3, 1), sn(3, 1), sq(3, 1);
    sd.fill(0);
    sn.at(0, 0) = 5;
    sn.at(1, 0) = -5;
    sn.at(2, 0) = 0;
    EXPECT_FALSE(Pictorel::Div_16s_C1(sd.data(), sd.step(), sn.data(), sn.step(), sq.data(), sq.step(), 3, 1, -2));
    EXPECT_EQ(sq.pixels(), (std::vector<short>{32767, -32768, 0}));
    // At this factor a finite quotient would scale to 0, but the results over zero keep their
    // extreme values, because scaling does not apply to them.
    EXPECT_FALSE(Pictorel::Div_16s_C1(sd.data(), sd.step(), sn.data(), sn.step(), sq.data(), sq.step(), 3, 1, INT_MAX));
    EXPECT_EQ(sq.pixels(), (std::vector<short>{32767, -32768, 0}));

    GuardedImage<unsigned short> ud(2, 1), un(2, 1), uq(2, 1);
    ud.at(0, 0) = 0;
    ud.at(1, 0) = 7;
    un.fill(70);
    EXPECT_FALSE(Pictorel::Div_16u_C1(ud.data(), ud.step(), un.data(), un.step(), uq.data(), uq.step(), 2, 1, 1));
    // 70 / 0 saturates to 65535, and 70 / 7 = 10 is halved by the scale factor to 5.
    EXPECT_EQ(uq.pixels(), (std::vector<unsigned short>{65535, 5}));

    // 32f: IEEE infinities and NaN.
    GuardedImage<float> fd(4, 1, 3), fn(4, 1, 3), fq(4, 1, 3);
    fd.fill(2.f);
    fn.fill(3.f);
    // The zeros sit in different channels of different pixels, so a check that looked at only one
    // channel would miss some. The sign of the zero matters: 3 / -0 is negative infinity.
    fd.at(1, 0, 2) = 0.f;
    fd.at(2, 0, 0) = -0.f;
    fn.at(3, 0, 1) = 0.f;
    fd.at(3, 0, 1) = 0.f;
    EXPECT_FALSE(Pictorel::Div_32f_C3(fd.data(), fd.step(), fn.data(), fn.step(), fq.data(), fq.step(), 4, 1));
    EXPECT_EQ(fq.at(0, 0, 0), 1.5f);
    EXPECT_EQ(fq.at(1, 0, 2), std::numeric_limits<float>::infinity());
    EXPECT_EQ(fq.at(2, 0, 0), -std::numeric_limits<float>::infinity());
    // NaN compares unequal to itself, so it needs isnan. The next channel of the same pixel must
    // still be an ordinary quotient.
    EXPECT_TRUE(std::isnan(fq.at(3, 0, 1)));
    EXPECT_EQ(fq.at(3, 0, 2), 1.5f);
}

// Unlike a zero in a divisor image, a zero constant refuses the whole call, even if only one
// channel has it. That requires all channels to be checked before the first pixel is written.
TEST(Arithmetic, DivCByZeroIsRefusedBeforeWriting)
{
    const unsigned char v3[3] = {2, 0, 2};
    const unsigned char v4[4] = {1, 1, 1, 0};
    GuardedImage<unsigned char> s(3, 2, 3), d(3, 2, 3), s4(3, 2, 4), d4(3, 2, 4);
    s.fill(10);
    s4.fill(10);
    // Copies taken before the calls; comparing against them proves that a refused call left the
    // image unchanged. s needs one too, because it is the destination of the in-place call.
    const GuardedImage<unsigned char> d0 = d, s0 = s, d40 = d4;
    EXPECT_FALSE(Pictorel::DivC_8u_C3(s.data(), s.step(), v3, d.data(), d.step(), 3, 2, 0));
    EXPECT_TRUE(d.bytesEqual(d0));
    EXPECT_FALSE(Pictorel::DivC_8u_C3I(v3, s.data(), s.step(), 3, 2, 0));
    EXPECT_TRUE(s.bytesEqual(s0));
    EXPECT_FALSE(Pictorel::DivC_8u_C4(s4.data(), s4.step(), v4, d4.data(), d4.step(), 3, 2, 0));
    EXPECT_TRUE(d4.bytesEqual(d40));
    // The ippi function reports the refusal as ippStsDivByZeroErr, a different status from the
    // ippStsDivByZero that a completed division by an image returns.
    EXPECT_EQ(ippiDivC_8u_C3RSfs(s.data(), s.step(), v3, d.data(), d.step(), {3, 2}, 0), ippStsDivByZeroErr);

    GuardedImage<short> a(2, 2), b(2, 2);
    a.fill(3);
    const GuardedImage<short> b0 = b;
    EXPECT_FALSE(Pictorel::DivC_16s_C1(a.data(), a.step(), 0, b.data(), b.step(), 2, 2, 0));
    EXPECT_TRUE(b.bytesEqual(b0));
    GuardedImage<unsigned short> ua(2, 2), ub(2, 2);
    const GuardedImage<unsigned short> ub0 = ub;
    EXPECT_FALSE(Pictorel::DivC_16u_C1(ua.data(), ua.step(), 0, ub.data(), ub.step(), 2, 2, 0));
    EXPECT_TRUE(ub.bytesEqual(ub0));

    // Negative zero compares equal to zero, so the third channel must cause a refusal too.
    const float f3[3] = {1.f, 1.f, -0.f};
    GuardedImage<float> fa(2, 2, 3), fb(2, 2, 3), fc(2, 2), fe(2, 2);
    fa.fill(1.f);
    const GuardedImage<float> fb0 = fb, fe0 = fe;
    EXPECT_FALSE(Pictorel::DivC_32f_C3(fa.data(), fa.step(), f3, fb.data(), fb.step(), 2, 2));
    EXPECT_TRUE(fb.bytesEqual(fb0));
    EXPECT_FALSE(Pictorel::DivC_32f_C1(fc.data(), fc.step(), 0.f, fe.data(), fe.step(), 2, 2));
    EXPECT_TRUE(fe.bytesEqual(fe0));
}

// ---- refused arguments ------------------------------------------------------

TEST(Arithmetic, BadArgumentsWriteNothing)
{
    GuardedImage<unsigned char> s(8, 4, 3), t(8, 4, 3), d(8, 4, 3);
    s.fillRandom(3);
    t.fillRandom(4);
    const GuardedImage<unsigned char> d0 = d, t0 = t;
    // No channel is 0, so the in-place DivC call below can only be refused for its bad argument,
    // not for a zero divisor.
    const unsigned char v[3] = {1, 2, 3};
    const int st = s.step();
    struct Bad {
        const char* what;
        const unsigned char *src, *value;
        unsigned char* dst;
        int srcStep, dstStep, width, height;
        IppStatus status;
    };
    // Each row breaks exactly one argument, so the expected status is unambiguous. A row of 8
    // pixels with 3 channels takes 24 bytes, which makes a step of 23 one byte too short.
    const Bad cases[] = {
        {"null source", nullptr, v, d.data(), st, st, 8, 4, ippStsNullPtrErr},
        {"null destination", s.data(), v, nullptr, st, st, 8, 4, ippStsNullPtrErr},
        {"null constant", s.data(), nullptr, d.data(), st, st, 8, 4, ippStsNullPtrErr},
        {"width 0", s.data(), v, d.data(), st, st, 0, 4, ippStsSizeErr},
        {"height 0", s.data(), v, d.data(), st, st, 8, 0, ippStsSizeErr},
        {"negative width", s.data(), v, d.data(), st, st, -3, 4, ippStsSizeErr},
        {"source step 0", s.data(), v, d.data(), 0, st, 8, 4, ippStsStepErr},
        {"negative destination step", s.data(), v, d.data(), st, -st, 8, 4, ippStsStepErr},
        {"step shorter than a row", s.data(), v, d.data(), 23, st, 8, 4, ippStsStepErr},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.what);
        // The status is checked on the ippi function because the members return only true or
        // false.
        EXPECT_EQ(ippiAddC_8u_C3RSfs(c.src, c.srcStep, c.value, c.dst, c.dstStep, {c.width, c.height}, 0), c.status);
        EXPECT_FALSE(Pictorel::AddC_8u_C3(c.src, c.srcStep, c.value, c.dst, c.dstStep, c.width, c.height, 0));
        // The two-image form has no constant, so a null constant is turned into a null second
        // source; every case then still carries its fault.
        EXPECT_FALSE(Pictorel::Sub_8u_C3(c.src, c.srcStep, c.value ? s.data() : nullptr, st, c.dst, c.dstStep,
                                         c.width, c.height, 0));
        // In place: the same fault on the operand or the caller's image.
        unsigned char* srcDst = c.src && c.dst ? t.data() : nullptr;
        // The in-place members take one image for source and destination, so the two faults are
        // merged. srcDst is null if either pointer is, and the smaller step is the bad one in each
        // step case: 0, -st and 23 are all below st.
        const int srcDstStep = c.srcStep < c.dstStep ? c.srcStep : c.dstStep;
        EXPECT_FALSE(Pictorel::DivC_8u_C3I(c.value, srcDst, srcDstStep, c.width, c.height, 0));
        EXPECT_FALSE(Pictorel::Mul_8u_C3I(c.value ? c.src : nullptr, c.srcStep, srcDst, srcDstStep, c.width,
                                          c.height, 0));
        // Compared inside the loop, so that the trace names the case that wrote something.
        EXPECT_TRUE(d.bytesEqual(d0));
        EXPECT_TRUE(t.bytesEqual(t0));
    }

    GuardedImage<float> f(4, 4), g(4, 4);
    const GuardedImage<float> g0 = g;
    EXPECT_FALSE(Pictorel::Add_32f_C1(f.data(), f.step(), nullptr, f.step(), g.data(), g.step(), 4, 4));
    EXPECT_FALSE(Pictorel::Add_32f_C1(f.data(), f.step(), f.data(), 0, g.data(), g.step(), 4, 4));
    EXPECT_FALSE(Pictorel::AddC_32f_C1I(1.f, g.data(), g.step(), 4, 0));
    // Width 1 with three channels stays inside the 4-wide single-channel g, so the null constant
    // is the only fault.
    EXPECT_FALSE(Pictorel::SubC_32f_C3I(nullptr, g.data(), g.step(), 1, 4));
    EXPECT_TRUE(g.bytesEqual(g0));

    // No temporary: the in-place member writes nothing.
    {
        // The arguments of both calls are valid, so false can only come from the failed
        // allocation. The inner scope ends the failure before the comparisons below.
        AllocationFailure failing;
        EXPECT_FALSE(Pictorel::AddC_32f_C1I(1.f, g.data(), g.step(), 4, 4));
        EXPECT_FALSE(Pictorel::Add_8u_C3I(s.data(), s.step(), t.data(), t.step(), 8, 4, 0));
    }
    EXPECT_TRUE(g.bytesEqual(g0));
    EXPECT_TRUE(t.bytesEqual(t0));
}

// ---- every kernel against a scalar reference, on every path -----------------


template <class T>
T referenceInt(char op, T x, T y, int sf)
{
    // Widened before the operation: two unsigned shorts promote to int, and 65535 * 65535 would
    // overflow it.
    const std::int64_t a = x, b = y;
    switch (op) {
    case '+': return pictorel::test::exactScaled<T>(a + b, 1, sf);
    case '-': return pictorel::test::exactScaled<T>(a - b, 1, sf);
    case '*': return pictorel::test::exactScaled<T>(a * b, 1, sf);
    default: return pictorel::test::exactQuotient<T>(a, b, sf);
    }
}

// One float operation, rounded once, is the exact result the kernels must reproduce. IEEE division
// gives infinities and NaN over zero, so zero divisors need no special case.
float referenceFloat(char op, float x, float y)
{
    switch (op) {
    case '+': return x + y;
    case '-': return x - y;
    case '*': return x * y;
    default: return x / y;
    }
}

// Runs one kernel pair (constant and two-image form) on random data with
// many scale factors on every path, checks each element against the
// reference, and checks that every path gives the same bytes.
template <class T, int C, class KC, class K2>
void checkAgainstReference(char op, KC kernelC, K2 kernel2, std::uint32_t seed)
{
    // 67 leaves a tail after blocks of 8, 16, 32 or 64 single-channel elements, so remainder code
    // runs too. The width must stay at least 64, because the float specials fill 64 elements of
    // row 0.
    const int w = 67, h = 3;
    GuardedImage<T> s1(w, h, C, 8), s2(w, h, C, 24), d(w, h, C, 40);
    s1.fillRandom(seed);
    s2.fillRandom(seed + 1);
    if constexpr (std::is_floating_point_v<T>) {
        // Specials: zeros, signed zeros, infinities and NaN in both operands.
        const T specials[] = {0.f, -0.f, std::numeric_limits<T>::infinity(), -std::numeric_limits<T>::infinity(),
                              std::numeric_limits<T>::quiet_NaN(), std::numeric_limits<T>::denorm_min(), 1e-30f, 3e38f};
        // Every special meets every other as left and right operand, as in 0 * infinity = NaN or
        // 3e38 * 3e38, which overflows to infinity.
        for (int i = 0; i < 8; ++i)
            for (int j = 0; j < 8; ++j) {
                s1.row(0)[i * 8 + j] = specials[i];
                s2.row(0)[i * 8 + j] = specials[j];
            }
    } else {
        // Small values and zeros, so that ties and zero divisors occur.
        for (int x = 0; x < w * C; ++x) {
            // The periods 5 and 11 share no factor, so all 55 pairs occur within the 67 elements.
            // The signed ranges are -2 to 2 and -5 to 5, the unsigned ones 0 to 4 and 0 to 10.
            s1.row(1)[x] = static_cast<T>(x % 5 - (std::is_signed_v<T> ? 2 : 0));
            s2.row(1)[x] = static_cast<T>(x % 11 - (std::is_signed_v<T> ? 5 : 0));
        }
        // Extreme operands: for 16s the first pair multiplies to 2^30, and the second subtracts to
        // -65535. For unsigned types the minimum is 0, so the first pair divides 0 by 0.
        s1.row(2)[0] = std::numeric_limits<T>::min();
        s2.row(2)[0] = std::numeric_limits<T>::min();
        s1.row(2)[1] = std::numeric_limits<T>::max();
        s2.row(2)[1] = std::numeric_limits<T>::min();
    }
    // Float kernels take no scale factor, so they run once with 0.
    std::vector<int> factors{0};
    if constexpr (std::is_integral_v<T>) factors = {0, 1, 2, 3, 7, 15, 16, 17, 31, 33, 40, INT_MAX, -1, -2, -9, -16, -40, INT_MIN};
    T constant[C];
    // Zero is replaced by 3, since a zero constant would make DivC refuse and leave d without
    // results to compare. For 8u with three channels, elements 9, 10 and 11 hold 9, 10 and 0, so
    // the constant becomes 9, 10, 3.
    for (int c = 0; c < C; ++c) constant[c] = s2.at(3, 1, c) == T(0) ? T(3) : s2.at(3, 1, c);
    for (int sf : factors) {
        SCOPED_TRACE(testing::Message() << "op " << op << " sf " << sf);
        for (int form = 0; form < 2; ++form) {
            // Bytes from the first path, kept for comparison with the later ones. They start empty
            // for each factor and form, since the results differ between those.
            std::vector<unsigned char> first;
            forEachIsa([&](Isa) {
                IppStatus status;
                if (form == 0) status = kernelC(s1.data(), s1.step(), constant, d.data(), d.step(), IppiSize{w, h}, sf);
                else status = kernel2(s1.data(), s1.step(), s2.data(), s2.step(), d.data(), d.step(), IppiSize{w, h}, sf);
                bool anyZero = false;
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w * C; ++x) {
                        const T a = s1.row(y)[x];
                        const T b = form == 0 ? constant[x % C] : s2.row(y)[x];
                        // Two-image subtraction and division: second source op first.
                        const bool reversed = form == 1 && (op == '-' || op == '/');
                        const T xv = reversed ? b : a, yv = reversed ? a : b;
                        // Tested after the operands are put in order, so it looks at the real
                        // divisor, which is the s1 element in the two-image form. Negative zero
                        // counts as zero. The constant form never divides by zero here.
                        anyZero |= yv == T(0);
                        T expect;
                        if constexpr (std::is_floating_point_v<T>) expect = referenceFloat(op, xv, yv);
                        else expect = referenceInt<T>(op, xv, yv, sf);
                        const T got = d.row(y)[x];
                        // Compares bits rather than values: a correct NaN would fail ==, and a
                        // zero of the wrong sign would pass it.
                        if (std::memcmp(&got, &expect, sizeof(T)) != 0) {
                            // The unary plus promotes 8-bit values to int, so they print as
                            // numbers.
                            ADD_FAILURE() << "form " << form << " at " << x << "," << y << ": " << +xv << " op " << +yv
                                          << " gives " << +got << ", expected " << +expect;
                            // Leaves the lambda only, so one mismatch is reported for this path
                            // and its remaining checks are skipped.
                            return;
                        }
                    }
                EXPECT_EQ(status, op == '/' && anyZero ? ippStsDivByZero : ippStsNoErr);
                EXPECT_TRUE(d.guardsIntact());
                const auto px = d.pixels();
                // Raw bytes are compared because float vectors containing NaN would never compare
                // equal.
                std::vector<unsigned char> bytes(reinterpret_cast<const unsigned char*>(px.data()),
                                                 reinterpret_cast<const unsigned char*>(px.data() + px.size()));
                if (first.empty()) first = bytes;
                else EXPECT_EQ(bytes, first) << "paths differ";
            });
        }
    }
}

// Adapters to the common signature of checkAgainstReference.
template <class K>
auto constantIgnoringScale(K k)
{
    // Drops the scale factor, which the float kernels lack. k is captured by value because the
    // lambda outlives this function's parameter.
    return [k](const float* s, int st, const float* v, float* d, int dst, IppiSize roi, int) { return k(s, st, v, d, dst, roi); };
}
// Single-channel kernels take the constant itself, not an array, so the only element is passed.
// The auto parameters let one adapter serve 8u, 16u and 16s.
template <class K>
auto constantByValue(K k)
{
    return [k](auto s, int st, auto v, auto d, int dst, IppiSize roi, int sf) { return k(s, st, v[0], d, dst, roi, sf); };
}

TEST(Arithmetic, KernelsMatchTheScalarReferenceOnEveryPath)
{
    std::uint32_t seed = 100;
    // The constant forms come first, then the two-image forms in the same order of types. The
    // order must match PICTOREL_RUN: the three- and four-channel 8u kernels share a signature, so
    // swapping them would still compile.
    const auto run = [&](char sym, auto c1, auto c3, auto c4, auto u16c, auto s16c, auto f1c, auto f3c,
                         auto i1, auto i3, auto i4, auto u16, auto s16, auto f1, auto f3) {
        checkAgainstReference<Ipp8u, 1>(sym, constantByValue(c1), i1, seed++);
        checkAgainstReference<Ipp8u, 3>(sym, c3, i3, seed++);
        checkAgainstReference<Ipp8u, 4>(sym, c4, i4, seed++);
        checkAgainstReference<Ipp16u, 1>(sym, constantByValue(u16c), u16, seed++);
        checkAgainstReference<Ipp16s, 1>(sym, constantByValue(s16c), s16, seed++);
        // This kernel needs both adaptations at once, the constant by value and no scale factor,
        // so it gets its own lambda.
        checkAgainstReference<Ipp32f, 1>(
            sym, [f1c](const float* s, int st, const float* v, float* d, int dst, IppiSize roi, int) { return f1c(s, st, v[0], d, dst, roi); },
            [f1](const float* a, int sa, const float* b, int sb, float* d, int sd, IppiSize roi, int) { return f1(a, sa, b, sb, d, sd, roi); },
            seed++);
        checkAgainstReference<Ipp32f, 3>(
            sym, constantIgnoringScale(f3c),
            [f3](const float* a, int sa, const float* b, int sb, float* d, int sd, IppiSize roi, int) { return f3(a, sa, b, sb, d, sd, roi); },
            seed++);
    };
// Pastes Op into the function names, so Add gives ippiAddC_8u_C1RSfs and ippiAdd_8u_C1RSfs. sym
// selects the matching reference operation and must agree with Op.
#define PICTOREL_RUN(Op, sym)                                                                                  \
    run(sym, ippi##Op##C_8u_C1RSfs, ippi##Op##C_8u_C3RSfs, ippi##Op##C_8u_C4RSfs, ippi##Op##C_16u_C1RSfs,       \
        ippi##Op##C_16s_C1RSfs, ippi##Op##C_32f_C1R, ippi##Op##C_32f_C3R, ippi##Op##_8u_C1RSfs,                \
        ippi##Op##_8u_C3RSfs, ippi##Op##_8u_C4RSfs, ippi##Op##_16u_C1RSfs, ippi##Op##_16s_C1RSfs,              \
        ippi##Op##_32f_C1R, ippi##Op##_32f_C3R)
    PICTOREL_RUN(Add, '+');
    PICTOREL_RUN(Sub, '-');
    PICTOREL_RUN(Mul, '*');
    // Any symbol other than +, - and * means division in the references, and '/' is also what
    // makes the check expect ippStsDivByZero.
    PICTOREL_RUN(Div, '/');
#undef PICTOREL_RUN
}

}  // namespace
