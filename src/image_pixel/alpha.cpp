// Alpha composition: each member is one call of the composition primitive
// with the member's rule, ATOP for the four-channel images with their own
// alphas, PLUS for the three-channel images with constant alphas.
#include <pictorel/Pictorel.h>

#include "frame/inplace.h"
#include "platform/alpha.h"

using pictorel::frame::ok;

bool Pictorel::AlphaComp_8u_AC4(const unsigned char* PICTOREL_RESTRICT pSrc1, int src1Step,
                                const unsigned char* PICTOREL_RESTRICT pSrc2, int src2Step,
                                unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                int height)
{
    return ok(ippiAlphaComp_8u_AC4R(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep,
                                    IppiSize{width, height}, ippAlphaATop));
}

bool Pictorel::AlphaCompC_8u_C3R(const unsigned char* pSrc1, int src1Step, unsigned char alpha1,
                                 const unsigned char* pSrc2, int src2Step, unsigned char alpha2,
                                 unsigned char* pDst, int dstStep, int width, int height)
{
    return ok(ippiAlphaCompC_8u_C3R(pSrc1, src1Step, alpha1, pSrc2, src2Step, alpha2, pDst, dstStep,
                                    IppiSize{width, height}, ippAlphaPlus));
}
