// Packed-spectrum operations and image windows: for every W, H in
// {1, 2, 3, 4, 5, 8} the conversions, both products, MagnitudePack and
// PhasePack against a double DFT of random images packed by the layout's
// rules; the complex-image magnitude and phase; the documented cases; the
// windows against their formulas in long double; every in-place member
// equal to its out-of-place form at three different steps; refusals with
// nothing written; the same bits on every dispatch path.
#include <cmath>
#include <complex>
#include <cstring>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include <pictorel/FFT2Wrapper.h>
#include <pictorel/Pictorel.h>

#include "support/compare.h"
#include "support/guarded_image.h"
#include "support/isa.h"
#include "transforms/fft2_reference.h"

namespace {

using pictorel::test::AllocationFailure;
using pictorel::test::forEachIsa;
using pictorel::test::GuardedImage;
using pictorel::platform::Isa;

// Copies a tightly packed row-major vector of w * h values into a guarded image. The pad sets the
// step (5 floats with 12 bytes of pad step by 32), so different pads give operands different
// steps, and a member that mixes them up reads the wrong rows.
template <class T>
GuardedImage<T> imageOf(const std::vector<T>& f, int w, int h, int pad = 12)
{
    GuardedImage<T> g(w, h, 1, pad);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) g.at(x, y) = f[static_cast<std::size_t>(y) * w + x];
    return g;
}

// Compares the regions and leaves out padding, so images with different steps can match. Because
// it looks at bits, +0 and -0 differ here, unlike in ulpsApart.
template <class T>
bool sameBits(const GuardedImage<T>& a, const GuardedImage<T>& b)
{
    const auto pa = a.pixels(), pb = b.pixels();
    return pa.size() == pb.size() && std::memcmp(pa.data(), pb.data(), sizeof(T) * pa.size()) == 0;
}

// Floats between a and b (the zeros count as one value).
unsigned ulpsApart(float a, float b)
{
    // Two NaNs agree whatever their payloads; a NaN against a number gives the largest unsigned
    // value, which fails every bound used below.
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b) ? 0u : ~0u;
    // Maps sign-and-magnitude bits onto one rising integer line: the smallest positive subnormal
    // becomes 1, its negative -1, and both zeros 0, so a plain subtraction counts the steps
    // between two floats, even across zero.
    auto ordered = [](float f) {
        std::int32_t i;
        std::memcpy(&i, &f, 4);
        return i < 0 ? -static_cast<std::int64_t>(i & 0x7FFFFFFF) : static_cast<std::int64_t>(i);
    };
    // The difference needs 64 bits: from -infinity to +infinity it is 4278190080, too large for a
    // signed 32-bit integer but still within unsigned.
    const std::int64_t d = ordered(a) - ordered(b);
    return static_cast<unsigned>(d < 0 ? -d : d);
}

// Odd and even lengths differ in which frequencies are their own mirror image: frequency 0 for any
// length, and also half the length when it is even. Lengths 1 and 2 have no others.
const int kSizes[] = {1, 2, 3, 4, 5, 8};

