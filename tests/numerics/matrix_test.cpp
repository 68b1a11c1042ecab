// Small matrices against references written here: products summed in the
// same order in double, strided layouts whose gaps keep sentinels, LU and
// inversion residuals, singular matrices, refused strides and sizes.
#include <gtest/gtest.h>

#include <pictorel/MatrixWrapper.h>
#include <pictorel/Pictorel.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>
#include <random>
#include <string>
#include <vector>

#include "platform/testing.h"
#include "support/isa.h"

namespace {

using MW = MatrixWrapper;
using pictorel::test::forEachIsa;

// A matrix in a byte buffer: element (i, j) at i * s1 + j * s2; every other
// byte holds a sentinel.
template <class T>
struct Strided {
    int rows, cols, s1, s2;
    std::vector<unsigned char> bytes;
    static constexpr unsigned char kSentinel = 0xC7;

    Strided(int r, int c, int rowStride, int colStride)
        : rows(r), cols(c), s1(rowStride), s2(colStride),
          bytes(static_cast<std::size_t>((r - 1) * rowStride + (c - 1) * colStride) + sizeof(T) + 16, kSentinel)
    {
    }
    // Row by row, column by column, or interleaved with a gap of `gap` elements.
    static Strided rowMajor(int r, int c, int gap = 0) { return Strided(r, c, (c + gap) * sizeof(T), sizeof(T)); }
    static Strided colMajor(int r, int c, int gap = 0) { return Strided(r, c, sizeof(T), (r + gap) * sizeof(T)); }

    T* data() { return reinterpret_cast<T*>(bytes.data()); }
    T get(int i, int j) const
    {
        T v;
        std::memcpy(&v, bytes.data() + static_cast<std::size_t>(i) * s1 + static_cast<std::size_t>(j) * s2, sizeof v);
        return v;
    }
    void set(int i, int j, T v)
    {
        std::memcpy(bytes.data() + static_cast<std::size_t>(i) * s1 + static_cast<std::size_t>(j) * s2, &v, sizeof v);
    }
    void fillRandom(std::uint32_t seed)
    {
        std::mt19937 gen(seed);
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < cols; ++j) set(i, j, static_cast<T>(std::uniform_real_distribution<double>(-4, 4)(gen)));
    }
    // Every byte that is no element's still holds the sentinel.
    bool gapsIntact() const
    {
        std::vector<bool> used(bytes.size(), false);
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < cols; ++j)
                for (std::size_t b = 0; b < sizeof(T); ++b) used[static_cast<std::size_t>(i) * s1 + static_cast<std::size_t>(j) * s2 + b] = true;
        for (std::size_t b = 0; b < bytes.size(); ++b)
            if (!used[b] && bytes[b] != kSentinel) return false;
        return true;
    }
};

