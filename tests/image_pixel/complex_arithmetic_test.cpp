// Complex32f image arithmetic: the documented cases, checked arguments (no
// row written for a null pointer or an empty region), the temporary, and the
// row kernels against references on every dispatch path.
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <pictorel/Pictorel.h>

#include "platform/complex_arithmetic.h"
#include "support/compare.h"
#include "support/guarded_image.h"
#include "support/isa.h"

namespace {

using pictorel::test::AllocationFailure;
using pictorel::test::forEachIsa;
using pictorel::test::GuardedImage;
using pictorel::test::Isa;
using Image = GuardedImage<Complex32f>;

constexpr float kInf = std::numeric_limits<float>::infinity();

// Small cases with results that can be worked out by hand fix the argument order, which the later
// tests take for granted.
TEST(ComplexArithmetic, DocumentedCases)
{
    Image a(1, 1), b(1, 1), d(1, 1);
    a.at(0, 0) = {1, 1};
    b.at(0, 0) = {5, 2};
    // The first source is the subtrahend, so the result is (5, 2) - (1, 1) = (4, 1). Swapped
    // operands would give (-4, -1).
    EXPECT_TRUE(Pictorel::Sub_32fc_C1(a.data(), a.step(), b.data(), b.step(), d.data(), d.step(), 1, 1));
    EXPECT_EQ(d.at(0, 0), (Complex32f{4, 1}));
    // In place, b is both the minuend and the destination, so it has to be set again before the
    // next case.
    EXPECT_TRUE(Pictorel::Sub_32fc_C1I(a.data(), a.step(), b.data(), b.step(), 1, 1));
    EXPECT_EQ(b.at(0, 0), (Complex32f{4, 1}));

    a.at(0, 0) = {0, 1};
    b.at(0, 0) = {1, 0};
    // The divisor also comes first: 1 / i = -i, while the swapped quotient would be +i.
    EXPECT_TRUE(Pictorel::Div_32fc_C1(a.data(), a.step(), b.data(), b.step(), d.data(), d.step(), 1, 1));
    EXPECT_EQ(d.at(0, 0), (Complex32f{0, -1}));
    EXPECT_TRUE(Pictorel::Div_32fc_C1I(a.data(), a.step(), b.data(), b.step(), 1, 1));
    EXPECT_EQ(b.at(0, 0), (Complex32f{0, -1}));

    b.at(0, 0) = {2, 3};
    EXPECT_TRUE(Pictorel::MulC_32fc_C1I({0, 1}, b.data(), b.step(), 1, 1));
    EXPECT_EQ(b.at(0, 0), (Complex32f{-3, 2}));

    b.at(0, 0) = {2, 3};
    EXPECT_TRUE(Pictorel::AddC_32fc_C1(b.data(), b.step(), {1, -1}, d.data(), d.step(), 1, 1));
    EXPECT_EQ(d.at(0, 0), (Complex32f{3, 2}));
    // b still holds (2, 3) because AddC wrote to d, so this gives (2, 3) - (1, -1) = (1, 4). The
    // DivC below goes on from that value: (1 + 4i) / 2i = 2 - 0.5i.
    EXPECT_TRUE(Pictorel::SubC_32fc_C1I({1, -1}, b.data(), b.step(), 1, 1));
    EXPECT_EQ(b.at(0, 0), (Complex32f{1, 4}));
    EXPECT_TRUE(Pictorel::DivC_32fc_C1I({0, 2}, b.data(), b.step(), 1, 1));
    EXPECT_EQ(b.at(0, 0), (Complex32f{2, -0.5f}));

    // The documented steps: width 5 gives a temporary step of 64 against
    // 40 and 48 of the caller's images.
    Image src(5, 3, 1, 0), img(5, 3, 1, 8), ref(5, 3, 1, 0), old(5, 3, 1, 0);
    // Five pixels of 8 bytes make 40, and the 8 bytes of padding make 48. The assertions stop the
    // test if the layout no longer gives the steps this case is about.
    ASSERT_EQ(src.step(), 40);
    ASSERT_EQ(img.step(), 48);
    src.fillRandom(5);
    img.fillRandom(6);
    // The in-place call overwrites its dividend, so a copy is kept for the out-of-place reference.
    // It is copied row by row because the steps differ, 48 against 40.
    for (int y = 0; y < 3; ++y) std::memcpy(old.row(y), img.row(y), img.rowBytes());
    EXPECT_TRUE(Pictorel::Div_32fc_C1(src.data(), src.step(), old.data(), old.step(), ref.data(), ref.step(), 5, 3));
    EXPECT_TRUE(Pictorel::Div_32fc_C1I(src.data(), src.step(), img.data(), img.step(), 5, 3));
    EXPECT_EQ(img.pixels(), ref.pixels());
    EXPECT_TRUE(img.guardsIntact());
}

// A zero constant divisor is an error status in the row kernel, yet the member reports true and
// leaves the destination as it was.
TEST(ComplexArithmetic, DivCByZeroWritesNothingAndReportsTrue)
{
    Image s(4, 3), d(4, 3);
    s.fillRandom(1);
    const Image d0 = d, s0 = s;
    EXPECT_TRUE(Pictorel::DivC_32fc_C1(s.data(), s.step(), {0, 0}, d.data(), d.step(), 4, 3));
    EXPECT_TRUE(d.bytesEqual(d0));
    // The negative zero in the imaginary part still counts as a zero divisor. In place, the
    // caller's pixels must survive unchanged.
    EXPECT_TRUE(Pictorel::DivC_32fc_C1I({0, -0.f}, s.data(), s.step(), 4, 3));
    EXPECT_TRUE(s.bytesEqual(s0));
    Ipp32fc row[4];
    EXPECT_EQ(ippsDivC_32fc(reinterpret_cast<const Ipp32fc*>(s.data()), Ipp32fc{0, 0}, row, 4), ippStsDivByZeroErr);
}

// Unlike a zero constant, a zero inside a divisor image does not stop the work: that pixel gets
// infinities or NaN, and its neighbours get their normal quotients.
TEST(ComplexArithmetic, ZeroDivisorElementsGiveInfinitiesOrNaN)
{
    Image divisor(3, 2), dividend(3, 2), q(3, 2);
    divisor.fill({2, 0});
    dividend.fill({4, 2});
    divisor.at(1, 0) = {0, 0};
    dividend.at(1, 0) = {1, 0};
    divisor.at(2, 1) = {-0.f, 0};
    dividend.at(2, 1) = {-2, 3};
    EXPECT_TRUE(Pictorel::Div_32fc_C1(divisor.data(), divisor.step(), dividend.data(), dividend.step(), q.data(),
                                      q.step(), 3, 2));
    EXPECT_EQ(q.at(0, 0), (Complex32f{2, 1}));
    // The parts of the dividend behave as if divided by +0: 1/0 is infinity and 0/0 is NaN. At (2,
    // 1) the same rule turns (-2, 3) into (-inf, inf), even though the divisor's real part is -0.
    EXPECT_EQ(q.at(1, 0).re, kInf);
    EXPECT_TRUE(std::isnan(q.at(1, 0).im));
    EXPECT_EQ(q.at(2, 1), (Complex32f{-kInf, kInf}));
    EXPECT_EQ(q.at(1, 1), (Complex32f{2, 1}));  // the rows go on
    Ipp32fc out[3];
    // The first row holds a zero divisor at x = 1. The array form answers with the warning
    // ippStsDivByZero, not the ippStsDivByZeroErr that a zero constant gives.
    EXPECT_EQ(ippsDiv_32fc(reinterpret_cast<const Ipp32fc*>(divisor.data()),
                           reinterpret_cast<const Ipp32fc*>(dividend.data()), out, 3),
              ippStsDivByZero);
}

// Each member with its pointers, width and height chosen by the case.
struct Call {
    std::string name;
    bool usesA, usesB;  // whether the member takes the first and second source
    // One signature serves the four forms. Adapters ignore the sources their member does not take,
    // and in-place forms use d as both operand and result.
    std::function<bool(const Complex32f* a, const Complex32f* b, Complex32f* d, int w, int h)> run;
};

// Builds 16 entries, four operations in four forms. The one byte step applies to all the images of
// a call, so a caller must pass images that share it. The lambdas capture it by value and stay
// valid after the return.
std::vector<Call> everyMember(int step)
{
    std::vector<Call> calls;
// A macro is needed because op becomes both text for the name and part of the member's identifier.
// Its last statement has no semicolon; the line that uses the macro supplies it.
#define PICTOREL_COMPLEX_CALLS(op)                                                                          \
    calls.push_back({#op "C_32fc_C1", true, false, [step](const Complex32f* a, const Complex32f*, Complex32f* d, int w, int h) { \
                         return Pictorel::op##C_32fc_C1(a, step, Complex32f{1, 2}, d, step, w, h);              \
                     }});                                                                                   \
    calls.push_back({#op "C_32fc_C1I", false, false, [step](const Complex32f*, const Complex32f*, Complex32f* d, int w, int h) { \
                         return Pictorel::op##C_32fc_C1I(Complex32f{1, 2}, d, step, w, h);                      \
                     }});                                                                                   \
    calls.push_back({#op "_32fc_C1", true, true, [step](const Complex32f* a, const Complex32f* b, Complex32f* d, int w, int h) { \
                         return Pictorel::op##_32fc_C1(a, step, b, step, d, step, w, h);                        \
                     }});                                                                                   \
    calls.push_back({#op "_32fc_C1I", true, false, [step](const Complex32f* a, const Complex32f*, Complex32f* d, int w, int h) { \
                         return Pictorel::op##_32fc_C1I(a, step, d, step, w, h);                                \
                     }})
    PICTOREL_COMPLEX_CALLS(Add);
    PICTOREL_COMPLEX_CALLS(Sub);
    PICTOREL_COMPLEX_CALLS(Mul);
    PICTOREL_COMPLEX_CALLS(Div);
