#include "platform/memory.h"

#include <atomic>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>

#if defined(__SANITIZE_ADDRESS__)
#  include <sanitizer/asan_interface.h>
#  define PICTOREL_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#  define PICTOREL_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#  define PICTOREL_POISON(p, n) ((void)(p), (void)(n))
#  define PICTOREL_UNPOISON(p, n) ((void)(p), (void)(n))
#endif
#if defined(__linux__)
#  include <sys/mman.h>
#  define PICTOREL_MAPPED_BLOCKS 1
#endif

namespace pictorel::platform {
namespace {

constexpr std::size_t kAlign = 64;

// The test hooks (platform/testing.h); the library never sets them.
std::atomic<bool> g_failAllocations{false};
std::atomic<long long> g_allocationCalls{0};
std::atomic<long long> g_failAt{0};       // the call number that fails, 0 for none
std::atomic<bool> g_failAfterToo{false};  // and every call after it
std::atomic<bool> g_garbageFill{false};
std::atomic<long long> g_blocksOut{0};    // blocks handed out and not yet freed
constexpr unsigned char kGarbage = 0x7F;  // 3.4e38 as a float, 32639 as a 16-bit integer

// Whether this allocation call fails under the test hooks.
bool hookFails() noexcept
{
    if (g_failAllocations.load(std::memory_order_relaxed)) return true;
    const long long call = g_allocationCalls.fetch_add(1, std::memory_order_relaxed) + 1;
    const long long at = g_failAt.load(std::memory_order_relaxed);
    return at != 0 && (call == at || (call > at && g_failAfterToo.load(std::memory_order_relaxed)));
}

// ---- Blocks -------------------------------------------------------------
//
// Every block starts at a multiple of 64; just before it sits its header:
// where the memory came from and how many bytes from the block's start it
// holds. Small blocks come from the C heap. Large ones (kMapMin bytes and
// more, Linux only) are mapped directly, at a 2 MiB boundary and asking for
// transparent huge pages, so that faulting in a fresh block costs a few
// hundred page faults instead of thousands.

struct Header {
    void* raw;              // what to release
    std::size_t capacity;   // usable bytes from the block's start
    std::size_t mapped;     // bytes mapped at raw, 0 for a heap block
};
static_assert(sizeof(Header) <= kAlign);

constexpr std::size_t kMapMin = std::size_t{4} << 20;
constexpr std::size_t kHugePage = std::size_t{2} << 20;

Header& headerOf(void* block) noexcept { return static_cast<Header*>(block)[-1]; }

void* heapBlock(std::size_t bytes) noexcept
{
    const std::size_t extra = kAlign + sizeof(Header);
    if (bytes > SIZE_MAX - extra) return nullptr;
    void* raw = std::malloc(bytes + extra);
    if (raw == nullptr) return nullptr;
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(raw) + sizeof(Header);
    const std::uintptr_t aligned = (start + kAlign - 1) & ~static_cast<std::uintptr_t>(kAlign - 1);
    void* block = reinterpret_cast<void*>(aligned);
    headerOf(block) = Header{raw, bytes, 0};
    return block;
}

#if defined(PICTOREL_MAPPED_BLOCKS)
// The mapping is rounded up to whole huge pages and placed at a huge-page
// boundary (mapped one huge page longer, the ends trimmed); the block starts
// 64 bytes in, after its header.
void* mappedBlock(std::size_t bytes) noexcept
{
    if (bytes > SIZE_MAX / 2) return nullptr;
    const std::size_t length = (bytes + kAlign + kHugePage - 1) & ~(kHugePage - 1);
    void* p = mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) return nullptr;
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(p);
    const std::uintptr_t base = (start + kHugePage - 1) & ~static_cast<std::uintptr_t>(kHugePage - 1);
    if (base > start) munmap(p, base - start);
    if (base + length < start + length + kHugePage)
        munmap(reinterpret_cast<void*>(base + length), start + length + kHugePage - (base + length));
    madvise(reinterpret_cast<void*>(base), length, MADV_HUGEPAGE);  // a hint; no error matters
    void* block = reinterpret_cast<void*>(base + kAlign);
    headerOf(block) = Header{reinterpret_cast<void*>(base), length - kAlign, length};
    return block;
}
#endif

void* newBlock(std::size_t bytes) noexcept
{
#if defined(PICTOREL_MAPPED_BLOCKS)
    if (bytes >= kMapMin) return mappedBlock(bytes);
#endif
    return heapBlock(bytes);
}

void releaseBlock(void* block) noexcept
{
    const Header h = headerOf(block);
#if defined(PICTOREL_MAPPED_BLOCKS)
    if (h.mapped != 0) {
        munmap(h.raw, h.mapped);
        return;
    }
#endif
    std::free(h.raw);
}

// ---- The per-thread spare block ------------------------------------------
//
// The in-place members take a temporary the size of the caller's image on
// every call and release it before returning. To spare them the cost of
// fresh pages on each call, every thread keeps the one large block it freed
// last (kSpareMin to kSpareMax bytes) and serves its next request of at most
// that block's capacity from it. A thread holds at most one such block; it
// is released when the thread exits, when a larger block replaces it, and
// when the library is unloaded. Callers see no difference: a block's bytes
// are unspecified either way, and a request that fails (the test hook
// included) fails before the spare block is looked at.

constexpr std::size_t kSpareMin = std::size_t{128} << 10;
constexpr std::size_t kSpareMax = std::size_t{256} << 20;

struct Spare;

// Every thread's spare block, so that unloading the library releases them.
struct SpareList {
    std::mutex lock;
    Spare* first = nullptr;
    bool closed = false;
    ~SpareList();
};
SpareList g_spares;
std::atomic<int> g_sparesHeld{0};

struct Spare {
    void* block = nullptr;
    bool listed = false;
    Spare* prev = nullptr;
    Spare* next = nullptr;

