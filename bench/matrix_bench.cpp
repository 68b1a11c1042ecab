// Small matrices: Mul_mm_32f of 4x4 (time per call) and 256x256 (FLOP/s,
// 2 n^3 operations per product, with a plain triple loop summing in the same
// order in the same run), and Invert_m_64f of 64x64 (time per call), on each
// dispatch path.
#include <random>
#include <vector>

#include <pictorel/MatrixWrapper.h>

#include "bench_util.h"

namespace {

std::vector<float> randomFloats(std::size_t n, unsigned seed)
{
    // The caller chooses the seed: 1 and 2 give two different factors, and the same pair in
    // mulSquare<256> and plainLoop256.
    std::mt19937 gen(seed);
    std::uniform_real_distribution<float> u(-1, 1);
    std::vector<float> v(n);
    for (float& x : v) x = u(gen);
    return v;
}

template <int N>
void mulSquare(benchmark::State& st)
{
    const std::vector<float> a = randomFloats(N * N, 1), b = randomFloats(N * N, 2);
    std::vector<float> c(N * N);
    // Strides are in bytes: N * 4 from row to row and 4 from element to element, so 16 and 4 for N
    // = 4.
    const int s1 = N * 4;
    for (auto _ : st) {
        MatrixWrapper::Mul_mm_32f(a.data(), s1, 4, N, N, b.data(), s1, 4, N, N, c.data(), s1, 4);
        benchmark::DoNotOptimize(c.data());
        benchmark::ClobberMemory();
    }
    // The counter takes the operations of one product; the flag multiplies them by the iterations
    // and divides by the time. For N = 256 that is 2 * 16777216 = 33554432 per product.
    st.counters["FLOP/s"] = benchmark::Counter(2.0 * N * N * N, benchmark::Counter::kIsIterationInvariantRate);
}

// The i-j-k triple loop in double that gives the same bits.
void plainLoop256(benchmark::State& st)
{
    constexpr int N = 256;
    const std::vector<float> a = randomFloats(N * N, 1), b = randomFloats(N * N, 2);
    std::vector<float> c(N * N);
    for (auto _ : st) {
        for (int i = 0; i < N; ++i)
            for (int j = 0; j < N; ++j) {
                // Summing in double and rounding to float once per element is what the result's
                // bits depend on; a float accumulator would round at each step.
                double acc = 0;
                for (int k = 0; k < N; ++k) acc += static_cast<double>(a[i * N + k]) * static_cast<double>(b[k * N + j]);
                c[i * N + j] = static_cast<float>(acc);
            }
        benchmark::DoNotOptimize(c.data());
        benchmark::ClobberMemory();
    }
    st.counters["FLOP/s"] = benchmark::Counter(2.0 * N * N * N, benchmark::Counter::kIsIterationInvariantRate);
}

void invert64(benchmark::State& st)
{
    constexpr int N = 64;
    std::mt19937 gen(3);
    std::uniform_real_distribution<double> u(-1, 1);
    std::vector<double> a(N * N), inv(N * N);
    for (double& x : a) x = u(gen);
    // Adding N puts the diagonal between 63 and 65, while the 63 other entries of a row are at
    // most 1 in magnitude. The diagonal therefore dominates, which keeps the matrix well away from
    // singular.
    for (int i = 0; i < N; ++i) a[i * N + i] += N;
    for (auto _ : st) {
        MatrixWrapper::Invert_m_64f(a.data(), N * 8, 8, inv.data(), N * 8, 8, N);
        benchmark::DoNotOptimize(inv.data());
        benchmark::ClobberMemory();
    }
}

BENCHMARK(plainLoop256)->Name("plain i-j-k loop 256x256")->Unit(benchmark::kMicrosecond)->UseRealTime();

// The initializer runs during static initialization, before main, so these cases are registered by
// the time the benchmark library runs them.
const int registered = [] {
    pictorel::bench::registerPerIsa("Mul_mm_32f 4x4", mulSquare<4>);
    pictorel::bench::registerPerIsa("Mul_mm_32f 3x3", mulSquare<3>);
    pictorel::bench::registerPerIsa("Mul_mm_32f 8x8", mulSquare<8>);
    pictorel::bench::registerPerIsa("Mul_mm_32f 16x16", mulSquare<16>);
    pictorel::bench::registerPerIsa("Mul_mm_32f 32x32", mulSquare<32>);
    pictorel::bench::registerPerIsa("Mul_mm_32f 256x256", mulSquare<256>);
    pictorel::bench::registerPerIsa("Invert_m_64f 64x64", invert64);
    return 0;
}();

}  // namespace

BENCHMARK_MAIN();
