// Statistics of vectors: each is one row of the shared reductions.
#include "platform/kernels/kernel.h"

#include <cmath>

#include "platform/reduce.h"
#include "platform/saturate.h"
#include "platform/vector_stats.h"

namespace PICTOREL_ISA_NAMESPACE {
namespace {

using namespace pictorel::platform;

// Reduces a vector to its extremes, sum, mean, deviation or dot product. The exported functions
// test pointers first and the length second, then pass the vector as a single row to an
// accumulator and store the result last. Float sums are gathered in double and narrowed to float
// once at the end, while 32s sums are gathered in 64-bit integers and scaled and saturated at the
// end. The deviation takes a second pass over the source, because the mean must be known before
// the squares around it can be added.
template <class T, bool WantMin, bool WantMax>
IppStatus extremes(const T* pSrc, int len, T* pMin, T* pMax)
{
    // Only a result that was asked for needs a pointer: ippsMin_32s passes null for pMax, which is
    // no error because WantMax is false.
    if (pSrc == nullptr || (WantMin && pMin == nullptr) || (WantMax && pMax == nullptr))
        return ippStsNullPtrErr;
    if (len < 1) return ippStsSizeErr;
    Extremes<T, 1, WantMin, WantMax> e;
    e.addRow(pSrc, len);
    if constexpr (WantMin) *pMin = e.min();
    if constexpr (WantMax) *pMax = e.max();
    return ippStsNoErr;
}

// Both outputs are required here, unlike in extremes. Which of several equal elements is reported
// is settled by IndexedExtreme.
template <class T, bool IsMin>
IppStatus indexed(const T* pSrc, int len, T* pValue, int* pIndx)
{
    if (pSrc == nullptr || pValue == nullptr || pIndx == nullptr) return ippStsNullPtrErr;
    if (len < 1) return ippStsSizeErr;
    IndexedExtreme<T, IsMin> e;
    e.addRow(pSrc, len);
    *pValue = e.value();
    *pIndx = static_cast<int>(e.x);
    return ippStsNoErr;
}

double sumOf(const Ipp32f* pSrc, int len)
{
    DoubleSum<1> s;
    s.addRow(pSrc, len);
    // The total is read from acc[0] only after finish, so finish must stay between addRow and the
    // read.
    s.finish();
    return s.acc[0];
}

// The sample deviation around the double mean m.
double deviation(const Ipp32f* __restrict pSrc, int len, double m)
{
    // The lanes are separate partial sums that start at zero; foldLanes brings them together in
    // acc[0].
    double acc[kSumLanes<1>] = {};
    laneAdd<kSumLanes<1>>(acc, len, [pSrc, m](std::ptrdiff_t i) {
        const double d = static_cast<double>(pSrc[i]) - m;
        return d * d;
    });
    foldLanes<kSumLanes<1>, 1>(acc);
    // Dividing by len - 1 is why the callers refuse a length below 2. For 1, 2, 3, 4 the mean is
    // 2.5 and the squares add up to 5, so the result is sqrt(5 / 3), about 1.291.
    return std::sqrt(acc[0] / static_cast<double>(len - 1));
}

std::int64_t exactSum(const Ipp32s* pSrc, int len)
{
    // An element is at most 2^31 in magnitude and len is below 2^31, so the sum cannot overflow 64
    // bits.
    ExactSum<Ipp32s, 1> s;
    s.addRow(pSrc, len);
    return s.sum[0];
}

// round(|s| 2^-sf / len), ties to even, as wide integers; saturated to
// `limit` (2^31 is enough to saturate every int result).
std::uint64_t scaledQuotient(std::uint64_t magnitude, int sf, std::uint64_t len)
{
    using W = Wide<4>;
    // signedSaturated turns every magnitude from 2^31 up into a bound of int, so kLimit can stand
    // for any larger quotient.
    constexpr std::uint64_t kLimit = std::uint64_t{1} << 32;
    // Zero must leave before the scale is looked at, or a scale of -64 or less would report it as
    // kLimit.
    if (magnitude == 0) return 0;
    W num = W::of(magnitude), den = W::of(len);
    if (sf >= 0) {
        // |s| < 2^63 and a divisor of 2^64 or more leave less than one half.
        if (sf >= 64) return 0;
        den = den.shiftedLeft(sf);
    } else {
        // 2^64 / 2^31 is past every int.
        if (sf <= -64) return kLimit;
        // sf lies in -63 .. -1 here, so negating it cannot overflow. Scaling the numerator up, or
        // the divisor in the other branch, drops no bits before the division.
        num = num.shiftedLeft(-sf);
    }
    W rem;
    const W q = num.dividedBy(den, &rem);
    if (!q.fitsU64() || q.low64() >= kLimit) return kLimit;
    // Twice the remainder against the divisor tells on which side of one half the fraction lies.
    // Magnitude 5 with len 2 and sf 0 gives 2 remainder 1, a tie, and stays at the even 2;
    // magnitude 7 gives 3 remainder 1 and goes up to 4.
    const int cmp = rem.shiftedLeft(1).compare(den);
    const std::uint64_t lo = q.low64();
    return lo + ((cmp > 0 || (cmp == 0 && (lo & 1) != 0)) ? 1 : 0);
}

Ipp32s signedSaturated(bool negative, std::uint64_t magnitude)
{
    // The int range is not symmetric: a magnitude of 2^31 is exactly INT32_MIN when negative but
    // saturates to INT32_MAX when positive. The comparison comes before the cast because 2^31 does
    // not fit Ipp32s.
    if (negative) return magnitude >= (std::uint64_t{1} << 31) ? INT32_MIN : -static_cast<Ipp32s>(magnitude);
    return magnitude >= (std::uint64_t{1} << 31) - 1 ? INT32_MAX : static_cast<Ipp32s>(magnitude);
}

}  // namespace

IppStatus ippsDotProd_32f(const Ipp32f* pSrc1, const Ipp32f* pSrc2, int len, Ipp32f* pDp)
{
    if (pSrc1 == nullptr || pSrc2 == nullptr || pDp == nullptr) return ippStsNullPtrErr;
    if (len < 1) return ippStsSizeErr;
    double acc[kSumLanes<1>] = {};
    const Ipp32f* __restrict a = pSrc1;
    const Ipp32f* __restrict b = pSrc2;
    // Products of two floats are exact in double.
    laneAdd<kSumLanes<1>>(
        acc, len, [a, b](std::ptrdiff_t i) { return static_cast<double>(a[i]) * static_cast<double>(b[i]); });
    foldLanes<kSumLanes<1>, 1>(acc);
    *pDp = static_cast<Ipp32f>(acc[0]);
    return ippStsNoErr;
}

IppStatus ippsMin_32s(const Ipp32s* pSrc, int len, Ipp32s* pMin)
{
    return extremes<Ipp32s, true, false>(pSrc, len, pMin, nullptr);
}
IppStatus ippsMax_32s(const Ipp32s* pSrc, int len, Ipp32s* pMax)
{
    return extremes<Ipp32s, false, true>(pSrc, len, nullptr, pMax);
}
IppStatus ippsMin_32f(const Ipp32f* pSrc, int len, Ipp32f* pMin)
{
    return extremes<Ipp32f, true, false>(pSrc, len, pMin, nullptr);
}
IppStatus ippsMax_32f(const Ipp32f* pSrc, int len, Ipp32f* pMax)
{
    return extremes<Ipp32f, false, true>(pSrc, len, nullptr, pMax);
}
IppStatus ippsMinMax_8u(const Ipp8u* pSrc, int len, Ipp8u* pMin, Ipp8u* pMax)
{
    return extremes<Ipp8u, true, true>(pSrc, len, pMin, pMax);
}
IppStatus ippsMinMax_32s(const Ipp32s* pSrc, int len, Ipp32s* pMin, Ipp32s* pMax)
{
    return extremes<Ipp32s, true, true>(pSrc, len, pMin, pMax);
}
IppStatus ippsMinMax_32f(const Ipp32f* pSrc, int len, Ipp32f* pMin, Ipp32f* pMax)
{
    return extremes<Ipp32f, true, true>(pSrc, len, pMin, pMax);
}
IppStatus ippsMinMax_64f(const Ipp64f* pSrc, int len, Ipp64f* pMin, Ipp64f* pMax)
{
    return extremes<Ipp64f, true, true>(pSrc, len, pMin, pMax);
}
IppStatus ippsMinIndx_32s(const Ipp32s* pSrc, int len, Ipp32s* pMin, int* pIndx)
{
    return indexed<Ipp32s, true>(pSrc, len, pMin, pIndx);
}
IppStatus ippsMaxIndx_32s(const Ipp32s* pSrc, int len, Ipp32s* pMax, int* pIndx)
{
    return indexed<Ipp32s, false>(pSrc, len, pMax, pIndx);
}
IppStatus ippsMinIndx_32f(const Ipp32f* pSrc, int len, Ipp32f* pMin, int* pIndx)
{
    return indexed<Ipp32f, true>(pSrc, len, pMin, pIndx);
}
IppStatus ippsMaxIndx_32f(const Ipp32f* pSrc, int len, Ipp32f* pMax, int* pIndx)
{
    return indexed<Ipp32f, false>(pSrc, len, pMax, pIndx);
}

// The hint has no effect on the result or on the method used.
IppStatus ippsSum_32f(const Ipp32f* pSrc, int len, Ipp32f* pSum, IppHintAlgorithm /*hint*/)
{
    if (pSrc == nullptr || pSum == nullptr) return ippStsNullPtrErr;
    if (len < 1) return ippStsSizeErr;
    *pSum = static_cast<Ipp32f>(sumOf(pSrc, len));
    return ippStsNoErr;
}

IppStatus ippsMean_32f(const Ipp32f* pSrc, int len, Ipp32f* pMean, IppHintAlgorithm /*hint*/)
{
    if (pSrc == nullptr || pMean == nullptr) return ippStsNullPtrErr;
    if (len < 1) return ippStsSizeErr;
    *pMean = static_cast<Ipp32f>(sumOf(pSrc, len) / static_cast<double>(len));
    return ippStsNoErr;
}

IppStatus ippsStdDev_32f(const Ipp32f* pSrc, int len, Ipp32f* pStdDev, IppHintAlgorithm /*hint*/)
{
    if (pSrc == nullptr || pStdDev == nullptr) return ippStsNullPtrErr;
    if (len < 2) return ippStsSizeErr;
    *pStdDev = static_cast<Ipp32f>(deviation(pSrc, len, sumOf(pSrc, len) / static_cast<double>(len)));
    return ippStsNoErr;
}

IppStatus ippsMeanStdDev_32f(const Ipp32f* pSrc, int len, Ipp32f* pMean, Ipp32f* pStdDev,
                             IppHintAlgorithm /*hint*/)
{
    if (pSrc == nullptr || pMean == nullptr || pStdDev == nullptr) return ippStsNullPtrErr;
    if (len < 2) return ippStsSizeErr;
    // The mean stays in double for the second pass; rounding it to float first would shift every
    // difference.
    const double m = sumOf(pSrc, len) / static_cast<double>(len);
    const Ipp32f dev = static_cast<Ipp32f>(deviation(pSrc, len, m));
    *pMean = static_cast<Ipp32f>(m);
    *pStdDev = dev;
    return ippStsNoErr;
}

IppStatus ippsSum_32s_Sfs(const Ipp32s* pSrc, int len, Ipp32s* pSum, int scaleFactor)
{
    if (pSrc == nullptr || pSum == nullptr) return ippStsNullPtrErr;
    if (len < 1) return ippStsSizeErr;
    // |sum| <= 2^62: within the range of the exact scaler.
    *pSum = scaleRoundSaturate<Ipp32s>(exactSum(pSrc, len), scaleFactor);
    return ippStsNoErr;
}

IppStatus ippsMean_32s_Sfs(const Ipp32s* pSrc, int len, Ipp32s* pMean, int scaleFactor)
{
    if (pSrc == nullptr || pMean == nullptr) return ippStsNullPtrErr;
    if (len < 1) return ippStsSizeErr;
    const std::int64_t s = exactSum(pSrc, len);
    // Negating the smallest 64-bit value would overflow, so one is added before the negation and
    // one after it, as unsigned: -5 becomes 4, then 5.
    const std::uint64_t magnitude =
        s < 0 ? static_cast<std::uint64_t>(-(s + 1)) + 1 : static_cast<std::uint64_t>(s);
    *pMean = signedSaturated(s < 0, scaledQuotient(magnitude, scaleFactor, static_cast<std::uint64_t>(len)));
    return ippStsNoErr;
}

}  // namespace PICTOREL_ISA_NAMESPACE
