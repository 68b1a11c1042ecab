// Processor clock queries, with the wall clock and the counter injected so
// that the measurement's arithmetic is tested without waiting.
#include <chrono>
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <pictorel/Pictorel.h>

#include "platform/cpu.h"

namespace {

namespace testing_hooks = pictorel::platform::testing;

// Scripted sources: the counter returns `readings` in turn; the wall clock
// advances by one second every `readsPerSecond` reads. Every read is logged
// ('C' counter, 'W' wall clock).
struct Script {
    std::vector<Ipp64u> readings;
    std::size_t next = 0;
    int readsPerSecond = 1;
    long long wallReads = 0;
    std::string log;
};
Script* g_script = nullptr;

Ipp64u scriptedCounter()
{
    g_script->log += 'C';
    return g_script->next < g_script->readings.size() ? g_script->readings[g_script->next++] : 0;
}
long long scriptedWallClock()
{
    g_script->log += 'W';
    return 1000 + g_script->wallReads++ / g_script->readsPerSecond;
}

class InjectedClocks {
public:
    explicit InjectedClocks(Script& s)
    {
        g_script = &s;
        testing_hooks::setCpuClockSources(scriptedWallClock, scriptedCounter);
    }
    ~InjectedClocks()
    {
        testing_hooks::setCpuClockSources(nullptr, nullptr);
        g_script = nullptr;
    }
    InjectedClocks(const InjectedClocks&) = delete;
    InjectedClocks& operator=(const InjectedClocks&) = delete;
};

TEST(ProcessorQueries, NullPointerReturnsFalseAtOnce)
{
    Script s;
    InjectedClocks clocks(s);
    EXPECT_FALSE(Pictorel::GetCpuFreqMhz(nullptr));
    EXPECT_EQ(s.log, "");  // no clock was read
}

TEST(ProcessorQueries, FrequencyFromInjectedClocks)
{
    constexpr Ipp64u kMax = ~Ipp64u{0};
    struct Case {
        Ipp64u first, second, third;  // the three passes' counts
        int mhz;
    };
    const Case cases[] = {
        {12345, 3000000000, 3000000000, 3000},
        // The single-precision sum rounds 5999999998 up to 6e9: 3000, where
        // the exact mean would truncate to 2999.
        {0, 2999999871, 3000000127, 3000},
        {0, 16777217, 16777217, 16},    // each count rounds to 2^24 first
        {0, 1999999, 1999999, 1},        // 1.999999 truncates
        {0, 1999999, 2000000, 1},        // 1.9999995
        {0, 2000000, 2000000, 2},
        {0, 0, 0, 0},
        {kMax, 2400000000, 2400000000, 2400},  // the first pass is dropped
        {0, 999999, 0, 0},
        {0, kMax, kMax, INT_MAX},        // too large for an int
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.second << " + " << c.third);
        // Each pass reads the counter at some start and at start + count;
        // the start is near the top of the range for some passes, so that
        // the count is taken across a wrap-around.
        Script s;
        const Ipp64u starts[3] = {7, kMax - 5, 1u << 31};
        for (int i = 0; i < 3; ++i) {
            const Ipp64u count = i == 0 ? c.first : (i == 1 ? c.second : c.third);
            s.readings.push_back(starts[i]);
            s.readings.push_back(starts[i] + count);
        }
        InjectedClocks clocks(s);
        int mhz = -1;
        ASSERT_TRUE(Pictorel::GetCpuFreqMhz(&mhz));
        EXPECT_EQ(mhz, c.mhz);
        EXPECT_EQ(s.next, 6u);
    }
}

TEST(ProcessorQueries, EachPassWaitsForTheNextSecond)
{
    // Seconds that last three wall-clock reads: each pass reads the counter,
    // then the clock until its second has advanced, then the counter.
    Script s;
    s.readsPerSecond = 3;
    s.readings = {0, 10, 10, 2000010, 2000010, 4000010};
    InjectedClocks clocks(s);
    int mhz = 0;
    ASSERT_TRUE(Pictorel::GetCpuFreqMhz(&mhz));
    EXPECT_EQ(mhz, 2);
    // Pass 1 starts at the first read of second 1000 and reads the clock
    // three more times; passes 2 and 3 start right after an advance, at the
    // second read of their second, and read it twice more.
    EXPECT_EQ(s.log, "CWWWWC" "CWWWC" "CWWWC");
}

TEST(ProcessorQueries, ClocksNeverDecrease)
{
    Ipp64u previous = Pictorel::GetCpuClocks();
    for (int i = 0; i < 100000; ++i) {
        const Ipp64u now = Pictorel::GetCpuClocks();
        ASSERT_GE(now, previous);
        previous = now;
    }
    // The counter advances over a short wait.
    const Ipp64u start = Pictorel::GetCpuClocks();
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(2);
    while (std::chrono::steady_clock::now() < until) {
    }
    EXPECT_GT(Pictorel::GetCpuClocks(), start);
}

}  // namespace
