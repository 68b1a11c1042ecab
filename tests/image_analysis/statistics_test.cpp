// Image statistics against plain references written here: exact integer
// sums, extremes with NaN and signed zeros, first positions, histograms;
// guard bytes around every row and after every output array; every
// dispatch path gives the same bits.
#include <gtest/gtest.h>

#include <pictorel/Pictorel.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "support/guarded_image.h"
#include "support/isa.h"

namespace {

using pictorel::test::AllocationFailure;
using pictorel::test::forEachIsa;
using pictorel::test::GuardedImage;
using pictorel::test::GuardedVector;

// Region sizes and row paddings (bytes) of the random cases.
struct Shape {
    int width, height, pad;
};
// The widths cover a single pixel, one short of 16, a multiple of 64, and a long row of 4096 + 3
// that leaves a remainder after any power-of-two block from 4 up to 4096. The paddings differ so
// that rows are not simply contiguous.
const Shape kShapes[] = {{1, 5, 0}, {15, 4, 8}, {4099, 3, 24}, {64, 1, 4}};

// Distinguishes -0 from +0 and accepts a NaN that matches exactly, neither of which == does.
template <class T>
bool sameBits(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The order of the extremes: -0 below +0, NaN skipped.
template <class T>
bool below(T a, T b)
{
    // The zero rule is compiled for floating types only. Two equal non-zero values have the same
    // sign, so for them this returns false as well.
    if constexpr (std::is_floating_point_v<T>)
        if (a == b) return std::signbit(a) && !std::signbit(b);
    return a < b;
}

// Built from bits, so the sign and payload are fixed. It passes through float to let the template
// compile for integer pixels too; those are never NaN, so a non-empty integer image does not reach
// this cast.
template <class T>
T quietNan()
{
    const std::uint32_t bits = 0x7FC00000u;
    float f;
    std::memcpy(&f, &bits, 4);
    return static_cast<T>(f);
}

// The constexpr branch keeps std::isnan away from integer types, for which the answer is always
// false.
template <class T>
bool isNan(T v)
{
    if constexpr (std::is_floating_point_v<T>) return std::isnan(v);
    return false;
}

// Reference extreme of channel c.
template <class T>
T referenceExtreme(const GuardedImage<T>& img, int c, bool wantMin)
{
    // A flag records whether a number has been seen, since no starting value could be told apart
    // from a real pixel. If it stays false the channel held NaN alone and the result is the quiet
    // NaN.
    bool any = false;
    T best{};
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const T v = img.at(x, y, c);
            if (isNan(v)) continue;
            // The first number is taken unconditionally; later ones must be strictly beyond the
            // best.
            if (!any || (wantMin ? below(v, best) : below(best, v))) best = v, any = true;
        }
    return any ? best : quietNan<T>();
}

// Fills an image with random values and, for floats, a sprinkling of NaN
// and signed zeros.
template <class T>
void fillCase(GuardedImage<T>& img, std::uint32_t seed)
{
    img.fillRandom(seed);
    if constexpr (std::is_floating_point_v<T>) {
        std::mt19937 gen(seed + 1);
        const int n = img.width() * img.height() * img.channels();
        // At least one value is planted even in the smallest image. Positions may repeat, so the
        // number of changed values can be lower than the number of draws.
        for (int i = 0; i < n / 7 + 1; ++i) {
            const int at = static_cast<int>(gen() % n);
            // The flat index is split into a row and an offset within it, because the padding
            // between rows rules out indexing the image as one array.
            T* p = img.row(at / (img.width() * img.channels())) + at % (img.width() * img.channels());
            const int kind = static_cast<int>(gen() % 3);
            *p = kind == 0 ? std::numeric_limits<T>::quiet_NaN() : (kind == 1 ? T(-0.0) : T(0.0));
        }
    }
}

// ---- extremes -------------------------------------------------------------------

template <class T>
using ExtremeFn = bool (*)(const T*, int, int, int, T*);
// The minimum comes before the maximum in the output arguments, and each points to one value per
// channel.
template <class T>
using MinMaxFn = bool (*)(const T*, int, int, int, T*, T*);

// A null minFn or maxFn means that there is no such single function to test for this type and
// channel count. minMaxFn is called without a check and must be given.
template <class T, int C>
void checkExtremes(ExtremeFn<T> minFn, ExtremeFn<T> maxFn, MinMaxFn<T> minMaxFn)
{
    std::uint32_t seed = 11;
    for (const Shape& s : kShapes) {
        SCOPED_TRACE("width " + std::to_string(s.width));
        GuardedImage<T> img(s.width, s.height, C, s.pad);
        fillCase(img, seed++);
        std::vector<T> wantMin(C), wantMax(C);
        // The references are computed once, outside the path loop, so every path is held to the
        // same bits.
        for (int c = 0; c < C; ++c) wantMin[c] = referenceExtreme(img, c, true), wantMax[c] = referenceExtreme(img, c, false);
        forEachIsa([&](auto) {
            // New output arrays for each path, so a result left by the previous one cannot stand
            // in for a missing write.
            GuardedVector<T> lo(C), hi(C);
            if (minFn) {
                ASSERT_TRUE(minFn(img.data(), img.step(), s.width, s.height, lo.data()));
                for (int c = 0; c < C; ++c) EXPECT_TRUE(sameBits(lo[c], wantMin[c])) << c;
            }
            if (maxFn) {
                ASSERT_TRUE(maxFn(img.data(), img.step(), s.width, s.height, hi.data()));
                for (int c = 0; c < C; ++c) EXPECT_TRUE(sameBits(hi[c], wantMax[c])) << c;
            }
            // Separate arrays from the single functions, so the combined function has to produce
            // both results itself.
            GuardedVector<T> lo2(C), hi2(C);
            ASSERT_TRUE(minMaxFn(img.data(), img.step(), s.width, s.height, lo2.data(), hi2.data()));
            for (int c = 0; c < C; ++c) {
                EXPECT_TRUE(sameBits(lo2[c], wantMin[c])) << c;
                EXPECT_TRUE(sameBits(hi2[c], wantMax[c])) << c;
            }
            EXPECT_TRUE(lo.guardsIntact() && hi.guardsIntact() && lo2.guardsIntact() && hi2.guardsIntact());
            EXPECT_TRUE(img.guardsIntact());
        });
    }
}

TEST(ImageExtremes, MatchTheReferenceOnEveryPath)
{
    checkExtremes<Ipp8u, 1>(&Pictorel::Min_8u_C1, &Pictorel::Max_8u_C1, &Pictorel::MinMax_8u_C1);
    checkExtremes<Ipp8u, 3>(&Pictorel::Min_8u_C3, nullptr, &Pictorel::MinMax_8u_C3);
    checkExtremes<Ipp8u, 4>(nullptr, &Pictorel::Max_8u_C4, &Pictorel::MinMax_8u_C4);
    checkExtremes<Ipp16u, 1>(&Pictorel::Min_16u_C1, &Pictorel::Max_16u_C1, &Pictorel::MinMax_16u_C1);
    checkExtremes<Ipp16s, 1>(&Pictorel::Min_16s_C1, &Pictorel::Max_16s_C1, &Pictorel::MinMax_16s_C1);
    checkExtremes<Ipp32f, 1>(&Pictorel::Min_32f_C1, &Pictorel::Max_32f_C1, &Pictorel::MinMax_32f_C1);
    checkExtremes<Ipp32f, 3>(&Pictorel::Min_32f_C3, &Pictorel::Max_32f_C3, &Pictorel::MinMax_32f_C3);
}

TEST(ImageExtremes, NanIsSkippedAndNegativeZeroIsBelowPositiveZero)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // min and max are compared by bits, so the sign of an expected zero counts.
    struct Case {
        std::vector<float> pixels;
        float min, max;
    };
    // Both orders of the two zeros are listed, because a plain < would keep whichever came first.
    // The infinities count as ordinary numbers, and an image of NaN alone gives the positive quiet
    // NaN even where an input NaN is negative.
    const Case cases[] = {
        {{nan, 3, -2, nan}, -2, 3},
        {{0.0f, -0.0f}, -0.0f, 0.0f},
        {{-0.0f, 0.0f}, -0.0f, 0.0f},
        {{nan, -inf, nan, inf}, -inf, inf},
        {{nan, -nan, nan}, quietNan<float>(), quietNan<float>()},
    };
    for (const Case& k : cases) {
        const int w = static_cast<int>(k.pixels.size());
        GuardedImage<float> img(w, 1);
        for (int x = 0; x < w; ++x) img.at(x, 0) = k.pixels[x];
        forEachIsa([&](auto) {
            // Starts at 1, which is not the expected result of any case, so an output that is
            // never written fails.
            float lo = 1, hi = 1;
            ASSERT_TRUE(Pictorel::MinMax_32f_C1(img.data(), img.step(), w, 1, &lo, &hi));
            EXPECT_TRUE(sameBits(lo, k.min)) << lo;
            EXPECT_TRUE(sameBits(hi, k.max)) << hi;
            ASSERT_TRUE(Pictorel::Min_32f_C1(img.data(), img.step(), w, 1, &lo));
            ASSERT_TRUE(Pictorel::Max_32f_C1(img.data(), img.step(), w, 1, &hi));
            EXPECT_TRUE(sameBits(lo, k.min) && sameBits(hi, k.max));
        });
    }
}

