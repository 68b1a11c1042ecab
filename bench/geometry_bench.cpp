// Rotation and perspective warp in destination pixels per second at
// 1920x1080; the in-place mirror and the float transposition at 4096x2160
// against memcpy of the same frame (bytes: the frame read plus the frame
// written), per dispatch path.
#include <pictorel/Pictorel.h>

#include "bench_util.h"

namespace {

using namespace pictorel::bench;

constexpr int kHdWidth = 1920;
constexpr int kHdHeight = 1080;

void memcpyFrame4(benchmark::State& st) { memcpyFrame(st, 4); }
BENCHMARK(memcpyFrame4)->Unit(benchmark::kMicrosecond)->UseRealTime();

void rotateCenter(benchmark::State& st)
{
    Image<Ipp8u> src(kHdWidth * 4, kHdHeight, 7), dst(kHdWidth * 4, kHdHeight);
    for (auto _ : st) {
        Pictorel::RotateCenter_8u_C4(src.data, src.step, dst.data, dst.step, kHdWidth, kHdHeight, 30.0f);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations() * std::int64_t{kHdWidth} * kHdHeight);
}

void warpPerspective(benchmark::State& st)
{
    Image<Ipp8u> src(kHdWidth * 4, kHdHeight, 7), dst(kHdWidth * 4, kHdHeight);
    // A mild keystone that keeps most of the frame in view.
    const double coeffs[3][3] = {{0.9, 0.05, 60}, {-0.03, 0.95, 40}, {0.00005, -0.00004, 1}};
    for (auto _ : st) {
        Pictorel::WarpPerspective_8u_C4R(src.data, kHdWidth, kHdHeight, src.step, 0, 0, kHdWidth, kHdHeight, dst.data,
                                         dst.step, 0, 0, kHdWidth, kHdHeight, coeffs);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations() * std::int64_t{kHdWidth} * kHdHeight);
}

void mirror(benchmark::State& st)
{
    Image<Ipp8u> img(kWidth * 4, kHeight);
    for (auto _ : st) {
        Pictorel::Mirror_8u_C4I(img.data, img.step, kWidth, kHeight, 3);
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * 2 * std::int64_t{img.step} * kHeight);
}

void transpose(benchmark::State& st)
{
    Image<Ipp32f> src(kWidth * 4, kHeight), dst(kHeight * 4, kWidth);
    for (auto _ : st) {
        Pictorel::Transpose_32f_C1R(src.data, src.step, dst.data, dst.step, kWidth, kHeight);
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * 2 * std::int64_t{kWidth * 4} * kHeight);
}

const int registered = [] {
    registerPerIsa("RotateCenter_8u_C4/1920x1080/30deg", rotateCenter);
    registerPerIsa("WarpPerspective_8u_C4R/1920x1080", warpPerspective);
    registerPerIsa("Mirror_8u_C4I/4096x2160/both", mirror);
    registerPerIsa("Transpose_32f_C1R/4096x2160", transpose);
    return 0;
}();

}  // namespace

BENCHMARK_MAIN();