#undef PICTOREL_COMPLEX_CALLS
    return calls;
}

TEST(ComplexArithmetic, NullPointersAndEmptyRegionsWriteNothingAndReportTrue)
{
    Image a(6, 4), b(6, 4), d(6, 4);
    a.fillRandom(1);
    b.fillRandom(2);
    d.fillRandom(3);
    const Image d0 = d;
    struct Case {
        const char* what;
        bool nullA, nullB, nullD;
        int w, h;
    };
    // Rows far apart, so that walking rows from a null pointer would reach
    // addresses well away from it.
    const Case cases[] = {
        {"null first source", true, false, false, 6, 4},
        {"null second source", false, true, false, 6, 4},
        {"null destination", false, false, true, 6, 4},
        {"height 0", false, false, false, 6, 0},
        {"negative height", false, false, false, 6, -2},
        {"width 0, height 3", false, false, false, 0, 3},
        {"negative width", false, false, false, -1, 3},
    };
    for (const Call& call : everyMember(d.step())) {
        for (const Case& c : cases) {
            // A member that does not take the source in question would run normally and write d,
            // so the comparison below would fail for no reason.
            if ((c.nullA && !call.usesA) || (c.nullB && !call.usesB)) continue;
            SCOPED_TRACE(call.name + ": " + c.what);
            EXPECT_TRUE(call.run(c.nullA ? nullptr : a.data(), c.nullB ? nullptr : b.data(),
                                 c.nullD ? nullptr : d.data(), c.w, c.h));
            EXPECT_TRUE(d.bytesEqual(d0));
        }
    }
    // The sources are real 6 x 4 images, far smaller than this step, so the call must return
    // before it walks to a second row of any of them.
    for (const Call& call : everyMember(1 << 20)) {
        SCOPED_TRACE(call.name + ": null destination, rows a megabyte apart");
        EXPECT_TRUE(call.run(a.data(), b.data(), nullptr, 6, 4));
    }
}