template <class T>
bool sameBits(T a, T b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The reference product, summed over k in increasing order in double.
template <class T, class A, class B>
T referenceProduct(A a, B b, int i, int j, int inner)
{
    double acc = 0;
    for (int k = 0; k < inner; ++k) acc += static_cast<double>(a(i, k)) * static_cast<double>(b(k, j));
    return static_cast<T>(acc);
}

TEST(Matrices, ProductsOfEveryShapeAndLayout)
{
    struct Shape {
        int rows, inner, cols;
    };
    // Small shapes, then shapes past every block of the product (more than
    // 128 terms, 24 rows or 64 columns at once), partial tiles, and the
    // narrow products computed as their transpose.
    const Shape shapes[] = {{1, 1, 1},  {2, 3, 4},   {4, 4, 4},    {7, 5, 3},  {16, 9, 11},
                            {30, 130, 70}, {67, 3, 1}, {1, 200, 9}, {5, 257, 2}, {9, 1, 66}};
    for (const Shape& s : shapes) {
        SCOPED_TRACE(std::to_string(s.rows) + "x" + std::to_string(s.inner) + "x" + std::to_string(s.cols));
        for (int layout = 0; layout < 3; ++layout) {
            auto make = [&](int r, int c) {
                return layout == 0 ? Strided<float>::rowMajor(r, c) : layout == 1 ? Strided<float>::colMajor(r, c, 1)
                                                                                  : Strided<float>::rowMajor(r, c, 2);
            };
            Strided<float> a = make(s.rows, s.inner), b = make(s.inner, s.cols);
            a.fillRandom(1);
            b.fillRandom(2);
            forEachIsa([&](auto) {
                for (const bool viaPictorel : {false, true}) {
                    Strided<float> c = make(s.rows, s.cols);
                    const auto fn = viaPictorel ? &Pictorel::Mul_mm_32f : &MW::Mul_mm_32f;
                    ASSERT_TRUE(fn(a.data(), a.s1, a.s2, s.inner, s.rows, b.data(), b.s1, b.s2, s.cols, s.inner, c.data(),
                                   c.s1, c.s2));
                    for (int i = 0; i < s.rows; ++i)
                        for (int j = 0; j < s.cols; ++j)
                            ASSERT_TRUE(sameBits(c.get(i, j), referenceProduct<float>([&](int x, int y) { return a.get(x, y); },
                                                                                      [&](int x, int y) { return b.get(x, y); }, i, j, s.inner)));
                    EXPECT_TRUE(c.gapsIntact());
                }
            });
            // 64f: transpose(a) . b, with a stored inner x rows.
            Strided<double> at = layout == 1 ? Strided<double>::colMajor(s.inner, s.rows, 1) : Strided<double>::rowMajor(s.inner, s.rows, layout);
            Strided<double> bd = layout == 1 ? Strided<double>::colMajor(s.inner, s.cols, 1) : Strided<double>::rowMajor(s.inner, s.cols, layout);
            at.fillRandom(3);
            bd.fillRandom(4);
            Strided<double> x = Strided<double>::rowMajor(s.inner, 1, layout), y = Strided<double>::rowMajor(s.rows, 1, layout);
            x.fillRandom(5);
            y.fillRandom(6);
            forEachIsa([&](auto) {
                Strided<double> c = Strided<double>::rowMajor(s.rows, s.cols, 1);
                ASSERT_TRUE(MW::Mul_tm_64f(at.data(), at.s1, at.s2, s.rows, s.inner, bd.data(), bd.s1, bd.s2, s.cols,
                                           s.inner, c.data(), c.s1, c.s2));
                for (int i = 0; i < s.rows; ++i)
                    for (int j = 0; j < s.cols; ++j)
                        ASSERT_TRUE(sameBits(c.get(i, j), referenceProduct<double>([&](int r, int k) { return at.get(k, r); },
                                                                                   [&](int k, int col) { return bd.get(k, col); }, i, j, s.inner)));
                EXPECT_TRUE(c.gapsIntact());
                // transpose(at) . x has `rows` elements; at . y has `inner`.
                Strided<double> v = Strided<double>::rowMajor(s.rows, 1, 1), w = Strided<double>::rowMajor(s.inner, 1, 2);
                ASSERT_TRUE(MW::Mul_tv_64f(at.data(), at.s1, at.s2, s.rows, s.inner, x.data(), x.s1, s.inner, v.data(), v.s1));
                ASSERT_TRUE(MW::Mul_mv_64f(at.data(), at.s1, at.s2, s.rows, s.inner, y.data(), y.s1, s.rows, w.data(), w.s1));
                for (int i = 0; i < s.rows; ++i)
                    ASSERT_TRUE(sameBits(v.get(i, 0), referenceProduct<double>([&](int r, int k) { return at.get(k, r); },
                                                                               [&](int k, int) { return x.get(k, 0); }, i, 0, s.inner)));
                for (int i = 0; i < s.inner; ++i)
                    ASSERT_TRUE(sameBits(w.get(i, 0), referenceProduct<double>([&](int r, int k) { return at.get(r, k); },
                                                                               [&](int k, int) { return y.get(k, 0); }, i, 0, s.rows)));
                EXPECT_TRUE(v.gapsIntact() && w.gapsIntact());
            });
        }
    }
}

TEST(Matrices, ProductIntoItsOwnSource)
{
    for (const int n : {4, 70}) {
        SCOPED_TRACE(n);
        Strided<float> a = Strided<float>::rowMajor(n, n), b = Strided<float>::rowMajor(n, n);
        a.fillRandom(7);
        b.fillRandom(8);
        forEachIsa([&](auto) {
            Strided<float> separate = Strided<float>::rowMajor(n, n), into = a;
            ASSERT_TRUE(Pictorel::Mul_mm_32f(a.data(), a.s1, a.s2, n, n, b.data(), b.s1, b.s2, n, n, separate.data(),
                                             separate.s1, separate.s2));
            ASSERT_TRUE(Pictorel::Mul_mm_32f(into.data(), into.s1, into.s2, n, n, b.data(), b.s1, b.s2, n, n,
                                             into.data(), into.s1, into.s2));
            EXPECT_EQ(into.bytes, separate.bytes);
        });
    }
    if (sizeof(void*) == 8) {
        // A 33000 x 33000 result over its own first operand needs a
        // temporary of 4.4e9 bytes, more than the allocator's int: refused,
        // nothing written (the byte count must not wrap to a small block).
        constexpr int n = 33000;
        std::vector<float> column(n, 1.0f), row(n, 2.0f);
        EXPECT_FALSE(Pictorel::Mul_mm_32f(column.data(), 4, 4, 1, n, row.data(), 4 * n, 4, n, 1, column.data(), 4 * n, 4));
        EXPECT_EQ(std::count(column.begin(), column.end(), 1.0f), n);
    }
    Strided<float> separate = Strided<float>::rowMajor(4, 4), b = Strided<float>::rowMajor(4, 4);
    separate.fillRandom(7);
    b.fillRandom(8);
    pictorel::test::AllocationFailure fail;
    const auto before = b.bytes;
    EXPECT_FALSE(Pictorel::Mul_mm_32f(separate.data(), 16, 4, 4, 4, b.data(), 16, 4, 4, 4, b.data(), 16, 4));
    EXPECT_EQ(b.bytes, before);
}

TEST(Matrices, SizesAndStrides)
{
    float a[12] = {}, b[12] = {}, c[32];
    for (float& v : c) v = 9;
    // 2 x 3 times 3 x 4 gives 2 rows of 4; a 2 x 2 second operand does not fit.
    EXPECT_TRUE(MW::Mul_mm_32f(a, 12, 4, 3, 2, b, 16, 4, 4, 3, c, 16, 4));
    for (float& v : c) v = 9;
    EXPECT_FALSE(MW::Mul_mm_32f(a, 12, 4, 3, 2, b, 16, 4, 4, 2, c, 16, 4));
    for (const int bad : {6, 0, -4, 2}) {
        EXPECT_FALSE(MW::Mul_mm_32f(a, bad, 4, 3, 2, b, 16, 4, 4, 3, c, 16, 4)) << bad;
        EXPECT_FALSE(MW::Add_mm_32f(a, 12, bad, b, 12, 4, c, 12, 4, 3, 2)) << bad;
        EXPECT_FALSE(MW::Transpose_m_32f(a, 12, 4, 3, 2, c, bad, 4)) << bad;
    }
    EXPECT_FALSE(MW::Mul_mm_32f(nullptr, 12, 4, 3, 2, b, 16, 4, 4, 3, c, 16, 4));
    EXPECT_FALSE(MW::Mul_mm_32f(a, 12, 4, 0, 2, b, 16, 4, 4, 3, c, 16, 4));
    EXPECT_FALSE(MW::Mul_mc_32f(a, 12, 4, 2.0f, c, 12, 4, 3, 0));
    for (float v : c) EXPECT_EQ(v, 9.0f);
    double d[16] = {}, e[16];
    EXPECT_FALSE(MW::Mul_tm_64f(d, 4, 8, 2, 2, d, 16, 8, 2, 2, e, 16, 8));  // 4 is no double stride
    EXPECT_TRUE(MW::Mul_tm_64f(d, 32, 8, 3, 2, d, 32, 8, 4, 2, e, 32, 8));  // 3 rows of 4
    EXPECT_FALSE(MW::Mul_tm_64f(d, 32, 8, 3, 2, d, 32, 8, 4, 3, e, 32, 8));
    EXPECT_TRUE(MW::Mul_tv_64f(d, 24, 8, 3, 3, d, 8, 3, e, 8));
    EXPECT_FALSE(MW::Mul_tv_64f(d, 24, 8, 3, 3, d, 8, 2, e, 8));
    EXPECT_TRUE(MW::Mul_mv_64f(d, 16, 8, 2, 3, d, 8, 2, e, 8));
    EXPECT_FALSE(MW::Mul_mv_64f(d, 16, 8, 2, 3, d, 8, 3, e, 8));
    // Count 1 ignores stride0; count 0 is refused.
    EXPECT_TRUE(Pictorel::Copy_ma_32f_SS(a, 0, 12, 4, c, -7, 12, 4, 3, 2, 1));
    EXPECT_FALSE(Pictorel::Copy_ma_32f_SS(a, 0, 12, 4, c, 24, 12, 4, 3, 2, 2));
    EXPECT_FALSE(Pictorel::Copy_ma_32f_SS(a, 24, 12, 4, c, 24, 12, 4, 3, 2, 0));
    EXPECT_FALSE(MW::LoadIdentity_ma_32f(c, 24, 12, 4, 3, 2, 0));
}

TEST(Matrices, ElementWiseCopiesAndIdentity)
{
    float five[6], one[6], out[6];
    for (int i = 0; i < 6; ++i) five[i] = 5, one[i] = 1;
    ASSERT_TRUE(MW::Sub_mm_32f(five, 12, 4, one, 12, 4, out, 12, 4, 3, 2));
    for (float v : out) EXPECT_EQ(v, 4.0f);
    ASSERT_TRUE(MW::Add_mm_32f(five, 12, 4, one, 12, 4, out, 12, 4, 3, 2));
    for (float v : out) EXPECT_EQ(v, 6.0f);
    ASSERT_TRUE(MW::Mul_mc_32f(five, 12, 4, -0.5f, out, 12, 4, 3, 2));
    for (float v : out) EXPECT_EQ(v, -2.5f);

    // A row-by-row 3 x 3 read with column strides comes out transposed.
    float m[9], t1[9], t2[9];
    for (int i = 0; i < 9; ++i) m[i] = static_cast<float>(i);
    std::uint32_t snan = 0x7F800001u;
    std::memcpy(&m[5], &snan, 4);
    ASSERT_TRUE(Pictorel::Copy_ma_32f_SS(m, 0, 4, 12, t1, 0, 12, 4, 3, 3, 1));
    ASSERT_TRUE(MW::Transpose_m_32f(m, 12, 4, 3, 3, t2, 12, 4));
    EXPECT_EQ(std::memcmp(t1, t2, sizeof t1), 0);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_TRUE(sameBits(t1[j * 3 + i], m[i * 3 + j]));
    // An array of two 2 x 3 identities, interleaved.
    Strided<float> id(2, 6, 24, 4);  // row i: matrix 0's row i, then matrix 1's
    ASSERT_TRUE(MW::LoadIdentity_ma_32f(id.data(), 12, 24, 4, 3, 2, 2));
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 3; ++j) EXPECT_EQ(id.get(i, k * 3 + j), i == j ? 1.0f : 0.0f);
}

