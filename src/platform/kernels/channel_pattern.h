// A per-channel constant of a C3 or C4 operation repeated along the row, so
// that a row of width x channels elements runs as one flat two-source loop:
// element i of the row meets element i of the pattern. Included by kernel
// sources only (internal linkage, see kernel.h).
//
//   const ChannelPattern<T, 3> pattern(value);
//   pattern.forEachBlock(n, [&](std::ptrdiff_t offset, std::ptrdiff_t count, const T* p) {
//       rowLoop(s + offset, p, d + offset, count, f);
//   });
//
// Every block starts on a pixel boundary, so a kernel may also reduce the C
// elements of each pixel of a block. The pattern element type P need not be
// the image's (shift counts are unsigned int for 8u images).
#pragma once

#include <cstddef>

namespace {

template <class P, int C, std::ptrdiff_t Pixels = 256>
struct ChannelPattern {
    static_assert(C >= 1, "at least one channel");
    static constexpr std::ptrdiff_t kLength = Pixels * C;

    P data[kLength];

    // value: one element per channel, the first for the first channel.
    explicit ChannelPattern(const P* value) noexcept
    {
        for (std::ptrdiff_t i = 0; i < kLength; ++i) data[i] = value[i % C];
    }

    // Calls body(offset, count, pattern) over consecutive blocks covering the
    // n elements of a row; count is at most kLength, and a multiple of C when
    // n is.
    template <class Body>
    void forEachBlock(std::ptrdiff_t n, Body&& body) const
    {
        for (std::ptrdiff_t o = 0; o < n; o += kLength)
            body(o, n - o < kLength ? n - o : kLength, static_cast<const P*>(data));
    }
};

}  // namespace
