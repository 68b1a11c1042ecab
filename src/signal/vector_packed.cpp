// SignalProcessingWrapper: products of Pack-layout spectra and the complex
// interleave. MulPack_32f_I runs the product through the temporary-copy
// pattern with the caller's pSrc first; MulPackConj_32f_I calls the
// platform's own in-place product.
#include <pictorel/SignalProcessingWrapper.h>

#include "frame/inplace.h"
#include "platform/packed.h"

using pictorel::frame::inPlaceVec2;
using pictorel::frame::ipp;
using pictorel::frame::ok;

#define R_ PICTOREL_RESTRICT

bool SignalProcessingWrapper::MulPack_32f(const float* R_ pSrc1, const float* R_ pSrc2,
                                          float* R_ pDst, int len)
{
    return ok(ippsMulPack_32f(pSrc1, pSrc2, pDst, len));
}

bool SignalProcessingWrapper::MulPack_32f_I(const float* R_ pSrc, float* R_ pSrcDst, int len)
{
    return inPlaceVec2(ippsMulPack_32f, pSrc, pSrcDst, len);
}

bool SignalProcessingWrapper::MulPackConj_32f_I(const float* R_ pSrc, float* R_ pSrcDst, int len)
{
    return ok(ippsMulPackConj_32f_I(pSrc, pSrcDst, len));
}

bool SignalProcessingWrapper::RealToCplx_32f(const float* R_ pSrcRe, const float* R_ pSrcIm,
                                             Complex32f* R_ pDst, int len)
{
    return ok(ippsRealToCplx_32f(pSrcRe, pSrcIm, ipp(pDst), len));
}