template <class T>
void checkInverse(int n, std::uint32_t seed)
{
    Strided<T> a = Strided<T>::colMajor(n, n, 1);
    a.fillRandom(seed);
    for (int i = 0; i < n; ++i) a.set(i, i, static_cast<T>(a.get(i, i) + (n + 4)));  // diagonally dominant
    Strided<T> inv = Strided<T>::rowMajor(n, n, 3);
    const auto fn = std::is_same_v<T, float> ? reinterpret_cast<bool (*)(const T*, int, int, T*, int, int, int)>(&MW::Invert_m_32f)
                                             : reinterpret_cast<bool (*)(const T*, int, int, T*, int, int, int)>(&MW::Invert_m_64f);
    ASSERT_TRUE(fn(a.data(), a.s1, a.s2, inv.data(), inv.s1, inv.s2, n));
    double worst = 0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            long double s = 0;
            for (int k = 0; k < n; ++k) s += static_cast<long double>(a.get(i, k)) * inv.get(k, j);
            worst = std::fmax(worst, std::fabs(static_cast<double>(s) - (i == j ? 1.0 : 0.0)));
        }
    const double tolerance = std::is_same_v<T, float> ? 2e-6 : 1e-14;
    EXPECT_LT(worst, tolerance) << n;
    EXPECT_TRUE(inv.gapsIntact());
}

