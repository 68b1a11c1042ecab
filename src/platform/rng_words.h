// The R250 word recurrence, shared by the Gaussian kernel and the stream's
// own code. Internal linkage, as every helper that kernel sources include.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "platform/rng.h"

namespace pictorel::platform {
namespace {

// Replaces x[k .. k + 249] by x[k + 250 .. k + 499]: the first 103 new
// words come from old ones only, each later one from the new word 103
// places before it; both loops vectorise.
inline void r250Refill(R250State& s) noexcept
{
    std::uint32_t* w = s.words;
    for (int i = 0; i < 103; ++i) w[i] ^= w[i + 147];
    for (int i = 103; i < 206; ++i) w[i] ^= w[i - 103];
    for (int i = 206; i < 250; ++i) w[i] ^= w[i - 103];
    s.next = 0;
}

// The uniform of a word, (x + 0.5) 2^-32, exact: the word's value is built
// in the low bits of 2^52 (no integer conversion, which the narrower
// instruction sets do not vectorise), so 2^-33 <= u <= 1 - 2^-33.
inline double r250Uniform(std::uint32_t x) noexcept
{
    const double v = std::bit_cast<double>(0x4330000000000000ull | x) - 0x1p52;
    return (v + 0.5) * 0x1p-32;
}

// Copies the next n words of the stream to out.
inline void r250Draw(R250State& s, std::uint32_t* out, int n) noexcept
{
    while (n > 0) {
        if (s.next == 250) r250Refill(s);
        const int take = n < 250 - s.next ? n : 250 - s.next;
        std::memcpy(out, s.words + s.next, sizeof(std::uint32_t) * static_cast<std::size_t>(take));
        s.next += take;
        out += take;
        n -= take;
    }
}

}  // namespace
}  // namespace pictorel::platform
