// Rotation and perspective warp in destination pixels per second at
// 1920x1080, per dispatch path: the members as they stand (a smoothed
// bicubic) and the platform operations with bilinear and nearest
// interpolation, and a float remap through the maps of the same rotation,
// with cv::warpAffine, cv::warpPerspective and cv::remap on the same frames
// in the same run when OpenCV is found (single thread). The in-place
// mirror and the float transposition at 4096x2160 against memcpy of the
// same frame (bytes: the frame read plus the frame written).
#include <cmath>

#include <pictorel/Pictorel.h>

#include "bench_util.h"
#include "platform/warp.h"

#if defined(PICTOREL_BENCH_HAVE_OPENCV)
#  include <opencv2/core.hpp>
#  include <opencv2/imgproc.hpp>
#endif

namespace {

using namespace pictorel::bench;

constexpr int kHdWidth = 1920;
constexpr int kHdHeight = 1080;
constexpr double kAngle = 30.0;
// A mild keystone that keeps most of the frame in view.
constexpr double kKeystone[3][3] = {{0.9, 0.05, 60}, {-0.03, 0.95, 40}, {0.00005, -0.00004, 1}};

// A frame with some texture, so that no pixel value is special.
void texture(Image<Ipp8u>& img, int widthBytes, int height)
{
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < widthBytes; ++x)
            img.data[static_cast<std::ptrdiff_t>(y) * img.step + x] = static_cast<Ipp8u>((x * 7 + y * 13) ^ (x >> 3));
}

void items(benchmark::State& st) { st.SetItemsProcessed(st.iterations() * std::int64_t{kHdWidth} * kHdHeight); }

void memcpyFrame4(benchmark::State& st) { memcpyFrame(st, 4); }
BENCHMARK(memcpyFrame4)->Unit(benchmark::kMicrosecond)->UseRealTime();

// One call per iteration on a textured 8u C4 frame: call(src, dst).
template <class Call>
void onFrame(benchmark::State& st, Call call)
{
    Image<Ipp8u> src(kHdWidth * 4, kHdHeight), dst(kHdWidth * 4, kHdHeight);
    texture(src, kHdWidth * 4, kHdHeight);
    for (auto _ : st) {
        call(src, dst);
        benchmark::ClobberMemory();
    }
    items(st);
}

constexpr IppiRect kWhole{0, 0, kHdWidth, kHdHeight};

void rotateCenter(benchmark::State& st)
{
    onFrame(st, [](const Image<Ipp8u>& src, Image<Ipp8u>& dst) {
        Pictorel::RotateCenter_8u_C4(src.data, src.step, dst.data, dst.step, kHdWidth, kHdHeight,
                                     static_cast<float>(kAngle));
    });
}

// The rotation about the frame's centre with the interpolation code given.
void rotateCode(benchmark::State& st, int interpolation)
{
    onFrame(st, [interpolation](const Image<Ipp8u>& src, Image<Ipp8u>& dst) {
        ippiRotateCenter_8u_C4R(src.data, IppiSize{kHdWidth, kHdHeight}, src.step, kWhole, dst.data, dst.step,
                                kWhole, kAngle, kHdWidth * 0.5, kHdHeight * 0.5, interpolation);
    });
}

void warpPerspective(benchmark::State& st)
{
    onFrame(st, [](const Image<Ipp8u>& src, Image<Ipp8u>& dst) {
        Pictorel::WarpPerspective_8u_C4R(src.data, kHdWidth, kHdHeight, src.step, 0, 0, kHdWidth, kHdHeight, dst.data,
                                         dst.step, 0, 0, kHdWidth, kHdHeight, kKeystone);
    });
}

void warpCode(benchmark::State& st, int interpolation)
{
    onFrame(st, [interpolation](const Image<Ipp8u>& src, Image<Ipp8u>& dst) {
        ippiWarpPerspective_8u_C4R(src.data, IppiSize{kHdWidth, kHdHeight}, src.step, kWhole, dst.data, dst.step,
                                   kWhole, kKeystone, interpolation);
    });
}

// The maps of the 30-degree rotation about the frame's centre, in floats.
struct RotationMaps {
    Image<Ipp32f> x{kHdWidth * 4, kHdHeight}, y{kHdWidth * 4, kHdHeight};
    RotationMaps()
    {
        const double a = kAngle * 3.14159265358979323846 / 180.0, c = std::cos(a), s = std::sin(a);
        for (int v = 0; v < kHdHeight; ++v) {
            Ipp32f* mx = reinterpret_cast<Ipp32f*>(reinterpret_cast<Ipp8u*>(x.data) + std::ptrdiff_t{v} * x.step);
            Ipp32f* my = reinterpret_cast<Ipp32f*>(reinterpret_cast<Ipp8u*>(y.data) + std::ptrdiff_t{v} * y.step);
            for (int u = 0; u < kHdWidth; ++u) {
                const double du = u - kHdWidth * 0.5, dv = v - kHdHeight * 0.5;
                mx[u] = static_cast<Ipp32f>(c * du - s * dv + kHdWidth * 0.5);
                my[u] = static_cast<Ipp32f>(s * du + c * dv + kHdHeight * 0.5);
            }
        }
    }
};

