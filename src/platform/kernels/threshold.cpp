// Thresholds of images and vectors (see platform/threshold.h).
//
// One row loop serves every threshold: d[i] = rule(s[i], p[i]...), where the
// parameters p are broadcast constants (one channel, vectors) or per-channel
// constants repeated along a block of pixels (C3), so every form runs as one
// flat loop. Images run it through the shared row driver (row by row, or once
// over dense rows), vectors once.
// The rules are selects on strict comparisons, so a NaN element or threshold
// never fires a rule and the element's bits are copied.
#include "platform/kernels/kernel.h"

#include <cmath>
#include <tuple>

#include "platform/kernels/arithmetic_rows.h"
#include "platform/kernels/channel_pattern.h"
#include "platform/kernels/elementwise.h"
#include "platform/threshold.h"

namespace PICTOREL_ISA_NAMESPACE {
namespace {

using namespace pictorel::platform;

// The rules, each a select on strict comparisons. The two-sided rule makes
// both comparisons unconditionally: with thresholdLT <= thresholdGT at most
// one of them holds.
struct Below {
    template <class T>
    T operator()(T x, T t, T v) const noexcept { return x < t ? v : x; }
};
struct Above {
    template <class T>
    T operator()(T x, T t, T v) const noexcept { return x > t ? v : x; }
};
struct TwoSided {
    template <class T>
    T operator()(T x, T tLT, T vLT, T tGT, T vGT) const noexcept
    {
        const T above = x > tGT ? vGT : x;
        return x < tLT ? vLT : above;
    }
};
// 1 / level where |x| <= level (negative x: -1 / level), else 1 / x. The
// quotients are written first and the small elements replaced by a select
// in a second pass over the same block, so both loops are branch-free.
template <class T>
void inverseRun(const T* __restrict s, T* __restrict d, std::ptrdiff_t n, T level, T inv, T negInv)
{
    constexpr std::ptrdiff_t kBlock = 2048;
    for (std::ptrdiff_t o = 0; o < n; o += kBlock) {
        const std::ptrdiff_t count = n - o < kBlock ? n - o : kBlock;
        const T* __restrict x = s + o;
        T* __restrict y = d + o;
        for (std::ptrdiff_t i = 0; i < count; ++i) y[i] = T(1) / x[i];
        for (std::ptrdiff_t i = 0; i < count; ++i) {
            const T small = x[i] < T(0) ? negInv : inv;
            y[i] = std::fabs(x[i]) <= level ? small : y[i];
        }
    }
}

// d[i] = rule(s[i], p[i]...) for n elements.
template <class T, class Rule, class... P>
void thresholdRun(const T* __restrict s, T* __restrict d, std::ptrdiff_t n, Rule rule, P... p)
{
    for (std::ptrdiff_t i = 0; i < n; ++i) d[i] = rule(s[i], p[i]...);
}

// The rows of a checked image through the rule; `channelValues` are the
// rule's parameters, C values each.
template <int C, class T, class Rule, class... A>
void thresholdRows(const T* pSrc, int srcStep, T* pDst, int dstStep, IppiSize roi, Rule rule,
                   const A*... channelValues)
{
    if constexpr (C == 1) {
        applyRows<1>(pSrc, srcStep, pDst, dstStep, roi, [&](const T* s, T* d, std::ptrdiff_t n) {
            thresholdRun(s, d, n, rule, Broadcast<T>{channelValues[0]}...);
            return ippStsNoErr;
        });
    } else {
        // One pattern per parameter; the blocks of the first pattern step
        // through the row, the others are read at the same offsets.
        const std::tuple<ChannelPattern<A, C>...> patterns{ChannelPattern<A, C>(channelValues)...};
        applyRows<C>(pSrc, srcStep, pDst, dstStep, roi, [&](const T* s, T* d, std::ptrdiff_t n) {
            std::get<0>(patterns).forEachBlock(n, [&](std::ptrdiff_t o, std::ptrdiff_t count, const T*) {
                std::apply([&](const auto&... pattern) {
                    thresholdRun(s + o, d + o, count, rule, static_cast<const T*>(pattern.data)...);
                }, patterns);
            });
            return ippStsNoErr;
        });
    }
}

template <int C, class T>
IppStatus checkThreshold(const T* pSrc, int srcStep, const T* pDst, int dstStep, IppiSize roi) noexcept
{
    constexpr int pixelBytes = static_cast<int>(sizeof(T)) * C;
    return checkImages(pSrc, srcStep, pDst, dstStep, roi, pixelBytes, pixelBytes);
}

// A one-sided threshold by comparison code: value v where the relation
// fires. Codes other than less and greater are refused.
template <int C, class T>
IppStatus relation(const T* pSrc, int srcStep, T* pDst, int dstStep, IppiSize roi, const T* t,
                   const T* v, IppCmpOp op)
{
    if (t == nullptr || v == nullptr) return ippStsNullPtrErr;
    if (const IppStatus s = checkThreshold<C>(pSrc, srcStep, pDst, dstStep, roi); s != ippStsNoErr)
        return s;
    if (op == ippCmpLess)
        thresholdRows<C>(pSrc, srcStep, pDst, dstStep, roi, Below{}, t, v);
    else if (op == ippCmpGreater)
        thresholdRows<C>(pSrc, srcStep, pDst, dstStep, roi, Above{}, t, v);
    else
        return ippStsNotSupportedModeErr;
    return ippStsNoErr;
}

template <int C, class T>
IppStatus twoSided(const T* pSrc, int srcStep, T* pDst, int dstStep, IppiSize roi, const T* tLT,
                   const T* vLT, const T* tGT, const T* vGT)
{
    if (tLT == nullptr || vLT == nullptr || tGT == nullptr || vGT == nullptr) return ippStsNullPtrErr;
    if (const IppStatus s = checkThreshold<C>(pSrc, srcStep, pDst, dstStep, roi); s != ippStsNoErr)
        return s;
    for (int c = 0; c < C; ++c)
        if (tLT[c] > tGT[c]) return ippStsThresholdErr;
    thresholdRows<C>(pSrc, srcStep, pDst, dstStep, roi, TwoSided{}, tLT, vLT, tGT, vGT);
    return ippStsNoErr;
}

template <class T>
IppStatus inverse(const T* pSrc, T* pDst, int len, T level)
{
    if (pSrc == nullptr || pDst == nullptr) return ippStsNullPtrErr;
    if (len < 1) return ippStsSizeErr;
    if (!(level >= T(0))) return ippStsThreshNegLevelErr;  // NaN too
    if (level == T(0)) level = T(0);  // -0.0 is the zero level: zeros give +inf
    const T inv = T(1) / level;
    inverseRun(pSrc, pDst, len, level, inv, static_cast<T>(-inv));
    if (level == T(0)) {
        int zero = 0;
        for (int i = 0; i < len; ++i) zero |= pSrc[i] == T(0);
        if (zero != 0) return ippStsInvZero;
    }
    return ippStsNoErr;
}

}  // namespace

IppStatus ippiThreshold_32f_C1R(const Ipp32f* pSrc, int srcStep, Ipp32f* pDst, int dstStep,
                                IppiSize roi, Ipp32f threshold, IppCmpOp op)
{
    return relation<1>(pSrc, srcStep, pDst, dstStep, roi, &threshold, &threshold, op);
}
IppStatus ippiThreshold_32f_C3R(const Ipp32f* pSrc, int srcStep, Ipp32f* pDst, int dstStep,
                                IppiSize roi, const Ipp32f threshold[3], IppCmpOp op)
{
    return relation<3>(pSrc, srcStep, pDst, dstStep, roi, threshold, threshold, op);
}
IppStatus ippiThreshold_Val_8u_C1R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep,
                                   IppiSize roi, Ipp8u threshold, Ipp8u value, IppCmpOp op)
{
    return relation<1>(pSrc, srcStep, pDst, dstStep, roi, &threshold, &value, op);
}
IppStatus ippiThreshold_Val_32f_C1R(const Ipp32f* pSrc, int srcStep, Ipp32f* pDst, int dstStep,
                                    IppiSize roi, Ipp32f threshold, Ipp32f value, IppCmpOp op)
{
    return relation<1>(pSrc, srcStep, pDst, dstStep, roi, &threshold, &value, op);
}
IppStatus ippiThreshold_GT_32f_C1R(const Ipp32f* pSrc, int srcStep, Ipp32f* pDst, int dstStep,
                                   IppiSize roi, Ipp32f threshold)
{
    return relation<1>(pSrc, srcStep, pDst, dstStep, roi, &threshold, &threshold, ippCmpGreater);
}
IppStatus ippiThreshold_LT_32f_C1R(const Ipp32f* pSrc, int srcStep, Ipp32f* pDst, int dstStep,
                                   IppiSize roi, Ipp32f threshold)
{
    return relation<1>(pSrc, srcStep, pDst, dstStep, roi, &threshold, &threshold, ippCmpLess);
}
IppStatus ippiThreshold_GTVal_32f_C1R(const Ipp32f* pSrc, int srcStep, Ipp32f* pDst, int dstStep,
                                      IppiSize roi, Ipp32f threshold, Ipp32f value)
{
    return relation<1>(pSrc, srcStep, pDst, dstStep, roi, &threshold, &value, ippCmpGreater);
}
IppStatus ippiThreshold_LTVal_32f_C1R(const Ipp32f* pSrc, int srcStep, Ipp32f* pDst, int dstStep,
                                      IppiSize roi, Ipp32f threshold, Ipp32f value)
{
    return relation<1>(pSrc, srcStep, pDst, dstStep, roi, &threshold, &value, ippCmpLess);
}
IppStatus ippiThreshold_GTVal_16u_C1R(const Ipp16u* pSrc, int srcStep, Ipp16u* pDst, int dstStep,
                                      IppiSize roi, Ipp16u threshold, Ipp16u value)
{
    return relation<1>(pSrc, srcStep, pDst, dstStep, roi, &threshold, &value, ippCmpGreater);
}
IppStatus ippiThreshold_LTValGTVal_32f_C1R(const Ipp32f* pSrc, int srcStep, Ipp32f* pDst,
                                           int dstStep, IppiSize roi, Ipp32f thresholdLT,
                                           Ipp32f valueLT, Ipp32f thresholdGT, Ipp32f valueGT)
{
    return twoSided<1>(pSrc, srcStep, pDst, dstStep, roi, &thresholdLT, &valueLT, &thresholdGT,
                       &valueGT);
}
IppStatus ippiThreshold_LTValGTVal_32f_C3R(const Ipp32f* pSrc, int srcStep, Ipp32f* pDst,
                                           int dstStep, IppiSize roi, const Ipp32f thresholdLT[3],
                                           const Ipp32f valueLT[3], const Ipp32f thresholdGT[3],
                                           const Ipp32f valueGT[3])
{
    return twoSided<3>(pSrc, srcStep, pDst, dstStep, roi, thresholdLT, valueLT, thresholdGT, valueGT);
}

