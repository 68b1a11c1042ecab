// Geometric resampling: the square-pixel resize and its work-buffer query.
//
// Coordinates: source pixel i covers [i, i + 1). The resize maps the source
// point (x, y) to the destination point (xFactor * x + xShift,
// yFactor * y + yShift); destination pixel j therefore samples the source at
// the continuous position (j + 0.5 - xShift) / xFactor (and likewise in y),
// and is written when that position lies inside the source rectangle (cut to
// the source image). Only the source rectangle is read; taps beyond its edge
// repeat the edge pixel. Destination pixels outside the written part keep
// their contents.
//
// Interpolations (an optional IPPI_SMOOTH_EDGE is or-ed in):
//   IPPI_INTER_NN                  the pixel whose cell holds the position
//   IPPI_INTER_LINEAR              bilinear
//   IPPI_INTER_CUBIC               bicubic Lagrange interpolation through the
//                                  4 x 4 nearest pixels
//   IPPI_INTER_CUBIC2P_BSPLINE     two-parameter cubic, B = 1, C = 0 (the
//                                  cubic B-spline, no prefilter)
//   IPPI_INTER_CUBIC2P_CATMULLROM  two-parameter cubic, B = 0, C = 0.5
//   IPPI_INTER_SUPER               area average of each destination pixel's
//                                  footprint (factors below 1 only)
//   IPPI_SMOOTH_EDGE               the destination pixels that the mapped
//                                  source edge cuts are blended with their
//                                  old value by the part of them covered
// Integer results are rounded to nearest (ties to even) and saturated.
#pragma once

#include "platform/dispatch.h"

inline constexpr int IPPI_INTER_NN = 1;
inline constexpr int IPPI_INTER_LINEAR = 2;
inline constexpr int IPPI_INTER_CUBIC = 4;
inline constexpr int IPPI_INTER_CUBIC2P_BSPLINE = 5;
inline constexpr int IPPI_INTER_CUBIC2P_CATMULLROM = 6;
inline constexpr int IPPI_INTER_SUPER = 8;
inline constexpr int IPPI_SMOOTH_EDGE = static_cast<int>(0x80000000u);

// Writes the work-buffer size in bytes that the square-pixel resize needs for
// these rectangles, channel count and interpolation (always at least 1). It
// depends only on its arguments. Refuses, leaving *pBufferSize as it was: a
// null pointer (-8), a rectangle with a width or height below 1 or a negative
// x or y (-6), a channel count other than 1, 3 or 4 (-53), an unknown
// interpolation (-22), and sizes whose buffer would not fit an int (-9).
IppStatus ippiResizeGetBufSize(IppiRect srcROI, IppiRect dstROI, int nChannel, int interpolation,
                               int* pBufferSize);

// Square-pixel resize (see the top of this file). Refuses, writing nothing:
// null pointers (-8); a source size or rectangle below 1, a rectangle with a
// negative x or y, a source rectangle outside the source image or a
// destination rectangle past the int range (-6); a step that does not hold the
// rectangle's rows (-14); an unknown interpolation (-22); a factor that is not
// finite and above 0, or IPPI_INTER_SUPER with a factor of 1 or more (-23); a
// shift that is not finite (-5). pBuffer holds at least the size that
// ippiResizeGetBufSize gives for the same rectangles, channels and
// interpolation.
#define PICTOREL_DECLARE_RESIZE_SQR_PIXEL(T, suffix)                                          \
    PICTOREL_KERNEL(IppStatus, ippiResizeSqrPixel_##suffix,                                   \
                    (const T* __restrict pSrc, IppiSize srcSize, int srcStep, IppiRect srcROI, \
                     T* __restrict pDst, int dstStep, IppiRect dstROI, double xFactor,         \
                     double yFactor, double xShift, double yShift, int interpolation,          \
                     Ipp8u* __restrict pBuffer))

PICTOREL_DECLARE_RESIZE_SQR_PIXEL(Ipp8u, 8u_C3R);
PICTOREL_DECLARE_RESIZE_SQR_PIXEL(Ipp8u, 8u_C4R);
PICTOREL_DECLARE_RESIZE_SQR_PIXEL(Ipp16u, 16u_C1R);
PICTOREL_DECLARE_RESIZE_SQR_PIXEL(Ipp32f, 32f_C1R);

#undef PICTOREL_DECLARE_RESIZE_SQR_PIXEL

namespace pictorel::platform::testing {

// Area averages at the integer ratios 2:1, 3:1 and 4:1 take a shortcut of
// uniform-weight sums; tests turn it off to compare it with the general path.
void setAreaShortcuts(bool enabled) noexcept;
bool areaShortcuts() noexcept;

}  // namespace pictorel::platform::testing
