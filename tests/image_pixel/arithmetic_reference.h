// Exact references of the integer arithmetic, in integer arithmetic.
#pragma once

#include <cstdint>
#include <limits>

namespace pictorel::test {

// The exact quotient x / y of two integers of at most 16 bits, scaled by
// 2^-sf, rounded to nearest (ties to even) and saturated to T; over zero,
// positive gives T's maximum, negative its minimum, zero 0. |x / y| lies in
// [2^-16, 2^16], so beyond +-40 every quotient scales to 0 or saturates and
// within, the scaled terms fit 64 bits.
template <class T>
T exactQuotient(std::int64_t x, std::int64_t y, int sf)
{
    constexpr T lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
    if (y == 0) return x > 0 ? hi : (x < 0 ? lo : T(0));
    if (x == 0 || sf >= 40) return T(0);
    if (sf <= -40) return (x < 0) != (y < 0) ? lo : hi;
    std::int64_t num = x, den = y;
    if (sf < 0) num *= std::int64_t{1} << -sf;
    else den *= std::int64_t{1} << sf;
    if (den < 0) {
        num = -num;
        den = -den;
    }
    std::int64_t q = num / den, r = num % den;
    if (r < 0) {
        q -= 1;
        r += den;
    }
    if (2 * r > den || (2 * r == den && (q & 1))) q += 1;
    return q < lo ? lo : (q > hi ? hi : static_cast<T>(q));
}

}  // namespace pictorel::test
