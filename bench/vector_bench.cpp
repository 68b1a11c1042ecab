// Vector members at 2^20 elements against memcpy. Bytes processed count every
// byte read and written by the operation (for memcpy: the source and the
// destination), so the rates compare directly.
#include <cstring>
#include <vector>

#include <pictorel/SignalProcessingWrapper.h>

#include "bench_util.h"

namespace {

using namespace pictorel::bench;
using SPW = SignalProcessingWrapper;

constexpr int kLen = 1 << 20;

template <class T>
struct Vec {
    T* data;
    explicit Vec(T fill) : data(static_cast<T*>(ippMalloc(kLen * static_cast<int>(sizeof(T)))))
    {
        for (int i = 0; i < kLen; ++i) data[i] = static_cast<T>(fill + static_cast<T>(i % 100));
    }
    ~Vec() { ippFree(data); }
    Vec(const Vec&) = delete;
    Vec& operator=(const Vec&) = delete;
};

void memcpy4MiB(benchmark::State& st)
{
    Vec<float> src(1.f), dst(0.f);
    const std::size_t bytes = std::size_t{kLen} * sizeof(float);
    for (auto _ : st) {
        std::memcpy(dst.data, src.data, bytes);
        benchmark::DoNotOptimize(dst.data);
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * 2 * bytes));
}
BENCHMARK(memcpy4MiB)->Unit(benchmark::kMicrosecond)->UseRealTime();

void add32f(benchmark::State& st)
{
    Vec<float> a(1.f), b(2.f), d(0.f);
    for (auto _ : st) {
        SPW::Add_32f(a.data, b.data, d.data, kLen);
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * std::int64_t{kLen} * 12);
}

// In place: the member's own traffic (the temporary copy included) is not
// counted, only the operand read and written.
void mulC32fI(benchmark::State& st)
{
    Vec<float> v(1.f);
    for (auto _ : st) {
        SPW::MulC_32f_I(v.data, 1.0f, kLen);
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * std::int64_t{kLen} * 8);
}

void convert32f16u(benchmark::State& st)
{
    Vec<float> a(0.25f);
    Vec<unsigned short> d(0);
    for (auto _ : st) {
        SPW::Convert_32f16u(a.data, d.data, kLen, 1);
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * std::int64_t{kLen} * 6);
}

void addC16u(benchmark::State& st)
{
    Vec<unsigned short> a(1000);
    Vec<unsigned short> d(0);
    for (auto _ : st) {
        SPW::AddC_16u(a.data, 777, d.data, kLen, 1);
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * std::int64_t{kLen} * 4);
}

// Product accumulation, rounded once per element: the hardware fused
// multiply-add where the path has it, an exact emulation elsewhere.
void addProduct32f(benchmark::State& st)
{
    Vec<float> a(1.f), b(2.f), acc(0.f);
    for (auto _ : st) {
        SPW::AddProduct_32f(a.data, b.data, acc.data, kLen);
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * std::int64_t{kLen} * 16);
}

const int registered = [] {
    registerPerIsa("Add_32f", add32f);
    registerPerIsa("MulC_32f_I", mulC32fI);
    registerPerIsa("Convert_32f16u", convert32f16u);
    registerPerIsa("AddC_16u", addC16u);
    registerPerIsa("AddProduct_32f", addProduct32f);
    return 0;
}();

}  // namespace

BENCHMARK_MAIN();
