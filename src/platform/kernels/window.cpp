// Windows of vectors (see platform/window.h): the weights of a block of
// elements first, then the block's products.
#include "platform/kernels/kernel.h"

#include "platform/memory.h"
#include "platform/window.h"
#include "platform/window_weights.h"

namespace PICTOREL_ISA_NAMESPACE {

using namespace pictorel::platform;

// Multiplies a vector or an image by window weights. The vector form computes weights and products
// in turn for blocks of up to 256 elements, which needs no heap memory. The image forms share
// imageWindow, which tabulates the horizontal weights once, computes one vertical weight per row
// and multiplies by both. Products are formed in double and narrowed to float when stored.
IppStatus ippsWinHamming_32f(const Ipp32f* pSrc, Ipp32f* pDst, int len)
{
    if (pSrc == nullptr || pDst == nullptr) return ippStsNullPtrErr;
    if (len < 3) return ippStsSizeErr;
    constexpr int kBlock = 256;
    double w[kBlock];
    for (int o = 0; o < len; o += kBlock) {
        const int count = len - o < kBlock ? len - o : kBlock;
        // The weight takes the position in the whole vector, o + i, or the window would start
        // again at every block. A length of 600 gives blocks of 256, 256 and 88.
        for (int i = 0; i < count; ++i) w[i] = hammingWeight(o + i, len);
        const Ipp32f* __restrict s = pSrc + o;
        Ipp32f* __restrict d = pDst + o;
        for (int i = 0; i < count; ++i) d[i] = static_cast<Ipp32f>(static_cast<double>(s[i]) * w[i]);
    }
    return ippStsNoErr;
}

}  // namespace PICTOREL_ISA_NAMESPACE

namespace PICTOREL_ISA_NAMESPACE {
namespace {

using namespace pictorel::platform;

template <double (*Weight)(int, int)>
IppStatus imageWindow(const Ipp32f* pSrc, int srcStep, Ipp32f* pDst, int dstStep, IppiSize roi)
{
    if (pSrc == nullptr || pDst == nullptr) return ippStsNullPtrErr;
    if (roi.width < 3 || roi.height < 3) return ippStsSizeErr;
    if (!stepOk(srcStep, roi.width, 4) || !stepOk(dstStep, roi.width, 4)) return ippStsStepErr;
    // The horizontal weights are the same for every row. No return may be added between this
    // allocation and the ippsFree below without freeing wx.
    Ipp64f* wx = ippsMalloc_64f(roi.width);
    if (wx == nullptr) return ippStsMemAllocErr;
    for (int x = 0; x < roi.width; ++x) wx[x] = Weight(x, roi.width);
    for (int y = 0; y < roi.height; ++y) {
        const double wy = Weight(y, roi.height);
        // The source may be the destination: element x is read before it
        // is written.
        const Ipp32f* s = rowAt(pSrc, srcStep, y);
        Ipp32f* d = rowAt(pDst, dstStep, y);
        const Ipp64f* __restrict w = wx;
        for (int x = 0; x < roi.width; ++x)
            d[x] = static_cast<Ipp32f>(static_cast<double>(s[x]) * w[x] * wy);
    }
    ippsFree(wx);
    return ippStsNoErr;
}

}  // namespace

IppStatus ippiWinBartlett_32f_C1R(const Ipp32f* pSrc, int srcStep, Ipp32f* pDst, int dstStep, IppiSize roi)
{
    return imageWindow<bartlettWeight>(pSrc, srcStep, pDst, dstStep, roi);
}
IppStatus ippiWinHamming_32f_C1R(const Ipp32f* pSrc, int srcStep, Ipp32f* pDst, int dstStep, IppiSize roi)
{
    return imageWindow<hammingWeight>(pSrc, srcStep, pDst, dstStep, roi);
}

}  // namespace PICTOREL_ISA_NAMESPACE
