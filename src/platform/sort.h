// Sorts of float vectors in place, optionally with the permutation of their
// indices.
//
// Stable, by value: -0.0 and +0.0 are equal (their order is kept), NaNs go
// last in both directions in their original order, and every element keeps
// its bit pattern. pDstIdx[k] receives the position before the sort of the
// element that ends at position k (the stable argsort).
//
// The sort is a radix sort on order-preserving keys in scratch memory of the
// platform's allocator; when that cannot be obtained it sorts in place by a
// stable merge without memory, with the same result: a sort never fails
// for want of memory. Refused, nothing written: a null pointer
// (ippStsNullPtrErr), len < 1 (ippStsSizeErr).
#pragma once

#include "platform/dispatch.h"

PICTOREL_KERNEL(IppStatus, ippsSortAscend_32f_I, (Ipp32f* pSrcDst, int len));
PICTOREL_KERNEL(IppStatus, ippsSortDescend_32f_I, (Ipp32f* pSrcDst, int len));
PICTOREL_KERNEL(IppStatus, ippsSortIndexAscend_32f_I, (Ipp32f* pSrcDst, int* pDstIdx, int len));
PICTOREL_KERNEL(IppStatus, ippsSortIndexDescend_32f_I, (Ipp32f* pSrcDst, int* pDstIdx, int len));
