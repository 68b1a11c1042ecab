// The Hamming window against a long-double reference, products of Pack
// spectra against a double reference of the complex bins for every length
// parity, the complex interleave; documented cases, in-place forms equal to
// their out-of-place operation, refused arguments with nothing written,
// every dispatch path, guard elements.
#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>
#include <random>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include <pictorel/SignalProcessingWrapper.h>

#include "platform/packed.h"
#include "platform/window.h"
#include "support/compare.h"
#include "support/guarded_image.h"
#include "support/isa.h"

namespace {

using pictorel::test::AllocationFailure;
using pictorel::test::forEachIsa;
using pictorel::test::GuardedVector;
using pictorel::platform::Isa;
using SPW = SignalProcessingWrapper;

// Checks the window and the Pack products against references computed in wider precision. Window
// outputs may differ from the long double cosine formula by one float. For products, bins turns
// Pack data into complex doubles, the test multiplies them, and pack restores the layout for an
// exact comparison. Inputs are seeded from the length, so each dispatch path sees the same
// numbers. In-place forms start from a copy of the operand they overwrite.
#define R_ PICTOREL_RESTRICT
static_assert(std::is_same_v<decltype(&SPW::WinHamming_32f), bool (*)(const float* R_, float* R_, int)>);
// Unlike its neighbours, this signature carries no restrict qualifier.
static_assert(std::is_same_v<decltype(&SPW::WinHamming_32f_I), bool (*)(float*, int)>);
static_assert(std::is_same_v<decltype(&SPW::MulPack_32f),
                             bool (*)(const float* R_, const float* R_, float* R_, int)>);
static_assert(std::is_same_v<decltype(&SPW::MulPack_32f_I), bool (*)(const float* R_, float* R_, int)>);
static_assert(std::is_same_v<decltype(&SPW::MulPackConj_32f_I), bool (*)(const float* R_, float* R_, int)>);
static_assert(std::is_same_v<decltype(&SPW::RealToCplx_32f),
                             bool (*)(const float* R_, const float* R_, Complex32f* R_, int)>);
#undef R_

// The same seed gives the same values on each call, so a failure can be repeated.
std::vector<float> randomFloats(int n, std::uint32_t seed, float lo = -100.f, float hi = 100.f)
{
    std::mt19937 gen(seed);
    std::uniform_real_distribution<float> d(lo, hi);
    std::vector<float> v(n);
    for (float& x : v) x = d(gen);
    return v;
}

// Floats between a and b, or ~0u when either is NaN.
unsigned ulpsApart(float a, float b)
{
    // The largest unsigned value cannot pass the limit of 1, so an unexpected NaN fails the test.
    if (std::isnan(a) || std::isnan(b)) return ~0u;
    // Maps float bits to integers that rise with the value, so neighbouring floats differ by one.
    // Both zeros map to 0, and the smallest subnormals map to 1 and -1, which makes them 2 apart.
    auto ordered = [](float f) {
        std::int32_t i;
        std::memcpy(&i, &f, 4);
        return i < 0 ? -static_cast<std::int64_t>(i & 0x7FFFFFFF) : static_cast<std::int64_t>(i);
    };
    // The subtraction needs 64 bits: from -inf to +inf the distance is 0xFF000000, too large for a
    // signed 32-bit integer but not for the unsigned result.
    const std::int64_t d = ordered(a) - ordered(b);
    return static_cast<unsigned>(d < 0 ? -d : d);
}

TEST(VectorWindow, DocumentedCases)
{
    const float ones[5] = {1, 1, 1, 1, 1};
    float w[5] = {};
    EXPECT_TRUE(SPW::WinHamming_32f(ones, w, 5));
    // For length 5 the cosine takes the values 1, 0, -1, 0, 1, so 0.54 - 0.46 cos gives 0.08,
    // 0.54, 1, 0.54, 0.08.
    EXPECT_EQ(std::vector<float>(w, w + 5), (std::vector<float>{0.08f, 0.54f, 1.f, 0.54f, 0.08f}));
    float two[2] = {1, 1};
    // Length 3 is the shortest the window accepts. The in-place refusals must also leave both
    // elements of two at 1.
    EXPECT_FALSE(SPW::WinHamming_32f(ones, w, 2));
    EXPECT_FALSE(SPW::WinHamming_32f_I(two, 2));
    EXPECT_FALSE(SPW::WinHamming_32f_I(two, 1));
    EXPECT_EQ(two[0], 1.f);
    EXPECT_EQ(two[1], 1.f);
}

// Against 0.54 - 0.46 cos(2 pi n / (len - 1)) in long double, rounded to
// float after the product: at most one float apart, and exactly symmetric.
TEST(VectorWindow, HammingAgainstReference)
{
    forEachIsa([&](Isa) {
        // Odd lengths have a middle sample of weight 1 and even lengths have none, so both kinds
        // of symmetry are covered. The lengths around 256 and the longer ones exercise vector
        // tails.
        for (int len : {3, 4, 5, 6, 255, 256, 257, 1000, 4097}) {
            SCOPED_TRACE(testing::Message() << "len " << len);
            const std::vector<float> x = randomFloats(len, static_cast<std::uint32_t>(len));
            GuardedVector<float> out(len), ones(len), inPlace(len);
            std::vector<float> one(len, 1.f);
            ASSERT_TRUE(SPW::WinHamming_32f(x.data(), out.data(), len));
            // Windowing a vector of ones yields the weights themselves, which the symmetry check
            // below needs.
            ASSERT_TRUE(SPW::WinHamming_32f(one.data(), ones.data(), len));
            for (int i = 0; i < len; ++i) inPlace[i] = x[i];
            ASSERT_TRUE(SPW::WinHamming_32f_I(inPlace.data(), len));
            unsigned worst = 0;
            for (int n = 0; n < len; ++n) {
                const long double pi = 3.141592653589793238462643383279502884L;
                const long double w = 0.54L - 0.46L * std::cos(2 * pi * n / (len - 1));
                // The product stays in long double until the cast, so the reference is rounded to
                // float once.
                worst = std::max(worst, ulpsApart(out[n], static_cast<float>(x[n] * w)));
                // Mirrored weights must be equal, not merely close; a separate cosine for each
                // half could differ in the last bit.
                EXPECT_EQ(ones[n], ones[len - 1 - n]) << n;
            }
            EXPECT_LE(worst, 1u);
            // The in-place form must match byte for byte, so the tolerance of one float does not
            // apply between the two forms.
            EXPECT_EQ(std::memcmp(inPlace.data(), out.data(), sizeof(float) * len), 0);
            EXPECT_TRUE(out.guardsIntact());
            EXPECT_TRUE(inPlace.guardsIntact());
        }
    });
}

// Pack spectrum of len floats as complex bins (real-only bins with
// imaginary part 0), and back.
std::vector<std::complex<double>> bins(const std::vector<float>& p)
{
    // Length 4 holds {r0, r1, i1, r2} and length 5 holds {r0, r1, i1, r2, i2}. Both give len / 2 +
    // 1 = 3 bins.
    const int len = static_cast<int>(p.size());
    std::vector<std::complex<double>> b = {{p[0], 0.0}};
    for (int k = 1; 2 * k < len; ++k) b.emplace_back(p[2 * k - 1], p[2 * k]);
    // An even length leaves one float after the pairs, the real-only last bin. For length 2 the
    // loop adds nothing and this is the second bin.
    if (len % 2 == 0) b.emplace_back(p[len - 1], 0.0);
    return b;
}
// The length must be passed in, since three bins can mean 4 or 5 floats. The casts perform the
// final rounding, and the imaginary parts of the real-only bins are dropped; they are zero for
// products of real bins.
std::vector<float> pack(const std::vector<std::complex<double>>& b, int len)
{
    std::vector<float> p(len);
    p[0] = static_cast<float>(b[0].real());
    for (int k = 1; 2 * k < len; ++k) {
        p[2 * k - 1] = static_cast<float>(b[k].real());
        p[2 * k] = static_cast<float>(b[k].imag());
    }
    if (len % 2 == 0) p[len - 1] = static_cast<float>(b.back().real());
    return p;
}

TEST(VectorPacked, DocumentedCases)
{
    // As bins, a is 1, 1+2i, 3 and b is 2, i, 4. The middle product is (1+2i)i = -2+i, so the
    // packed result is 2, -2, 1, 12.
    const float a[4] = {1, 1, 2, 3}, b[4] = {2, 0, 1, 4};
    float d[4] = {};
    EXPECT_TRUE(SPW::MulPack_32f(a, b, d, 4));
    EXPECT_EQ(std::vector<float>(d, d + 4), (std::vector<float>{2, -2, 1, 12}));
    float c[4] = {1, 1, 2, 3};
    // The conjugate falls on the operand being overwritten: i(1-2i) = 2+i. Conjugating b instead
    // would give 2-i and change the sign of the third float.
    EXPECT_TRUE(SPW::MulPackConj_32f_I(b, c, 4));
    EXPECT_EQ(std::vector<float>(c, c + 4), (std::vector<float>{2, 2, 1, 12}));

    float e[4] = {1, 1, 2, 3};
    EXPECT_TRUE(SPW::MulPack_32f_I(b, e, 4));
    EXPECT_EQ(std::vector<float>(e, e + 4), (std::vector<float>{2, -2, 1, 12}));
    float f[4] = {1, 1, 2, 3};
    EXPECT_FALSE(SPW::MulPack_32f_I(nullptr, f, 4));
    EXPECT_EQ(std::vector<float>(f, f + 4), (std::vector<float>{1, 1, 2, 3}));

    const float re[2] = {1, 2}, im[2] = {3, 4};
    Complex32f z[2] = {};
    EXPECT_TRUE(SPW::RealToCplx_32f(re, im, z, 2));
    EXPECT_EQ(z[0], (Complex32f{1, 3}));
    EXPECT_EQ(z[1], (Complex32f{2, 4}));
}

// Each part in double from the float inputs, rounded once: exactly the
// float nearest the double reference for these inputs (products of floats
// are exact in double, so the only rounding is the final one, and the sum
// of two exact products rounds once in double first).
TEST(VectorPacked, ProductsAgainstComplexReference)
{
    forEachIsa([&](Isa) {
        // Length 1 has a single real bin, length 2 has two real bins and no complex pair, and
        // length 3 is the first with a pair.
        for (int len : {1, 2, 3, 4, 5, 8, 9, 1000, 1001}) {
            SCOPED_TRACE(testing::Message() << "len " << len);
            // Different seeds keep x and y distinct, so swapped operands show up in the conjugate
            // product.
            const std::vector<float> x = randomFloats(len, 1u + len), y = randomFloats(len, 2u + len);
            const auto bx = bins(x), by = bins(y);
            std::vector<std::complex<double>> prod(bx.size()), conj(bx.size());
            for (std::size_t k = 0; k < bx.size(); ++k) {
                const double a = bx[k].real(), b = bx[k].imag(), c = by[k].real(), e = by[k].imag();
                prod[k] = {a * c - b * e, a * e + b * c};
                // This is x times the conjugate of y, because y is the operand that
                // MulPackConj_32f_I overwrites. Swapping the roles would negate the imaginary
                // part.
                conj[k] = {a * c + b * e, b * c - a * e};
            }
            GuardedVector<float> out(len), inPlace(len), conjugated(len);
            ASSERT_TRUE(SPW::MulPack_32f(x.data(), y.data(), out.data(), len));
            // Both in-place calls overwrite their second operand, so each needs its own copy of y.
            for (int i = 0; i < len; ++i) inPlace[i] = conjugated[i] = y[i];
            ASSERT_TRUE(SPW::MulPack_32f_I(x.data(), inPlace.data(), len));
            ASSERT_TRUE(SPW::MulPackConj_32f_I(x.data(), conjugated.data(), len));
            EXPECT_EQ(out.values(), pack(prod, len));
            EXPECT_EQ(inPlace.values(), pack(prod, len));
            EXPECT_EQ(conjugated.values(), pack(conj, len));
            EXPECT_TRUE(out.guardsIntact() && inPlace.guardsIntact() && conjugated.guardsIntact());

            GuardedVector<Complex32f> z(len);
            ASSERT_TRUE(SPW::RealToCplx_32f(x.data(), y.data(), z.data(), len));
            for (int i = 0; i < len; ++i) EXPECT_EQ(z[i], (Complex32f{x[i], y[i]}));
            EXPECT_TRUE(z.guardsIntact());
        }
    });
}

TEST(VectorWindowPacked, RefusedArgumentsWriteNothing)
{
    GuardedVector<float> a(6), d(6);
    // With 2 everywhere, a product would write 4 in the first element and the window 0.16, so a
    // write by a refused call would show.
    for (int i = 0; i < 6; ++i) a[i] = d[i] = 2.f;
    const std::vector<float> before = d.values();
    GuardedVector<Complex32f> z(6);
    // The C function takes Ipp32fc while the buffer holds Complex32f; the cast relies on both
    // being a pair of floats, real part first.
    Ipp32fc* zp = reinterpret_cast<Ipp32fc*>(z.data());
    forEachIsa([&](Isa) {
        EXPECT_EQ(ippsWinHamming_32f(nullptr, d.data(), 6), ippStsNullPtrErr);
        // A null destination together with length 0 reports the pointer, so pointers are checked
        // before the size.
        EXPECT_EQ(ippsWinHamming_32f(a.data(), nullptr, 0), ippStsNullPtrErr);
        // For the window, length 2 is a size error; the packed products accept lengths down to 1.
        EXPECT_EQ(ippsWinHamming_32f(a.data(), d.data(), 2), ippStsSizeErr);
        EXPECT_EQ(ippsWinHamming_32f(a.data(), d.data(), -4), ippStsSizeErr);
        EXPECT_EQ(ippsMulPack_32f(a.data(), nullptr, d.data(), 6), ippStsNullPtrErr);
        EXPECT_EQ(ippsMulPack_32f(a.data(), a.data(), d.data(), 0), ippStsSizeErr);
        EXPECT_EQ(ippsMulPackConj_32f_I(nullptr, d.data(), 6), ippStsNullPtrErr);
        EXPECT_EQ(ippsMulPackConj_32f_I(a.data(), d.data(), -1), ippStsSizeErr);
        EXPECT_EQ(ippsRealToCplx_32f(a.data(), nullptr, zp, 6), ippStsNullPtrErr);
        EXPECT_EQ(ippsRealToCplx_32f(a.data(), a.data(), zp, 0), ippStsSizeErr);
    });
    EXPECT_FALSE(SPW::WinHamming_32f_I(nullptr, 6));
    EXPECT_FALSE(SPW::MulPack_32f(a.data(), a.data(), nullptr, 6));
    EXPECT_FALSE(SPW::MulPackConj_32f_I(a.data(), d.data(), 0));
    EXPECT_FALSE(SPW::RealToCplx_32f(nullptr, a.data(), z.data(), 6));
    {
        // These calls would succeed with memory available, so false here and the unchanged d below
        // show that a failed allocation is reported before the data is modified.
        AllocationFailure noMemory;
        EXPECT_FALSE(SPW::WinHamming_32f_I(d.data(), 6));
        EXPECT_FALSE(SPW::MulPack_32f_I(a.data(), d.data(), 6));
    }
    EXPECT_EQ(d.values(), before);
    EXPECT_TRUE(d.guardsIntact() && z.guardsIntact());
}

}  // namespace
