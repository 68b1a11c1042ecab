// Runs of identical pixels, shared by the fill and border-copy kernels.
//
// Internal linkage, like every helper that kernel sources include (see
// kernels/kernel.h).
#pragma once

#include <cstddef>

namespace pictorel::platform {
namespace {

// Writes `count` pixels of `Channels` interleaved elements, each a copy of
// the pixel at `value`. A count of 0 or below writes nothing.
template <class T, int Channels>
inline void fillPixels(T* __restrict d, int count, const T* __restrict value) noexcept
{
    T v[Channels];
    for (int c = 0; c < Channels; ++c) v[c] = value[c];
    for (std::ptrdiff_t x = 0; x < count; ++x)
        for (int c = 0; c < Channels; ++c) d[x * Channels + c] = v[c];
}

}  // namespace
}  // namespace pictorel::platform
