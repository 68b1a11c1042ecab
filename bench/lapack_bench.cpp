// MKLWrapper::Sgesvd of a 256 x 256 matrix without singular vectors, time per
// call. Every call starts from a fresh copy of the matrix (the routine
// destroys it); in the same run: that copy alone, and a plain triple-loop
// 256 x 256 float product, as references for the machine's speed.
#include <cstring>
#include <random>
#include <vector>

#include <pictorel/MKLWrapper.h>

#include "bench_util.h"

namespace {

constexpr int kOrder = 256;
constexpr std::size_t kElements = static_cast<std::size_t>(kOrder) * kOrder;

std::vector<float> randomMatrix()
{
    // The fixed seed makes each call return the same matrix, so the decomposition and the copy
    // work on equal data in every run.
    std::mt19937 gen(7);
    std::uniform_real_distribution<float> dist(-1.0f, 1.0f);
    std::vector<float> m(kElements);
    for (float& v : m) v = dist(gen);
    return m;
}

void sgesvdValuesOnly(benchmark::State& st)
{
    const std::vector<float> source = randomMatrix();
    // With both job codes 'N' the routine does not reference u and vt; one element each and
    // leading dimensions of 1 satisfy its argument checks.
    std::vector<float> a(kElements), s(kOrder), u(1), vt(1);
    char jobu = 'N', jobvt = 'N';
    // lwork = -1 makes the first call a workspace query: it computes nothing and puts the best
    // work size into query.
    int m = kOrder, n = kOrder, lda = kOrder, ldu = 1, ldvt = 1, lwork = -1, info = 0;
    float query = 0;
    MKLWrapper::Sgesvd(&jobu, &jobvt, &m, &n, a.data(), &lda, s.data(), u.data(), &ldu, vt.data(),
                       &ldvt, &query, &lwork, &info);
    // LAPACK reports the size as a float in the first work element, hence the conversion before
    // allocating.
    lwork = static_cast<int>(query);
    std::vector<float> work(static_cast<std::size_t>(lwork));
    for (auto _ : st) {
        // The copy lies inside the timed loop, so its cost is part of the result; copyOnly gives
        // the share to subtract.
        std::memcpy(a.data(), source.data(), kElements * sizeof(float));
        MKLWrapper::Sgesvd(&jobu, &jobvt, &m, &n, a.data(), &lda, s.data(), u.data(), &ldu,
                           vt.data(), &ldvt, work.data(), &lwork, &info);
        benchmark::DoNotOptimize(s.data());
        benchmark::ClobberMemory();
    }
    // info holds the last iteration's status, which stands for the others because each one
    // decomposes the same matrix.
    if (info != 0) st.SkipWithError("sgesvd did not converge");
}

void copyOnly(benchmark::State& st)
{
    const std::vector<float> source = randomMatrix();
    std::vector<float> a(kElements);
    for (auto _ : st) {
        std::memcpy(a.data(), source.data(), kElements * sizeof(float));
        benchmark::DoNotOptimize(a.data());
        benchmark::ClobberMemory();
    }
}

void plainProduct(benchmark::State& st)
{
    const std::vector<float> x = randomMatrix(), y = randomMatrix();
    std::vector<float> z(kElements);
    for (auto _ : st) {
        for (int i = 0; i < kOrder; ++i) {
            for (int j = 0; j < kOrder; ++j) z[i * kOrder + j] = 0.0f;
            // The i-k-j order walks y and z along their rows, so the inner loop touches
            // consecutive floats. It accumulates into z, so the row must be zeroed first.
            for (int k = 0; k < kOrder; ++k) {
                const float xik = x[i * kOrder + k];
                for (int j = 0; j < kOrder; ++j) z[i * kOrder + j] += xik * y[k * kOrder + j];
            }
        }
        benchmark::DoNotOptimize(z.data());
        benchmark::ClobberMemory();
    }
}

BENCHMARK(sgesvdValuesOnly)->Name("Sgesvd 256x256 N N")->Unit(benchmark::kMicrosecond);
BENCHMARK(copyOnly)->Name("copy 256x256 float")->Unit(benchmark::kMicrosecond);
BENCHMARK(plainProduct)->Name("plain product 256x256 float")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
