// Random streams of the platform: the R250 generator and Gaussian values
// from it by the Box-Muller method.
//
// R250 (Kirkpatrick and Stoll): 32-bit words x[n] = x[n - 103] XOR x[n - 250].
// A stream is seeded from a 32-bit seed s: for i = 0..249, s = 69069 s + 1
// (mod 2^32) and w[i] = mix(s), mix being the bijective finaliser
// h ^= h >> 16; h *= 0x85EBCA6B; h ^= h >> 13; h *= 0xC2B2AE35; h ^= h >> 16
// (so that seeds differing in high bits only give unrelated words); then
// w[7b + 3] gets bit 31 - b set and the bits above it cleared, b = 0..31, so
// that 32 of the words are linearly independent. The first word drawn is
// w[0] XOR w[147].
//
// vdRngGaussian: each value takes the next two words x1, x2 of the stream,
// u = (x + 0.5) 2^-32 (exact, 0 < u < 1), z = sqrt(-2 ln u1) cos(2 pi u2),
// value = a + sigma z in double (the library's own logarithm and cosine, so
// every path and build gives the same bits). No second value is kept for
// later: drawing 3 values then 5 gives the 8 values of one draw.
#pragma once

#include <cstdint>

#include "platform/dispatch.h"

using VSLStreamStatePtr = void*;

enum : int {
    VSL_BRNG_R250 = 0x200000,
    VSL_RNG_METHOD_GAUSSIAN_BOXMULLER = 0,
    VSL_STATUS_OK = 0,
    VSL_ERROR_BADARGS = -3,
    VSL_ERROR_MEM_FAILURE = -4,
    VSL_ERROR_NULL_PTR = -5,
    VSL_RNG_ERROR_INVALID_BRNG_INDEX = -1000,
    VSL_RNG_ERROR_BAD_STREAM = -1006,
};

// Opens a stream of `brng` (R250 only) seeded with `seed` and writes its
// handle to *stream: 0, VSL_ERROR_NULL_PTR for a null stream pointer,
// VSL_RNG_ERROR_INVALID_BRNG_INDEX for another generator, VSL_ERROR_MEM_FAILURE
// when the state cannot be allocated (the handle is then null).
int vslNewStream(VSLStreamStatePtr* stream, int brng, unsigned int seed);
// Frees the stream and nulls the handle: 0, VSL_ERROR_NULL_PTR for a null
// pointer or handle, VSL_RNG_ERROR_BAD_STREAM for a handle that is not a stream.
int vslDeleteStream(VSLStreamStatePtr* stream);

namespace pictorel::platform {

// The state of an R250 stream. `words` holds x[k .. k + 249] for some k;
// `next` is the index of the next word to draw (250: refill first).
struct R250State {
    std::uint32_t tag;
    int next;
    std::uint32_t words[250];
};
inline constexpr std::uint32_t kR250Tag = 0x52323530u;  // "R250"

namespace testing {
// Streams opened and deleted since the program started.
long rngStreamsCreated() noexcept;
long rngStreamsDeleted() noexcept;
// Draws the next n raw words of a stream (no checks).
void r250Words(VSLStreamStatePtr stream, int n, std::uint32_t* out) noexcept;
}  // namespace testing

}  // namespace pictorel::platform

// The checks, in order, each leaving r and the stream untouched: a null
// handle VSL_ERROR_NULL_PTR, a handle that is not a stream
// VSL_RNG_ERROR_BAD_STREAM, another method, n < 0, (n == 0: 0 at once), a
// null r, a sigma not above 0 (NaN too): VSL_ERROR_BADARGS.
PICTOREL_KERNEL(int, vdRngGaussian,
                (int method, VSLStreamStatePtr stream, int n, double* r, double a, double sigma));
