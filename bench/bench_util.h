// Helpers shared by the benchmarks: images of the platform's allocator and
// per-path registration.
#pragma once

#include <cstring>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/memory.h"
#include "platform/testing.h"

namespace pictorel::bench {

// A 4096x2160 frame, the size the image benchmarks use.
inline constexpr int kWidth = 4096;
inline constexpr int kHeight = 2160;

template <class T>
struct Image {
    T* data = nullptr;
    int step = 0;
    Image(int widthBytes, int height, unsigned char fill = 1)
    {
        data = reinterpret_cast<T*>(ippiMalloc_8u_C1(widthBytes, height, &step));
        std::memset(data, fill, static_cast<std::size_t>(step) * height);
    }
    ~Image() { ippiFree(data); }
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
};

// memcpy of a 4096x2160 frame of `pixelBytes` bytes per pixel, the
// reference the image benchmarks are measured against. Bytes processed are
// the frame read plus the frame written.
inline void memcpyFrame(benchmark::State& st, int pixelBytes)
{
    Image<Ipp8u> src(kWidth * pixelBytes, kHeight), dst(kWidth * pixelBytes, kHeight);
    const std::size_t bytes = static_cast<std::size_t>(src.step) * kHeight;
    for (auto _ : st) {
        std::memcpy(dst.data, src.data, bytes);
        benchmark::DoNotOptimize(dst.data);
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * 2 * bytes));
}

// Runs a benchmark body once per supported instruction set.
template <class F>
void registerPerIsa(const std::string& name, F body)
{
    using pictorel::platform::Isa;
    for (Isa isa : {Isa::Baseline, Isa::Avx2, Isa::Avx512}) {
        if (!pictorel::platform::isaSupported(isa)) continue;
        benchmark::RegisterBenchmark((name + "/" + pictorel::platform::isaName(isa)).c_str(),
                                     [isa, body](benchmark::State& st) {
                                         pictorel::platform::testing::setActiveIsa(isa);
                                         body(st);
                                     })
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime();
    }
}

}  // namespace pictorel::bench