TEST(PackedSpectra, LayoutConversionsProductsMagnitudesAndPhases)
{
    forEachIsa([&](Isa) {
        for (int w : kSizes)
            for (int h : kSizes) {
                SCOPED_TRACE(testing::Message() << w << " x " << h);
                // The last arguments differ for all positive sizes, as 11w + 3h exceeds 7w + h, so
                // the two operands do not come from the same request.
                const auto F1 = pictorel::test::dft2(pictorel::test::randomImage(w, h, 7u * w + h), w, h);
                const auto F2 = pictorel::test::dft2(pictorel::test::randomImage(w, h, 11u * w + 3 * h), w, h);
                const std::vector<float> p1 = pictorel::test::packOf(F1, w, h), p2 = pictorel::test::packOf(F2, w, h);
                // The expected values below are built from the packed floats, not from F1 and F2,
                // so the reference starts from the same rounded numbers that the members read.
                const auto e1 = pictorel::test::extendOf(p1, w, h), e2 = pictorel::test::extendOf(p2, w, h);
                const GuardedImage<float> a = imageOf(p1, w, h), b = imageOf(p2, w, h, 4);

                // Extend: every frequency; pack again: the input exactly.
                GuardedImage<Complex32f> full(w, h, 1, 16);
                // Width and height stand between the source pointer and its step here, while
                // CplxExtendToPack below takes the step first. Both are plain integers, so the
                // compiler does not catch a swap.
                ASSERT_TRUE(Pictorel::PackToCplxExtend_32f32fc_C1R(a.data(), w, h, a.step(), full.data(), full.step()));
                int wrong = 0;
                for (int v = 0; v < h; ++v)
                    for (int u = 0; u < w; ++u) {
                        const std::complex<float> e = e1[static_cast<std::size_t>(v) * w + u];
                        // Complex32f compares by bits, so a zero with the wrong sign counts as a
                        // mismatch.
                        wrong += !(full.at(u, v) == Complex32f{e.real(), e.imag()});
                    }
                EXPECT_EQ(wrong, 0);
                GuardedImage<float> repacked(w, h, 1, 8);
                ASSERT_TRUE(Pictorel::CplxExtendToPack_32fc32f_C1R(full.data(), full.step(), w, h, repacked.data(),
                                                                   repacked.step()));
                EXPECT_TRUE(sameBits(repacked, a));

                // Products of the held frequencies, in double rounded once.
                pictorel::test::Spectrum prod(h, std::vector<std::complex<double>>(w)), conj = prod;
                for (int v = 0; v < h; ++v)
                    for (int u = 0; u < w; ++u) {
                        const std::complex<float> x = e1[static_cast<std::size_t>(v) * w + u];
                        const std::complex<float> y = e2[static_cast<std::size_t>(v) * w + u];
                        // Products of two floats are exact in double (24 + 24 significant bits fit
                        // in 53), so before the conversion to float just the sum or difference can
                        // round.
                        const double p = x.real(), q = x.imag(), r = y.real(), s = y.imag();
                        prod[v][u] = {p * r - q * s, p * s + q * r};
                        // The second operand is the conjugated one. For x = 1 + 2i and y = 3 + 4i
                        // the plain product is -5 + 10i and this one is 11 + 2i; swapping the
                        // operands would give 11 - 2i.
                        conj[v][u] = {p * r + q * s, q * r - p * s};
                        // A real image has no imaginary part at a frequency that is its own mirror
                        // image, so the expected product there is that of the real parts.
                        if (pictorel::test::realOnly(u, v, w, h)) {
                            prod[v][u] = {p * r, 0.0};
                            conj[v][u] = {p * r, 0.0};
                        }
                    }
                GuardedImage<float> mp(w, h, 1, 8), mc(w, h, 1, 8);
                ASSERT_TRUE(Pictorel::MulPack_32f_C1R(a.data(), a.step(), b.data(), b.step(), mp.data(), mp.step(), w, h));
                ASSERT_TRUE(Pictorel::MulPackConj_32f_C1R(a.data(), a.step(), b.data(), b.step(), mc.data(), mc.step(), w, h));
                // Vector equality compares the floats by value: the sign of a zero is not checked,
                // but no rounding difference is allowed.
                EXPECT_EQ(mp.pixels(), pictorel::test::packOf(prod, w, h));
                EXPECT_EQ(mc.pixels(), pictorel::test::packOf(conj, w, h));

                // Magnitude and phase of every frequency.
                GuardedImage<float> mag(w, h, 1, 8), phase(w, h, 1, 8);
                // Unlike the products, these outputs are not packed: they hold one value for each
                // of the w * h frequencies, mirrored ones included, and so are compared with the
                // extended spectrum.
                ASSERT_TRUE(Pictorel::MagnitudePack_32f_C1R(a.data(), a.step(), mag.data(), mag.step(), w, h));
                ASSERT_TRUE(Pictorel::PhasePack_32f_C1R(a.data(), a.step(), phase.data(), phase.step(), w, h));
                unsigned worst = 0;
                for (int v = 0; v < h; ++v)
                    for (int u = 0; u < w; ++u) {
                        const std::complex<float> e = e1[static_cast<std::size_t>(v) * w + u];
                        worst = std::max(worst, ulpsApart(mag.at(u, v), static_cast<float>(std::hypot(
                                                                            static_cast<double>(e.real()), e.imag()))));
                        worst = std::max(worst, ulpsApart(phase.at(u, v), static_cast<float>(std::atan2(
                                                                              static_cast<double>(e.imag()), e.real()))));
                    }
                // One step is allowed because the reference is itself rounded twice, once to
                // double and once to float.
                EXPECT_LE(worst, 1u);
                EXPECT_TRUE(full.guardsIntact() && repacked.guardsIntact() && mp.guardsIntact() && mc.guardsIntact() &&
                            mag.guardsIntact() && phase.guardsIntact());
            }
    });
}

