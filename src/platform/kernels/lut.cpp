// Lookup tables of 16u images on the per-pixel row walk.
#include "platform/kernels/kernel.h"

#include "platform/lut.h"
#include "platform/memory.h"
#include "platform/reduce.h"
#include "platform/statistics_rows.h"

namespace PICTOREL_ISA_NAMESPACE {
namespace {

using namespace pictorel::platform;

Ipp16u saturate16u(std::int64_t v) { return static_cast<Ipp16u>(v < 0 ? 0 : (v > 65535 ? 65535 : v)); }

// The value of pixel v in interval k (pLevels[k] <= v < pLevels[k + 1]).
struct RangeValue {
    Ipp16u operator()(const Ipp32s* pValues, const Ipp32s*, int k, std::uint32_t) const
    {
        return saturate16u(pValues[k]);
    }
};

// pValues[k] + t dv / dl with t = v - pLevels[k] (0 <= t < dl), dl =
// pLevels[k + 1] - pLevels[k] (1 to 2^32 - 1), dv = pValues[k + 1] -
// pValues[k]: t |dv| needs up to 65 bits, so it is formed exactly in wide
// integers, divided with remainder and rounded to nearest, ties to even.
struct LinearValue {
    Ipp16u operator()(const Ipp32s* pValues, const Ipp32s* pLevels, int k, std::uint32_t v) const
    {
        const std::int64_t dl = static_cast<std::int64_t>(pLevels[k + 1]) - pLevels[k];
        const std::int64_t dv = static_cast<std::int64_t>(pValues[k + 1]) - pValues[k];
        const std::uint64_t t = static_cast<std::uint64_t>(static_cast<std::int64_t>(v) - pLevels[k]);
        const std::uint64_t mag = static_cast<std::uint64_t>(dv < 0 ? -dv : dv);
        std::uint32_t r = 0;
        const Wide<3> q = Wide<3>::of(t).times(mag).dividedBy(static_cast<std::uint32_t>(dl), &r);
        // |t dv / dl| < |dv| < 2^33: the quotient fits 64 bits.
        const std::int64_t quotient = static_cast<std::int64_t>(q.low64());
        std::int64_t base;       // floor of the exact value
        std::uint64_t fraction;  // its fractional part times dl
        if (dv >= 0 || r == 0) {
            base = pValues[k] + (dv >= 0 ? quotient : -quotient);
            fraction = dv >= 0 ? r : 0;
        } else {
            base = pValues[k] - quotient - 1;
            fraction = static_cast<std::uint64_t>(dl) - r;
        }
        const std::uint64_t twice = 2 * fraction;
        const std::uint64_t d = static_cast<std::uint64_t>(dl);
        const bool up = twice > d || (twice == d && (base & 1) != 0);
        return saturate16u(base + (up ? 1 : 0));
    }
};

// The mapped value of v: the lowest interval holding it decides.
template <class Value>
Ipp16u lookUp(std::uint32_t v, const Ipp32s* pValues, const Ipp32s* pLevels, int nLevels)
{
    const std::int64_t x = v;
    for (int k = 0; k + 1 < nLevels; ++k)
        if (pLevels[k] <= x && x < pLevels[k + 1]) return Value{}(pValues, pLevels, k, v);
    return static_cast<Ipp16u>(v);
}

// Below this many pixels each pixel is looked up directly; from it on a
// table of all 65536 values is built first (from the highest interval down,
// so the lowest interval holding a value is the one left in the table).
constexpr std::int64_t kTablePixels = 16384;

template <class Value>
IppStatus levelLut(const Ipp16u* pSrc, int srcStep, Ipp16u* pDst, int dstStep, IppiSize roi,
                   const Ipp32s* pValues, const Ipp32s* pLevels, int nLevels)
{
    if (pValues == nullptr || pLevels == nullptr) return ippStsNullPtrErr;
    const IppStatus st = checkImages(pSrc, srcStep, pDst, dstStep, roi, 2, 2);
    if (st != ippStsNoErr) return st;
    if (nLevels < 2) return ippStsLUTNofLevelsErr;

    Ipp16u* table = nullptr;
    if (static_cast<std::int64_t>(roi.width) * roi.height >= kTablePixels)
        table = static_cast<Ipp16u*>(ippMalloc(65536 * static_cast<int>(sizeof(Ipp16u))));
    if (table == nullptr) {
        pixelRows(pSrc, srcStep, pDst, dstStep, roi,
                  [=](Ipp16u v) { return lookUp<Value>(v, pValues, pLevels, nLevels); });
        return ippStsNoErr;
    }
    for (std::uint32_t v = 0; v < 65536; ++v) table[v] = static_cast<Ipp16u>(v);
    for (int k = nLevels - 2; k >= 0; --k) {
        const std::int64_t lo = pLevels[k] < 0 ? 0 : pLevels[k];
        const std::int64_t hi = pLevels[k + 1] > 65536 ? 65536 : pLevels[k + 1];
        for (std::int64_t v = lo; v < hi; ++v)
            table[v] = Value{}(pValues, pLevels, k, static_cast<std::uint32_t>(v));
    }
    const Ipp16u* t = table;
    pixelRows(pSrc, srcStep, pDst, dstStep, roi, [t](Ipp16u v) { return t[v]; });
    ippFree(table);
    return ippStsNoErr;
}

}  // namespace

IppStatus ippiLUT_16u_C1R(const Ipp16u* pSrc, int srcStep, Ipp16u* pDst, int dstStep, IppiSize roi,
                          const Ipp32s* pValues, const Ipp32s* pLevels, int nLevels)
{
    return levelLut<RangeValue>(pSrc, srcStep, pDst, dstStep, roi, pValues, pLevels, nLevels);
}

IppStatus ippiLUT_Linear_16u_C1R(const Ipp16u* pSrc, int srcStep, Ipp16u* pDst, int dstStep, IppiSize roi,
                                 const Ipp32s* pValues, const Ipp32s* pLevels, int nLevels)
{
    return levelLut<LinearValue>(pSrc, srcStep, pDst, dstStep, roi, pValues, pLevels, nLevels);
}

IppStatus ippiLUTPalette_16u32u_C1R(const Ipp16u* pSrc, int srcStep, Ipp32u* pDst, int dstStep, IppiSize roi,
                                    const Ipp32u* pTable, int nBitSize)
{
    if (pTable == nullptr) return ippStsNullPtrErr;
    const IppStatus st = checkImages(pSrc, srcStep, pDst, dstStep, roi, 2, 4);
    if (st != ippStsNoErr) return st;
    if (nBitSize < 1 || nBitSize > 16) return ippStsOutOfRangeErr;
    const std::uint32_t mask = (std::uint32_t{1} << nBitSize) - 1;
    pixelRows(pSrc, srcStep, pDst, dstStep, roi, [=](Ipp16u v) { return pTable[v & mask]; });
    return ippStsNoErr;
}

}  // namespace PICTOREL_ISA_NAMESPACE
