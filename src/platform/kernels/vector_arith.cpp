// Element-wise vector arithmetic. One loop per kind of operation, over the
// element type, the operation and the operand order:
//  - floating point: the operation in the element type (plain IEEE);
//  - scaled integers: the exact result in 64 bits, then scaled, rounded to
//    nearest (ties to even) and saturated;
//  - integer quotients: in double, which is exact enough to round correctly
//    (see divideRound); a zero divisor saturates without dividing.
#include "platform/kernels/kernel.h"

#include <bit>
#include <cmath>

#include "platform/saturate.h"
#include "platform/vector_arith.h"

namespace PICTOREL_ISA_NAMESPACE {
namespace {

using namespace pictorel::platform;

// The second operand of an operation: a vector, or one constant for every
// element.
template <class T>
struct Elements {
    static constexpr bool kConstant = false;
    const T* p;
    bool null() const { return p == nullptr; }
    T operator[](int i) const { return p[i]; }
};
template <class T>
struct Constant {
    static constexpr bool kConstant = true;
    T v;
    bool null() const { return false; }
    T operator[](int) const { return v; }
};

// The operations on (p, q): p + q, p - q, p * q, p / q.
struct Plus {
    template <class W>
    static W apply(W p, W q) { return p + q; }
};
struct Minus {
    template <class W>
    static W apply(W p, W q) { return p - q; }
};
struct Times {
    template <class W>
    static W apply(W p, W q) { return p * q; }
};
struct Over {};

// Operand order: Direct applies the operation to (first, second), Reversed
// to (second, first): the two-vector Sub and Div, SubCRev and DivCRev.
enum class Order { Direct, Reversed };

template <Order O, class T>
constexpr T firstOf(T x, T y) { return O == Order::Direct ? x : y; }
template <Order O, class T>
constexpr T secondOf(T x, T y) { return O == Order::Direct ? y : x; }

// Floating point: one IEEE operation per element. Returns whether a divisor
// was zero.
template <class Op, Order O, class T, class B>
bool floatLoop(const T* __restrict a, B b, T* __restrict d, int len)
{
    int zero = 0;
    for (int i = 0; i < len; ++i) {
        const T p = firstOf<O>(a[i], b[i]);
        const T q = secondOf<O>(a[i], b[i]);
        if constexpr (std::is_same_v<Op, Over>) {
            zero |= q == T(0);
            d[i] = p / q;
        } else {
            d[i] = Op::apply(p, q);
        }
    }
    return zero != 0;
}

// Scaled integers, add, subtract, multiply. The exact result is held in W:
// 32 bits where it fits (8u, and 16u sums and differences), else 64 bits
// (|p * q| <= 2^62 for 32s). The scale-factor cases are split outside the
// loops so that each loop is branch-free; the rare factors beyond the
// shifts that W holds take the general helper.
template <class Op, class T>
using ExactType = std::conditional_t<(sizeof(T) == 1 || (sizeof(T) == 2 && !std::is_same_v<Op, Times>)),
                                     std::int32_t, std::int64_t>;

template <class Op, Order O, class T, class B>
void scaledLoop(const T* __restrict a, B b, T* __restrict d, int len, int sf)
{
    using W = ExactType<Op, T>;
    constexpr int maxShift = static_cast<int>(sizeof(W)) * 8 - 2;
    auto exact = [&](int i) {
        const W x = a[i], y = b[i];
        return Op::apply(firstOf<O>(x, y), secondOf<O>(x, y));
    };
    if (sf == 0) {
        for (int i = 0; i < len; ++i) d[i] = saturateIn<T>(exact(i));
    } else if (sf > 0 && sf <= maxShift) {
        for (int i = 0; i < len; ++i) d[i] = saturateIn<T>(roundShiftIn(exact(i), sf));
    } else {
        for (int i = 0; i < len; ++i) d[i] = scaleRoundSaturate<T>(static_cast<std::int64_t>(exact(i)), sf);
    }
}

// The quotient of a zero divisor: the type's maximum for a positive
// dividend, its minimum for a negative one, 0 for 0.
template <class T>
constexpr T zeroQuotient(double p)
{
    const T sign = p > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    return p == 0 ? T(0) : sign;
}

// p * 2^-sf / q, rounded and saturated, computed as the double quotient p / q
// (both exact in double) times the exact factor 2^-sf. This rounds
// correctly: when the exact value is a tie the double quotient is exact, and
// otherwise the exact value lies at least 2^-sf / (2|q|) from every tie, far
// more than the error of the double quotient, for 8u and 16u at every factor
// and for 32s at sf >= -20 (the condition is |p| * 2^max(0, -sf) < 2^52).
// A zero divisor gives the IEEE quotient, +inf, -inf or NaN (0 / 0), which
// roundSaturate turns into the maximum, the minimum or 0: zeroQuotient.
template <class T>
T divideRound(double p, double q, double factor)
{
    return roundSaturate<T>(p / q * factor);
}

// p * 2^n / q for 32s with n >= 1 where the double quotient is not exact
// enough: long division of the magnitudes in steps of at most 31 bits, then
// rounding to nearest with ties to even and saturation. q != 0.
Ipp32s divideShiftedExact(std::int64_t p, std::int64_t q, int n)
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
    return saturate<Ipp32s>(v);
}

// Scaled integer division. Returns whether a divisor was zero.
template <Order O, class T, class B>
bool scaledDivLoop(const T* __restrict a, B b, T* __restrict d, int len, int sf)
{
    int zero = 0;
    if constexpr (std::is_same_v<T, Ipp32s>) {
        if (sf < -20) {
            const int n = sf < -64 ? 64 : -sf;  // any shift beyond 62 saturates
            for (int i = 0; i < len; ++i) {
                const std::int64_t p = firstOf<O>(a[i], b[i]), q = secondOf<O>(a[i], b[i]);
                zero |= q == 0;
                d[i] = q == 0 ? zeroQuotient<T>(static_cast<double>(p)) : divideShiftedExact(p, q, n);
            }
            return zero != 0;
        }
    }
    const double factor = floatScale(sf);
    for (int i = 0; i < len; ++i) {
        const double x = a[i], y = b[i];
        const double p = firstOf<O>(x, y), q = secondOf<O>(x, y);
        zero |= q == 0;
        d[i] = divideRound<T>(p, q, factor);
    }
    return zero != 0;
}

// The common front: argument checks, then the loop of the operation.
template <class Op, Order O, class T, class B>
IppStatus arith(const T* a, B b, T* d, int len, int sf = 0)
{
    if (a == nullptr || b.null() || d == nullptr) return ippStsNullPtrErr;
    if (len < 1) return ippStsSizeErr;
    constexpr bool division = std::is_same_v<Op, Over>;
    if constexpr (division && B::kConstant && O == Order::Direct) {
        if (b.v == T(0)) return ippStsDivByZeroErr;
    }
    bool zeroDivisor = false;
    if constexpr (std::is_floating_point_v<T>) {
        zeroDivisor = floatLoop<Op, O>(a, b, d, len);
    } else if constexpr (division) {
        zeroDivisor = scaledDivLoop<O>(a, b, d, len, sf);
    } else {
        scaledLoop<Op, O>(a, b, d, len, sf);
    }
    return zeroDivisor ? ippStsDivByZero : ippStsNoErr;
}

// x * y + z rounded once to float, as a fused multiply-add gives it, without
// one: the product is exact in double; the double sum is rounded to odd
// (an inexact sum with an even last bit moves one unit toward the exact
// value, found with the exact error of the sum); rounding that to float is
// then the correctly rounded result.
inline float fusedMultiplyAdd(float x, float y, float z)
{
    const double p = static_cast<double>(x) * static_cast<double>(y);
    const double w = z;
    const double s = p + w;
    const double bv = s - p;
    const double err = (p - (s - bv)) + (w - bv);
    // Arithmetic instead of selections, so that the loops vectorise.
    std::int64_t bits = std::bit_cast<std::int64_t>(s);
    const std::int64_t odd = bits & 1;
    const std::int64_t finite = std::fabs(s) < std::numeric_limits<double>::infinity();
    const std::int64_t inexact = err != 0.0;
    const std::int64_t away = (err > 0.0) == (s > 0.0);  // the exact value lies beyond s
    bits += ((1 - odd) & finite & inexact) * (2 * away - 1);
    return static_cast<float>(std::bit_cast<double>(bits));
}

}  // namespace

