// Complex single-precision vector arithmetic (see platform/complex_arithmetic.h).
#include "platform/kernels/kernel.h"

#include <bit>

#include "platform/complex_arithmetic.h"
#include "platform/kernels/arithmetic_rows.h"

namespace PICTOREL_ISA_NAMESPACE {
namespace {

// The float nearest to p + q, for doubles p and q whose sum's rounding error
// is exact in double (here: products of two floats). The sum is rounded to
// double "to odd" (truncated, with the last bit set when inexact), which
// makes the following rounding to float the correct one.
inline Ipp32f nearestFloatOfSum(double p, double q) noexcept
{
    const double s = p + q;
    const double back = s - p;
    const double e = (p - (s - back)) + (q - back);  // p + q = s + e exactly
    std::uint64_t bits = std::bit_cast<std::uint64_t>(s);
    const bool finite = (bits & 0x7ff0000000000000u) != 0x7ff0000000000000u;
    const bool inexact = finite & (e != 0.0);  // & rather than &&: no branches
    // |s| exceeds |p + q| when e has the other sign: step s toward zero.
    bits -= static_cast<std::uint64_t>(inexact & ((e < 0.0) != (s < 0.0)));
    bits |= static_cast<std::uint64_t>(inexact);
    return static_cast<Ipp32f>(std::bit_cast<double>(bits));
}

struct ComplexAdd {
    Ipp32fc operator()(Ipp32fc x, Ipp32fc y) const noexcept { return {x.re + y.re, x.im + y.im}; }
};
struct ComplexSub {
    Ipp32fc operator()(Ipp32fc x, Ipp32fc y) const noexcept { return {x.re - y.re, x.im - y.im}; }
};
struct ComplexMul {
    Ipp32fc operator()(Ipp32fc x, Ipp32fc y) const noexcept
    {
        const double xr = x.re, xi = x.im, yr = y.re, yi = y.im;
        return {nearestFloatOfSum(xr * yr, -(xi * yi)), nearestFloatOfSum(xr * yi, xi * yr)};
    }
};
// x / y = x * conj(y) / |y|^2 in double. Over a zero y, each part of x is
// divided by +0.
struct ComplexDiv {
    Ipp32fc operator()(Ipp32fc x, Ipp32fc y) const noexcept
    {
        const double xr = x.re, xi = x.im, yr = y.re, yi = y.im;
        const double den = yr * yr + yi * yi;
        const double re = den == 0.0 ? xr : xr * yr + xi * yi;
        const double im = den == 0.0 ? xi : xi * yr - xr * yi;
        return {static_cast<Ipp32f>(re / den), static_cast<Ipp32f>(im / den)};
    }
};

// x op y for two vectors; Sub and Div take the subtrahend and divisor first
// (Order::Reversed: x is the second source).
template <Order O, bool CountZeros, class F>
IppStatus complex2(const Ipp32fc* pSrc1, const Ipp32fc* pSrc2, Ipp32fc* pDst, int len, F f)
{
    if (pSrc1 == nullptr || pSrc2 == nullptr || pDst == nullptr) return ippStsNullPtrErr;
    if (len < 1) return ippStsSizeErr;
    constexpr bool kReversed = O == Order::Reversed;
    const Ipp32fc* __restrict y = kReversed ? pSrc1 : pSrc2;
    rowLoop<false>(kReversed ? pSrc2 : pSrc1, y, pDst, len, f);
    // The zero test in a loop of its own: fused into the quotient loop it
    // keeps that loop from vectorising.
    if constexpr (CountZeros)
        if (anyZero(y, len)) return ippStsDivByZero;
    return ippStsNoErr;
}

template <bool Divide, class F>
IppStatus complexC(const Ipp32fc* pSrc, Ipp32fc val, Ipp32fc* pDst, int len, F f)
{
    if (pSrc == nullptr || pDst == nullptr) return ippStsNullPtrErr;
    if (len < 1) return ippStsSizeErr;
    if (Divide && isZero(val)) return ippStsDivByZeroErr;
    rowLoop<false>(pSrc, Broadcast<Ipp32fc>{val}, pDst, len, f);
    return ippStsNoErr;
}

}  // namespace

#define PICTOREL_DEFINE_COMPLEX_OP(op, order, divide)                                          \
    IppStatus ipps##op##_32fc(const Ipp32fc* pSrc1, const Ipp32fc* pSrc2, Ipp32fc* pDst, int len) \
    {                                                                                          \
        return complex2<Order::order, divide>(pSrc1, pSrc2, pDst, len, Complex##op{});         \
    }                                                                                          \
    IppStatus ipps##op##C_32fc(const Ipp32fc* pSrc, Ipp32fc val, Ipp32fc* pDst, int len)       \
    {                                                                                          \
        return complexC<divide>(pSrc, val, pDst, len, Complex##op{});                          \
    }

PICTOREL_DEFINE_COMPLEX_OP(Add, Direct, false)
PICTOREL_DEFINE_COMPLEX_OP(Sub, Reversed, false)
PICTOREL_DEFINE_COMPLEX_OP(Mul, Direct, false)
PICTOREL_DEFINE_COMPLEX_OP(Div, Reversed, true)

#undef PICTOREL_DEFINE_COMPLEX_OP

}  // namespace PICTOREL_ISA_NAMESPACE
