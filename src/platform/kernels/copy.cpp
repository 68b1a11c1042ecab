// Region and vector copies. Rows are copied with memcpy (which already moves
// data at memory speed); an image whose rows are contiguous in both buffers
// is copied with a single call. Regions far larger than the caches are
// copied with streaming stores.
#include "platform/kernels/kernel.h"

#include <emmintrin.h>

#include <cstdint>

#include "platform/copy.h"

namespace PICTOREL_ISA_NAMESPACE {
namespace {

using namespace pictorel::platform;

// Copies far larger than the caller's caches are better written past them:
// a streaming store does not first read the destination's lines, so the
// copy moves two bytes of memory traffic per byte instead of three.
constexpr std::size_t kStreamingCopyMin = std::size_t{16} << 20;

// memcpy with streaming stores for the 16-byte aligned middle of the
// destination; the unaligned ends are copied with memcpy. The caller fences
// (_mm_sfence) once its last streaming copy is done.
void streamingCopy(void* pDst, const void* pSrc, std::size_t bytes) noexcept
{
    auto* d = static_cast<unsigned char*>(pDst);
    const auto* s = static_cast<const unsigned char*>(pSrc);
    const std::size_t head = (16 - (reinterpret_cast<std::uintptr_t>(d) & 15)) & 15;
    if (bytes < head + 64) {
        std::memcpy(d, s, bytes);
        return;
    }
    std::memcpy(d, s, head);
    d += head;
    s += head;
    bytes -= head;
    const std::size_t blocks = bytes / 64;
    for (std::size_t i = 0; i < blocks; ++i, d += 64, s += 64) {
        const __m128i x0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
        const __m128i x1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 16));
        const __m128i x2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 32));
        const __m128i x3 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 48));
        _mm_stream_si128(reinterpret_cast<__m128i*>(d), x0);
        _mm_stream_si128(reinterpret_cast<__m128i*>(d + 16), x1);
        _mm_stream_si128(reinterpret_cast<__m128i*>(d + 32), x2);
        _mm_stream_si128(reinterpret_cast<__m128i*>(d + 48), x3);
    }
    std::memcpy(d, s, bytes % 64);
}

// Copies the first `Copied` of every `Channels` elements of each pixel.
template <class T, int Channels, int Copied = Channels>
IppStatus copyImage(const T* pSrc, int srcStep, T* pDst, int dstStep, IppiSize roi)
{
    constexpr int pixelBytes = static_cast<int>(sizeof(T)) * Channels;
    if (const IppStatus st = checkImages(pSrc, srcStep, pDst, dstStep, roi, pixelBytes, pixelBytes))
        return st;
    const std::size_t bytes = static_cast<std::size_t>(roi.width) * pixelBytes;
    if constexpr (Copied == Channels) {
        const std::size_t total = bytes * static_cast<std::size_t>(roi.height);
        const bool streaming = total >= kStreamingCopyMin;
        if (static_cast<std::size_t>(srcStep) == bytes && static_cast<std::size_t>(dstStep) == bytes) {
            if (streaming) streamingCopy(pDst, pSrc, total);
            else std::memcpy(pDst, pSrc, total);
        } else {
            for (int y = 0; y < roi.height; ++y) {
                if (streaming) streamingCopy(rowAt(pDst, dstStep, y), rowAt(pSrc, srcStep, y), bytes);
                else std::memcpy(rowAt(pDst, dstStep, y), rowAt(pSrc, srcStep, y), bytes);
            }
        }
        if (streaming) _mm_sfence();  // the streamed lines are seen before the caller reads them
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
