// Processor clock queries.
#include "platform/cpu.h"

#include <atomic>
#include <chrono>
#include <climits>
#include <ctime>

#if defined(_MSC_VER)
#  include <intrin.h>
#  define PICTOREL_HAVE_RDTSC 1
#elif defined(__i386__) || defined(__x86_64__)
#  include <x86intrin.h>
#  define PICTOREL_HAVE_RDTSC 1
#endif

namespace {

long long realWallClock() { return static_cast<long long>(std::time(nullptr)); }

Ipp64u realCounter() { return ippGetCpuClocks(); }

std::atomic<pictorel::platform::testing::WallClockSeconds> g_wallClock{&realWallClock};
std::atomic<pictorel::platform::testing::CycleCounter> g_counter{&realCounter};

}  // namespace

Ipp64u ippGetCpuClocks()
{
#if defined(PICTOREL_HAVE_RDTSC)
    return static_cast<Ipp64u>(__rdtsc());
#else
    return static_cast<Ipp64u>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count());
#endif
}

// Three passes, each from a counter reading through the next advance of the
// wall clock's seconds. The first starts anywhere within a second and is
// dropped; the second and third each span one whole second. The result is
// the two counts, summed in single precision, scaled to MHz per second in
// double precision and truncated toward zero (a count too large for an int
// gives INT_MAX).
IppStatus ippGetCpuFreqMhz(int* pMhz)
{
    if (pMhz == nullptr) return ippStsNullPtrErr;
    const auto wallClock = g_wallClock.load(std::memory_order_relaxed);
    const auto counter = g_counter.load(std::memory_order_relaxed);
    Ipp64u counts[3];
    for (Ipp64u& count : counts) {
        const Ipp64u start = counter();
        const long long second = wallClock();
        while (wallClock() - second < 1) {
        }
        count = counter() - start;
    }
    const float sum = static_cast<float>(counts[1]) + static_cast<float>(counts[2]);
    const double mhz = static_cast<double>(sum) / 1000000.0 * 0.5;
    *pMhz = mhz < static_cast<double>(INT_MAX) ? static_cast<int>(mhz) : INT_MAX;
    return ippStsNoErr;
}

namespace pictorel::platform::testing {

void setCpuClockSources(WallClockSeconds wallClock, CycleCounter counter) noexcept
{
    g_wallClock.store(wallClock != nullptr ? wallClock : &realWallClock);
    g_counter.store(counter != nullptr ? counter : &realCounter);
}

}  // namespace pictorel::platform::testing