// ---- pixel-wise extremes --------------------------------------------------------------

TEST(ImageEveryPixel, SmallerOrLargerPixelNumbersWinOverNan)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // src, dst, min, max
    const float table[][4] = {{1, 2, 1, 2},         {2, 1, 1, 2},           {nan, 5, 5, 5},
                              {5, nan, 5, 5},       {-0.0f, 0.0f, -0.0f, 0.0f}, {0.0f, -0.0f, -0.0f, 0.0f},
                              {-3, -3, -3, -3}};
    const int n = static_cast<int>(std::size(table));
    forEachIsa([&](auto) {
        GuardedImage<float> src(n, 1), lo(n, 1), hi(n, 1);
        // lo and hi both start as the destination column, since the two functions combine the
        // source into the destination in place.
        for (int i = 0; i < n; ++i) src.at(i, 0) = table[i][0], lo.at(i, 0) = hi.at(i, 0) = table[i][1];
        ASSERT_TRUE(Pictorel::MinEvery_32f_C1I(src.data(), src.step(), lo.data(), lo.step(), n, 1));
        ASSERT_TRUE(Pictorel::MaxEvery_32f_C1I(src.data(), src.step(), hi.data(), hi.step(), n, 1));
        for (int i = 0; i < n; ++i) {
            EXPECT_TRUE(sameBits(lo.at(i, 0), table[i][2])) << i;
            EXPECT_TRUE(sameBits(hi.at(i, 0), table[i][3])) << i;
        }
        // Both NaN: the quiet NaN.
        src.at(0, 0) = nan;
        // The negative NaN in the destination must be replaced too. The call covers one pixel, so
        // the other results stay as they were.
        lo.at(0, 0) = -nan;
        ASSERT_TRUE(Pictorel::MinEvery_32f_C1I(src.data(), src.step(), lo.data(), lo.step(), 1, 1));
        EXPECT_TRUE(sameBits(lo.at(0, 0), quietNan<float>()));
    });
}