TEST(Matrices, InversionOfWellConditionedMatrices)
{
    for (const int n : {1, 2, 3, 8, 17, 64}) {
        forEachIsa([&](auto) {
            checkInverse<float>(n, 10 + n);
            checkInverse<double>(n, 20 + n);
        });
    }
    const float m[4] = {4, 7, 2, 6};
    float inv[4];
    ASSERT_TRUE(MW::Invert_m_32f(m, 8, 4, inv, 8, 4, 2));
    const float want[4] = {0.6f, -0.7f, -0.2f, 0.4f};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(inv[i], want[i], 1e-6);
    const double four = 4;
    double quarter = 0;
    ASSERT_TRUE(MW::Invert_m_64f(&four, 8, 8, &quarter, 8, 8, 1));
    EXPECT_EQ(quarter, 0.25);
}

TEST(Matrices, InverseColumnsAreTheSolvesOfTheIdentity)
{
    // The inversion and the decomposition share one factorisation and one
    // solve: column j of the inverse is, bit for bit, the back-substitution
    // of the j-th unit vector (also past the columns solved at once).
    for (const int n : {5, 70}) {
        SCOPED_TRACE(n);
        Strided<float> a = Strided<float>::rowMajor(n, n, 1), lu = Strided<float>::rowMajor(n, n);
        a.fillRandom(40 + n);
        for (int i = 0; i < n; ++i) a.set(i, i, a.get(i, i) + static_cast<float>(n));
        std::vector<int> piv(n);
        std::vector<float> inv(static_cast<std::size_t>(n) * n), e(n), x(n);
        forEachIsa([&](auto) {
            ASSERT_TRUE(MW::Invert_m_32f(a.data(), a.s1, a.s2, inv.data(), 4 * n, 4, n));
            ASSERT_TRUE(MW::LUDecomp_m_32f(a.data(), a.s1, a.s2, piv.data(), lu.data(), lu.s1, lu.s2, n));
            for (int j = 0; j < n; ++j) {
                for (int i = 0; i < n; ++i) e[i] = i == j ? 1.0f : 0.0f;
                ASSERT_TRUE(MW::LUBackSubst_mv_32f(lu.data(), lu.s1, lu.s2, piv.data(), e.data(), 4, x.data(), 4, n));
                for (int i = 0; i < n; ++i) ASSERT_TRUE(sameBits(inv[i * n + j], x[i])) << i << " " << j;
            }
        });
    }
}

