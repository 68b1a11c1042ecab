// Size queries and initialisations of the prepared resizes.
#include "platform/resize_prepared.h"

#include <cmath>
#include <limits>

#include "platform/resample_core.h"

namespace {

using namespace pictorel::platform::resample;

// The resize state and the initialisation buffer are one small block each:
// the tables of taps are built per call in the work buffer, for the tile the
// call computes.
constexpr std::int64_t kSpecBytes = up64(static_cast<std::int64_t>(sizeof(IppiResizeSpec_32f)));
constexpr std::int64_t kInitBufferBytes = 64;

// Neither size depends on the pixel type, the channels or the image sizes, so one body serves both
// queries; the sizes only decide whether the request is accepted. Both outputs are written after
// the last check, so a refused call leaves them as they were.
IppStatus getSize(IppiSize srcSize, IppiSize dstSize, IppiInterpolationType interpolation, Ipp32u antialiasing,
                  int* pSpecSize, int* pInitBufSize)
{
    if (pSpecSize == nullptr || pInitBufSize == nullptr) return ippStsNullPtrErr;
    const IppStatus s = checkResizeSizes(srcSize, dstSize, interpolation);
    if (s != ippStsNoErr) return s;
    // Tested after the sizes, so a zero-sized request gives ippStsNoOperation even when
    // antialiasing is set.
    if (antialiasing != 0) return ippStsNotSupportedModeErr;
    constexpr std::int64_t intMax = std::numeric_limits<int>::max();
    if (kSpecBytes > intMax || kInitBufferBytes > intMax) return ippStsMemAllocErr;
    *pSpecSize = static_cast<int>(kSpecBytes);
    *pInitBufSize = static_cast<int>(kInitBufferBytes);
    return ippStsNoErr;
}

// Shared by every initialisation; kernels without B and C pass zeros, which pass the finite test
// and are stored like any other value.
IppStatus init(IppiSize srcSize, IppiSize dstSize, int interpolation, float b, float c, IppiResizeSpec_32f* pSpec)
{
    if (pSpec == nullptr) return ippStsNullPtrErr;
    const IppStatus s = checkResizeSizes(srcSize, dstSize, interpolation);
    if (s != ippStsNoErr) return s;
    if (!std::isfinite(b) || !std::isfinite(c)) return ippStsBadArgErr;
    // Filled in a local and copied whole at the end, so the caller's block changes only once every
    // check has passed, and nothing it held before survives in the fields.
    IppiResizeSpec_32f spec{};
    spec.tag = kResizeSpecTag;
    spec.interpolation = interpolation;
    spec.srcSize = srcSize;
    spec.dstSize = dstSize;
    spec.valueB = b;
    spec.valueC = c;
    *pSpec = spec;
    return ippStsNoErr;
}

IppStatus getBufferSize(const IppiResizeSpec_32f* pSpec, IppiSize dstSize, Ipp32u numChannels, int* pBufSize)
{
    if (pSpec == nullptr || pBufSize == nullptr) return ippStsNullPtrErr;
    // The tag is compared before the other fields are used: without it, the sizes and
    // interpolation in the block mean nothing.
    if (pSpec->tag != kResizeSpecTag) return ippStsContextMatchErr;
    // The size expected is that of the whole resized image, not of one tile. With a state made for
    // 640 x 480, asking for 320 x 480 gives ippStsSizeErr.
    if (dstSize.width != pSpec->dstSize.width || dstSize.height != pSpec->dstSize.height) return ippStsSizeErr;
    if (numChannels != 1 && numChannels != 3 && numChannels != 4) return ippStsNumChannelsErr;
    // checkResizeSizes lets only nearest, linear and cubic into a state, so whatever is left after
    // the first two is cubic. A fourth interpolation accepted there would be sized as cubic here
    // until it gets its own branch.
    const Kernel k = pSpec->interpolation == ippNearest ? Kernel::Nearest
                     : pSpec->interpolation == ippLinear ? Kernel::Linear
                                                         : Kernel::Cubic2P;
    const BufferLayout l =
        bufferLayout(pSpec->srcSize.width, dstSize.width, dstSize.height, static_cast<int>(numChannels), k);
    // Compared before the narrowing cast, so a layout of more than 2147483647 bytes is refused
    // rather than cut to a wrong int.
    if (l.total > std::numeric_limits<int>::max()) return ippStsMemAllocErr;
    *pBufSize = static_cast<int>(l.total);
    return ippStsNoErr;
}

}  // namespace

IppStatus ippiResizeGetSize_8u(IppiSize srcSize, IppiSize dstSize, IppiInterpolationType interpolation,
                               Ipp32u antialiasing, int* pSpecSize, int* pInitBufSize)
{
    return getSize(srcSize, dstSize, interpolation, antialiasing, pSpecSize, pInitBufSize);
}
IppStatus ippiResizeGetSize_16u(IppiSize srcSize, IppiSize dstSize, IppiInterpolationType interpolation,
                                Ipp32u antialiasing, int* pSpecSize, int* pInitBufSize)
{
    return getSize(srcSize, dstSize, interpolation, antialiasing, pSpecSize, pInitBufSize);
}

IppStatus ippiResizeNearestInit_8u(IppiSize srcSize, IppiSize dstSize, IppiResizeSpec_32f* pSpec)
{
    return init(srcSize, dstSize, ippNearest, 0.0f, 0.0f, pSpec);
}
IppStatus ippiResizeNearestInit_16u(IppiSize srcSize, IppiSize dstSize, IppiResizeSpec_32f* pSpec)
{
    return init(srcSize, dstSize, ippNearest, 0.0f, 0.0f, pSpec);
}
IppStatus ippiResizeLinearInit_16u(IppiSize srcSize, IppiSize dstSize, IppiResizeSpec_32f* pSpec)
{
    return init(srcSize, dstSize, ippLinear, 0.0f, 0.0f, pSpec);
}
// With equal arguments this builds the same state as the 16u form: the pixel type is not recorded,
// so the tag cannot tell the two apart.
IppStatus ippiResizeCubicInit_8u(IppiSize srcSize, IppiSize dstSize, Ipp32f valueB, Ipp32f valueC,
                                 IppiResizeSpec_32f* pSpec, Ipp8u*)
{
    return init(srcSize, dstSize, ippCubic, valueB, valueC, pSpec);
}
IppStatus ippiResizeCubicInit_16u(IppiSize srcSize, IppiSize dstSize, Ipp32f valueB, Ipp32f valueC,
                                  IppiResizeSpec_32f* pSpec, Ipp8u*)
{
    return init(srcSize, dstSize, ippCubic, valueB, valueC, pSpec);
}

IppStatus ippiResizeGetBufferSize_8u(const IppiResizeSpec_32f* pSpec, IppiSize dstSize, Ipp32u numChannels,
                                     int* pBufSize)
{
    return getBufferSize(pSpec, dstSize, numChannels, pBufSize);
}
IppStatus ippiResizeGetBufferSize_16u(const IppiResizeSpec_32f* pSpec, IppiSize dstSize, Ipp32u numChannels,
                                      int* pBufSize)
{
    return getBufferSize(pSpec, dstSize, numChannels, pBufSize);
}
