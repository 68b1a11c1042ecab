// Zoom-and-pan resizes between 1920x1080 and 3840x2160, per dispatch path.
// Items are destination pixels.
#include <pictorel/Pictorel.h>

#include "bench_util.h"

namespace {

using namespace pictorel::bench;

constexpr int kSmallW = 1920, kSmallH = 1080, kLargeW = 3840, kLargeH = 2160;

// zoom 1 fits the source width onto the destination: 2x up or 2x down. Going
// down is always the area average; going up is nearest neighbour or, with
// `smooth`, the smoothing cubic.
template <class T, int Channels, class Member>
void zoomBench(benchmark::State& st, Member member, int srcW, int srcH, int dstW, int dstH, bool smooth)
{
    Image<T> src(srcW * Channels * static_cast<int>(sizeof(T)), srcH, 37);
    Image<T> dst(dstW * Channels * static_cast<int>(sizeof(T)), dstH, 0);
    for (auto _ : st) {
        member(src.data, src.step, srcW, srcH, dst.data, dst.step, dstW, dstH, 1.0f, 0, 0, smooth);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations() * std::int64_t{dstW} * dstH);
}

const int registered = [] {
    struct Run {
        const char* name;
        int srcW, srcH, dstW, dstH;
        bool smooth;
    };
    const Run runs[] = {
        {"up/nearest", kSmallW, kSmallH, kLargeW, kLargeH, false},
        {"up/smooth", kSmallW, kSmallH, kLargeW, kLargeH, true},
        {"down/super", kLargeW, kLargeH, kSmallW, kSmallH, false},
    };
    for (const Run& r : runs) {
        registerPerIsa(std::string("Resize_8u_C4/") + r.name, [r](benchmark::State& st) {
            zoomBench<Ipp8u, 4>(st, &Pictorel::Resize_8u_C4, r.srcW, r.srcH, r.dstW, r.dstH, r.smooth);
        });
        registerPerIsa(std::string("Resize_32f_C1/") + r.name, [r](benchmark::State& st) {
            zoomBench<Ipp32f, 1>(st, &Pictorel::Resize_32f_C1, r.srcW, r.srcH, r.dstW, r.dstH, r.smooth);
        });
    }
    return 0;
}();

}  // namespace

BENCHMARK_MAIN();
