// Every float through Exp, Ln and Sqrt, against std::exp, std::log and
// std::sqrt (labelled "slow": about two minutes in a release build).
//
// Exp and Ln are evaluated in double and rounded once to float, so a result
// may differ from the double reference rounded to float only where that
// reference lies within 2^-47 (relative) of a midpoint between two floats,
// and never by more than 1 ulp; the test counts those cases.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/elementary.h"
#include "signal/vector_functions_reference.h"

namespace {

using pictorel::test::bits;
using pictorel::test::floatError;
using pictorel::test::floatOf;

constexpr int kChunk = 1 << 16;

template <class Op, class Ref, class Skip>
void sweep(const char* name, Op op, Ref ref, Skip skip)
{
    std::vector<float> in(kChunk), out(kChunk);
    std::uint64_t nearMidpoint = 0;
    double worst = 0;
    for (std::uint64_t base = 0; base <= 0xFFFFFFFFu; base += kChunk) {
        for (int i = 0; i < kChunk; ++i) in[i] = floatOf(static_cast<std::uint32_t>(base + i));
        op(in.data(), 4 * kChunk, out.data(), 4 * kChunk, IppiSize{kChunk, 1});
        for (int i = 0; i < kChunk; ++i) {
            const double x = in[i];
            if (skip(x)) continue;
            const double r = ref(x);
            const float rounded = static_cast<float>(r);
            if (bits(out[i]) == bits(rounded) || (std::isnan(out[i]) && std::isnan(rounded))) continue;
            ++nearMidpoint;
            const double e = floatError(out[i], r);
            worst = e > worst ? e : worst;
            ASSERT_LE(e, 1.0) << name << " of " << x;
            const double mid = 0.5 * (static_cast<double>(out[i]) + static_cast<double>(rounded));
            ASSERT_LE(std::fabs(r - mid), 0x1p-47 * std::fabs(r)) << name << " of " << x;
        }
    }
    std::printf("%s: %llu results differ from the reference rounded to float (all near a midpoint), "
                "largest error %.6f ulp\n",
                name, static_cast<unsigned long long>(nearMidpoint), worst);
    ::testing::Test::RecordProperty(std::string(name) + "_near_midpoint", std::to_string(nearMidpoint));
}

TEST(ElementarySweep, ExpOfEveryFloat)
{
    sweep("Exp", ippiExp_32f_C1R, [](double x) { return std::exp(x); }, [](double) { return false; });
}

TEST(ElementarySweep, LnOfEveryFloat)
{
    sweep("Ln", ippiLn_32f_C1R, [](double x) { return std::log(x); }, [](double x) { return std::isnan(x) || x <= 0; });
}

TEST(ElementarySweep, SqrtOfEveryFloatIsTheIeeeRoot)
{
    std::vector<float> in(kChunk), out(kChunk);
    for (std::uint64_t base = 0; base <= 0xFFFFFFFFu; base += kChunk) {
        for (int i = 0; i < kChunk; ++i) in[i] = floatOf(static_cast<std::uint32_t>(base + i));
        ippiSqrt_32f_C1R(in.data(), 4 * kChunk, out.data(), 4 * kChunk, IppiSize{kChunk, 1});
        for (int i = 0; i < kChunk; ++i) {
            const float want = std::sqrt(in[i]);
            if (std::isnan(want))
                ASSERT_TRUE(std::isnan(out[i])) << in[i];
            else
                ASSERT_EQ(bits(out[i]), bits(want)) << in[i];
        }
    }
}

}  // namespace
