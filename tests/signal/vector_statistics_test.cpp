// Vector statistics against references written here: extremes with NaN and
// signed zeros, first indices, sums and deviations in long double, exact
// scaled integer sums and means; every dispatch path gives the same bits.
#include <gtest/gtest.h>

#include <pictorel/SignalProcessingWrapper.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "support/exact_reference.h"
#include "support/guarded_image.h"
#include "support/isa.h"

namespace {

using SPW = SignalProcessingWrapper;
using pictorel::test::exactScaled;
using pictorel::test::forEachIsa;
using pictorel::test::GuardedVector;

// The exact signatures: parameter types and order, result type.
#define PICTOREL_SIGNATURE(name, ...)                                                                    \
    static_assert(std::is_same_v<decltype(&SPW::name), std::add_pointer_t<__VA_ARGS__>>, #name " signature")
// The function type contains commas, which is why the macro takes it as a variable argument list
// and joins it again inside add_pointer_t.
PICTOREL_SIGNATURE(DotProd_32f, bool(const float*, const float*, int, float*));
PICTOREL_SIGNATURE(Min_32s, bool(const int*, int, int*));
PICTOREL_SIGNATURE(Max_32s, bool(const int*, int, int*));
PICTOREL_SIGNATURE(Min_32f, bool(const float*, int, float*));
PICTOREL_SIGNATURE(Max_32f, bool(const float*, int, float*));
PICTOREL_SIGNATURE(MinMax_8u, bool(const unsigned char*, int, unsigned char*, unsigned char*));
PICTOREL_SIGNATURE(MinMax_32s, bool(const int*, int, int*, int*));
PICTOREL_SIGNATURE(MinMax_32f, bool(const float*, int, float*, float*));
PICTOREL_SIGNATURE(MinMax_64f, bool(const double*, int, double*, double*));
PICTOREL_SIGNATURE(MinIndex_32s, bool(const int*, int, int*, int*));
PICTOREL_SIGNATURE(MaxIndex_32s, bool(const int*, int, int*, int*));
PICTOREL_SIGNATURE(MinIndex_32f, bool(const float*, int, float*, int*));
PICTOREL_SIGNATURE(MaxIndex_32f, bool(const float*, int, float*, int*));
PICTOREL_SIGNATURE(Sum_32f, bool(const float*, int, float*, bool));
PICTOREL_SIGNATURE(Mean_32f, bool(const float*, int, float*, bool));
PICTOREL_SIGNATURE(StdDev_32f, bool(const float*, int, float*, bool));
PICTOREL_SIGNATURE(MeanStdDev_32f, bool(const float*, int, float*, float*, bool));
PICTOREL_SIGNATURE(Sum_32s, bool(const int*, int, int*, int));
PICTOREL_SIGNATURE(Mean_32s, bool(const int*, int, int*, int));
#undef PICTOREL_SIGNATURE

const float kNan = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();
// Lengths 15, 16 and 17 lie on both sides of a block of 16, 65537 is 2^16 + 1, and 1 and 2 are the
// lengths around which a sample deviation starts to exist.
const int kLengths[] = {1, 2, 15, 16, 17, 1000, 65537};

// A NaN matches itself here, and -0 does not match +0, so results can be compared where == would
// give the wrong answer for either.
template <class T>
bool sameBits(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Builds the NaN from fixed bits because the tests compare results bit by bit: a NaN with another
// sign or payload would not match.
float quietNan()
{
    const std::uint32_t bits = 0x7FC00000u;
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}

// The same length and seed give the same vector again. Floating types stay within -1000 to 1000,
// so sums cannot overflow; integer types keep the low bits of a 64-bit draw and so cover their
// full range.
template <class T>
std::vector<T> randomVector(int len, std::uint32_t seed)
{
    std::mt19937 gen(seed);
    std::vector<T> v(static_cast<std::size_t>(len));
    for (T& x : v) {
        if constexpr (std::is_floating_point_v<T>)
            x = static_cast<T>(std::uniform_real_distribution<double>(-1000, 1000)(gen));
        else
            x = static_cast<T>(static_cast<std::int64_t>((static_cast<std::uint64_t>(gen()) << 32) | gen()));
    }
    return v;
}

// The first index holding the minimum (or maximum): -0 below +0, NaN skipped.
template <class T>
int referenceIndex(const std::vector<T>& v, bool wantMin)
{
    // -1 stands for no candidate yet and is also the result when the vector is empty or holds
    // nothing but NaNs.
    int best = -1;
    for (int i = 0; i < static_cast<int>(v.size()); ++i) {
        if constexpr (std::is_floating_point_v<T>)
            if (std::isnan(v[i])) continue;
        // The first number that is not a NaN is taken without a comparison, since there is no
        // v[best] to compare it with.
        if (best < 0) {
            best = i;
            continue;
        }
        const T a = v[i], b = v[best];
        // The comparison is strict, so an equal later element does not replace the earlier one and
        // the first index wins.
        bool better = wantMin ? a < b : a > b;
        if constexpr (std::is_floating_point_v<T>)
            if (a == b) better = wantMin ? (std::signbit(a) && !std::signbit(b)) : (!std::signbit(a) && std::signbit(b));
        // For {0, 0, -0, -0} the minimum moves to index 2, the first -0, while the maximum stays
        // at index 0. For {-0, 0, -0} it is the other way round: minimum 0, maximum 1.
        if (better) best = i;
    }
    return best;
}

// ---- extremes ---------------------------------------------------------------------

template <class T>
void checkExtremes(bool (*minMax)(const T*, int, T*, T*), bool (*minFn)(const T*, int, T*),
                   bool (*maxFn)(const T*, int, T*), bool (*minIndex)(const T*, int, T*, int*),
                   bool (*maxIndex)(const T*, int, T*, int*), const std::vector<T>& v)
{
    const int len = static_cast<int>(v.size());
    const int lo = referenceIndex(v, true), hi = referenceIndex(v, false);
    const T nan = static_cast<T>(quietNan());
    // The expected value is read from the vector at the reference index, so it carries the right
    // sign when the extreme is a zero.
    const T wantMin = lo < 0 ? nan : v[lo], wantMax = hi < 0 ? nan : v[hi];
    forEachIsa([&](auto) {
        // The index starts at -1, which is not a valid result, so an index function that forgets
        // to write it is noticed.
        T a = 1, b = 1;
        int i = -1;
        // Each function pointer may be null, which skips its check. This lets the double and
        // unsigned char vectors use the same helper with MinMax alone.
        if (minMax) {
            ASSERT_TRUE(minMax(v.data(), len, &a, &b));
            EXPECT_TRUE(sameBits(a, wantMin) && sameBits(b, wantMax)) << a << " " << b;
        }
        if (minFn) {
            ASSERT_TRUE(minFn(v.data(), len, &a));
            EXPECT_TRUE(sameBits(a, wantMin));
        }
        if (maxFn) {
            ASSERT_TRUE(maxFn(v.data(), len, &b));
            EXPECT_TRUE(sameBits(b, wantMax));
        }
        if (minIndex) {
            ASSERT_TRUE(minIndex(v.data(), len, &a, &i));
            EXPECT_TRUE(sameBits(a, wantMin));
            // The reference says -1 for a vector of NaNs, but the tested functions report index 0
            // there, together with the quiet NaN as the value.
            EXPECT_EQ(i, lo < 0 ? 0 : lo);
        }
        if (maxIndex) {
            ASSERT_TRUE(maxIndex(v.data(), len, &b, &i));
            EXPECT_TRUE(sameBits(b, wantMax));
            EXPECT_EQ(i, hi < 0 ? 0 : hi);
        }
    });
}

TEST(VectorExtremes, RandomVectorsOnEveryPath)
{
    for (const int len : kLengths) {
        SCOPED_TRACE("len " + std::to_string(len));
        checkExtremes<int>(&SPW::MinMax_32s, &SPW::Min_32s, &SPW::Max_32s, &SPW::MinIndex_32s, &SPW::MaxIndex_32s,
                           randomVector<int>(len, 1));
        checkExtremes<float>(&SPW::MinMax_32f, &SPW::Min_32f, &SPW::Max_32f, &SPW::MinIndex_32f, &SPW::MaxIndex_32f,
                             randomVector<float>(len, 2));
        checkExtremes<double>(&SPW::MinMax_64f, nullptr, nullptr, nullptr, nullptr, randomVector<double>(len, 3));
        checkExtremes<unsigned char>(&SPW::MinMax_8u, nullptr, nullptr, nullptr, nullptr,
                                     randomVector<unsigned char>(len, 4));
        // Few distinct values, so that the extremes repeat.
        std::vector<int> repeats = randomVector<int>(len, 5);
        // The remainder keeps the sign of x in C++, so this leaves at most seven values, -3 to 3.
        // The longer vectors then contain each extreme many times and the index functions must
        // return its first position.
        for (int& x : repeats) x = x % 4;
        checkExtremes<int>(&SPW::MinMax_32s, nullptr, nullptr, &SPW::MinIndex_32s, &SPW::MaxIndex_32s, repeats);
    }
}

TEST(VectorExtremes, NanAndSignedZeros)
{
    // The table puts NaN at the start, middle and end, covers vectors with no number at all, and
    // mixes zeros of both signs. In {NaN, -inf, inf} the infinities must still count as ordinary
    // extremes.
    const std::vector<std::vector<float>> cases = {
        {kNan, 1, 2},           {1, kNan, 2},           {1, 2, kNan},    {kNan, kNan, kNan},
        {kNan},                 {-0.0f, 0.0f, -0.0f},   {0.0f, -0.0f},   {0.0f, 0.0f, -0.0f, -0.0f},
        {kNan, -kInf, kInf},    {-kNan, 3, kNan, -3},
    };
    for (const auto& v : cases) {
        checkExtremes<float>(&SPW::MinMax_32f, &SPW::Min_32f, &SPW::Max_32f, &SPW::MinIndex_32f, &SPW::MaxIndex_32f, v);
        // The same at every offset of a longer vector, so that the lanes see it.
        std::vector<float> longer(40, 500.0f);
        // The special values now begin at index 19 with 500s on both sides. For the case of three
        // NaNs the expected extremes become 500 at index 0, so a NaN must not stick once it has
        // been met.
        longer.insert(longer.begin() + 19, v.begin(), v.end());
        checkExtremes<float>(&SPW::MinMax_32f, &SPW::Min_32f, &SPW::Max_32f, &SPW::MinIndex_32f, &SPW::MaxIndex_32f,
                             longer);
        // Widening float to double is exact, so signed zeros and infinities reach the double
        // version unchanged.
        std::vector<double> wide(v.begin(), v.end());
        checkExtremes<double>(&SPW::MinMax_64f, nullptr, nullptr, nullptr, nullptr, wide);
    }
    float lo = 0, hi = 0;
    int i = -1;
    // The middle NaN has the opposite sign. The result must still be the one fixed quiet NaN, not
    // a copy of whichever input NaN came last.
    const float onlyNan[3] = {kNan, -kNan, kNan};
    ASSERT_TRUE(SPW::MaxIndex_32f(onlyNan, 3, &hi, &i));
    EXPECT_TRUE(sameBits(hi, quietNan()));
    EXPECT_EQ(i, 0);
    ASSERT_TRUE(SPW::MinMax_32f(onlyNan, 3, &lo, &hi));
    EXPECT_TRUE(sameBits(lo, quietNan()) && sameBits(hi, quietNan()));
}

// ---- sums, means, deviations -----------------------------------------------------------

TEST(VectorSums, SmallExactCases)
{
    const float a[] = {1, 2, 3, 4}, b[] = {4, 5, 6};
    float v = 0, m = 0, d = 0;
    for (const bool fast : {true, false}) {
        ASSERT_TRUE(SPW::Sum_32f(a, 3, &v, fast));
        EXPECT_EQ(v, 6.0f);
        ASSERT_TRUE(SPW::Mean_32f(a, 4, &v, fast));
        EXPECT_EQ(v, 2.5f);
        // The deviation of {1, 2, 3} is 1 because the squares add up to 2 and are divided by n - 1
        // = 2. Dividing by n would give about 0.816.
        ASSERT_TRUE(SPW::StdDev_32f(a, 3, &v, fast));
        EXPECT_EQ(v, 1.0f);
        ASSERT_TRUE(SPW::MeanStdDev_32f(a, 3, &m, &d, fast));
        EXPECT_EQ(m, 2.0f);
        EXPECT_EQ(d, 1.0f);
        // One element leaves n - 1 at zero, so both deviation functions refuse it. MeanStdDev
        // refuses as a whole and does not deliver the mean; the three sevens adding up to 21 show
        // that no output was written.
        v = m = d = 7;
        EXPECT_FALSE(SPW::StdDev_32f(a, 1, &v, fast));
        EXPECT_FALSE(SPW::MeanStdDev_32f(a, 1, &m, &d, fast));
        EXPECT_EQ(v + m + d, 21.0f);
    }
    ASSERT_TRUE(SPW::DotProd_32f(a, b, 3, &v));
    EXPECT_EQ(v, 32.0f);
    // 2^24 + 1 + ... + 1: every +1 counts in double.
    std::vector<float> big(33, 1.0f);
    // In float, 2^24 + 1 is a tie that rounds back to 2^24, so a float accumulator would remain at
    // 16777216. The true sum 2^24 + 32 is exact in float again, which permits an exact comparison.
    big[0] = 16777216.0f;
    ASSERT_TRUE(SPW::Sum_32f(big.data(), 33, &v, true));
    EXPECT_EQ(v, 16777248.0f);
}

TEST(VectorSums, AgainstLongDoubleOnEveryPath)
{
    for (const int len : kLengths) {
        SCOPED_TRACE("len " + std::to_string(len));
        const std::vector<float> x = randomVector<float>(len, 7), y = randomVector<float>(len, 8);
        // The sums of absolute values scale the tolerance. Positive and negative terms can cancel
        // to a total near zero, while the rounding error still depends on the size of the terms.
        long double sum = 0, dot = 0, magnitude = 0, dotMagnitude = 0;
        for (int i = 0; i < len; ++i) {
            sum += x[i];
            magnitude += std::fabs(x[i]);
            dot += static_cast<long double>(x[i]) * y[i];
            dotMagnitude += std::fabs(static_cast<long double>(x[i]) * y[i]);
        }
        const long double mean = sum / len;
        long double squares = 0;
        for (int i = 0; i < len; ++i) squares += (x[i] - mean) * (x[i] - mean);
        // The 0 for a single element is just a filler; the deviation checks below are skipped for
        // that length.
        const double deviation = len > 1 ? static_cast<double>(std::sqrt(squares / (len - 1))) : 0;
        // Sums in double then one rounding to float: within one float ulp of
        // the value plus the double error on the magnitudes.
        const auto near = [](float got, long double want, long double scale) {
            // 6e-8 is slightly above 2^-24, the relative error of one rounding to float. The
            // second term allows for rounding in the double sums, and the last keeps the tolerance
            // above zero.
            const double tol = std::fabs(static_cast<double>(want)) * 6e-8 + static_cast<double>(scale) * 1e-14 + 1e-30;
            return std::fabs(got - static_cast<double>(want)) <= tol;
        };
        // Collects the results of all paths and both hints in one fixed order, so they can also be
        // compared with each other and not just with the reference.
        std::vector<float> results;
        forEachIsa([&](auto) {
            for (const bool fast : {true, false}) {
                float s = 0, m = 0, d = 0, m2 = 0, d2 = 0, p = 0;
                ASSERT_TRUE(SPW::Sum_32f(x.data(), len, &s, fast));
                ASSERT_TRUE(SPW::Mean_32f(x.data(), len, &m, fast));
                ASSERT_TRUE(SPW::DotProd_32f(x.data(), y.data(), len, &p));
                EXPECT_TRUE(near(s, sum, magnitude)) << s;
                EXPECT_TRUE(near(m, mean, magnitude / len)) << m;
                EXPECT_TRUE(near(p, dot, dotMagnitude)) << p;
                results.insert(results.end(), {s, m, p});
                if (len > 1) {
                    ASSERT_TRUE(SPW::StdDev_32f(x.data(), len, &d, fast));
                    ASSERT_TRUE(SPW::MeanStdDev_32f(x.data(), len, &m2, &d2, fast));
                    // 1.2e-7 is about 2^-23, a relative bound for the float result. No magnitude
                    // term is needed because squares do not cancel.
                    EXPECT_NEAR(d, deviation, deviation * 1.2e-7);
                    // The combined function has to agree with the two separate ones to the last
                    // bit, so a change to one calculation must be made in the other as well.
                    EXPECT_TRUE(sameBits(m, m2) && sameBits(d, d2));
                    results.push_back(d);
                }
            }
        });
        // Every path and both hints: the same bits.
        const std::size_t perRun = len > 1 ? 4 : 3;
        // Each run appended sum, mean and dot product, then the deviation if there is one. i %
        // perRun finds the same quantity in the first run: with four per run, entry 6 is compared
        // with entry 2, the dot product.
        for (std::size_t i = perRun; i < results.size(); ++i) EXPECT_TRUE(sameBits(results[i], results[i % perRun])) << i;
    }
}

TEST(VectorSums, NanAndInfinityPropagate)
{
    // The three vectors separate the cases: a NaN spreads to the result, a single infinity stays
    // an infinity, and infinities of opposite sign cancel to NaN.
    const float x[] = {1, kNan, 3}, y[] = {1, kInf, 3}, z[] = {kInf, -kInf};
    float v = 0;
    ASSERT_TRUE(SPW::Sum_32f(x, 3, &v, false));
    EXPECT_TRUE(std::isnan(v));
    ASSERT_TRUE(SPW::Mean_32f(y, 3, &v, true));
    EXPECT_EQ(v, kInf);
    ASSERT_TRUE(SPW::Sum_32f(z, 2, &v, true));
    EXPECT_TRUE(std::isnan(v));
    ASSERT_TRUE(SPW::StdDev_32f(x, 3, &v, true));
    EXPECT_TRUE(std::isnan(v));
}

// ---- scaled integer sums and means -----------------------------------------------------

TEST(VectorIntegerSums, ScaledExactlyWithTiesToEven)
{
    struct Case {
        std::vector<int> x;
        int sf, sum, mean;
    };
    // Two INT_MAX values add up to 4294967294. The sum saturates, but the mean is exactly INT_MAX,
    // so a mean taken from an already clamped sum would be wrong. With two INT_MIN values and
    // scale 1, the sum -2^32 halves to exactly INT_MIN and the mean is -2^30. Zero stays zero even
    // at scale INT_MIN.
    const Case cases[] = {
        {{2, 3}, 2, 1, 1},           // 5/4 = 1.25 -> 1; 2.5/4 -> 1
        {{2, 3}, 0, 5, 2},           // 2.5 -> 2
        {{2, 4, 6}, 0, 12, 4},
        {{1, 2}, 0, 3, 2},           // mean 1.5 -> 2
        {{-1, -2}, 0, -3, -2},       // mean -1.5 -> -2
        {{2, 3}, 1, 2, 1},           // 2.5 -> 2; 1.25 -> 1
        {{3, 4}, 1, 4, 2},           // 3.5 -> 4; 1.75 -> 2
        {{1}, -40, INT_MAX, INT_MAX},
        {{-1}, -40, INT_MIN, INT_MIN},
        {{INT_MAX, INT_MAX}, 40, 0, 0},
        {{INT_MAX, INT_MAX}, 0, INT_MAX, INT_MAX},
        {{INT_MIN, INT_MIN}, 0, INT_MIN, INT_MIN},
        {{INT_MIN, INT_MIN}, 1, INT_MIN, -1073741824},
        {{5}, INT_MIN, INT_MAX, INT_MAX},
        {{-5}, INT_MIN, INT_MIN, INT_MIN},
        {{0, 0}, INT_MIN, 0, 0},
        {{5}, INT_MAX, 0, 0},
    };
    for (const Case& k : cases) {
        const int len = static_cast<int>(k.x.size());
        forEachIsa([&](auto) {
            // No row expects 7, so an output that was not written cannot pass.
            int s = 7, m = 7;
            ASSERT_TRUE(SPW::Sum_32s(k.x.data(), len, &s, k.sf));
            ASSERT_TRUE(SPW::Mean_32s(k.x.data(), len, &m, k.sf));
            EXPECT_EQ(s, k.sum) << "sf " << k.sf;
            EXPECT_EQ(m, k.mean) << "sf " << k.sf;
        });
    }
}

TEST(VectorIntegerSums, RandomVectorsAgainstTheExactReference)
{
    for (const int len : kLengths) {
        SCOPED_TRACE("len " + std::to_string(len));
        for (const int bits : {8, 31}) {
            std::vector<int> x = randomVector<int>(len, 9);
            // The remainder gives -255 to 255, small enough that many sums and means fit without
            // clamping. The other round keeps full-range values, which often saturate.
            if (bits == 8)
                for (int& v : x) v %= 256;
            // 64 bits are enough: 65537 values of at most 2^31 in magnitude stay below 2^48.
            std::int64_t exact = 0;
            for (int v : x) exact += v;
            // 63, 64 and 65 surround the width of a 64-bit integer. Shifting such a value by 64 or
            // more is undefined in C++, so these scales cannot be done with a plain shift.
            for (const int sf : {-40, -31, -3, 0, 1, 7, 20, 31, 40, 63, 64, 65}) {
                // The mean is derived from the exact sum with len as divisor, so division and
                // scaling share one rounding. Scaling an already rounded mean could give a
                // different result.
                const int wantSum = exactScaled<int>(exact, 1, sf), wantMean = exactScaled<int>(exact, len, sf);
                forEachIsa([&](auto) {
                    int s = 0, m = 0;
                    ASSERT_TRUE(SPW::Sum_32s(x.data(), len, &s, sf));
                    ASSERT_TRUE(SPW::Mean_32s(x.data(), len, &m, sf));
                    EXPECT_EQ(s, wantSum) << "sf " << sf;
                    EXPECT_EQ(m, wantMean) << "sf " << sf;
                });
            }
        }
    }
}

// ---- refusals ---------------------------------------------------------------------------

TEST(VectorStatistics, RefusedArgumentsWriteNothing)
{
    const float f[4] = {1, 2, 3, 4};
    const int n[4] = {1, 2, 3, 4};
    const double d[2] = {1, 2};
    const unsigned char u[2] = {1, 2};
    // The outputs are left as created, filled with the guard byte, and are shared by all refused
    // calls. A single inspection at the end therefore covers the whole test.
    GuardedVector<float> fo(2);
    GuardedVector<int> io(2);
    GuardedVector<double> dout(2);
    GuardedVector<unsigned char> uo(2);
    // The pointers are valid in this loop, so the length is the sole reason to refuse. The calls
    // after it reverse this: a good length and one null pointer each.
    for (const int len : {0, -1}) {
        EXPECT_FALSE(SPW::DotProd_32f(f, f, len, fo.data()));
        EXPECT_FALSE(SPW::Min_32s(n, len, io.data()));
        EXPECT_FALSE(SPW::Max_32f(f, len, fo.data()));
        EXPECT_FALSE(SPW::MinMax_8u(u, len, uo.data(), uo.data() + 1));
        EXPECT_FALSE(SPW::MinMax_64f(d, len, dout.data(), dout.data() + 1));
        EXPECT_FALSE(SPW::MinIndex_32f(f, len, fo.data(), io.data()));
        EXPECT_FALSE(SPW::MaxIndex_32s(n, len, io.data(), io.data() + 1));
        EXPECT_FALSE(SPW::Sum_32f(f, len, fo.data(), true));
        EXPECT_FALSE(SPW::Mean_32f(f, len, fo.data(), false));
        EXPECT_FALSE(SPW::StdDev_32f(f, len, fo.data(), false));
        EXPECT_FALSE(SPW::MeanStdDev_32f(f, len, fo.data(), fo.data() + 1, false));
        EXPECT_FALSE(SPW::Sum_32s(n, len, io.data(), 0));
        EXPECT_FALSE(SPW::Mean_32s(n, len, io.data(), 0));
    }
    EXPECT_FALSE(SPW::DotProd_32f(nullptr, f, 4, fo.data()));
    EXPECT_FALSE(SPW::DotProd_32f(f, nullptr, 4, fo.data()));
    EXPECT_FALSE(SPW::DotProd_32f(f, f, 4, nullptr));
    EXPECT_FALSE(SPW::Min_32f(f, 4, nullptr));
    EXPECT_FALSE(SPW::Max_32s(nullptr, 4, io.data()));
    EXPECT_FALSE(SPW::MinMax_32s(n, 4, io.data(), nullptr));
    // One of two outputs is null. The call must refuse before writing the other one, which the
    // final check on fo confirms; the calls with a null index or a null deviation follow the same
    // rule.
    EXPECT_FALSE(SPW::MinMax_32f(f, 4, nullptr, fo.data()));
    EXPECT_FALSE(SPW::MinIndex_32s(n, 4, io.data(), nullptr));
    EXPECT_FALSE(SPW::MaxIndex_32f(f, 4, nullptr, io.data()));
    EXPECT_FALSE(SPW::Sum_32f(nullptr, 4, fo.data(), true));
    EXPECT_FALSE(SPW::MeanStdDev_32f(f, 4, fo.data(), nullptr, true));
    EXPECT_FALSE(SPW::MeanStdDev_32f(f, 4, nullptr, fo.data(), true));
    EXPECT_FALSE(SPW::StdDev_32f(nullptr, 4, fo.data(), true));
    EXPECT_FALSE(SPW::Sum_32s(n, 4, nullptr, 0));
    EXPECT_FALSE(SPW::Mean_32s(nullptr, 4, io.data(), 0));
    // Looks at each byte instead of each value, so one lambda serves all four element types and no
    // comparison of floating values is involved.
    const auto untouched = [](const auto& v) {
        for (int i = 0; i < v.size(); ++i) {
            const unsigned char* b = reinterpret_cast<const unsigned char*>(v.data() + i);
            for (std::size_t j = 0; j < sizeof(v[i]); ++j)
                if (b[j] != pictorel::test::kGuardByte) return false;
        }
        return v.guardsIntact();
    };
    EXPECT_TRUE(untouched(fo) && untouched(io) && untouched(dout) && untouched(uo));
}

TEST(VectorStatistics, ExtremesWithTheirIndex)
{
    const unsigned char u[] = {7, 3, 9};
    unsigned char ulo = 0, uhi = 0;
    ASSERT_TRUE(SPW::MinMax_8u(u, 3, &ulo, &uhi));
    EXPECT_EQ(ulo, 3);
    EXPECT_EQ(uhi, 9);
    const float f[] = {1, 5, 2};
    float v = 0;
    int i = -1;
    ASSERT_TRUE(SPW::MaxIndex_32f(f, 3, &v, &i));
    EXPECT_EQ(v, 5.0f);
    EXPECT_EQ(i, 1);
    // The minimum -2 occurs at index 1 and again at index 3; the first one is expected.
    const int n[] = {4, -2, 8, -2};
    int m = 0;
    ASSERT_TRUE(SPW::MinIndex_32s(n, 4, &m, &i));
    EXPECT_EQ(m, -2);
    EXPECT_EQ(i, 1);
}

}  // namespace
