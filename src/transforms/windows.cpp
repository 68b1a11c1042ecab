// Image windows: the out-of-place members are one call of the window
// primitive; the in-place ones run it through the temporary-copy pattern.
#include <pictorel/Pictorel.h>

#include "frame/inplace.h"
#include "platform/window.h"

using pictorel::frame::inPlace1;
using pictorel::frame::Layout;
using pictorel::frame::ok;

// Defines, for each window name, an out-of-place and an in-place member that weight an image by
// pixel position. Both use the same primitive, whose name is built from the macro argument.
// Weights depend on the full width and height, so windowing an image tile by tile gives a
// different result.
#define PICTOREL_IMAGE_WINDOW(name)                                                             \
    bool Pictorel::name##_32f_C1R(const float* PICTOREL_RESTRICT pSrc, int srcStep,              \
                                  float* PICTOREL_RESTRICT pDst, int dstStep, int width,        \
                                  int height)                                                   \
    {                                                                                           \
        return ok(ippi##name##_32f_C1R(pSrc, srcStep, pDst, dstStep, IppiSize{width, height})); \
    }                                                                                           \
    bool Pictorel::name##_32f_C1IR(float* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,  \
                                   int height)                                                  \
    {                                                                                           \
        return inPlace1<Layout::C1>(ippi##name##_32f_C1R, pSrcDst, srcDstStep, width, height);  \
    }

// Row and column weights multiply. Over five samples Bartlett runs 0, 0.5, 1, 0.5, 0, clearing the
// border, while Hamming starts at 0.08, leaving corners at 0.0064.
PICTOREL_IMAGE_WINDOW(WinBartlett)
PICTOREL_IMAGE_WINDOW(WinHamming)