#define PICTOREL_VV_(name, T, Op, O)                                                          \
    IppStatus name(const T* pSrc1, const T* pSrc2, T* pDst, int len)                          \
    {                                                                                          \
        return arith<Op, Order::O>(pSrc1, Elements<T>{pSrc2}, pDst, len);                    \
    }
#define PICTOREL_VV_SFS_(name, T, Op, O)                                                      \
    IppStatus name(const T* pSrc1, const T* pSrc2, T* pDst, int len, int scaleFactor)         \
    {                                                                                          \
        return arith<Op, Order::O>(pSrc1, Elements<T>{pSrc2}, pDst, len, scaleFactor);       \
    }
#define PICTOREL_VC_(name, T, Op, O)                                                          \
    IppStatus name(const T* pSrc, T val, T* pDst, int len)                                    \
    {                                                                                          \
        return arith<Op, Order::O>(pSrc, Constant<T>{val}, pDst, len);                       \
    }
#define PICTOREL_VC_SFS_(name, T, Op, O)                                                      \
    IppStatus name(const T* pSrc, T val, T* pDst, int len, int scaleFactor)                   \
    {                                                                                          \
        return arith<Op, Order::O>(pSrc, Constant<T>{val}, pDst, len, scaleFactor);          \
    }

PICTOREL_VV_(ippsAdd_32f, Ipp32f, Plus, Direct)
PICTOREL_VV_(ippsAdd_64f, Ipp64f, Plus, Direct)
PICTOREL_VV_(ippsSub_32f, Ipp32f, Minus, Reversed)
PICTOREL_VV_(ippsMul_32f, Ipp32f, Times, Direct)
PICTOREL_VV_(ippsMul_64f, Ipp64f, Times, Direct)
PICTOREL_VV_(ippsDiv_32f, Ipp32f, Over, Reversed)
PICTOREL_VV_(ippsDiv_64f, Ipp64f, Over, Reversed)

