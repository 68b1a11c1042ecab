// Elementary functions of images and vectors (see platform/elementary.h).
//
// Each function has one row kernel, templated over the element type where
// the function exists for several; the image primitives walk it row by row
// (applyRows), the vector primitives call it once. A row kernel returns the
// warning of its first offending element, found by a separate scan that only
// runs when a vectorised test saw one.
#include "platform/kernels/kernel.h"

#include "platform/elementary.h"
#include "platform/kernels/elementwise.h"
#include "platform/math_functions.h"

namespace PICTOREL_ISA_NAMESPACE {
namespace {

using namespace pictorel::platform;

// ---- row kernels ----------------------------------------------------------------

template <class T>
IppStatus expRow(const T* __restrict s, T* __restrict d, std::ptrdiff_t n)
{
    // Evaluated in double even for float input, then narrowed. A result beyond T's range is not
    // reported: the status is ippStsNoErr whatever the input.
    mapElements(s, d, n, [](T x) { return static_cast<T>(math::exp(static_cast<double>(x))); });
    return ippStsNoErr;
}

// Natural logarithm. All n results are written before the arguments are examined, so a warning
// never leaves d partly filled. The scans read s after d is complete and therefore rely on the two
// not overlapping, as the restrict qualifiers promise.
template <class T>
IppStatus lnRow(const T* __restrict s, T* __restrict d, std::ptrdiff_t n)
{
    mapElements(s, d, n, [](T x) { return static_cast<T>(math::log(static_cast<double>(x))); });
    int offenders = 0;
    // Accumulates with OR instead of leaving early, which keeps the loop free of branches. NaN
    // compares false and is not an offender; -0.0 is one.
    for (std::ptrdiff_t i = 0; i < n; ++i) offenders |= s[i] <= T(0);
    if (offenders == 0) return ippStsNoErr;
    // Needs no bound check: offenders != 0 guarantees that the search stops within the row.
    std::ptrdiff_t i = 0;
    while (!(s[i] <= T(0))) ++i;
    // The first offender alone picks the warning: {2, -1, 0} gives ippStsLnNegArg, {2, 0, -1}
    // gives ippStsLnZeroArg.
    return s[i] == T(0) ? ippStsLnZeroArg : ippStsLnNegArg;
}

// Unlike lnRow this needs no second scan: there is just one possible warning, so it does not
// matter which element raised it.
template <class T>
IppStatus sqrtRow(const T* __restrict s, T* __restrict d, std::ptrdiff_t n)
{
    int negative = 0;
    for (std::ptrdiff_t i = 0; i < n; ++i) {
        if constexpr (sizeof(T) == 4)
            d[i] = __builtin_sqrtf(s[i]);
        else
            d[i] = __builtin_sqrt(s[i]);
        // Neither -0.0 nor NaN is below zero, so neither sets the flag.
        negative |= s[i] < T(0);
    }
    return negative ? ippStsSqrtNegArg : ippStsNoErr;
}

IppStatus absRow(const Ipp32f* __restrict s, Ipp32f* __restrict d, std::ptrdiff_t n)
{
    // Clears only the sign bit, with no comparison: -2.5 (0xC0200000) becomes 2.5 (0x40200000),
    // and -0.0 becomes +0.0.
    mapElements(s, d, n, [](Ipp32f x) { return math::fromBits32(math::bitsOf(x) & 0x7FFFFFFFu); });
    return ippStsNoErr;
}

// Sines and cosines block by block through local buffers, so that the
// destinations may be the source (same pointer). Elements too large for the
// vectorised reduction are redone one by one with the exact one.
template <bool WantSin, bool WantCos, class T>
void sinCosRow(const T* s, T* dSin, T* dCos, std::ptrdiff_t n)
{
    // The last block may be short: n = 600 runs as 256, 256 and 88 elements.
    constexpr std::ptrdiff_t kBlock = 256;
    double x[kBlock], vs[kBlock], vc[kBlock];
    for (std::ptrdiff_t o = 0; o < n; o += kBlock) {
        const std::ptrdiff_t m = n - o < kBlock ? n - o : kBlock;
        int huge = 0;
        for (std::ptrdiff_t i = 0; i < m; ++i) {
            // The copy in x is what later steps test and reduce again, so s is not needed once a
            // destination write begins.
            x[i] = static_cast<double>(s[o + i]);
            math::sinCosMedium(x[i], vs[i], vc[i]);
            // Elements that need the large reduction also go through sinCosMedium here; their vs
            // and vc are placeholders until the pass below replaces them.
            huge |= math::needsHugeReduction(x[i]);
        }
        // Must finish before the stores below. Blocks without such an element skip it entirely.
        if (huge)
            for (std::ptrdiff_t i = 0; i < m; ++i)
                if (math::needsHugeReduction(x[i])) math::sinCos(x[i], vs[i], vc[i]);
        // The pointer of an output that is not wanted may be null, because its store loop is not
        // compiled in.
        if constexpr (WantSin)
            for (std::ptrdiff_t i = 0; i < m; ++i) dSin[o + i] = static_cast<T>(vs[i]);
        if constexpr (WantCos)
            for (std::ptrdiff_t i = 0; i < m; ++i) dCos[o + i] = static_cast<T>(vc[i]);
    }
}

IppStatus hypotRow(const Ipp32f* __restrict a, const Ipp32f* __restrict b, Ipp32f* __restrict d,
                   std::ptrdiff_t n)
{
    // The result is narrowed only once, at the end. It can exceed the float range although both
    // inputs are finite, for instance when both are the largest float; no warning is given.
    mapElements2(a, b, d, n, [](Ipp32f x, Ipp32f y) {
        return static_cast<Ipp32f>(math::hypotOfFloats(static_cast<double>(x), static_cast<double>(y)));
    });
    return ippStsNoErr;
}

IppStatus atan2Row(const Ipp32f* __restrict y, const Ipp32f* __restrict x, Ipp32f* __restrict d,
                   std::ptrdiff_t n)
{
    // The ordinate comes first, as in std::atan2; swapping the arguments would still compile.
    mapElements2(y, x, d, n, [](Ipp32f yv, Ipp32f xv) {
        return static_cast<Ipp32f>(math::atan2OfFloats(static_cast<double>(yv), static_cast<double>(xv)));
    });
    return ippStsNoErr;
}

// ---- image drivers --------------------------------------------------------------

template <int C, class Row>
IppStatus imageFunction(const Ipp32f* pSrc, int srcStep, Ipp32f* pDst, int dstStep, IppiSize roi, Row row)
{
    // 4 * C is the size of a pixel in bytes, 12 for three channels. applyRows does no checking
    // itself, so this has to come first.
    const IppStatus status = checkImages(pSrc, srcStep, pDst, dstStep, roi, 4 * C, 4 * C);
    if (status != ippStsNoErr) return status;
    return applyRows<C>(pSrc, srcStep, pDst, dstStep, roi, row);
}

template <class T, class Row>
IppStatus vectorFunction(const T* pSrc, T* pDst, int len, Row row)
{
    // A null pointer takes precedence over a bad length. Past these checks the row kernel may
    // assume n >= 1.
    if (pSrc == nullptr || pDst == nullptr) return ippStsNullPtrErr;
    if (len < 1) return ippStsSizeErr;
    // The kernel's status is passed on unchanged, so a warning such as ippStsLnZeroArg arrives
    // with the whole destination written.
    return row(pSrc, pDst, len);
}

template <class Row>
IppStatus vectorFunction2(const Ipp32f* pSrc1, const Ipp32f* pSrc2, Ipp32f* pDst, int len, Row row)
{
    if (pSrc1 == nullptr || pSrc2 == nullptr || pDst == nullptr) return ippStsNullPtrErr;
    if (len < 1) return ippStsSizeErr;
    return row(pSrc1, pSrc2, pDst, len);
}

}  // namespace

// ---- image primitives -----------------------------------------------------------

IppStatus ippiExp_32f_C1R(const Ipp32f* pSrc, int srcStep, Ipp32f* pDst, int dstStep, IppiSize roi)
{
    return imageFunction<1>(pSrc, srcStep, pDst, dstStep, roi, expRow<Ipp32f>);
}
IppStatus ippiLn_32f_C1R(const Ipp32f* pSrc, int srcStep, Ipp32f* pDst, int dstStep, IppiSize roi)
{
    return imageFunction<1>(pSrc, srcStep, pDst, dstStep, roi, lnRow<Ipp32f>);
}
IppStatus ippiSqrt_32f_C1R(const Ipp32f* pSrc, int srcStep, Ipp32f* pDst, int dstStep, IppiSize roi)
{
    return imageFunction<1>(pSrc, srcStep, pDst, dstStep, roi, sqrtRow<Ipp32f>);
}
IppStatus ippiAbs_32f_C1R(const Ipp32f* pSrc, int srcStep, Ipp32f* pDst, int dstStep, IppiSize roi)
{
    return imageFunction<1>(pSrc, srcStep, pDst, dstStep, roi, absRow);
}
IppStatus ippiAbs_32f_C3R(const Ipp32f* pSrc, int srcStep, Ipp32f* pDst, int dstStep, IppiSize roi)
{
    // applyRows multiplies the pixel count by 3, so absRow sees a flat run of floats and needs no
    // knowledge of channels.
    return imageFunction<3>(pSrc, srcStep, pDst, dstStep, roi, absRow);
}

// Adds the product of two 16-bit images to a float accumulator in place. Both sources may be the
// same image, since restrict only constrains memory that is written.
IppStatus ippiAddProduct_16u32f_C1IR(const Ipp16u* pSrc1, int src1Step, const Ipp16u* pSrc2, int src2Step,
                                     Ipp32f* pSrcDst, int srcDstStep, IppiSize roi)
{
    const IppStatus status = checkTwoSources(pSrc1, src1Step, pSrc2, src2Step, pSrcDst, srcDstStep, roi, 2, 4);
    if (status != ippStsNoErr) return status;
    // Each step must be a whole number of elements, otherwise rows after the first would start in
    // the middle of one. An accumulator step of 1282 is even but still rejected, as it is not a
    // multiple of 4.
    if ((src1Step % 2) != 0 || (src2Step % 2) != 0 || (srcDstStep % 4) != 0) return ippStsNotEvenStepErr;
    // Dense rows merge into one run only if all three images allow it. With one channel, pixels
    // and elements count the same.
    const PixelRuns runs = pixelRuns(roi, ImageRows{src1Step, 2}, ImageRows{src2Step, 2}, ImageRows{srcDstStep, 4});
    const std::ptrdiff_t n = runs.pixels;
    for (int r = 0; r < runs.count; ++r) {
        const Ipp16u* __restrict a = rowAt(pSrc1, src1Step, r);
        const Ipp16u* __restrict b = rowAt(pSrc2, src2Step, r);
        Ipp32f* __restrict d = rowAt(pSrcDst, srcDstStep, r);
        // The product goes through double because 65535 * 65535 = 4294836225 overflows a 32-bit
        // int and does not fit float's 24-bit significand.
        for (std::ptrdiff_t i = 0; i < n; ++i)
            d[i] = static_cast<Ipp32f>(static_cast<double>(d[i]) +
                                       static_cast<double>(a[i]) * static_cast<double>(b[i]));
    }
    return ippStsNoErr;
}

// ---- vector primitives ----------------------------------------------------------

IppStatus ippsExp_32f(const Ipp32f* pSrc, Ipp32f* pDst, int len) { return vectorFunction(pSrc, pDst, len, expRow<Ipp32f>); }
IppStatus ippsExp_64f(const Ipp64f* pSrc, Ipp64f* pDst, int len) { return vectorFunction(pSrc, pDst, len, expRow<Ipp64f>); }
IppStatus ippsLn_64f(const Ipp64f* pSrc, Ipp64f* pDst, int len) { return vectorFunction(pSrc, pDst, len, lnRow<Ipp64f>); }
IppStatus ippsSqrt_64f(const Ipp64f* pSrc, Ipp64f* pDst, int len) { return vectorFunction(pSrc, pDst, len, sqrtRow<Ipp64f>); }
IppStatus ippsAbs_32f(const Ipp32f* pSrc, Ipp32f* pDst, int len) { return vectorFunction(pSrc, pDst, len, absRow); }

IppStatus ippsSin_32f_A11(const Ipp32f* pSrc, Ipp32f* pDst, int len)
{
    return vectorFunction(pSrc, pDst, len, [](const Ipp32f* s, Ipp32f* d, std::ptrdiff_t n) {
        // The null pointer is cast because a bare nullptr would not let T be deduced. The lambda
        // supplies the status that sinCosRow does not return.
        sinCosRow<true, false>(s, d, static_cast<Ipp32f*>(nullptr), n);
        return ippStsNoErr;
    });
}
IppStatus ippsCos_32f_A11(const Ipp32f* pSrc, Ipp32f* pDst, int len)
{
    return vectorFunction(pSrc, pDst, len, [](const Ipp32f* s, Ipp32f* d, std::ptrdiff_t n) {
        sinCosRow<false, true>(s, static_cast<Ipp32f*>(nullptr), d, n);
        return ippStsNoErr;
    });
}
// Sines go to pDst1 and cosines to pDst2. Either may be pSrc, but they must differ from each
// other, or the cosines would overwrite the sines.
IppStatus ippsSinCos_32f_A11(const Ipp32f* pSrc, Ipp32f* pDst1, Ipp32f* pDst2, int len)
{
    if (pSrc == nullptr || pDst1 == nullptr || pDst2 == nullptr) return ippStsNullPtrErr;
    if (len < 1) return ippStsSizeErr;
    sinCosRow<true, true>(pSrc, pDst1, pDst2, len);
    return ippStsNoErr;
}
IppStatus ippsSinCos_64f_A50(const Ipp64f* pSrc, Ipp64f* pDst1, Ipp64f* pDst2, int len)
{
    if (pSrc == nullptr || pDst1 == nullptr || pDst2 == nullptr) return ippStsNullPtrErr;
    if (len < 1) return ippStsSizeErr;
    // With T = double the same kernel stores its results without any narrowing.
    sinCosRow<true, true>(pSrc, pDst1, pDst2, len);
    return ippStsNoErr;
}

IppStatus ippsMagnitude_32f(const Ipp32f* pSrcRe, const Ipp32f* pSrcIm, Ipp32f* pDst, int len)
{
    // Shares hypotRow with ippsHypot_32f_A24, so a change to that kernel alters both.
    return vectorFunction2(pSrcRe, pSrcIm, pDst, len, hypotRow);
}
IppStatus ippsHypot_32f_A24(const Ipp32f* pSrc1, const Ipp32f* pSrc2, Ipp32f* pDst, int len)
{
    return vectorFunction2(pSrc1, pSrc2, pDst, len, hypotRow);
}
IppStatus ippsAtan2_32f_A24(const Ipp32f* pSrc1, const Ipp32f* pSrc2, Ipp32f* pDst, int len)
{
    // pSrc1 holds the y values and pSrc2 the x values.
    return vectorFunction2(pSrc1, pSrc2, pDst, len, atan2Row);
}

// Writes its loop out because mapElements would bring the restrict qualifiers back.
IppStatus ippsFloor_32f(const Ipp32f* pSrc, Ipp32f* pDst, int len)
{
    if (pSrc == nullptr || pDst == nullptr) return ippStsNullPtrErr;
    if (len < 1) return ippStsSizeErr;
    // No restrict: pDst may be pSrc.
    for (std::ptrdiff_t i = 0; i < len; ++i) pDst[i] = math::floor(pSrc[i]);
    return ippStsNoErr;
}

}  // namespace PICTOREL_ISA_NAMESPACE
