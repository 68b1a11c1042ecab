// Median filter (see platform/median.h).
//
// Floats are compared as integer keys that order them totally: the bits,
// with the magnitude bits flipped for negative values (so -0 < +0), and
// every NaN as the largest key. Windows of up to kMaxNetwork values run a
// selection network across the pixels of a row chunk: one array of keys per
// window cell, each comparator an elementwise min and max of two arrays (a
// Batcher odd-even merge sort, pruned to the comparators that lead to the
// median's place). Larger windows select each median with nth_element in
// scratch memory of their own. 3x3 windows sort each column once instead.
#include "platform/kernels/kernel.h"

#include <algorithm>

#include "platform/median.h"
#include "platform/memory.h"

namespace PICTOREL_ISA_NAMESPACE {
namespace {

using namespace pictorel::platform;

constexpr std::int32_t kNanKey = std::numeric_limits<std::int32_t>::max();

inline std::int32_t keyOf(float v)
{
    std::int32_t b;
    std::memcpy(&b, &v, 4);
    const std::int32_t k = b ^ ((b >> 31) & 0x7FFFFFFF);
    return v != v ? kNanKey : k;
}
inline float valueOf(std::int32_t k)
{
    const std::int32_t b = k == kNanKey ? 0x7FC00000 : (k ^ ((k >> 31) & 0x7FFFFFFF));
    float v;
    std::memcpy(&v, &b, 4);
    return v;
}

constexpr int kMaxNetwork = 49;
constexpr int kLanes = 64;

struct Comparator {
    std::uint8_t a, b;
};

// Batcher's odd-even merge sort of n <= 64 values (as a network on 64 wires
// whose wires n.. hold +infinity), keeping the comparators that can move a
// value into wire `target`. Returns their count.
int medianNetwork(int n, int target, Comparator* out)
{
    int p2 = 1;
    while (p2 < n) p2 <<= 1;
    static constexpr int kMaxComparators = 543;  // the full network on 64 wires
    Comparator all[kMaxComparators];
    int count = 0;
    for (int p = 1; p < p2; p <<= 1)
        for (int k = p; k >= 1; k >>= 1)
            for (int j = k % p; j + k < p2; j += 2 * k)
                for (int i = 0; i < k && i + j + k < p2; ++i) {
                    const int a = i + j, b = i + j + k;
                    if (a / (2 * p) == b / (2 * p) && b < n)
                        all[count++] = Comparator{static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b)};
                }
    bool needed[64] = {};
    bool keep[kMaxComparators] = {};
    needed[target] = true;
    for (int c = count - 1; c >= 0; --c)
        if (needed[all[c].a] || needed[all[c].b]) {
            needed[all[c].a] = needed[all[c].b] = true;
            keep[c] = true;
        }
    int kept = 0;
    for (int c = 0; c < count; ++c)
        if (keep[c]) out[kept++] = all[c];
    return kept;
}

void medianByNetwork(const Ipp32f* pSrc, int srcStep, Ipp32f* pDst, int dstStep, IppiSize roi,
                     IppiSize mask, IppiPoint anchor)
{
    const int n = mask.width * mask.height;
    Comparator network[543];
    const int comparators = medianNetwork(n, (n - 1) / 2, network);
    // Lanes past a row's end are compared too; they hold defined keys.
    alignas(64) std::int32_t keys[kMaxNetwork][kLanes];
    std::memset(keys, 0, sizeof keys);
    for (int y = 0; y < roi.height; ++y) {
        Ipp32f* __restrict d = rowAt(pDst, dstStep, y);
        for (int x0 = 0; x0 < roi.width; x0 += kLanes) {
            const int len = roi.width - x0 < kLanes ? roi.width - x0 : kLanes;
            for (int j = 0; j < mask.height; ++j) {
                const Ipp32f* __restrict s = rowAt(pSrc, srcStep, y - anchor.y + j) + (x0 - anchor.x);
                for (int i = 0; i < mask.width; ++i) {
                    std::int32_t* __restrict k = keys[j * mask.width + i];
                    for (int l = 0; l < len; ++l) k[l] = keyOf(s[i + l]);
                }
            }
            for (int c = 0; c < comparators; ++c) {
                std::int32_t* __restrict a = keys[network[c].a];
                std::int32_t* __restrict b = keys[network[c].b];
                for (int l = 0; l < kLanes; ++l) {
                    const std::int32_t lo = a[l] < b[l] ? a[l] : b[l];
                    const std::int32_t hi = a[l] < b[l] ? b[l] : a[l];
                    a[l] = lo;
                    b[l] = hi;
                }
            }
            const std::int32_t* __restrict m = keys[(n - 1) / 2];
            for (int l = 0; l < len; ++l) d[x0 + l] = valueOf(m[l]);
        }
    }
}

// 3x3 windows: each source column of the window's three rows sorted once
// (low, middle, high), shared by the three windows that contain it; the
// median of a window is then the median of the largest of its three lows,
// the median of its middles and the smallest of its highs.
void median3x3(const Ipp32f* pSrc, int srcStep, Ipp32f* pDst, int dstStep, IppiSize roi, IppiPoint anchor)
{
    alignas(64) std::int32_t lo[kLanes + 2], mid[kLanes + 2], hi[kLanes + 2];
    auto smaller = [](std::int32_t a, std::int32_t b) { return a < b ? a : b; };
    auto larger = [](std::int32_t a, std::int32_t b) { return a < b ? b : a; };
    for (int y = 0; y < roi.height; ++y) {
        const Ipp32f* __restrict r0 = rowAt(pSrc, srcStep, y - anchor.y) - anchor.x;
        const Ipp32f* __restrict r1 = rowAt(pSrc, srcStep, y - anchor.y + 1) - anchor.x;
        const Ipp32f* __restrict r2 = rowAt(pSrc, srcStep, y - anchor.y + 2) - anchor.x;
        Ipp32f* __restrict d = rowAt(pDst, dstStep, y);
        for (int x0 = 0; x0 < roi.width; x0 += kLanes) {
            const int len = roi.width - x0 < kLanes ? roi.width - x0 : kLanes;
            for (int c = 0; c < len + 2; ++c) {
                const std::int32_t a = keyOf(r0[x0 + c]), b = keyOf(r1[x0 + c]), e = keyOf(r2[x0 + c]);
                const std::int32_t l1 = smaller(a, b), h1 = larger(a, b);
                const std::int32_t h2 = larger(h1, e), m1 = smaller(h1, e);
                lo[c] = smaller(l1, m1);
                mid[c] = larger(l1, m1);
                hi[c] = h2;
            }
            for (int l = 0; l < len; ++l) {
                const std::int32_t a = larger(larger(lo[l], lo[l + 1]), lo[l + 2]);
                const std::int32_t c = smaller(smaller(hi[l], hi[l + 1]), hi[l + 2]);
                const std::int32_t m0 = mid[l], m1 = mid[l + 1], m2 = mid[l + 2];
                const std::int32_t b = larger(smaller(m0, m1), smaller(larger(m0, m1), m2));
                d[x0 + l] = valueOf(larger(smaller(a, b), smaller(larger(a, b), c)));
            }
        }
    }
}

}  // namespace

