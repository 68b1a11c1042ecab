// Image conversion and fill against memcpy of the same destination frame.
//
// Each benchmark reports bytes processed as the bytes it reads plus the
// bytes it writes, and memcpy's as twice its frame, so the rates compare
// memory traffic directly; the times compare with memcpy of a frame of the
// destination's size (memcpyFrame/<bytes per pixel>).
#include <cstdint>
#include <cstring>

#include "bench_util.h"
#include "platform/convert.h"
#include "platform/fill.h"

namespace {

using namespace pictorel::bench;

BENCHMARK_CAPTURE(memcpyFrame, 2, 2)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(memcpyFrame, 4, 4)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(memcpyFrame, 16, 16)->Unit(benchmark::kMicrosecond)->UseRealTime();

void convert8u32f(benchmark::State& st)
{
    Image<Ipp8u> src(kWidth, kHeight, 7);
    Image<Ipp32f> dst(kWidth * 4, kHeight);
    for (auto _ : st) {
        ippiConvert_8u32f_C1R(src.data, src.step, dst.data, dst.step, {kWidth, kHeight});
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * std::int64_t{kWidth} * kHeight * 5);
}

void convert32f16u(benchmark::State& st)
{
    Image<Ipp32f> src(kWidth * 4, kHeight, 0x41);  // bytes 0x41 make floats of about 12.1
    Image<Ipp16u> dst(kWidth * 2, kHeight);
    for (auto _ : st) {
        ippiConvert_32f16u_C1R(src.data, src.step, dst.data, dst.step, {kWidth, kHeight}, ippRndNear);
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * std::int64_t{kWidth} * kHeight * 6);
}

void set32fC4(benchmark::State& st)
{
    Image<Ipp32f> dst(kWidth * 16, kHeight);
    const Ipp32f value[4] = {1.f, 2.f, 3.f, 4.f};
    for (auto _ : st) {
        ippiSet_32f_C4R(value, dst.data, dst.step, {kWidth, kHeight});
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * std::int64_t{kWidth} * kHeight * 16);
}

const int registered = [] {
    registerPerIsa("Convert_8u32f_C1", convert8u32f);
    registerPerIsa("Convert_32f16u_C1", convert32f16u);
    registerPerIsa("Set_32f_C4", set32fC4);
    return 0;
}();

}  // namespace

BENCHMARK_MAIN();