TEST(PackedSpectra, ComplexImageMagnitudeAndPhase)
{
    const float inf = std::numeric_limits<float>::infinity();
    // Edge cases: signed zeros, which decide between pi and -pi on the negative real axis; an
    // infinity beside a NaN, whose magnitude is infinite and whose phase is NaN; and subnormals,
    // whose squares would vanish in float but not in double.
    const std::vector<Complex32f> z = {{3, 4}, {-0.f, 0.f}, {-1, 0.f}, {-1, -0.f}, {inf, std::nanf("")},
                                       {1e-45f, -1e-45f}, {-2.5f, 7.25f}, {0.f, -3}};
    const int w = 4, h = 2;
    const GuardedImage<Complex32f> src = imageOf(z, w, h);
    forEachIsa([&](Isa) {
        GuardedImage<float> mag(w, h), phase(w, h);
        ASSERT_TRUE(Pictorel::Magnitude_32fc32f_C1R(src.data(), src.step(), mag.data(), mag.step(), w, h));
        ASSERT_TRUE(Pictorel::Phase_32fc32f_C1R(src.data(), src.step(), phase.data(), phase.step(), w, h));
        for (int i = 0; i < w * h; ++i) {
            const int x = i % w, y = i / w;
            // The magnitude has to match the rounded double result with no tolerance, unlike the
            // phase below.
            EXPECT_EQ(ulpsApart(mag.at(x, y), static_cast<float>(std::hypot(static_cast<double>(z[i].re), z[i].im))), 0u) << i;
            const float p = static_cast<float>(std::atan2(static_cast<double>(z[i].im), z[i].re));
            // The one-step allowance does not hide a wrong sign at {-1, 0} and {-1, -0}, since pi
            // and -pi lie far apart on the ordered line.
            EXPECT_TRUE(std::memcmp(&p, &phase.at(x, y), 4) == 0 || ulpsApart(p, phase.at(x, y)) <= 1) << i;
        }
        EXPECT_EQ(mag.at(0, 0), 5.f);
    });
}

