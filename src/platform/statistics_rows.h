// The per-pixel row walk of the pixel-wise extremes and the lookup tables.
//
// Included by kernel sources only: everything has internal linkage (see
// kernels/kernel.h).
#pragma once

#include <cstddef>
#include <type_traits>

#include "platform/checks.h"
#include "platform/types.h"

namespace pictorel::platform {
namespace {

// Over every row of the region: d[x] = f(s[x]) when f takes one pixel, or
// d[x] = f(s[x], d[x]) when it takes two. The two-pixel form reads each
// destination pixel before writing it and promises no restrict, so the
// source may be exactly the destination (same pointer and step).
template <class TS, class TD, class F>
inline void pixelRows(const TS* pSrc, int srcStep, TD* pDst, int dstStep, IppiSize roi, F f) noexcept
{
    for (int y = 0; y < roi.height; ++y) {
        if constexpr (std::is_invocable_v<F, TS, TD>) {
            const TS* s = rowAt(pSrc, srcStep, y);
            TD* d = rowAt(pDst, dstStep, y);
            for (std::ptrdiff_t x = 0; x < roi.width; ++x) d[x] = f(s[x], d[x]);
        } else {
            const TS* __restrict s = rowAt(pSrc, srcStep, y);
            TD* __restrict d = rowAt(pDst, dstStep, y);
            for (std::ptrdiff_t x = 0; x < roi.width; ++x) d[x] = f(s[x]);
        }
    }
}

}  // namespace
}  // namespace pictorel::platform
