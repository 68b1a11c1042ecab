// SignalProcessingWrapper: the Hamming window, out of place and in place
// through the temporary-copy pattern.
#include <pictorel/SignalProcessingWrapper.h>

#include "frame/inplace.h"
#include "platform/window.h"

using pictorel::frame::inPlaceVec1;
using pictorel::frame::ok;

bool SignalProcessingWrapper::WinHamming_32f(const float* PICTOREL_RESTRICT pSrc,
                                             float* PICTOREL_RESTRICT pDst, int len)
{
    return ok(ippsWinHamming_32f(pSrc, pDst, len));
}

bool SignalProcessingWrapper::WinHamming_32f_I(float* pSrcDst, int len)
{
    return inPlaceVec1(ippsWinHamming_32f, pSrcDst, len);
}
