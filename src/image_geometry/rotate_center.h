// The arguments that RotateCenter_* hands to the centred rotation: the whole
// image about the centre (width * 0.5, height * 0.5), which lies half a
// pixel right of and below the middle of the pixel grid, with the
// single-precision angle widened exactly and a smoothed bicubic.
#pragma once

#include "platform/types.h"

namespace pictorel::geometry {

struct RotateCenterPlan {
    IppiSize size;
    IppiRect srcRect, dstRect;
    double angle, xCenter, yCenter;
    int interpolation;
};

inline constexpr int kRotateCenterInterpolation = static_cast<int>(0x80000004u);  // cubic, smoothed edges

constexpr RotateCenterPlan rotateCenterPlan(int width, int height, float angle) noexcept
{
    return RotateCenterPlan{IppiSize{width, height},
                            IppiRect{0, 0, width, height},
                            IppiRect{0, 0, width, height},
                            static_cast<double>(angle),
                            static_cast<double>(width) * 0.5,
                            static_cast<double>(height) * 0.5,
                            kRotateCenterInterpolation};
}

}  // namespace pictorel::geometry
