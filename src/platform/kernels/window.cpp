// Windows of vectors (see platform/window.h): the weights of a block of
// elements first, then the block's products.
#include "platform/kernels/kernel.h"

#include "platform/window.h"
#include "platform/window_weights.h"

namespace PICTOREL_ISA_NAMESPACE {

using namespace pictorel::platform;

IppStatus ippsWinHamming_32f(const Ipp32f* pSrc, Ipp32f* pDst, int len)
{
    if (pSrc == nullptr || pDst == nullptr) return ippStsNullPtrErr;
    if (len < 3) return ippStsSizeErr;
    constexpr int kBlock = 256;
    double w[kBlock];
    for (int o = 0; o < len; o += kBlock) {
        const int count = len - o < kBlock ? len - o : kBlock;
        for (int i = 0; i < count; ++i) w[i] = hammingWeight(o + i, len);
        const Ipp32f* __restrict s = pSrc + o;
        Ipp32f* __restrict d = pDst + o;
        for (int i = 0; i < count; ++i) d[i] = static_cast<Ipp32f>(static_cast<double>(s[i]) * w[i]);
    }
    return ippStsNoErr;
}

}  // namespace PICTOREL_ISA_NAMESPACE