TEST(ImageEveryPixel, RandomImagesAndTheSourceAsDestination)
{
    for (const Shape& s : kShapes) {
        // The destination has 4 more bytes of padding than the source, so the two steps differ and
        // must be applied separately.
        GuardedImage<float> src(s.width, s.height, 1, s.pad), dst(s.width, s.height, 1, s.pad + 4);
        src.fillRandom(3);
        dst.fillRandom(4);
        forEachIsa([&](auto) {
            // The functions overwrite their destination, so each path works on copies and dst
            // keeps the original operands for the check.
            GuardedImage<float> lo = dst, hi = dst;
            ASSERT_TRUE(Pictorel::MinEvery_32f_C1I(src.data(), src.step(), lo.data(), lo.step(), s.width, s.height));
            ASSERT_TRUE(Pictorel::MaxEvery_32f_C1I(src.data(), src.step(), hi.data(), hi.step(), s.width, s.height));
            for (int y = 0; y < s.height; ++y)
                for (int x = 0; x < s.width; ++x) {
                    const float a = src.at(x, y), b = dst.at(x, y);
                    ASSERT_EQ(lo.at(x, y), a < b ? a : b);
                    ASSERT_EQ(hi.at(x, y), a > b ? a : b);
                }
            EXPECT_TRUE(lo.guardsIntact() && hi.guardsIntact());
            GuardedImage<float> same = src;
            // Source and destination are the same memory. The minimum and the maximum of a value
            // with itself are that value, so the image must come out unchanged after both calls.
            ASSERT_TRUE(Pictorel::MinEvery_32f_C1I(same.data(), same.step(), same.data(), same.step(), s.width, s.height));
            ASSERT_TRUE(Pictorel::MaxEvery_32f_C1I(same.data(), same.step(), same.data(), same.step(), s.width, s.height));
            EXPECT_TRUE(same.bytesEqual(src));
        });
    }
}

// ---- sums and means -----------------------------------------------------------------

template <class T>
using IntSumFn = bool (*)(const T*, int, int, int, double*);

// Sums each channel in 64-bit integers and demands exact equality from the library. That is
// justified because the totals lie far below 2^53: at most 4099 * 3 * 65535, about 8.1e8, so a
// double holds them without rounding.
template <class T, int C>
void checkIntegerSums(IntSumFn<T> sumFn, IntSumFn<T> meanFn)
{
    std::uint32_t seed = 21;
    for (const Shape& s : kShapes) {
        SCOPED_TRACE("width " + std::to_string(s.width));
        GuardedImage<T> img(s.width, s.height, C, s.pad);
        img.fillRandom(seed++);
        std::int64_t want[C] = {};
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x)
                for (int c = 0; c < C; ++c) want[c] += img.at(x, y, c);
        // Converted to double before multiplying, so the pixel count is not formed in int.
        const double n = static_cast<double>(s.width) * s.height;
        forEachIsa([&](auto) {
            GuardedVector<double> sum(C), mean(C);
            ASSERT_TRUE(sumFn(img.data(), img.step(), s.width, s.height, sum.data()));
            ASSERT_TRUE(meanFn(img.data(), img.step(), s.width, s.height, mean.data()));
            for (int c = 0; c < C; ++c) {
                EXPECT_EQ(sum[c], static_cast<double>(want[c]));
                // The mean has to be the exact sum divided once. Rounding per row or per block
                // could miss the last bit.
                EXPECT_EQ(mean[c], static_cast<double>(want[c]) / n);
            }
            EXPECT_TRUE(sum.guardsIntact() && mean.guardsIntact());
        });
    }
}

TEST(ImageSums, IntegerSumsAndMeansAreExact)
{
    checkIntegerSums<Ipp8u, 1>(&Pictorel::Sum_8u_C1R, &Pictorel::Mean_8u_C1R);
    checkIntegerSums<Ipp8u, 3>(&Pictorel::Sum_8u_C3R, &Pictorel::Mean_8u_C3R);
    checkIntegerSums<Ipp8u, 4>(&Pictorel::Sum_8u_C4R, &Pictorel::Mean_8u_C4R);
    checkIntegerSums<Ipp16u, 1>(&Pictorel::Sum_16u_C1R, &Pictorel::Mean_16u_C1R);
    checkIntegerSums<Ipp16s, 1>(&Pictorel::Sum_16s_C1R, &Pictorel::Mean_16s_C1R);
}

