#include "platform/dispatch.h"

#include "platform/testing.h"

namespace pictorel::platform {

std::atomic<int> g_activeIsa{static_cast<int>(Isa::Baseline)};

namespace {

bool isX86Intel() noexcept
{
#if defined(__i386__) || defined(__x86_64__)
    __builtin_cpu_init();
    return __builtin_cpu_is("intel");
#else
    return false;
#endif
}

}  // namespace

bool isaSupported(Isa isa) noexcept
{
    switch (isa) {
    case Isa::Baseline:
        return true;
    case Isa::Avx2:
#if defined(PICTOREL_HAVE_ISA_avx2) && (defined(__i386__) || defined(__x86_64__))
        __builtin_cpu_init();
        // libgcc also checks that the operating system saves the wide registers.
        return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
               __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("popcnt") &&
               __builtin_cpu_supports("fma");
#else
        return false;
#endif
    case Isa::Avx512:
#if defined(PICTOREL_HAVE_ISA_avx512) && (defined(__i386__) || defined(__x86_64__))
        __builtin_cpu_init();
        return isaSupported(Isa::Avx2) && __builtin_cpu_supports("avx512f") &&
               __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512dq") &&
               __builtin_cpu_supports("avx512vl");
#else
        return false;
#endif
    }
    return false;
}

Isa bestIsa() noexcept
{
    if (isaSupported(Isa::Avx512)) return Isa::Avx512;
    if (isaSupported(Isa::Avx2)) return Isa::Avx2;
    return Isa::Baseline;
}

const char* isaName(Isa isa) noexcept
{
    switch (isa) {
    case Isa::Baseline: return "baseline";
    case Isa::Avx2: return "avx2";
    case Isa::Avx512: return "avx512";
    }
    return "unknown";
}

namespace testing {

bool setActiveIsa(Isa isa) noexcept
{
    if (!isaSupported(isa)) return false;
    g_activeIsa.store(static_cast<int>(isa));
    return true;
}

Isa activeIsa() noexcept { return static_cast<Isa>(g_activeIsa.load()); }

}  // namespace testing

}  // namespace pictorel::platform

// Chooses the widest instruction set that the processor and the operating
// system support; every dispatched kernel runs that path from now on.
// Returns ippStsNonIntelCpu (a warning) on processors of other vendors,
// whose path is chosen from their features all the same.
IppStatus ippInit()
{
    using namespace pictorel::platform;
    g_activeIsa.store(static_cast<int>(bestIsa()));
    return isX86Intel() ? ippStsNoErr : ippStsNonIntelCpu;
}
