// Exact references of the scaled integer arithmetic and of the float to
// integer conversions, in integer arithmetic only: they share no code with
// the library's scaling helpers, so the kernels are checked against code
// they do not share.
#pragma once

#include <bit>
#include <cstdint>
#include <limits>

namespace pictorel::test {

// num * 2^-sf / den (den != 0) rounded to nearest with ties to even and
// saturated to T, by long division of the magnitudes.
template <class T>
T exactScaled(std::int64_t num, std::int64_t den, int sf)
{
    constexpr std::int64_t lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
    if (num == 0) return T(0);
    const bool negative = (num < 0) != (den < 0);
    const std::uint64_t n = num < 0 ? 0 - static_cast<std::uint64_t>(num) : static_cast<std::uint64_t>(num);
    const std::uint64_t d = den < 0 ? 0 - static_cast<std::uint64_t>(den) : static_cast<std::uint64_t>(den);
    std::uint64_t q = n / d, r = n % d;
    bool up = false;
    constexpr std::uint64_t kHuge = std::uint64_t{1} << 40;
    if (sf <= 0) {
        // Shift in -sf zero bits, one at a time.
        for (long long k = 0; k < -static_cast<long long>(sf) && q < kHuge; ++k) {
            q <<= 1;
            r <<= 1;
            if (r >= d) {
                r -= d;
                q |= 1;
            }
        }
        if (q < kHuge) up = 2 * r > d || (2 * r == d && (q & 1));
    } else {
        // value = (q + r/d) / 2^sf: integer part q >> sf, then compare the
        // rest (m + r/d) with half of 2^sf.
        const std::uint64_t m = sf >= 64 ? q : (q & ((std::uint64_t{1} << sf) - 1));
        const std::uint64_t whole = sf >= 64 ? 0 : q >> sf;
        if (sf >= 65) {
            q = 0;  // m < 2^63 < half
        } else {
            const std::uint64_t half = std::uint64_t{1} << (sf - 1);
            up = m > half || (m == half && (r > 0 || (whole & 1)));
            q = whole;
        }
    }
    if (q >= kHuge) return negative ? static_cast<T>(lo) : static_cast<T>(hi);
    std::int64_t v = static_cast<std::int64_t>(q + (up ? 1 : 0));
    if (negative) v = -v;
    return static_cast<T>(v < lo ? lo : (v > hi ? hi : v));
}

// The float x (every class, NaN included) times 2^-sf, rounded to nearest
// with ties to even and saturated to T; NaN gives 0, infinities saturate.
// x is split exactly into an integer mantissa and a power of two, and the
// rest is exactScaled's long division.
template <class T>
T exactScaledFloat(float x, int sf)
{
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(x);
    const bool negative = (bits >> 31) != 0;
    const int biased = static_cast<int>((bits >> 23) & 0xFF);
    const std::int64_t fraction = bits & 0x7FFFFF;
    if (biased == 0xFF) {
        if (fraction != 0) return T(0);
        return negative ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    }
    // x = mantissa * 2^exponent exactly.
    const std::int64_t mantissa = biased == 0 ? fraction : (fraction | (std::int64_t{1} << 23));
    const int exponent = (biased == 0 ? 1 : biased) - 127 - 23;
    const std::int64_t shift = static_cast<std::int64_t>(sf) - exponent;  // x * 2^-sf = mantissa * 2^-shift
    const int s = shift > 4000 ? 4000 : (shift < -4000 ? -4000 : static_cast<int>(shift));
    return exactScaled<T>(negative ? -mantissa : mantissa, 1, s);
}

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