TEST(ImageSums, SmallExactCases)
{
    GuardedImage<Ipp8u> one(1, 1);
    one.at(0, 0) = 255;
    double v = 0;
    ASSERT_TRUE(Pictorel::Sum_8u_C1R(one.data(), one.step(), 1, 1, &v));
    EXPECT_EQ(v, 255.0);
    GuardedImage<Ipp16s> two(2, 1);
    // The sum is 1 over 2 pixels, so 0.5 shows that negative values are kept signed and that the
    // division is not an integer one.
    two.at(0, 0) = -3;
    two.at(1, 0) = 4;
    ASSERT_TRUE(Pictorel::Mean_16s_C1R(two.data(), two.step(), 2, 1, &v));
    EXPECT_EQ(v, 0.5);
    // A large 16u image: the sum passes 2^32 and the short lanes must not wrap.
    GuardedImage<Ipp16u> big(2048, 1100);
    // The total is 65535 * 2,252,800 = 147,637,248,000, about 34 times 2^32, and still exact in a
    // double.
    big.fill(65535);
    ASSERT_TRUE(Pictorel::Sum_16u_C1R(big.data(), big.step(), 2048, 1100, &v));
    EXPECT_EQ(v, 65535.0 * 2048 * 1100);
}

// C does not appear in the signature, since the channel count is fixed by the function. It is
// there so that the alias matches the parameter of checkFloatSums.
template <int C>
using FloatSumFn = bool (*)(const float*, int, int, int, double*, bool);

template <int C>
void checkFloatSums(FloatSumFn<C> sumFn, FloatSumFn<C> meanFn)
{
    std::uint32_t seed = 31;
    for (const Shape& s : kShapes) {
        SCOPED_TRACE("width " + std::to_string(s.width));
        GuardedImage<float> img(s.width, s.height, C, s.pad);
        img.fillRandom(seed++, -1000, 1000);
        // magnitude adds up the absolute values. The pixels have mixed signs and their sum may
        // come close to zero, where a tolerance relative to the sum itself would be far too
        // strict.
        long double want[C] = {}, magnitude[C] = {};
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x)
                for (int c = 0; c < C; ++c) want[c] += img.at(x, y, c), magnitude[c] += std::fabs(img.at(x, y, c));
        const double n = static_cast<double>(s.width) * s.height;
        for (const bool fast : {false, true}) {
            SCOPED_TRACE(fast ? "fast" : "accurate");
            // Scaled by magnitude. For 4099 x 3 pixels of at most 1000 that is no more than
            // 1.23e7, so the fast sum may be off by up to 1230 and the accurate one by up to
            // 0.000123.
            const double tolerance = fast ? 1e-4 : 1e-11;
            std::vector<double> first;
            forEachIsa([&](auto) {
                GuardedVector<double> sum(C), mean(C);
                ASSERT_TRUE(sumFn(img.data(), img.step(), s.width, s.height, sum.data(), fast));
                ASSERT_TRUE(meanFn(img.data(), img.step(), s.width, s.height, mean.data(), fast));
                for (int c = 0; c < C; ++c) {
                    EXPECT_NEAR(sum[c], static_cast<double>(want[c]), tolerance * static_cast<double>(magnitude[c]));
                    // The mean need not be exact, but it must be the returned sum divided by n, so
                    // both functions have to add in the same way.
                    EXPECT_EQ(mean[c], sum[c] / n);
                }
                EXPECT_TRUE(sum.guardsIntact() && mean.guardsIntact());
                // The first path sets the result and later ones must match it bit for bit. The
                // tolerance above applies to the distance from the reference, not to differences
                // between paths.
                if (first.empty())
                    first = sum.values();
                else
                    EXPECT_EQ(std::memcmp(first.data(), sum.data(), C * sizeof(double)), 0);
            });
        }
    }
}

TEST(ImageSums, FloatSumsWithBothHints)
{
    checkFloatSums<1>(&Pictorel::Sum_32f_C1R, &Pictorel::Mean_32f_C1R);
    checkFloatSums<3>(&Pictorel::Sum_32f_C3R, &Pictorel::Mean_32f_C3R);
}

TEST(ImageSums, TheHintsDiffer)
{
    // 2^24 + 1 + 1 + ...: in single precision each +1 is lost.
    GuardedImage<float> img(33, 1);
    // Filled with ones first and then given the large pixel, which leaves 32 ones to add.
    img.fill(1.0f);
    img.at(0, 0) = 16777216.0f;
    // Single-precision numbers above 2^24 are 2 apart, so adding 1 to 2^24 is a tie that rounds
    // back to it.
    double fast = 0, accurate = 0;
    ASSERT_TRUE(Pictorel::Sum_32f_C1R(img.data(), img.step(), 33, 1, &accurate, false));
    ASSERT_TRUE(Pictorel::Sum_32f_C1R(img.data(), img.step(), 33, 1, &fast, true));
    EXPECT_EQ(accurate, 16777216.0 + 32);
    // Asks only that the results differ, since how much is lost depends on the order in which the
    // values are added.
    EXPECT_NE(fast, accurate);
}

// ---- mean and standard deviation -------------------------------------------------------

