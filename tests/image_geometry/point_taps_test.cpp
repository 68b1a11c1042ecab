// The resampling core's taps for a run of points against its one-point
// taps: the same source indices and the same weights to the bit, for every
// fixed-support kernel, at the edges of the range, far outside it, at
// non-finite positions (which only have to read inside the range) and at
// ranges as long as an int allows.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "platform/resample_core.h"

namespace {

namespace resample = pictorel::platform::resample;

std::uint32_t bits(float v)
{
    std::uint32_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// Positions around and inside [lo, hi): the edges and pixel centres and
// boundaries near them, one ulp either side, far points, and random ones.
std::vector<double> positions(int lo, int hi, std::mt19937& gen)
{
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<double> p = {std::numeric_limits<double>::quiet_NaN(), inf, -inf, 1e300, -1e300,
                             static_cast<double>(lo) - 8.7, static_cast<double>(hi) + 8.7};
    for (const double base : {static_cast<double>(lo), static_cast<double>(hi)})
        for (const double d : {-2.0, -1.0, -0.5, 0.0, 0.25, 0.5, 1.0, 1.5})
            for (const double x : {base + d, std::nextafter(base + d, -inf), std::nextafter(base + d, inf)})
                p.push_back(x);
    std::uniform_real_distribution<double> dist(static_cast<double>(lo) - 3.0, static_cast<double>(hi) + 3.0);
    while (p.size() < static_cast<std::size_t>(resample::kPointRun)) p.push_back(dist(gen));
    return p;
}

TEST(PointTaps, EqualOnePointTapsForEveryKernel)
{
    std::mt19937 gen(5);
    const resample::Method kernels[] = {
        {resample::Kernel::Nearest, false, 0.0, 0.0},    {resample::Kernel::Linear, false, 0.0, 0.0},
        {resample::Kernel::Cubic, false, 0.0, 0.0},      {resample::Kernel::BSpline, false, 1.0, 0.0},
        {resample::Kernel::CatmullRom, false, 0.0, 0.5}, resample::cubic2P(1.0 / 3.0, 1.0 / 3.0)};
    const struct {
        int lo, hi;
    } ranges[] = {{0, 1}, {0, 2}, {0, 7}, {3, 40}, {1 << 29, (1 << 29) + 5}, {0, std::numeric_limits<int>::max()}};
    auto out = std::make_unique<resample::PointTaps>();
    for (const auto& r : ranges)
        for (const resample::Method& m : kernels) {
            const std::vector<double> p = positions(r.lo, r.hi, gen);
            const int n = static_cast<int>(p.size());
            // Part of a run, as a run whose first and last pixels are not
            // written asks for.
            const int from = 1, to = n - 1;
            const int taps = resample::pointTaps(m, p.data(), from, to, r.lo, r.hi, *out);
            ASSERT_EQ(taps, resample::kernelTaps(m.kernel));
            for (int j = from; j < to; ++j) {
                SCOPED_TRACE(::testing::Message() << "range [" << r.lo << ", " << r.hi << ") kernel "
                                                  << static_cast<int>(m.kernel) << " position " << p[j]);
                if (std::isnan(p[j])) {
                    for (int k = 0; k < taps; ++k) {
                        EXPECT_GE(out->index[k][j], r.lo);
                        EXPECT_LT(out->index[k][j], r.hi);
                    }
                    continue;
                }
                int index[resample::kMaxTaps];
                float weight[resample::kMaxTaps];
                ASSERT_EQ(resample::interpolationTaps(m, p[j], r.lo, r.hi, index, weight), taps);
                for (int k = 0; k < taps; ++k) {
                    EXPECT_EQ(out->index[k][j], index[k]) << "tap " << k;
                    EXPECT_EQ(bits(out->weight[k][j]), bits(weight[k])) << "tap " << k;
                }
            }
        }
}

}  // namespace