TEST(PackedSpectra, DocumentedCases)
{
    // The forward transform of an 8 x 8 image of ones: 64 at (0, 0).
    GuardedImage<float> ones(8, 8), spec(8, 8), mag(8, 8);
    ones.fill(1.f);
    FFT2Wrapper fft;
    // The forward transform is not scaled, so the value at (0, 0) is the sum of the 64 ones, and
    // the other frequencies cancel to zero.
    fft.Forward(ones.data(), ones.step(), spec.data(), spec.step(), 8, 8);
    ASSERT_TRUE(Pictorel::MagnitudePack_32f_C1R(spec.data(), spec.step(), mag.data(), mag.step(), 8, 8));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(mag.at(x, y), x == 0 && y == 0 ? 64.f : 0.f) << x << ", " << y;

    // A spectrum times its own conjugate: the squared magnitudes, imaginary parts 0.
    const auto F = pictorel::test::dft2(pictorel::test::randomImage(8, 4, 3), 8, 4);
    const GuardedImage<float> a = imageOf(pictorel::test::packOf(F, 8, 4), 8, 4);
    GuardedImage<float> sq(8, 4);
    ASSERT_TRUE(Pictorel::MulPackConj_32f_C1R(a.data(), a.step(), a.data(), a.step(), sq.data(), sq.step(), 8, 4));
    // In a packed row of width 8, frequency u = 1 to 3 keeps its real part in column 2u - 1 and
    // its imaginary part in column 2u, for example columns 5 and 6 for u = 3. The loop leaves out
    // columns 0 and 7, which are laid out differently.
    for (int v = 0; v < 4; ++v)
        for (int u = 1; u < 4; ++u) {
            const double re = a.at(2 * u - 1, v), im = a.at(2 * u, v);
            EXPECT_EQ(sq.at(2 * u - 1, v), static_cast<float>(re * re + im * im));
            EXPECT_EQ(sq.at(2 * u, v), 0.f);
        }

    // Windows five wide: the documented weights on the middle row of a
    // 5 x 3 image (the rows' weights 0.08, 1, 0.08 and 0, 1, 0).
    GuardedImage<float> five(5, 3), hw(5, 3), bw(5, 3);
    five.fill(1.f);
    ASSERT_TRUE(Pictorel::WinHamming_32f_C1R(five.data(), five.step(), hw.data(), hw.step(), 5, 3));
    ASSERT_TRUE(Pictorel::WinBartlett_32f_C1R(five.data(), five.step(), bw.data(), bw.step(), 5, 3));
    const float hamming[5] = {0.08f, 0.54f, 1.f, 0.54f, 0.08f}, bartlett[5] = {0.f, 0.5f, 1.f, 0.5f, 0.f};
    for (int x = 0; x < 5; ++x) {
        EXPECT_EQ(hw.at(x, 1), hamming[x]);
        EXPECT_EQ(bw.at(x, 1), bartlett[x]);
        // The first row has Bartlett weight 0, which wipes out the whole row whatever the column
        // weight.
        EXPECT_EQ(bw.at(x, 0), 0.f);
    }
    // A length of 2 in either direction is refused, in place as well; 3 is the smallest length the
    // next test uses.
    EXPECT_FALSE(Pictorel::WinHamming_32f_C1R(five.data(), five.step(), hw.data(), hw.step(), 2, 3));
    EXPECT_FALSE(Pictorel::WinBartlett_32f_C1R(five.data(), five.step(), bw.data(), bw.step(), 5, 2));
    EXPECT_FALSE(Pictorel::WinBartlett_32f_C1IR(hw.data(), hw.step(), 2, 2));
}

