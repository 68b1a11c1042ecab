// GenerateGaussian of 2^20 values, against std::normal_distribution on
// std::mt19937 in the same run (items are values).
#include <random>
#include <vector>

#include <pictorel/RandomNumberGenerator.h>

#include "bench_util.h"

namespace {

constexpr int kCount = 1 << 20;

void generateGaussian(benchmark::State& st)
{
    RandomNumberGenerator g;
    // Seeding and the allocation of r come before the loop and are not timed.
    g.Init(42);
    std::vector<double> r(kCount);
    for (auto _ : st) {
        g.GenerateGaussian(kCount, r.data(), 5.0, 2.0);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations() * kCount);
}

void stdNormal(benchmark::State& st)
{
    // The engine and the distribution live across iterations, so each pass draws new values
    // instead of repeating the first ones. Mean 5 and deviation 2 match generateGaussian.
    std::mt19937 gen(42);
    std::normal_distribution<double> normal(5.0, 2.0);
    std::vector<double> r(kCount);
    for (auto _ : st) {
        for (double& v : r) v = normal(gen);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations() * kCount);
}

// Registered once and not per dispatch path, since the standard library's generator does not go
// through that dispatch.
BENCHMARK(stdNormal)->Name("std::normal_distribution mt19937")->Unit(benchmark::kMicrosecond)->UseRealTime();

const int registered = [] {
    pictorel::bench::registerPerIsa("GenerateGaussian", generateGaussian);
    return 0;
}();

}  // namespace

BENCHMARK_MAIN();