TEST(Matrices, SingularMatricesAndRefusedSizes)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A pivot at the threshold n * eps * max is singular, just above it is not.
    const float threshold = 2.0f * std::ldexp(1.0f, -23);
    struct Case {
        float m[4];
        bool invertible;
    };
    const Case cases[] = {
        {{1, 2, 2, 4}, false},     {{0, 0, 0, 0}, false}, {{1, nan, 0, 1}, false},
        {{1, 0, 0, threshold}, false}, {{1, 0, 0, std::nextafter(threshold, 1.0f)}, true},
    };
    for (const Case& k : cases) {
        float inv[4] = {9, 9, 9, 9}, lu[4];
        int piv[2];
        EXPECT_EQ(MW::Invert_m_32f(k.m, 8, 4, inv, 8, 4, 2), k.invertible);
        EXPECT_EQ(MW::LUDecomp_m_32f(k.m, 8, 4, piv, lu, 8, 4, 2), k.invertible);
        if (!k.invertible) {
            for (float v : inv) EXPECT_EQ(v, 9.0f);
        }
    }
    float work[4] = {}, other[4] = {};
    double d[4] = {1, 2, 3, 4}, out[4] = {};
    EXPECT_FALSE(MW::Invert_m_64f(d, 16, 8, out, 16, 8, 0));
    EXPECT_FALSE(MW::Invert_m_64f(d, 16, 8, out, 16, 8, -1));
    EXPECT_FALSE(MW::Invert_m_64f(d, 16, 8, out, 16, 8, -2));
    EXPECT_FALSE(MW::Invert_m_32f(work, 16, 4, other, 16, 4, 46341));
    EXPECT_FALSE(MW::Invert_m_32f(work, 16, 4, other, 16, 4, 23170));
    EXPECT_FALSE(MW::Invert_m_64f(d, 16, 8, out, 16, 8, 16384));
    for (double v : out) EXPECT_EQ(v, 0.0);
}

