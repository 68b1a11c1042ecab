// SignalProcessingWrapper arithmetic: every in-place member against its
// out-of-place twin, the edge cases of the family and the refusals.
#include <climits>
#include <cmath>
#include <cstring>
#include <string_view>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include <pictorel/SignalProcessingWrapper.h>

#include "support/guarded_image.h"
#include "support/isa.h"
#include "signal/reference.h"

namespace {

using SPW = SignalProcessingWrapper;
using pictorel::test::AllocationFailure;
using pictorel::test::forEachIsa;
using pictorel::test::GuardedVector;
using pictorel::test::Isa;
using pictorel::test::randomVector;

// One in-place member and its out-of-place twin, called uniformly: `other`
// is the second vector of the two-vector forms, `val` the constant.
template <class T>
struct InPlaceRow {
    const char* name;
    // True when the second operand is val. The lambdas of such rows never touch other, so a null
    // there is no fault and the refusal test skips it.
    bool constant;
    // INPLACE_C_ derives this from the first five characters of the name: DivC_8u matches "DivC_",
    // while DivCRev_16u starts with "DivCR" and stays false, because its constant is the dividend
    // and may be 0.
    bool divisorConstant;  // DivC: the constant must not be 0
    bool (*outOfPlace)(const T* old, const T* other, T val, T* dst, int len, int sf);
    bool (*inPlace)(const T* other, T val, T* srcDst, int len, int sf);
};

// Two vectors: old op= pSrc is the out-of-place form with pSrc first and the
// old content second.
#define INPLACE_VV_SFS(n)                                                                    \
    {#n "_I", false, false,                                                                  \
     [](const T* old, const T* o, T, T* d, int len, int sf) { return SPW::n(o, old, d, len, sf); }, \
     [](const T* o, T, T* sd, int len, int sf) { return SPW::n##_I(o, sd, len, sf); }}
// Accepts sf and drops it, so forms without a scale factor share the row type. Both twins ignore
// it alike, and the comparison holds for whatever factor the test passes.
#define INPLACE_VV(n)                                                                        \
    {#n "_I", false, false,                                                                  \
     [](const T* old, const T* o, T, T* d, int len, int) { return SPW::n(o, old, d, len); }, \
     [](const T* o, T, T* sd, int len, int) { return SPW::n##_I(o, sd, len); }}
// A constant: (pSrcDst, val, ...) in order A, (val, pSrcDst, ...) in order B.
#define INPLACE_C_(n, inplaceCall, outCall)                                                  \
    {#n "_I", true, std::string_view(#n).substr(0, 5) == "DivC_",                           \
     [](const T* old, const T*, T v, T* d, int len, [[maybe_unused]] int sf) { return outCall; }, \
     [](const T*, T v, T* sd, int len, [[maybe_unused]] int sf) { return inplaceCall; }}
// Only the in-place call depends on the order; the out-of-place call is (old, v, d, len, sf) in
// both. In a row the letter therefore has to follow the parameter order of that one member, which
// differs even within a type: AddC_8u is A and SubC_8u is B.
#define INPLACE_CA_SFS(n) INPLACE_C_(n, SPW::n##_I(sd, v, len, sf), SPW::n(old, v, d, len, sf))
#define INPLACE_CB_SFS(n) INPLACE_C_(n, SPW::n##_I(v, sd, len, sf), SPW::n(old, v, d, len, sf))
#define INPLACE_CA(n) INPLACE_C_(n, SPW::n##_I(sd, v, len), SPW::n(old, v, d, len))
#define INPLACE_CB(n) INPLACE_C_(n, SPW::n##_I(v, sd, len), SPW::n(old, v, d, len))

// Left undefined for a general T, so each type in ElementTypes needs its own specialization,
// selected by the return type. The local alias T is there for the macros, whose lambdas name it.
template <class T>
std::vector<InPlaceRow<T>> inPlaceRows();

template <>
std::vector<InPlaceRow<Ipp8u>> inPlaceRows()
{
    using T = Ipp8u;
    return {
        INPLACE_VV_SFS(Add_8u),
        INPLACE_CA_SFS(AddC_8u),
        INPLACE_VV_SFS(Sub_8u),
        INPLACE_CB_SFS(SubC_8u),
        INPLACE_CB_SFS(SubCRev_8u),
        INPLACE_VV_SFS(Mul_8u),
        INPLACE_CB_SFS(MulC_8u),
        INPLACE_VV_SFS(Div_8u),
        INPLACE_CB_SFS(DivC_8u)};
}
template <>
std::vector<InPlaceRow<Ipp16u>> inPlaceRows()
{
    using T = Ipp16u;
    return {
        INPLACE_VV_SFS(Add_16u),
        INPLACE_CB_SFS(AddC_16u),
        INPLACE_VV_SFS(Sub_16u),
        INPLACE_CB_SFS(SubC_16u),
        INPLACE_CB_SFS(SubCRev_16u),
        INPLACE_VV_SFS(Mul_16u),
        INPLACE_CB_SFS(MulC_16u),
        INPLACE_VV_SFS(Div_16u),
        INPLACE_CB_SFS(DivC_16u),
        INPLACE_CB(DivCRev_16u)};
}
template <>
std::vector<InPlaceRow<Ipp32s>> inPlaceRows()
{
    using T = Ipp32s;
    return {
        INPLACE_VV_SFS(Add_32s),
        INPLACE_CB_SFS(AddC_32s),
        INPLACE_VV_SFS(Sub_32s),
        INPLACE_CB_SFS(SubC_32s),
        INPLACE_CB_SFS(SubCRev_32s),
        INPLACE_VV_SFS(Mul_32s),
        INPLACE_CA_SFS(MulC_32s),
        INPLACE_VV_SFS(Div_32s)};
}
template <>
std::vector<InPlaceRow<Ipp32f>> inPlaceRows()
{
    using T = Ipp32f;
    return {
        INPLACE_VV(Add_32f),
        INPLACE_CA(AddC_32f),
        INPLACE_VV(Sub_32f),
        INPLACE_CA(SubC_32f),
        INPLACE_CB(SubCRev_32f),
        INPLACE_VV(Mul_32f),
        INPLACE_CA(MulC_32f),
        INPLACE_VV(Div_32f),
        INPLACE_CA(DivC_32f),
        INPLACE_CA(DivCRev_32f)};
}
template <>
std::vector<InPlaceRow<Ipp64f>> inPlaceRows()
{
    using T = Ipp64f;
    return {
        INPLACE_VV(Add_64f),
        INPLACE_CA(AddC_64f),
        INPLACE_VV(Mul_64f),
        INPLACE_CA(MulC_64f),
        INPLACE_VV(Div_64f),
        INPLACE_CA(DivC_64f)};
}

#undef INPLACE_VV_SFS
#undef INPLACE_VV
#undef INPLACE_C_
#undef INPLACE_CA_SFS
#undef INPLACE_CB_SFS
#undef INPLACE_CA
#undef INPLACE_CB

// Compares bytes, so a NaN from 0 / 0 counts as equal to the same NaN and +0 differs from -0. The
// sizes are tested first because memcmp reads a.size() elements from both.
template <class T>
bool sameBits(const std::vector<T>& a, const std::vector<T>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0;
}

template <class T>
class SignalInPlace : public ::testing::Test {};
using ElementTypes = ::testing::Types<Ipp8u, Ipp16u, Ipp32s, Ipp32f, Ipp64f>;
TYPED_TEST_SUITE(SignalInPlace, ElementTypes);

// Each in-place member leaves exactly what its out-of-place twin writes, with
// the same result, on random data (zero divisors included) and for several
// scale factors.
TYPED_TEST(SignalInPlace, EqualsOutOfPlaceTwin)
{
    using T = TypeParam;
    const int len = 517;
    for (const InPlaceRow<T>& row : inPlaceRows<T>()) {
        SCOPED_TRACE(row.name);
        const std::vector<T> old = randomVector<T>(len, 31), other = randomVector<T>(len, 32);
        for (std::uint32_t k = 0; k < 3; ++k) {
            // The last argument asks for a nonzero constant in DivC rows; a zero one would be
            // refused and neither twin would write anything to compare.
            const T val = randomVector<T>(1, 40 + k, !row.divisorConstant)[0];
            for (int sf : {0, 1, -2, 9}) {
                SCOPED_TRACE(::testing::Message() << "sf " << sf << " val " << +val);
                GuardedVector<T> expected(len), inPlace(len);
                const bool outResult = row.outOfPlace(old.data(), other.data(), val, expected.data(), len, sf);
                std::memcpy(inPlace.data(), old.data(), len * sizeof(T));
                const bool inResult = row.inPlace(other.data(), val, inPlace.data(), len, sf);
                // The results are compared with each other and not with true, as a zero in a
                // divisor vector makes both forms return false. The contents must agree in that
                // case as well, because the division still writes every element.
                EXPECT_EQ(inResult, outResult);
                EXPECT_TRUE(sameBits(inPlace.values(), expected.values()));
                EXPECT_TRUE(inPlace.guardsIntact());
            }
        }
    }
}

// Without a temporary (length below 1, memory exhausted) and with a null
// operand, an in-place member reports false and leaves the vector as it was.
TYPED_TEST(SignalInPlace, RefusalsLeaveTheOperand)
{
    using T = TypeParam;
    // No zeros in other: a false from the dividing rows then cannot come from a zero divisor and
    // has to be the refusal.
    const std::vector<T> other = randomVector<T>(16, 7, false);
    for (const InPlaceRow<T>& row : inPlaceRows<T>()) {
        SCOPED_TRACE(row.name);
        GuardedVector<T> v(16);
        for (int i = 0; i < 16; ++i) v[i] = T(i + 1);
        const std::vector<T> before = v.values();
        EXPECT_FALSE(row.inPlace(other.data(), T(1), v.data(), 0, 0));
        EXPECT_FALSE(row.inPlace(other.data(), T(1), v.data(), -3, 0));
        EXPECT_FALSE(row.inPlace(other.data(), T(1), nullptr, 16, 0));
        if (!row.constant) {
            EXPECT_FALSE(row.inPlace(nullptr, T(1), v.data(), 16, 0));
        }
        if (row.divisorConstant) {
            EXPECT_FALSE(row.inPlace(other.data(), T(0), v.data(), 16, 0));
        }
        {
            // The braces limit the failure to this one call, so the code after them can allocate
            // again. The arguments are otherwise valid, which leaves the temporary as the only
            // reason for false.
            AllocationFailure failing;
            EXPECT_FALSE(row.inPlace(other.data(), T(1), v.data(), 16, 0));
        }
        EXPECT_EQ(v.values(), before);
        EXPECT_TRUE(v.guardsIntact());
        // The out-of-place form refuses the same way.
        GuardedVector<T> d(16);
        EXPECT_FALSE(row.outOfPlace(before.data(), other.data(), T(1), d.data(), 0, 0));
        EXPECT_FALSE(row.outOfPlace(nullptr, other.data(), T(1), d.data(), 16, 0));
        EXPECT_FALSE(row.outOfPlace(before.data(), other.data(), T(1), nullptr, 16, 0));
        if (!row.constant) {
            EXPECT_FALSE(row.outOfPlace(before.data(), nullptr, T(1), d.data(), 16, 0));
        }
        if (row.divisorConstant) {
            EXPECT_FALSE(row.outOfPlace(before.data(), other.data(), T(0), d.data(), 16, 0));
        }
        EXPECT_TRUE(d.guardsIntact());
        for (int i = 0; i < 16; ++i) {
            // A new GuardedVector is expected to hold kGuardByte in its elements too, so an
            // unchanged first byte shows that the element was not written. The byte is copied out
            // because the pattern need not mean anything as a T.
            unsigned char b[sizeof(T)];
            std::memcpy(b, &d[i], sizeof b);
            EXPECT_EQ(b[0], pictorel::test::kGuardByte);
        }
    }
}

// Small cases worked by hand, repeated on each path. They fix results in absolute terms, which the
// twin comparison cannot do: if both twins swapped their operands alike, it would still pass.
TEST(SignalArithmetic, FamilyCases)
{
    forEachIsa([&](Isa) {
        unsigned char a8[1] = {200}, d8[1] = {};
        EXPECT_TRUE(SPW::AddC_8u(a8, 100, d8, 1, 0));
        EXPECT_EQ(d8[0], 255);
        // 300 is halved before it is saturated, giving 150; saturating first would give 255 / 2 =
        // 127.5 and thus 128.
        EXPECT_TRUE(SPW::AddC_8u(a8, 100, d8, 1, 1));
        EXPECT_EQ(d8[0], 150);
        const unsigned char ten[1] = {10}, three[1] = {3}, twenty[1] = {20};
        // Sub_8u subtracts its first vector from its second, so the two calls with ten and three
        // exchanged give 3 - 10, held at 0, and 10 - 3 = 7.
        EXPECT_TRUE(SPW::Sub_8u(ten, three, d8, 1, 0));
        EXPECT_EQ(d8[0], 0);  // 3 - 10 saturated
        EXPECT_TRUE(SPW::Sub_8u(three, ten, d8, 1, 0));
        EXPECT_EQ(d8[0], 7);
        EXPECT_TRUE(SPW::SubCRev_8u(ten, 3, d8, 1, 0));
        EXPECT_EQ(d8[0], 0);
        EXPECT_TRUE(SPW::SubC_8u(ten, 3, d8, 1, 0));
        EXPECT_EQ(d8[0], 7);
        EXPECT_TRUE(SPW::MulC_8u(twenty, 20, d8, 1, 0));
        EXPECT_EQ(d8[0], 255);
        EXPECT_TRUE(SPW::MulC_8u(twenty, 20, d8, 1, 1));
        EXPECT_EQ(d8[0], 200);
        const int big[1] = {INT_MAX};
        int d32[1] = {};
        EXPECT_TRUE(SPW::AddC_32s(big, 1, d32, 1, 0));
        EXPECT_EQ(d32[0], INT_MAX);

        float one[1] = {1}, five[1] = {5}, two[1] = {2}, eight[1] = {8};
        EXPECT_TRUE(SPW::Sub_32f_I(one, five, 1));
        EXPECT_EQ(five[0], 4.f);
        EXPECT_TRUE(SPW::Div_32f_I(two, eight, 1));
        EXPECT_EQ(eight[0], 4.f);
        float four[1] = {4};
        EXPECT_TRUE(SPW::SubCRev_32f_I(10.f, four, 1));
        EXPECT_EQ(four[0], 6.f);
        four[0] = 4;
        EXPECT_TRUE(SPW::DivCRev_32f_I(four, 2.f, 1));
        EXPECT_EQ(four[0], 0.5f);
        double d[2] = {1.5, 2.5};
        EXPECT_TRUE(SPW::AddC_64f_I(d, 1.0, 2));
        EXPECT_EQ(d[0], 2.5);
        EXPECT_EQ(d[1], 3.5);

        // SubC_16u_I: (old - val) scaled, rounded and saturated at 0.
        unsigned short u[3] = {100, 5, 7};
        // (100 - 6) / 2 = 47. For 5 the difference is -1, which no unsigned short can hold, so the
        // -0.5 ends at 0.
        EXPECT_TRUE(SPW::SubC_16u_I(6, u, 3, 1));
        EXPECT_EQ(u[0], 47);
        EXPECT_EQ(u[1], 0);
        EXPECT_EQ(u[2], 0);  // 0.5 -> 0

        const unsigned short dividend[2] = {3, 0};
        unsigned short q[2] = {};
        // The elements are the divisors here and 10 the dividend: 10 / 3 rounds to 3 and 10 / 0
        // saturates. The false reports the zero, yet both results are written.
        EXPECT_FALSE(SPW::DivCRev_16u(dividend, 10, q, 2));  // the division-by-zero warning
        EXPECT_EQ(q[0], 3);
        EXPECT_EQ(q[1], 65535);
        unsigned short qi[2] = {3, 0};
        // False does not mean that the vector kept its old content: after a zero divisor the
        // in-place form has stored its results.
        EXPECT_FALSE(SPW::DivCRev_16u_I(10, qi, 2));
        EXPECT_EQ(qi[0], 3);
        EXPECT_EQ(qi[1], 65535);

        float p1[1] = {2}, p2[1] = {3}, acc[1] = {1};
        EXPECT_TRUE(SPW::AddProduct_32f(p1, p2, acc, 1));
        EXPECT_EQ(acc[0], 7.f);
        acc[0] = 1;
        EXPECT_TRUE(SPW::AddProductC_32f(p1, 3.f, acc, 1));
        EXPECT_EQ(acc[0], 7.f);
    });
}

// A zero divisor element: every element is written and the result is false.
// DivC by 0 is refused and writes nothing.
TEST(SignalArithmetic, ZeroDivisors)
{
    // The signs decide the infinities: 1 / 0 and -3 / -0 are both positive.
    const float divisor[4] = {2, 0, 4, -0.f}, dividend[4] = {1, 1, 2, -3};
    GuardedVector<float> d(4);
    EXPECT_FALSE(SPW::Div_32f(divisor, dividend, d.data(), 4));
    EXPECT_EQ(d[0], 0.5f);
    EXPECT_EQ(d[1], std::numeric_limits<float>::infinity());
    EXPECT_EQ(d[2], 0.5f);
    EXPECT_EQ(d[3], std::numeric_limits<float>::infinity());
    GuardedVector<float> untouched(4);
    EXPECT_FALSE(SPW::DivC_32f(dividend, 0.f, untouched.data(), 4));
    float inPlace[4] = {1, 2, 3, 4};
    EXPECT_FALSE(SPW::DivC_32f_I(inPlace, 0.f, 4));
    EXPECT_EQ(inPlace[3], 4.f);
    double dd[2] = {1, 2};
    EXPECT_FALSE(SPW::DivC_64f_I(dd, 0.0, 2));
    EXPECT_EQ(dd[1], 2.0);
    unsigned char u8[3] = {5, 6, 7};
    EXPECT_FALSE(SPW::DivC_8u_I(0, u8, 3, 0));
    EXPECT_EQ(u8[0], 5);
    const unsigned short us[2] = {9, 9};
    unsigned short ud[2] = {1, 1};
    EXPECT_FALSE(SPW::DivC_16u(us, 0, ud, 2, 0));
    EXPECT_EQ(ud[0], 1);
    for (int i = 0; i < 4; ++i) {
        unsigned char b[4];
        std::memcpy(b, &untouched[i], 4);
        EXPECT_EQ(b[0], pictorel::test::kGuardByte);
    }

    const unsigned char zeros8[3] = {0, 0, 2}, nums8[3] = {7, 0, 7};
    unsigned char q8[3];
    // A zero divisor saturates by the sign of the dividend and 0 / 0 gives 0; the nonzero divisor
    // in the same call is still rounded normally, 7 / 2 = 3.5 to 4.
    EXPECT_FALSE(SPW::Div_8u(zeros8, nums8, q8, 3, 0));
    EXPECT_EQ(q8[0], 255);
    EXPECT_EQ(q8[1], 0);
    EXPECT_EQ(q8[2], 4);  // 3.5 -> 4
    const int zeros32[3] = {0, 0, -1}, nums32[3] = {-7, 7, INT_MIN};
    int q32[3];
    EXPECT_FALSE(SPW::Div_32s(zeros32, nums32, q32, 3, 0));
    EXPECT_EQ(q32[0], INT_MIN);
    EXPECT_EQ(q32[1], INT_MAX);
    EXPECT_EQ(q32[2], INT_MAX);
    // Begins as a copy of the dividends, so the in-place form has the same operands as Div_32s
    // above and must reproduce q32.
    int q32i[3] = {-7, 7, INT_MIN};
    EXPECT_FALSE(SPW::Div_32s_I(zeros32, q32i, 3, 0));
    EXPECT_EQ(std::vector<int>(q32i, q32i + 3), std::vector<int>(q32, q32 + 3));
}

// In-place operand orders: old - pSrc and old / pSrc for the two-vector
// forms, val - old and val / old for the reversed constants.
TEST(SignalArithmetic, InPlaceOperandOrders)
{
    // Swapped operands would show in these values: 5 - 1 = 4 against 1 - 5 = -4, and 6 / 2 = 3
    // against 2 / 6, which rounds to 0. v is set again before each call because the one before
    // replaced it.
    const int ones[1] = {1};
    int v[1] = {5};
    EXPECT_TRUE(SPW::Sub_32s_I(ones, v, 1, 0));
    EXPECT_EQ(v[0], 4);
    v[0] = 6;
    const int twos[1] = {2};
    EXPECT_TRUE(SPW::Div_32s_I(twos, v, 1, 0));
    EXPECT_EQ(v[0], 3);
    v[0] = 1;
    EXPECT_TRUE(SPW::SubCRev_32s_I(5, v, 1, 0));
    EXPECT_EQ(v[0], 4);
    v[0] = 4;
    EXPECT_TRUE(SPW::SubC_32s_I(1, v, 1, 0));
    EXPECT_EQ(v[0], 3);
    unsigned short u[1] = {4};
    // 12 / 4 = 3 twice, from opposite roles: DivCRev_16u_I divides the constant 12 by the element
    // 4, DivC_8u_I the element 12 by the constant 4.
    EXPECT_TRUE(SPW::DivCRev_16u_I(12, u, 1));
    EXPECT_EQ(u[0], 3);
    unsigned char b[1] = {12};
    EXPECT_TRUE(SPW::DivC_8u_I(4, b, 1, 0));
    EXPECT_EQ(b[0], 3);
}

}  // namespace
