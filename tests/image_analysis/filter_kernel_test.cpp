// Filters with a caller's kernel: against references of the convolution
// written here (exact integers and exact rounding for the int kernels, the
// float sum in storage order and a double reference for the float kernels),
// on sources that hold exactly the margin the kernel reaches.
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include <gtest/gtest.h>
#include <pictorel/Pictorel.h>

#include "filter_support.h"
#include "support/exact_reference.h"
#include "support/guarded_image.h"
#include "support/isa.h"

namespace {

using pictorel::test::forEachIsa;
using pictorel::test::GuardedImage;
using pictorel::test::Isa;
using pictorel::test::MarginImage;

// Arguments in order: source and its step in bytes, destination and its step, region width and
// height, kernel, kernel width and height, the anchor's x and y, and the divisor.
template <class T>
using IntMember = bool (*)(const T*, int, T*, int, int, int, const int*, int, int, int, int, int);
// As above without the divisor, since float weights can carry their own scale.
template <class T>
using FloatMember = bool (*)(const T*, int, T*, int, int, int, const float*, int, int, int, int);

// A kernel's width and height and its anchor cell, with 0 <= ax < kw and 0 <= ay < kh.
struct Shape {
    int kw, kh, ax, ay;
};

// Kernel sizes 1x1, 2x1, 3x5 and 7x7, each anchored at both corners and at
// the centre.
std::vector<Shape> shapes()
{
    std::vector<Shape> out;
    // Twelve shapes come out, some of them equal: 1x1 has a single anchor, and for 2x1 the far
    // corner (1, 0) is also the centre. 3x5 gives (0, 0), (2, 4) and (1, 2).
    for (auto [kw, kh] : {std::pair{1, 1}, {2, 1}, {3, 5}, {7, 7}})
        for (auto [ax, ay] : {std::pair{0, 0}, {kw - 1, kh - 1}, {kw / 2, kh / 2}})
            out.push_back({kw, kh, ax, ay});
    return out;
}

// Region sizes: one pixel, a small odd one, and rows longer than the
// kernel's chunk of row elements.
constexpr std::array<std::pair<int, int>, 3> kRegions{{{1, 1}, {37, 3}, {530, 2}}};

// The source for a kernel: exactly its reach around the region.
template <class T>
MarginImage<T> sourceFor(const Shape& s, int w, int h, int channels, std::uint32_t seed)
{
    // The margins are left, right, above and below. forEachTap reads columns x + ax - (kw - 1) to
    // x + ax, so an anchor at 0 puts the whole reach to the left: 3x5 at (0, 0) needs 2 columns on
    // the left, 4 rows above and nothing on the other sides.
    MarginImage<T> src(w, h, channels, s.kw - 1 - s.ax, s.ax, s.kh - 1 - s.ay, s.ay);
    src.fillRandom(seed);
    return src;
}

// Calls f with each kernel cell and the pixel it weighs. The kernel index runs forwards while the
// pixel runs backwards from (x + ax, y + ay), which makes this a convolution. Cells are visited in
// storage order, and floatOrderSum depends on that order.
template <class T, class K, class F>
void forEachTap(const MarginImage<T>& src, const std::vector<K>& k, const Shape& s, int x, int y,
                int c, F f)
{
    for (int j = 0; j < s.kh; ++j)
        for (int i = 0; i < s.kw; ++i) f(k[j * s.kw + i], src.at(x + s.ax - i, y + s.ay - j, c));
}

// Draws one random kernel and divisor for each shape and region, works out the expected pixels
// once in 64-bit integers, and then holds each path to them. The coefficients lie between
// -magnitude and magnitude.
template <class T>
void checkIntKernel(IntMember<T> member, int channels, std::uint32_t seed, int magnitude)
{
    std::mt19937 gen(seed);
    // The list mixes both signs, powers of two and odd numbers. The last is more than twice the
    // largest sum that coefficients up to 9 reach on 8-bit pixels (49 * 9 * 255 = 112455), so
    // those quotients round to 0.
    const int divisors[] = {1, -1, 2, 3, 7, -16, 100, (1 << 20) + 3};
    for (const Shape& s : shapes())
        for (auto [w, h] : kRegions) {
            SCOPED_TRACE(testing::Message() << s.kw << "x" << s.kh << " anchor " << s.ax << "," << s.ay
                                            << " region " << w << "x" << h);
            MarginImage<T> src = sourceFor<T>(s, w, h, channels, gen());
            std::vector<int> k(s.kw * s.kh);
            for (int& v : k) v = std::uniform_int_distribution<int>(-magnitude, magnitude)(gen);
            const int divisor = divisors[gen() % std::size(divisors)];
            std::vector<T> expected;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    for (int c = 0; c < channels; ++c) {
                        std::int64_t sum = 0;
                        // The coefficient is widened before the product, because INT_MAX * 65535
                        // is far beyond an int. 49 such products stay below 2^53, well within 64
                        // bits.
                        forEachTap(src, k, s, x, y, c, [&](int kv, T p) { sum += std::int64_t{kv} * p; });
                        expected.push_back(pictorel::test::exactQuotient<T>(sum, divisor, 0));
                    }
            forEachIsa([&](Isa) {
                GuardedImage<T> dst(w, h, channels);
                // A failed ASSERT leaves just this lambda, not the function around it.
                ASSERT_TRUE(member(src.origin(), src.step(), dst.data(), dst.step(), w, h, k.data(), s.kw,
                                   s.kh, s.ax, s.ay, divisor));
                EXPECT_EQ(dst.pixels(), expected);
                EXPECT_TRUE(dst.guardsIntact());
            });
        }
}

// The float sum in the kernel's storage order, one product at a time.
template <class T>
float floatOrderSum(const MarginImage<T>& src, const std::vector<float>& k, const Shape& s, int x, int y, int c)
{
    // Starting from the first product and not from 0 keeps a negative zero: 0 + -0 is +0, which a
    // comparison of bits tells apart from -0.
    bool first = true;
    float acc = 0;
    forEachTap(src, k, s, x, y, c, [&](float kv, T p) {
        // The product is rounded to float before it is added. A fused multiply-add rounds once and
        // can differ in the last bit, so the expected bits allow for separate steps alone.
        const float prod = kv * static_cast<float>(p);
        acc = first ? prod : acc + prod;
        first = false;
    });
    return acc;
}

// Holds a filter to two references: the float sum in storage order, which it must meet exactly,
// and a sum in double, which bounds the rounding error of the float one.
template <class T>
void checkFloatKernel(FloatMember<T> member, int channels, std::uint32_t seed)
{
    std::mt19937 gen(seed);
    for (const Shape& s : shapes())
        for (auto [w, h] : kRegions) {
            SCOPED_TRACE(testing::Message() << s.kw << "x" << s.kh << " anchor " << s.ax << "," << s.ay
                                            << " region " << w << "x" << h);
            MarginImage<T> src = sourceFor<T>(s, w, h, channels, gen());
            std::vector<float> k(s.kw * s.kh);
            for (float& v : k) v = std::uniform_real_distribution<float>(-1.f, 1.f)(gen);
            std::vector<T> expected;
            std::vector<double> exact, bound;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    for (int c = 0; c < channels; ++c) {
                        const float sum = floatOrderSum(src, k, s, x, y, c);
                        if constexpr (std::is_same_v<T, float>)
                            expected.push_back(sum);
                        else
                            expected.push_back(pictorel::test::roundFloatTo<T>(sum));
                        double e = 0, b = 0;
                        forEachTap(src, k, s, x, y, c, [&](float kv, T p) {
                            e += double(kv) * double(p);
                            // The sum of the magnitudes sets the scale of the error bound. The
                            // plain sum would not do, as large terms that cancel leave it small
                            // while their rounding errors remain.
                            b += std::fabs(double(kv) * double(p));
                        });
                        exact.push_back(e);
                        bound.push_back(b);
                    }
            forEachIsa([&](Isa) {
                GuardedImage<T> dst(w, h, channels);
                ASSERT_TRUE(member(src.origin(), src.step(), dst.data(), dst.step(), w, h, k.data(), s.kw,
                                   s.kh, s.ax, s.ay));
                const std::vector<T> got = dst.pixels();
                for (std::size_t n = 0; n < got.size(); ++n) {
                    if constexpr (std::is_same_v<T, float>) {
                        ASSERT_TRUE(pictorel::test::sameBits(got[n], expected[n])) << n;
                        // Each of the kw*kh additions errs by at most half an ulp of a
                        // partial sum, itself at most the sum of |products|.
                        ASSERT_NEAR(got[n], exact[n], bound[n] * s.kw * s.kh * 0x1p-24) << n;
                    } else {
                        ASSERT_EQ(got[n], expected[n]) << n;
                        // The exact value is clamped first because the filter saturates, and 0.5
                        // covers the rounding to an integer. For a 3x5 kernel with a bound of 1000
                        // the float part adds 15 * 1000 / 2^24, about 0.0009.
                        ASSERT_LE(std::fabs(got[n] - std::clamp(exact[n], 0.0, double(std::numeric_limits<T>::max()))),
                                  0.5 + bound[n] * s.kw * s.kh * 0x1p-24) << n;
                    }
                }
                EXPECT_TRUE(dst.guardsIntact());
            });
        }
}

TEST(FilterKernel, IntKernelsMatchExactConvolution)
{
    // The last three arguments are channels, seed and largest coefficient. With 9 the sums stay
    // within 32 bits, at most 49 * 9 * 65535 or about 29 million even for 16-bit pixels.
    checkIntKernel<unsigned char>(Pictorel::Filter_8u_C1, 1, 11, 9);
    checkIntKernel<unsigned char>(Pictorel::Filter_8u_C3, 3, 12, 9);
    checkIntKernel<unsigned char>(Pictorel::Filter_8u_C4, 4, 13, 9);
    checkIntKernel<unsigned short>(Pictorel::Filter_16u_C1, 1, 14, 9);
}

// Coefficients whose sums pass 32 bits.
TEST(FilterKernel, IntKernelsWithLargeCoefficientsStayExact)
{
    // A single product can already leave an int: 2^24 * 255 is about 4.3 billion.
    checkIntKernel<unsigned char>(Pictorel::Filter_8u_C1, 1, 21, 1 << 24);
    checkIntKernel<unsigned short>(Pictorel::Filter_16u_C1, 1, 22, INT_MAX);
}

TEST(FilterKernel, FloatKernelsSumInStorageOrder)
{
    checkFloatKernel<float>(Pictorel::Filter_32f_C1, 1, 31);
    checkFloatKernel<float>(Pictorel::Filter_32f_C3, 3, 32);
    checkFloatKernel<unsigned char>(Pictorel::Filter_32f_8u_C1, 1, 33);
    checkFloatKernel<unsigned char>(Pictorel::Filter_32f_8u_C3, 3, 34);
    checkFloatKernel<unsigned char>(Pictorel::Filter_32f_8u_C4, 4, 35);
    checkFloatKernel<unsigned short>(Pictorel::Filter_32f_16u_C1, 1, 36);
}

// One-pixel kernels on a one-row image: rounding ties and saturation.
TEST(FilterKernel, RoundingAndSaturation)
{
    // One table holds 8-bit and 16-bit cases: run takes void pointers, and wide tells the loop
    // below which element type to allocate. The two must agree, since run casts the pointers back
    // without a check.
    struct Case {
        const char* what;
        std::function<bool(const void*, int, void*, int, int)> run;
        std::vector<int> in, out;
        bool wide;
    };
    const int one[] = {1}, minusOne[] = {-1}, three[] = {3}, two[] = {2};
    const float half[] = {0.5f}, negative[] = {-1.f}, huge[] = {1e30f}, nan[] = {NAN};
    auto int8 = [](const int* k, int divisor) {
        // The capture copies the pointer and not the kernel, so the arrays above must live as long
        // as the cases do.
        return [=](const void* s, int ss, void* d, int ds, int w) {
            return Pictorel::Filter_8u_C1(static_cast<const unsigned char*>(s), ss, static_cast<unsigned char*>(d),
                                          ds, w, 1, k, 1, 1, 0, 0, divisor);
        };
    };
    auto int16 = [](const int* k, int divisor) {
        return [=](const void* s, int ss, void* d, int ds, int w) {
            return Pictorel::Filter_16u_C1(static_cast<const unsigned short*>(s), ss,
                                           static_cast<unsigned short*>(d), ds, w, 1, k, 1, 1, 0, 0, divisor);
        };
    };
    auto float8 = [](const float* k) {
        return [=](const void* s, int ss, void* d, int ds, int w) {
            return Pictorel::Filter_32f_8u_C1(static_cast<const unsigned char*>(s), ss,
                                              static_cast<unsigned char*>(d), ds, w, 1, k, 1, 1, 0, 0);
        };
    };
    auto float16 = [](const float* k) {
        return [=](const void* s, int ss, void* d, int ds, int w) {
            return Pictorel::Filter_32f_16u_C1(static_cast<const unsigned short*>(s), ss,
                                               static_cast<unsigned short*>(d), ds, w, 1, k, 1, 1, 0, 0);
        };
    };
    // For float 0.5, pixel 3 gives 1.5 and pixel 5 gives 2.5, and both round to 2. For 16u 3 / 2,
    // 43690 gives exactly 65535, while 43691 gives 65536.5 and saturates. With a NaN weight even
    // pixel 0 yields NaN before the conversion, yet the result is 0.
    const Case cases[] = {
        {"float 0.5, ties to even", float8(half), {3, 5, 1, 255, 0, 4}, {2, 2, 0, 128, 0, 2}, false},
        {"1 / 2, ties to even", int8(one, 2), {5, 7, 1, 3, 255}, {2, 4, 0, 2, 128}, false},
        {"-1 / -2, ties to even", int8(minusOne, -2), {5, 7, 1, 3, 255}, {2, 4, 0, 2, 128}, false},
        {"1 / -2 saturates at 0", int8(one, -2), {5, 0, 255}, {0, 0, 0}, false},
        {"2 / 1 saturates at 255", int8(two, 1), {100, 127, 128, 255}, {200, 254, 255, 255}, false},
        {"16u 3 / 2", int16(three, 2), {1, 3, 43690, 43691, 65535}, {2, 4, 65535, 65535, 65535}, true},
        {"16u -1 / 1", int16(minusOne, 1), {0, 5, 65535}, {0, 0, 0}, true},
        {"float -1 saturates at 0", float8(negative), {0, 5, 255}, {0, 0, 0}, false},
        {"float 1e30 saturates", float8(huge), {0, 1, 255}, {0, 255, 255}, false},
        {"float NaN gives 0", float8(nan), {0, 1, 255}, {0, 0, 0}, false},
        {"16u float 0.5", float16(half), {1, 3, 65535}, {0, 2, 32768}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The row is as long as the input list, and the source step below is that row without
        // padding.
        const int w = static_cast<int>(c.in.size());
        forEachIsa([&](Isa) {
            if (c.wide) {
                std::vector<unsigned short> src(c.in.begin(), c.in.end());
                GuardedImage<unsigned short> dst(w, 1);
                ASSERT_TRUE(c.run(src.data(), w * 2, dst.data(), dst.step(), w));
                EXPECT_EQ(dst.pixels(), std::vector<unsigned short>(c.out.begin(), c.out.end()));
                EXPECT_TRUE(dst.guardsIntact());
            } else {
                std::vector<unsigned char> src(c.in.begin(), c.in.end());
                GuardedImage<unsigned char> dst(w, 1);
                ASSERT_TRUE(c.run(src.data(), w, dst.data(), dst.step(), w));
                EXPECT_EQ(dst.pixels(), std::vector<unsigned char>(c.out.begin(), c.out.end()));
                EXPECT_TRUE(dst.guardsIntact());
            }
        });
    }
}

// A box of nine 1s over 9 averages each neighbourhood: on a ramp, the
// centre pixel.
TEST(FilterKernel, BoxOfOnesAveragesNeighbourhoods)
{
    MarginImage<unsigned char> src(4, 3, 1, 1);
    // The + 1 offsets keep the margin from going negative in unsigned pixels: the corner (-1, -1)
    // is 0, and the largest value, at (4, 3), is 55.
    src.fillWith([](int x, int y) { return 10 * (y + 1) + 3 * (x + 1); }, 1, 1);
    const int ones[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    forEachIsa([&](Isa) {
        GuardedImage<unsigned char> dst(4, 3);
        // At (0, 0) the nine pixels run from 0 to 26 and sum to 117, and 117 / 9 = 13 is the
        // centre pixel, with no rounding involved.
        ASSERT_TRUE(Pictorel::Filter_8u_C1(src.origin(), src.step(), dst.data(), dst.step(), 4, 3, ones, 3,
                                           3, 1, 1, 9));
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) EXPECT_EQ(dst.at(x, y), src.at(x, y)) << x << "," << y;
        EXPECT_TRUE(dst.guardsIntact());
    });
}

// The kernel is applied rotated: {0, 1} with anchor (0, 0) takes the pixel
// one column to the left, {1, 0} the pixel itself.
TEST(FilterKernel, KernelIsAppliedRotated)
{
    // The margin is one column on the left and nothing elsewhere, exactly the reach of a 2x1
    // kernel anchored at (0, 0).
    MarginImage<float> src(5, 2, 1, 1, 0, 0, 0);
    src.fillRandom(5, 1, 100);
    // Cell i weighs pixel x + 0 - i, so cell 0 takes x and cell 1 takes x - 1. The 1 in cell 1
    // therefore picks the left neighbour.
    const float left[2] = {0.f, 1.f}, self[2] = {1.f, 0.f};
    forEachIsa([&](Isa) {
        GuardedImage<float> a(5, 2), b(5, 2);
        ASSERT_TRUE(Pictorel::Filter_32f_C1(src.origin(), src.step(), a.data(), a.step(), 5, 2, left, 2, 1, 0, 0));
        ASSERT_TRUE(Pictorel::Filter_32f_C1(src.origin(), src.step(), b.data(), b.step(), 5, 2, self, 2, 1, 0, 0));
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 5; ++x) {
                EXPECT_EQ(a.at(x, y), src.at(x - 1, y));
                EXPECT_EQ(b.at(x, y), src.at(x, y));
            }
    });
}

// Refused calls: false and nothing written.
TEST(FilterKernel, RefusedArgumentsWriteNothing)
{
    MarginImage<unsigned char> src(6, 4, 3, 1);
    src.fillRandom(3);
    const int k[9] = {1, 2, 1, 2, 4, 2, 1, 2, 1};
    const float kf[9] = {1, 2, 1, 2, 4, 2, 1, 2, 1};
    const int ss = src.step();  // exactly width + 2 pixels
    using F = std::function<bool(unsigned char*, int)>;
    // Binds all arguments but the destination and its step, with the anchor fixed at (1, 1). Each
    // row of the table can then spoil one argument of an otherwise valid call.
    auto intCall = [&](const unsigned char* s, int step, const int* kernel, int w, int h, int kw, int kh, int divisor) {
        return F([=](unsigned char* d, int ds) {
            return Pictorel::Filter_8u_C3(s, step, d, ds, w, h, kernel, kw, kh, 1, 1, divisor);
        });
    };
    const unsigned char* s = src.origin();
    const struct {
        const char* what;
        F call;
    } cases[] = {
        {"null source", intCall(nullptr, ss, k, 6, 4, 3, 3, 16)},
        {"null kernel", intCall(s, ss, nullptr, 6, 4, 3, 3, 16)},
        {"null destination", F([&](unsigned char*, int ds) {
             return Pictorel::Filter_8u_C3(s, ss, nullptr, ds, 6, 4, k, 3, 3, 1, 1, 16);
         })},
        {"width 0", intCall(s, ss, k, 0, 4, 3, 3, 16)},
        {"height -1", intCall(s, ss, k, 6, -1, 3, 3, 16)},
        {"kernel width 0", intCall(s, ss, k, 6, 4, 0, 3, 16)},
        {"kernel height 0", intCall(s, ss, k, 6, 4, 3, 0, 16)},
        {"source step one byte short", intCall(s, ss - 1, k, 6, 4, 3, 3, 16)},
        {"source step 0", intCall(s, 0, k, 6, 4, 3, 3, 16)},
        {"divisor 0", intCall(s, ss, k, 6, 4, 3, 3, 0)},
        {"destination step one byte short", F([&](unsigned char* d, int ds) {
             // The step becomes 18 + 24 - 25 = 17 bytes, one less than a row of 6 pixels with 3
             // channels.
             return Pictorel::Filter_8u_C3(s, ss, d, ds - 25, 6, 4, k, 3, 3, 1, 1, 16);
         })},
        {"float kernel, null kernel", F([&](unsigned char* d, int ds) {
             return Pictorel::Filter_32f_8u_C3(s, ss, d, ds, 6, 4, nullptr, 3, 3, 1, 1);
         })},
        {"float kernel, source step short", F([&](unsigned char* d, int ds) {
             return Pictorel::Filter_32f_8u_C3(s, ss - 1, d, ds, 6, 4, kf, 3, 3, 1, 1);
         })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forEachIsa([&](Isa) {
            // before is built like dst and left alone, so equality shows that the refused call
            // changed nothing in dst.
            GuardedImage<unsigned char> dst(6, 4, 3), before(6, 4, 3);
            // The destination's step is its row plus 24 bytes of padding.
            EXPECT_FALSE(c.call(dst.data(), dst.step()));
            EXPECT_TRUE(dst.bytesEqual(before));
        });
    }
}

// An int kernel whose exact sum could pass 2^62 is refused before any pixel
// is read (the source here is far smaller than the step claims).
TEST(FilterKernel, KernelTooLargeForAnExactSumIsRefused)
{
    // With coefficients of INT_MAX and pixels up to 65535, 32768 cells keep the largest sum just
    // below 2^62 and 32769 take it past. The two calls below stand on either side of that limit.
    const int cells = 32769;
    std::vector<int> k(cells, INT_MAX);
    std::vector<unsigned short> src(4);
    forEachIsa([&](Isa) {
        GuardedImage<unsigned short> dst(1, 1), before(1, 1);
        // The step is exactly the row a kernel of this width needs for one pixel, so it gives no
        // reason of its own to refuse the call.
        EXPECT_FALSE(Pictorel::Filter_16u_C1(src.data(), 2 * cells, dst.data(), dst.step(), 1, 1, k.data(),
                                             cells, 1, 0, 0, 1));
        EXPECT_TRUE(dst.bytesEqual(before));
        // One cell fewer fits: 32768 pixels of 1 sum to 2^15 * INT_MAX, which saturates.
        std::vector<unsigned short> ones(cells - 1, 1);
        // With the anchor at (0, 0) the kernel reaches to the left, so the origin is the last of
        // the ones and the first lies cells - 2 pixels before it.
        EXPECT_TRUE(Pictorel::Filter_16u_C1(ones.data() + cells - 2, 2 * (cells - 1), dst.data(), dst.step(), 1,
                                            1, k.data(), cells - 1, 1, 0, 0, 1));
        EXPECT_EQ(dst.at(0, 0), 65535);
    });
}

}  // namespace