IppStatus ippsThreshold_LT_64f(const Ipp64f* pSrc, Ipp64f* pDst, int len, Ipp64f level)
{
    if (pSrc == nullptr || pDst == nullptr) return ippStsNullPtrErr;
    if (len < 1) return ippStsSizeErr;
    thresholdRun(pSrc, pDst, len, Below{}, Broadcast<Ipp64f>{level}, Broadcast<Ipp64f>{level});
    return ippStsNoErr;
}
IppStatus ippsThreshold_LTValGTVal_64f(const Ipp64f* pSrc, Ipp64f* pDst, int len, Ipp64f levelLT,
                                       Ipp64f valueLT, Ipp64f levelGT, Ipp64f valueGT)
{
    if (pSrc == nullptr || pDst == nullptr) return ippStsNullPtrErr;
    if (len < 1) return ippStsSizeErr;
    if (levelLT > levelGT) return ippStsThresholdErr;
    thresholdRun(pSrc, pDst, len, TwoSided{}, Broadcast<Ipp64f>{levelLT}, Broadcast<Ipp64f>{valueLT},
                 Broadcast<Ipp64f>{levelGT}, Broadcast<Ipp64f>{valueGT});
    return ippStsNoErr;
}
IppStatus ippsThreshold_LTInv_32f(const Ipp32f* pSrc, Ipp32f* pDst, int len, Ipp32f level)
{
    return inverse(pSrc, pDst, len, level);
}
IppStatus ippsThreshold_LTInv_64f(const Ipp64f* pSrc, Ipp64f* pDst, int len, Ipp64f level)
{
    return inverse(pSrc, pDst, len, level);
}

}  // namespace PICTOREL_ISA_NAMESPACE
