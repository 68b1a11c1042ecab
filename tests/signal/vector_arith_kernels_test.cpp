// The vector arithmetic operations of the platform layer against plain
// references, on every dispatch path.
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "platform/vector_arith.h"
#include "support/guarded_image.h"
#include "support/isa.h"
#include "signal/reference.h"

namespace {

using pictorel::test::exactScaled;
using pictorel::test::forEachIsa;
using pictorel::test::GuardedVector;
using pictorel::test::Isa;
using pictorel::test::randomVector;

// Order matters here: isConstant tests op >= AddC, so the two-vector forms must stay before AddC
// and the constant forms from AddC on. A value of this type picks both the operand order and the
// arithmetic of the reference that a library call is compared with.
enum class Op { Add, Sub, Mul, Div, AddC, SubC, SubCRev, MulC, DivC, DivCRev };

// The operands (dividend, divisor, ...) of element i: x from the first
// vector, y from the second vector or the constant.
struct Operands {
    double p, q;
};
// Sub and Div take the subtrahend or divisor as their first vector, so they swap, as do the
// reversed constant forms. SubC and DivC keep x first. With x = 10 and y = 3, Sub yields {3, 10}
// and a difference of -7, while SubC yields {10, 3} and 7.
Operands operands(Op op, double x, double y)
{
    switch (op) {
    case Op::Sub: case Op::Div: case Op::SubCRev: case Op::DivCRev: return {y, x};
    default: return {x, y};
    }
}
bool isDivision(Op op) { return op == Op::Div || op == Op::DivC || op == Op::DivCRev; }
bool isConstant(Op op) { return op >= Op::AddC; }

// The exact integer reference of one element; zero divisors saturate.
template <class T>
T integerReference(Op op, T x, T y, int sf)
{
    // An Ipp8u, Ipp16u or Ipp32s value fits a double exactly, so the trip through operands loses
    // nothing. In 64 bits the largest product, INT_MIN * INT_MIN = 2^62, cannot overflow either.
    const auto [pd, qd] = operands(op, static_cast<double>(x), static_cast<double>(y));
    const std::int64_t p = static_cast<std::int64_t>(pd), q = static_cast<std::int64_t>(qd);
    switch (op) {
    case Op::Add: case Op::AddC: return exactScaled<T>(p + q, 1, sf);
    case Op::Sub: case Op::SubC: case Op::SubCRev: return exactScaled<T>(p - q, 1, sf);
    case Op::Mul: case Op::MulC: return exactScaled<T>(p * q, 1, sf);
    default:
        // The scale factor plays no part here: 5 / 0 gives the maximum of T, -5 / 0 the minimum
        // and 0 / 0 gives 0. The minimum can come up for Ipp32s only, since the unsigned types
        // have no negative dividend.
        if (q == 0) return p > 0 ? std::numeric_limits<T>::max() : (p < 0 ? std::numeric_limits<T>::min() : T(0));
        // Numerator and denominator go in separately so that the quotient is rounded once,
        // together with the scale. Dividing first would truncate 7 / 2 to 3 instead of giving 3.5,
        // which rounds to 4.
        return exactScaled<T>(p, q, sf);
    }
}

// The float reference: each operation in double, rounded once to T. For
// one +, -, * or / of floats that is the correctly rounded float result.
template <class T>
T floatReference(Op op, T x, T y)
{
    const auto [p, q] = operands(op, static_cast<double>(x), static_cast<double>(y));
    switch (op) {
    case Op::Add: case Op::AddC: return static_cast<T>(p + q);
    case Op::Sub: case Op::SubC: case Op::SubCRev: return static_cast<T>(p - q);
    case Op::Mul: case Op::MulC: return static_cast<T>(p * q);
    default: return static_cast<T>(p / q);
    }
}

// One platform operation under test, called uniformly: the second operand
// is a vector or (for constant forms) its first element.
template <class T>
struct Case {
    const char* name;
    Op op;
    IppStatus (*run)(const T* a, const T* b, T* d, int len, int sf);
};

#define VV(name, op) {#name, Op::op, [](const T* a, const T* b, T* d, int n, int) { return name(a, b, d, n); }}
#define VV_SFS(name, op) {#name, Op::op, [](const T* a, const T* b, T* d, int n, int sf) { return name(a, b, d, n, sf); }}
// The constant is read as b[0] before the library is entered, so b must not be null for these
// rows, even in the refusal test.
#define VC(name, op) {#name, Op::op, [](const T* a, const T* b, T* d, int n, int) { return name(a, b[0], d, n); }}
#define VC_SFS(name, op) {#name, Op::op, [](const T* a, const T* b, T* d, int n, int sf) { return name(a, b[0], d, n, sf); }}

// Declared but not defined for a general T, so an element type added to ElementTypes without its
// own specialization fails to link. Each specialization names its type T because the macros expand
// to lambdas written in terms of T.
template <class T>
std::vector<Case<T>> cases();

template <>
std::vector<Case<Ipp8u>> cases()
{
    using T = Ipp8u;
    return {VV_SFS(ippsAdd_8u_Sfs, Add), VV_SFS(ippsSub_8u_Sfs, Sub), VV_SFS(ippsMul_8u_Sfs, Mul),
            VV_SFS(ippsDiv_8u_Sfs, Div), VC_SFS(ippsAddC_8u_Sfs, AddC), VC_SFS(ippsSubC_8u_Sfs, SubC),
            VC_SFS(ippsSubCRev_8u_Sfs, SubCRev), VC_SFS(ippsMulC_8u_Sfs, MulC), VC_SFS(ippsDivC_8u_Sfs, DivC)};
}
// ippsDivCRev_16u takes no scale factor and so cannot be compared with a scaled reference in the
// loop over factors; it has its own test further down.
template <>
std::vector<Case<Ipp16u>> cases()
{
    using T = Ipp16u;
    return {VV_SFS(ippsAdd_16u_Sfs, Add), VV_SFS(ippsSub_16u_Sfs, Sub), VV_SFS(ippsMul_16u_Sfs, Mul),
            VV_SFS(ippsDiv_16u_Sfs, Div), VC_SFS(ippsAddC_16u_Sfs, AddC), VC_SFS(ippsSubC_16u_Sfs, SubC),
            VC_SFS(ippsSubCRev_16u_Sfs, SubCRev), VC_SFS(ippsMulC_16u_Sfs, MulC),
            VC_SFS(ippsDivC_16u_Sfs, DivC)};
}
template <>
std::vector<Case<Ipp32s>> cases()
{
    using T = Ipp32s;
    return {VV_SFS(ippsAdd_32s_Sfs, Add), VV_SFS(ippsSub_32s_Sfs, Sub), VV_SFS(ippsMul_32s_Sfs, Mul),
            VV_SFS(ippsDiv_32s_Sfs, Div), VC_SFS(ippsAddC_32s_Sfs, AddC), VC_SFS(ippsSubC_32s_Sfs, SubC),
            VC_SFS(ippsSubCRev_32s_Sfs, SubCRev), VC_SFS(ippsMulC_32s_Sfs, MulC)};
}
template <>
std::vector<Case<Ipp32f>> cases()
{
    using T = Ipp32f;
    return {VV(ippsAdd_32f, Add),   VV(ippsSub_32f, Sub),   VV(ippsMul_32f, Mul),
            VV(ippsDiv_32f, Div),   VC(ippsAddC_32f, AddC), VC(ippsSubC_32f, SubC),
            VC(ippsSubCRev_32f, SubCRev), VC(ippsMulC_32f, MulC), VC(ippsDivC_32f, DivC),
            VC(ippsDivCRev_32f, DivCRev)};
}
template <>
std::vector<Case<Ipp64f>> cases()
{
    using T = Ipp64f;
    return {VV(ippsAdd_64f, Add), VV(ippsMul_64f, Mul), VV(ippsDiv_64f, Div),
            VC(ippsAddC_64f, AddC), VC(ippsMulC_64f, MulC), VC(ippsDivC_64f, DivC)};
}

#undef VV
#undef VV_SFS
#undef VC
#undef VC_SFS

// Compares representations, not values: +0 and -0 differ, and a NaN equals a NaN of the same bits,
// neither of which == would report.
template <class T>
bool sameBits(T a, T b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

template <class T>
class VectorArithKernels : public ::testing::Test {};
using ElementTypes = ::testing::Types<Ipp8u, Ipp16u, Ipp32s, Ipp32f, Ipp64f>;
TYPED_TEST_SUITE(VectorArithKernels, ElementTypes);

// Every operation on random vectors (with zeros and extremes) and every
// interesting scale factor equals the reference on every path; zero divisors
// give the warning after every element has been written.
TYPED_TEST(VectorArithKernels, MatchReferenceOnEveryPath)
{
    using T = TypeParam;
    constexpr bool integer = std::is_integral_v<T>;
    const int len = 1031;  // not a multiple of any vector width
    // Factors near 8, 16, 32 and 64 probe shifts at the width of a machine word, where a C++ shift
    // by the full width or more is undefined. INT_MIN probes code that negates the factor, since
    // -INT_MIN does not fit an int. The floating-point calls ignore sf, so one pass is enough for
    // them.
    const std::vector<int> factors =
        integer ? std::vector<int>{0, 1, 2, 3, 7, 8, 15, 16, 17, 31, 32, 40, 63, 1000, INT_MAX, -1, -2, -3,
                                   -8, -16, -20, -21, -25, -31, -32, -40, -64, INT_MIN}
                : std::vector<int>{0};
    for (const Case<T>& c : cases<T>()) {
        SCOPED_TRACE(c.name);
        const std::vector<T> a = randomVector<T>(len, 11);
        // Constant forms: a few constants, the divisor constant never zero.
        const bool constDivisor = c.op == Op::DivC;
        std::vector<std::vector<T>> seconds;
        if (isConstant(c.op)) {
            for (std::uint32_t s = 0; s < 6; ++s) seconds.push_back(randomVector<T>(1, 100 + s, !constDivisor));
            seconds.push_back({T(3)});
            if (!constDivisor) seconds.push_back({T(0)});
        } else {
            seconds.push_back(randomVector<T>(len, 12));
        }
        for (const auto& b : seconds) {
            for (int sf : factors) {
                SCOPED_TRACE(::testing::Message() << "sf " << sf << " b[0] " << +b[0]);
                std::vector<T> expected(len);
                bool zero = false;
                for (int i = 0; i < len; ++i) {
                    const T y = isConstant(c.op) ? b[0] : b[i];
                    const T x = a[i];
                    // Going through operands finds the real divisor, which is a[i] for Div and
                    // DivCRev. One zero anywhere changes the status expected for the whole call,
                    // and -0.0 counts as zero too.
                    if (isDivision(c.op)) zero |= operands(c.op, x, y).q == 0;
                    if constexpr (integer) expected[i] = integerReference<T>(c.op, x, y, sf);
                    else expected[i] = floatReference<T>(c.op, x, y);
                }
                forEachIsa([&](Isa) {
                    // A new destination for each path, so results left by an earlier path cannot
                    // pass for those of this one.
                    GuardedVector<T> d(len);
                    const IppStatus st = c.run(a.data(), b.data(), d.data(), len, sf);
                    EXPECT_EQ(st, zero ? ippStsDivByZero : ippStsNoErr);
                    int bad = 0;
                    for (int i = 0; i < len && bad < 5; ++i)
                        if (!sameBits(d[i], expected[i])) {
                            ++bad;
                            ADD_FAILURE() << "element " << i << ": " << +a[i] << ", "
                                          << +(isConstant(c.op) ? b[0] : b[i]) << " gives " << +d[i]
                                          << ", expected " << +expected[i];
                        }
                    EXPECT_TRUE(d.guardsIntact());
                });
            }
        }
    }
}

// Null pointers, lengths below 1 and DivC by 0 are refused before anything
// is written.
TYPED_TEST(VectorArithKernels, RefusalsWriteNothing)
{
    using T = TypeParam;
    const std::vector<T> a = randomVector<T>(8, 3), b = randomVector<T>(8, 4);
    for (const Case<T>& c : cases<T>()) {
        SCOPED_TRACE(c.name);
        GuardedVector<T> d(8);
        for (int i = 0; i < 8; ++i) d[i] = T(9);
        EXPECT_EQ(c.run(nullptr, b.data(), d.data(), 8, 0), ippStsNullPtrErr);
        // The constant forms would dereference the null b inside their lambda before the library
        // could refuse it.
        if (!isConstant(c.op)) {
            EXPECT_EQ(c.run(a.data(), nullptr, d.data(), 8, 0), ippStsNullPtrErr);
        }
        EXPECT_EQ(c.run(a.data(), b.data(), nullptr, 8, 0), ippStsNullPtrErr);
        EXPECT_EQ(c.run(a.data(), b.data(), d.data(), 0, 0), ippStsSizeErr);
        EXPECT_EQ(c.run(a.data(), b.data(), d.data(), -4, 0), ippStsSizeErr);
        // Unlike a zero in a divisor vector, a zero constant is an error and leaves d alone, for
        // the floating-point types as well.
        if (c.op == Op::DivC) {
            const T zero[1] = {T(0)};
            EXPECT_EQ(c.run(a.data(), zero, d.data(), 8, 0), ippStsDivByZeroErr);
        }
        for (int i = 0; i < 8; ++i) EXPECT_EQ(d[i], T(9));
        EXPECT_TRUE(d.guardsIntact());
    }
}

// Hand-worked values, free of the reference code used above. Ties go to the even neighbour, and
// scaling comes before saturation: 200 + 100 = 300 does not fit a byte, yet with sf = 1 it gives
// 150. These calls are made outside forEachIsa, so they run on whichever path is in effect.
TEST(VectorArithKernels, ScaledRoundingTiesAndSaturation)
{
    struct Row {
        Ipp8u a, b;
        int sf;
        Ipp8u add, mul;
    };
    // (a + b) and (a * b) scaled by 2^-sf.
    const Row rows[] = {
        {1, 2, 1, 2, 1},      // 1.5 -> 2, 1.0
        {2, 3, 1, 2, 3},      // 2.5 -> 2, 3
        {1, 0, 1, 0, 0},      // 0.5 -> 0
        {3, 4, 1, 4, 6},      // 3.5 -> 4
        {200, 100, 0, 255, 255},
        {200, 100, 1, 150, 255},
        {20, 20, 1, 20, 200},
        {1, 1, -7, 255, 128},
        {255, 255, 9, 1, 127},  // 510/512 -> 1, 65025/512 = 127.0017 -> 127
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << +r.a << " " << +r.b << " sf " << r.sf);
        Ipp8u d = 0;
        EXPECT_EQ(ippsAdd_8u_Sfs(&r.a, &r.b, &d, 1, r.sf), ippStsNoErr);
        EXPECT_EQ(d, r.add);
        EXPECT_EQ(ippsMul_8u_Sfs(&r.a, &r.b, &d, 1, r.sf), ippStsNoErr);
        EXPECT_EQ(d, r.mul);
    }
    const Ipp32s big[] = {INT_MAX, INT_MIN, -1, 3};
    const Ipp32s m1[] = {1, -1, INT_MIN, -3};
    Ipp32s d[4];
    EXPECT_EQ(ippsAdd_32s_Sfs(big, m1, d, 4, 0), ippStsNoErr);
    EXPECT_EQ(d[0], INT_MAX);
    EXPECT_EQ(d[1], INT_MIN);
    EXPECT_EQ(d[2], INT_MIN);
    EXPECT_EQ(d[3], 0);
    EXPECT_EQ(ippsMul_32s_Sfs(big, m1, d, 4, 0), ippStsNoErr);
    EXPECT_EQ(d[0], INT_MAX);
    EXPECT_EQ(d[1], INT_MAX);  // INT_MIN * -1 saturates
    EXPECT_EQ(d[2], INT_MAX);
    EXPECT_EQ(d[3], -9);
    // INT_MIN / -1 and the zero divisors, without any hardware division fault.
    const Ipp32s divisors[] = {-1, 0, 0, 0};
    const Ipp32s dividends[] = {INT_MIN, 5, -5, 0};
    // The divisors come first. INT_MIN / -1 is 2^31, one more than INT_MAX; the warning stems from
    // the three zero divisors after it.
    EXPECT_EQ(ippsDiv_32s_Sfs(divisors, dividends, d, 4, 0), ippStsDivByZero);
    EXPECT_EQ(d[0], INT_MAX);
    EXPECT_EQ(d[1], INT_MAX);
    EXPECT_EQ(d[2], INT_MIN);
    EXPECT_EQ(d[3], 0);
}

TEST(VectorArithKernels, DivCRev16uRoundsWithoutScaleAndSaturatesZero)
{
    const Ipp16u src[] = {3, 0, 4, 20, 7, 65535, 1};
    forEachIsa([&](Isa) {
        Ipp16u d[7];
        EXPECT_EQ(ippsDivCRev_16u(src, 10, d, 7), ippStsDivByZero);
        const Ipp16u expected[] = {3, 65535, 2 /* 2.5 */, 0 /* 0.5 */, 1, 0, 10};
        for (int i = 0; i < 7; ++i) EXPECT_EQ(d[i], expected[i]) << i;
        const Ipp16u nonzero[] = {4, 6};
        EXPECT_EQ(ippsDivCRev_16u(nonzero, 14, d, 2), ippStsNoErr);
        EXPECT_EQ(d[0], 4);  // 3.5 -> 4
        EXPECT_EQ(d[1], 2);  // 2.33 -> 2
        EXPECT_EQ(ippsDivCRev_16u(nonzero, 0, d, 2), ippStsNoErr);
        EXPECT_EQ(d[0], 0);
        EXPECT_EQ(ippsDivCRev_16u(nullptr, 1, d, 2), ippStsNullPtrErr);
        EXPECT_EQ(ippsDivCRev_16u(nonzero, 1, d, 0), ippStsSizeErr);
    });
}

// Vector divisors of zero produce the IEEE value along with the warning, and -0 flips the sign of
// the infinity. A constant divisor of either zero is refused instead.
TEST(VectorArithKernels, FloatDivisionByZeroIsIeee)
{
    const float divisor[] = {0.f, -0.f, 0.f, 2.f};
    const float dividend[] = {1.f, 1.f, 0.f, 1.f};
    float d[4];
    forEachIsa([&](Isa) {
        EXPECT_EQ(ippsDiv_32f(divisor, dividend, d, 4), ippStsDivByZero);
        EXPECT_EQ(d[0], std::numeric_limits<float>::infinity());
        EXPECT_EQ(d[1], -std::numeric_limits<float>::infinity());
        EXPECT_TRUE(std::isnan(d[2]));
        EXPECT_EQ(d[3], 0.5f);
        EXPECT_EQ(ippsDivCRev_32f(divisor, 1.f, d, 4), ippStsDivByZero);
        EXPECT_EQ(d[0], std::numeric_limits<float>::infinity());
        EXPECT_EQ(ippsDivC_32f(dividend, 0.f, d, 4), ippStsDivByZeroErr);
        EXPECT_EQ(ippsDivC_32f(dividend, -0.f, d, 4), ippStsDivByZeroErr);
    });
}

// Product accumulation rounds once per element: the result equals the
// correctly rounded x * y + z of the C library's fma, including where two
// roundings would differ; the same vector may be given twice.
TEST(VectorArithKernels, AddProductRoundsOnce)
{
    const int len = 4099;
    std::vector<float> a = randomVector<float>(len, 21), b = randomVector<float>(len, 22),
                       acc = randomVector<float>(len, 23);
    // Cancellation and halfway cases where a separate product rounding differs.
    a[0] = 1.f + 0x1p-23f, b[0] = 1.f - 0x1p-23f, acc[0] = -1.f;
    // (1 + 2^-23)^2 is 1 + 2^-22 + 2^-46. Rounding the product to float drops the last term and
    // the sum becomes 0; a single rounding keeps 2^-46.
    a[1] = 0x1.000002p0f, b[1] = 0x1.000002p0f, acc[1] = -0x1.000004p0f;
    a[2] = 3.f, b[2] = std::numeric_limits<float>::infinity(), acc[2] = 1.f;
    a[3] = std::numeric_limits<float>::max(), b[3] = 2.f, acc[3] = -std::numeric_limits<float>::max();
    a[4] = 0x1p-140f, b[4] = 0x1p-10f, acc[4] = 0.f;  // subnormal result
    a[5] = 1.f, b[5] = 0x1p-25f + 0x1p-48f, acc[5] = 1.f;  // just above a tie
    int differFromTwoRoundings = 0;
    forEachIsa([&](Isa) {
        std::vector<float> d = acc, dc = acc;
        EXPECT_EQ(ippsAddProduct_32f(a.data(), b.data(), d.data(), len), ippStsNoErr);
        EXPECT_EQ(ippsAddProductC_32f(a.data(), 1.75f, dc.data(), len), ippStsNoErr);
        for (int i = 0; i < len; ++i) {
            const float ref = std::fmaf(a[i], b[i], acc[i]);
            // The bits of a NaN from fmaf are not compared here; the block with n1, n2 and n3
            // below pins them down.
            EXPECT_TRUE(sameBits(d[i], ref) || (std::isnan(d[i]) && std::isnan(ref))) << i << " " << d[i] << " " << ref;
            EXPECT_TRUE(sameBits(dc[i], std::fmaf(a[i], 1.75f, acc[i]))) << i;
            // Counts the elements that tell one rounding from two. The expression has to round
            // after the product and again after the sum; if a build fused it, it would compute the
            // same as fmaf and the count would lose its meaning.
            differFromTwoRoundings += !sameBits(ref, acc[i] + a[i] * b[i]);
        }
        std::vector<float> same = a;
        EXPECT_EQ(ippsAddProduct_32f(same.data(), same.data(), same.data(), len), ippStsNoErr);
        for (int i = 0; i < len; ++i) EXPECT_TRUE(sameBits(same[i], std::fmaf(a[i], a[i], a[i]))) << i;
        // Overlapping operands (plain pointers): element by element in order.
        std::vector<float> shifted = a, expected = a;
        // Each output is the next element's input: element 1 becomes a[0] * b[0] + a[1], and
        // element 2 uses that new value. Loading several x values before storing would read stale
        // ones, so the reference is built in the same order.
        for (int i = 0; i + 1 < len; ++i) expected[i + 1] = std::fmaf(expected[i], b[i], expected[i + 1]);
        EXPECT_EQ(ippsAddProduct_32f(shifted.data(), b.data(), shifted.data() + 1, len - 1), ippStsNoErr);
        for (int i = 0; i < len; ++i) EXPECT_TRUE(sameBits(shifted[i], expected[i])) << i;
    });
    EXPECT_GT(differFromTwoRoundings, 0);
    // NaN operands give the same bits on every path: the first NaN of x, y,
    // z, quieted, or the default NaN of an invalid operation.
    {
        // n1 and n2 are signalling NaNs and n3 a quiet one. Quieting sets bit 22: 0x7FA00001
        // becomes 0x7FE00001 and 0xFF800002 becomes 0xFFC00002.
        const float n1 = std::bit_cast<float>(0x7FA00001u), n2 = std::bit_cast<float>(0xFF800002u),
                    n3 = std::bit_cast<float>(0x7FC00003u), inf = std::numeric_limits<float>::infinity();
        const float x[] = {n1, 1.f, 1.f, n1, 2.f, 0.f, inf, n3};
        const float y[] = {1.f, n2, 1.f, n2, n3, inf, 1.f, 0.f};
        const float z[] = {n3, n3, n2, n2, n1, 1.f, -inf, n1};
        // Element 4 has NaNs in y and z and keeps n3 from y. Elements 5 and 6 have no NaN operand:
        // 0 * inf and inf - inf are invalid and yield the default NaN 0xFFC00000.
        const std::uint32_t want[] = {0x7FE00001u, 0xFFC00002u, 0xFFC00002u, 0x7FE00001u,
                                      0x7FC00003u, 0xFFC00000u, 0xFFC00000u, 0x7FC00003u};
        forEachIsa([&](Isa) {
            std::vector<float> d(z, z + 8);
            EXPECT_EQ(ippsAddProduct_32f(x, y, d.data(), 8), ippStsNoErr);
            for (int i = 0; i < 8; ++i) EXPECT_EQ(std::bit_cast<std::uint32_t>(d[i]), want[i]) << i;
        });
    }
    float one = 1.f;
    EXPECT_EQ(ippsAddProduct_32f(nullptr, &one, &one, 1), ippStsNullPtrErr);
    EXPECT_EQ(ippsAddProductC_32f(&one, 1.f, &one, 0), ippStsSizeErr);
}

}  // namespace
