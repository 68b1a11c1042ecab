// The geometry of the zoom-and-pan resize: one scale for both axes, the two
// shifts and the interpolation. Pictorel::CalculateShift and the Resize_*
// members all compute them here, so they give the same bits.
#pragma once

namespace pictorel::geometry {

// dstWidth / srcWidth * zoom, each operation in single precision, widened to
// double: the horizontal and the vertical factor (square pixels).
inline double zoomPanScale(int srcWidth, int dstWidth, float zoom) noexcept
{
    const float quotient = static_cast<float>(dstWidth) / static_cast<float>(srcWidth);
    const float scale = quotient * zoom;
    return static_cast<double>(scale);
}

// The shift of one axis, in destination pixels, in double precision with
// each operation rounded in this order: the source point
// size / 2 - size / (2 * zoom) + pan lands on the destination's first pixel.
inline double zoomPanAxisShift(int size, float zoom, int pan, double scale) noexcept
{
    const double a = static_cast<double>(size) * 0.5;
    const double b = (static_cast<double>(size) / static_cast<double>(zoom)) * 0.5;
    const double c = a - b;
    const double d = c + static_cast<double>(pan);
    const double e = d * scale;
    return -e;
}

inline void zoomPanShifts(int srcWidth, int srcHeight, int dstWidth, float zoom, int panX, int panY,
                          double& xShift, double& yShift) noexcept
{
    const double scale = zoomPanScale(srcWidth, dstWidth, zoom);
    xShift = zoomPanAxisShift(srcWidth, zoom, panX, scale);
    yShift = zoomPanAxisShift(srcHeight, zoom, panY, scale);
}

inline constexpr int kZoomNearest = 1;                                 // nearest neighbour
inline constexpr int kZoomSmooth = static_cast<int>(0x80000005u);      // B-spline cubic, smooth edges
inline constexpr int kZoomSupersample = static_cast<int>(0x80000008u); // area average, smooth edges

struct ZoomPanPlan {
    double scale;
    double xShift;
    double yShift;
    int interpolation;
};

// Everything a zoom-and-pan resize hands to the platform besides the images.
// Scales below 1 (a NaN scale is not below 1) are supersampled whatever
// `smooth` says.
inline ZoomPanPlan zoomPanPlan(int srcWidth, int srcHeight, int dstWidth, float zoom, int panX,
                               int panY, bool smooth) noexcept
{
    ZoomPanPlan plan{};
    plan.scale = zoomPanScale(srcWidth, dstWidth, zoom);
    zoomPanShifts(srcWidth, srcHeight, dstWidth, zoom, panX, panY, plan.xShift, plan.yShift);
    plan.interpolation = smooth ? kZoomSmooth : kZoomNearest;
    if (1.0 > plan.scale) plan.interpolation = kZoomSupersample;
    return plan;
}

}  // namespace pictorel::geometry