PICTOREL_VV_SFS_(ippsAdd_8u_Sfs, Ipp8u, Plus, Direct)
PICTOREL_VV_SFS_(ippsAdd_16u_Sfs, Ipp16u, Plus, Direct)
PICTOREL_VV_SFS_(ippsAdd_32s_Sfs, Ipp32s, Plus, Direct)
PICTOREL_VV_SFS_(ippsSub_8u_Sfs, Ipp8u, Minus, Reversed)
PICTOREL_VV_SFS_(ippsSub_16u_Sfs, Ipp16u, Minus, Reversed)
PICTOREL_VV_SFS_(ippsSub_32s_Sfs, Ipp32s, Minus, Reversed)
PICTOREL_VV_SFS_(ippsMul_8u_Sfs, Ipp8u, Times, Direct)
PICTOREL_VV_SFS_(ippsMul_16u_Sfs, Ipp16u, Times, Direct)
PICTOREL_VV_SFS_(ippsMul_32s_Sfs, Ipp32s, Times, Direct)
PICTOREL_VV_SFS_(ippsDiv_8u_Sfs, Ipp8u, Over, Reversed)
PICTOREL_VV_SFS_(ippsDiv_16u_Sfs, Ipp16u, Over, Reversed)
PICTOREL_VV_SFS_(ippsDiv_32s_Sfs, Ipp32s, Over, Reversed)

PICTOREL_VC_(ippsAddC_32f, Ipp32f, Plus, Direct)
PICTOREL_VC_(ippsAddC_64f, Ipp64f, Plus, Direct)
PICTOREL_VC_(ippsSubC_32f, Ipp32f, Minus, Direct)
PICTOREL_VC_(ippsSubCRev_32f, Ipp32f, Minus, Reversed)
PICTOREL_VC_(ippsMulC_32f, Ipp32f, Times, Direct)
PICTOREL_VC_(ippsMulC_64f, Ipp64f, Times, Direct)
PICTOREL_VC_(ippsDivC_32f, Ipp32f, Over, Direct)
PICTOREL_VC_(ippsDivC_64f, Ipp64f, Over, Direct)
PICTOREL_VC_(ippsDivCRev_32f, Ipp32f, Over, Reversed)

