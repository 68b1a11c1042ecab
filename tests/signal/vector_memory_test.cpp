// Vector memory, copy, conversion, fill and ramps of SignalProcessingWrapper
// and their platform operations.
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include <pictorel/SignalProcessingWrapper.h>

#include "platform/vector_convert.h"
#include "platform/vector_fill.h"
#include "support/compare.h"
#include "support/guarded_image.h"
#include "support/isa.h"
#include "signal/reference.h"

namespace {

using SPW = SignalProcessingWrapper;
using pictorel::test::AllocationFailure;
using pictorel::test::exactScaledFloat;
using pictorel::test::forEachIsa;
using pictorel::test::GuardedVector;
using pictorel::test::Isa;
using pictorel::test::kGuardByte;

// The cast turns the address into an integer so that its remainder can be taken. A null pointer
// usually converts to 0, whose remainder is also 0, so this check alone would accept a failed
// allocation; the test below rules out null first.
bool aligned64(const void* p) { return reinterpret_cast<std::uintptr_t>(p) % 64 == 0; }

TEST(VectorMemory, AlignedBlocksAndNullForBadLengths)
{
    unsigned char* b8 = SPW::Malloc_8u(1);
    unsigned short* b16 = SPW::Malloc_16u(333);
    int* b32s = SPW::Malloc_32s(7);
    float* b32f = SPW::Malloc_32f(1000);
    double* b64 = SPW::Malloc_64f(10);
    Complex32f* bc = SPW::Malloc_32fc(5);
    // The pointers go through a list of const void* so that one loop covers six element types. The
    // null check is an ASSERT because the memset calls further down write through two of these
    // blocks and must not run on a failed allocation.
    for (const void* p : {static_cast<const void*>(b8), static_cast<const void*>(b16),
                          static_cast<const void*>(b32s), static_cast<const void*>(b32f),
                          static_cast<const void*>(b64), static_cast<const void*>(bc)}) {
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(aligned64(p));
    }
    // The whole block is usable.
    std::memset(b16, 1, 333 * 2);
    // The size comes from sizeof, because the block length is counted in complex elements, not in
    // floats or bytes.
    std::memset(bc, 1, 5 * sizeof(Complex32f));
    for (void* p : {static_cast<void*>(b8), static_cast<void*>(b16), static_cast<void*>(b32s),
                    static_cast<void*>(b32f), static_cast<void*>(b64), static_cast<void*>(bc)})
        SPW::Free(p);
    // Freeing null has to be harmless. There is no value to check, so the call passes simply by
    // returning.
    SPW::Free(nullptr);

    // INT_MIN is there besides the ordinary negative because its byte count can look harmless in
    // 32 bits: INT_MIN * 2 wraps to 0. The length has to be judged before it is multiplied.
    for (int len : {0, -5, INT_MIN}) {
        EXPECT_EQ(SPW::Malloc_8u(len), nullptr);
        EXPECT_EQ(SPW::Malloc_16u(len), nullptr);
        EXPECT_EQ(SPW::Malloc_32s(len), nullptr);
        EXPECT_EQ(SPW::Malloc_32f(len), nullptr);
        EXPECT_EQ(SPW::Malloc_64f(len), nullptr);
        EXPECT_EQ(SPW::Malloc_32fc(len), nullptr);
    }
    // Byte counts beyond the 32-bit range give null instead of a short block.
    EXPECT_EQ(SPW::Malloc_16u(INT_MAX / 2 + 1), nullptr);
    // INT_MAX / 4 + 1 is 536870912, and times 4 bytes that is 2^31, one more than INT_MAX. This is
    // the smallest length that must fail for this type; the divisors 2 and 8 in the neighbouring
    // lines give the same limit for their element sizes.
    EXPECT_EQ(SPW::Malloc_32f(INT_MAX / 4 + 1), nullptr);
    // INT_MAX * 4 is 2^33 - 4, which wraps to -4 in 32 bits, so this length is far past the limit
    // rather than just over it.
    EXPECT_EQ(SPW::Malloc_32s(INT_MAX), nullptr);
    EXPECT_EQ(SPW::Malloc_64f(INT_MAX / 8 + 1), nullptr);
    EXPECT_EQ(SPW::Malloc_32fc(INT_MAX / 8 + 1), nullptr);
    {
        // The same length succeeded at the top of the test, so null here has to come from the
        // simulated failure. The block ends the object's lifetime right after this one check.
        AllocationFailure failing;
        EXPECT_EQ(SPW::Malloc_64f(10), nullptr);
    }
}

template <class T>
std::vector<T> valuesOf(const GuardedVector<T>& v)
{
    return v.values();
}

TEST(VectorMemory, CopiesAndTheirRefusals)
{
    // 37 is not a multiple of 4, 8 or 16, so a copy that works in such blocks also has to handle a
    // remainder, for example 2 * 16 + 5.
    GuardedVector<Ipp32f> src(37), dst(37);
    // Quarter steps from -3 to 6 are exact in float, and each element differs, so a shifted or
    // repeated block would show up in the comparison.
    for (int i = 0; i < 37; ++i) src[i] = 0.25f * static_cast<float>(i) - 3.f;
    EXPECT_TRUE(SPW::Copy_32f(src.data(), dst.data(), 37));
    EXPECT_EQ(dst.values(), src.values());
    // Equal values do not prove that the copy stopped in time. The guards do, since they surround
    // the 37 elements.
    EXPECT_TRUE(dst.guardsIntact());

    GuardedVector<Complex32f> csrc(5), cdst(5);
    for (int i = 0; i < 5; ++i) csrc[i] = Complex32f{static_cast<float>(i), -static_cast<float>(i)};
    EXPECT_TRUE(SPW::Copy_32fc(csrc.data(), cdst.data(), 5));
    EXPECT_EQ(cdst.values(), csrc.values());

    const unsigned char b8[3] = {1, 2, 3};
    const int b32[3] = {INT_MIN, 0, INT_MAX};
    // The -0.0 is here for the byte comparison below: == would accept +0.0 in its place, while
    // memcmp also sees the sign bit.
    const double b64[3] = {-0.0, 1e300, 2.5};
    unsigned char d8[3] = {9, 9, 9};
    int d32[3] = {};
    double d64[3] = {};
    EXPECT_TRUE(SPW::Copy_8u(b8, d8, 3));
    EXPECT_TRUE(SPW::Copy_32s(b32, d32, 3));
    EXPECT_TRUE(SPW::Copy_64f(b64, d64, 3));
    EXPECT_EQ(std::memcmp(d8, b8, 3), 0);
    EXPECT_EQ(std::memcmp(d32, b32, sizeof d32), 0);
    EXPECT_EQ(std::memcmp(d64, b64, sizeof d64), 0);

    // Refusals write nothing.
    unsigned char u[2] = {7, 7};
    // A length of 0 is a refusal here, not an empty success. Copy_16u answers the same input with
    // true, so the two must not be given a shared length check without keeping that difference.
    EXPECT_FALSE(SPW::Copy_8u(b8, u, 0));
    EXPECT_FALSE(SPW::Copy_8u(b8, u, -1));
    EXPECT_FALSE(SPW::Copy_8u(nullptr, u, 2));
    EXPECT_FALSE(SPW::Copy_8u(b8, nullptr, 2));
    EXPECT_FALSE(SPW::Copy_32s(nullptr, d32, 3));
    EXPECT_FALSE(SPW::Copy_32f(src.data(), nullptr, 3));
    EXPECT_FALSE(SPW::Copy_32fc(csrc.data(), cdst.data(), 0));
    EXPECT_FALSE(SPW::Copy_64f(b64, d64, -2));
    EXPECT_EQ(u[0], 7);
    EXPECT_EQ(u[1], 7);
}

// The 16u copy and zero are byte operations that are always true: exactly
// 2 * len bytes, nothing for len < 1, and nothing (no fault) for a null
// pointer.
TEST(VectorMemory, Copy16uAndZero16u)
{
    // Both vectors hold four elements but just three are copied, so the fourth one shows whether
    // the byte count was 2 * 3 or more.
    GuardedVector<Ipp16u> src(4), dst(4);
    for (int i = 0; i < 4; ++i) {
        src[i] = static_cast<Ipp16u>(1000 + i);
        dst[i] = 7;
    }
    EXPECT_TRUE(SPW::Copy_16u(src.data(), dst.data(), 3));
    EXPECT_EQ(dst[0], 1000);
    EXPECT_EQ(dst[2], 1002);
    EXPECT_EQ(dst[3], 7);  // exactly six bytes
    // The return value says nothing about whether data moved. Callers of this function can't use
    // it to detect a bad length.
    for (int len : {0, -3}) EXPECT_TRUE(SPW::Copy_16u(src.data(), dst.data(), len));
    // Length 4 would reach dst[3] if the null source were treated as data, so the check of dst[3]
    // after these calls also covers this one.
    EXPECT_TRUE(SPW::Copy_16u(nullptr, dst.data(), 4));
    EXPECT_TRUE(SPW::Copy_16u(src.data(), nullptr, 4));
    EXPECT_EQ(dst[3], 7);

    // The source of the copy is reused as the target. It still holds 1000 to 1003, so a cleared
    // element can be told from an untouched one.
    EXPECT_TRUE(SPW::Zero_16u(src.data(), 3));
    EXPECT_EQ(src[0], 0);
    EXPECT_EQ(src[2], 0);
    EXPECT_EQ(src[3], 1003);  // the seventh and eighth bytes stay
    for (int len : {0, -1}) EXPECT_TRUE(SPW::Zero_16u(src.data(), len));
    EXPECT_TRUE(SPW::Zero_16u(nullptr, 4));
    EXPECT_EQ(src[3], 1003);
    EXPECT_TRUE(src.guardsIntact());
    EXPECT_TRUE(dst.guardsIntact());
}

// Float to integer: times 2^-scaleFactor, ties to even, saturated, NaN 0.
TEST(VectorConvert, FloatToIntegerTable)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // One input with its scale factor and the expected result for each of the three target types.
    // The expected values are plain ints, wide enough for all three, so one row can state 255,
    // 65535 and INT_MAX side by side.
    struct Row {
        float x;
        int sf;
        int u8, u16, s32;
    };
    // The rows show that rounding comes before saturation. 65535.5 is a tie and goes to the even
    // 65536, which then clamps to 65535 in 16 bits but stays 65536 in 32. In the same way 255.5
    // becomes 256 and clamps to 255 in 8 bits, while 254.5 goes down to 254. The scale INT_MIN
    // matters because its negation does not fit in an int, so an exponent of -sf cannot be formed
    // directly.
    const Row rows[] = {
        {300.f, 0, 255, 300, 300},
        {-2.f, 0, 0, 0, -2},
        {1.6f, 0, 2, 2, 2},
        {0.5f, 0, 0, 0, 0},
        {2.5f, 0, 2, 2, 2},
        {-1.5f, 0, 0, 0, -2},
        {-2.5f, 0, 0, 0, -2},
        {3.5f, 0, 4, 4, 4},
        {1e6f, 0, 255, 65535, 1000000},
        {3e9f, 0, 255, 65535, INT_MAX},
        {-3e9f, 0, 0, 0, INT_MIN},
        {12.f, 2, 3, 3, 3},
        {10.f, 2, 2, 2, 2},       // 2.5
        {600.f, 1, 255, 300, 300},
        {3.f, -2, 12, 12, 12},
        {100.f, -2, 255, 400, 400},
        {1e6f, 40, 0, 0, 0},
        {1e6f, -40, 255, 65535, INT_MAX},
        {-1e-30f, -40, 0, 0, 0},      // -1.1e-18 -> 0
        {0x3p-20f, -19, 2, 2, 2},      // 1.5
        {-0x5p-20f, -19, 0, 0, -2},    // -2.5
        {0x7p+10f, 11, 4, 4, 4},       // 3.5
        {nan, 0, 0, 0, 0},
        {nan, -40, 0, 0, 0},
        {inf, 0, 255, 65535, INT_MAX},
        {-inf, 0, 0, 0, INT_MIN},
        {inf, 1000, 255, 65535, INT_MAX},
        {1.f, INT_MAX, 0, 0, 0},
        {1.f, INT_MIN, 255, 65535, INT_MAX},
        {2147483520.f, 0, 255, 65535, 2147483520},  // the largest float below 2^31
        {2147483648.f, 0, 255, 65535, INT_MAX},
        {-2147483648.f, 0, 0, 0, INT_MIN},
        {65535.5f, 0, 255, 65535, 65536},
        {254.5f, 0, 254, 254, 254},
        {255.5f, 0, 255, 256, 256},
    };
    forEachIsa([&](Isa) {
        for (const Row& r : rows) {
            SCOPED_TRACE(::testing::Message() << r.x << " sf " << r.sf);
            // The outputs start at 1, a value that no row expects, so a conversion that returns
            // true without writing is caught even where the expected result is 0.
            unsigned char d8 = 1;
            unsigned short d16 = 1;
            int d32 = 1;
            // Each call converts a single element. Longer runs, where several elements are handled
            // together, are left to the reference test below.
            EXPECT_TRUE(SPW::Convert_32f8u(&r.x, &d8, 1, r.sf));
            EXPECT_TRUE(SPW::Convert_32f16u(&r.x, &d16, 1, r.sf));
            EXPECT_TRUE(SPW::Convert_32f32s(&r.x, &d32, 1, r.sf));
            EXPECT_EQ(d8, r.u8);
            EXPECT_EQ(d16, r.u16);
            EXPECT_EQ(d32, r.s32);
        }
    });
}

