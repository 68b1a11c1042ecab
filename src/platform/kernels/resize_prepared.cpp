// The prepared resizes on the shared resampling core.
#include "platform/kernels/kernel.h"

// As the square-pixel resize: 256-bit vectors on the AVX-512 path too.
#if defined(PICTOREL_ISA_avx512)
#  pragma GCC target("prefer-vector-width=256")
#endif

#include "platform/resample_core.h"
#include "platform/resize_prepared.h"

namespace PICTOREL_ISA_NAMESPACE {
namespace {

using namespace pictorel::platform;
using namespace pictorel::platform::resample;

// dstSize is the whole destination, and the tile written runs from offset to its far corner. pDst
// points at the tile's first pixel, not at the destination's, while pSrc is the start of the whole
// source.
template <class T, int C>
IppStatus resizeBySpec(const T* pSrc, int srcStep, T* pDst, int dstStep, IppiPoint offset, IppiSize dstSize,
                       bool bordered, IppiBorderType border, const IppiResizeSpec_32f* pSpec, Ipp8u* pBuffer,
                       int interpolation)
{
    constexpr int pixelBytes = static_cast<int>(sizeof(T)) * C;
    if (pSrc == nullptr || pDst == nullptr || pSpec == nullptr || pBuffer == nullptr) return ippStsNullPtrErr;
    // The tag is compared before any other field is used. A spec prepared for another
    // interpolation is refused too, as its stored values would not fit the kernel chosen below.
    if (pSpec->tag != kResizeSpecTag || pSpec->interpolation != interpolation) return ippStsContextMatchErr;
    // Negative sizes are tested before zero ones, so 0 x -1 is an error and not an empty
    // operation.
    if (dstSize.width < 0 || dstSize.height < 0) return ippStsSizeErr;
    if (dstSize.width == 0 || dstSize.height == 0) return ippStsNoOperation;
    // The size must repeat the one in the spec; a caller working in tiles changes the offset, not
    // dstSize.
    if (dstSize.width != pSpec->dstSize.width || dstSize.height != pSpec->dstSize.height) return ippStsSizeErr;
    // An offset equal to the size is out of range, which keeps the tile at least one pixel wide
    // and high: width 100 allows offsets 0 to 99.
    if (offset.x < 0 || offset.x >= dstSize.width || offset.y < 0 || offset.y >= dstSize.height)
        return ippStsOutOfRangeErr;
    const IppiSize src = pSpec->srcSize;
    const int tileW = dstSize.width - offset.x, tileH = dstSize.height - offset.y;
    // The destination step only has to hold a tile row. For width 100 and offset 30 that is 70
    // pixels.
    if (!stepOk(srcStep, src.width, pixelBytes) || !stepOk(dstStep, tileW, pixelBytes)) return ippStsStepErr;
    // Only edge replication is accepted. The nearest entry points take no border argument and skip
    // this test.
    if (bordered && border != ippBorderRepl) return ippStsNotSupportedModeErr;

    Method m;
    // Whatever is neither nearest nor linear becomes cubic, with its two parameters read from the
    // spec. The macros below pass only these three modes.
    if (interpolation == ippNearest) m.kernel = Kernel::Nearest;
    else if (interpolation == ippLinear) m.kernel = Kernel::Linear;
    else m = cubic2P(static_cast<double>(pSpec->valueB), static_cast<double>(pSpec->valueC));
    // The layout is computed from the whole destination, so the same buffer size serves every tile
    // offset.
    const BufferLayout l = bufferLayout(src.width, dstSize.width, dstSize.height, C, m.kernel);
    const Workspace ws = workspaceIn(pBuffer, l, dstSize.width, dstSize.height);
    // The scale follows from the two integer sizes, and the offset selects the part of the axis
    // the tile needs. The x table is built for C interleaved channels, the y table for one.
    buildAxisExact(m, src.width, dstSize.width, offset.x, tileW, C, ws.x, ws.xCoverage);
    buildAxisExact(m, src.height, dstSize.height, offset.y, tileH, 1, ws.y, ws.yCoverage);
    // The spans cover the complete tile, so unlike the square-pixel resize there is no empty case
    // to handle.
    resampleSeparable<T, C>(m, pSrc, srcStep, src.width, pDst, dstStep, ws, AxisSpan{offset.x, tileW},
                            AxisSpan{offset.y, tileH});
    return ippStsNoErr;
}

}  // namespace

// The border passed here is a filler, ignored because bordered is false.
#define PICTOREL_DEFINE_RESIZE_NEAREST(T, suffix, C)                                                          \
    IppStatus ippiResizeNearest_##suffix(const T* pSrc, Ipp32s srcStep, T* pDst, Ipp32s dstStep,              \
                                         IppiPoint dstOffset, IppiSize dstSize, const IppiResizeSpec_32f* pSpec, \
                                         Ipp8u* pBuffer)                                                      \
    {                                                                                                         \
        return resizeBySpec<T, C>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, false, ippBorderRepl, pSpec, \
                                  pBuffer, ippNearest);                                                       \
    }
// The unnamed pointer parameter is accepted and ignored; replication needs no border value.
#define PICTOREL_DEFINE_RESIZE_BORDERED(name, interpolation, T, suffix, C)                                    \
    IppStatus ippiResize##name##_##suffix(const T* pSrc, Ipp32s srcStep, T* pDst, Ipp32s dstStep,             \
                                          IppiPoint dstOffset, IppiSize dstSize, IppiBorderType border,       \
                                          const T*, const IppiResizeSpec_32f* pSpec, Ipp8u* pBuffer)          \
    {                                                                                                         \
        return resizeBySpec<T, C>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, true, border, pSpec,       \
                                  pBuffer, interpolation);                                                    \
    }

PICTOREL_DEFINE_RESIZE_NEAREST(Ipp16u, 16u_C1R, 1)
PICTOREL_DEFINE_RESIZE_NEAREST(Ipp8u, 8u_C3R, 3)
PICTOREL_DEFINE_RESIZE_NEAREST(Ipp8u, 8u_C4R, 4)
PICTOREL_DEFINE_RESIZE_BORDERED(Linear, ippLinear, Ipp16u, 16u_C1R, 1)
PICTOREL_DEFINE_RESIZE_BORDERED(Cubic, ippCubic, Ipp16u, 16u_C1R, 1)
PICTOREL_DEFINE_RESIZE_BORDERED(Cubic, ippCubic, Ipp8u, 8u_C3R, 3)
PICTOREL_DEFINE_RESIZE_BORDERED(Cubic, ippCubic, Ipp8u, 8u_C4R, 4)

#undef PICTOREL_DEFINE_RESIZE_NEAREST
#undef PICTOREL_DEFINE_RESIZE_BORDERED

}  // namespace PICTOREL_ISA_NAMESPACE
