// Elementary functions: the image members on a 4096x2160 frame (items are
// pixels; Exp and Ln also against a plain std::exp / std::log loop over the
// same frame, and the accumulation against memcpy of its bytes), and the
// vector sines and cosines on 2^20 elements against a scalar std::sin loop,
// all in the same run.
#include <cmath>
#include <random>
#include <vector>

#include <pictorel/Pictorel.h>
#include <pictorel/SignalProcessingWrapper.h>

#include "bench_util.h"

namespace {

using namespace pictorel::bench;

constexpr std::int64_t kPixels = std::int64_t{kWidth} * kHeight;
constexpr int kLen = 1 << 20;

// A frame of floats drawn from [lo, hi].
void fillFrame(Image<Ipp32f>& img, double lo, double hi)
{
    std::mt19937 gen(1);
    std::uniform_real_distribution<double> u(lo, hi);
    for (int y = 0; y < kHeight; ++y) {
        float* row = reinterpret_cast<float*>(reinterpret_cast<unsigned char*>(img.data) + std::ptrdiff_t{img.step} * y);
        for (int x = 0; x < kWidth; ++x) row[x] = static_cast<float>(u(gen));
    }
}

void exp32f(benchmark::State& st)
{
    Image<Ipp32f> src(kWidth * 4, kHeight), dst(kWidth * 4, kHeight);
    fillFrame(src, -20, 20);
    for (auto _ : st) {
        Pictorel::Exp_32f_C1(src.data, src.step, dst.data, dst.step, kWidth, kHeight);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations() * kPixels);
}
void ln32fInPlace(benchmark::State& st)
{
    Image<Ipp32f> img(kWidth * 4, kHeight);
    // Repeated logarithms soon leave the domain: the kernel has no branch on
    // the value, so the time does not depend on it.
    fillFrame(img, 0.01, 1000);
    for (auto _ : st) {
        Pictorel::Ln_32f_C1I(img.data, img.step, kWidth, kHeight);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations() * kPixels);
}
void sqrt32fInPlace(benchmark::State& st)
{
    Image<Ipp32f> img(kWidth * 4, kHeight);
    fillFrame(img, 0, 1000);  // the roots stay non-negative
    for (auto _ : st) {
        Pictorel::Sqrt_32f_C1I(img.data, img.step, kWidth, kHeight);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations() * kPixels);
}
void addProduct(benchmark::State& st)
{
    Image<Ipp16u> a(kWidth * 2, kHeight, 0x41), b(kWidth * 2, kHeight, 0x23);
    Image<Ipp32f> acc(kWidth * 4, kHeight, 0);
    for (auto _ : st) {
        Pictorel::AddProduct_16u32f_C1I(a.data, a.step, b.data, b.step, acc.data, acc.step, kWidth, kHeight);
        benchmark::ClobberMemory();
    }
    // Two 16u frames read, one 32f frame read and written.
    st.SetBytesProcessed(st.iterations() * kPixels * (2 + 2 + 4 + 4));
    st.SetItemsProcessed(st.iterations() * kPixels);
}

// The plain loops of the C library, for comparison.
template <bool Exp>
void libmLoop(benchmark::State& st)
{
    Image<Ipp32f> src(kWidth * 4, kHeight), dst(kWidth * 4, kHeight);
    fillFrame(src, Exp ? -20 : 0.01, Exp ? 20 : 1000);
    for (auto _ : st) {
        for (int y = 0; y < kHeight; ++y) {
            const float* s = reinterpret_cast<const float*>(reinterpret_cast<unsigned char*>(src.data) + std::ptrdiff_t{src.step} * y);
            float* d = reinterpret_cast<float*>(reinterpret_cast<unsigned char*>(dst.data) + std::ptrdiff_t{dst.step} * y);
            for (int x = 0; x < kWidth; ++x) d[x] = Exp ? std::exp(s[x]) : std::log(s[x]);
        }
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations() * kPixels);
}

template <class T>
std::vector<T> angles()
{
    std::mt19937 gen(2);
    std::uniform_real_distribution<double> u(-100, 100);
    std::vector<T> v(kLen);
    for (T& x : v) x = static_cast<T>(u(gen));
    return v;
}
void sin32f(benchmark::State& st)
{
    const std::vector<float> x = angles<float>();
    std::vector<float> y(kLen);
    for (auto _ : st) {
        SignalProcessingWrapper::Sin_32f_A11(x.data(), y.data(), kLen);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations() * kLen);
}
void sinCos64f(benchmark::State& st)
{
    const std::vector<double> x = angles<double>();
    std::vector<double> s(kLen), c(kLen);
    for (auto _ : st) {
        SignalProcessingWrapper::SinCos_64f_A50(x.data(), s.data(), c.data(), kLen);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations() * kLen);
}
template <class T>
void stdSinLoop(benchmark::State& st)
{
    const std::vector<T> x = angles<T>();
    std::vector<T> y(kLen);
    for (auto _ : st) {
        for (int i = 0; i < kLen; ++i) y[i] = std::sin(x[i]);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations() * kLen);
}

BENCHMARK_CAPTURE(memcpyFrame, 32f_frame, 4)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(libmLoop<true>)->Name("std::exp loop")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(libmLoop<false>)->Name("std::log loop")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(stdSinLoop<float>)->Name("std::sin loop 32f")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(stdSinLoop<double>)->Name("std::sin loop 64f")->Unit(benchmark::kMicrosecond)->UseRealTime();

const int registered = [] {
    registerPerIsa("Exp_32f_C1", exp32f);
    registerPerIsa("Ln_32f_C1I", ln32fInPlace);
    registerPerIsa("Sqrt_32f_C1I", sqrt32fInPlace);
    registerPerIsa("AddProduct_16u32f_C1I", addProduct);
    registerPerIsa("Sin_32f_A11", sin32f);
    registerPerIsa("SinCos_64f_A50", sinCos64f);
    return 0;
}();

}  // namespace

BENCHMARK_MAIN();
