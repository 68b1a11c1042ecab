// Rotations about the origin with a shift, about a point, and of a whole
// image about its centre; the rotation and shift queries.
#include <pictorel/Pictorel.h>

#include "frame/inplace.h"
#include "image_geometry/rotate_center.h"
#include "platform/warp.h"

using pictorel::frame::ok;

// The forwarding rotations: one platform call with the caller's arguments
// and the family's interpolation.
#define PICTOREL_ROTATE_MEMBER(name, T, primitive, interpolation)                                 \
    bool Pictorel::name(const T* PICTOREL_RESTRICT pSrc, int srcWidth, int srcHeight, int srcStep,  \
                        int srcRoiX, int srcRoiY, int srcRoiWidth, int srcRoiHeight,                \
                        T* PICTOREL_RESTRICT pDst, int dstStep, int dstRoiX, int dstRoiY,           \
                        int dstRoiWidth, int dstRoiHeight, double angle, double a, double b)        \
    {                                                                                              \
        return ok(primitive(pSrc, IppiSize{srcWidth, srcHeight}, srcStep,                           \
                            IppiRect{srcRoiX, srcRoiY, srcRoiWidth, srcRoiHeight}, pDst, dstStep,   \
                            IppiRect{dstRoiX, dstRoiY, dstRoiWidth, dstRoiHeight}, angle, a, b,     \
                            interpolation));                                                       \
    }

// Produces five members for one pixel format. Two names are needed because members end in 8u_C3
// while the primitives end in 8u_C3R. The first four pass code 1 for nearest or 2 for linear;
// their last two doubles are a shift for ippiRotate and a centre for ippiRotateCenter. The fifth
// takes everything except pointers and steps from rotateCenterPlan: a 640 by 480 image turns about
// (320, 240), with source and destination regions both covering the full image, so corners turned
// outside it are cut off.
#define PICTOREL_ROTATE_MEMBERS(suffix, T, ipp)                                                  \
    PICTOREL_ROTATE_MEMBER(RotateNN_##suffix, T, ippiRotate_##ipp, 1)                              \
    PICTOREL_ROTATE_MEMBER(RotateLinear_##suffix, T, ippiRotate_##ipp, 2)                          \
    PICTOREL_ROTATE_MEMBER(RotateCenterNN_##suffix, T, ippiRotateCenter_##ipp, 1)                  \
    PICTOREL_ROTATE_MEMBER(RotateCenterLinear_##suffix, T, ippiRotateCenter_##ipp, 2)              \
    bool Pictorel::RotateCenter_##suffix(const T* PICTOREL_RESTRICT pSrc, int srcStep,             \
                                         T* PICTOREL_RESTRICT pDst, int dstStep, int width,         \
                                         int height, float angle)                                  \
    {                                                                                              \
        const auto plan = pictorel::geometry::rotateCenterPlan(width, height, angle);             \
        ippiRotateCenter_##ipp(pSrc, plan.size, srcStep, plan.srcRect, pDst, dstStep, plan.dstRect, \
                               plan.angle, plan.xCenter, plan.yCenter, plan.interpolation);        \
        return true;                                                                               \
    }

// The type must match the primitive's pixel type; the channel count appears only in the two names.
PICTOREL_ROTATE_MEMBERS(8u_C3, unsigned char, 8u_C3R)
PICTOREL_ROTATE_MEMBERS(8u_C4, unsigned char, 8u_C4R)
PICTOREL_ROTATE_MEMBERS(16u_C1, unsigned short, 16u_C1R)
PICTOREL_ROTATE_MEMBERS(32f_C1, float, 32f_C1R)

#undef PICTOREL_ROTATE_MEMBERS
#undef PICTOREL_ROTATE_MEMBER

bool Pictorel::GetRotateBound(int srcRoiX, int srcRoiY, int srcRoiWidth, int srcRoiHeight,
                              double bound[2][2], double angle, double xShift, double yShift)
{
    // bound receives two corners, the smallest x and y and then the largest, of the rectangle
    // around the rotated region. Pass the same angle and shifts as the rotation itself to learn
    // where its output will land.
    return ok(ippiGetRotateBound(IppiRect{srcRoiX, srcRoiY, srcRoiWidth, srcRoiHeight}, bound, angle,
                                 xShift, yShift));
}

bool Pictorel::GetRotateShift(double xCenter, double yCenter, double angle, double* pXShift,
                              double* pYShift)
{
    // Gives the shift that makes a rotation about the origin equal to one about the given centre,
    // ready for RotateNN_* or RotateLinear_*. For 180 degrees about (50, 30) the shift is (100,
    // 60), which leaves the centre where it was.
    return ok(ippiGetRotateShift(xCenter, yCenter, angle, pXShift, pYShift));
}
