// Remapping on the map-driven resampler: the maps give each pixel's point.
#include "platform/kernels/kernel.h"

#include "platform/remap.h"
#include "platform/warp_resampler.h"

namespace PICTOREL_ISA_NAMESPACE {
namespace {

using namespace pictorel::platform;
using namespace pictorel::platform::warp;

// Maps hold absolute float coordinates, one x and one y per destination pixel, and are indexed
// from the destination's top left corner. Their steps are in bytes and may differ from each other.
template <class T>
IppStatus remap(const T* pSrc, IppiSize srcSize, int srcStep, IppiRect srcROI, const Ipp32f* pxMap,
                int xMapStep, const Ipp32f* pyMap, int yMapStep, T* pDst, int dstStep, IppiSize dstSize,
                int interpolation)
{
    if (pxMap == nullptr || pyMap == nullptr) return ippStsNullPtrErr;
    Region src{}, dst{};
    resample::Method m;
    const IppStatus st = prepareMapped<T, 1>(pSrc, srcSize, srcStep, srcROI, pDst, dstStep,
                                             IppiRect{0, 0, dstSize.width, dstSize.height},
                                             interpolation, src, dst, m);
    // Errors are negative and return at once, while a positive status waits until the map steps
    // are checked. A bad map step therefore wins over a warning, and a warning still returns
    // before any pixel is resampled.
    if (st < 0) return st;
    if (!stepOk(xMapStep, dstSize.width, 4) || !stepOk(yMapStep, dstSize.width, 4)) return ippStsStepErr;
    if (st != ippStsNoErr) return st;
    m.smoothEdge = false;
    // Called back for n pixels of destination row v starting at column u0; it fills xs and ys with
    // their source points, widened to double without loss.
    const auto map = [&](int v, int u0, int n, double* xs, double* ys) {
        const Ipp32f* __restrict mx = rowAt(pxMap, xMapStep, v) + u0;
        const Ipp32f* __restrict my = rowAt(pyMap, yMapStep, v) + u0;
        for (int k = 0; k < n; ++k) {
            xs[k] = mx[k];
            ys[k] = my[k];
        }
    };
    const std::int64_t written = resampleMapped<T, 1>(pSrc, srcStep, src, pDst, dstStep, dst, m, nullptr, map);
    // A map that sends every pixel outside the source is no failure of the arguments, but with
    // nothing written it is reported by a status of its own.
    return written > 0 ? ippStsNoErr : ippStsWrongIntersectQuad;
}

}  // namespace

#define PICTOREL_DEFINE_REMAP(T, suffix)                                                          \
    IppStatus ippiRemap_##suffix(const T* pSrc, IppiSize srcSize, int srcStep, IppiRect srcROI,   \
                                 const Ipp32f* pxMap, int xMapStep, const Ipp32f* pyMap,          \
                                 int yMapStep, T* pDst, int dstStep, IppiSize dstRoiSize,         \
                                 int interpolation)                                              \
    {                                                                                             \
        return remap<T>(pSrc, srcSize, srcStep, srcROI, pxMap, xMapStep, pyMap, yMapStep, pDst,   \
                        dstStep, dstRoiSize, interpolation);                                      \
    }

// Each instance fixes the pixel type for both source and destination; the maps are Ipp32f in both.
PICTOREL_DEFINE_REMAP(Ipp16u, 16u_C1R)
PICTOREL_DEFINE_REMAP(Ipp32f, 32f_C1R)

#undef PICTOREL_DEFINE_REMAP

}  // namespace PICTOREL_ISA_NAMESPACE
