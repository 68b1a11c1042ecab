// Instruction-set dispatch of the platform's kernels.
//
// Kernel sources (src/platform/kernels/*.cpp) are compiled once per
// instruction set: baseline x86-64 (SSE2), AVX2 and AVX-512. Each compilation
// puts its definitions in its own namespace (pictorel_isa_baseline,
// pictorel_isa_avx2, pictorel_isa_avx512). A kernel is declared once, with
// PICTOREL_KERNEL in a platform header; that declares it in every ISA
// namespace and defines, at global scope, a callable object of the kernel's
// name that forwards to the variant of the active instruction set.
//
// ippInit picks the instruction set once at load; until then, and on
// processors without the wider sets, the baseline path runs. Every path is
// compiled from the same source with the same strict IEEE settings, so every
// path gives bit-identical results.
#pragma once

#include <atomic>

#include "platform/types.h"

namespace pictorel::platform {

enum class Isa : int { Baseline = 0, Avx2 = 1, Avx512 = 2 };
inline constexpr int kIsaCount = 3;

// The index of the instruction set whose kernels run now.
extern std::atomic<int> g_activeIsa;
inline int activeIsa() noexcept { return g_activeIsa.load(std::memory_order_relaxed); }

// Whether this build has kernels for `isa` and the processor (and operating
// system) can run them.
bool isaSupported(Isa isa) noexcept;
// The widest supported instruction set.
Isa bestIsa() noexcept;
const char* isaName(Isa isa) noexcept;

// Callable front of one dispatched kernel.
template <class Sig>
struct KernelStub;

template <class R, class... A>
struct KernelStub<R(A...)> {
    R (*fns[kIsaCount])(A...);
    R operator()(A... a) const { return fns[activeIsa()](a...); }
};

}  // namespace pictorel::platform

IppStatus ippInit();

#if defined(PICTOREL_HAVE_ISA_avx2)
#  define PICTOREL_KERNEL_AVX2_(name) &::pictorel_isa_avx2::name
#else
#  define PICTOREL_KERNEL_AVX2_(name) &::pictorel_isa_baseline::name
#endif
#if defined(PICTOREL_HAVE_ISA_avx512)
#  define PICTOREL_KERNEL_AVX512_(name) &::pictorel_isa_avx512::name
#else
#  define PICTOREL_KERNEL_AVX512_(name) &::pictorel_isa_baseline::name
#endif

// PICTOREL_KERNEL(IppStatus, ippiFoo_8u_C1R, (const Ipp8u* pSrc, int srcStep, ...))
// declares ippiFoo_8u_C1R in every ISA namespace and defines the dispatching
// object ::ippiFoo_8u_C1R. The kernel source then defines
// `IppStatus ippiFoo_8u_C1R(...)` inside `namespace PICTOREL_ISA_NAMESPACE`.
#define PICTOREL_KERNEL(ret, name, params)                                              \
    namespace pictorel_isa_baseline { ret name params; }                                \
    namespace pictorel_isa_avx2 { ret name params; }                                    \
    namespace pictorel_isa_avx512 { ret name params; }                                  \
    inline constexpr ::pictorel::platform::KernelStub<ret params> name{                 \
        {&::pictorel_isa_baseline::name, PICTOREL_KERNEL_AVX2_(name),                   \
         PICTOREL_KERNEL_AVX512_(name)}}