TEST(Matrices, OversizedInversionsAskNoMemory)
{
    // The work vector holds n * (n + 1) elements; from 23170 (float) and
    // 16384 (double) its byte count passes INT_MAX, and from 46341 the count
    // itself would pass a 32-bit int. No memory is asked for, nothing is
    // written. 0 and -1 make an empty vector (none asked either); -2 makes
    // a vector of 2 elements, and the platform refuses the size.
    using pictorel::platform::testing::allocationCalls;
    struct Case {
        bool isDouble;
        int n;
        long long allocations;
    };
    const Case cases[] = {{false, 23170, 0}, {false, 46341, 0}, {true, 16384, 0}, {true, 23170, 0},
                          {true, 46341, 0},  {false, INT_MAX, 0}, {true, 0, 0},    {true, -1, 0},
                          {false, -1, 0},   {true, -2, 1},      {false, -3, 1},   {true, INT_MIN, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.n) + (k.isDouble ? " 64f" : " 32f"));
        float fs[4] = {1, 0, 0, 1}, fd[4] = {7, 7, 7, 7};
        double ds[4] = {1, 0, 0, 1}, dd[4] = {7, 7, 7, 7};
        const long long before = allocationCalls();
        const bool result = k.isDouble ? MW::Invert_m_64f(ds, 16, 8, dd, 16, 8, k.n) : MW::Invert_m_32f(fs, 8, 4, fd, 8, 4, k.n);
        EXPECT_FALSE(result);
        EXPECT_EQ(allocationCalls() - before, k.allocations);
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(fd[i] == 7 && dd[i] == 7);
    }
    // The largest sizes whose work vectors fit are asked for (the matrices
    // are not there: the allocator is made to fail those requests).
    float f = 1, g = 0;
    double d = 1, e = 0;
    const long long before = allocationCalls();
    pictorel::platform::testing::failAllocation(1, true);
    const bool single = MW::Invert_m_32f(&f, 4, 4, &g, 4, 4, 23169);
    const bool twice = MW::Invert_m_64f(&d, 8, 8, &e, 8, 8, 16383);
    pictorel::platform::testing::failAllocation(0);
    EXPECT_FALSE(single || twice);
    EXPECT_EQ(allocationCalls() - before, 2);
    EXPECT_TRUE(g == 0 && e == 0);
}

