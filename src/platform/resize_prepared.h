// Resizes through a prepared resize state: the whole source of
// srcSize onto a destination of dstSize, the scale following from the two
// sizes (no factor is given).
//
// Geometry: per axis, destination index j maps onto the source index
// u = ((2j + 1) * srcSize - dstSize) / (2 * dstSize) (pixel centres matched,
// the factor dstSize / srcSize), numerator and denominator exact 64-bit
// integers divided once in double. Nearest neighbour takes the source index
// floor((2j + 1) * srcSize / (2 * dstSize)) in integers, the pixel whose cell
// holds the point; linear the taps floor(u) and floor(u) + 1; cubic the
// two-parameter (B, C) cubic of the resize state on the taps floor(u) - 1 to
// floor(u) + 2. Taps beyond the source repeat its edge pixel (the border
// ippBorderRepl), and nothing outside the source is read. There is no
// antialiasing: a reduction samples the kernel at the mapped point. Integer
// results round to nearest (ties to even) and saturate. The pixels are
// computed by the shared resampling core (resample_core.h).
//
// A call computes the tile of the resized image of dstSize that starts at the
// destination offset {x, y}: destination pixel (u, v) receives resized pixel
// (x + u, y + v) for u < dstSize.width - x and v < dstSize.height - y; nothing
// else is written.
#pragma once

#include "platform/dispatch.h"

// The resize state: a plain block built in the caller's ippMalloc block by
// an initialisation and released by ippFree (no destructor to run).
struct IppiResizeSpec_32f {
    Ipp32u tag;           // kResizeSpecTag once initialised
    Ipp32s interpolation;  // IppiInterpolationType
    IppiSize srcSize, dstSize;
    Ipp32f valueB, valueC;  // of the cubic
};

// Sizes in bytes of the resize state and of the cubic initialisation's
// buffer (at least 64 each; the buffer may go unused), for resizing srcSize
// onto dstSize with this interpolation. Writes nothing and returns: -8 for a
// null pointer; 1 (ippStsNoOperation) when a size is 0; -6 when a size is
// negative, a cubic source is narrower or lower than 4 pixels or a linear one
// than 2; -22 for another interpolation; -9999 for antialiasing (not
// supported, it must be 0).
IppStatus ippiResizeGetSize_8u(IppiSize srcSize, IppiSize dstSize, IppiInterpolationType interpolation,
                               Ipp32u antialiasing, int* pSpecSize, int* pInitBufSize);
IppStatus ippiResizeGetSize_16u(IppiSize srcSize, IppiSize dstSize, IppiInterpolationType interpolation,
                                Ipp32u antialiasing, int* pSpecSize, int* pInitBufSize);

// Initialisations: build the resize state in pSpec (at least the size
// query's bytes). They refuse the sizes the size query refuses, and null
// pointers (-8); the cubic ones also a B or C that is not finite (-5). The
// cubic initialisation buffer is not needed and may be null.
IppStatus ippiResizeNearestInit_8u(IppiSize srcSize, IppiSize dstSize, IppiResizeSpec_32f* pSpec);
IppStatus ippiResizeNearestInit_16u(IppiSize srcSize, IppiSize dstSize, IppiResizeSpec_32f* pSpec);
IppStatus ippiResizeLinearInit_16u(IppiSize srcSize, IppiSize dstSize, IppiResizeSpec_32f* pSpec);
IppStatus ippiResizeCubicInit_8u(IppiSize srcSize, IppiSize dstSize, Ipp32f valueB, Ipp32f valueC,
                                 IppiResizeSpec_32f* pSpec, Ipp8u* pInitBuf);
IppStatus ippiResizeCubicInit_16u(IppiSize srcSize, IppiSize dstSize, Ipp32f valueB, Ipp32f valueC,
                                  IppiResizeSpec_32f* pSpec, Ipp8u* pInitBuf);

