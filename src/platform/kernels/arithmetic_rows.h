// The row kernels of the element-wise arithmetic, shared by the image
// members (row by row) and the vector members (one call): d[i] = f(x[i],
// y[i]), with y a second row or a constant broadcast to every element.
// Included by kernel sources only (internal linkage, see kernel.h).
//
//   scaledRow<Op, O>(x, y, d, n, sf)   8u, 16u, 16s, 32s add, subtract, multiply
//   quotientRow<O>(x, y, d, n, sf)     the same types, divide
//   floatRow<Op, O>(x, y, d, n)        32f, 64f
//
// O says which operand comes first: Order::Direct computes op(x, y),
// Order::Reversed op(y, x) (x - y or y - x, x / y or y / x). The scaled forms
// compute each exact result, scale it by 2^-sf, round to nearest with ties
// to even and saturate; the lane type and the scaler are chosen once per
// call, so that every loop is branch-free and runs in the narrowest lanes
// that hold the exact results.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

#include "platform/saturate.h"
#include "platform/types.h"

namespace {

using pictorel::platform::ScaleToZero;
using pictorel::platform::ScaleUp;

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

// Whether any of the n elements of y is zero: a loop of its own, so that the
// arithmetic loop carries no test.
template <class T>
bool anyZero(const T* __restrict y, std::ptrdiff_t n)
{
    int zeros = 0;
    for (std::ptrdiff_t i = 0; i < n; ++i) zeros |= isZero(y[i]);
    return zeros != 0;
}
template <class T>
bool anyZero(Broadcast<T> y, std::ptrdiff_t)
{
    return isZero(y.v);
}

// ---- Operations and operand order ---------------------------------------------

enum class Order { Direct, Reversed };

struct AddOp {
    static constexpr bool kDivide = false;
    template <class V>
    static constexpr V apply(V a, V b) noexcept { return static_cast<V>(a + b); }
};
struct SubOp {
    static constexpr bool kDivide = false;
    template <class V>
    static constexpr V apply(V a, V b) noexcept { return static_cast<V>(a - b); }
};
struct MulOp {
    static constexpr bool kDivide = false;
    template <class V>
    static constexpr V apply(V a, V b) noexcept { return static_cast<V>(a * b); }
};
struct DivOp {
    static constexpr bool kDivide = true;
    template <class V>
    static constexpr V apply(V a, V b) noexcept { return static_cast<V>(a / b); }
};

// The element function f applied in the order O.
template <Order O, class F>
struct Ordered {
    F f;
    template <class T>
    constexpr auto operator()(T x, T y) const noexcept
    {
        if constexpr (O == Order::Direct) return f(x, y);
        else return f(y, x);
    }
};
template <Order O, class F>
constexpr Ordered<O, F> ordered(F f) noexcept
{
    return Ordered<O, F>{f};
}

// ---- Exact integer results --------------------------------------------------------

// The type W that holds every exact result of Op on two elements of T, the
// bound 2^kBits on their magnitudes, and whether they are never negative:
// 16-bit lanes for 8u sums and differences, 32-bit unsigned for 16u products
// (65535^2 plus a rounding bias of up to 2^16 fits), 64-bit for 32s, 32-bit
// otherwise.
template <class T, class Op>
struct Exact {
    static constexpr bool kProduct = std::is_same_v<Op, MulOp>;
    using W = std::conditional_t<
        sizeof(T) == 4, std::int64_t,
        std::conditional_t<std::is_same_v<T, Ipp8u> && !kProduct, std::int16_t,
                           std::conditional_t<std::is_same_v<T, Ipp16u> && kProduct, std::uint32_t,
                                              std::int32_t>>>;
    static constexpr bool kNonNegative = std::is_unsigned_v<T> && !std::is_same_v<Op, SubOp>;
    static constexpr int bits()
    {
        using L = std::int64_t;
        const L ends[2] = {static_cast<L>(std::numeric_limits<T>::min()),
                           static_cast<L>(std::numeric_limits<T>::max())};
        L most = 0;
        for (L a : ends)
            for (L b : ends) {
                L v = Op::apply(a, b);
                v = v < 0 ? -v : v;
                most = v > most ? v : most;
            }
        int n = 0;
        while ((L{1} << n) < most) ++n;
        return n;
    }
    static constexpr int kBits = bits();
};

// The scalers of exact results held in W, for one scale factor each; all
// arithmetic stays in W (and in narrow lanes) by casting every step back.

// v saturated to T; results known to be non-negative skip the lower bound.
template <class T, class W, bool NonNegative>
constexpr T clampTo(W v) noexcept
{
    constexpr W hi = static_cast<W>(std::numeric_limits<T>::max());
    if constexpr (!NonNegative && std::is_signed_v<W>) {
        constexpr W lo = static_cast<W>(std::numeric_limits<T>::min());
        v = v < lo ? lo : v;
    }
    return static_cast<T>(v < hi ? v : hi);
}

template <class T, class W, bool NonNegative>
struct Saturating {
    explicit constexpr Saturating(int) noexcept {}
    constexpr T operator()(W v) const noexcept { return clampTo<T, W, NonNegative>(v); }
};

// Scale factor 1 to the bound: v / 2^k rounded to nearest, ties to even.
// The count is masked to W's width, so the compiler sees it is a valid
// shift of W and keeps the lanes narrow; half is 2^(k-1) - 1.
template <class T, class W, bool NonNegative>
struct RoundingShift {
    static constexpr int kMask = static_cast<int>(sizeof(W)) * 8 - 1;
    int k;
    W half;
    explicit RoundingShift(int sf) noexcept
        : k(sf & kMask), half(static_cast<W>((W{1} << ((sf - 1) & kMask)) - 1))
    {
    }
    constexpr T operator()(W v) const noexcept
    {
        const int s = k & kMask;  // masked where it is used, so the compiler sees the range
        const W bias = static_cast<W>(half + static_cast<W>(static_cast<W>(v >> s) & 1));
        return clampTo<T, W, NonNegative>(static_cast<W>(static_cast<W>(v + bias) >> s));
    }
};

// The element function of Op on T with a scaler of exact results.
template <class T, class Op, class W, class Scale>
struct ScaledElement {
    Scale scale;
    explicit constexpr ScaledElement(int sf) noexcept : scale(sf) {}
    constexpr T operator()(T x, T y) const noexcept
    {
        return scale(Op::apply(static_cast<W>(x), static_cast<W>(y)));
    }
};

// The scalers of 16-bit lanes take the shift count as a constant: with a
// count in a register the compiler widens 16-bit shifts to 32-bit lanes.
template <class T, class W, bool NonNegative, int K>
struct RoundingShiftBy {
    static_assert(sizeof(W) == 2 && K >= 1 && K <= 14);
    explicit constexpr RoundingShiftBy(int) noexcept {}
    constexpr T operator()(W v) const noexcept
    {
        constexpr W half = static_cast<W>((1 << (K - 1)) - 1);
        const W bias = static_cast<W>(half + static_cast<W>(static_cast<W>(v >> K) & 1));
        return clampTo<T, W, NonNegative>(static_cast<W>(static_cast<W>(v + bias) >> K));
    }
};

// 16u sums in 16-bit lanes, for 1 <= K <= 15: with s = x + y (17 bits),
// floor(s / 2^K) = ((x >> 1) + (y >> 1) + (x & y & 1)) >> (K - 1), the
// remainder is the low K bits of the 16-bit sum, and rounding up (remainder
// above half, or equal to it with an odd quotient) never carries past 65535.
// No saturation is needed: s / 2 is at most 65535.
template <int K>
struct HalvedSum16u {
    static_assert(K >= 1 && K <= 15);
    explicit constexpr HalvedSum16u(int) noexcept {}
    constexpr Ipp16u operator()(Ipp16u x, Ipp16u y) const noexcept
    {
        constexpr unsigned mask = (1u << K) - 1, half = (1u << (K - 1)) - 1;
        const Ipp16u halves = static_cast<Ipp16u>((x >> 1) + (y >> 1) + (x & y & 1));
        const Ipp16u q = static_cast<Ipp16u>(halves >> (K - 1));
        const Ipp16u rem = static_cast<Ipp16u>(static_cast<Ipp16u>(x + y) & mask);
        const Ipp16u up = static_cast<Ipp16u>(static_cast<Ipp16u>(rem + (q & 1) + half) >> K);
        return static_cast<Ipp16u>(q + up);
    }
};

// Calls f(std::integral_constant<int, k>{}) for the k in [1, N] that equals
// count (which must lie there).
template <int N, class F>
void withCount(int count, F&& f)
{
    [&]<int... I>(std::integer_sequence<int, I...>) {
        (void)((count == I + 1 ? (f(std::integral_constant<int, I + 1>{}), true) : false) || ...);
    }(std::make_integer_sequence<int, N>{});
}

// Calls run(std::type_identity<F>{}, sf) with the type F of the element
// function f(x, y) = op(x, y) of Op on T, scaled by 2^-sf, rounded and
// saturated, chosen for sf once; run builds F(sf) next to its loop, where
// the compiler sees the shift count's range and keeps the lanes narrow.
template <class Op, class T, class Run>
void withScaledElement(int sf, Run&& run)
{
    using E = Exact<T, Op>;
    using W = typename E::W;
    constexpr bool kNonNeg = E::kNonNegative;
    using std::type_identity;
    if (sf == 0) return run(type_identity<ScaledElement<T, Op, W, Saturating<T, W, kNonNeg>>>{}, sf);
    if (sf > E::kBits) return run(type_identity<ScaledElement<T, Op, W, ScaleToZero<T, W>>>{}, sf);
    if (sf < 0) return run(type_identity<ScaledElement<T, Op, W, ScaleUp<T, W>>>{}, sf);
    if constexpr (std::is_same_v<T, Ipp16u> && std::is_same_v<Op, AddOp>) {
        if (sf <= 15) {
            withCount<15>(sf, [&](auto k) { run(type_identity<HalvedSum16u<decltype(k)::value>>{}, sf); });
            return;
        }
    }
    if constexpr (sizeof(W) == 2) {
        withCount<E::kBits>(sf, [&](auto k) {
            run(type_identity<ScaledElement<T, Op, W, RoundingShiftBy<T, W, kNonNeg, decltype(k)::value>>>{}, sf);
        });
        return;
    }
    if constexpr (std::is_same_v<W, std::uint32_t>) {
        // 16u products: the bias of factors above 17 no longer fits 32 bits.
        using L = std::uint64_t;
        if (sf > 17) return run(type_identity<ScaledElement<T, Op, L, RoundingShift<T, L, true>>>{}, sf);
    }
    return run(type_identity<ScaledElement<T, Op, W, RoundingShift<T, W, kNonNeg>>>{}, sf);
}

// ---- The row kernels ----------------------------------------------------------------

// Add, subtract or multiply n scaled integers: d = op(x, y) in the order O.
template <class Op, Order O, class T, class Y>
void scaledRow(const T* __restrict x, Y y, T* __restrict d, std::ptrdiff_t n, int sf)
{
    withScaledElement<Op, T>(sf, [&](auto type, int factor) {
        using F = typename decltype(type)::type;
        rowLoop<false>(x, y, d, n, ordered<O>(F(factor)));
    });
}

// The quotient of a zero divisor: the type's maximum for a positive
// dividend, its minimum for a negative one, 0 for 0.
template <class T>
constexpr T zeroQuotient(std::int64_t p) noexcept
{
    return p == 0 ? T(0) : (p > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min());
}

// p * 2^n / q for 32s with n >= 1, where the double quotient is not exact
// enough: long division of the magnitudes in steps of at most 31 bits, then
// rounding to nearest with ties to even and saturation. q != 0.
inline Ipp32s divideShiftedExact(std::int64_t p, std::int64_t q, int n) noexcept
{
    if (p == 0) return 0;
    const bool negative = (p < 0) != (q < 0);
    const std::uint64_t num = static_cast<std::uint64_t>(p < 0 ? -p : p);
    const std::uint64_t den = static_cast<std::uint64_t>(q < 0 ? -q : q);
    constexpr std::uint64_t kBeyond = std::uint64_t{1} << 32;  // saturates either way
    std::uint64_t quot = num / den, rem = num % den;
    while (n > 0 && quot <= kBeyond) {
        const int s = n < 31 ? n : 31;
        if (quot > (kBeyond >> s)) {
            quot = kBeyond + 1;
            break;
        }
        const std::uint64_t t = rem << s;  // rem < den <= 2^31
        quot = (quot << s) + t / den;
        rem = t % den;
        n -= s;
    }
    if (quot <= kBeyond && (2 * rem > den || (2 * rem == den && (quot & 1) != 0))) ++quot;
    if (quot > kBeyond) quot = kBeyond;
    const std::int64_t v = negative ? -static_cast<std::int64_t>(quot) : static_cast<std::int64_t>(quot);
    return pictorel::platform::saturate<Ipp32s>(v);
}

// Divide n scaled integers: d = x / y (Direct) or y / x (Reversed). The
// quotient is the IEEE double quotient times 2^-sf, rounded and saturated:
// this rounds correctly, as the exact value lies further from every rounding
// boundary than the double quotient's error, for 8u, 16u and 16s at every
// factor and for 32s at sf >= -20 (the condition is |p| * 2^max(0, -sf) <
// 2^52); 32s below that divides exactly. A zero divisor gives the IEEE
// infinity or NaN, which rounds to zeroQuotient. Returns whether a divisor
// was zero, found by a loop of its own.
template <Order O, class T, class Y>
bool quotientRow(const T* __restrict x, Y y, T* __restrict d, std::ptrdiff_t n, int sf)
{
    const bool zero = O == Order::Direct ? anyZero(y, n) : anyZero(x, n);
    if constexpr (std::is_same_v<T, Ipp32s>) {
        if (sf < -20) {
            const int shift = sf < -64 ? 64 : -sf;  // any shift beyond 62 saturates
            for (std::ptrdiff_t i = 0; i < n; ++i) {
                const std::int64_t p = O == Order::Direct ? x[i] : y[i];
                const std::int64_t q = O == Order::Direct ? y[i] : x[i];
                d[i] = q == 0 ? zeroQuotient<T>(p) : divideShiftedExact(p, q, shift);
            }
            return zero;
        }
    }
    const double factor = pictorel::platform::floatScale(sf);
    rowLoop<false>(x, y, d, n, ordered<O>([factor](T p, T q) {
        return pictorel::platform::roundSaturate<T>(static_cast<double>(p) / static_cast<double>(q) * factor);
    }));
    return zero;
}

// Floating point: the one IEEE operation per element. Returns whether a
// divisor was zero (divisions only).
template <class Op, Order O, class T, class Y>
bool floatRow(const T* __restrict x, Y y, T* __restrict d, std::ptrdiff_t n)
{
    rowLoop<false>(x, y, d, n, ordered<O>([](T p, T q) { return Op::apply(p, q); }));
    if constexpr (Op::kDivide) return O == Order::Direct ? anyZero(y, n) : anyZero(x, n);
    return false;
}

}  // namespace
