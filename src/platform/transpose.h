// Transposition of a float image.
#pragma once

#include "platform/dispatch.h"

// Destination row j, column i receives source row i, column j, for i below
// roiSize.height and j below roiSize.width: the destination has
// roiSize.height columns and roiSize.width rows. When pDst equals pSrc and
// the steps are equal the image is transposed in place, which needs a square
// region; the pointers are therefore not restrict-qualified (other overlaps
// leave the pixels unspecified, but nothing outside the two regions is
// touched). Refuses, writing nothing: null pointers (-8); a width or height
// below 1, or an in-place region that is not square (-6); a step that does
// not hold a row of its image (-14).
PICTOREL_KERNEL(IppStatus, ippiTranspose_32f_C1R,
                (const Ipp32f* pSrc, int srcStep, Ipp32f* pDst, int dstStep, IppiSize roiSize));