// The vectorised conversion equals the exact integer reference for random
// floats of every magnitude, at every scale factor, on every path.
TEST(VectorConvert, FloatToIntegerMatchesExactReference)
{
    std::mt19937 gen(5);
    // 4103 is 4096 + 7, so blocks of 4, 8 or 16 elements leave a remainder and both the main loop
    // and its tail are compared.
    const int len = 4103;
    std::vector<float> src(len);
    for (auto& x : src) {
        const std::uint32_t bits = static_cast<std::uint32_t>(gen());
        std::memcpy(&x, &bits, sizeof x);  // every class of float, NaNs included
        // Raw bit patterns mostly give magnitudes that are huge or close to zero. Half of the
        // values are therefore replaced by numbers in -70000 to 70000, which land inside the
        // 16-bit range as well as a little beyond both of its ends.
        if (gen() % 2) x = static_cast<float>(std::uniform_real_distribution<double>(-70000, 70000)(gen));
        // Rounding 2x to an integer and halving it leaves a multiple of one half: 2.3 gives 4.6,
        // then 5, then 2.5. Random values would hardly ever be exact ties otherwise.
        if (gen() % 8 == 0) x = std::nearbyint(x * 2) / 2;  // ties
    }
    // The factors around 126 to 151 matter because 2^-sf stops being an ordinary float there:
    // 2^-126 is the smallest normal value, 2^128 overflows and 2^-151 rounds to zero. A plain
    // multiplication by a float factor would fail at these scales.
    for (int sf : {0, 1, -1, 2, -2, 16, -16, 31, -31, 40, -40, 125, -125, 126, -126, 127, -127, 130, -130, 151,
                   -151, 1000, -1000, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(sf);
        forEachIsa([&](Isa) {
            GuardedVector<Ipp8u> d8(len);
            GuardedVector<Ipp16u> d16(len);
            GuardedVector<Ipp32s> d32(len);
            ASSERT_EQ(ippsConvert_32f8u_Sfs(src.data(), d8.data(), len, ippRndNear, sf), ippStsNoErr);
            ASSERT_EQ(ippsConvert_32f16u_Sfs(src.data(), d16.data(), len, ippRndNear, sf), ippStsNoErr);
            ASSERT_EQ(ippsConvert_32f32s_Sfs(src.data(), d32.data(), len, ippRndNear, sf), ippStsNoErr);
            for (int i = 0; i < len; ++i) {
                // ASSERT leaves the lambda at the first mismatch, so one broken path does not
                // report thousands of elements. The source value is printed because the index
                // alone says little about random data.
                ASSERT_EQ(d8[i], exactScaledFloat<Ipp8u>(src[i], sf)) << src[i];
                ASSERT_EQ(d16[i], exactScaledFloat<Ipp16u>(src[i], sf)) << src[i];
                ASSERT_EQ(d32[i], exactScaledFloat<Ipp32s>(src[i], sf)) << src[i];
            }
            EXPECT_TRUE(d8.guardsIntact() && d16.guardsIntact() && d32.guardsIntact());
        });
    }
}

TEST(VectorConvert, IntegerToFloatAndRefusals)
{
    // 16777217 is 2^24 + 1, the first positive integer a float cannot hold. It lies halfway
    // between 16777216 and 16777218, and the tie goes to the one with the even significand.
    const int s32[] = {INT_MIN, -1, 0, 16777217, INT_MAX};
    const unsigned short s16[] = {0, 1, 65535};
    const unsigned char s8[] = {0, 128, 255};
    float d[5];
    forEachIsa([&](Isa) {
        EXPECT_TRUE(SPW::Convert_32s32f(s32, d, 5));
        EXPECT_EQ(d[0], -2147483648.f);
        EXPECT_EQ(d[1], -1.f);
        EXPECT_EQ(d[3], 16777216.f);  // nearest float, ties to even
        // INT_MAX has no exact float either and rounds up to 2^31, so converting back would be out
        // of range for an int.
        EXPECT_EQ(d[4], 2147483648.f);
        EXPECT_TRUE(SPW::Convert_16u32f(s16, d, 3));
        EXPECT_EQ(d[2], 65535.f);
        EXPECT_TRUE(SPW::Convert_8u32f(s8, d, 3));
        EXPECT_EQ(d[1], 128.f);
    });
    // These vectors are not filled first. The loop at the end relies on their elements still
    // holding the guard byte they start with.
    GuardedVector<float> g(3);
    GuardedVector<Ipp8u> g8(3);
    const float f[3] = {1, 2, 3};
    EXPECT_FALSE(SPW::Convert_32s32f(nullptr, g.data(), 3));
    EXPECT_FALSE(SPW::Convert_16u32f(s16, nullptr, 3));
    EXPECT_FALSE(SPW::Convert_8u32f(s8, g.data(), 0));
    EXPECT_FALSE(SPW::Convert_32f8u(f, g8.data(), -1, 0));
    EXPECT_FALSE(SPW::Convert_32f16u(nullptr, nullptr, 3, 0));
    EXPECT_FALSE(SPW::Convert_32f32s(f, nullptr, 3, 0));
    // The wrapper has no rounding parameter, so this refusal can be reached just through the
    // platform call. Pointers and length are valid here, which leaves the rounding mode as the
    // reason.
    EXPECT_EQ(ippsConvert_32f8u_Sfs(f, g8.data(), 3, ippRndZero, 0), ippStsBadArgErr);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(g8[i], kGuardByte);
        unsigned char b[sizeof(float)];
        // The float is examined as bytes, since the guard pattern is defined per byte and not as a
        // float value.
        std::memcpy(b, &g[i], sizeof b);
        EXPECT_EQ(b[0], kGuardByte);
    }
}

