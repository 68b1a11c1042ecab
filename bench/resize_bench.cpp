// Zoom-and-pan resizes per dispatch path, and cv::resize on the same images
// in the same run when OpenCV is found (single thread). Items are
// destination pixels, so items per second compare like with like.
//
//   down/2:1, 3:1, 4:1  1920x1080 into 960x540, 640x360, 480x270 (zoom 1:
//                       the area average) against INTER_AREA
//   up/smooth           1920x1080 into 3840x2160 with `smooth` (the B-spline
//                       cubic) against INTER_CUBIC
//   up/nearest          the same without `smooth` against INTER_NEAREST
//   call/64x64          a whole 64x64 -> 128x128 smooth call (plan, buffer,
//                       resample): its time per destination pixel
// and the prepared resizes (ResizeCubic_8u_C4R, ResizeNN_8u_C4R
// 1920x1080 -> 3840x2160, ResizeCenterNN_16u_C1R 3840x2160 -> 1920x1080, and
// whole 64x64 -> 128x128 calls, which show the per-call setup).
#include <pictorel/Pictorel.h>

#include "bench_util.h"

#if defined(PICTOREL_BENCH_HAVE_OPENCV)
#  include <opencv2/core.hpp>
#  include <opencv2/imgproc.hpp>
#endif

