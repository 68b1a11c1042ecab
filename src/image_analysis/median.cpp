// The median filter: one call of the platform's median, with the
// neighbourhood and anchor packed into the platform's records.
#include <pictorel/Pictorel.h>

#include "frame/inplace.h"
#include "platform/median.h"

bool Pictorel::FilterMedian_32f_C1(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                   float* PICTOREL_RESTRICT pDst, int dstStep, int width, int height,
                                   int maskWidth, int maskHeight, int anchorX, int anchorY)
{
    return pictorel::frame::ok(ippiFilterMedian_32f_C1R(pSrc, srcStep, pDst, dstStep, IppiSize{width, height},
                                                        IppiSize{maskWidth, maskHeight},
                                                        IppiPoint{anchorX, anchorY}));
}