TEST(VectorFill, SetAndZero)
{
    forEachIsa([&](Isa) {
        GuardedVector<float> f(3);
        EXPECT_TRUE(SPW::Set_32f(2.5f, f.data(), 3));
        EXPECT_EQ(f.values(), (std::vector<float>{2.5f, 2.5f, 2.5f}));
        // 67 elements are filled and 66 cleared, both a little over 64, so the last element must
        // keep 200 while its neighbour becomes 0.
        GuardedVector<Ipp8u> u(67);
        EXPECT_TRUE(SPW::Set_8u(200, u.data(), 67));
        for (int i = 0; i < 67; ++i) EXPECT_EQ(u[i], 200);
        EXPECT_TRUE(SPW::Zero_8u(u.data(), 66));
        EXPECT_EQ(u[65], 0);
        EXPECT_EQ(u[66], 200);
        GuardedVector<int> s(9);
        EXPECT_TRUE(SPW::Set_32s(INT_MIN, s.data(), 9));
        EXPECT_EQ(s[8], INT_MIN);
        EXPECT_TRUE(SPW::Zero_32s(s.data(), 9));
        EXPECT_EQ(s[8], 0);
        GuardedVector<double> g(5);
        EXPECT_TRUE(SPW::Set_64f(-1e300, g.data(), 5));
        EXPECT_EQ(g[4], -1e300);
        EXPECT_TRUE(SPW::Zero_64f(g.data(), 5));
        // -0.0 == 0.0 is true, so the sign bit is tested as well. The elements held -1e300 before,
        // which makes a sign bit left behind visible.
        EXPECT_TRUE(std::signbit(g[4]) == false && g[4] == 0.0);
        GuardedVector<float> z(100);
        // Starting from -1 sets the sign bit in each element, and the hundredth keeps its -1
        // because just 99 are cleared.
        for (int i = 0; i < 100; ++i) z[i] = -1.f;
        EXPECT_TRUE(SPW::Zero_32f(z.data(), 99));
        for (int i = 0; i < 99; ++i) EXPECT_TRUE(z[i] == 0.f && !std::signbit(z[i]));
        EXPECT_EQ(z[99], -1.f);
        GuardedVector<Ipp32fc> c(33);
        for (int i = 0; i < 33; ++i) c[i] = Ipp32fc{1.f, -1.f};
        // 32 complex elements are cleared out of 33. The extra one detects a length wrongly taken
        // in other units, or a block that runs over.
        EXPECT_EQ(ippsZero_32fc(c.data(), 32), ippStsNoErr);
        for (int i = 0; i < 32; ++i) EXPECT_EQ(c[i], (Ipp32fc{0.f, 0.f}));
        EXPECT_EQ(c[32], (Ipp32fc{1.f, -1.f}));
        EXPECT_TRUE(f.guardsIntact() && u.guardsIntact() && s.guardsIntact() && g.guardsIntact() &&
                    z.guardsIntact() && c.guardsIntact());
    });
    GuardedVector<float> f(2);
    EXPECT_FALSE(SPW::Set_8u(1, nullptr, 3));
    EXPECT_FALSE(SPW::Set_32f(1.f, f.data(), 0));
    EXPECT_FALSE(SPW::Set_32s(1, nullptr, 0));
    EXPECT_FALSE(SPW::Set_64f(1.0, nullptr, 1));
    EXPECT_FALSE(SPW::Zero_8u(nullptr, 1));
    EXPECT_FALSE(SPW::Zero_32s(nullptr, 1));
    EXPECT_FALSE(SPW::Zero_32f(f.data(), -1));
    EXPECT_FALSE(SPW::Zero_64f(nullptr, 2));
    EXPECT_EQ(ippsZero_32fc(nullptr, 2), ippStsNullPtrErr);
    // The cast merely supplies a pointer that is not null. With length 0 the call must report the
    // size and leave the two floats behind it alone.
    EXPECT_EQ(ippsZero_32fc(reinterpret_cast<Ipp32fc*>(f.data()), 0), ippStsSizeErr);
    unsigned char b[sizeof(float)];
    std::memcpy(b, &f[0], sizeof b);
    EXPECT_EQ(b[0], kGuardByte);
}

