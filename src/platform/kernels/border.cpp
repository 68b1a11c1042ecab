// Border copies, one destination row at a time: the left border, the source
// row, the right border. Rows above and below the source take the first and
// last source rows (replicate) or the constant throughout.
#include "platform/kernels/kernel.h"

#include "platform/border.h"
#include "platform/fill_pixels.h"

namespace PICTOREL_ISA_NAMESPACE {
namespace {

using namespace pictorel::platform;

// The mode is a template argument of copyBorder, so each instantiation is compiled for a single
// border kind and its tests on Mode are constants.
enum class Border { Replicate, Constant };

// `value` is the constant pixel of a constant border (ignored otherwise).
template <class T, int Channels, Border Mode>
IppStatus copyBorder(const T* pSrc, int srcStep, IppiSize srcRoi, T* pDst, int dstStep,
                     IppiSize dstRoi, int top, int left, const T* value)
{
    // Bytes in one whole pixel, the unit of the step checks: three channels of 4-byte Ipp32f give
    // 12.
    constexpr int pixelBytes = static_cast<int>(sizeof(T)) * Channels;
    if (pSrc == nullptr || pDst == nullptr) return ippStsNullPtrErr;
    // Only the constant mode reads `value`; the replicate wrappers pass nullptr and must get past
    // this check.
    if (Mode == Border::Constant && value == nullptr) return ippStsNullPtrErr;
    // The sums are formed in 64 bits: a border near INT_MAX must not wrap.
    if (!sizeOk(srcRoi) || !sizeOk(dstRoi) || top < 0 || left < 0 ||
        std::int64_t{srcRoi.width} + left > dstRoi.width ||
        std::int64_t{srcRoi.height} + top > dstRoi.height)
        return ippStsSizeErr;
    if (!stepOk(srcStep, srcRoi.width, pixelBytes) || !stepOk(dstStep, dstRoi.width, pixelBytes))
        return ippStsStepErr;

    // Cannot be negative, because the size check has shown that left + srcRoi.width fits in
    // dstRoi.width. With a source 5 wide, left 2 and a destination 10 wide, 3 columns remain.
    const int right = dstRoi.width - left - srcRoi.width;
    // Offsets count elements of T, not pixels or bytes, because they are added to T pointers: left
    // 2 with 3 channels is 6. The cast comes before the product so that it is formed in the wider
    // type.
    const std::ptrdiff_t leftElems = static_cast<std::ptrdiff_t>(left) * Channels;
    const std::ptrdiff_t srcElems = static_cast<std::ptrdiff_t>(srcRoi.width) * Channels;
    const std::size_t srcRowBytes = static_cast<std::size_t>(srcElems) * sizeof(T);
    for (int y = 0; y < dstRoi.height; ++y) {
        T* __restrict d = rowAt(pDst, dstStep, y);
        // Source row for this destination row: negative in the top border, srcRoi.height or more
        // in the bottom one.
        const int sy = y - top;
        if (Mode == Border::Constant && (sy < 0 || sy >= srcRoi.height)) {
            // Fills the full destination width, so the corners are constant too.
            fillPixels<T, Channels>(d, dstRoi.width, value);
            continue;
        }
        // Clamps to the nearest source row. With top 2, 3 source rows and 7 destination rows, sy
        // runs from -2 to 4 and the rows taken are 0, 0, 0, 1, 2, 2, 2. Replicated corners
        // therefore repeat the corner pixels of the source. In constant mode sy is already in
        // range here.
        const T* __restrict s = rowAt(pSrc, srcStep, sy < 0 ? 0 : (sy >= srcRoi.height ? srcRoi.height - 1 : sy));
        const T* leftPixel = Mode == Border::Replicate ? s : value;
        // First element of the last source pixel: 5 pixels of 3 channels make 15 elements, so it
        // starts at 12.
        const T* rightPixel = Mode == Border::Replicate ? s + (srcElems - Channels) : value;
        fillPixels<T, Channels>(d, left, leftPixel);
        // memcpy and the __restrict pointers both require that the source and destination rows do
        // not overlap.
        std::memcpy(d + leftElems, s, srcRowBytes);
        // The three counts, left, srcRoi.width and right, add up to exactly dstRoi.width.
        fillPixels<T, Channels>(d + leftElems + srcElems, right, rightPixel);
    }
    return ippStsNoErr;
}

}  // namespace

// Nothing ties the suffix to T and channels, so each use must keep the three in agreement.
#define PICTOREL_DEFINE_REPLICATE_BORDER(T, suffix, channels)                                  \
    IppStatus ippiCopyReplicateBorder_##suffix(const T* pSrc, int srcStep, IppiSize srcRoi,    \
                                               T* pDst, int dstStep, IppiSize dstRoi, int top,  \
                                               int left)                                        \
    {                                                                                           \
        return copyBorder<T, channels, Border::Replicate>(pSrc, srcStep, srcRoi, pDst, dstStep, \
                                                          dstRoi, top, left, nullptr);          \
    }
