// Channel reordering: one pixel kernel for the in-place and the out-of-place
// forms; each pixel is read whole before any of its channels is written.
#include "platform/kernels/kernel.h"

#include "platform/swap.h"

namespace PICTOREL_ISA_NAMESPACE {
namespace {

using namespace pictorel::platform;

// Output channel c takes source channel order[c]: with order {2, 1, 0} the pixel (10, 20, 30)
// becomes (30, 20, 10). The entries index px unchecked, so the caller must have validated them.
template <int C>
void reorderRow(const Ipp8u* s, Ipp8u* d, int width, const int (&order)[C])
{
    for (int j = 0; j < width; ++j) {
        Ipp8u px[C];
        // The cast widens j before the multiplication, so the offset is not computed in int.
        for (int c = 0; c < C; ++c) px[c] = s[static_cast<std::ptrdiff_t>(j) * C + c];
        for (int c = 0; c < C; ++c) d[static_cast<std::ptrdiff_t>(j) * C + c] = px[order[c]];
    }
}

template <int C>
IppStatus swapChannels(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roi,
                       const int* dstOrder)
{
    if (dstOrder == nullptr) return ippStsNullPtrErr;
    if (const IppStatus st = checkImages(pSrc, srcStep, pDst, dstStep, roi, C, C)) return st;
    int order[C];
    for (int c = 0; c < C; ++c) {
        // As unsigned, a negative entry becomes huge, so one comparison rejects both -1 and C.
        // Duplicates pass: {0, 0, 0} spreads channel 0 over the pixel.
        if (static_cast<unsigned>(dstOrder[c]) >= static_cast<unsigned>(C)) return ippStsChannelOrderErr;
        order[c] = dstOrder[c];
    }
    for (int y = 0; y < roi.height; ++y)
        reorderRow<C>(rowAt(pSrc, srcStep, y), rowAt(pDst, dstStep, y), roi.width, order);
    return ippStsNoErr;
}

}  // namespace

// All four entries of dstOrder are read and checked, so the fourth channel can move too.
IppStatus ippiSwapChannels_8u_C4IR(Ipp8u* pSrcDst, int srcDstStep, IppiSize roiSize, const int* dstOrder)
{
    return swapChannels<4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, dstOrder);
}

IppStatus ippiSwapChannels_8u_C3R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep,
                                  IppiSize roiSize, const int* dstOrder)
{
    return swapChannels<3>(pSrc, srcStep, pDst, dstStep, roiSize, dstOrder);
}

}  // namespace PICTOREL_ISA_NAMESPACE