TEST(ImageWindows, AgainstTheirFormulas)
{
    const long double pi = 3.141592653589793238462643383279502884L;
    // Dividing by len - 1 puts the last sample on the far end of the window, so both ends weigh
    // 0.54 - 0.46 = 0.08. A length of 1 would divide by zero.
    auto hamming = [&](int n, int len) { return 0.54L - 0.46L * std::cos(2 * pi * n / (len - 1)); };
    // A triangle from 0 up to 1 and back: sample 2 of 17 gives 1 - |0.25 - 1| = 0.25.
    auto bartlett = [](int n, int len) { return 1.0L - std::fabs(2.0L * n / (len - 1) - 1.0L); };
    forEachIsa([&](Isa) {
        // Widths 17 and 257 are one more than a multiple of 16, which leaves a single float after
        // vectors of 16, while 64 leaves none. The 3 x 3 image is shorter than one such vector.
        for (auto [w, h] : {std::pair{3, 3}, {17, 6}, {64, 33}, {257, 4}}) {
            const std::vector<float> f = pictorel::test::randomImage(w, h, 13u * w + h);
            const GuardedImage<float> src = imageOf(f, w, h);
            GuardedImage<float> hw(w, h, 1, 8), bw(w, h, 1, 8);
            ASSERT_TRUE(Pictorel::WinHamming_32f_C1R(src.data(), src.step(), hw.data(), hw.step(), w, h));
            ASSERT_TRUE(Pictorel::WinBartlett_32f_C1R(src.data(), src.step(), bw.data(), bw.step(), w, h));
            unsigned worst = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const long double s = src.at(x, y);
                    // The weight of a pixel is its column weight times its row weight; the
                    // reference forms the whole product in long double and rounds it to float at
                    // the end.
                    worst = std::max(worst, ulpsApart(hw.at(x, y), static_cast<float>(s * hamming(x, w) * hamming(y, h))));
                    worst = std::max(worst, ulpsApart(bw.at(x, y), static_cast<float>(s * bartlett(x, w) * bartlett(y, h))));
                }
            EXPECT_LE(worst, 1u) << w << " x " << h;
            EXPECT_TRUE(hw.guardsIntact() && bw.guardsIntact());
        }
    });
}

// Every in-place member against its out-of-place form; the caller's image,
// the source and the temporary all on different steps.
TEST(PackedSpectra, InPlaceEqualsOutOfPlace)
{
    const int w = 13, h = 6;
    const std::vector<float> f = pictorel::test::randomImage(w, h, 1), g = pictorel::test::randomImage(w, h, 2);
    const GuardedImage<float> src = imageOf(f, w, h, 8), other = imageOf(g, w, h, 20);
    using Out = std::function<bool(const GuardedImage<float>&, GuardedImage<float>&)>;
    using In = std::function<bool(GuardedImage<float>&)>;
    // Each pair holds the out-of-place call and its in-place twin. The lambdas capture the sizes
    // and the other operand by reference, so those must outlive the table.
    const std::vector<std::pair<Out, In>> members = {
        {[&](const auto& s, auto& d) { return Pictorel::WinHamming_32f_C1R(s.data(), s.step(), d.data(), d.step(), w, h); },
         [&](auto& d) { return Pictorel::WinHamming_32f_C1IR(d.data(), d.step(), w, h); }},
        {[&](const auto& s, auto& d) { return Pictorel::WinBartlett_32f_C1R(s.data(), s.step(), d.data(), d.step(), w, h); },
         [&](auto& d) { return Pictorel::WinBartlett_32f_C1IR(d.data(), d.step(), w, h); }},
        {[&](const auto& s, auto& d) {
             return Pictorel::MulPack_32f_C1R(other.data(), other.step(), s.data(), s.step(), d.data(), d.step(), w, h);
         },
         [&](auto& d) { return Pictorel::MulPack_32f_C1IR(other.data(), other.step(), d.data(), d.step(), w, h); }},
        {[&](const auto& s, auto& d) {
             // The image under test goes in as the second operand because the in-place form
             // conjugates its destination. With the order reversed, the imaginary parts would
             // change sign.
             return Pictorel::MulPackConj_32f_C1R(other.data(), other.step(), s.data(), s.step(), d.data(), d.step(), w, h);
         },
         [&](auto& d) { return Pictorel::MulPackConj_32f_C1IR(other.data(), other.step(), d.data(), d.step(), w, h); }},
    };
    forEachIsa([&](Isa) {
        for (const auto& [out, in] : members) {
            GuardedImage<float> expected(w, h, 1, 4);
            ASSERT_TRUE(out(src, expected));
            // A fresh copy with 28 bytes of pad steps by 80, against 60 for the source and 56 for
            // the expected image.
            GuardedImage<float> inPlace = imageOf(f, w, h, 28);
            ASSERT_TRUE(in(inPlace));
            EXPECT_TRUE(sameBits(inPlace, expected));
            EXPECT_TRUE(inPlace.guardsIntact());
            // The destination exactly one of the sources.
            GuardedImage<float> aliased = src;
            // Here source and destination are the same memory, so a member that overwrites input
            // it still has to read gives a different result.
            ASSERT_TRUE(out(aliased, aliased));
            EXPECT_TRUE(sameBits(aliased, expected));
        }
        {
            // The block limits the failure to these calls, so allocation works again for the next
            // path. The guarded image itself is a std::vector and does not draw on the platform
            // allocator.
            AllocationFailure noMemory;
            GuardedImage<float> d = src;
            EXPECT_FALSE(Pictorel::WinHamming_32f_C1IR(d.data(), d.step(), w, h));
            EXPECT_FALSE(Pictorel::MulPackConj_32f_C1IR(other.data(), other.step(), d.data(), d.step(), w, h));
            EXPECT_FALSE(Pictorel::WinHamming_32f_C1R(src.data(), src.step(), d.data(), d.step(), w, h));
            // Compares the whole buffer, padding and guards included, so even a partly written row
            // would show.
            EXPECT_TRUE(d.bytesEqual(src));
        }
    });
}

