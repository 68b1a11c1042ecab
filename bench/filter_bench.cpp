// Filters on a 4096x2160 frame, per dispatch path, in megapixels per second
// (counter MP/s), against memcpy of the frame in the same run. Sources of the
// margin-reading filters carry the margin their kernel reaches.
#include <vector>

#include <pictorel/Pictorel.h>

#include "bench_util.h"

namespace {

using namespace pictorel::bench;

// Call it after the timed loop, when the iteration count is final. One iteration is 4096 * 2160 =
// 8847360 pixels, or 8.84736 MP, so an iteration of 4 ms reports about 2212 MP/s.
void setRate(benchmark::State& st)
{
    st.counters["MP/s"] = benchmark::Counter(static_cast<double>(st.iterations()) * kWidth * kHeight / 1e6,
                                             benchmark::Counter::kIsRate);
}

// A frame with `margin` pixels on every side; `origin` is its first region pixel.
template <class T>
struct Framed {
    // Held as bytes whatever T is, because the width passed to Image and the step are both in
    // bytes.
    Image<Ipp8u> image;
    int margin, channels;
    // The image is initialised before margin and channels, as it is declared first, so its size is
    // computed from the parameters and not from the members. Margin 2 with one float channel gives
    // rows of 4100 * 4 = 16400 bytes and 2164 rows.
    Framed(int margin_, int channels_, unsigned char fill)
        : image(static_cast<int>((kWidth + 2 * margin_) * channels_ * sizeof(T)), kHeight + 2 * margin_, fill),
          margin(margin_), channels(channels_)
    {
    }
    // The rows are skipped in bytes, before the cast, and the columns in elements of T, after it.
    // Margin 2 with one float channel lands 2 * step + 8 bytes into the image; margin 1 with three
    // 8u channels lands step + 3 bytes in.
    T* origin()
    {
        return reinterpret_cast<T*>(image.data + static_cast<std::ptrdiff_t>(image.step) * margin) + margin * channels;
    }
    int step() const { return image.step; }
};

void memcpy32f(benchmark::State& st) { memcpyFrame(st, 4); setRate(st); }

void filter32f5x5(benchmark::State& st)
{
    // A 5x5 kernel anchored at (2, 2) reaches two pixels to each side, which is the margin asked
    // for here; a larger kernel or another anchor needs a margin to match.
    Framed<Ipp32f> src(2, 1, 0x3f);
    Image<Ipp32f> dst(kWidth * 4, kHeight);
    std::vector<float> k(25);
    // Coefficients run from 0.01 to 0.25, all different, so the kernel is neither symmetric nor
    // the product of a row and a column.
    for (int i = 0; i < 25; ++i) k[i] = 0.01f * (i + 1);
    for (auto _ : st) {
        Pictorel::Filter_32f_C1(src.origin(), src.step(), dst.data, dst.step, kWidth, kHeight, k.data(), 5, 5, 2, 2);
        benchmark::ClobberMemory();
    }
    setRate(st);
}

void gauss5x5_16u(benchmark::State& st)
{
    Framed<Ipp16u> src(2, 1, 0x41);
    Image<Ipp16u> dst(kWidth * 2, kHeight);
    for (auto _ : st) {
        Pictorel::FilterGauss5x5_16u_C1R(src.origin(), src.step(), dst.data, dst.step, kWidth, kHeight);
        benchmark::ClobberMemory();
    }
    setRate(st);
}

void lowpass3x3_8uC3(benchmark::State& st)
{
    Framed<Ipp8u> src(1, 3, 0x41);
    Image<Ipp8u> dst(kWidth * 3, kHeight);
    for (auto _ : st) {
        Pictorel::FilterLowpass3x3_8u_C3R(src.origin(), src.step(), dst.data, dst.step, kWidth, kHeight);
        benchmark::ClobberMemory();
    }
    setRate(st);
}

void sobelNegVertBorder3x3(benchmark::State& st)
{
    Image<Ipp32f> src(kWidth * 4, kHeight, 0x3f), dst(kWidth * 4, kHeight);
    int size = 0;
    Pictorel::FilterSobelNegVertGetBufferSize3x3_32f_C1R(kWidth, kHeight, &size);
    // The work buffer is sized and allocated once, outside the timed loop, and reused by each
    // iteration, so the rate leaves out the allocation.
    std::vector<unsigned char> buf(size);
    for (auto _ : st) {
        Pictorel::FilterSobelNegVertBorder3x3_32f_C1R(src.data, src.step, dst.data, dst.step, kWidth, kHeight,
                                                      buf.data());
        benchmark::ClobberMemory();
    }
    setRate(st);
}

void gaussBorder7(benchmark::State& st)
{
    Image<Ipp32f> src(kWidth * 4, kHeight, 0x3f), dst(kWidth * 4, kHeight);
    int size = 0;
    // The kernel size 7 given here must stay the same as the one passed to the filter below, since
    // the buffer is sized from it.
    Pictorel::FilterGaussGetBufferSize_32f_C1(kWidth, kHeight, 7, &size);
    std::vector<unsigned char> buf(size);
    for (auto _ : st) {
        Pictorel::FilterGaussBorder_32f_C1R(src.data, src.step, dst.data, dst.step, kWidth, kHeight, 7, 1.5f,
                                            buf.data());
        benchmark::ClobberMemory();
    }
    setRate(st);
}

const bool registered = [] {
    benchmark::RegisterBenchmark("memcpy_32f_frame", memcpy32f)->Unit(benchmark::kMicrosecond)->UseRealTime();
    registerPerIsa("Filter_32f_C1_5x5", filter32f5x5);
    registerPerIsa("FilterGauss5x5_16u_C1R", gauss5x5_16u);
    registerPerIsa("FilterLowpass3x3_8u_C3R", lowpass3x3_8uC3);
    registerPerIsa("FilterSobelNegVertBorder3x3_32f_C1R", sobelNegVertBorder3x3);
    registerPerIsa("FilterGaussBorder_32f_C1R_7", gaussBorder7);
    return true;
}();

// ---- median, Wiener, Canny, morphology and flood fill --------------------------------

void memcpy8u(benchmark::State& st) { memcpyFrame(st, 1); setRate(st); }

// Side / 2 rounds down, so 3 gives 1 and 5 gives 2; it serves as both the margin and the anchor,
// which keeps an odd window inside the allocated frame.
template <int Side>
void median(benchmark::State& st)
{
    Framed<Ipp32f> src(Side / 2, 1, 0x3f);
    Image<Ipp32f> dst(kWidth * 4, kHeight);
    // Varied values, so that the selection does real work.
    for (int y = 0; y < kHeight + 2 * (Side / 2); ++y) {
        // The fill starts at the image's own first byte, not at origin(), so the margins get
        // varied values too.
        float* r = reinterpret_cast<float*>(src.image.data + static_cast<std::ptrdiff_t>(src.image.step) * y);
        // Values are whole numbers from 0 to 999. The largest sum, at x = 4099 and y = 2163, is
        // 258988808, which fits an int.
        for (int x = 0; x < kWidth + 2 * (Side / 2); ++x) r[x] = static_cast<float>((x * 7919 + y * 104729) % 1000);
    }
    for (auto _ : st) {
        Pictorel::FilterMedian_32f_C1(src.origin(), src.step(), dst.data, dst.step, kWidth, kHeight, Side, Side,
                                      Side / 2, Side / 2);
        benchmark::ClobberMemory();
    }
    setRate(st);
}

void wiener5x5(benchmark::State& st)
{
    Framed<Ipp32f> src(2, 1, 0x3e);
    Image<Ipp32f> dst(kWidth * 4, kHeight);
    int size = 0;
    Pictorel::FilterWienerGetBufferSize(kWidth, kHeight, 5, 5, 1, &size);
    std::vector<unsigned char> buf(size);
    float noise = 0.01f;
    for (auto _ : st) {
        Pictorel::FilterWiener_32f_C1(src.origin(), src.step(), dst.data, dst.step, kWidth, kHeight, 5, 5, 2, 2,
                                      &noise, buf.data());
        benchmark::ClobberMemory();
    }
    setRate(st);
}

void canny(benchmark::State& st)
{
    // Derivatives of a pattern of rings, from the bordered Sobel filters.
    Image<Ipp32f> img(kWidth * 4, kHeight), dx(kWidth * 4, kHeight), dy(kWidth * 4, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        float* r = reinterpret_cast<float*>(reinterpret_cast<Ipp8u*>(img.data) + static_cast<std::ptrdiff_t>(img.step) * y);
        for (int x = 0; x < kWidth; ++x) {
            // The pattern repeats in tiles of 256x256, with coordinates from -128 to 127 about
            // each tile's centre.
            const int cx = x % 256 - 128, cy = y % 256 - 128;
            // Integer division turns the squared radius into a ring number, and odd rings are
            // bright. On the axis, radius 0 gives ring 0 (50), radius 30 gives 900 / 900 = 1 (200)
            // and radius 43 gives 1849 / 900 = 2 (50).
            r[x] = ((cx * cx + cy * cy) / 900) % 2 ? 200.f : 50.f;
        }
    }
    int size = 0;
    Pictorel::FilterSobelNegVertGetBufferSize3x3_32f_C1R(kWidth, kHeight, &size);
    std::vector<unsigned char> sobel(size);
    Pictorel::FilterSobelNegVertBorder3x3_32f_C1R(img.data, img.step, dx.data, dx.step, kWidth, kHeight, sobel.data());
    Pictorel::FilterSobelHorizBorder3x3_32f_C1R(img.data, img.step, dy.data, dy.step, kWidth, kHeight, sobel.data());
    Image<Ipp8u> edges(kWidth, kHeight);
    // size can be overwritten here because the Sobel buffer has already been allocated from its
    // old value.
    Pictorel::CannyGetSize(kWidth, kHeight, &size);
    std::vector<unsigned char> buf(size);
    for (auto _ : st) {
        // A straight step from 50 to 200 gives a 3x3 Sobel response of 4 * 150 = 600, above both
        // thresholds, so the rings yield edges to trace.
        Pictorel::Canny_32f8u_C1(dx.data, dx.step, dy.data, dy.step, edges.data, edges.step, kWidth, kHeight, 100.f,
                                 300.f, buf.data());
        benchmark::ClobberMemory();
    }
    setRate(st);
}

void dilate(benchmark::State& st)
{
    Image<Ipp8u> src(kWidth, kHeight, 0x41), dst(kWidth, kHeight);
    for (auto _ : st) {
        Pictorel::Dilate3x3_8u_C1(src.data, src.step, dst.data, dst.step, kWidth, kHeight);
        benchmark::ClobberMemory();
    }
    setRate(st);
    st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations()) * 2 * kWidth * kHeight);
}