IppStatus ippiFilterMedian_32f_C1R(const Ipp32f* pSrc, int srcStep, Ipp32f* pDst, int dstStep,
                                   IppiSize roi, IppiSize mask, IppiPoint anchor)
{
    if (pSrc == nullptr || pDst == nullptr) return ippStsNullPtrErr;
    if (!sizeOk(roi)) return ippStsSizeErr;
    if (!stepOk(srcStep, roi.width, 4) || !stepOk(dstStep, roi.width, 4)) return ippStsStepErr;
    if (mask.width < 1 || mask.height < 1 || mask.width % 2 == 0 || mask.height % 2 == 0)
        return ippStsMaskSizeErr;
    if (anchor.x < 0 || anchor.y < 0 || anchor.x >= mask.width || anchor.y >= mask.height)
        return ippStsAnchorErr;
    if ((std::int64_t{roi.width} + mask.width - 1) * 4 > srcStep) return ippStsStepErr;

    const std::int64_t n = std::int64_t{mask.width} * mask.height;
    if (mask.width == 3 && mask.height == 3) {
        median3x3(pSrc, srcStep, pDst, dstStep, roi, anchor);
        return ippStsNoErr;
    }
    if (n <= kMaxNetwork) {
        medianByNetwork(pSrc, srcStep, pDst, dstStep, roi, mask, anchor);
        return ippStsNoErr;
    }
    if (n > std::numeric_limits<int>::max() / 4) return ippStsMemAllocErr;
    std::int32_t* window = ippsMalloc_32s(static_cast<int>(n));
    if (window == nullptr) return ippStsMemAllocErr;
    for (int y = 0; y < roi.height; ++y) {
        Ipp32f* d = rowAt(pDst, dstStep, y);
        for (int x = 0; x < roi.width; ++x) {
            std::int32_t* k = window;
            for (int j = 0; j < mask.height; ++j) {
                const Ipp32f* s = rowAt(pSrc, srcStep, y - anchor.y + j) + (x - anchor.x);
                for (int i = 0; i < mask.width; ++i) *k++ = keyOf(s[i]);
            }
            std::nth_element(window, window + (n - 1) / 2, window + n);
            d[x] = valueOf(window[(n - 1) / 2]);
        }
    }
    ippsFree(window);
    return ippStsNoErr;
}

}  // namespace PICTOREL_ISA_NAMESPACE