void remap(benchmark::State& st)
{
    Image<Ipp32f> src(kHdWidth * 4, kHdHeight), dst(kHdWidth * 4, kHdHeight);
    const RotationMaps maps;
    for (auto _ : st) {
        Pictorel::Remap_32f_C1R(src.data, kHdWidth, kHdHeight, src.step, 0, 0, kHdWidth, kHdHeight, maps.x.data,
                                maps.x.step, maps.y.data, maps.y.step, dst.data, dst.step, kHdWidth, kHdHeight, true);
        benchmark::ClobberMemory();
    }
    items(st);
}

#if defined(PICTOREL_BENCH_HAVE_OPENCV)
void opencvRemap(benchmark::State& st)
{
    cv::setNumThreads(1);
    Image<Ipp32f> src(kHdWidth * 4, kHdHeight), dst(kHdWidth * 4, kHdHeight);
    const RotationMaps maps;
    const cv::Mat s(kHdHeight, kHdWidth, CV_32FC1, src.data, src.step);
    cv::Mat d(kHdHeight, kHdWidth, CV_32FC1, dst.data, dst.step);
    const cv::Mat mx(kHdHeight, kHdWidth, CV_32FC1, maps.x.data, maps.x.step);
    const cv::Mat my(kHdHeight, kHdWidth, CV_32FC1, maps.y.data, maps.y.step);
    for (auto _ : st) {
        cv::remap(s, d, mx, my, cv::INTER_LINEAR, cv::BORDER_TRANSPARENT);
        benchmark::ClobberMemory();
    }
    items(st);
}

// The same rotation (destination to source: the inverse of the rotation by
// the angle about the centre) and the same keystone.
void opencvWarp(benchmark::State& st, bool perspective, int interpolation)
{
    cv::setNumThreads(1);
    Image<Ipp8u> src(kHdWidth * 4, kHdHeight), dst(kHdWidth * 4, kHdHeight);
    texture(src, kHdWidth * 4, kHdHeight);
    const cv::Mat s(kHdHeight, kHdWidth, CV_8UC4, src.data, src.step);
    cv::Mat d(kHdHeight, kHdWidth, CV_8UC4, dst.data, dst.step);
    const double a = kAngle * 3.14159265358979323846 / 180.0, c = std::cos(a), sn = std::sin(a);
    const double xc = kHdWidth * 0.5, yc = kHdHeight * 0.5;
    const cv::Mat affine = (cv::Mat_<double>(2, 3) << c, -sn, xc - c * xc + sn * yc, sn, c, yc - sn * xc - c * yc);
    cv::Mat keystone(3, 3, CV_64F);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) keystone.at<double>(i, j) = kKeystone[i][j];
    for (auto _ : st) {
        if (perspective)
            cv::warpPerspective(s, d, keystone, d.size(), interpolation, cv::BORDER_TRANSPARENT);
        else
            cv::warpAffine(s, d, affine, d.size(), interpolation | cv::WARP_INVERSE_MAP, cv::BORDER_TRANSPARENT);
        benchmark::ClobberMemory();
    }
    items(st);
}
#endif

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
    registerPerIsa("RotateCenter_8u_C4R/1920x1080/30deg/linear", [](benchmark::State& st) { rotateCode(st, 2); });
    registerPerIsa("RotateCenter_8u_C4R/1920x1080/30deg/nearest", [](benchmark::State& st) { rotateCode(st, 1); });
    registerPerIsa("WarpPerspective_8u_C4R/1920x1080", warpPerspective);
    registerPerIsa("WarpPerspective_8u_C4R/1920x1080/linear", [](benchmark::State& st) { warpCode(st, 2); });
    registerPerIsa("Remap_32f_C1R/1920x1080/30deg/linear", remap);
#if defined(PICTOREL_BENCH_HAVE_OPENCV)
    benchmark::RegisterBenchmark("cv::remap/32f/1920x1080/30deg/linear", opencvRemap)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
    const struct {
        const char* name;
        bool perspective;
        int interpolation;
    } cvCases[] = {{"cv::warpAffine/1920x1080/30deg/cubic", false, cv::INTER_CUBIC},
                   {"cv::warpAffine/1920x1080/30deg/linear", false, cv::INTER_LINEAR},
                   {"cv::warpAffine/1920x1080/30deg/nearest", false, cv::INTER_NEAREST},
                   {"cv::warpPerspective/1920x1080/cubic", true, cv::INTER_CUBIC},
                   {"cv::warpPerspective/1920x1080/linear", true, cv::INTER_LINEAR}};
    for (const auto& c : cvCases)
        benchmark::RegisterBenchmark(c.name, [c](benchmark::State& st) { opencvWarp(st, c.perspective, c.interpolation); })
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime();
#endif
    registerPerIsa("Mirror_8u_C4I/4096x2160/both", mirror);
    registerPerIsa("Transpose_32f_C1R/4096x2160", transpose);
    return 0;
}();

}  // namespace

BENCHMARK_MAIN();
