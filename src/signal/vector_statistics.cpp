// Vector statistics: each member is one call of the platform primitive;
// the float sums, means and deviations turn `fast` into the algorithm hint.
#include <pictorel/SignalProcessingWrapper.h>

#include "frame/inplace.h"
#include "platform/vector_stats.h"

using pictorel::frame::ok;

namespace {

// Reduces a vector to one or two scalars written through the caller's pointers; the returned bool
// carries only the platform status as judged by ok, never a result. No state is kept between
// calls, so the members can run in any order. The float sums, means and deviations pass their flag
// through hintOf, while the integer sum and mean take a scale factor instead.
IppHintAlgorithm hintOf(bool fast)
{
    return fast ? ippAlgHintFast : ippAlgHintAccurate;
}

}  // namespace

bool SignalProcessingWrapper::DotProd_32f(const float* pSrc1, const float* pSrc2, int len, float* pDp)
{
    return ok(ippsDotProd_32f(pSrc1, pSrc2, len, pDp));
}
bool SignalProcessingWrapper::Min_32s(const int* pSrc, int len, int* pMin)
{
    return ok(ippsMin_32s(pSrc, len, pMin));
}
bool SignalProcessingWrapper::Max_32s(const int* pSrc, int len, int* pMax)
{
    return ok(ippsMax_32s(pSrc, len, pMax));
}
bool SignalProcessingWrapper::Min_32f(const float* pSrc, int len, float* pMin)
{
    return ok(ippsMin_32f(pSrc, len, pMin));
}
bool SignalProcessingWrapper::Max_32f(const float* pSrc, int len, float* pMax)
{
    return ok(ippsMax_32f(pSrc, len, pMax));
}
// Both outputs have the same type, so swapping pMin and pMax at a call site compiles silently.
bool SignalProcessingWrapper::MinMax_8u(const unsigned char* pSrc, int len, unsigned char* pMin,
                                        unsigned char* pMax)
{
    return ok(ippsMinMax_8u(pSrc, len, pMin, pMax));
}
bool SignalProcessingWrapper::MinMax_32s(const int* PICTOREL_RESTRICT pSrc, int len, int* pMin, int* pMax)
{
    return ok(ippsMinMax_32s(pSrc, len, pMin, pMax));
}
bool SignalProcessingWrapper::MinMax_32f(const float* pSrc, int len, float* pMin, float* pMax)
{
    return ok(ippsMinMax_32f(pSrc, len, pMin, pMax));
}
bool SignalProcessingWrapper::MinMax_64f(const double* pSrc, int len, double* pMin, double* pMax)
{
    return ok(ippsMinMax_64f(pSrc, len, pMin, pMax));
}
// Writes the value and its zero-based position: {4, 1, 7} gives minimum 1 at index 1.
bool SignalProcessingWrapper::MinIndex_32s(const int* PICTOREL_RESTRICT pSrc, int len, int* pMin, int* pIndx)
{
    return ok(ippsMinIndx_32s(pSrc, len, pMin, pIndx));
}
bool SignalProcessingWrapper::MaxIndex_32s(const int* PICTOREL_RESTRICT pSrc, int len, int* pMax, int* pIndx)
{
    return ok(ippsMaxIndx_32s(pSrc, len, pMax, pIndx));
}
bool SignalProcessingWrapper::MinIndex_32f(const float* pSrc, int len, float* pMin, int* pIndx)
{
    return ok(ippsMinIndx_32f(pSrc, len, pMin, pIndx));
}
bool SignalProcessingWrapper::MaxIndex_32f(const float* pSrc, int len, float* pMax, int* pIndx)
{
    return ok(ippsMaxIndx_32f(pSrc, len, pMax, pIndx));
}
bool SignalProcessingWrapper::Sum_32f(const float* pSrc, int len, float* pSum, bool fast)
{
    return ok(ippsSum_32f(pSrc, len, pSum, hintOf(fast)));
}
bool SignalProcessingWrapper::Mean_32f(const float* pSrc, int len, float* pMean, bool fast)
{
    return ok(ippsMean_32f(pSrc, len, pMean, hintOf(fast)));
}
// The primitive divides the squared deviations by len - 1, not len: {1, 3} has mean 2 and
// deviation sqrt(2 / 1), about 1.41.
bool SignalProcessingWrapper::StdDev_32f(const float* PICTOREL_RESTRICT pSrc, int len, float* pStdDev,
                                         bool fast)
{
    return ok(ippsStdDev_32f(pSrc, len, pStdDev, hintOf(fast)));
}
// Gives both figures in one call under the same hint; the mean pointer comes before the deviation
// pointer.
bool SignalProcessingWrapper::MeanStdDev_32f(const float* PICTOREL_RESTRICT pSrc, int len, float* pMean,
                                             float* pStdDev, bool fast)
{
    return ok(ippsMeanStdDev_32f(pSrc, len, pMean, pStdDev, hintOf(fast)));
}
// The sum is multiplied by 2^-scaleFactor before it is stored as an int: {10, 20, 30} with factor
// 2 gives 60 / 4 = 15.
bool SignalProcessingWrapper::Sum_32s(const int* PICTOREL_RESTRICT pSrc, int len, int* pSum, int scaleFactor)
{
    return ok(ippsSum_32s_Sfs(pSrc, len, pSum, scaleFactor));
}
// Scaling applies to the mean, not to the samples: {10, 20, 30} with factor 1 gives 20 / 2 = 10.
bool SignalProcessingWrapper::Mean_32s(const int* PICTOREL_RESTRICT pSrc, int len, int* pMean,
                                       int scaleFactor)
{
    return ok(ippsMean_32s_Sfs(pSrc, len, pMean, scaleFactor));
}
