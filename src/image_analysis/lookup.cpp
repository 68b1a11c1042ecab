// Lookup tables of 16u images: the out-of-place members are one platform
// call each; the in-place members run the same primitive through the
// temporary-copy pattern.
#include <pictorel/Pictorel.h>

#include "frame/inplace.h"
#include "platform/lut.h"

using pictorel::frame::inPlace1;
using pictorel::frame::Layout;
using pictorel::frame::ok;

bool Pictorel::LUT_16u_C1(const unsigned short* PICTOREL_RESTRICT pSrc, int srcStep, unsigned short* PICTOREL_RESTRICT pDst,
                          int dstStep, int width, int height, const int* pValues, const int* pLevels,
                          int nLevels)
{
    return ok(ippiLUT_16u_C1R(pSrc, srcStep, pDst, dstStep, IppiSize{width, height}, pValues, pLevels,
                              nLevels));
}

bool Pictorel::LUT_16u_C1I(unsigned short* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width, int height,
                           const int* pValues, const int* pLevels, int nLevels)
{
    // The whole image at once: on large regions the lookup first builds a
    // table of every 16-bit value, which bands would be too small to earn.
    return inPlace1<Layout::C1>(ippiLUT_16u_C1R, pSrcDst, srcDstStep, width, height, pValues, pLevels,
                                nLevels);
}

bool Pictorel::LUT_Linear_16u_C1R(const unsigned short* PICTOREL_RESTRICT pSrc, int srcStep,
                                  unsigned short* PICTOREL_RESTRICT pDst, int dstStep, int width, int height,
                                  const int* pValues, const int* pLevels, int nLevels)
{
    return ok(ippiLUT_Linear_16u_C1R(pSrc, srcStep, pDst, dstStep, IppiSize{width, height}, pValues,
                                     pLevels, nLevels));
}

bool Pictorel::LUT_Linear_16u_C1IR(unsigned short* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width, int height,
                                   const int* pValues, const int* pLevels, int nLevels)
{
    return inPlace1<Layout::C1>(ippiLUT_Linear_16u_C1R, pSrcDst, srcDstStep, width, height, pValues,
                                pLevels, nLevels);
}

bool Pictorel::LUTPalette_16u32u_C1R(const unsigned short* PICTOREL_RESTRICT pSrc, int srcStep,
                                     unsigned int* PICTOREL_RESTRICT pDst, int dstStep, int width, int height,
                                     const unsigned int* pTable, int nBitSize)
{
    return ok(ippiLUTPalette_16u32u_C1R(pSrc, srcStep, pDst, dstStep, IppiSize{width, height}, pTable,
                                        nBitSize));
}
