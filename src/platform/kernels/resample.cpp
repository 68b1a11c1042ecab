// The square-pixel resize on the separable resampling pipeline.
#include "platform/kernels/kernel.h"

// The AVX-512 path runs the resampling loops in 256-bit vectors, as the AVX2
// path does, with the wider instruction set.
#if defined(PICTOREL_ISA_avx512)
#  pragma GCC target("prefer-vector-width=256")
#endif

#include "platform/resample.h"
#include "platform/resample_core.h"

namespace PICTOREL_ISA_NAMESPACE {
namespace {

using namespace pictorel::platform;
using namespace pictorel::platform::resample;

// A negative origin is refused rather than clipped, because the origin is later used directly as a
// row and pixel offset. The far edges are not looked at here; the caller cuts the source one to
// the image and range-checks the destination one.
constexpr bool rectOk(IppiRect r) noexcept
{
    return r.width >= 1 && r.height >= 1 && r.x >= 0 && r.y >= 0;
}

// The arguments are checked first, and each error return comes before the first use of pBuffer or
// pDst. The caller's buffer is then divided into a workspace, one table is built per axis, and
// either the integer-ratio area path or the general separable path writes the pixels.
template <class T, int C>
IppStatus resizeSqrPixel(const T* pSrc, IppiSize srcSize, int srcStep, IppiRect srcRoi, T* pDst,
                         int dstStep, IppiRect dstRoi, double xFactor, double yFactor,
                         double xShift, double yShift, int interpolation, Ipp8u* pBuffer)
{
    constexpr int pixelBytes = static_cast<int>(sizeof(T)) * C;
    constexpr std::int64_t intMax = std::numeric_limits<int>::max();
    if (pSrc == nullptr || pDst == nullptr || pBuffer == nullptr) return ippStsNullPtrErr;
    if (srcSize.width < 1 || srcSize.height < 1 || !rectOk(srcRoi) || !rectOk(dstRoi))
        return ippStsSizeErr;
    // The source rectangle cut to the image: only [sx0, sx1) x [sy0, sy1) is read.
    const int sx0 = srcRoi.x, sy0 = srcRoi.y;
    // The sums are taken in 64 bits because x + width may pass the int range. With an image 100
    // wide, x = 90 and width = 20 give 110, which is cut to 100.
    const std::int64_t sx1l = static_cast<std::int64_t>(srcRoi.x) + srcRoi.width;
    const std::int64_t sy1l = static_cast<std::int64_t>(srcRoi.y) + srcRoi.height;
    const int sx1 = static_cast<int>(sx1l < srcSize.width ? sx1l : srcSize.width);
    const int sy1 = static_cast<int>(sy1l < srcSize.height ? sy1l : srcSize.height);
    // A rectangle that starts at or past the image's edge is empty after the cut: x = 100 in an
    // image 100 wide leaves sx1 = sx0.
    if (sx1 <= sx0 || sy1 <= sy0) return ippStsSizeErr;
    // The destination has no image size to be cut to, so its far edges must fit an int. The step
    // check below adds x and width in plain int and relies on this.
    if (static_cast<std::int64_t>(dstRoi.x) + dstRoi.width > intMax ||
        static_cast<std::int64_t>(dstRoi.y) + dstRoi.height > intMax)
        return ippStsSizeErr;
    // The source step is held to the cut right edge, so a rectangle that overhangs the image does
    // not demand longer rows.
    if (!stepOk(srcStep, sx1, pixelBytes) || !stepOk(dstStep, dstRoi.x + dstRoi.width, pixelBytes))
        return ippStsStepErr;
    Method m;
    if (!parseInterpolation(interpolation, m)) return ippStsInterpolationErr;
    // The finiteness tests turn away NaN and infinity, the comparisons zero and negative factors.
    if (!(std::isfinite(xFactor) && xFactor > 0.0 && std::isfinite(yFactor) && yFactor > 0.0))
        return ippStsResizeFactorErr;
    // Super is for shrinking on both axes: 0.5 with 0.5 passes, while 0.5 with 1.0 is refused.
    if (m.kernel == Kernel::Super && (xFactor >= 1.0 || yFactor >= 1.0)) return ippStsResizeFactorErr;
    if (!std::isfinite(xShift) || !std::isfinite(yShift)) return ippStsBadArgErr;

    // The layout uses the uncut source width, so the buffer need does not depend on where the
    // rectangle meets the image edge. The cut width is never larger.
    const BufferLayout l = bufferLayout(srcRoi.width, dstRoi.width, dstRoi.height, C, m.kernel);
    const Workspace ws = workspaceIn(pBuffer, l, dstRoi.width, dstRoi.height);
    const AxisSpan ax = buildAxis(m, xFactor, xShift, sx0, sx1, dstRoi.x, dstRoi.width, C, ws.x, ws.xCoverage);
    const AxisSpan ay = buildAxis(m, yFactor, yShift, sy0, sy1, dstRoi.y, dstRoi.height, 1, ws.y, ws.yCoverage);
    // No destination pixel to compute counts as success, and the destination is left as it was.
    if (ax.count == 0 || ay.count == 0) return ippStsNoErr;
    // From here on source positions are relative to the cut corner (sx0, sy0), which is why the
    // area call subtracts sx0 and sy0 from firstX and firstY.
    const T* srcCorner = rowAt(pSrc, srcStep, sy0) + static_cast<std::ptrdiff_t>(sx0) * C;
    T* dstCorner = rowAt(pDst, dstStep, ay.first) + static_cast<std::ptrdiff_t>(ax.first) * C;
    int nx = 0, ny = 0;
    std::int64_t firstX = 0, firstY = 0;
    // The shortcut needs an integer ratio on both axes, and the same one, since a single ratio is
    // compiled into the loop.
    if (m.kernel == Kernel::Super && testing::areaShortcuts() && integerRatio(xFactor, xShift, nx, firstX) &&
        integerRatio(yFactor, yShift, ny, firstY) && nx == ny) {
        // The ratio travels as a type, so its value can be a template argument.
        const auto run = [&](auto ratio) {
            areaIntegerRatio<T, C, decltype(ratio)::value>(m.smoothEdge, srcCorner, srcStep, sx1 - sx0, sy1 - sy0,
                                                           firstX - sx0, firstY - sy0, dstCorner, dstStep,
                                                           ws.xCoverage, ax, ws.yCoverage, ay, ws.rows);
        };
        // The last branch takes any other ratio as 4, so integerRatio may accept only 2, 3 and 4;
        // a further ratio needs its own branch.
        if (nx == 2) run(std::integral_constant<int, 2>{});
        else if (nx == 3) run(std::integral_constant<int, 3>{});
        else run(std::integral_constant<int, 4>{});
        return ippStsNoErr;
    }
    resampleSeparable<T, C>(m, srcCorner, srcStep, sx1 - sx0, dstCorner, dstStep, ws, ax, ay);
    return ippStsNoErr;
}

}  // namespace

#define PICTOREL_DEFINE_RESIZE_SQR_PIXEL(T, suffix, C)                                           \
    IppStatus ippiResizeSqrPixel_##suffix(const T* pSrc, IppiSize srcSize, int srcStep,          \
                                          IppiRect srcROI, T* pDst, int dstStep, IppiRect dstROI, \
                                          double xFactor, double yFactor, double xShift,          \
                                          double yShift, int interpolation, Ipp8u* pBuffer)       \
    {                                                                                            \
        return resizeSqrPixel<T, C>(pSrc, srcSize, srcStep, srcROI, pDst, dstStep, dstROI,       \
                                    xFactor, yFactor, xShift, yShift, interpolation, pBuffer);    \
    }

PICTOREL_DEFINE_RESIZE_SQR_PIXEL(Ipp8u, 8u_C3R, 3)
PICTOREL_DEFINE_RESIZE_SQR_PIXEL(Ipp8u, 8u_C4R, 4)
PICTOREL_DEFINE_RESIZE_SQR_PIXEL(Ipp16u, 16u_C1R, 1)
PICTOREL_DEFINE_RESIZE_SQR_PIXEL(Ipp32f, 32f_C1R, 1)

#undef PICTOREL_DEFINE_RESIZE_SQR_PIXEL

}  // namespace PICTOREL_ISA_NAMESPACE
