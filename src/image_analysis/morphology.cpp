// 3x3 dilation and erosion: the platform's 3x3 operation reads one pixel
// around its region, so it runs on a temporary copy of the image framed by
// one replicated pixel on every side, and the caller's image is never read
// outside its region. The members return true once their temporaries exist;
// a source the border copy refuses (null, bad step) leaves the temporary
// unwritten, and then nothing reaches the caller's image either.
#include <climits>
#include <cstdint>

#include <pictorel/Pictorel.h>

#include "frame/inplace.h"
#include "platform/border.h"
#include "platform/copy.h"
#include "platform/memory.h"
#include "platform/morphology.h"

namespace {

using pictorel::frame::ok;

// The framed temporary of a width x height image, or null when its size
// does not fit an int or no memory is left.
Ipp8u* framedTemporary(int width, int height, int* step)
{
    if (std::int64_t{width} + 2 > INT_MAX || std::int64_t{height} + 2 > INT_MAX) return nullptr;
    return ippiMalloc_8u_C1(width + 2, height + 2, step);
}

template <class Op>
bool outOfPlace(const Op& op, const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, int width, int height)
{
    if (width < 1 || height < 1) return true;
    int tmpStep = 0;
    Ipp8u* tmp = framedTemporary(width, height, &tmpStep);
    if (tmp == nullptr) return false;
    const IppiSize roi{width, height}, framed{width + 2, height + 2};
    if (ok(ippiCopyReplicateBorder_8u_C1R(pSrc, srcStep, roi, tmp, tmpStep, framed, 1, 1)))
        op(tmp + tmpStep + 1, tmpStep, pDst, dstStep, roi);
    ippiFree(tmp);
    return true;
}

template <class Op>
bool inPlace(const Op& op, Ipp8u* pSrcDst, int srcDstStep, int width, int height)
{
    if (width < 1 || height < 1) return true;
    int tmpStep = 0;
    Ipp8u* tmp = framedTemporary(width, height, &tmpStep);
    if (tmp == nullptr) return false;
    const IppiSize roi{width, height}, framed{width + 2, height + 2};
    const bool copied = ok(ippiCopyReplicateBorder_8u_C1R(pSrcDst, srcDstStep, roi, tmp, tmpStep, framed, 1, 1));
    int secondStep = 0;
    Ipp8u* second = ippiMalloc_8u_C1(width + 2, height + 2, &secondStep);
    if (second == nullptr) {
        ippiFree(tmp);
        return false;
    }
    if (copied) {
        ippiCopy_8u_C1R(tmp, tmpStep, second, secondStep, framed);
        op(second + secondStep + 1, secondStep, tmp + tmpStep + 1, tmpStep, roi);
    }
    ippiFree(second);
    if (copied) ippiCopy_8u_C1R(tmp + tmpStep + 1, tmpStep, pSrcDst, srcDstStep, roi);
    ippiFree(tmp);
    return true;
}

}  // namespace

bool Pictorel::Dilate3x3_8u_C1(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                               unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width, int height)
{
    return outOfPlace(ippiDilate3x3_8u_C1R, pSrc, srcStep, pDst, dstStep, width, height);
}
bool Pictorel::Erode3x3_8u_C1(const unsigned char* PICTOREL_RESTRICT pSrc, int srcStep,
                              unsigned char* PICTOREL_RESTRICT pDst, int dstStep, int width, int height)
{
    return outOfPlace(ippiErode3x3_8u_C1R, pSrc, srcStep, pDst, dstStep, width, height);
}
bool Pictorel::Dilate3x3_8u_C1I(unsigned char* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width, int height)
{
    return inPlace(ippiDilate3x3_8u_C1R, pSrcDst, srcDstStep, width, height);
}
bool Pictorel::Erode3x3_8u_C1I(unsigned char* PICTOREL_RESTRICT pSrcDst, int srcDstStep, int width, int height)
{
    return inPlace(ippiErode3x3_8u_C1R, pSrcDst, srcDstStep, width, height);
}