TEST(Matrices, DecompositionAndBackSubstitution)
{
    const float a[4] = {2, 1, 1, 3}, b[2] = {3, 5};
    float lu[4], x[2];
    int piv[2] = {-5, -5};
    ASSERT_TRUE(MW::LUDecomp_m_32f(a, 8, 4, piv, lu, 8, 4, 2));
    ASSERT_TRUE(MW::LUBackSubst_mv_32f(lu, 8, 4, piv, b, 4, x, 4, 2));
    EXPECT_NEAR(x[0], 0.8f, 1e-6);
    EXPECT_NEAR(x[1], 1.4f, 1e-6);
    // Pivoting: the larger element of the first column goes first.
    const float swapped[4] = {1, 3, 2, 1};
    ASSERT_TRUE(MW::LUDecomp_m_32f(swapped, 8, 4, piv, lu, 8, 4, 2));
    EXPECT_EQ(piv[0], 1);
    EXPECT_EQ(lu[0], 2.0f);
    EXPECT_EQ(lu[2], 0.5f);
    // Random systems up to 64 x 64, column by column storage.
    for (const int n : {3, 20, 64}) {
        Strided<float> m = Strided<float>::colMajor(n, n, 2), f = Strided<float>::rowMajor(n, n, 1);
        m.fillRandom(30 + n);
        for (int i = 0; i < n; ++i) m.set(i, i, m.get(i, i) + static_cast<float>(n));
        std::vector<int> p(n);
        std::vector<float> rhs(n), sol(n);
        for (int i = 0; i < n; ++i) rhs[i] = static_cast<float>(i % 7) - 3;
        forEachIsa([&](auto) {
            ASSERT_TRUE(MW::LUDecomp_m_32f(m.data(), m.s1, m.s2, p.data(), f.data(), f.s1, f.s2, n));
            ASSERT_TRUE(MW::LUBackSubst_mv_32f(f.data(), f.s1, f.s2, p.data(), rhs.data(), 4, sol.data(), 4, n));
            for (int i = 0; i < n; ++i) {
                double r = -rhs[i];
                for (int j = 0; j < n; ++j) r += static_cast<double>(m.get(i, j)) * sol[j];
                EXPECT_NEAR(r, 0.0, 1e-5) << i;
            }
            EXPECT_TRUE(f.gapsIntact());
            // The same factors, bit for bit, in a column-by-column destination.
            Strided<float> g = Strided<float>::colMajor(n, n, 3);
            std::vector<int> q(n);
            ASSERT_TRUE(MW::LUDecomp_m_32f(m.data(), m.s1, m.s2, q.data(), g.data(), g.s1, g.s2, n));
            EXPECT_EQ(q, p);
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j) ASSERT_TRUE(sameBits(g.get(i, j), f.get(i, j))) << i << " " << j;
            EXPECT_TRUE(g.gapsIntact());
        });
    }
    // Pivot indices outside [0, n - 1] and a zero diagonal are refused.
    float untouched[2] = {7, 7};
    for (const int bad : {-1, 2}) {
        int wrong[2] = {0, bad};
        EXPECT_FALSE(MW::LUBackSubst_mv_32f(lu, 8, 4, wrong, b, 4, untouched, 4, 2));
    }
    const float zeroDiagonal[4] = {1, 0, 0, 0};
    int fine[2] = {0, 1};
    EXPECT_FALSE(MW::LUBackSubst_mv_32f(zeroDiagonal, 8, 4, fine, b, 4, untouched, 4, 2));
    EXPECT_EQ(untouched[0] + untouched[1], 14.0f);
}

}  // namespace
