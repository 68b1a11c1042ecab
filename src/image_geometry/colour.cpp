// Colour conversions (single forwards to the platform, arguments unchanged)
// and the two in-place colour twists on the temporary-copy pattern.
#include <pictorel/Pictorel.h>

#include "frame/inplace.h"
#include "platform/colour.h"

using pictorel::frame::Walk;
using pictorel::frame::inPlace1;
using pictorel::frame::Layout;
using pictorel::frame::ok;

// The name is pasted after ippi, so a member can be listed here only if the primitive has exactly
// the same name and parameter order.
#define PICTOREL_COLOUR_FORWARD(name)                                                          \
    bool Pictorel::name(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,              \
                        unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width, int height) \
    {                                                                                          \
        return ok(ippi##name(pSrc, srcStep, pDst, dstStep, IppiSize{width, height}));          \
    }

// Source and destination rows can differ in length: 640 pixels take 1280 bytes in the two-channel
// 4:2:2 image and 1920 in RGB, so each image needs its own step.
PICTOREL_COLOUR_FORWARD(YUV422ToRGB_8u_C2C3R)
PICTOREL_COLOUR_FORWARD(RGBToYUV422_8u_C3C2R)
PICTOREL_COLOUR_FORWARD(YCbCrToRGB_8u_C3R)
PICTOREL_COLOUR_FORWARD(RGBToYCbCr_8u_C3R)
PICTOREL_COLOUR_FORWARD(YCbCrToRGB_8u_AC4R)
PICTOREL_COLOUR_FORWARD(RGBToYCbCr_8u_AC4R)

#undef PICTOREL_COLOUR_FORWARD

bool Pictorel::YUV420ToRGB_8u_P3C3(const unsigned char* pSrc[3], unsigned char* pDst, int width, int height)
{
    // No steps are passed, so rows have to follow one another without padding. A 4x4 image has 16
    // Y bytes but only 4 U and 4 V.
    return ok(ippiYUV420ToRGB_8u_P3C3(pSrc, pDst, IppiSize{width, height}));
}

// Each matrix row makes one output channel from three factors and an offset.
bool Pictorel::ColorTwist32f_8u_C3IR(unsigned char* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                                     int height, const float twist[3][4])
{
    // Every output pixel depends only on its own input pixel, so the image can be processed in
    // bands.
    return inPlace1<Layout::C3, Walk::Bands>(ippiColorTwist32f_8u_C3R, pSrcDst, srcDstStep, width, height,
                                             twist);
}

bool Pictorel::ColorTwist32f_8u_AC4IR(unsigned char* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                                      int height, const float twist[3][4])
{
    // Three matrix rows leave nothing for alpha, which takes no part in the twist.
    return inPlace1<Layout::AC4, Walk::Bands>(ippiColorTwist32f_8u_AC4R, pSrcDst, srcDstStep, width, height,
                                              twist);
}