// A temporary that cannot be allocated is the case where these members report false. Null
// pointers, empty regions and a zero constant divisor report true.
TEST(ComplexArithmetic, InPlaceWithoutTemporary)
{
    Image a(5, 3), d(5, 3);
    a.fillRandom(1);
    d.fillRandom(2);
    const Image d0 = d;
    // Declared after the images and the snapshot are ready; it stays in force until the end of the
    // test.
    AllocationFailure failing;
    EXPECT_FALSE(Pictorel::AddC_32fc_C1I({1, 1}, d.data(), d.step(), 5, 3));
    EXPECT_FALSE(Pictorel::Div_32fc_C1I(a.data(), a.step(), d.data(), d.step(), 5, 3));
    // The destination is intact after both failures, so the temporary has to be obtained before
    // the first pixel is written.
    EXPECT_TRUE(d.bytesEqual(d0));
    // An empty region needs no temporary.
    EXPECT_TRUE(Pictorel::MulC_32fc_C1I({1, 1}, d.data(), d.step(), 5, 0));
    EXPECT_TRUE(Pictorel::Sub_32fc_C1I(a.data(), a.step(), d.data(), d.step(), 0, 3));
    // Out of place needs none at all.
    Image e(5, 3);
    EXPECT_TRUE(Pictorel::Mul_32fc_C1(a.data(), a.step(), d.data(), d.step(), e.data(), e.step(), 5, 3));
}

