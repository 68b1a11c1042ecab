// SignalProcessingWrapper: stable sorts in place, each one call of the
// platform's own in-place sort.
#include <pictorel/SignalProcessingWrapper.h>

#include "frame/inplace.h"
#include "platform/sort.h"

using pictorel::frame::ok;

// Reorders the caller's float array itself and reports only the platform status as a bool, so the
// original order is lost.
bool SignalProcessingWrapper::SortAscend_32f_I(float* pSrcDst, int len)
{
    return ok(ippsSortAscend_32f_I(pSrcDst, len));
}

bool SignalProcessingWrapper::SortDescend_32f_I(float* pSrcDst, int len)
{
    return ok(ippsSortDescend_32f_I(pSrcDst, len));
}

// Fills pDstIdx, which needs len entries, with zero-based old positions: {3, 1, 2} becomes {1, 2,
// 3} with indices {1, 2, 0}.
bool SignalProcessingWrapper::SortIndexAscend_32f_I(float* pSrcDst, int* pDstIdx, int len)
{
    return ok(ippsSortIndexAscend_32f_I(pSrcDst, pDstIdx, len));
}

bool SignalProcessingWrapper::SortIndexDescend_32f_I(float* pSrcDst, int* pDstIdx, int len)
{
    return ok(ippsSortIndexDescend_32f_I(pSrcDst, pDstIdx, len));
}
