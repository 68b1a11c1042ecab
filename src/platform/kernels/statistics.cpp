// Image statistics on the shared reductions.
#include "platform/kernels/kernel.h"

#include <cmath>

#include "platform/memory.h"
#include "platform/reduce.h"
#include "platform/statistics.h"
#include "platform/statistics_rows.h"

namespace PICTOREL_ISA_NAMESPACE {
namespace {

using namespace pictorel::platform;

// A null out2 is an error only when twoOutputs is set, so callers with one result can leave it out
// or pass the pointer they do not use.
template <class T, int C>
IppStatus checkStat(const T* pSrc, int srcStep, IppiSize roi, const void* out1, const void* out2 = nullptr,
                    bool twoOutputs = false)
{
    // Null pointers are reported before any size or step error.
    if (pSrc == nullptr || out1 == nullptr || (twoOutputs && out2 == nullptr)) return ippStsNullPtrErr;
    return checkImage(pSrc, srcStep, roi, static_cast<int>(sizeof(T)) * C);
}

// The smallest, the largest or both values of each channel are found in one pass over the rows.
// The outputs are written only after the checks succeed.
template <class T, int C, bool WantMin, bool WantMax>
IppStatus extremes(const T* pSrc, int srcStep, IppiSize roi, T* pMin, T* pMax)
{
    // The wanted pointer always goes first. For a maximum alone, out1 is pMax and out2 is the null
    // pMin, which is not tested because the last argument is false.
    const IppStatus st = checkStat<T, C>(pSrc, srcStep, roi, WantMin ? pMin : pMax, WantMin ? pMax : pMin,
                                         WantMin && WantMax);
    if (st != ippStsNoErr) return st;
    Extremes<T, C, WantMin, WantMax> e;
    reduceRows(e, pSrc, srcStep, roi);
    // The branches are resolved at compile time, so the null pointer of an unwanted result is
    // never dereferenced.
    for (int c = 0; c < C; ++c) {
        if constexpr (WantMin) pMin[c] = e.min(c);
        if constexpr (WantMax) pMax[c] = e.max(c);
    }
    return ippStsNoErr;
}

// The width is widened before the multiplication: 100000 x 100000 is 10^10, far past the int
// range.
double pixelCount(IppiSize roi) { return static_cast<double>(static_cast<std::int64_t>(roi.width) * roi.height); }

// The sums are gathered in the accumulator and turned into double once per channel at the end, so
// the rounding does not grow with the number of pixels.
template <class T, int C, bool Mean>
IppStatus exactSum(const T* pSrc, int srcStep, IppiSize roi, Ipp64f* pOut)
{
    const IppStatus st = checkStat<T, C>(pSrc, srcStep, roi, pOut);
    if (st != ippStsNoErr) return st;
    ExactSum<T, C> s;
    reduceRows(s, pSrc, srcStep, roi);
    for (int c = 0; c < C; ++c) {
        const double sum = static_cast<double>(s.sum[c]);
        pOut[c] = Mean ? sum / pixelCount(roi) : sum;
    }
    return ippStsNoErr;
}

// The hint chooses between two accumulators, and both leave their totals in sum, so the division
// for the mean is shared.
template <int C, bool Mean>
IppStatus floatSum(const Ipp32f* pSrc, int srcStep, IppiSize roi, Ipp64f* pOut, IppHintAlgorithm hint)
{
    const IppStatus st = checkStat<Ipp32f, C>(pSrc, srcStep, roi, pOut);
    if (st != ippStsNoErr) return st;
    double sum[C];
    // Only the accurate hint selects DoubleSum; every other value, known or not, takes
    // FloatRowSum.
    if (hint == ippAlgHintAccurate) {
        DoubleSum<C> s;
        reduceRows(s, pSrc, srcStep, roi);
        // finish() has to come after the last row and before acc is read.
        s.finish();
        for (int c = 0; c < C; ++c) sum[c] = s.acc[c];
    } else {
        FloatRowSum<C> s;
        reduceRows(s, pSrc, srcStep, roi);
        for (int c = 0; c < C; ++c) sum[c] = s.total[c];
    }
    for (int c = 0; c < C; ++c) pOut[c] = Mean ? sum[c] / pixelCount(roi) : sum[c];
    return ippStsNoErr;
}

// This is the population deviation, sqrt(N S2 - S1^2) / N, where S1 is the sum and S2 the sum of
// squares. Pixels 1 and 3 give N = 2, S1 = 4 and S2 = 10, so sqrt(20 - 16) / 2 = 1, with mean 2.
template <class T>
IppStatus meanStdDev(const T* pSrc, int srcStep, IppiSize roi, Ipp64f* pMean, Ipp64f* pStdDev)
{
    const IppStatus st = checkStat<T, 1>(pSrc, srcStep, roi, pMean, pStdDev, true);
    if (st != ippStsNoErr) return st;
    // The third template argument makes the accumulator keep the squares as well as the sum.
    ExactSum<T, 1, true> s;
    reduceRows(s, pSrc, srcStep, roi);
    const std::uint64_t n = static_cast<std::uint64_t>(roi.width) * static_cast<std::uint64_t>(roi.height);
    const std::uint64_t s1 = s.sum[0];
    // N S2 - S1^2 >= 0 exactly (N below 2^62, S2 below 2^128).
    using W = Wide<6>;
    // N S2 may come close to 2^190, so the four limbs of the squares are moved into a six-limb
    // number before multiplying. Only the low four are set here; the upper two must start as zero.
    W s2;
    for (int i = 0; i < 4; ++i) s2.limb[i] = s.squares[0].limb[i];
    // The two products can be nearly equal, and subtracting them as doubles could lose all digits
    // or even go below zero. In integers a constant image gives exactly 0: pixels 5 and 5 make 2 *
    // 50 - 10 * 10.
    const W numerator = s2.times(n).minus(W::of(s1).times(s1));
    *pMean = static_cast<double>(s1) / static_cast<double>(n);
    *pStdDev = std::sqrt(numerator.toDouble()) / static_cast<double>(n);
    return ippStsNoErr;
}

// One pass finds the extreme value together with its column and row; IsMin selects the smallest or
// the largest.
template <class T, bool IsMin>
IppStatus indexed(const T* pSrc, int srcStep, IppiSize roi, T* pValue, int* pIndexX, int* pIndexY)
{
    // Four pointers are needed here, more than checkStat takes, so they are tested directly and
    // checkImage is called without it.
    if (pSrc == nullptr || pValue == nullptr || pIndexX == nullptr || pIndexY == nullptr)
        return ippStsNullPtrErr;
    const IppStatus st = checkImage(pSrc, srcStep, roi, static_cast<int>(sizeof(T)));
    if (st != ippStsNoErr) return st;
    IndexedExtreme<T, IsMin> e;
    reduceRows(e, pSrc, srcStep, roi);
    *pValue = e.value();
    *pIndexX = static_cast<int>(e.x);
    *pIndexY = e.y;
    return ippStsNoErr;
}

// C++ division truncates toward zero, while the histogram edges need rounding down. b must not be
// zero; the caller passes nLevels - 1, which is at least 1.
std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    const std::int64_t q = a / b;
    // One is taken off only for an inexact quotient with operands of opposite sign: -7 / 2
    // truncates to -3 with a remainder and becomes -4, while -6 / 2 stays -3.
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Bin k holds the pixels v with edge(k) <= v < edge(k + 1). The counts come
// from the number P(e) of pixels below each edge e: the value counts are
// gathered over windows of the value range in increasing order (all values
// at once when the window's memory is obtained, 4096 at a time otherwise),
// and the edges, which do not decrease, are met in the same order.
template <class T>
IppStatus histogramEven(const T* pSrc, int srcStep, IppiSize roi, Ipp32s* pHist, Ipp32s* pLevels,
                        int nLevels, Ipp32s lowerLevel, Ipp32s upperLevel)
{
    if (pSrc == nullptr || pHist == nullptr || pLevels == nullptr) return ippStsNullPtrErr;
    IppStatus st = checkImage(pSrc, srcStep, roi, static_cast<int>(sizeof(T)));
    if (st != ippStsNoErr) return st;
    // Two levels bound one bin, the least that makes sense, and also keep the divisor in edge from
    // being zero.
    if (nLevels < 2) return ippStsHistoNofLevelsErr;

    // The difference of two 32-bit limits can need 33 bits. Multiplied by a level index below 2^31
    // it still fits a signed 64-bit number.
    const std::int64_t range = static_cast<std::int64_t>(upperLevel) - lowerLevel;
    // The edges are spread evenly and rounded down. Limits 0 and 10 with 4 levels give 0, 3, 6 and
    // 10; the last one is always exactly upperLevel.
    const auto edge = [&](int k) {
        return static_cast<std::int64_t>(lowerLevel) + floorDiv(static_cast<std::int64_t>(k) * range, nLevels - 1);
    };
    // The levels are written before the range is tested, so the caller gets them for equal or
    // reversed limits too.
    for (int k = 0; k < nLevels; ++k) pLevels[k] = static_cast<Ipp32s>(edge(k));
    // With equal or reversed limits no value satisfies edge(k) <= v < edge(k + 1), so each bin is
    // 0. Returning here also guarantees the rising edges that pixelsBelow depends on.
    if (range <= 0) {
        for (int k = 0; k + 1 < nLevels; ++k) pHist[k] = 0;
        return ippStsNoErr;
    }

    // There are 256 possible values for 8u and 65536 for 16u. The stack window therefore covers
    // all of 8u, but one sixteenth of 16u.
    constexpr std::uint32_t kValues = std::uint32_t{1} << (8 * sizeof(T));
    constexpr std::uint32_t kSmallWindow = kValues < 4096 ? kValues : 4096;
    std::uint64_t small[kSmallWindow];
    std::uint64_t* counts = small;
    std::uint32_t window = kSmallWindow;
    void* block = nullptr;
    // Only 16u asks for memory, 65536 counters of 8 bytes. If that fails, the stack window stays
    // in use and the image may be read up to 16 times, with the same result.
    if (kValues > kSmallWindow) {
        block = ippMalloc(static_cast<int>(kValues * sizeof(std::uint64_t)));
        if (block != nullptr) counts = static_cast<std::uint64_t*>(block), window = kValues;
    }

    const std::uint64_t total = static_cast<std::uint64_t>(roi.width) * static_cast<std::uint64_t>(roi.height);
    std::int64_t first = -1;      // the counted window [first, first + window), none yet
    std::int64_t at = 0;          // pixels below `at`: belowAt (first <= at)
    std::uint64_t belowAt = 0;
    // The result is the number of pixels with a value less than e. Calls must come with edges that
    // do not decrease: belowAt only grows within a window, so a smaller e in the same window would
    // get the count of a later edge.
    const auto pixelsBelow = [&](std::int64_t e) -> std::uint64_t {
        // Edges outside the value range need no counting, so limits such as -100 and 1000 work for
        // 8u images.
        if (e <= 0) return 0;
        if (e >= static_cast<std::int64_t>(kValues)) return total;
        // The image is read again only when the edge lies outside the counted window. Windows that
        // hold no edge are skipped altogether.
        if (first < 0 || e < first || e >= first + static_cast<std::int64_t>(window)) {
            // The window starts at a multiple of its size: with 4096 values, edge 5000 selects
            // 4096 to 8191. As the size divides the number of values, the window never runs past
            // the last one.
            first = e - e % window;
            for (std::uint32_t i = 0; i < window; ++i) counts[i] = 0;
            // Besides the counts inside the window, the accumulator reports how many pixels lie
            // below it. belowAt starts from that number, which is what allows windows to be
            // skipped.
            ValueCounts<T> vc(counts, static_cast<std::uint32_t>(first), window);
            reduceRows(vc, pSrc, srcStep, roi);
            // Both the counts and below are read only after finish().
            vc.finish();
            at = first;
            belowAt = vc.below;
        }
        // The edges do not decrease: continue from the previous one.
        for (; at < e; ++at) belowAt += counts[at - first];
        // A repeated edge adds nothing, so the bin between two equal edges comes out as 0.
        return belowAt;
    };
    // The first edge is asked for before the loop, which keeps the calls in rising order. Pixels
    // below it are subtracted out of the first bin.
    std::uint64_t previous = pixelsBelow(edge(0));
    for (int k = 0; k + 1 < nLevels; ++k) {
        // Each bin is the difference of two cumulative counts. Pixels 1, 4 and 9 with edges 0, 3,
        // 6 and 10 give the counts 0, 1, 2 and 3, hence one pixel per bin. A pixel equal to the
        // last edge is in no bin.
        const std::uint64_t next = pixelsBelow(edge(k + 1));
        const std::uint64_t n = next - previous;
        // A bin can hold more pixels than Ipp32s can express, for example 50000 x 50000 of one
        // value, so the count stops at the largest int.
        pHist[k] = n > 0x7FFFFFFFu ? 0x7FFFFFFF : static_cast<Ipp32s>(n);
        previous = next;
    }
    // No return lies between the allocation and this line, so the block is released on every path
    // that obtained it.
    ippFree(block);
    return ippStsNoErr;
}

}  // namespace
}  // namespace PICTOREL_ISA_NAMESPACE

