// Processor clock queries of the platform's core.
#pragma once

#include "platform/types.h"

// The processor's time-stamp counter now (rdtsc on x86, without
// serialisation); a monotonic nanosecond clock on other processors.
Ipp64u ippGetCpuClocks();

// Measures the counter's rate in MHz and writes it to *pMhz; a null pMhz
// gives ippStsNullPtrErr at once. Blocks for two to three seconds.
IppStatus ippGetCpuFreqMhz(int* pMhz);

namespace pictorel::platform::testing {

// Wall-clock time in whole seconds, and the counter, as ippGetCpuFreqMhz
// reads them.
using WallClockSeconds = long long (*)();
using CycleCounter = Ipp64u (*)();

// Replaces the wall clock and the counter that ippGetCpuFreqMhz reads; a
// null argument restores the real source. For tests only.
void setCpuClockSources(WallClockSeconds wallClock, CycleCounter counter) noexcept;

}  // namespace pictorel::platform::testing
