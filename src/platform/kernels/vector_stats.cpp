// Statistics of vectors.
#include "platform/kernels/kernel.h"

#include "platform/vector_stats.h"

namespace PICTOREL_ISA_NAMESPACE {
namespace {

// Sum of the elements in double precision. Lane j of the accumulator adds
// the elements j, j + Lanes, j + 2 Lanes, ...; the lanes are then added
// pairwise. The order of the additions does not depend on the vector width,
// so every path gives the same result.
template <class T>
double sumDouble(const T* __restrict p, std::ptrdiff_t len)
{
    constexpr std::ptrdiff_t Lanes = 16;
    double acc[Lanes] = {};
    std::ptrdiff_t i = 0;
    for (; i + Lanes <= len; i += Lanes)
        for (std::ptrdiff_t j = 0; j < Lanes; ++j) acc[j] += static_cast<double>(p[i + j]);
    for (std::ptrdiff_t j = 0; i + j < len; ++j) acc[j] += static_cast<double>(p[i + j]);
    for (std::ptrdiff_t width = Lanes / 2; width >= 1; width /= 2)
        for (std::ptrdiff_t j = 0; j < width; ++j) acc[j] += acc[j + width];
    return acc[0];
}

}  // namespace

IppStatus ippsMean_32f(const Ipp32f* pSrc, int len, Ipp32f* pMean, IppHintAlgorithm /*hint*/)
{
    if (pSrc == nullptr || pMean == nullptr) return ippStsNullPtrErr;
    if (len < 1) return ippStsSizeErr;
    *pMean = static_cast<Ipp32f>(sumDouble(pSrc, len) / static_cast<double>(len));
    return ippStsNoErr;
}

}  // namespace PICTOREL_ISA_NAMESPACE
