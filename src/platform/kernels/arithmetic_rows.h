// The row loop shared by the arithmetic kernels: d[i] = f(x[i], y[i]), with y
// a second row or a constant broadcast to every element. Included by kernel
// sources only (internal linkage, see kernel.h).
#pragma once

#include <cstddef>

#include "platform/types.h"

namespace {

template <class T>
struct Broadcast {
    T v;
    constexpr T operator[](std::ptrdiff_t) const noexcept { return v; }
};

template <class T>
constexpr bool isZero(T v) noexcept
{
    return v == T(0);
}
constexpr bool isZero(Ipp32fc v) noexcept { return (v.re == 0.f) & (v.im == 0.f); }

// d[i] = f(x[i], y[i]) for n elements. With CountZeros it also tells whether
// any y[i] is zero (for the divisions' warning).
template <bool CountZeros, class T, class Y, class F>
bool rowLoop(const T* __restrict x, Y y, T* __restrict d, std::ptrdiff_t n, F f)
{
    int zeros = 0;
    for (std::ptrdiff_t i = 0; i < n; ++i) {
        d[i] = f(x[i], y[i]);
        if constexpr (CountZeros) zeros |= isZero(y[i]);
    }
    return zeros != 0;
}

}  // namespace
