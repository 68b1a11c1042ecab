// Canny edge detection and its work-buffer query: one platform call each.
#include <pictorel/Pictorel.h>

#include "frame/inplace.h"
#include "platform/canny.h"

using pictorel::frame::ok;

// The answer holds for this width and height, so query again when the region changes.
bool Pictorel::CannyGetSize(int width, int height, int* pBufferSize)
{
    // The size is in bytes.
    return ok(ippiCannyGetSize(IppiSize{width, height}, pBufferSize));
}

// The derivative planes come in as non-const pointers, so the signature gives no promise that
// their contents survive the call.
bool Pictorel::Canny_32f8u_C1(float* PICTOREL_RESTRICT pSrcDx, int srcDxStep, float* PICTOREL_RESTRICT pSrcDy,
                              int srcDyStep, unsigned char* PICTOREL_RESTRICT pDstEdges, int dstEdgeStep,
                              int width, int height, float lowThreshold, float highThreshold,
                              unsigned char* pBuffer)
{
    // pBuffer needs at least the size CannyGetSize reports.
    return ok(ippiCanny_32f8u_C1R(pSrcDx, srcDxStep, pSrcDy, srcDyStep, pDstEdges, dstEdgeStep,
                                  IppiSize{width, height}, lowThreshold, highThreshold, pBuffer));
}
