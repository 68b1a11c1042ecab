// The Wiener filter and its work-buffer query: one platform call each.
#include <pictorel/Pictorel.h>

#include "frame/inplace.h"
#include "platform/wiener.h"

using pictorel::frame::ok;

// The channel count is an argument because the size depends on it; for FilterWiener_32f_C1 it is
// 1.
bool Pictorel::FilterWienerGetBufferSize(int width, int height, int maskWidth, int maskHeight, int channels,
                                         int* pBufferSize)
{
    // Region and mask have to be those of the later filter call.
    return ok(ippiFilterWienerGetBufferSize(IppiSize{width, height}, IppiSize{maskWidth, maskHeight}, channels,
                                            pBufferSize));
}

// noise is a non-const pointer, so the platform may write through it; set the value again before
// each call that depends on it.
bool Pictorel::FilterWiener_32f_C1(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                   float* PICTOREL_RESTRICT pDst, int dstStep, int width, int height,
                                   int maskWidth, int maskHeight, int anchorX, int anchorY, float* noise,
                                   unsigned char* pBuffer)
{
    // The anchor is a position within the mask.
    return ok(ippiFilterWiener_32f_C1R(pSrc, srcStep, pDst, dstStep, IppiSize{width, height},
                                       IppiSize{maskWidth, maskHeight}, IppiPoint{anchorX, anchorY}, noise,
                                       pBuffer));
}
