// Mirroring: one row kernel per direction, walked over the rows in forward or
// reverse order.
#include "platform/kernels/kernel.h"

#include "platform/mirror.h"

namespace PICTOREL_ISA_NAMESPACE {
namespace {

using namespace pictorel::platform;

// A whole 8u C4 pixel moved as one 32-bit word, so that a reversed row is a
// reversed array of words.
using Word32 = std::uint32_t __attribute__((may_alias));

// Row d receives row s with its pixels in reverse order; the first Written
// channels of each pixel are written.
template <class T, int C, int Written>
void reverseRow(const T* __restrict s, T* __restrict d, int width)
{
    if constexpr (std::is_same_v<T, Ipp8u> && C == 4 && Written == 4) {
        const Word32* __restrict sw = reinterpret_cast<const Word32*>(s);
        Word32* __restrict dw = reinterpret_cast<Word32*>(d);
        for (int j = 0; j < width; ++j) dw[j] = sw[width - 1 - j];
    } else {
        for (int j = 0; j < width; ++j)
            for (int c = 0; c < Written; ++c)
                d[static_cast<std::ptrdiff_t>(j) * C + c] =
                    s[static_cast<std::ptrdiff_t>(width - 1 - j) * C + c];
    }
}

// Row d receives row s as it is.
template <class T, int C, int Written>
void copyRow(const T* __restrict s, T* __restrict d, int width)
{
    if constexpr (Written == C) {
        std::memcpy(d, s, static_cast<std::size_t>(width) * C * sizeof(T));
    } else {
        for (int j = 0; j < width; ++j)
            for (int c = 0; c < Written; ++c)
                d[static_cast<std::ptrdiff_t>(j) * C + c] = s[static_cast<std::ptrdiff_t>(j) * C + c];
    }
}

template <class T, int C, int Written>
IppStatus mirror(const T* pSrc, int srcStep, T* pDst, int dstStep, IppiSize roi, IppiAxis flip)
{
    constexpr int pixelBytes = static_cast<int>(sizeof(T)) * C;
    if (const IppStatus st = checkImages(pSrc, srcStep, pDst, dstStep, roi, pixelBytes, pixelBytes))
        return st;
    const bool rows = flip == ippAxsHorizontal || flip == ippAxsBoth;
    const bool columns = flip == ippAxsVertical || flip == ippAxsBoth;
    if (!rows && !columns) return ippStsBadArgErr;
    if ((rows && roi.height < 2) || (columns && roi.width < 2)) return ippStsSizeErr;
    for (int y = 0; y < roi.height; ++y) {
        const T* s = rowAt(pSrc, srcStep, rows ? roi.height - 1 - y : y);
        T* d = rowAt(pDst, dstStep, y);
        if (columns)
            reverseRow<T, C, Written>(s, d, roi.width);
        else
            copyRow<T, C, Written>(s, d, roi.width);
    }
    return ippStsNoErr;
}

}  // namespace

#define PICTOREL_DEFINE_MIRROR(T, suffix, C, Written)                                          \
    IppStatus ippiMirror_##suffix(const T* pSrc, int srcStep, T* pDst, int dstStep,            \
                                  IppiSize roiSize, IppiAxis flip)                             \
    {                                                                                          \
        return mirror<T, C, Written>(pSrc, srcStep, pDst, dstStep, roiSize, flip);            \
    }

PICTOREL_DEFINE_MIRROR(Ipp16u, 16u_C1R, 1, 1)
PICTOREL_DEFINE_MIRROR(Ipp8u, 8u_C3R, 3, 3)
PICTOREL_DEFINE_MIRROR(Ipp8u, 8u_C4R, 4, 4)
PICTOREL_DEFINE_MIRROR(Ipp8u, 8u_AC4R, 4, 3)

#undef PICTOREL_DEFINE_MIRROR

}  // namespace PICTOREL_ISA_NAMESPACE
