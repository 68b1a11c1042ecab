// SignalProcessingWrapper: vector thresholds. The 64f members are in-place
// forms through the temporary-copy pattern; the inverse of 32f vectors is
// one call of its primitive.
#include <pictorel/SignalProcessingWrapper.h>

#include "frame/inplace.h"
#include "platform/threshold.h"

using pictorel::frame::Walk;
using pictorel::frame::inPlaceVec1;
using pictorel::frame::ok;

// Replaces or inverts vector elements according to how they compare with given levels. The
// in-place members hand an out-of-place primitive to inPlaceVec1, with the levels trailing in the
// primitive's own order.
#define R_ PICTOREL_RESTRICT

bool SignalProcessingWrapper::Threshold_LT_64f_I(double* R_ pSrcDst, int len, double level)
{
    // Working in bands is possible because each result depends only on its own element and the
    // level.
    return inPlaceVec1<Walk::Bands>(ippsThreshold_LT_64f, pSrcDst, len, level);
}

bool SignalProcessingWrapper::Threshold_LTInv_32f(const float* R_ pSrc, float* R_ pDst, int len,
                                                  float level)
{
    // Magnitudes below level are raised to it before inversion, which caps the result: with level
    // 0.5, 0.25 gives 2 and 4 gives 0.25.
    return ok(ippsThreshold_LTInv_32f(pSrc, pDst, len, level));
}

bool SignalProcessingWrapper::Threshold_LTInv_64f_I(double* R_ pSrcDst, int len, double level)
{
    return inPlaceVec1<Walk::Bands>(ippsThreshold_LTInv_64f, pSrcDst, len, level);
}

// With levels 20 and 80 and values 0 and 99, 10 becomes 0, 50 stays and 90 becomes 99.
bool SignalProcessingWrapper::Threshold_LTValGTVal_64f_I(double* R_ pSrcDst, int len,
                                                         double levelLT, double valueLT,
                                                         double levelGT, double valueGT)
{
    return inPlaceVec1<Walk::Bands>(ippsThreshold_LTValGTVal_64f, pSrcDst, len, levelLT, valueLT, levelGT,
                       valueGT);
}
