// The platform image copy and the in-place pattern against memcpy.
#include <pictorel/Pictorel.h>

#include "bench_util.h"
#include "frame/inplace.h"
#include "platform/copy.h"

namespace {

using namespace pictorel::bench;

void memcpyFrame(benchmark::State& st)
{
    Image<Ipp8u> src(kWidth, kHeight), dst(kWidth, kHeight);
    const std::size_t bytes = static_cast<std::size_t>(kWidth) * kHeight;
    for (auto _ : st) {
        std::memcpy(dst.data, src.data, bytes);
        benchmark::DoNotOptimize(dst.data);
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * bytes));
}
BENCHMARK(memcpyFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Copies a 4096x2160 8u image whose rows are padded (so row by row).
void copyPadded(benchmark::State& st)
{
    Image<Ipp8u> src(kWidth + 64, kHeight), dst(kWidth + 64, kHeight);
    for (auto _ : st) {
        ippiCopy_8u_C1R(src.data, src.step, dst.data, dst.step, {kWidth, kHeight});
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * std::int64_t{kWidth} * kHeight);
}

// The in-place pattern around a copy: allocate, copy in, copy back, free.
void inPlacePattern(benchmark::State& st)
{
    Image<Ipp8u> img(kWidth, kHeight);
    for (auto _ : st) {
        pictorel::frame::inPlace1<pictorel::frame::Layout::C1>(ippiCopy_8u_C1R, img.data, img.step,
                                                               kWidth, kHeight);
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * std::int64_t{kWidth} * kHeight);
}

const int registered = [] {
    registerPerIsa("ippiCopy_8u_C1R", copyPadded);
    registerPerIsa("inPlaceCopy_8u_C1", inPlacePattern);
    return 0;
}();

}  // namespace

BENCHMARK_MAIN();
