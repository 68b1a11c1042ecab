// Colour conversions and the in-place colour twist on a 1920x1080 frame,
// against memcpy of a three-channel 8u frame of that size in the same run.
// Items processed are pixels; bytes processed are the bytes read plus
// written of the operands (the in-place twist counts those of its
// out-of-place form, its temporary copy being its own cost).
#include <cstring>
#include <vector>

#include <pictorel/Pictorel.h>

#include "bench_util.h"

namespace {

using namespace pictorel::bench;

constexpr int kW = 1920;
constexpr int kH = 1080;
constexpr std::int64_t kPixels = std::int64_t{kW} * kH;

void memcpyRgb(benchmark::State& st)
{
    Image<Ipp8u> src(kW * 3, kH), dst(kW * 3, kH);
    const std::size_t bytes = static_cast<std::size_t>(src.step) * kH;
    for (auto _ : st) {
        std::memcpy(dst.data, src.data, bytes);
        benchmark::DoNotOptimize(dst.data);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations() * kPixels);
    st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * 2 * bytes));
}
BENCHMARK(memcpyRgb)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A three-channel to three-channel conversion.
template <bool (*Convert)(const unsigned char*, int, unsigned char*, int, int, int)>
void threeChannel(benchmark::State& st)
{
    Image<Ipp8u> src(kW * 3, kH, 0x9B), dst(kW * 3, kH);
    for (auto _ : st) {
        Convert(src.data, src.step, dst.data, dst.step, kW, kH);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations() * kPixels);
    st.SetBytesProcessed(st.iterations() * 6 * kPixels);
}

void yuv420ToRgb(benchmark::State& st)
{
    std::vector<Ipp8u> y(static_cast<std::size_t>(kPixels), 0x6E), u(static_cast<std::size_t>(kPixels / 4), 0x50),
        v(u.size(), 0xA0), rgb(static_cast<std::size_t>(3 * kPixels));
    const unsigned char* planes[3] = {y.data(), u.data(), v.data()};
    for (auto _ : st) {
        Pictorel::YUV420ToRGB_8u_P3C3(planes, rgb.data(), kW, kH);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations() * kPixels);
    st.SetBytesProcessed(st.iterations() * kPixels * 9 / 2);
}

void yuv422ToRgb(benchmark::State& st)
{
    Image<Ipp8u> src(kW * 2, kH, 0x6E), dst(kW * 3, kH);
    for (auto _ : st) {
        Pictorel::YUV422ToRGB_8u_C2C3R(src.data, src.step, dst.data, dst.step, kW, kH);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations() * kPixels);
    st.SetBytesProcessed(st.iterations() * 5 * kPixels);
}

// The twist of a frame of varied pixels (a pseudo-random byte pattern),
// and of the flat frame 0x42 everywhere, where the third row's sum falls on
// 66.5 in every pixel. The matrix of short decimals puts many sums within a
// hair of a half-integer, which the float lanes leave to the double sums;
// the matrix of four-digit coefficients puts few there. Each run restores
// the frame first, outside the timing.
template <bool Flat, bool FourDigits>
void colorTwistInPlace(benchmark::State& st)
{
    Image<Ipp8u> img(kW * 3, kH, 0x42), frame(kW * 3, kH, 0x42);
    if constexpr (!Flat) {
        std::uint32_t x = 12345;
        for (int y = 0; y < kH; ++y)
            for (int i = 0; i < kW * 3; ++i) {
                x = x * 1664525u + 1013904223u;
                frame.data[static_cast<std::ptrdiff_t>(y) * frame.step + i] = static_cast<Ipp8u>(x >> 24);
            }
    }
    const float decimals[3][4] = {{0.9f, 0.1f, 0.0f, 2.0f}, {0.05f, 0.9f, 0.05f, -1.0f}, {0.0f, 0.2f, 0.8f, 0.5f}};
    const float digits[3][4] = {{0.8719f, 0.1337f, 0.0123f, 2.371f},
                                {0.0571f, 0.8893f, 0.0531f, -1.173f},
                                {0.0117f, 0.2139f, 0.7717f, 0.4123f}};
    const auto& twist = FourDigits ? digits : decimals;
    for (auto _ : st) {
        st.PauseTiming();
        std::memcpy(img.data, frame.data, static_cast<std::size_t>(img.step) * kH);
        st.ResumeTiming();
        Pictorel::ColorTwist32f_8u_C3IR(img.data, img.step, kW, kH, twist);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations() * kPixels);
    st.SetBytesProcessed(st.iterations() * 6 * kPixels);
}

const int registered = [] {
    registerPerIsa("RGBToYCbCr_8u_C3R", threeChannel<&Pictorel::RGBToYCbCr_8u_C3R>);
    registerPerIsa("YCbCrToRGB_8u_C3R", threeChannel<&Pictorel::YCbCrToRGB_8u_C3R>);
    registerPerIsa("YUV422ToRGB_8u_C2C3R", yuv422ToRgb);
    registerPerIsa("YUV420ToRGB_8u_P3C3", yuv420ToRgb);
    registerPerIsa("ColorTwist32f_8u_C3IR", colorTwistInPlace<false, false>);
    registerPerIsa("ColorTwist32f_8u_C3IR_flat", colorTwistInPlace<true, false>);
    registerPerIsa("ColorTwist32f_8u_C3IR_four_digits", colorTwistInPlace<false, true>);
    return 0;
}();

}  // namespace

BENCHMARK_MAIN();