template <class T>
void checkMeanStdDev(bool (*fn)(const T*, int, int, int, double*, double*))
{
    std::uint32_t seed = 41;
    for (const Shape& s : kShapes) {
        GuardedImage<T> img(s.width, s.height, 1, s.pad);
        img.fillRandom(seed++);
        // The integer totals stay exact. For 12297 pixels of 16 bits n * s2 is at most about
        // 6.5e17, well inside 64 unsigned bits.
        std::uint64_t s1 = 0, s2 = 0;
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x) {
                const std::uint64_t v = img.at(x, y);
                s1 += v;
                s2 += v * v;
            }
        const std::uint64_t n = static_cast<std::uint64_t>(s.width) * s.height;
        // Population deviation with a single subtraction, done in integers so that nothing
        // cancels. n * s2 is never below s1 * s1, so the unsigned difference cannot wrap. For
        // pixels 0 and 2: n = 2, s1 = 2, s2 = 4, and sqrt(8 - 4) / 2 = 1.
        const long double deviation = std::sqrt(static_cast<long double>(n * s2 - s1 * s1)) / n;
        forEachIsa([&](auto) {
            double mean = 0, dev = 0;
            ASSERT_TRUE(fn(img.data(), img.step(), s.width, s.height, &mean, &dev));
            EXPECT_EQ(mean, static_cast<double>(s1) / static_cast<double>(n));
            // The tolerance is relative and less than two units of double precision at 1, so the
            // library's formula has to avoid cancellation as well. A deviation of 0 has to be met
            // exactly.
            EXPECT_NEAR(dev, static_cast<double>(deviation), 4e-16 * static_cast<double>(deviation));
        });
    }
}

TEST(ImageMeanStdDev, PopulationDeviationOfRandomImages)
{
    checkMeanStdDev<Ipp8u>(&Pictorel::Mean_StdDev_8u_C1R);
    checkMeanStdDev<Ipp16u>(&Pictorel::Mean_StdDev_16u_C1R);
}

TEST(ImageMeanStdDev, ExactCases)
{
    GuardedImage<Ipp8u> two(2, 1);
    two.at(0, 0) = 0;
    two.at(1, 0) = 2;
    double mean = 0, dev = 0;
    ASSERT_TRUE(Pictorel::Mean_StdDev_8u_C1R(two.data(), two.step(), 2, 1, &mean, &dev));
    EXPECT_EQ(mean, 1.0);
    EXPECT_EQ(dev, 1.0);

    // N - 1 pixels of 65535 and one of 65534: the deviation is sqrt(N - 1) / N,
    // which cancellation in a double formula loses entirely.
    const int w = 2048, h = 2048;
    // With 2^22 pixels n * s2 would come to about 2^76, too large for the integer reference above,
    // so the expected deviation comes from the closed form.
    GuardedImage<Ipp16u> img(w, h);
    img.fill(65535);
    img.at(w / 2, h / 3) = 65534;
    const double n = static_cast<double>(w) * h;
    // About 1 / 2048, or 0.000488, while the values themselves are near 65535.
    const double want = std::sqrt(n - 1) / n;
    forEachIsa([&](auto) {
        ASSERT_TRUE(Pictorel::Mean_StdDev_16u_C1R(img.data(), img.step(), w, h, &mean, &dev));
        // Allows a difference of one step to the next larger double.
        EXPECT_NEAR(dev, want, std::nextafter(want, 1.0) - want);
        // The sum is 65535 * n - 1, because one pixel is lower by 1. It stays below 2^38 and is
        // exact.
        EXPECT_EQ(mean, (65535.0 * n - 1) / n);
    });
}

// ---- extremes with their position ------------------------------------------------------

template <class T>
using IndexFn = bool (*)(const T*, int, int, int, T*, int*, int*);

template <class T>
void checkIndexed(IndexFn<T> minFn, IndexFn<T> maxFn)
{
    std::uint32_t seed = 51;
    for (const Shape& s : kShapes) {
        GuardedImage<T> img(s.width, s.height, 1, s.pad);
        img.fillRandom(seed++);
        // Maps 16-bit pixels to multiples of 200 from 0 to 59800, which still fits the type. The
        // 300 possible values must repeat in the 12297 pixels of the largest shape.
        if constexpr (sizeof(T) == 2)  // few distinct values, so that extremes repeat
            for (int y = 0; y < s.height; ++y)
                for (int x = 0; x < s.width; ++x) img.at(x, y) = static_cast<T>(img.at(x, y) % 300 * 200);
        for (const bool wantMin : {true, false}) {
            // The search starts at the first pixel and moves only on a strictly better value, so
            // among equal extremes the first in raster order remains.
            int bx = 0, by = 0;
            for (int y = 0; y < s.height; ++y)
                for (int x = 0; x < s.width; ++x)
                    if (wantMin ? img.at(x, y) < img.at(bx, by) : img.at(x, y) > img.at(bx, by)) bx = x, by = y;
            forEachIsa([&](auto) {
                T v = 0;
                // -1 is no valid coordinate, so a position that is never written fails even if the
                // extreme is at (0, 0).
                int x = -1, y = -1;
                ASSERT_TRUE((wantMin ? minFn : maxFn)(img.data(), img.step(), s.width, s.height, &v, &x, &y));
                EXPECT_EQ(v, img.at(bx, by));
                EXPECT_EQ(x, bx);
                EXPECT_EQ(y, by);
            });
        }
    }
}