// ---- kernels against references ----------------------------------------------

float ulp(float v)
{
    const float a = std::fabs(v);
    // This is the gap from |v| to the next float above, for example 2^-23 at 1. For an infinite v
    // it is NaN, and comparisons against it are then false.
    return std::nextafter(a, kInf) - a;
}

// The float nearest to an exact double sum s of two float products, unless s
// lies exactly halfway between two floats (the exact value may then lie to
// either side): returns whether got is acceptable.
bool nearestOf(double s, float got)
{
    const float f = static_cast<float>(s);
    const double half = static_cast<double>(ulp(f)) / 2;
    // On a tie, s + (s - f) mirrors f across s and so points to the other neighbour. With s = 1 +
    // 2^-24, f is 1 and 1 + 2^-23 is accepted as well.
    if (std::fabs(static_cast<double>(f) - s) == half) return got == f || got == std::nextafter(f, static_cast<float>(s + (s - f)));
    // Away from a tie just one float is right. An infinite f also ends here, because its ulp is
    // NaN and the tie test fails.
    return got == f || (std::isnan(got) && std::isnan(f));
}

TEST(ComplexArithmetic, KernelsMatchReferencesOnEveryPath)
{
    // 257 is one more than a multiple of 256, so a kernel working on 2, 4, 8 or 16 elements at a
    // time also has a remainder to handle.
    const int n = 257;
    std::mt19937 gen(7);
    std::uniform_real_distribution<float> dist(-1000.f, 1000.f);
    std::vector<Ipp32fc> x(n), y(n);
    for (int i = 0; i < n; ++i) {
        x[i] = {dist(gen), dist(gen)};
        y[i] = {dist(gen), dist(gen)};
    }
    // Tiny and huge parts, where float intermediates would underflow or overflow.
    x[0] = {1e-30f, 0};
    y[0] = {1e-30f, 1e-30f};
    // Here the quotient is 3 / 2 = 1.5, while the squares near 1e77 are far beyond the float
    // range.
    x[1] = {3e38f, 3e38f};
    y[1] = {2e38f, 2e38f};
    x[2] = {2e38f, 2e38f};
    y[2] = {2, 2};
    const Ipp32fc c{dist(gen), dist(gen)};
    std::vector<std::vector<Ipp32fc>> first(8);
    forEachIsa([&](Isa) {
        std::vector<Ipp32fc> out[8];
        for (auto& o : out) o.assign(n, Ipp32fc{0, 0});
        // Two-source forms: the subtrahend and the divisor first.
        EXPECT_EQ(ippsAdd_32fc(x.data(), y.data(), out[0].data(), n), ippStsNoErr);
        // y goes first as the subtrahend, so out[1] holds x - y, and out[3] likewise holds x / y.
        // The constant forms take the source first and then the constant.
        EXPECT_EQ(ippsSub_32fc(y.data(), x.data(), out[1].data(), n), ippStsNoErr);
        EXPECT_EQ(ippsMul_32fc(x.data(), y.data(), out[2].data(), n), ippStsNoErr);
        EXPECT_EQ(ippsDiv_32fc(y.data(), x.data(), out[3].data(), n), ippStsNoErr);
        EXPECT_EQ(ippsAddC_32fc(x.data(), c, out[4].data(), n), ippStsNoErr);
        EXPECT_EQ(ippsSubC_32fc(x.data(), c, out[5].data(), n), ippStsNoErr);
        EXPECT_EQ(ippsMulC_32fc(x.data(), c, out[6].data(), n), ippStsNoErr);
        EXPECT_EQ(ippsDivC_32fc(x.data(), c, out[7].data(), n), ippStsNoErr);
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE(i);
            for (int form = 0; form < 2; ++form) {
                const Ipp32fc a = x[i], b = form == 0 ? y[i] : c;
                // Outputs 0 to 3 are the two-source results and 4 to 7 the constant ones, both in
                // the order add, subtract, multiply, divide. Moving the pointer by four lets one
                // set of checks serve both.
                const std::vector<Ipp32fc>* o = out + 4 * form;
                // Sums and differences: the float operations, bit for bit.
                EXPECT_EQ(o[0][i], (Ipp32fc{a.re + b.re, a.im + b.im}));
                EXPECT_EQ(o[1][i], (Ipp32fc{a.re - b.re, a.im - b.im}));
                // Products: the float nearest to the exact parts (the float
                // products are exact in double).
                const double ar = a.re, ai = a.im, br = b.re, bi = b.im;
                EXPECT_TRUE(nearestOf(ar * br - ai * bi, o[2][i].re)) << o[2][i];
                EXPECT_TRUE(nearestOf(ar * bi + ai * br, o[2][i].im)) << o[2][i];
                // Quotients: within one unit in the last place of a long
                // double reference.
                const long double den = (long double)br * br + (long double)bi * bi;
                // The reference is a times the conjugate of b, over |b|^2. It must be finite in
                // float, since the ulp of an infinity is NaN and the check below would fail.
                const float qre = static_cast<float>(((long double)ar * br + (long double)ai * bi) / den);
                const float qim = static_cast<float>(((long double)ai * br - (long double)ar * bi) / den);
                EXPECT_LE(std::fabs(o[3][i].re - qre), ulp(qre)) << o[3][i];
                EXPECT_LE(std::fabs(o[3][i].im - qim), ulp(qim)) << o[3][i];
            }
        }
        for (int k = 0; k < 8; ++k) {
            // The first path becomes the baseline and the later ones must match it byte for byte.
            // memcmp also tells -0 from +0, which == does not.
            if (first[k].empty()) first[k] = out[k];
            else EXPECT_TRUE(std::memcmp(first[k].data(), out[k].data(), n * sizeof(Ipp32fc)) == 0) << "paths differ " << k;
        }
    });
    EXPECT_EQ(first[3][0], (Ipp32fc{0.5f, -0.5f}));
    EXPECT_EQ(first[3][1], (Ipp32fc{1.5f, 0}));
    EXPECT_EQ(first[2][2].re, 0.f);  // 4e38 - 4e38, exactly, not inf - inf
    // 2e38 * 2 + 2e38 * 2 = 8e38 exceeds the largest float, about 3.4e38, so infinity is the
    // correctly rounded result.
    EXPECT_EQ(first[2][2].im, kInf);
}

