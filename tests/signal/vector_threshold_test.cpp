// Vector thresholds: the documented cases, the rules against references
// written here over the specials (NaN elements and levels, signed zeros,
// infinities, subnormals), the inverse's warning and refusals, every
// refused argument with nothing written, every dispatch path and several
// lengths (vector tails), guard elements.
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include <pictorel/SignalProcessingWrapper.h>

#include "platform/threshold.h"
#include "support/guarded_image.h"
#include "support/isa.h"

namespace {

using pictorel::test::AllocationFailure;
using pictorel::test::forEachIsa;
using pictorel::test::GuardedVector;
using pictorel::platform::Isa;
using SPW = SignalProcessingWrapper;

// Runs the threshold functions over awkward inputs and compares each output bit for bit with a
// scalar rule written in the test. The specials helper builds the input, vectorOf copies it into
// guarded storage, and the calls run inside forEachIsa so that each dispatch path meets the same
// data. Mismatches are counted in wrong, which gives one failure per length and level instead of
// thousands. The inverse tests go through checkInverse, whose callable must fill the output and
// return the status. The last test shares its buffers across all refused calls and compares them
// once at the end.
#define R_ PICTOREL_RESTRICT
// Pins the signatures at compile time. A parameter changed from double to float would otherwise
// still accept these calls through a silent conversion.
static_assert(std::is_same_v<decltype(&SPW::Threshold_LT_64f_I), bool (*)(double* R_, int, double)>);
static_assert(std::is_same_v<decltype(&SPW::Threshold_LTInv_32f),
                             bool (*)(const float* R_, float* R_, int, float)>);
static_assert(std::is_same_v<decltype(&SPW::Threshold_LTInv_64f_I), bool (*)(double* R_, int, double)>);
static_assert(std::is_same_v<decltype(&SPW::Threshold_LTValGTVal_64f_I),
                             bool (*)(double* R_, int, double, double, double, double)>);
#undef R_

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Compares representations because == gives the wrong answer twice here: a NaN differs from
// itself, and -0.0 equals 0.0.
template <class T>
bool sameBits(T a, T b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

template <class T>
GuardedVector<T> vectorOf(const std::vector<T>& v)
{
    GuardedVector<T> g(static_cast<int>(v.size()));
    for (int i = 0; i < g.size(); ++i) g[i] = v[i];
    return g;
}

// Elements around the levels and the specials, repeated to `len`.
template <class T>
std::vector<T> specials(const std::vector<T>& levels, int len)
{
    // The base holds 12 fixed values, and each level that is not NaN adds six more.
    std::vector<T> base = {T(0), T(-0.0), T(kInf), T(-kInf), T(kNaN), T(-kNaN),
                           std::numeric_limits<T>::denorm_min(), -std::numeric_limits<T>::denorm_min(),
                           T(1.5), T(-2.25), std::numeric_limits<T>::max(), std::numeric_limits<T>::lowest()};
    for (T l : levels) {
        // A NaN level has no neighbours to test, and NaN elements are already in the base.
        if (std::isnan(l)) continue;
        // The adjacent representable values on both sides show whether a comparison is strict. At
        // infinity some of the six coincide, which does no harm.
        for (T x : {l, -l, std::nextafter(l, T(kInf)), std::nextafter(l, T(-kInf)), T(l + 1), T(l - 1)})
            base.push_back(x);
    }
    std::vector<T> out;
    // Stepping by 7 mixes ordinary and special values within one vector register. It reaches the
    // whole base only while the size is not a multiple of 7: four levels give 36 and six give 48,
    // but five would give 42 and visit just six values.
    for (int i = 0; i < len; ++i) out.push_back(base[static_cast<std::size_t>(i) * 7 % base.size()]);
    return out;
}

TEST(VectorThreshold, DocumentedCases)
{
    std::vector<double> a = {1, 5, -3};
    EXPECT_TRUE(SPW::Threshold_LT_64f_I(a.data(), 3, 2));
    EXPECT_EQ(a, (std::vector<double>{2, 5, 2}));

    std::vector<double> b = {0, 5, 10};
    EXPECT_TRUE(SPW::Threshold_LTValGTVal_64f_I(b.data(), 3, 1, -1, 9, 99));
    EXPECT_EQ(b, (std::vector<double>{-1, 5, 99}));
    b = {0, 5, 10};
    // The lower level 9 exceeds the upper level 1, so the call is refused and b keeps its
    // contents.
    EXPECT_FALSE(SPW::Threshold_LTValGTVal_64f_I(b.data(), 3, 9, -1, 1, 99));
    EXPECT_EQ(b, (std::vector<double>{0, 5, 10}));

    // With level 0.5, 4 lies outside and gives 1/4, while 0.1 and -0.1 lie inside and give 1/0.5 =
    // 2 with the element's sign.
    const float c[3] = {4.f, 0.1f, -0.1f};
    float d[3] = {};
    EXPECT_TRUE(SPW::Threshold_LTInv_32f(c, d, 3, 0.5f));
    EXPECT_EQ(std::vector<float>(d, d + 3), (std::vector<float>{0.25f, 2.f, -2.f}));
    EXPECT_FALSE(SPW::Threshold_LTInv_32f(c, d, 3, -1.f));
}

TEST(VectorThreshold, ClampAndTwoSidedRules)
{
    // A NaN level compares false with everything, so the vector must come back unchanged. Level
    // -0.0 must leave both zeros with their own sign, and infinity replaces all but +inf and NaN.
    const std::vector<double> levels = {2.0, -0.0, kNaN, kInf};
    forEachIsa([&](Isa) {
        for (int len : {1, 7, 64, 1001})
            for (double level : levels) {
                SCOPED_TRACE(testing::Message() << "len " << len << " level " << level);
                // The input uses its own fixed levels, including the upper bound 5, so it stays
                // the same for each level under test.
                const std::vector<double> x = specials(std::vector<double>{2.0, -0.0, kInf, 5.0}, len);
                GuardedVector<double> v = vectorOf(x);
                EXPECT_TRUE(SPW::Threshold_LT_64f_I(v.data(), len, level));
                int wrong = 0;
                // A NaN element fails the comparison and must keep its exact bits.
                for (int i = 0; i < len; ++i) wrong += !sameBits(v[i], x[i] < level ? level : x[i]);
                EXPECT_EQ(wrong, 0);
                EXPECT_TRUE(v.guardsIntact());

                // Two-sided with levelLT = level and levelGT = 5 (or level when larger).
                const double gt = level > 5.0 ? level : 5.0;
                GuardedVector<double> w = vectorOf(x);
                // Here gt is never below level, because reversed levels would be refused. For a
                // NaN level the comparison that picks gt is false, so gt is 5 and only the upper
                // side acts.
                EXPECT_TRUE(SPW::Threshold_LTValGTVal_64f_I(w.data(), len, level, -7.0, gt, kNaN));
                wrong = 0;
                for (int i = 0; i < len; ++i) {
                    const double e = x[i] < level ? -7.0 : (x[i] > gt ? kNaN : x[i]);
                    wrong += !sameBits(w[i], e);
                }
                EXPECT_EQ(wrong, 0);
                EXPECT_TRUE(w.guardsIntact());
            }
    });
}

// |x| <= level gives 1 / level (negative x: -1 / level), else 1 / x, in the
// element type.
// A level of -0.0 is the zero level: +inf for a zero element.
template <class T>
T inverseOf(T x, T level)
{
    // Testing for zero first keeps -0.0 from giving -inf through the division.
    const T inv = level == T(0) ? T(kInf) : T(1) / level;
    // A NaN element fails this test and falls through to 1 / x. An element of -0.0 is not below
    // zero, so it takes the positive inverse; with an infinite level, -2 gives -0.0.
    if (std::fabs(x) <= level) return x < 0 ? static_cast<T>(-inv) : inv;
    return T(1) / x;
}

template <class T, class Run>
void checkInverse(Run run)
{
    // Negative and NaN levels are absent because the inverse refuses them.
    const std::vector<T> levels = {T(0.5), T(0), T(-0.0), T(kInf), std::numeric_limits<T>::denorm_min(), T(3)};
    forEachIsa([&](Isa) {
        for (int len : {1, 5, 300, 4099})
            for (T level : levels) {
                SCOPED_TRACE(testing::Message() << "len " << len << " level " << level);
                const std::vector<T> x = specials(levels, len);
                GuardedVector<T> out(len);
                const IppStatus status = run(x, out, len, level);
                bool zero = false;
                int wrong = 0;
                for (int i = 0; i < len; ++i) {
                    // Matches both signed zeros. The first special is +0.0, so even length 1 meets
                    // a zero.
                    zero |= x[i] == T(0);
                    wrong += !sameBits(out[i], inverseOf(x[i], level));
                }
                EXPECT_EQ(wrong, 0);
                // The warning needs both a zero level and a zero element. A subnormal level gives
                // no warning, even though its inverse overflows to infinity.
                EXPECT_EQ(status, level == T(0) && zero ? ippStsInvZero : ippStsNoErr);
                EXPECT_TRUE(out.guardsIntact());
            }
    });
}

TEST(VectorThreshold, InverseRuleAndZeroWarning)
{
    checkInverse<float>([](const std::vector<float>& x, GuardedVector<float>& out, int len, float level) {
        const IppStatus s = ippsThreshold_LTInv_32f(x.data(), out.data(), len, level);
        GuardedVector<float> viaMember(len);
        // The member returns true only for ippStsNoErr, so the zero warning becomes false although
        // the output is complete.
        EXPECT_EQ(SPW::Threshold_LTInv_32f(x.data(), viaMember.data(), len, level), s == ippStsNoErr);
        EXPECT_EQ(std::memcmp(viaMember.data(), out.data(), sizeof(float) * len), 0);
        return s;
    });
    checkInverse<double>([](const std::vector<double>& x, GuardedVector<double>& out, int len, double level) {
        // The in-place member reads its input from out, so x must be copied there first. The
        // checkInverse reference then judges the in-place result, and the byte comparison extends
        // that verdict to the separate output.
        for (int i = 0; i < len; ++i) out[i] = x[i];
        GuardedVector<double> separate(len);
        const IppStatus s = ippsThreshold_LTInv_64f(x.data(), separate.data(), len, level);
        EXPECT_EQ(SPW::Threshold_LTInv_64f_I(out.data(), len, level), s == ippStsNoErr);
        EXPECT_EQ(std::memcmp(separate.data(), out.data(), sizeof(double) * len), 0);
        return s;
    });
    // Zero with level 0 (or -0): +inf, every element written, false.
    for (double level : {0.0, -0.0}) {
        std::vector<double> z = {-0.0, 2.0, 0.0};
        EXPECT_FALSE(SPW::Threshold_LTInv_64f_I(z.data(), 3, level));
        EXPECT_EQ(z, (std::vector<double>{kInf, 0.5, kInf}));
    }
}

TEST(VectorThreshold, RefusedArgumentsWriteNothing)
{
    GuardedVector<double> v(4);
    // The values -1.5, -0.5, 0.5 and 1.5 lie on both sides of the levels used below, so a stray
    // write would show.
    for (int i = 0; i < 4; ++i) v[i] = i - 1.5;
    const std::vector<double> before = v.values();
    GuardedVector<float> f(4), fd(4);
    for (int i = 0; i < 4; ++i) {
        f[i] = 1.f;
        fd[i] = 9.f;
    }
    forEachIsa([&](Isa) {
        EXPECT_EQ(ippsThreshold_LTInv_64f(v.data(), nullptr, 4, 1.0), ippStsNullPtrErr);
        // Three arguments are bad at once, which fixes the order of the checks: null pointer
        // first, then size, then level.
        EXPECT_EQ(ippsThreshold_LTInv_64f(nullptr, v.data(), 0, -1.0), ippStsNullPtrErr);
        EXPECT_EQ(ippsThreshold_LTInv_32f(f.data(), fd.data(), 0, -1.f), ippStsSizeErr);
        EXPECT_EQ(ippsThreshold_LTInv_32f(f.data(), fd.data(), 4, -1.f), ippStsThreshNegLevelErr);
        // The inverse refuses a NaN level, whereas the plain lower threshold accepts one.
        EXPECT_EQ(ippsThreshold_LTInv_32f(f.data(), fd.data(), 4, std::nanf("")), ippStsThreshNegLevelErr);
        EXPECT_EQ(ippsThreshold_LT_64f(nullptr, v.data(), 4, 0), ippStsNullPtrErr);
        EXPECT_EQ(ippsThreshold_LT_64f(v.data(), v.data(), -3, 0), ippStsSizeErr);
        EXPECT_EQ(ippsThreshold_LTValGTVal_64f(v.data(), nullptr, 4, 0, 0, 1, 1), ippStsNullPtrErr);
        // The levels are reversed as well, but the size error takes precedence.
        EXPECT_EQ(ippsThreshold_LTValGTVal_64f(v.data(), v.data(), 0, 2, 0, 1, 1), ippStsSizeErr);
        EXPECT_EQ(ippsThreshold_LTValGTVal_64f(v.data(), v.data(), 4, 2, 0, 1, 1), ippStsThresholdErr);
    });
    EXPECT_FALSE(SPW::Threshold_LT_64f_I(nullptr, 4, 0));
    EXPECT_FALSE(SPW::Threshold_LT_64f_I(v.data(), 0, 0));
    EXPECT_FALSE(SPW::Threshold_LTInv_64f_I(v.data(), 4, -2));
    EXPECT_FALSE(SPW::Threshold_LTValGTVal_64f_I(v.data(), 4, 1, 0, -1, 0));
    EXPECT_FALSE(SPW::Threshold_LTInv_32f(f.data(), nullptr, 4, 1.f));
    {
        // The arguments are valid and level 100 would overwrite all four elements, so false must
        // come from the failed allocation. The block ends before the comparisons below, which
        // build a vector themselves.
        AllocationFailure noMemory;
        EXPECT_FALSE(SPW::Threshold_LT_64f_I(v.data(), 4, 100));
        EXPECT_FALSE(SPW::Threshold_LTValGTVal_64f_I(v.data(), 4, 10, 0, 20, 0));
    }
    EXPECT_EQ(v.values(), before);
    EXPECT_TRUE(v.guardsIntact());
    EXPECT_EQ(fd.values(), std::vector<float>(4, 9.f));
}

}  // namespace
