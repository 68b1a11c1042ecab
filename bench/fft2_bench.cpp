// FFT2Wrapper Forward and Inverse at 1024x1024 and 4096x4096 (reported per
// N log2 N, N the number of pixels, as items), and MulPackConj_32f_C1R and
// WinHamming_32f_C1R at 4096x4096 against memcpy of the same image in the
// same run (bytes processed: every byte read or written of the operands).
#include <pictorel/FFT2Wrapper.h>
#include <pictorel/Pictorel.h>

#include <cmath>
#include <cstring>
#include <string>

#include "bench_util.h"

namespace {

using namespace pictorel::bench;

constexpr int kSide = 4096;

void memcpyImage(benchmark::State& st)
{
    Image<Ipp8u> src(kSide * 4, kSide), dst(kSide * 4, kSide);
    // The count covers whole rows of step bytes, padding included, and the same count is copied
    // and reported, so the rate stays right whatever step the allocator returns.
    const std::size_t bytes = static_cast<std::size_t>(src.step) * kSide;
    for (auto _ : st) {
        std::memcpy(dst.data, src.data, bytes);
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * 2 * bytes));
}

// The wrapper is constructed once, before the timed loop, so its construction is not part of the
// time. Both directions read the same flat source (bytes 0x3c, about 0.0115 per float); the
// inverse is not given a computed spectrum.
void transform(benchmark::State& st, int side, bool forward)
{
    Image<Ipp32f> src(side * 4, side, 0x3c), dst(side * 4, side);
    FFT2Wrapper fft(side, side, false);
    for (auto _ : st) {
        if (forward)
            fft.Forward(src.data, src.step, dst.data, dst.step, side, side);
        else
            fft.Inverse(src.data, src.step, dst.data, dst.step, side, side);
        benchmark::ClobberMemory();
    }
    // The side is widened to double before the product. Side 1024 gives n = 1048576 and log2 n =
    // 20, so an iteration counts 20971520 items; side 4096 counts 16777216 * 24 = 402653184.
    const double n = static_cast<double>(side) * side;
    st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations() * n * std::log2(n)));
}

void mulPackConj(benchmark::State& st)
{
    Image<Ipp32f> a(kSide * 4, kSide, 0x3c), b(kSide * 4, kSide, 0x3d), dst(kSide * 4, kSide);
    for (auto _ : st) {
        Pictorel::MulPackConj_32f_C1R(a.data, a.step, b.data, b.step, dst.data, dst.step, kSide, kSide);
        benchmark::ClobberMemory();
    }
    // Two images read and one written at 4 bytes per float: 3 * 4 * 4096 * 4096 = 201326592 bytes
    // an iteration.
    st.SetBytesProcessed(st.iterations() * 3 * 4 * std::int64_t{kSide} * kSide);
}

void winHamming(benchmark::State& st)
{
    Image<Ipp32f> src(kSide * 4, kSide, 0x3c), dst(kSide * 4, kSide);
    for (auto _ : st) {
        Pictorel::WinHamming_32f_C1R(src.data, src.step, dst.data, dst.step, kSide, kSide);
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * 2 * 4 * std::int64_t{kSide} * kSide);
}

// This initialiser runs before main, so the list is complete when the runner starts. The lambdas
// copy side because they run after the loop has ended.
const int registered = [] {
    benchmark::RegisterBenchmark("memcpy/4096x4096x4", memcpyImage)->Unit(benchmark::kMicrosecond)->UseRealTime();
    for (int side : {1024, 4096}) {
        const std::string size = std::to_string(side) + "x" + std::to_string(side);
        registerPerIsa("FFT2 Forward/" + size, [side](benchmark::State& st) { transform(st, side, true); });
        registerPerIsa("FFT2 Inverse/" + size, [side](benchmark::State& st) { transform(st, side, false); });
    }
    registerPerIsa("MulPackConj_32f_C1R/4096x4096", mulPackConj);
    registerPerIsa("WinHamming_32f_C1R/4096x4096", winHamming);
    return 0;
}();

}  // namespace

BENCHMARK_MAIN();