TEST(ComplexArithmetic, ProductsAreRoundedOnce)
{
    // re = (1 + 2^-12)^2 + 2^-80 = 1 + 2^-11 + 2^-24 + 2^-80: just above the
    // midpoint between two floats. Rounding to double first would land on
    // the midpoint and then round down to the even float.
    const float a = 1.f + std::ldexp(1.f, -12), t = std::ldexp(1.f, -40);
    // (a + it)(a - it) = a^2 + t^2 with a zero imaginary part. nearestOf would accept either
    // neighbour when the double sum is a tie; this input pins the upper one.
    const Ipp32fc x[1] = {{a, t}}, y[1] = {{a, -t}};
    Ipp32fc out[1];
    forEachIsa([&](Isa) {
        EXPECT_EQ(ippsMul_32fc(x, y, out, 1), ippStsNoErr);
        EXPECT_EQ(out[0].re, 1.f + std::ldexp(1.f, -11) + std::ldexp(1.f, -23));
        EXPECT_EQ(out[0].im, 0.f);
        // The constant form gets the same operands, so it has to round once too.
        EXPECT_EQ(ippsMulC_32fc(x, y[0], out, 1), ippStsNoErr);
        EXPECT_EQ(out[0].re, 1.f + std::ldexp(1.f, -11) + std::ldexp(1.f, -23));
    });
}

TEST(ComplexArithmetic, KernelsRefuseBadArguments)
{
    // The sevens are a marker: a refused call that wrote to the output would replace them.
    Ipp32fc v[2] = {{1, 1}, {2, 2}}, o[2] = {{7, 7}, {7, 7}};
    EXPECT_EQ(ippsAdd_32fc(nullptr, v, o, 2), ippStsNullPtrErr);
    EXPECT_EQ(ippsMul_32fc(v, v, nullptr, 2), ippStsNullPtrErr);
    EXPECT_EQ(ippsSubC_32fc(nullptr, v[0], o, 2), ippStsNullPtrErr);
    // A length of zero is an error for a row kernel, although the image members accept an empty
    // region and report true.
    EXPECT_EQ(ippsDiv_32fc(v, v, o, 0), ippStsSizeErr);
    EXPECT_EQ(ippsMulC_32fc(v, v[0], o, -1), ippStsSizeErr);
    EXPECT_EQ(o[0], (Ipp32fc{7, 7}));
}

}  // namespace
