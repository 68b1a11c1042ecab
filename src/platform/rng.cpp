// Random streams of the platform (see platform/rng.h): opening, seeding and
// deleting R250 streams.
#include "platform/rng.h"

#include <atomic>
#include <new>

#include "platform/memory.h"
#include "platform/rng_words.h"

namespace {

// Both counters move only after a call has succeeded. Relaxed increments are enough, since no
// other data is published through them.
std::atomic<long> g_created{0};
std::atomic<long> g_deleted{0};

std::uint32_t mix(std::uint32_t h) noexcept
{
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    return h;
}

pictorel::platform::R250State* stateOf(VSLStreamStatePtr stream) noexcept
{
    auto* s = static_cast<pictorel::platform::R250State*>(stream);
    return s != nullptr && s->tag == pictorel::platform::kR250Tag ? s : nullptr;
}

}  // namespace

int vslNewStream(VSLStreamStatePtr* stream, int brng, unsigned int seed)
{
    using pictorel::platform::R250State;
    if (stream == nullptr) return VSL_ERROR_NULL_PTR;
    *stream = nullptr;
    if (brng != VSL_BRNG_R250) return VSL_RNG_ERROR_INVALID_BRNG_INDEX;
    void* memory = ippMalloc(static_cast<int>(sizeof(R250State)));
    if (memory == nullptr) return VSL_ERROR_MEM_FAILURE;
    R250State* s = new (memory) R250State;
    std::uint32_t x = seed;
    for (int i = 0; i < 250; ++i) {
        x = 69069u * x + 1u;
        s->words[i] = mix(x);
    }
    // For b = 0, word 3 keeps its lower bits and gets bit 31; for b = 31, word 220 becomes exactly
    // 1. Each of the 32 words thus has a different highest set bit, so no XOR of some of them can
    // be zero.
    for (int b = 0; b < 32; ++b) {
        std::uint32_t& w = s->words[7 * b + 3];
        w = (w & (0xFFFFFFFFu >> b)) | (0x80000000u >> b);
    }
    // Marks the block as used up, so the first draw refills it and the seed words themselves are
    // never handed out.
    s->next = 250;
    s->tag = pictorel::platform::kR250Tag;
    *stream = s;
    g_created.fetch_add(1, std::memory_order_relaxed);
    return VSL_STATUS_OK;
}

int vslDeleteStream(VSLStreamStatePtr* stream)
{
    if (stream == nullptr || *stream == nullptr) return VSL_ERROR_NULL_PTR;
    pictorel::platform::R250State* s = stateOf(*stream);
    if (s == nullptr) return VSL_RNG_ERROR_BAD_STREAM;
    // Must come before ippFree, after which the block may no longer be written.
    s->tag = 0;
    ippFree(s);
    *stream = nullptr;
    g_deleted.fetch_add(1, std::memory_order_relaxed);
    return VSL_STATUS_OK;
}

namespace pictorel::platform::testing {

long rngStreamsCreated() noexcept { return g_created.load(); }
long rngStreamsDeleted() noexcept { return g_deleted.load(); }

// Moves the stream's own position, so later draws continue after these n words.
void r250Words(VSLStreamStatePtr stream, int n, std::uint32_t* out) noexcept
{
    r250Draw(*static_cast<R250State*>(stream), out, n);
}

}  // namespace pictorel::platform::testing
