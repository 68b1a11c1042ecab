// Region and vector copies. Rows are copied with memcpy (which already moves
// data at memory speed); an image whose rows are contiguous in both buffers
// is copied with a single call.
#include "platform/kernels/kernel.h"

#include "platform/copy.h"

namespace PICTOREL_ISA_NAMESPACE {
namespace {

using namespace pictorel::platform;

// Copies the first `Copied` of every `Channels` elements of each pixel.
template <class T, int Channels, int Copied = Channels>
IppStatus copyImage(const T* pSrc, int srcStep, T* pDst, int dstStep, IppiSize roi)
{
    constexpr int pixelBytes = static_cast<int>(sizeof(T)) * Channels;
    if (const IppStatus st = checkImages(pSrc, srcStep, pDst, dstStep, roi, pixelBytes, pixelBytes))
        return st;
    const std::size_t bytes = static_cast<std::size_t>(roi.width) * pixelBytes;
    if constexpr (Copied == Channels) {
        if (static_cast<std::size_t>(srcStep) == bytes && static_cast<std::size_t>(dstStep) == bytes) {
            std::memcpy(pDst, pSrc, bytes * static_cast<std::size_t>(roi.height));
            return ippStsNoErr;
        }
        for (int y = 0; y < roi.height; ++y)
            std::memcpy(rowAt(pDst, dstStep, y), rowAt(pSrc, srcStep, y), bytes);
    } else {
        for (int y = 0; y < roi.height; ++y) {
            const T* __restrict s = rowAt(pSrc, srcStep, y);
            T* __restrict d = rowAt(pDst, dstStep, y);
            for (int x = 0; x < roi.width; ++x)
                for (int c = 0; c < Copied; ++c) d[x * Channels + c] = s[x * Channels + c];
        }
    }
    return ippStsNoErr;
}

template <class T>
IppStatus copyVector(const T* pSrc, T* pDst, int len)
{
    if (pSrc == nullptr || pDst == nullptr) return ippStsNullPtrErr;
    if (len < 1) return ippStsSizeErr;
    std::memcpy(pDst, pSrc, static_cast<std::size_t>(len) * sizeof(T));
    return ippStsNoErr;
}

}  // namespace

#define PICTOREL_DEFINE_IMAGE_COPY(T, suffix, ...)                                           \
    IppStatus ippiCopy_##suffix(const T* pSrc, int srcStep, T* pDst, int dstStep,           \
                                IppiSize roi)                                                \
    {                                                                                        \
        return copyImage<T, __VA_ARGS__>(pSrc, srcStep, pDst, dstStep, roi);                 \
    }

PICTOREL_DEFINE_IMAGE_COPY(Ipp8u, 8u_C1R, 1)
PICTOREL_DEFINE_IMAGE_COPY(Ipp8u, 8u_C3R, 3)
PICTOREL_DEFINE_IMAGE_COPY(Ipp8u, 8u_C4R, 4)
PICTOREL_DEFINE_IMAGE_COPY(Ipp8u, 8u_AC4R, 4, 3)
PICTOREL_DEFINE_IMAGE_COPY(Ipp16u, 16u_C1R, 1)
PICTOREL_DEFINE_IMAGE_COPY(Ipp16u, 16u_C3R, 3)
PICTOREL_DEFINE_IMAGE_COPY(Ipp16u, 16u_C4R, 4)
PICTOREL_DEFINE_IMAGE_COPY(Ipp16s, 16s_C1R, 1)
PICTOREL_DEFINE_IMAGE_COPY(Ipp32s, 32s_C1R, 1)
PICTOREL_DEFINE_IMAGE_COPY(Ipp32f, 32f_C1R, 1)
PICTOREL_DEFINE_IMAGE_COPY(Ipp32f, 32f_C3R, 3)
PICTOREL_DEFINE_IMAGE_COPY(Ipp32f, 32f_C4R, 4)
PICTOREL_DEFINE_IMAGE_COPY(Ipp32fc, 32fc_C1R, 1)

#undef PICTOREL_DEFINE_IMAGE_COPY

#define PICTOREL_DEFINE_VECTOR_COPY(T, suffix)                                               \
    IppStatus ippsCopy_##suffix(const T* pSrc, T* pDst, int len) { return copyVector(pSrc, pDst, len); }

PICTOREL_DEFINE_VECTOR_COPY(Ipp8u, 8u)
PICTOREL_DEFINE_VECTOR_COPY(Ipp16s, 16s)
PICTOREL_DEFINE_VECTOR_COPY(Ipp32s, 32s)
PICTOREL_DEFINE_VECTOR_COPY(Ipp32f, 32f)
PICTOREL_DEFINE_VECTOR_COPY(Ipp64f, 64f)
PICTOREL_DEFINE_VECTOR_COPY(Ipp32fc, 32fc)

#undef PICTOREL_DEFINE_VECTOR_COPY

}  // namespace PICTOREL_ISA_NAMESPACE
