/*
 * Pins down the arithmetic that turns wide integers and doubles into pixel types: scale by 2^-sf,
 * round with ties to even, then clamp to the target range. Tables cover ties, range ends and
 * extreme scale factors, and a sweep compares the integer shift with floating-point rounding.
 */
#include <climits>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/saturate.h"
#include "platform/types.h"

namespace {

using namespace pictorel::platform;

TEST(ScaleRoundSaturate, IntegerTable)
{
    struct Case {
        std::int64_t v;
        int sf;
        std::int64_t u8, s16, s32;
    };
    // Each row is v and sf, then the result for each of three targets. {200, -1} scales up to 400,
    // which 8u clamps to 255 while the wider types keep it. INT_MIN is listed because its negation
    // does not fit in an int, so a left shift by -sf cannot be computed directly; zero must still
    // give 0 there.
    const Case cases[] = {
        {3, 1, 2, 2, 2},             // 1.5 -> 2
        {5, 1, 2, 2, 2},             // 2.5 -> 2
        {-5, 1, 0, -2, -2},          // -2.5 -> -2
        {-3, 1, 0, -2, -2},          // -1.5 -> -2
        {7, 2, 2, 2, 2},             // 1.75 -> 2
        {6, 2, 2, 2, 2},             // 1.5 -> 2
        {10, 2, 2, 2, 2},            // 2.5 -> 2
        {300, 0, 255, 300, 300},
        {-1, 0, 0, -1, -1},
        {200, -1, 255, 400, 400},
        {1, -40, 255, 32767, INT_MAX},
        {-1, -40, 0, -32768, INT_MIN},
        {0, INT_MIN, 0, 0, 0},
        {1, INT_MIN, 255, 32767, INT_MAX},
        {-7, INT_MIN, 0, -32768, INT_MIN},
        {std::int64_t{1} << 40, 40, 1, 1, 1},
        {std::int64_t{3} << 39, 40, 2, 2, 2},  // 1.5
        {std::int64_t{1} << 39, 40, 0, 0, 0},  // 0.5 -> 0
        {(std::int64_t{1} << 62), 62, 1, 1, 1},
        {(std::int64_t{1} << 62), 63, 0, 0, 0},
        {12345, 40, 0, 0, 0},
        {12345, INT_MAX, 0, 0, 0},
        {4294836225, 16, 255, 32767, 65534},  // 65535 * 65535 / 65536 = 65534.000015
        {4294836225, 0, 255, 32767, INT_MAX},
    };
    for (const Case& c : cases) {
        // Names the failing row, since the expectations below are the same lines for all of them.
        SCOPED_TRACE(testing::Message() << c.v << " sf " << c.sf);
        EXPECT_EQ(scaleRoundSaturate<Ipp8u>(c.v, c.sf), c.u8);
        EXPECT_EQ(scaleRoundSaturate<Ipp16s>(c.v, c.sf), c.s16);
        EXPECT_EQ(scaleRoundSaturate<Ipp32s>(c.v, c.sf), c.s32);
    }
}

TEST(ScaleRoundSaturate, RoundShiftMatchesExactRounding)
{
    for (int sf = 1; sf <= 12; ++sf)
        for (std::int64_t v = -5000; v <= 5000; ++v) {
            // ldexp changes only the exponent, so the quotient is exact here, and nearbyint rounds
            // ties to even in the default rounding mode: -5 with sf 1 is -2.5 and gives -2.
            const double exact = std::ldexp(static_cast<double>(v), -sf);
            ASSERT_EQ(roundShift(v, sf), static_cast<std::int64_t>(std::nearbyint(exact))) << v << " " << sf;
        }
}

TEST(ScaleRoundSaturate, FloatTable)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(roundSaturate<Ipp8u>(300.0), 255);
    EXPECT_EQ(roundSaturate<Ipp8u>(-2.0), 0);
    EXPECT_EQ(roundSaturate<Ipp8u>(1.6), 2);
    EXPECT_EQ(roundSaturate<Ipp8u>(0.5), 0);
    EXPECT_EQ(roundSaturate<Ipp8u>(2.5), 2);
    // The tie goes to the even 254, whereas 255.7 below would round to 256 and is clamped.
    EXPECT_EQ(roundSaturate<Ipp8u>(254.5), 254);
    EXPECT_EQ(roundSaturate<Ipp8u>(255.7), 255);
    EXPECT_EQ(roundSaturate<Ipp32s>(-1.5), -2);
    EXPECT_EQ(roundSaturate<Ipp16u>(1e6), 65535);
    EXPECT_EQ(roundSaturate<Ipp32s>(3e9), INT_MAX);
    EXPECT_EQ(roundSaturate<Ipp32s>(-3e9), INT_MIN);
    // Rounds down to exactly INT_MAX, so the upper limit itself is reached without being exceeded.
    EXPECT_EQ(roundSaturate<Ipp32s>(2147483647.4), INT_MAX);
    // NaN has no nearest integer and is defined to give 0, while infinities clamp to the end of
    // their sign.
    EXPECT_EQ(roundSaturate<Ipp16s>(nan), 0);
    EXPECT_EQ(roundSaturate<Ipp16s>(inf), 32767);
    EXPECT_EQ(roundSaturate<Ipp16s>(-inf), -32768);
    EXPECT_EQ(scaleRoundSaturate<Ipp16s>(10.0, 2), 2);   // 2.5
    EXPECT_EQ(scaleRoundSaturate<Ipp16s>(10.0, -2), 40);
    EXPECT_EQ(scaleRoundSaturate<Ipp16s>(10.0, 40), 0);
    EXPECT_EQ(scaleRoundSaturate<Ipp16s>(10.0, -40), 32767);
    // Even a tiny value saturates when scaled up by 2^2147483648, and on the next line a huge one
    // vanishes when scaled down as far.
    EXPECT_EQ(scaleRoundSaturate<Ipp16s>(-1e-300, INT_MIN), -32768);
    EXPECT_EQ(scaleRoundSaturate<Ipp32s>(1e300, INT_MAX), 0);
    EXPECT_EQ(scaleRoundSaturate<Ipp32s>(nan, -3), 0);
}

}  // namespace
