// One real clock-frequency measurement: it blocks for two to three seconds,
// so it lives in its own program, labelled "slow".
#include <chrono>

#include <gtest/gtest.h>

#include <pictorel/Pictorel.h>

namespace {

TEST(ProcessorQueriesSlow, MeasuresAPositiveFrequencyInTwoToThreeSeconds)
{
    int mhz = 0;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(Pictorel::GetCpuFreqMhz(&mhz));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GT(mhz, 0);
    // Two whole seconds and part of a third, with some slack for a loaded machine.
    EXPECT_GE(seconds, 1.9);
    EXPECT_LE(seconds, 3.5);
}

}  // namespace
