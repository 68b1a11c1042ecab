// Thresholds and alpha composition on a 4096x2160 frame against memcpy of
// the same frame in the same run (bytes processed: every byte the operation
// reads or writes of its operands), and the sorts of 2^20 floats against
// std::stable_sort of the same data in the same run (each iteration sorts a
// fresh copy of the same random vector; the copy is timed on both sides).
#include <pictorel/Pictorel.h>
#include <pictorel/SignalProcessingWrapper.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <vector>

#include "bench_util.h"

namespace {

using namespace pictorel::bench;

// Times image thresholding, alpha composition and sorting by handing plain benchmark functions to
// registerPerIsa from the initialiser of a namespace-scope constant, so they are registered before
// the main from BENCHMARK_MAIN starts. Each function allocates its operands ahead of the timed
// loop and sets its throughput counter after it. The sort functions all draw on one lazily built
// input vector, which they copy before changing anything.
BENCHMARK_CAPTURE(memcpyFrame, 24bit_frame, 3)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(memcpyFrame, 32bit_frame, 4)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Widening the first factor makes this product, and the byte totals built from it, 64-bit: 4096 *
// 2160 = 8847360 pixels.
constexpr std::int64_t kPixels = std::int64_t{kWidth} * kHeight;

// Inputs spread evenly over -2 to 2 put about a quarter of the pixels below -1, a quarter above 1
// and half in between, in random order. For example, -1.5 becomes -5, 1.5 becomes 5 and 0.3 is
// kept.
void twoSided(benchmark::State& st)
{
    Image<Ipp32f> src(kWidth * 4, kHeight), dst(kWidth * 4, kHeight);
    std::mt19937 gen(1);
    for (int y = 0; y < kHeight; ++y) {
        // The step counts bytes, so the row offset is applied to a byte pointer before casting
        // back to float.
        Ipp32f* row = reinterpret_cast<Ipp32f*>(reinterpret_cast<Ipp8u*>(src.data) + std::ptrdiff_t{src.step} * y);
        for (int x = 0; x < kWidth; ++x) row[x] = std::uniform_real_distribution<float>(-2.f, 2.f)(gen);
    }
    for (auto _ : st) {
        Pictorel::Threshold_LTValGTVal_32f_C1R(src.data, src.step, dst.data, dst.step, kWidth, kHeight,
                                               -1.f, -5.f, 1.f, 5.f);
        // Makes the compiler treat the stored pixels as observed, so the writes cannot be dropped
        // as dead.
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * 2 * 4 * kPixels);
}

void alphaComp(benchmark::State& st)
{
    Image<Ipp8u> a(kWidth * 4, kHeight, 0x9c), b(kWidth * 4, kHeight, 0x3b), dst(kWidth * 4, kHeight);
    for (auto _ : st) {
        Pictorel::AlphaComp_8u_AC4(a.data, a.step, b.data, b.step, dst.data, dst.step, kWidth, kHeight);
        benchmark::ClobberMemory();
    }
    // Two sources read and one destination written at 4 bytes a pixel: 12 bytes per pixel.
    st.SetBytesProcessed(st.iterations() * 3 * 4 * kPixels);
}

void alphaCompC(benchmark::State& st)
{
    Image<Ipp8u> a(kWidth * 3, kHeight, 0x9c), b(kWidth * 3, kHeight, 0x3b), dst(kWidth * 3, kHeight);
    for (auto _ : st) {
        Pictorel::AlphaCompC_8u_C3R(a.data, a.step, 100, b.data, b.step, 200, dst.data, dst.step, kWidth,
                                    kHeight);
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * 3 * 3 * kPixels);
}

constexpr int kSortLength = 1 << 20;

// Built on the first call and returned by const reference; the fixed seed gives every sort the
// same values.
const std::vector<float>& sortInput()
{
    static const std::vector<float> v = [] {
        std::mt19937 gen(3);
        std::vector<float> r(kSortLength);
        for (float& x : r) x = std::uniform_real_distribution<float>(-1e6f, 1e6f)(gen);
        return r;
    }();
    return v;
}

void sortAscend(benchmark::State& st)
{
    std::vector<float> v(kSortLength);
    for (auto _ : st) {
        // Restores the unsorted order, since the previous iteration sorted v in place. The sizes
        // match, so the assignment reuses v's storage.
        v = sortInput();
        SignalProcessingWrapper::SortAscend_32f_I(v.data(), kSortLength);
        benchmark::DoNotOptimize(v.data());
    }
    st.SetItemsProcessed(st.iterations() * kSortLength);
}

void sortIndexAscend(benchmark::State& st)
{
    std::vector<float> v(kSortLength);
    std::vector<int> idx(kSortLength);
    for (auto _ : st) {
        v = sortInput();
        SignalProcessingWrapper::SortIndexAscend_32f_I(v.data(), idx.data(), kSortLength);
        benchmark::DoNotOptimize(idx.data());
    }
    st.SetItemsProcessed(st.iterations() * kSortLength);
}

// The references: std::stable_sort of the values, and of the indices by
// value followed by the gather of the values.
void stdStableSort(benchmark::State& st)
{
    std::vector<float> v(kSortLength);
    for (auto _ : st) {
        v = sortInput();
        std::stable_sort(v.begin(), v.end());
        benchmark::DoNotOptimize(v.data());
    }
    st.SetItemsProcessed(st.iterations() * kSortLength);
}

void stdStableSortIndex(benchmark::State& st)
{
    std::vector<float> v(kSortLength), sorted(kSortLength);
    std::vector<int> idx(kSortLength);
    for (auto _ : st) {
        v = sortInput();
        // The last iteration left a permutation here; restarting from 0, 1, 2... makes equal
        // values keep ascending indices.
        std::iota(idx.begin(), idx.end(), 0);
        // Only indices move, so v must stay unsorted until the gather: v = {3, 1, 2} gives idx =
        // {1, 2, 0} and sorted = {1, 2, 3}.
        std::stable_sort(idx.begin(), idx.end(), [&](int i, int j) { return v[i] < v[j]; });
        for (int k = 0; k < kSortLength; ++k) sorted[k] = v[idx[k]];
        v.swap(sorted);
        benchmark::DoNotOptimize(idx.data());
    }
    st.SetItemsProcessed(st.iterations() * kSortLength);
}

// The value is unused; the constant exists so that its initialiser runs the registrations.
const int registered = [] {
    registerPerIsa("Threshold_LTValGTVal_32f_C1R", twoSided);
    registerPerIsa("AlphaComp_8u_AC4", alphaComp);
    registerPerIsa("AlphaCompC_8u_C3R", alphaCompC);
    registerPerIsa("SortAscend_32f_I/2^20", sortAscend);
    registerPerIsa("SortIndexAscend_32f_I/2^20", sortIndexAscend);
    benchmark::RegisterBenchmark("std::stable_sort/2^20", stdStableSort)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("std::stable_sort index/2^20", stdStableSortIndex)->Unit(benchmark::kMicrosecond);
    return 0;
}();

}  // namespace

BENCHMARK_MAIN();