TEST(PackedSpectra, RefusedArgumentsWriteNothing)
{
    GuardedImage<float> a(6, 4), d(6, 4);
    a.fill(1.f);
    d.fill(-3.f);
    const GuardedImage<float> before = d;
    GuardedImage<Complex32f> z(6, 4), zd(6, 4);
    const GuardedImage<Complex32f> zBefore = zd;
    // The row of 6 floats takes 24 bytes and the default pad 24 more, so this step is 48.
    const int s = a.step();
    EXPECT_FALSE(Pictorel::MulPack_32f_C1R(nullptr, s, a.data(), s, d.data(), d.step(), 6, 4));
    EXPECT_FALSE(Pictorel::MulPackConj_32f_C1R(a.data(), s, a.data(), 0, d.data(), d.step(), 6, 4));
    EXPECT_FALSE(Pictorel::MulPack_32f_C1R(a.data(), s, a.data(), s, d.data(), d.step(), 0, 4));
    // A step of 20 bytes is shorter than the 24 bytes of a row, so rows would overlap.
    EXPECT_FALSE(Pictorel::MagnitudePack_32f_C1R(a.data(), 20, d.data(), d.step(), 6, 4));
    EXPECT_FALSE(Pictorel::PhasePack_32f_C1R(a.data(), s, d.data(), d.step(), 6, -1));
    // A complex row takes 6 * 8 = 48 bytes, so a step of 40 is too short.
    EXPECT_FALSE(Pictorel::Magnitude_32fc32f_C1R(z.data(), 40, d.data(), d.step(), 6, 4));
    EXPECT_FALSE(Pictorel::Phase_32fc32f_C1R(nullptr, z.step(), d.data(), d.step(), 6, 4));
    EXPECT_FALSE(Pictorel::CplxExtendToPack_32fc32f_C1R(z.data(), z.step(), 6, 4, d.data(), -d.step()));
    EXPECT_FALSE(Pictorel::WinHamming_32f_C1R(a.data(), s, d.data(), 0, 6, 4));
    EXPECT_FALSE(Pictorel::WinBartlett_32f_C1IR(nullptr, s, 6, 4));
    EXPECT_FALSE(Pictorel::MulPack_32f_C1IR(nullptr, s, d.data(), d.step(), 6, 4));
    EXPECT_TRUE(d.bytesEqual(before));
    // One byte short of the 48-byte complex row, this checks the limit itself, and on the
    // destination's step.
    EXPECT_FALSE(Pictorel::PackToCplxExtend_32f32fc_C1R(a.data(), 6, 4, s, zd.data(), 47));
    EXPECT_FALSE(Pictorel::PackToCplxExtend_32f32fc_C1R(a.data(), 6, 0, s, zd.data(), zd.step()));
    EXPECT_TRUE(zd.bytesEqual(zBefore));
}

}  // namespace
