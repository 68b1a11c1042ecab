// Scaling, rounding and saturation of integer results.
//
// The integer primitives compute each exact result, multiply it by
// 2^-scaleFactor, round to nearest with ties to even and saturate to the
// destination type. These helpers do that for every int scale factor without
// undefined behaviour and without intermediate overflow: a large positive
// factor gives 0, a large negative one saturates every non-zero value.
//
// Like every helper that kernel sources include, everything here has internal
// linkage (see kernels/kernel.h).
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace pictorel::platform {
namespace {

template <class T>
constexpr T saturate(std::int64_t v) noexcept
{
    constexpr std::int64_t lo = static_cast<std::int64_t>(std::numeric_limits<T>::min());
    constexpr std::int64_t hi = static_cast<std::int64_t>(std::numeric_limits<T>::max());
    return static_cast<T>(v < lo ? lo : (v > hi ? hi : v));
}

// v / 2^sf rounded to nearest, ties to even, for 1 <= sf <= 62 and
// |v| <= 2^62. Branch-free, so loops over it vectorise.
constexpr std::int64_t roundShift(std::int64_t v, int sf) noexcept
{
    const std::int64_t bias = (std::int64_t{1} << (sf - 1)) - 1 + ((v >> sf) & 1);
    return (v + bias) >> sf;
}

// The exact result v (|v| <= 2^62) scaled by 2^-sf, rounded and saturated.
template <class T>
constexpr T scaleRoundSaturate(std::int64_t v, int sf) noexcept
{
    if (sf == 0) return saturate<T>(v);
    if (sf > 0) return sf > 62 ? T(0) : saturate<T>(roundShift(v, sf));
    // Negative factor: a left shift, saturated; any shift of 62 or more
    // saturates every non-zero value of the domain.
    if (v == 0) return T(0);
    const int n = sf < -62 ? 62 : -sf;
    const std::int64_t limit = std::numeric_limits<std::int64_t>::max() >> n;
    if (v > limit) return std::numeric_limits<T>::max();
    if (v < -limit) return std::numeric_limits<T>::min();
    return saturate<T>(v * (std::int64_t{1} << n));
}

// saturate and roundShift for exact results held in a narrower signed type W
// (|v| <= 2^(bits(W) - 3), 1 <= sf <= bits(W) - 2): the same results, but in
// lanes of W's width, so that loops over 8- and 16-bit elements vectorise
// into 32-bit lanes.
template <class T, class W>
constexpr T saturateIn(W v) noexcept
{
    static_assert(std::is_signed_v<W> && sizeof(T) < sizeof(W));
    constexpr W lo = static_cast<W>(std::numeric_limits<T>::min());
    constexpr W hi = static_cast<W>(std::numeric_limits<T>::max());
    return static_cast<T>(v < lo ? lo : (v > hi ? hi : v));
}
template <class W>
constexpr W roundShiftIn(W v, int sf) noexcept
{
    const W bias = (W{1} << (sf - 1)) - 1 + ((v >> sf) & 1);
    return (v + bias) >> sf;
}

// Rounds x to nearest with ties to even and saturates to T; NaN gives 0.
// Branch-free, so loops over it vectorise: adding and subtracting
// 1.5 * 2^(p-1), p the precision of F, leaves the nearest integer (ties to
// even, the default rounding) for every |x| below 2^(p-2) and a value beyond
// T's range for every larger |x|; the result is then clamped to T's range.
// In float (twice as many lanes per vector) only for the 8- and 16-bit
// types, whose limits are exact in float.
template <class T, class F>
inline T roundSaturateIn(F x) noexcept
{
    static_assert(std::is_integral_v<T> && sizeof(T) <= 4);
    static_assert(std::is_same_v<F, double> || (std::is_same_v<F, float> && sizeof(T) <= 2));
    constexpr F lo = static_cast<F>(std::numeric_limits<T>::min());
    constexpr F hi = static_cast<F>(std::numeric_limits<T>::max());
    constexpr F magic = F(3) * static_cast<F>(std::uint64_t{1} << (std::numeric_limits<F>::digits - 2));
    const F r = (x + magic) - magic;
    F c = r < lo ? lo : r;
    c = c > hi ? hi : c;               // NaN passes both tests unchanged
    c = c == c ? c : F(0);             // NaN gives 0
    // Every clamped value fits the conversion below exactly.
    using Wide = std::conditional_t<(sizeof(T) < 4 || std::is_signed_v<T>), std::int32_t, std::int64_t>;
    return static_cast<T>(static_cast<Wide>(c));
}

template <class T>
inline T roundSaturate(double x) noexcept
{
    return roundSaturateIn<T, double>(x);
}
// The same for a single-precision x and the 8- and 16-bit types, in float
// lanes.
template <class T>
inline T roundSaturateFloat(float x) noexcept
{
    return roundSaturateIn<T, float>(x);
}

// x times 2^-sf, rounded (ties to even) and saturated; NaN gives 0,
// infinities saturate. The scaling is exact in double.
template <class T>
inline T scaleRoundSaturate(double x, int sf) noexcept
{
    const int e = sf > 2000 ? 2000 : (sf < -2000 ? -2000 : sf);
    return roundSaturate<T>(std::ldexp(x, -e));
}

// The factor 2^-sf for scaling single-precision values in a loop: for every
// float x, roundSaturate<T>(double(x) * floatScale(sf)) equals
// scaleRoundSaturate<T>(double(x), sf). The product is exact in double for
// |sf| <= 900; beyond that every float scales to 0 or saturates either way.
inline double floatScale(int sf) noexcept
{
    const int e = sf > 900 ? 900 : (sf < -900 ? -900 : sf);
    return std::ldexp(1.0, -e);
}

}  // namespace
}  // namespace pictorel::platform