namespace {

using namespace pictorel::bench;

// Fills the image from a linear congruential generator whose state runs on from row to row. The
// seed is constant, so images of equal type and size get equal contents, and the OpenCV runs see
// the same source as the members. The width counts elements, channels included, not pixels or
// bytes.
template <class T>
void fillPattern(Image<T>& img, int widthElems, int height)
{
    std::uint32_t s = 12345;
    for (int y = 0; y < height; ++y) {
        // The step is in bytes, so the row address is formed on a byte pointer and only then cast
        // back to T; adding it to a T pointer would scale it by sizeof(T).
        T* row = reinterpret_cast<T*>(reinterpret_cast<unsigned char*>(img.data) +
                                      static_cast<std::ptrdiff_t>(y) * img.step);
        for (int x = 0; x < widthElems; ++x) {
            // The unsigned product wraps modulo 2^32, which is the generator's modulus. The
            // branches below take the upper bits because the low bits of such a generator repeat
            // with short periods.
            s = s * 1664525u + 1013904223u;
            if constexpr (sizeof(T) == 1)
                row[x] = static_cast<T>(s >> 24);
            else if constexpr (std::is_floating_point_v<T>)
                row[x] = static_cast<T>(static_cast<double>(s >> 8) / 16777216.0 * 255.0);
            else
                row[x] = static_cast<T>(s >> 16);
        }
    }
}

// Times one whole call of a zoom-and-pan member, with any setup it does inside. Member is deduced,
// so one body serves each pixel type whose function takes this argument list.
template <class T, int Channels, class Member>
void zoomBench(benchmark::State& st, Member member, int srcW, int srcH, int dstW, int dstH, bool smooth)
{
    // Image takes its width in bytes: 1920 pixels of four 8u channels and 1920 single floats both
    // give 7680. fillPattern below takes elements instead, 7680 and 1920 for these two.
    Image<T> src(srcW * Channels * static_cast<int>(sizeof(T)), srcH, 37);
    Image<T> dst(dstW * Channels * static_cast<int>(sizeof(T)), dstH, 0);
    fillPattern(src, srcW * Channels, srcH);
    for (auto _ : st) {
        member(src.data, src.step, srcW, srcH, dst.data, dst.step, dstW, dstH, 1.0f, 0, 0, smooth);
        benchmark::ClobberMemory();
    }
    // Destination pixels are counted whatever the source size, so a 3840x2160 result adds 8294400
    // items per iteration.
    st.SetItemsProcessed(st.iterations() * std::int64_t{dstW} * dstH);
}

#if defined(PICTOREL_BENCH_HAVE_OPENCV)
// The float test has to come first: a 4-byte type would otherwise fall through to CV_8U. Any
// 2-byte type is taken as unsigned.
template <class T>
constexpr int cvDepth()
{
    if constexpr (std::is_same_v<T, float>) return CV_32F;
    else if constexpr (sizeof(T) == 2) return CV_16U;
    else return CV_8U;
}

template <class T, int Channels>
void opencvBench(benchmark::State& st, int srcW, int srcH, int dstW, int dstH, int interpolation)
{
    // This setting is global to OpenCV and stays in force after the benchmark returns.
    cv::setNumThreads(1);
    Image<T> src(srcW * Channels * static_cast<int>(sizeof(T)), srcH, 37);
    Image<T> dst(dstW * Channels * static_cast<int>(sizeof(T)), dstH, 0);
    fillPattern(src, srcW * Channels, srcH);
    // Both Mat headers wrap the images' memory and step without copying, so src and dst must
    // outlive them.
    const cv::Mat s(srcH, srcW, CV_MAKETYPE(cvDepth<T>(), Channels), src.data, src.step);
    cv::Mat d(dstH, dstW, CV_MAKETYPE(cvDepth<T>(), Channels), dst.data, dst.step);
    for (auto _ : st) {
        // d already has the requested size and type, so resize keeps its buffer and writes into
        // dst with no allocation in the loop. The two zeros let it derive the scale factors from
        // the sizes.
        cv::resize(s, d, d.size(), 0, 0, interpolation);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations() * std::int64_t{dstW} * dstH);
}
#endif

struct Run {
    const char* name;
    int srcW, srcH, dstW, dstH;
    bool smooth;
    int cvInterpolation;  // cv::InterpolationFlags
};

template <class T, int Channels, class Member>
void registerType(const std::string& type, Member member)
{
    // Plain numbers rather than the cv names, so that the table also compiles when the OpenCV
    // headers are not included.
    constexpr int area = 3, cubic = 2, nearest = 0;  // INTER_AREA, INTER_CUBIC, INTER_NEAREST
    const Run runs[] = {
        {"down/2:1", 1920, 1080, 960, 540, false, area},
        {"down/3:1", 1920, 1080, 640, 360, false, area},
        {"down/4:1", 1920, 1080, 480, 270, false, area},
        {"up/smooth", 1920, 1080, 3840, 2160, true, cubic},
        {"up/nearest", 1920, 1080, 3840, 2160, false, nearest},
        {"call/64x64", 64, 64, 128, 128, true, cubic},
    };
    for (const Run& r : runs) {
        // The lambda runs long after registerType has returned, so it must hold r and member by
        // value; a reference into runs would dangle.
        registerPerIsa(type + "/" + r.name, [r, member](benchmark::State& st) {
            zoomBench<T, Channels>(st, member, r.srcW, r.srcH, r.dstW, r.dstH, r.smooth);
        });
#if defined(PICTOREL_BENCH_HAVE_OPENCV)
        // The temporary string may end with this statement because RegisterBenchmark stores its
        // own copy of the name.
        benchmark::RegisterBenchmark(("cv::resize/" + type + "/" + r.name).c_str(),
                                     [r](benchmark::State& st) {
                                         opencvBench<T, Channels>(st, r.srcW, r.srcH, r.dstW,
                                                                  r.dstH, r.cvInterpolation);
                                     })
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime();
#endif
        (void)area, (void)cubic, (void)nearest;
    }
}

// The counterpart of zoomBench for the prepared resizes. Here the source size precedes the source
// step, and there are no zoom, pan or smooth arguments.
template <class T, int Channels, class Member>
void specBench(benchmark::State& st, Member member, int srcW, int srcH, int dstW, int dstH)
{
    Image<T> src(srcW * Channels * static_cast<int>(sizeof(T)), srcH, 37);
    Image<T> dst(dstW * Channels * static_cast<int>(sizeof(T)), dstH, 0);
    fillPattern(src, srcW * Channels, srcH);
    for (auto _ : st) {
        member(src.data, srcW, srcH, src.step, dst.data, dst.step, dstW, dstH);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations() * std::int64_t{dstW} * dstH);
}

void registerSpec()
{
    struct Run {
        const char* name;
        int srcW, srcH, dstW, dstH;
    };
    // The three lambdas bring the members to the one signature specBench calls, fixing the
    // trailing arguments. They capture nothing, so copying them into the registered benchmarks is
    // cheap.
    const auto cubic = [](const Ipp8u* s, int sw, int sh, int ss, Ipp8u* d, int ds, int dw, int dh) {
        Pictorel::ResizeCubic_8u_C4R(s, sw, sh, ss, d, ds, dw, dh, 0, 0);
    };
    const auto nearest = [](const Ipp8u* s, int sw, int sh, int ss, Ipp8u* d, int ds, int dw, int dh) {
        Pictorel::ResizeNN_8u_C4R(s, sw, sh, ss, d, ds, dw, dh, 0, 0);
    };
    const auto centred = [](const Ipp16u* s, int sw, int sh, int ss, Ipp16u* d, int ds, int dw, int dh) {
        // The last two arguments are half the destination size: 960 and 540 for a 1920x1080
        // result, 64 and 64 for 128x128.
        Pictorel::ResizeCenterNN_16u_C1R(s, sw, sh, ss, d, ds, dw, dh, 0, 0, dw / 2, dh / 2);
    };
    for (const Run& r : {Run{"up", 1920, 1080, 3840, 2160}, Run{"call/64x64", 64, 64, 128, 128}}) {
        registerPerIsa(std::string("ResizeCubic_8u_C4R/") + r.name, [r, cubic](benchmark::State& st) {
            specBench<Ipp8u, 4>(st, cubic, r.srcW, r.srcH, r.dstW, r.dstH);
        });
        registerPerIsa(std::string("ResizeNN_8u_C4R/") + r.name, [r, nearest](benchmark::State& st) {
            specBench<Ipp8u, 4>(st, nearest, r.srcW, r.srcH, r.dstW, r.dstH);
        });
    }
    // A loop of its own because this member is measured shrinking a frame, while the two above are
    // measured enlarging one.
    for (const Run& r : {Run{"down", 3840, 2160, 1920, 1080}, Run{"call/64x64", 64, 64, 128, 128}})
        registerPerIsa(std::string("ResizeCenterNN_16u_C1R/") + r.name, [r, centred](benchmark::State& st) {
            specBench<Ipp16u, 1>(st, centred, r.srcW, r.srcH, r.dstW, r.dstH);
        });
}

// Registration happens as a side effect of initializing this constant, before main starts; the
// value itself carries nothing.
const int registered = [] {
    registerType<Ipp8u, 4>("Resize_8u_C4", &Pictorel::Resize_8u_C4);
    registerType<Ipp8u, 3>("Resize_8u_C3", &Pictorel::Resize_8u_C3);
    registerType<Ipp16u, 1>("Resize_16u_C1", &Pictorel::Resize_16u_C1);
    registerType<Ipp32f, 1>("Resize_32f_C1", &Pictorel::Resize_32f_C1);
    registerSpec();
    return 0;
}();

}  // namespace

BENCHMARK_MAIN();
