// The real forward FFT and the power spectral density.
//
// Counter "per_NlogN" is the time per N * log2(N) (shown with an SI prefix:
// "0.5n" is 0.5 ns).
#include <cmath>
#include <vector>

#include "bench_util.h"
#include "platform/fft.h"
#include "platform/memory.h"

#include <pictorel/FFTWrapper.h>

namespace {

using namespace pictorel::bench;

// The value is the work of one iteration; the flags scale it by the iteration count, divide by the
// time and invert, leaving seconds per unit. At order 10 the work is 1024 * 10 = 10240, so an
// iteration of 5.12 us shows 0.5n. Order 0 uses a factor of 1, since log2(1) = 0 would leave no
// work to divide by.
void setNlogN(benchmark::State& st, int order)
{
    const double n = std::ldexp(1.0, order);
    st.counters["per_NlogN"] = benchmark::Counter(
        n * (order > 0 ? order : 1), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

template <bool Inverse>
void realFft(benchmark::State& st, int order)
{
    int specSize = 0, initSize = 0, workSize = 0;
    ippsFFTGetSize_R_32f(order, IPP_FFT_DIV_INV_BY_N, ippAlgHintFast, &specSize, &initSize, &workSize);
    Ipp8u* mem = static_cast<Ipp8u*>(ippMalloc(specSize));
    Ipp8u* work = ippsMalloc_8u(workSize);
    IppsFFTSpec_R_32f* spec = nullptr;
    // Init places the spec inside mem and points spec at it, so mem must outlive the loop and spec
    // has no free of its own.
    ippsFFTInit_R_32f(&spec, order, IPP_FFT_DIV_INV_BY_N, ippAlgHintFast, mem, nullptr);
    const int n = 1 << order;
    Ipp32f* src = ippsMalloc_32f(n);
    // CCS holds n/2 + 1 complex values, which is n + 2 floats: 1024 samples give 513 pairs, or
    // 1026 floats.
    Ipp32f* dst = ippsMalloc_32f(n + 2);
    for (int i = 0; i < n; ++i) src[i] = static_cast<float>((i * 37) % 101) - 50.0f;
    ippsFFTFwd_RToCCS_32f(src, dst, spec, work);  // a spectrum for the inverse
    for (auto _ : st) {
        // The inverse swaps the roles of the buffers: dst is its input and src receives the
        // samples.
        if (Inverse)
            ippsFFTInv_CCSToR_32f(dst, src, spec, work);
        else
            ippsFFTFwd_RToCCS_32f(src, dst, spec, work);
        benchmark::ClobberMemory();
    }
    setNlogN(st, order);
    ippsFree(dst);
    ippsFree(src);
    ippsFree(work);
    ippFree(mem);
}

// The power spectral density of 4096 samples (mean, window, transform,
// expansion and squared magnitudes).
void psd(benchmark::State& st)
{
    constexpr int n = 4096;
    std::vector<float> src(n), window(n, 0.5f), dst(n);
    for (int i = 0; i < n; ++i) src[i] = static_cast<float>((i * 37) % 101) - 50.0f;
    FFTWrapper fft(n);
    for (auto _ : st) {
        fft.PsdFFT(src.data(), window.data(), dst.data(), n);
        benchmark::ClobberMemory();
    }
    // The order must match n: 2^12 = 4096.
    setNlogN(st, 12);
}

const bool registered = [] {
    registerPerIsa("PsdFFT/4096", psd);
    // Transform lengths 1024, 65536 and 1048576.
    for (int order : {10, 16, 20})
        registerPerIsa("RealFftForward/order" + std::to_string(order),
                       [order](benchmark::State& st) { realFft<false>(st, order); });
    registerPerIsa("RealFftInverse/order16", [](benchmark::State& st) { realFft<true>(st, 16); });
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