TEST(VectorRamp, SmallCases)
{
    forEachIsa([&](Isa) {
        float f[4];
        EXPECT_TRUE(SPW::VectorSlope_32f(f, 4, 1.0f, 0.5f));
        EXPECT_EQ(std::vector<float>(f, f + 4), (std::vector<float>{1.0f, 1.5f, 2.0f, 2.5f}));
        float g[4];
        EXPECT_TRUE(SPW::VectorRamp_32f(g, 4, 1.0f, 0.5f));
        EXPECT_EQ(std::vector<float>(g, g + 4), (std::vector<float>{1.0f, 1.5f, 2.0f, 2.5f}));
        int s[3], t[3];
        EXPECT_TRUE(SPW::VectorRamp_32s(s, 3, 2.0f, -1.0f));
        EXPECT_TRUE(SPW::VectorSlope_32s(t, 3, 2.0, -1.0));
        EXPECT_EQ(std::vector<int>(s, s + 3), (std::vector<int>{2, 1, 0}));
        EXPECT_EQ(std::vector<int>(t, t + 3), (std::vector<int>{2, 1, 0}));
        unsigned short u[4], v[4];
        // The exact values are 1, 0, -1 and -2. The negative ones clamp to 0 and must not wrap to
        // 65535 and 65534.
        EXPECT_TRUE(SPW::VectorSlope_16u(u, 4, 1.0f, -1.0f));
        EXPECT_TRUE(SPW::VectorRamp_16u(v, 4, 1.0f, -1.0f));
        EXPECT_EQ(std::vector<unsigned short>(u, u + 4), (std::vector<unsigned short>{1, 0, 0, 0}));
        EXPECT_EQ(std::vector<unsigned short>(v, v + 4), (std::vector<unsigned short>{1, 0, 0, 0}));
        // Rounding ties to even and saturation at the top.
        EXPECT_TRUE(SPW::VectorRamp_16u(u, 4, 0.5f, 1.0f));
        // The exact values are 0.5, 1.5, 2.5 and 3.5, and each tie goes to the even neighbour.
        // Rounding half up would give 1, 2, 3, 4.
        EXPECT_EQ(std::vector<unsigned short>(u, u + 4), (std::vector<unsigned short>{0, 2, 2, 4}));
        EXPECT_TRUE(SPW::VectorRamp_16u(u, 3, 65534.f, 1.0f));
        EXPECT_EQ(std::vector<unsigned short>(u, u + 3), (std::vector<unsigned short>{65534, 65535, 65535}));
        // The double parameters matter here: 2147483646 has no exact float and would become 2^31.
        // The third element is 2147483648 before it clamps to INT_MAX.
        EXPECT_TRUE(SPW::VectorSlope_32s(t, 3, 2147483646.0, 1.0));
        EXPECT_EQ(std::vector<int>(t, t + 3), (std::vector<int>{2147483646, INT_MAX, INT_MAX}));
        EXPECT_TRUE(SPW::VectorSlope_32s(t, 3, -2147483647.0, -1.0));
        EXPECT_EQ(std::vector<int>(t, t + 3), (std::vector<int>{-2147483647, INT_MIN, INT_MIN}));
    });
    GuardedVector<float> f(2);
    EXPECT_FALSE(SPW::VectorRamp_16u(nullptr, 4, 0, 1));
    EXPECT_FALSE(SPW::VectorSlope_16u(nullptr, 4, 0, 1));
    EXPECT_FALSE(SPW::VectorRamp_32s(nullptr, 4, 0, 1));
    EXPECT_FALSE(SPW::VectorSlope_32s(nullptr, 4, 0, 1));
    EXPECT_FALSE(SPW::VectorRamp_32f(nullptr, 4, 0, 1));
    EXPECT_FALSE(SPW::VectorSlope_32f(f.data(), 0, 0, 1));
    EXPECT_FALSE(SPW::VectorRamp_32f(f.data(), -2, 0, 1));
    EXPECT_TRUE(f.guardsIntact());
    unsigned char b[sizeof(float)];
    std::memcpy(b, &f[0], sizeof b);
    EXPECT_EQ(b[0], kGuardByte);
}

