// Remaps through per-pixel coordinate maps, nearest or bilinear.
#include <pictorel/Pictorel.h>

#include "frame/inplace.h"
#include "platform/remap.h"

// Stamps out one member per pixel type. The loose integers are packed into the platform's size and
// rectangle types, and linear picks interpolation code 2 (bilinear) over 1 (nearest). The maps are
// read once per destination pixel and give the source position to sample, so they need the extent
// of the destination region, not of the source. The platform's status becomes the bool.
#define PICTOREL_REMAP_MEMBER(name, T, primitive)                                                  \
    bool Pictorel::name(const T* PICTOREL_RESTRICT pSrc, int srcWidth, int srcHeight, int srcStep,   \
                        int srcRoiX, int srcRoiY, int srcRoiWidth, int srcRoiHeight,                 \
                        const float* PICTOREL_RESTRICT pxMap, int xMapStep,                          \
                        const float* PICTOREL_RESTRICT pyMap, int yMapStep, T* PICTOREL_RESTRICT pDst, \
                        int dstStep, int dstRoiWidth, int dstRoiHeight, bool linear)                 \
    {                                                                                               \
        return pictorel::frame::ok(primitive(pSrc, IppiSize{srcWidth, srcHeight}, srcStep,           \
                                             IppiRect{srcRoiX, srcRoiY, srcRoiWidth, srcRoiHeight},  \
                                             pxMap, xMapStep, pyMap, yMapStep, pDst, dstStep,        \
                                             IppiSize{dstRoiWidth, dstRoiHeight}, linear ? 2 : 1));  \
    }

// Only the pixel type varies; the maps stay float in both members. The type argument must match
// the primitive's pixel type.
PICTOREL_REMAP_MEMBER(Remap_16u_C1R, unsigned short, ippiRemap_16u_C1R)
PICTOREL_REMAP_MEMBER(Remap_32f_C1R, float, ippiRemap_32f_C1R)

#undef PICTOREL_REMAP_MEMBER
