// Transposition of a float image. The pointers are plain: the platform
// transposes in place when they are equal and the steps are too.
#include <pictorel/Pictorel.h>

#include "frame/inplace.h"
#include "platform/transpose.h"

bool Pictorel::Transpose_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, int width,
                                 int height)
{
    return pictorel::frame::ok(ippiTranspose_32f_C1R(pSrc, srcStep, pDst, dstStep, IppiSize{width, height}));
}