// Ramps of a million elements: each element is offset + slope * n in double,
// converted once (no accumulated error at the end of the ramp).
TEST(VectorRamp, MillionElementsMatchDoubleReference)
{
    const int len = 1000000;
    // Neither constant is exact in float, so the reference below widens these float values. Using
    // the literals 0.1 and 0.0123 in double would describe a slightly different ramp.
    const float offset = 0.1f, slope = 0.0123f;
    std::vector<float> f(len);
    std::vector<int> s(len);
    std::vector<unsigned short> u(len);
    const double dOffset = -12345.678, dSlope = 3.3333;
    forEachIsa([&](Isa) {
        ASSERT_TRUE(SPW::VectorSlope_32f(f.data(), len, offset, slope));
        ASSERT_TRUE(SPW::VectorSlope_32s(s.data(), len, dOffset, dSlope));
        // This ramp passes through both limits: it stays at 0 for roughly the first 1,400 elements
        // and at 65535 from about element 937,650 on.
        ASSERT_TRUE(SPW::VectorRamp_16u(u.data(), len, -100.5f, 0.07f));
        for (int n = 0; n < len; ++n) {
            const double vf = static_cast<double>(offset) + static_cast<double>(slope) * n;
            ASSERT_EQ(f[n], static_cast<float>(vf)) << n;
            const double vs = dOffset + dSlope * n;
            ASSERT_EQ(s[n], static_cast<int>(std::nearbyint(vs))) << n;
            const double vu = -100.5 + static_cast<double>(0.07f) * n;
            // nearbyint rounds ties to even in the default rounding mode. Clamping follows the
            // rounding, in the same order as in the conversions above.
            const double ru = std::nearbyint(vu);
            ASSERT_EQ(u[n], ru < 0 ? 0 : (ru > 65535 ? 65535 : static_cast<int>(ru))) << n;
        }
    });
    // Accumulating the float slope would have drifted far from the reference.
    float acc = offset;
    // The last element is near 12300, where neighbouring floats are about 0.001 apart. Each
    // addition is rounded to that spacing, and the errors add up to more than 1 over the run.
    for (int n = 1; n < len; ++n) acc += slope;
    EXPECT_GT(std::fabs(acc - f[len - 1]), 1.0f);
}

}  // namespace
