// Channel reordering: the four-channel form in place on the platform's own
// in-place operation, the three-channel form through a temporary copy.
#include <pictorel/Pictorel.h>

#include "frame/inplace.h"
#include "platform/swap.h"

bool Pictorel::SwapChannels_8u_C4IR(unsigned char* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                                    int height, const int* dstOrder)
{
    return pictorel::frame::ok(ippiSwapChannels_8u_C4IR(pSrcDst, srcDstStep, IppiSize{width, height}, dstOrder));
}

bool Pictorel::SwapChannels_8u_C3IR(unsigned char* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width,
                                    int height, const int* dstOrder)
{
    return pictorel::frame::inPlace1<pictorel::frame::Layout::C3>(ippiSwapChannels_8u_C3R, pSrcDst,
                                                                  srcDstStep, width, height, dstOrder);
}
