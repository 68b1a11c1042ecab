// Image statistics and lookups on a 4096x2160 frame, vector reductions at
// 2^20 elements. Bytes processed are the bytes read (and, for the lookup,
// written); memcpy of the same frame or vector counts its source and its
// destination, so the rates compare directly.
#include <cstring>
#include <random>
#include <vector>

#include <pictorel/MatrixWrapper.h>
#include <pictorel/Pictorel.h>
#include <pictorel/SignalProcessingWrapper.h>

#include "bench_util.h"

namespace {

using namespace pictorel::bench;
using SPW = SignalProcessingWrapper;

constexpr std::int64_t kPixels = std::int64_t{kWidth} * kHeight;

// Fills the frame with masked mt19937 output from a fixed seed, so each run sees the same pixels.
// The mask must fit T: 0xFF for 8u and 0xFFFF for 16u use the full range and lose nothing in the
// cast. The width is in elements, while the height is always kHeight.
template <class T>
void fillRandom(Image<T>& img, int widthElements, unsigned mask)
{
    std::mt19937 gen(1);
    for (int y = 0; y < kHeight; ++y) {
        T* row = reinterpret_cast<T*>(reinterpret_cast<unsigned char*>(img.data) + std::ptrdiff_t{img.step} * y);
        for (int x = 0; x < widthElements; ++x) row[x] = static_cast<T>(gen() & mask);
    }
}

void memcpyFrame8u(benchmark::State& st) { memcpyFrame(st, 1); }
void memcpyFrame16u(benchmark::State& st) { memcpyFrame(st, 2); }
void memcpyFrame32f(benchmark::State& st) { memcpyFrame(st, 4); }

void minMax8u(benchmark::State& st)
{
    Image<Ipp8u> img(kWidth, kHeight);
    fillRandom(img, kWidth, 0xFF);
    Ipp8u lo = 0, hi = 0;
    for (auto _ : st) {
        Pictorel::MinMax_8u_C1(img.data, img.step, kWidth, kHeight, &lo, &hi);
        benchmark::DoNotOptimize(lo);
    }
    st.SetBytesProcessed(st.iterations() * kPixels);
}

// Fast is a template parameter so that each variant is a plain function that can be registered
// without a wrapper.
template <bool Fast>
void sum32f(benchmark::State& st)
{
    Image<float> img(kWidth * 4, kHeight, 0);
    // step is in bytes, and step / 4 turns it into a float index, which needs a step that is a
    // multiple of 4. The pixels are whole numbers from 0 to 96. A 4096-pixel row sums to 42 * 4656
    // + 231 = 195783 and 2160 rows to 422891280, beyond the 2^24 up to which a float holds every
    // integer but exact in a double.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) img.data[std::ptrdiff_t{img.step / 4} * y + x] = static_cast<float>(x % 97);
    double sum = 0;
    for (auto _ : st) {
        Pictorel::Sum_32f_C1R(img.data, img.step, kWidth, kHeight, &sum, Fast);
        benchmark::DoNotOptimize(sum);
    }
    st.SetBytesProcessed(st.iterations() * kPixels * 4);
}

void meanStdDev8u(benchmark::State& st)
{
    Image<Ipp8u> img(kWidth, kHeight);
    fillRandom(img, kWidth, 0xFF);
    double mean = 0, dev = 0;
    for (auto _ : st) {
        Pictorel::Mean_StdDev_8u_C1R(img.data, img.step, kWidth, kHeight, &mean, &dev);
        benchmark::DoNotOptimize(dev);
    }
    st.SetBytesProcessed(st.iterations() * kPixels);
}

void histogram8u(benchmark::State& st)
{
    Image<Ipp8u> img(kWidth, kHeight);
    fillRandom(img, kWidth, 0xFF);
    // 257 boundaries from 0 to 256 enclose 256 bins of width 1, one for each byte value, hence the
    // two array sizes.
    int hist[256], levels[257];
    for (auto _ : st) {
        Pictorel::HistogramEven_8u_C1(img.data, img.step, kWidth, kHeight, hist, levels, 257, 0, 256);
        benchmark::DoNotOptimize(hist[0]);
    }
    st.SetBytesProcessed(st.iterations() * kPixels);
}

void lutLinear16u(benchmark::State& st)
{
    // The images are sized in bytes, two per pixel, but fillRandom below counts 16u elements and
    // so gets kWidth.
    Image<Ipp16u> src(kWidth * 2, kHeight), dst(kWidth * 2, kHeight);
    fillRandom(src, kWidth, 0xFFFF);
    int levels[16], values[16];
    // The levels are evenly spaced and reach 15 * 4369 = 65535, so they span the whole 16u range.
    // The values wrap and are not monotonic: k = 8 gives 63352, k = 9 gives 71271 - 65536 = 5735,
    // so the segments both rise and fall.
    for (int k = 0; k < 16; ++k) levels[k] = k * 4369, values[k] = (k * 7919) % 65536;
    for (auto _ : st) {
        Pictorel::LUT_Linear_16u_C1R(src.data, src.step, dst.data, dst.step, kWidth, kHeight, values, levels, 16);
        benchmark::ClobberMemory();
    }
    // Two bytes read and two written per pixel.
    st.SetBytesProcessed(st.iterations() * kPixels * 4);
}

constexpr int kLen = 1 << 20;

// Owns one buffer of kLen floats from the IPP allocator for the lifetime of a benchmark function.
// Copying is deleted because two owners would free the same pointer twice.
struct FloatVector {
    float* data = static_cast<float*>(ippMalloc(kLen * 4));
    FloatVector()
    {
        // Writes every element, repeating 0 to 249.75 in steps of 0.25, each exact in a float.
        for (int i = 0; i < kLen; ++i) data[i] = static_cast<float>(i % 1000) * 0.25f;
    }
    // Memory from ippMalloc has to go back through ippFree, not free or delete.
    ~FloatVector() { ippFree(data); }
    FloatVector(const FloatVector&) = delete;
    FloatVector& operator=(const FloatVector&) = delete;
};

void memcpyVector(benchmark::State& st)
{
    FloatVector a, b;
    for (auto _ : st) {
        std::memcpy(b.data, a.data, kLen * 4);
        benchmark::DoNotOptimize(b.data);
        benchmark::ClobberMemory();
    }
    // Eight bytes per element: four read from a and four written to b. The reductions below only
    // read, so they count four.
    st.SetBytesProcessed(st.iterations() * std::int64_t{kLen} * 8);
}

void vectorSum32f(benchmark::State& st)
{
    FloatVector a;
    float sum = 0;
    for (auto _ : st) {
        SPW::Sum_32f(a.data, kLen, &sum, true);
        benchmark::DoNotOptimize(sum);
    }
    st.SetBytesProcessed(st.iterations() * std::int64_t{kLen} * 4);
}

void vectorMinMax32f(benchmark::State& st)
{
    FloatVector a;
    float lo = 0, hi = 0;
    for (auto _ : st) {
        SPW::MinMax_32f(a.data, kLen, &lo, &hi);
        benchmark::DoNotOptimize(lo);
    }
    st.SetBytesProcessed(st.iterations() * std::int64_t{kLen} * 4);
}


// Small matrices: a 4 x 4 product (time per call), a 256 x 256 product
// (2 n^3 floating-point operations) and a 64 x 64 inversion.
template <int N>
void mulMatrix(benchmark::State& st)
{
    // Constant factors make every element of the product N * 0.125, which is 0.5 for N = 4 and 32
    // for N = 256.
    std::vector<float> a(N * N, 0.5f), b(N * N, 0.25f), c(N * N);
    for (auto _ : st) {
        MatrixWrapper::Mul_mm_32f(a.data(), N * 4, 4, N, N, b.data(), N * 4, 4, N, N, c.data(), N * 4, 4);
        benchmark::DoNotOptimize(c.data());
    }
    st.counters["flops"] = benchmark::Counter(2.0 * N * N * N, benchmark::Counter::kIsIterationInvariantRate);
}

void invert64(benchmark::State& st)
{
    constexpr int n = 64;
    std::vector<double> a(n * n), inv(n * n);
    std::mt19937 gen(3);
    // In row-major order i % (n + 1) == 0 picks the diagonal: 0, 65, 130 and so on. Those entries
    // get 64 added, while the 63 others in a row are at most 0.999 and sum to less than 63, so the
    // matrix is strictly diagonally dominant and has an inverse.
    for (int i = 0; i < n * n; ++i) a[i] = static_cast<double>(gen() % 1000) / 1000.0 + (i % (n + 1) == 0 ? n : 0);
    for (auto _ : st) {
        MatrixWrapper::Invert_m_64f(a.data(), n * 8, 8, inv.data(), n * 8, 8, n);
        benchmark::DoNotOptimize(inv.data());
    }
}

// Runs before main. The memcpy references are registered directly, once each, and need the unit
// and real-time settings spelled out; the library's functions go through registerPerIsa.
const int registered = [] {
    benchmark::RegisterBenchmark("memcpy_frame_8u", memcpyFrame8u)->Unit(benchmark::kMicrosecond)->UseRealTime();
    benchmark::RegisterBenchmark("memcpy_frame_16u", memcpyFrame16u)->Unit(benchmark::kMicrosecond)->UseRealTime();
    benchmark::RegisterBenchmark("memcpy_frame_32f", memcpyFrame32f)->Unit(benchmark::kMicrosecond)->UseRealTime();
    registerPerIsa("MinMax_8u_C1", minMax8u);
    registerPerIsa("Sum_32f_C1R_accurate", sum32f<false>);
    registerPerIsa("Sum_32f_C1R_fast", sum32f<true>);
    registerPerIsa("Mean_StdDev_8u_C1R", meanStdDev8u);
    registerPerIsa("HistogramEven_8u_C1_257", histogram8u);
    registerPerIsa("LUT_Linear_16u_C1R_16", lutLinear16u);
    benchmark::RegisterBenchmark("memcpy_vector_4MiB", memcpyVector)->Unit(benchmark::kMicrosecond)->UseRealTime();
    registerPerIsa("Sum_32f", vectorSum32f);
    registerPerIsa("MinMax_32f", vectorMinMax32f);
    registerPerIsa("Mul_mm_32f_4x4", mulMatrix<4>);
    registerPerIsa("Mul_mm_32f_256x256", mulMatrix<256>);
    registerPerIsa("Invert_m_64f_64x64", invert64);
    return 0;
}();

}  // namespace

BENCHMARK_MAIN();
