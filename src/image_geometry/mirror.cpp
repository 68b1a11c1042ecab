// Mirrors in place, through a temporary copy of the image.
#include <pictorel/Pictorel.h>

#include "frame/inplace.h"
#include "image_geometry/mirror.h"
#include "platform/mirror.h"

using pictorel::frame::inPlace1;
using pictorel::frame::Layout;
using pictorel::geometry::mirrorAxis;

// The caller's flipCode is translated by mirrorAxis before it reaches the platform.
bool Pictorel::Mirror_16u_C1I(unsigned short* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                              int height, int flipCode)
{
    // No Walk::Bands here, unlike the colour twists: a mirrored row may come from the far end of
    // the image, outside its own band.
    return inPlace1<Layout::C1>(ippiMirror_16u_C1R, pSrcDst, srcDstStep, width, height,
                                mirrorAxis(flipCode));
}

// Pixels move as units of three bytes, so the channel order survives the flip.
bool Pictorel::Mirror_8u_C3I(unsigned char* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                             int height, int flipCode)
{
    // The layout and the primitive's suffix have to name the same pixel format.
    return inPlace1<Layout::C3>(ippiMirror_8u_C3R, pSrcDst, srcDstStep, width, height,
                                mirrorAxis(flipCode));
}

// All four channels move, the fourth included.
bool Pictorel::Mirror_8u_C4I(unsigned char* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                             int height, int flipCode)
{
    // C4 is distinct from the AC4 layout used below.
    return inPlace1<Layout::C4>(ippiMirror_8u_C4R, pSrcDst, srcDstStep, width, height,
                                mirrorAxis(flipCode));
}

// The axis is fixed, so there is no flipCode to translate.
bool Pictorel::MirrorHorizontal_8u_C3I(unsigned char* PICTOREL_RESTRICT pSrcDst, int srcDstStep,
                                       int width, int height)
{
    // Mirroring about the horizontal axis swaps rows: with height 4, row 0 trades places with row
    // 3.
    return inPlace1<Layout::C3>(ippiMirror_8u_C3R, pSrcDst, srcDstStep, width, height, ippAxsHorizontal);
}

// Only the axis varies between these members.
#define PICTOREL_MIRROR_AC4(name, axis)                                                        \
    bool Pictorel::name(unsigned char* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,   \
                        int height)                                                           \
    {                                                                                          \
        return inPlace1<Layout::AC4>(ippiMirror_8u_AC4R, pSrcDst, srcDstStep, width, height,   \
                                     axis);                                                    \
    }

// Both axes together amount to a half turn.
PICTOREL_MIRROR_AC4(MirrorHorizontal_8u_AC4IR, ippAxsHorizontal)
PICTOREL_MIRROR_AC4(MirrorVertical_8u_AC4IR, ippAxsVertical)
PICTOREL_MIRROR_AC4(MirrorBoth_8u_AC4IR, ippAxsBoth)

#undef PICTOREL_MIRROR_AC4
