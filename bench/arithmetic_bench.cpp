// Image arithmetic on a 4096x2160 frame, out of place and in place, against
// memcpy of the same frame in the same run. Bytes processed count every
// byte the operation reads or writes of its operands (memcpy: the frame read
// and written), so the ratio to memcpy compares like with like; the in-place
// forms count the same bytes as their out-of-place twins, their temporary
// copy being their own cost.
#include <pictorel/Pictorel.h>

#include <string>

#include "bench_util.h"

namespace {

using namespace pictorel::bench;

BENCHMARK_CAPTURE(memcpyFrame, 8u_frame, 1)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(memcpyFrame, 16u_frame, 2)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(memcpyFrame, 32f_frame, 4)->Unit(benchmark::kMicrosecond)->UseRealTime();

template <class T>
std::int64_t frameBytes()
{
    return std::int64_t{kWidth} * kHeight * static_cast<std::int64_t>(sizeof(T));
}

void addC8u(benchmark::State& st)
{
    Image<Ipp8u> src(kWidth, kHeight, 100), dst(kWidth, kHeight);
    for (auto _ : st) {
        Pictorel::AddC_8u_C1(src.data, src.step, 37, dst.data, dst.step, kWidth, kHeight, 1);
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * 2 * frameBytes<Ipp8u>());
}
void addC8uInPlace(benchmark::State& st)
{
    Image<Ipp8u> img(kWidth, kHeight, 100);
    for (auto _ : st) {
        Pictorel::AddC_8u_C1I(37, img.data, img.step, kWidth, kHeight, 1);
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * 2 * frameBytes<Ipp8u>());
}

// Add_32f_C1 and its in-place form on a w x h frame.
void add32f(benchmark::State& st, int w, int h)
{
    Image<Ipp32f> a(w * 4, h, 0x3f), b(w * 4, h, 0x3e), dst(w * 4, h);
    for (auto _ : st) {
        Pictorel::Add_32f_C1(a.data, a.step, b.data, b.step, dst.data, dst.step, w, h);
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * 3 * std::int64_t{w} * h * 4);
}
void add32fInPlace(benchmark::State& st, int w, int h)
{
    Image<Ipp32f> a(w * 4, h, 0x3f), img(w * 4, h, 0x3e);
    for (auto _ : st) {
        Pictorel::Add_32f_C1I(a.data, a.step, img.data, img.step, w, h);
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * 3 * std::int64_t{w} * h * 4);
}

void mul16u(benchmark::State& st)
{
    Image<Ipp16u> a(kWidth * 2, kHeight, 0x41), b(kWidth * 2, kHeight, 0x23), dst(kWidth * 2, kHeight);
    for (auto _ : st) {
        Pictorel::Mul_16u_C1(a.data, a.step, b.data, b.step, dst.data, dst.step, kWidth, kHeight, 12);
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * 3 * frameBytes<Ipp16u>());
}
void mul16uInPlace(benchmark::State& st)
{
    Image<Ipp16u> a(kWidth * 2, kHeight, 0x41), img(kWidth * 2, kHeight, 0x23);
    for (auto _ : st) {
        Pictorel::Mul_16u_C1I(a.data, a.step, img.data, img.step, kWidth, kHeight, 12);
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * 3 * frameBytes<Ipp16u>());
}

const int registered = [] {
    registerPerIsa("AddC_8u_C1", addC8u);
    registerPerIsa("AddC_8u_C1I", addC8uInPlace);
    struct Size {
        int w, h;
        const char* name;
    };
    for (const Size& z : {Size{kWidth, kHeight, "4096x2160"}, Size{640, 480, "640x480"}}) {
        const int w = z.w, h = z.h;
        registerPerIsa(std::string("Add_32f_C1/") + z.name, [w, h](benchmark::State& st) { add32f(st, w, h); });
        registerPerIsa(std::string("Add_32f_C1I/") + z.name,
                       [w, h](benchmark::State& st) { add32fInPlace(st, w, h); });
    }
    registerPerIsa("Mul_16u_C1", mul16u);
    registerPerIsa("Mul_16u_C1I", mul16uInPlace);
    return 0;
}();

}  // namespace

BENCHMARK_MAIN();
