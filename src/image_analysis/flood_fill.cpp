// The flood fill and its work-buffer query: one platform call each; the
// platform's description of the filled region is dropped.
#include <pictorel/Pictorel.h>

#include "frame/inplace.h"
#include "platform/flood_fill.h"

using pictorel::frame::ok;

bool Pictorel::FloodFillGetSize(int width, int height, int* pBufferSize)
{
    return ok(ippiFloodFillGetSize(IppiSize{width, height}, pBufferSize));
}

bool Pictorel::FloodFill_8Con_8u_C1IR(unsigned char* PICTOREL_RESTRICT pImage, int imageStep, int width,
                                      int height, int seedX, int seedY, unsigned char newVal,
                                      unsigned char* pBuffer)
{
    IppiConnectedComp region{};
    return ok(ippiFloodFill_8Con_8u_C1IR(pImage, imageStep, IppiSize{width, height}, IppiPoint{seedX, seedY},
                                         newVal, &region, pBuffer));
}