TEST(ImageIndexedExtremes, FirstOccurrenceInRasterOrder)
{
    checkIndexed<Ipp8u>(&Pictorel::MinIndx_8u_C1R, &Pictorel::MaxIndx_8u_C1R);
    checkIndexed<Ipp16u>(&Pictorel::MinIndx_16u_C1R, &Pictorel::MaxIndx_16u_C1R);

    // (x1, y1) and (x2, y2) are the places that receive the minimum; they may coincide.
    struct Case {
        int x1, y1, x2, y2, wantX, wantY;
    };
    // In the first case the second place has the smaller x but a later row, so the row must
    // decide. In the second both share a row and the smaller x wins. The last uses the two ends of
    // the final row.
    const Case cases[] = {{5, 2, 1, 3, 5, 2}, {3, 2, 5, 2, 3, 2}, {5, 2, 5, 2, 5, 2}, {0, 4, 7, 4, 0, 4}};
    for (const Case& k : cases) {
        GuardedImage<Ipp8u> img(8, 5);
        img.fillRandom(9);
        // Background pixels lie between 100 and 199, so the planted 7 is below all of them.
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 8; ++x) img.at(x, y) = static_cast<Ipp8u>(100 + img.at(x, y) % 100);
        img.at(k.x1, k.y1) = img.at(k.x2, k.y2) = 7;
        forEachIsa([&](auto) {
            Ipp8u v = 0;
            int x = -1, y = -1;
            ASSERT_TRUE(Pictorel::MinIndx_8u_C1R(img.data(), img.step(), 8, 5, &v, &x, &y));
            EXPECT_EQ(v, 7);
            EXPECT_EQ(x, k.wantX);
            EXPECT_EQ(y, k.wantY);
        });
    }
    // A constant image: the first pixel.
    GuardedImage<Ipp16u> flat(6, 3);
    flat.fill(65535);
    Ipp16u v = 0;
    int x = -1, y = -1;
    ASSERT_TRUE(Pictorel::MinIndx_16u_C1R(flat.data(), flat.step(), 6, 3, &v, &x, &y));
    EXPECT_EQ(v, 65535);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    // The maximum must also report the first pixel, not the last of the equal ones.
    ASSERT_TRUE(Pictorel::MaxIndx_16u_C1R(flat.data(), flat.step(), 6, 3, &v, &x, &y));
    EXPECT_EQ(x + y, 0);
}

// ---- histograms ------------------------------------------------------------------------

std::vector<int> referenceEdges(int nLevels, int lower, int upper)
{
    // Edge k is lower + floor(k * (upper - lower) / (nLevels - 1)). nLevels must be at least 2, as
    // 1 would divide by zero. For 4 levels from -5 to 5 the quotients 0, 3, 6 and 10 give -5, -2,
    // 1 and 5.
    std::vector<int> edges;
    for (int k = 0; k < nLevels; ++k) {
        // Both factors are widened first, since INT_MAX - INT_MIN overflows an int.
        const std::int64_t num = static_cast<std::int64_t>(k) * (static_cast<std::int64_t>(upper) - lower);
        std::int64_t q = num / (nLevels - 1);
        // Turns truncation into floor when upper is below lower. For 4 levels from 10 down to 0, k
        // = 1 gives -10 / 3 = -3 with a remainder, hence -4 and the edge 6.
        if (num % (nLevels - 1) != 0 && num < 0) --q;
        edges.push_back(static_cast<int>(lower + q));
    }
    return edges;
}

template <class T>
std::vector<int> referenceCounts(const GuardedImage<T>& img, const std::vector<int>& edges)
{
    // One bin fewer than edges. Bins include their lower edge and exclude the upper one, so equal
    // or descending edges make a bin that stays 0, and a pixel outside the bins is not counted
    // anywhere.
    std::vector<int> counts(edges.size() - 1, 0);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            for (std::size_t k = 0; k + 1 < edges.size(); ++k)
                if (edges[k] <= img.at(x, y) && img.at(x, y) < edges[k + 1]) {
                    ++counts[k];
                    break;
                }
    return counts;
}

template <class T>
using HistFn = bool (*)(const T*, int, int, int, int*, int*, int, int, int);

// Checks the returned edges and the counts together, because a shifted edge would also shift the
// counts.
template <class T>
void checkHistogram(HistFn<T> fn, const GuardedImage<T>& img, int nLevels, int lower, int upper)
{
    SCOPED_TRACE(std::to_string(nLevels) + " levels " + std::to_string(lower) + ".." + std::to_string(upper));
    const std::vector<int> edges = referenceEdges(nLevels, lower, upper);
    const std::vector<int> counts = referenceCounts(img, edges);
    forEachIsa([&](auto) {
        // Running out of memory must change neither the success nor the numbers, so both rounds
        // use the same expectations.
        for (const bool failAllocations : {false, true}) {
            // Created before the failure object, with exactly the lengths the function may write:
            // nLevels - 1 counts and nLevels edges. The guards then catch one entry too many.
            GuardedVector<int> hist(nLevels - 1), levels(nLevels);
            {
                std::unique_ptr<AllocationFailure> fail(failAllocations ? new AllocationFailure : nullptr);
                ASSERT_TRUE(fn(img.data(), img.step(), img.width(), img.height(), hist.data(), levels.data(),
                               nLevels, lower, upper));
            }
            EXPECT_EQ(levels.values(), edges);
            EXPECT_EQ(hist.values(), counts);
            EXPECT_TRUE(hist.guardsIntact() && levels.guardsIntact());
        }
    });
}

