// Bitwise logic, shifts and comparison masks on a 4096x2160 frame, against
// memcpy of a frame in the same run. Bytes processed count every byte the
// operation reads or writes of its operands (memcpy: the frame read and
// written); the in-place form counts the same bytes as its out-of-place twin,
// its temporary copy being its own cost; a mask counts one byte per pixel.
#include <pictorel/Pictorel.h>

#include "bench_util.h"

namespace {

using namespace pictorel::bench;

BENCHMARK_CAPTURE(memcpyFrame, 8u_frame, 1)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(memcpyFrame, 8u_C3_frame, 3)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(memcpyFrame, 32f_frame, 4)->Unit(benchmark::kMicrosecond)->UseRealTime();

constexpr std::int64_t kPixels = std::int64_t{kWidth} * kHeight;

void and8u(benchmark::State& st)
{
    Image<Ipp8u> a(kWidth, kHeight, 0x5A), b(kWidth, kHeight, 0x3C), dst(kWidth, kHeight);
    for (auto _ : st) {
        Pictorel::And_8u_C1(a.data, a.step, b.data, b.step, dst.data, dst.step, kWidth, kHeight);
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * 3 * kPixels);
}

void xorC8uC3InPlace(benchmark::State& st)
{
    Image<Ipp8u> img(kWidth * 3, kHeight, 0x5A);
    const Ipp8u value[3] = {0x0F, 0xF0, 0x33};
    for (auto _ : st) {
        Pictorel::XorC_8u_C3I(value, img.data, img.step, kWidth, kHeight);
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * 2 * 3 * kPixels);
}

void lShift16u(benchmark::State& st)
{
    Image<Ipp16u> src(kWidth * 2, kHeight, 0x21), dst(kWidth * 2, kHeight);
    for (auto _ : st) {
        Pictorel::LShiftC_16u_C1R(src.data, src.step, 3, dst.data, dst.step, kWidth, kHeight);
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * 2 * 2 * kPixels);
}

void rShift8uC4(benchmark::State& st)
{
    Image<Ipp8u> src(kWidth * 4, kHeight, 0xC3), dst(kWidth * 4, kHeight);
    const Ipp32u counts[4] = {1, 2, 3, 4};
    for (auto _ : st) {
        Pictorel::RShiftC_8u_C4R(src.data, src.step, counts, dst.data, dst.step, kWidth, kHeight);
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * 2 * 4 * kPixels);
}

void compareCLess32f(benchmark::State& st)
{
    Image<Ipp32f> src(kWidth * 4, kHeight, 0x3F);
    Image<Ipp8u> mask(kWidth, kHeight);
    for (auto _ : st) {
        Pictorel::CompareCLess_32f_C1R(src.data, src.step, 0.75f, mask.data, mask.step, kWidth, kHeight);
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * (4 + 1) * kPixels);
}

void compareEq8uC3(benchmark::State& st)
{
    Image<Ipp8u> a(kWidth * 3, kHeight, 0x11), b(kWidth * 3, kHeight, 0x11), mask(kWidth, kHeight);
    for (auto _ : st) {
        Pictorel::CompareEq_8u_C3(a.data, a.step, b.data, b.step, mask.data, mask.step, kWidth, kHeight);
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * (3 + 3 + 1) * kPixels);
}

const int registered = [] {
    registerPerIsa("And_8u_C1", and8u);
    registerPerIsa("XorC_8u_C3I", xorC8uC3InPlace);
    registerPerIsa("LShiftC_16u_C1R", lShift16u);
    registerPerIsa("RShiftC_8u_C4R", rShift8uC4);
    registerPerIsa("CompareCLess_32f_C1R", compareCLess32f);
    registerPerIsa("CompareEq_8u_C3", compareEq8uC3);
    return 0;
}();

}  // namespace

BENCHMARK_MAIN();
