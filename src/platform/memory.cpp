#include "platform/memory.h"

#include <atomic>
#include <climits>
#include <cstdint>
#include <cstdlib>

namespace pictorel::platform {
namespace {

constexpr std::size_t kAlign = 64;
std::atomic<bool> g_failAllocations{false};

// The block is carved out of a larger heap block: the aligned address is the
// first multiple of 64 that leaves room for the heap pointer just before it.
void* alignedAlloc(std::size_t bytes) noexcept
{
    if (g_failAllocations.load(std::memory_order_relaxed)) return nullptr;
    const std::size_t extra = kAlign + sizeof(void*);
    if (bytes > SIZE_MAX - extra) return nullptr;
    void* raw = std::malloc(bytes + extra);
    if (raw == nullptr) return nullptr;
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(raw) + sizeof(void*);
    const std::uintptr_t aligned = (start + kAlign - 1) & ~static_cast<std::uintptr_t>(kAlign - 1);
    reinterpret_cast<void**>(aligned)[-1] = raw;
    return reinterpret_cast<void*>(aligned);
}

void alignedFree(void* p) noexcept
{
    if (p != nullptr) std::free(static_cast<void**>(p)[-1]);
}

template <class T>
T* vectorAlloc(int len) noexcept
{
    if (len < 1) return nullptr;
    const std::int64_t bytes = static_cast<std::int64_t>(len) * static_cast<std::int64_t>(sizeof(T));
    if (bytes > INT_MAX) return nullptr;
    return static_cast<T*>(ippMalloc(static_cast<int>(bytes)));
}

template <class T, int PixelBytes>
T* imageAlloc(int width, int height, int* pStepBytes) noexcept
{
    if (pStepBytes == nullptr) return nullptr;
    if (width < 1 || height < 1) {
        *pStepBytes = 0;
        return nullptr;
    }
    const int step = imageStep(width, PixelBytes);
    *pStepBytes = step;
    if (step == 0) return nullptr;
    const std::int64_t total = static_cast<std::int64_t>(step) * height;
    if (total > INT_MAX) return nullptr;
    return static_cast<T*>(ippMalloc(static_cast<int>(total)));
}

}  // namespace

int imageStep(int width, int pixelBytes) noexcept
{
    if (width < 1 || pixelBytes < 1) return 0;
    const std::int64_t padded = static_cast<std::int64_t>(width) * pixelBytes + 63;
    if (padded > INT_MAX) return 0;
    return static_cast<int>(padded & ~std::int64_t{63});
}

namespace testing {
void setAllocationsFail(bool fail) noexcept { g_failAllocations.store(fail); }
}  // namespace testing

}  // namespace pictorel::platform

using pictorel::platform::alignedAlloc;
using pictorel::platform::alignedFree;
using pictorel::platform::imageAlloc;
using pictorel::platform::vectorAlloc;

void* ippMalloc(int length)
{
    if (length < 1) return nullptr;
    return alignedAlloc(static_cast<std::size_t>(length));
}
void ippFree(void* ptr) { alignedFree(ptr); }

Ipp8u* ippsMalloc_8u(int len) { return vectorAlloc<Ipp8u>(len); }
Ipp16u* ippsMalloc_16u(int len) { return vectorAlloc<Ipp16u>(len); }
Ipp16s* ippsMalloc_16s(int len) { return vectorAlloc<Ipp16s>(len); }
Ipp32s* ippsMalloc_32s(int len) { return vectorAlloc<Ipp32s>(len); }
Ipp32f* ippsMalloc_32f(int len) { return vectorAlloc<Ipp32f>(len); }
Ipp64f* ippsMalloc_64f(int len) { return vectorAlloc<Ipp64f>(len); }
Ipp32fc* ippsMalloc_32fc(int len) { return vectorAlloc<Ipp32fc>(len); }
void ippsFree(void* ptr) { alignedFree(ptr); }

Ipp8u* ippiMalloc_8u_C1(int w, int h, int* s) { return imageAlloc<Ipp8u, 1>(w, h, s); }
Ipp8u* ippiMalloc_8u_C2(int w, int h, int* s) { return imageAlloc<Ipp8u, 2>(w, h, s); }
Ipp8u* ippiMalloc_8u_C3(int w, int h, int* s) { return imageAlloc<Ipp8u, 3>(w, h, s); }
Ipp8u* ippiMalloc_8u_C4(int w, int h, int* s) { return imageAlloc<Ipp8u, 4>(w, h, s); }
Ipp8u* ippiMalloc_8u_AC4(int w, int h, int* s) { return imageAlloc<Ipp8u, 4>(w, h, s); }
Ipp16u* ippiMalloc_16u_C1(int w, int h, int* s) { return imageAlloc<Ipp16u, 2>(w, h, s); }
Ipp16u* ippiMalloc_16u_C3(int w, int h, int* s) { return imageAlloc<Ipp16u, 6>(w, h, s); }
Ipp16u* ippiMalloc_16u_C4(int w, int h, int* s) { return imageAlloc<Ipp16u, 8>(w, h, s); }
Ipp16s* ippiMalloc_16s_C1(int w, int h, int* s) { return imageAlloc<Ipp16s, 2>(w, h, s); }
Ipp32s* ippiMalloc_32s_C1(int w, int h, int* s) { return imageAlloc<Ipp32s, 4>(w, h, s); }
Ipp32f* ippiMalloc_32f_C1(int w, int h, int* s) { return imageAlloc<Ipp32f, 4>(w, h, s); }
Ipp32f* ippiMalloc_32f_C3(int w, int h, int* s) { return imageAlloc<Ipp32f, 12>(w, h, s); }
Ipp32f* ippiMalloc_32f_C4(int w, int h, int* s) { return imageAlloc<Ipp32f, 16>(w, h, s); }
Ipp32fc* ippiMalloc_32fc_C1(int w, int h, int* s) { return imageAlloc<Ipp32fc, 8>(w, h, s); }
void ippiFree(void* ptr) { alignedFree(ptr); }
