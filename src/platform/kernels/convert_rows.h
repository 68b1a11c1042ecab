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
    constexpr std::int32_t kTop = std::bit_cast<std::int32_t>(static_cast<float>(std::numeric_limits<TD>::max()));
    constexpr std::int32_t kInf = std::bit_cast<std::int32_t>(std::numeric_limits<float>::infinity());
    constexpr float kShift = 8388608.0f;  // 2^23
    constexpr std::int32_t kShiftBits = std::bit_cast<std::int32_t>(kShift);
    for (std::ptrdiff_t i = 0; i < n; ++i) {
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