PICTOREL_VC_SFS_(ippsAddC_8u_Sfs, Ipp8u, Plus, Direct)
PICTOREL_VC_SFS_(ippsAddC_16u_Sfs, Ipp16u, Plus, Direct)
PICTOREL_VC_SFS_(ippsAddC_32s_Sfs, Ipp32s, Plus, Direct)
PICTOREL_VC_SFS_(ippsSubC_8u_Sfs, Ipp8u, Minus, Direct)
PICTOREL_VC_SFS_(ippsSubC_16u_Sfs, Ipp16u, Minus, Direct)
PICTOREL_VC_SFS_(ippsSubC_32s_Sfs, Ipp32s, Minus, Direct)
PICTOREL_VC_SFS_(ippsSubCRev_8u_Sfs, Ipp8u, Minus, Reversed)
PICTOREL_VC_SFS_(ippsSubCRev_16u_Sfs, Ipp16u, Minus, Reversed)
PICTOREL_VC_SFS_(ippsSubCRev_32s_Sfs, Ipp32s, Minus, Reversed)
PICTOREL_VC_SFS_(ippsMulC_8u_Sfs, Ipp8u, Times, Direct)
PICTOREL_VC_SFS_(ippsMulC_16u_Sfs, Ipp16u, Times, Direct)
PICTOREL_VC_SFS_(ippsMulC_32s_Sfs, Ipp32s, Times, Direct)
PICTOREL_VC_SFS_(ippsDivC_8u_Sfs, Ipp8u, Over, Direct)
PICTOREL_VC_SFS_(ippsDivC_16u_Sfs, Ipp16u, Over, Direct)

#undef PICTOREL_VV_
#undef PICTOREL_VV_SFS_
#undef PICTOREL_VC_
#undef PICTOREL_VC_SFS_

IppStatus ippsDivCRev_16u(const Ipp16u* pSrc, Ipp16u val, Ipp16u* pDst, int len)
{
    if (pSrc == nullptr || pDst == nullptr) return ippStsNullPtrErr;
    if (len < 1) return ippStsSizeErr;
    int zero = 0;
    if (val == 0) {
        for (int i = 0; i < len; ++i) {
            zero |= pSrc[i] == 0;
            pDst[i] = pSrc[i] == 0 ? Ipp16u{65535} : Ipp16u{0};
        }
    } else {
        // val / 0 is +inf, which saturates to 65535.
        const double p = val;
        for (int i = 0; i < len; ++i) {
            const double q = pSrc[i];
            zero |= q == 0;
            pDst[i] = roundSaturate<Ipp16u>(p / q);
        }
    }
    return zero != 0 ? ippStsDivByZero : ippStsNoErr;
}

IppStatus ippsAddProductC_32f(const Ipp32f* pSrc, Ipp32f val, Ipp32f* pSrcDst, int len)
{
    if (pSrc == nullptr || pSrcDst == nullptr) return ippStsNullPtrErr;
    if (len < 1) return ippStsSizeErr;
    for (int i = 0; i < len; ++i) pSrcDst[i] = fusedMultiplyAdd(pSrc[i], val, pSrcDst[i]);
    return ippStsNoErr;
}

IppStatus ippsAddProduct_32f(const Ipp32f* pSrc1, const Ipp32f* pSrc2, Ipp32f* pSrcDst, int len)
{
    if (pSrc1 == nullptr || pSrc2 == nullptr || pSrcDst == nullptr) return ippStsNullPtrErr;
    if (len < 1) return ippStsSizeErr;
    for (int i = 0; i < len; ++i) pSrcDst[i] = fusedMultiplyAdd(pSrc1[i], pSrc2[i], pSrcDst[i]);
    return ippStsNoErr;
}

}  // namespace PICTOREL_ISA_NAMESPACE
