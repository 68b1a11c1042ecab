// Replacements of the global operator new and delete for this test program
// (see runtime_heap.h): plain malloc and free, with a call count, a
// countdown to one failing call and an optional garbage fill.
#include "fault_sweep/runtime_heap.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// Constant-initialised, so usable before any constructor has run.
long long g_calls = 0;
long long g_failAt = 0;  // the call count at which a call fails; 0: none
bool g_fill = false;
long long g_live = 0;    // blocks handed out and not yet deleted

void* allocate(std::size_t size)
{
    ++g_calls;
    if (g_failAt != 0 && g_calls == g_failAt) {
        g_failAt = 0;
        return nullptr;
    }
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p != nullptr && g_fill) std::memset(p, 0x7F, size);
    if (p != nullptr) ++g_live;
    return p;
}

void release(void* p) noexcept
{
    if (p == nullptr) return;
    --g_live;
    std::free(p);
}

}  // namespace

namespace pictorel::test::runtime_heap {

long long allocationCalls() noexcept { return g_calls; }
long long blocksHandedOut() noexcept { return g_live; }
void failAllocation(long long k) noexcept { g_failAt = k >= 1 ? g_calls + k : 0; }
void setGarbageFill(bool fill) noexcept { g_fill = fill; }

}  // namespace pictorel::test::runtime_heap

void* operator new(std::size_t size)
{
    void* p = allocate(size);
    if (p == nullptr) throw std::bad_alloc();
    return p;
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { release(p); }
