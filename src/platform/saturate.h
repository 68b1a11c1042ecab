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

// ---- Loop-invariant forms, for vectorised loops -----------------------------
//
// A kernel that scales every element of a region by one factor picks its
// scaler once, outside the loops (withScaler), and applies it per element.
// Each scaler is branch-free and works in the exact result's own type W; for
// every exact value with |v| <= 2^Bits it gives scaleRoundSaturate<T>(v, sf).

// v saturated to T, computed in W: saturateIn, and for the non-negative
// results held in an unsigned W the upper bound alone.
template <class T, class W>
constexpr T saturateFrom(W v) noexcept
{
    if constexpr (std::is_signed_v<W>) {
        return saturateIn<T>(v);
    } else {
        constexpr W hi = static_cast<W>(std::numeric_limits<T>::max());
        return static_cast<T>(v > hi ? hi : v);
    }
}

// Scale factor 0: saturation only.
template <class T, class W>
struct SaturateOnly {
    constexpr T operator()(W v) const noexcept { return saturateFrom<T>(v); }
};

// Scale factor 1 to Bits: rounding shift right, then saturation.
template <class T, class W>
struct ScaleDown {
    int sf;
    constexpr T operator()(W v) const noexcept { return saturateFrom<T>(roundShiftIn<W>(v, sf)); }
};

// Scale factor above Bits: |v| / 2^sf <= 1/2, which rounds to 0 (ties to even).
template <class T, class W>
struct ScaleToZero {
    constexpr ScaleToZero() noexcept = default;
    explicit constexpr ScaleToZero(int) noexcept {}
    constexpr T operator()(W) const noexcept { return T(0); }
};

// Negative scale factor: v * 2^n, saturated. Values beyond [loQ, hiQ]
// saturate whatever their size, so they are clamped to it first and the
// product never overflows W. Shifts of more than the width of T saturate
// every non-zero value, so n stops there.
template <class T, class W>
struct ScaleUp {
    static constexpr int kMaxShift = std::numeric_limits<T>::digits + (std::is_signed_v<T> ? 1 : 0);
    W mul, loQ, hiQ;
    explicit constexpr ScaleUp(int sf) noexcept
        : mul(), loQ(), hiQ()
    {
        const int n = -sf > kMaxShift ? kMaxShift : -sf;
        mul = static_cast<W>(W{1} << n);
        hiQ = static_cast<W>((static_cast<W>(std::numeric_limits<T>::max()) >> n) + 1);
        if constexpr (std::is_signed_v<W>)
            loQ = static_cast<W>(-((-static_cast<W>(std::numeric_limits<T>::min())) >> n) - 1);
    }
    constexpr T operator()(W v) const noexcept
    {
        if constexpr (std::is_signed_v<W>) v = v < loQ ? loQ : v;
        v = v > hiQ ? hiQ : v;
        return saturateFrom<T>(static_cast<W>(v * mul));
    }
};

// Calls f(scaler) with the scaler of sf for exact values |v| <= 2^Bits held
// in W, and returns what f returns.
template <class T, class W, int Bits, class F>
constexpr decltype(auto) withScaler(int sf, F&& f)
{
    static_assert(Bits < std::numeric_limits<W>::digits, "v + 2^(Bits-1) must fit W");
    static_assert(std::numeric_limits<T>::digits < std::numeric_limits<W>::digits);
    if (sf == 0) return f(SaturateOnly<T, W>{});
    if (sf > Bits) return f(ScaleToZero<T, W>{});
    if (sf > 0) return f(ScaleDown<T, W>{sf});
    return f(ScaleUp<T, W>{sf});
}

// The quotient q of two integers of at most 16 bits (so q is 0 or
// 2^-16 <= |q| <= 2^16; infinities or NaN for a zero divisor), computed in
// double, scaled by 2^-sf, rounded and saturated: scaleRoundSaturate<T>(q, sf)
// for the exact quotient. A double quotient of 16-bit integers lies closer to
// the exact one than any rounding boundary does, so the double rounding
// changes no result; factors beyond +-64 already give 0 or saturation.
template <class T>
struct ScaleQuotient {
    double factor;
    explicit ScaleQuotient(int sf) noexcept
        : factor(std::ldexp(1.0, -(sf > 64 ? 64 : (sf < -64 ? -64 : sf))))
    {
    }
    T operator()(double q) const noexcept { return roundSaturate<T>(q * factor); }
};

}  // namespace
}  // namespace pictorel::platform