// Work-buffer size in bytes (at least 1) of a resize with this
// resize state, destination size and channel count. Refuses, writing
// nothing: null pointers (-8), a block that holds no resize state (-17), a
// destination size other than the resize state's (-6), a channel count
// other than 1, 3 or 4 (-53), a size that does not fit an int (-9).
IppStatus ippiResizeGetBufferSize_8u(const IppiResizeSpec_32f* pSpec, IppiSize dstSize, Ipp32u numChannels,
                                     int* pBufSize);
IppStatus ippiResizeGetBufferSize_16u(const IppiResizeSpec_32f* pSpec, IppiSize dstSize, Ipp32u numChannels,
                                      int* pBufSize);

// The resizes (see the top of this file). Refuse, writing nothing: null
// pointers (-8); a block that holds no resize state, or one made for
// another interpolation (-17); 1 (ippStsNoOperation) for a zero destination
// size; a negative destination size or one other than the resize state's
// (-6); an offset outside the destination, unless 0 <= x < width and
// 0 <= y < height (-11); a step that does not hold the source row or the
// tile's row (-14); a border other than ippBorderRepl (-9999). pBuffer holds
// the work-buffer size the query gives.
#define PICTOREL_DECLARE_RESIZE_NEAREST(T, suffix)                                                      \
    PICTOREL_KERNEL(IppStatus, ippiResizeNearest_##suffix,                                              \
                    (const T* __restrict pSrc, Ipp32s srcStep, T* __restrict pDst, Ipp32s dstStep,      \
                     IppiPoint dstOffset, IppiSize dstSize, const IppiResizeSpec_32f* pSpec, Ipp8u* pBuffer))
#define PICTOREL_DECLARE_RESIZE_BORDERED(name, T, suffix)                                               \
    PICTOREL_KERNEL(IppStatus, ippiResize##name##_##suffix,                                             \
                    (const T* __restrict pSrc, Ipp32s srcStep, T* __restrict pDst, Ipp32s dstStep,      \
                     IppiPoint dstOffset, IppiSize dstSize, IppiBorderType border, const T* pBorderValue, \
                     const IppiResizeSpec_32f* pSpec, Ipp8u* pBuffer))

PICTOREL_DECLARE_RESIZE_NEAREST(Ipp16u, 16u_C1R);
PICTOREL_DECLARE_RESIZE_NEAREST(Ipp8u, 8u_C3R);
PICTOREL_DECLARE_RESIZE_NEAREST(Ipp8u, 8u_C4R);
PICTOREL_DECLARE_RESIZE_BORDERED(Linear, Ipp16u, 16u_C1R);
PICTOREL_DECLARE_RESIZE_BORDERED(Cubic, Ipp16u, 16u_C1R);
PICTOREL_DECLARE_RESIZE_BORDERED(Cubic, Ipp8u, 8u_C3R);
PICTOREL_DECLARE_RESIZE_BORDERED(Cubic, Ipp8u, 8u_C4R);

#undef PICTOREL_DECLARE_RESIZE_NEAREST
#undef PICTOREL_DECLARE_RESIZE_BORDERED

namespace pictorel::platform::resample {

inline constexpr Ipp32u kResizeSpecTag = 0x52535043u;

// Checks shared by the size query and the initialisations: 0 or a status.
inline IppStatus checkResizeSizes(IppiSize src, IppiSize dst, int interpolation) noexcept
{
    if (interpolation != ippNearest && interpolation != ippLinear && interpolation != ippCubic)
        return ippStsInterpolationErr;
    if (src.width < 0 || src.height < 0 || dst.width < 0 || dst.height < 0) return ippStsSizeErr;
    if (src.width == 0 || src.height == 0 || dst.width == 0 || dst.height == 0) return ippStsNoOperation;
    const int least = interpolation == ippCubic ? 4 : (interpolation == ippLinear ? 2 : 1);
    if (src.width < least || src.height < least) return ippStsSizeErr;
    return ippStsNoErr;
}

}  // namespace pictorel::platform::resample