namespace PICTOREL_ISA_NAMESPACE {
namespace {

// The smaller or larger of each pair of pixels replaces the one in pSrcDst, which is both the
// second operand and the result.
template <bool IsMin>
IppStatus everyPixel(const Ipp32f* pSrc, int srcStep, Ipp32f* pSrcDst, int srcDstStep, IppiSize roi)
{
    const IppStatus st = checkImages(pSrc, srcStep, pSrcDst, srcDstStep, roi, 4, 4);
    if (st != ippStsNoErr) return st;
    using O = Order<Ipp32f>;
    // Keys are compared instead of the floats, since an ordinary comparison with NaN is always
    // false and would make the result depend on operand order. Minimum and maximum have separate
    // key mappings, which must not be mixed in one comparison.
    pixelRows(pSrc, srcStep, pSrcDst, srcDstStep, roi, [](Ipp32f s, Ipp32f d) {
        if constexpr (IsMin) {
            const O::Key a = O::forMin(s), b = O::forMin(d);
            return O::value(a < b ? a : b);
        } else {
            const O::Key a = O::forMax(s), b = O::forMax(d);
            return O::value(a > b ? a : b);
        }
    });
    return ippStsNoErr;
}

}  // namespace

// The unused output is passed as null, which extremes allows for a single result.
#define PICTOREL_MIN_(name, T, C)                                                              \
    IppStatus name(const T* pSrc, int srcStep, IppiSize roi, T* pValue)                        \
    {                                                                                          \
        return extremes<T, C, true, false>(pSrc, srcStep, roi, pValue, nullptr);               \
    }
#define PICTOREL_MAX_(name, T, C)                                                              \
    IppStatus name(const T* pSrc, int srcStep, IppiSize roi, T* pValue)                        \
    {                                                                                          \
        return extremes<T, C, false, true>(pSrc, srcStep, roi, nullptr, pValue);               \
    }
#define PICTOREL_MINMAX_(name, T, C)                                                           \
    IppStatus name(const T* pSrc, int srcStep, IppiSize roi, T* pMin, T* pMax)                 \
    {                                                                                          \
        return extremes<T, C, true, true>(pSrc, srcStep, roi, pMin, pMax);                     \
    }
// Mean and sum are defined together for the integer types. The float versions take a hint and are
// written out further down.
#define PICTOREL_SUMS_(T, C, suffix)                                                           \
    IppStatus ippiMean_##suffix(const T* pSrc, int srcStep, IppiSize roi, Ipp64f* pMean)       \
    {                                                                                          \
        return exactSum<T, C, true>(pSrc, srcStep, roi, pMean);                                \
    }                                                                                          \
    IppStatus ippiSum_##suffix(const T* pSrc, int srcStep, IppiSize roi, Ipp64f* pSum)         \
    {                                                                                          \
        return exactSum<T, C, false>(pSrc, srcStep, roi, pSum);                                \
    }

// A new variant needs just a line here, but nothing compares the name with the other arguments:
// the type and channel count must be kept equal to the suffix by hand.
PICTOREL_MIN_(ippiMin_8u_C1R, Ipp8u, 1)
PICTOREL_MIN_(ippiMin_8u_C3R, Ipp8u, 3)
PICTOREL_MIN_(ippiMin_16u_C1R, Ipp16u, 1)
PICTOREL_MIN_(ippiMin_16s_C1R, Ipp16s, 1)
PICTOREL_MIN_(ippiMin_32f_C1R, Ipp32f, 1)
PICTOREL_MIN_(ippiMin_32f_C3R, Ipp32f, 3)
PICTOREL_MAX_(ippiMax_8u_C1R, Ipp8u, 1)
PICTOREL_MAX_(ippiMax_8u_C4R, Ipp8u, 4)
PICTOREL_MAX_(ippiMax_16u_C1R, Ipp16u, 1)
PICTOREL_MAX_(ippiMax_16s_C1R, Ipp16s, 1)
PICTOREL_MAX_(ippiMax_32f_C1R, Ipp32f, 1)
PICTOREL_MAX_(ippiMax_32f_C3R, Ipp32f, 3)
PICTOREL_MINMAX_(ippiMinMax_8u_C1R, Ipp8u, 1)
PICTOREL_MINMAX_(ippiMinMax_8u_C3R, Ipp8u, 3)
PICTOREL_MINMAX_(ippiMinMax_8u_C4R, Ipp8u, 4)
PICTOREL_MINMAX_(ippiMinMax_16u_C1R, Ipp16u, 1)
PICTOREL_MINMAX_(ippiMinMax_16s_C1R, Ipp16s, 1)
PICTOREL_MINMAX_(ippiMinMax_32f_C1R, Ipp32f, 1)
PICTOREL_MINMAX_(ippiMinMax_32f_C3R, Ipp32f, 3)
PICTOREL_SUMS_(Ipp8u, 1, 8u_C1R)
PICTOREL_SUMS_(Ipp8u, 3, 8u_C3R)
PICTOREL_SUMS_(Ipp8u, 4, 8u_C4R)
PICTOREL_SUMS_(Ipp16u, 1, 16u_C1R)
PICTOREL_SUMS_(Ipp16s, 1, 16s_C1R)

#undef PICTOREL_MIN_
#undef PICTOREL_MAX_
#undef PICTOREL_MINMAX_
#undef PICTOREL_SUMS_

IppStatus ippiMean_32f_C1R(const Ipp32f* pSrc, int srcStep, IppiSize roi, Ipp64f* pMean, IppHintAlgorithm hint)
{
    // The channel count is given explicitly, as floatSum cannot deduce it from a pointer to
    // interleaved floats.
    return floatSum<1, true>(pSrc, srcStep, roi, pMean, hint);
}
IppStatus ippiMean_32f_C3R(const Ipp32f* pSrc, int srcStep, IppiSize roi, Ipp64f* pMean, IppHintAlgorithm hint)
{
    return floatSum<3, true>(pSrc, srcStep, roi, pMean, hint);
}
IppStatus ippiSum_32f_C1R(const Ipp32f* pSrc, int srcStep, IppiSize roi, Ipp64f* pSum, IppHintAlgorithm hint)
{
    return floatSum<1, false>(pSrc, srcStep, roi, pSum, hint);
}
IppStatus ippiSum_32f_C3R(const Ipp32f* pSrc, int srcStep, IppiSize roi, Ipp64f* pSum, IppHintAlgorithm hint)
{
    return floatSum<3, false>(pSrc, srcStep, roi, pSum, hint);
}

IppStatus ippiMinEvery_32f_C1IR(const Ipp32f* pSrc, int srcStep, Ipp32f* pSrcDst, int srcDstStep, IppiSize roi)
{
    return everyPixel<true>(pSrc, srcStep, pSrcDst, srcDstStep, roi);
}
IppStatus ippiMaxEvery_32f_C1IR(const Ipp32f* pSrc, int srcStep, Ipp32f* pSrcDst, int srcDstStep, IppiSize roi)
{
    return everyPixel<false>(pSrc, srcStep, pSrcDst, srcDstStep, roi);
}

IppStatus ippiMean_StdDev_8u_C1R(const Ipp8u* pSrc, int srcStep, IppiSize roi, Ipp64f* pMean, Ipp64f* pStdDev)
{
    // The element type is deduced from pSrc.
    return meanStdDev(pSrc, srcStep, roi, pMean, pStdDev);
}
IppStatus ippiMean_StdDev_16u_C1R(const Ipp16u* pSrc, int srcStep, IppiSize roi, Ipp64f* pMean, Ipp64f* pStdDev)
{
    return meanStdDev(pSrc, srcStep, roi, pMean, pStdDev);
}

IppStatus ippiMinIndx_8u_C1R(const Ipp8u* pSrc, int srcStep, IppiSize roi, Ipp8u* pValue, int* pIndexX, int* pIndexY)
{
    return indexed<Ipp8u, true>(pSrc, srcStep, roi, pValue, pIndexX, pIndexY);
}
IppStatus ippiMinIndx_16u_C1R(const Ipp16u* pSrc, int srcStep, IppiSize roi, Ipp16u* pValue, int* pIndexX,
                              int* pIndexY)
{
    return indexed<Ipp16u, true>(pSrc, srcStep, roi, pValue, pIndexX, pIndexY);
}
IppStatus ippiMaxIndx_8u_C1R(const Ipp8u* pSrc, int srcStep, IppiSize roi, Ipp8u* pValue, int* pIndexX, int* pIndexY)
{
    return indexed<Ipp8u, false>(pSrc, srcStep, roi, pValue, pIndexX, pIndexY);
}
IppStatus ippiMaxIndx_16u_C1R(const Ipp16u* pSrc, int srcStep, IppiSize roi, Ipp16u* pValue, int* pIndexX,
                              int* pIndexY)
{
    return indexed<Ipp16u, false>(pSrc, srcStep, roi, pValue, pIndexX, pIndexY);
}

IppStatus ippiHistogramEven_8u_C1R(const Ipp8u* pSrc, int srcStep, IppiSize roi, Ipp32s* pHist, Ipp32s* pLevels,
                                   int nLevels, Ipp32s lowerLevel, Ipp32s upperLevel)
{
    // The element type deduced from pSrc also fixes the number of possible values, so the 8u
    // version never allocates.
    return histogramEven(pSrc, srcStep, roi, pHist, pLevels, nLevels, lowerLevel, upperLevel);
}
IppStatus ippiHistogramEven_16u_C1R(const Ipp16u* pSrc, int srcStep, IppiSize roi, Ipp32s* pHist,
                                    Ipp32s* pLevels, int nLevels, Ipp32s lowerLevel, Ipp32s upperLevel)
{
    return histogramEven(pSrc, srcStep, roi, pHist, pLevels, nLevels, lowerLevel, upperLevel);
}

}  // namespace PICTOREL_ISA_NAMESPACE