TEST(ImageHistogram, EvenLevels)
{
    GuardedImage<Ipp8u> img8(4099, 3, 1, 8);
    img8.fillRandom(61);
    checkHistogram<Ipp8u>(&Pictorel::HistogramEven_8u_C1, img8, 5, 0, 256);
    // 257 levels over 0..256 give one bin per pixel value.
    checkHistogram<Ipp8u>(&Pictorel::HistogramEven_8u_C1, img8, 257, 0, 256);
    // Pixels of 10 and above lie past the last edge and must be left out.
    checkHistogram<Ipp8u>(&Pictorel::HistogramEven_8u_C1, img8, 4, 0, 10);
    checkHistogram<Ipp8u>(&Pictorel::HistogramEven_8u_C1, img8, 4, -5, 5);
    checkHistogram<Ipp8u>(&Pictorel::HistogramEven_8u_C1, img8, 11, 100, 105);   // zero-width bins
    checkHistogram<Ipp8u>(&Pictorel::HistogramEven_8u_C1, img8, 6, 200, 100);    // upper below lower
    // The edges are -1000, 0 and 1000, so the first bin stays empty and the second takes the whole
    // image.
    checkHistogram<Ipp8u>(&Pictorel::HistogramEven_8u_C1, img8, 3, -1000, 1000);

    GuardedImage<Ipp16u> img16(1000, 7, 1, 6);
    img16.fillRandom(62);
    // 17 levels give 16 bins of 4096 values each.
    checkHistogram<Ipp16u>(&Pictorel::HistogramEven_16u_C1, img16, 17, 0, 65536);
    checkHistogram<Ipp16u>(&Pictorel::HistogramEven_16u_C1, img16, 5, 1000, 60000);   // edges in several windows
    // 299 bins share a range of 100 values, so many have zero width and most pixels fall outside.
    checkHistogram<Ipp16u>(&Pictorel::HistogramEven_16u_C1, img16, 300, 5000, 5100);
    // A single bin as wide as int allows must hold all 7000 pixels, without overflow in the width.
    checkHistogram<Ipp16u>(&Pictorel::HistogramEven_16u_C1, img16, 2, INT_MIN, INT_MAX);
}

TEST(ImageHistogram, EdgesAndTheUpperLevel)
{
    GuardedImage<Ipp8u> img(3, 2);
    // Sized for the largest call below, which has 5 levels and 4 bins. Calls with fewer levels use
    // the front part.
    int hist[4] = {}, levels[5] = {};
    ASSERT_TRUE(Pictorel::HistogramEven_8u_C1(img.data(), img.step(), 3, 2, hist, levels, 4, 0, 10));
    EXPECT_EQ(std::vector<int>(levels, levels + 4), (std::vector<int>{0, 3, 6, 10}));
    ASSERT_TRUE(Pictorel::HistogramEven_8u_C1(img.data(), img.step(), 3, 2, hist, levels, 4, -5, 5));
    EXPECT_EQ(std::vector<int>(levels, levels + 4), (std::vector<int>{-5, -2, 1, 5}));
    ASSERT_TRUE(Pictorel::HistogramEven_8u_C1(img.data(), img.step(), 3, 2, hist, levels, 5, 0, 256));
    EXPECT_EQ(std::vector<int>(levels, levels + 5), (std::vector<int>{0, 64, 128, 192, 256}));

    img.fill(255);
    // With the upper level at 256 all six pixels of 255 are counted. With 255 as the upper level
    // below, the same pixels sit on the excluded edge and the bin stays 0.
    ASSERT_TRUE(Pictorel::HistogramEven_8u_C1(img.data(), img.step(), 3, 2, hist, levels, 2, 0, 256));
    EXPECT_EQ(hist[0], 6);
    ASSERT_TRUE(Pictorel::HistogramEven_8u_C1(img.data(), img.step(), 3, 2, hist, levels, 2, 0, 255));
    EXPECT_EQ(hist[0], 0);
}

// ---- refusals --------------------------------------------------------------------------

