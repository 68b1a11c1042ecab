// The row kernels of the element-type conversions, shared by the image
// members (row by row) and the vector members (one call). Included by kernel
// sources only (internal linkage, see kernel.h).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "platform/saturate.h"
#include "platform/types.h"

#if defined(PICTOREL_ISA_baseline)
#  include <emmintrin.h>
#endif

namespace {

// Exact: a wider integer, or the nearest float.
template <class TS, class TD>
void widenRow(const TS* __restrict s, TD* __restrict d, std::ptrdiff_t n)
{
    for (std::ptrdiff_t i = 0; i < n; ++i) d[i] = static_cast<TD>(s[i]);
}

// x * factor rounded to nearest (ties to even) and saturated to an unsigned
// 8- or 16-bit TD; NaN gives 0. Branch-free in 32-bit integer and float
// lanes: a non-negative float orders like its bits, so the clamp is an
// integer minimum on the bits (NaN and negative values, whose bits lie
// above +inf's or below zero, are cleared by mask); adding 2^23 to the
// clamped value, which lies in [0, 65535], then rounds it to an integer in
// the low bits of the sum.
template <class TD>
void roundRow(const Ipp32f* __restrict s, TD* __restrict d, std::ptrdiff_t n, float factor)
{
    static_assert(std::is_unsigned_v<TD> && sizeof(TD) <= 2);
    constexpr float kTopValue = static_cast<float>(std::numeric_limits<TD>::max());
    constexpr std::int32_t kTop = std::bit_cast<std::int32_t>(kTopValue);
    constexpr std::int32_t kInf = std::bit_cast<std::int32_t>(std::numeric_limits<float>::infinity());
    constexpr float kShift = 8388608.0f;  // 2^23
    constexpr std::int32_t kShiftBits = std::bit_cast<std::int32_t>(kShift);
    std::ptrdiff_t i = 0;
#if defined(PICTOREL_ISA_baseline)
    // SSE2 has neither a 32-bit integer minimum nor an unsigned 32-to-16-bit
    // pack, so the baseline clamps in float lanes (MAXPS with 0 as its second
    // operand gives 0 for NaN, negative values and -0.0, as the mask above
    // does) and narrows with the signed pack around a bias of 2^15. The
    // result is the same bits.
    {
        const __m128 f = _mm_set1_ps(factor), zero = _mm_setzero_ps(), top = _mm_set1_ps(kTopValue),
                     shift = _mm_set1_ps(kShift);
        const __m128i bits = _mm_set1_epi32(kShiftBits + 32768), bias = _mm_set1_epi16(-32768);
        auto lanes = [&](const Ipp32f* p) {
            const __m128 x = _mm_min_ps(_mm_max_ps(_mm_mul_ps(_mm_loadu_ps(p), f), zero), top);
            return _mm_sub_epi32(_mm_castps_si128(_mm_add_ps(x, shift)), bits);  // value - 2^15
        };
        for (; i + 8 <= n; i += 8) {
            const __m128i v = _mm_packs_epi32(lanes(s + i), lanes(s + i + 4));  // value - 2^15, 16-bit
            if constexpr (sizeof(TD) == 2) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_xor_si128(v, bias));
            } else {
                const __m128i b = _mm_packus_epi16(_mm_xor_si128(v, bias), _mm_setzero_si128());
                _mm_storel_epi64(reinterpret_cast<__m128i*>(d + i), b);
            }
        }
    }
#endif
    for (; i < n; ++i) {
        const std::int32_t b = std::bit_cast<std::int32_t>(s[i] * factor);
        std::int32_t c = b < kTop ? b : kTop;
        c &= -static_cast<std::int32_t>(b <= kInf);  // NaN gives 0
        c = c > 0 ? c : 0;                           // negative values and -0.0 give 0
        const float r = std::bit_cast<float>(c) + kShift;
        d[i] = static_cast<TD>(std::bit_cast<std::int32_t>(r) - kShiftBits);
    }
}

// The same for any integer TD, in double lanes: x * factor with factor =
// floatScale(sf), exact in double.
template <class TD>
void roundRowDouble(const Ipp32f* __restrict s, TD* __restrict d, std::ptrdiff_t n, double factor)
{
    for (std::ptrdiff_t i = 0; i < n; ++i)
        d[i] = pictorel::platform::roundSaturate<TD>(static_cast<double>(s[i]) * factor);
}

}  // namespace