// `value` arrives by value; its address stays valid for the whole copyBorder call and is never
// null.
#define PICTOREL_DEFINE_CONST_BORDER_C1(T, suffix)                                             \
    IppStatus ippiCopyConstBorder_##suffix(const T* pSrc, int srcStep, IppiSize srcRoi,        \
                                           T* pDst, int dstStep, IppiSize dstRoi, int top,      \
                                           int left, T value)                                   \
    {                                                                                           \
        return copyBorder<T, 1, Border::Constant>(pSrc, srcStep, srcRoi, pDst, dstStep, dstRoi, \
                                                  top, left, &value);                           \
    }
// Here the caller's pointer is passed on, so a null `value` returns ippStsNullPtrErr. It must hold
// one element per channel.
#define PICTOREL_DEFINE_CONST_BORDER_CN(T, suffix, channels)                                   \
    IppStatus ippiCopyConstBorder_##suffix(const T* pSrc, int srcStep, IppiSize srcRoi,        \
                                           T* pDst, int dstStep, IppiSize dstRoi, int top,      \
                                           int left, const T* value)                            \
    {                                                                                           \
        return copyBorder<T, channels, Border::Constant>(pSrc, srcStep, srcRoi, pDst, dstStep,  \
                                                         dstRoi, top, left, value);             \
    }

PICTOREL_DEFINE_REPLICATE_BORDER(Ipp8u, 8u_C1R, 1)
PICTOREL_DEFINE_REPLICATE_BORDER(Ipp8u, 8u_C3R, 3)
PICTOREL_DEFINE_REPLICATE_BORDER(Ipp8u, 8u_C4R, 4)
PICTOREL_DEFINE_REPLICATE_BORDER(Ipp16u, 16u_C1R, 1)
PICTOREL_DEFINE_REPLICATE_BORDER(Ipp32f, 32f_C1R, 1)
PICTOREL_DEFINE_REPLICATE_BORDER(Ipp32f, 32f_C3R, 3)

PICTOREL_DEFINE_CONST_BORDER_C1(Ipp8u, 8u_C1R)
PICTOREL_DEFINE_CONST_BORDER_CN(Ipp8u, 8u_C3R, 3)
PICTOREL_DEFINE_CONST_BORDER_CN(Ipp8u, 8u_C4R, 4)
PICTOREL_DEFINE_CONST_BORDER_C1(Ipp16u, 16u_C1R)
PICTOREL_DEFINE_CONST_BORDER_C1(Ipp32f, 32f_C1R)
PICTOREL_DEFINE_CONST_BORDER_CN(Ipp32f, 32f_C3R, 3)

#undef PICTOREL_DEFINE_REPLICATE_BORDER
#undef PICTOREL_DEFINE_CONST_BORDER_C1
#undef PICTOREL_DEFINE_CONST_BORDER_CN

}  // namespace PICTOREL_ISA_NAMESPACE