// Every member refuses null pointers, empty regions and bad steps before it
// writes anything.
TEST(ImageStatistics, RefusedArgumentsWriteNothing)
{
    // Four channels, so that the one image serves the one-, three- and four-channel calls. The
    // float image has three for the same reason.
    GuardedImage<Ipp8u> img8(4, 3, 4);
    GuardedImage<Ipp16u> img16(4, 3);
    GuardedImage<Ipp16s> img16s(4, 3);
    GuardedImage<float> img32(4, 3, 3);
    img8.fillRandom(1);
    img16.fillRandom(2);
    img32.fillRandom(3);
    // (source or null, step, width, height, output or null) -> result
    using Call = std::function<bool(bool nullSrc, int step, int w, int h, unsigned char* out)>;
    // Each record wraps a function with its own signature behind one common call and keeps the
    // valid step of its source image, which the bad cases are derived from.
    struct Member {
        const char* name;
        Call call;
        int step;
    };
    auto d = [](unsigned char* o) { return reinterpret_cast<double*>(o); };
    // Functions with several outputs take them at fixed offsets in one block. The offset is added
    // only to a non-null pointer, so that a null output stays null in every argument. The spacing
    // leaves room for a real write: three floats take 12 of the 16 bytes before the second output.
    const Member members[] = {
        {"Min_8u_C3", [&](bool n, int s, int w, int h, unsigned char* o) { return Pictorel::Min_8u_C3(n ? nullptr : img8.data(), s, w, h, o); }, img8.step()},
        {"Max_8u_C4", [&](bool n, int s, int w, int h, unsigned char* o) { return Pictorel::Max_8u_C4(n ? nullptr : img8.data(), s, w, h, o); }, img8.step()},
        {"MinMax_16u_C1", [&](bool n, int s, int w, int h, unsigned char* o) { return Pictorel::MinMax_16u_C1(n ? nullptr : img16.data(), s, w, h, reinterpret_cast<Ipp16u*>(o), reinterpret_cast<Ipp16u*>(o ? o + 16 : o)); }, img16.step()},
        {"Min_16s_C1", [&](bool n, int s, int w, int h, unsigned char* o) { return Pictorel::Min_16s_C1(n ? nullptr : img16s.data(), s, w, h, reinterpret_cast<Ipp16s*>(o)); }, img16s.step()},
        {"MinMax_32f_C3", [&](bool n, int s, int w, int h, unsigned char* o) { return Pictorel::MinMax_32f_C3(n ? nullptr : img32.data(), s, w, h, reinterpret_cast<float*>(o), reinterpret_cast<float*>(o ? o + 16 : o)); }, img32.step()},
        {"Sum_8u_C4R", [&](bool n, int s, int w, int h, unsigned char* o) { return Pictorel::Sum_8u_C4R(n ? nullptr : img8.data(), s, w, h, d(o)); }, img8.step()},
        {"Mean_16s_C1R", [&](bool n, int s, int w, int h, unsigned char* o) { return Pictorel::Mean_16s_C1R(n ? nullptr : img16s.data(), s, w, h, d(o)); }, img16s.step()},
        {"Mean_32f_C3R", [&](bool n, int s, int w, int h, unsigned char* o) { return Pictorel::Mean_32f_C3R(n ? nullptr : img32.data(), s, w, h, d(o), true); }, img32.step()},
        {"Sum_32f_C1R", [&](bool n, int s, int w, int h, unsigned char* o) { return Pictorel::Sum_32f_C1R(n ? nullptr : img32.data(), s, w, h, d(o), false); }, img32.step()},
        {"Mean_StdDev_16u_C1R", [&](bool n, int s, int w, int h, unsigned char* o) { return Pictorel::Mean_StdDev_16u_C1R(n ? nullptr : img16.data(), s, w, h, d(o), d(o ? o + 32 : o)); }, img16.step()},
        {"MaxIndx_8u_C1R", [&](bool n, int s, int w, int h, unsigned char* o) { return Pictorel::MaxIndx_8u_C1R(n ? nullptr : img8.data(), s, w, h, o, reinterpret_cast<int*>(o ? o + 16 : o), reinterpret_cast<int*>(o ? o + 32 : o)); }, img8.step()},
        {"HistogramEven_16u_C1", [&](bool n, int s, int w, int h, unsigned char* o) { return Pictorel::HistogramEven_16u_C1(n ? nullptr : img16.data(), s, w, h, reinterpret_cast<int*>(o), reinterpret_cast<int*>(o ? o + 32 : o), 4, 0, 100); }, img16.step()},
        {"MinEvery_32f_C1I", [&](bool n, int s, int w, int h, unsigned char* o) { return Pictorel::MinEvery_32f_C1I(n ? nullptr : img32.data(), s, reinterpret_cast<float*>(o), 64, w, h); }, img32.step()},
    };
    for (const Member& m : members) {
        SCOPED_TRACE(m.name);
        struct Bad {
            bool nullSrc, nullOut;
            int step, w, h;
        };
        // The region is a plain 1 x 1 wherever the size is not what is being tested, so the other
        // arguments stay valid. The last row combines a null source with an empty region, which
        // must still be refused and not be accepted as nothing to do.
        const Bad bad[] = {{true, false, m.step, 1, 1}, {false, true, m.step, 1, 1}, {false, false, m.step, 0, 1},
                           {false, false, m.step, 1, -1}, {false, false, 0, 1, 1},     {false, false, -m.step, 1, 1},
                           {true, false, m.step, 0, 0}};
        for (const Bad& b : bad) {
            // The output region is large enough for the real call, so
            // that a write shows up as a change rather than a crash.
            std::vector<unsigned char> out(64 * 4, 0x5A);
            EXPECT_FALSE(m.call(b.nullSrc, b.step, b.w, b.h, b.nullOut ? nullptr : out.data()));
            EXPECT_EQ(out, std::vector<unsigned char>(64 * 4, 0x5A));
        }
        std::vector<unsigned char> out(64 * 4, 0x5A);
        // A step shorter than the row.
        EXPECT_FALSE(m.call(false, m.step, 100, 1, out.data()));
        EXPECT_EQ(out, std::vector<unsigned char>(64 * 4, 0x5A));
    }
    EXPECT_TRUE(img8.guardsIntact() && img16.guardsIntact() && img32.guardsIntact());

    // The nines make a write visible. Neither one level nor zero levels describe a bin, so both
    // counts must be refused with the arrays left as they are.
    int hist[4] = {9, 9, 9, 9}, levels[4] = {9, 9, 9, 9};
    EXPECT_FALSE(Pictorel::HistogramEven_8u_C1(img8.data(), img8.step(), 4, 3, hist, levels, 1, 0, 256));
    EXPECT_FALSE(Pictorel::HistogramEven_8u_C1(img8.data(), img8.step(), 4, 3, hist, levels, 0, 0, 256));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(hist[i] + levels[i], 18);
}

}  // namespace
