// Plain reference arithmetic for the vector tests, written independently of
// the library's helpers.
#pragma once

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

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

// Random elements: integers over the whole range (with extremes mixed in),
// floats over [-1000, 1000] with a few special values.
template <class T>
std::vector<T> randomVector(int len, std::uint32_t seed, bool allowZero = true)
{
    std::mt19937 gen(seed);
    std::vector<T> v(static_cast<std::size_t>(len));
    for (auto& x : v) {
        if constexpr (std::is_floating_point_v<T>) {
            x = static_cast<T>(std::uniform_real_distribution<double>(-1000, 1000)(gen));
            if (gen() % 16 == 0) x = static_cast<T>(static_cast<int>(gen() % 9) - 4);
        } else {
            const std::uint32_t pick = gen() % 8;
            std::int64_t r = static_cast<std::int64_t>(gen()) | (static_cast<std::int64_t>(gen()) << 32);
            if (pick == 0) x = std::numeric_limits<T>::max();
            else if (pick == 1) x = std::numeric_limits<T>::min();
            else if (pick == 2) x = static_cast<T>(static_cast<int>(gen() % 7) - 3);
            else x = static_cast<T>(r);
        }
        if (!allowZero && x == T(0)) x = T(1);
    }
    return v;
}

}  // namespace pictorel::test