    // Takes `b` (a block of kSpareMin bytes or more) as the spare, releasing
    // the previous one; false when the thread keeps no spare (the library is
    // being unloaded), and then the caller releases `b`.
    bool keep(void* b) noexcept
    {
        if (!listed) {
            const std::lock_guard<std::mutex> guard(g_spares.lock);
            if (g_spares.closed) return false;
            next = g_spares.first;
            if (next != nullptr) next->prev = this;
            g_spares.first = this;
            listed = true;
        }
        if (block != nullptr) drop();
        block = b;
        PICTOREL_POISON(b, headerOf(b).capacity);  // a read of a kept block is a use after free
        g_sparesHeld.fetch_add(1, std::memory_order_relaxed);
        return true;
    }
    void* take(std::size_t bytes) noexcept
    {
        if (block == nullptr || headerOf(block).capacity < bytes) return nullptr;
        void* b = block;
        block = nullptr;
        PICTOREL_UNPOISON(b, headerOf(b).capacity);
        g_sparesHeld.fetch_sub(1, std::memory_order_relaxed);
        return b;
    }
    void drop() noexcept
    {
        PICTOREL_UNPOISON(block, headerOf(block).capacity);
        releaseBlock(block);
        block = nullptr;
        g_sparesHeld.fetch_sub(1, std::memory_order_relaxed);
    }
    ~Spare()
    {
        const std::lock_guard<std::mutex> guard(g_spares.lock);
        if (block != nullptr) drop();
        if (listed) {
            if (prev != nullptr) prev->next = next;
            else g_spares.first = next;
            if (next != nullptr) next->prev = prev;
        }
    }
};

SpareList::~SpareList()
{
    const std::lock_guard<std::mutex> guard(lock);
    closed = true;
    for (Spare* s = first; s != nullptr; s = s->next) {
        if (s->block != nullptr) s->drop();
        s->listed = false;
    }
    first = nullptr;
}

thread_local Spare t_spare;

void* alignedAlloc(std::size_t bytes) noexcept
{
    if (hookFails()) return nullptr;
    void* b = bytes >= kSpareMin ? t_spare.take(bytes) : nullptr;
    if (b == nullptr) b = newBlock(bytes);
    if (b != nullptr && g_garbageFill.load(std::memory_order_relaxed)) std::memset(b, kGarbage, bytes);
    if (b != nullptr) g_blocksOut.fetch_add(1, std::memory_order_relaxed);
    return b;
}

void alignedFree(void* p) noexcept
{
    if (p == nullptr) return;
    g_blocksOut.fetch_sub(1, std::memory_order_relaxed);
    const std::size_t capacity = headerOf(p).capacity;
    if (capacity >= kSpareMin && capacity <= kSpareMax && t_spare.keep(p)) return;
    releaseBlock(p);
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
long long allocationCalls() noexcept { return g_allocationCalls.load(); }
void failAllocation(long long k, bool andEveryOneAfter) noexcept
{
    g_failAfterToo.store(andEveryOneAfter);
    g_failAt.store(k < 1 ? 0 : g_allocationCalls.load() + k);
}
void setGarbageFill(bool fill) noexcept { g_garbageFill.store(fill); }
int spareBlocksHeld() noexcept { return g_sparesHeld.load(); }
long long blocksHandedOut() noexcept { return g_blocksOut.load(); }
void releaseSpareBlock() noexcept
{
    if (t_spare.block != nullptr) t_spare.drop();
}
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