// Dilating a flat frame leaves it flat, so each iteration sees the same input although the image
// is never restored.
void dilateInPlace(benchmark::State& st)
{
    Image<Ipp8u> img(kWidth, kHeight, 0x41);
    for (auto _ : st) {
        Pictorel::Dilate3x3_8u_C1I(img.data, img.step, kWidth, kHeight);
        benchmark::ClobberMemory();
    }
    setRate(st);
    st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations()) * 2 * kWidth * kHeight);
}

void floodFillWhole(benchmark::State& st)
{
    Image<Ipp8u> img(kWidth, kHeight, 0);
    int size = 0;
    Pictorel::FloodFillGetSize(kWidth, kHeight, &size);
    std::vector<unsigned char> buf(size);
    unsigned char v = 1;
    for (auto _ : st) {
        Pictorel::FloodFill_8Con_8u_C1IR(img.data, img.step, kWidth, kHeight, kWidth / 2, kHeight / 2, v, buf.data());
        // Flipping v between 1 and 0 keeps the fill value different from the frame. The first
        // iteration turns 0 into 1, the next 1 into 0, and each time the whole frame is one region
        // around the seed. With a fixed v, later iterations would find the frame already filled.
        v = static_cast<unsigned char>(1 - v);
        benchmark::ClobberMemory();
    }
    setRate(st);
}

// Initialisers in one source file run in order of definition, so these entries are registered
// after those of the first list.
const bool registeredEdges = [] {
    benchmark::RegisterBenchmark("memcpy_8u_frame", memcpy8u)->Unit(benchmark::kMicrosecond)->UseRealTime();
    registerPerIsa("FilterMedian_32f_C1_3x3", median<3>);
    registerPerIsa("FilterMedian_32f_C1_5x5", median<5>);
    registerPerIsa("FilterWiener_32f_C1_5x5", wiener5x5);
    registerPerIsa("Canny_32f8u_C1", canny);
    registerPerIsa("Dilate3x3_8u_C1", dilate);
    registerPerIsa("Dilate3x3_8u_C1I", dilateInPlace);
    registerPerIsa("FloodFill_8Con_8u_C1IR_whole", floodFillWhole);
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
