// Sines and cosines of every 7th float below 2^20 in magnitude, both signs,
// against a long double reference (labelled "slow": about a minute).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include <gtest/gtest.h>

#include "platform/elementary.h"
#include "signal/vector_functions_reference.h"

namespace {

using pictorel::test::floatError;
using pictorel::test::floatOf;

TEST(ElementarySweep, SinCosOfFloatsBelowTwoToTheTwenty)
{
    if (!pictorel::test::extendedLongDouble()) GTEST_SKIP() << "long double is no wider than double here";
    constexpr int kChunk = 1 << 16;
    std::vector<float> in(kChunk), s(kChunk), c(kChunk);
    double worst = 0;
    // The bound is a bit pattern: non-negative floats sort like their bits, so stepping the
    // pattern by 7 climbs from 0 up to, but not including, 1048576.
    const std::uint64_t end = 0x49800000u;  // 2^20
    for (std::uint32_t sign : {0u, 0x80000000u}) {
        // A full chunk covers 7 * 65536 = 458752 patterns and base moves by the same amount, so
        // the stride carries on across chunks without a gap or a repeat.
        for (std::uint64_t base = 0; base < end; base += 7ull * kChunk) {
            int n = 0;
            // Setting the sign bit keeps the magnitude, so the second pass visits the negatives of
            // the same values.
            for (std::uint64_t b = base; n < kChunk && b < end; b += 7) in[n++] = floatOf(static_cast<std::uint32_t>(b) | sign);
            ippsSinCos_32f_A11(in.data(), s.data(), c.data(), n);
            for (int i = 0; i < n; ++i) {
                long double rs, rc;
                pictorel::test::sinCosReference(in[i], rs, rc);
                const double e = std::fmax(floatError(s[i], static_cast<double>(rs)), floatError(c[i], static_cast<double>(rc)));
                ASSERT_LT(e, 1.0) << in[i];
                worst = std::fmax(worst, e);
            }
        }
    }
    std::printf("sin/cos: largest error %.6f ulp\n", worst);
}

}  // namespace
