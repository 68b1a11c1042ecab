// Flood fill of 8u images and its work-buffer query.
//
// ippiFloodFill_8Con_8u_C1IR sets to newVal every pixel of the 8-connected
// set of pixels that hold the seed pixel's value and contain the seed (two
// pixels touching at a corner are connected), and describes the set in
// *pRegion: its pixel count, newVal and its bounding rectangle. A seed that
// already holds newVal changes nothing (status 0, an empty record). The work
// buffer holds at least the bytes that ippiFloodFillGetSize reports,
// 64 + 4 (width + 1) height, wherever it starts: the fill keeps its stack of
// pixels there, each pixel entering it once, when it is set.
//
// Statuses, nothing written unless 0: a null pointer (-8); a side below 1 or
// a buffer size that does not fit an int (-6); a step shorter than the row
// (-14); a seed outside the region (-11).
#pragma once

#include "platform/dispatch.h"

struct IppiConnectedComp {
    Ipp64f area;
    Ipp64f value[3];
    IppiRect rect;
};

PICTOREL_KERNEL(IppStatus, ippiFloodFillGetSize, (IppiSize roiSize, int* pBufferSize));
PICTOREL_KERNEL(IppStatus, ippiFloodFill_8Con_8u_C1IR,
                (Ipp8u* pImage, int imageStep, IppiSize roiSize, IppiPoint seed, Ipp8u newVal,
                 IppiConnectedComp* pRegion, Ipp8u* pBuffer));
