// Remapping through per-pixel coordinate maps.
#pragma once

#include "platform/dispatch.h"

// Destination pixel (x, y) of the dstRoiSize region samples the source at
// the point (pxMap(x, y), pyMap(x, y)) of the source image's pixel
// coordinates, pixel (i, j) being the point (i, j), with the resampler of
// the rotations and warps (platform/warp.h): the source rectangle is cut to
// the image and only that part is read; a pixel is written when its point
// lies in [x0 - 0.5, x1 - 0.5) x [y0 - 0.5, y1 - 0.5) of the cut region
// (NaN entries never are) and otherwise keeps its contents. Interpolations
// as for the warps; IPPI_SMOOTH_EDGE is accepted and changes nothing, as a
// map has no outline to smooth. Statuses as for the warps, the maps being
// checked with the source (null, and rows that do not hold dstRoiSize.width
// floats: -14).
#define PICTOREL_DECLARE_REMAP(T, suffix)                                                        \
    PICTOREL_KERNEL(IppStatus, ippiRemap_##suffix,                                               \
                    (const T* __restrict pSrc, IppiSize srcSize, int srcStep, IppiRect srcROI,    \
                     const Ipp32f* __restrict pxMap, int xMapStep, const Ipp32f* __restrict pyMap, \
                     int yMapStep, T* __restrict pDst, int dstStep, IppiSize dstRoiSize,          \
                     int interpolation))

PICTOREL_DECLARE_REMAP(Ipp16u, 16u_C1R);
PICTOREL_DECLARE_REMAP(Ipp32f, 32f_C1R);

#undef PICTOREL_DECLARE_REMAP
