// Pixel-wise image arithmetic (see platform/arithmetic.h).
//
// One row loop serves every operation: d[i] = f(x[i], y[i]), where x is the
// minuend or dividend and y a second row or a broadcast constant. The drivers
// below check the arguments, walk the rows and pick the element function:
//  - integer add, subtract and multiply: the exact result in a wider integer
//    type, then the scaler that withScaler picks once per call;
//  - integer divide: the quotient in double, then ScaleQuotient (a double
//    quotient of 16-bit integers rounds like the exact one);
//  - 32f: the one IEEE single-precision operation.
// The per-name kernels at the end only instantiate them.
#include "platform/kernels/kernel.h"

#include "platform/arithmetic.h"
#include "platform/kernels/arithmetic_rows.h"
#include "platform/kernels/channel_pattern.h"
#include "platform/saturate.h"

namespace PICTOREL_ISA_NAMESPACE {
namespace {

using namespace pictorel::platform;

// The operations, as x op y.
struct AddOp {
    static constexpr bool kDivide = false;
    template <class V>
    static constexpr V apply(V x, V y) noexcept { return static_cast<V>(x + y); }
};
struct SubOp {
    static constexpr bool kDivide = false;
    template <class V>
    static constexpr V apply(V x, V y) noexcept { return static_cast<V>(x - y); }
};
struct MulOp {
    static constexpr bool kDivide = false;
    template <class V>
    static constexpr V apply(V x, V y) noexcept { return static_cast<V>(x * y); }
};
struct DivOp {
    static constexpr bool kDivide = true;
    template <class V>
    static constexpr V apply(V x, V y) noexcept { return static_cast<V>(x / y); }
};

// The two-source subtraction and division take the subtrahend and the
// divisor first: x is then the second source.
template <class Op>
constexpr bool kSecondSourceFirst = std::is_same_v<Op, SubOp> || std::is_same_v<Op, DivOp>;

// The type that holds every exact result of Op on two elements of T, and the
// bound 2^Bits on their magnitudes: 16-bit lanes for 8u sums and differences,
// 64-bit (unsigned) for 16u products, 32-bit otherwise.
template <class T, class Op>
struct Exact {
    static constexpr bool kProduct = std::is_same_v<Op, MulOp>;
    using W = std::conditional_t<
        std::is_same_v<T, Ipp8u> && !kProduct, std::int16_t,
        std::conditional_t<std::is_same_v<T, Ipp16u> && kProduct, Ipp64u, std::int32_t>>;
    static constexpr int bits()
    {
        const W ends[2] = {static_cast<W>(std::numeric_limits<T>::min()),
                           static_cast<W>(std::numeric_limits<T>::max())};
        W most = 0;
        for (W a : ends)
            for (W b : ends) {
                W v = Op::apply(a, b);
                if constexpr (std::is_signed_v<W>) v = v < 0 ? static_cast<W>(-v) : v;
                most = v > most ? v : most;
            }
        int n = 0;
        while ((W{1} << n) < most) ++n;
        return n;
    }
    static constexpr int kBits = bits();
};

// Two sources: d = f(x, y) with x and y the two sources in the operation's
// order. Returns ippStsDivByZero when CountZeros and a y element is zero.
template <int C, bool SecondFirst, bool CountZeros, class T, class F>
IppStatus image2(const T* pSrc1, int src1Step, const T* pSrc2, int src2Step, T* pDst, int dstStep,
                 IppiSize roi, F f)
{
    constexpr int pixelBytes = static_cast<int>(sizeof(T)) * C;
    if (pSrc1 == nullptr || pSrc2 == nullptr || pDst == nullptr) return ippStsNullPtrErr;
    if (!sizeOk(roi)) return ippStsSizeErr;
    if (!stepOk(src1Step, roi.width, pixelBytes) || !stepOk(src2Step, roi.width, pixelBytes) ||
        !stepOk(dstStep, roi.width, pixelBytes))
        return ippStsStepErr;
    std::ptrdiff_t n = static_cast<std::ptrdiff_t>(roi.width) * C;
    int rows = roi.height;
    const std::int64_t bytes = rowBytes(roi.width, pixelBytes);
    if (src1Step == bytes && src2Step == bytes && dstStep == bytes) {  // one contiguous run
        n *= rows;
        rows = 1;
    }
    int zeros = 0;
    for (int r = 0; r < rows; ++r) {
        const T* s1 = rowAt(pSrc1, src1Step, r);
        const T* s2 = rowAt(pSrc2, src2Step, r);
        const T* __restrict y = SecondFirst ? s1 : s2;
        zeros |= rowLoop<CountZeros>(SecondFirst ? s2 : s1, y, rowAt(pDst, dstStep, r), n, f);
    }
    return zeros ? ippStsDivByZero : ippStsNoErr;
}

// Constant operand, one element per channel: d = f(s, value).
template <int C, bool Divide, class T, class F>
IppStatus imageC(const T* pSrc, int srcStep, const T* value, T* pDst, int dstStep, IppiSize roi, F f)
{
    constexpr int pixelBytes = static_cast<int>(sizeof(T)) * C;
    if (value == nullptr) return ippStsNullPtrErr;
    if (const IppStatus st = checkImages(pSrc, srcStep, pDst, dstStep, roi, pixelBytes, pixelBytes);
        st != ippStsNoErr)
        return st;
    if constexpr (Divide)
        for (int c = 0; c < C; ++c)
            if (value[c] == T(0)) return ippStsDivByZeroErr;
    const PixelRuns runs = pixelRuns(roi, ImageRows{srcStep, pixelBytes}, ImageRows{dstStep, pixelBytes});
    const std::ptrdiff_t n = runs.pixels * C;
    const int rows = runs.count;
    if constexpr (C == 1) {
        for (int r = 0; r < rows; ++r)
            rowLoop<false>(rowAt(pSrc, srcStep, r), Broadcast<T>{value[0]}, rowAt(pDst, dstStep, r), n, f);
    } else {
        // Several channels: the constants repeated along the row, so the row
        // runs as a two-source loop block by block.
        const ChannelPattern<T, C> pattern(value);
        for (int r = 0; r < rows; ++r) {
            const T* s = rowAt(pSrc, srcStep, r);
            T* d = rowAt(pDst, dstStep, r);
            pattern.forEachBlock(n, [&](std::ptrdiff_t o, std::ptrdiff_t count, const T* p) {
                rowLoop<false>(s + o, p, d + o, count, f);
            });
        }
    }
    return ippStsNoErr;
}

// Integer element functions.
template <class T, class Op, class Scale>
struct IntElement {
    Scale scale;
    using W = typename Exact<T, Op>::W;
    T operator()(T x, T y) const noexcept
    {
        return scale(Op::apply(static_cast<W>(x), static_cast<W>(y)));
    }
};
template <class T>
struct QuotientElement {
    ScaleQuotient<T> scale;
    T operator()(T x, T y) const noexcept { return scale(static_cast<double>(x) / static_cast<double>(y)); }
};
template <class Op>
struct FloatElement {
    Ipp32f operator()(Ipp32f x, Ipp32f y) const noexcept { return Op::apply(x, y); }
};

// Calls run(elementFunction) with the element function of Op on T and sf.
template <class Op, class T, class Run>
IppStatus withIntElement(int sf, Run run)
{
    if constexpr (Op::kDivide) {
        return run(QuotientElement<T>{ScaleQuotient<T>(sf)});
    } else {
        using E = Exact<T, Op>;
        return withScaler<T, typename E::W, E::kBits>(
            sf, [&](auto scale) { return run(IntElement<T, Op, decltype(scale)>{scale}); });
    }
}

template <class Op, int C, class T>
IppStatus intC(const T* pSrc, int srcStep, const T* value, T* pDst, int dstStep, IppiSize roi, int sf)
{
    return withIntElement<Op, T>(sf, [&](auto f) {
        return imageC<C, Op::kDivide>(pSrc, srcStep, value, pDst, dstStep, roi, f);
    });
}

template <class Op, int C, class T>
IppStatus int2(const T* pSrc1, int src1Step, const T* pSrc2, int src2Step, T* pDst, int dstStep,
               IppiSize roi, int sf)
{
    return withIntElement<Op, T>(sf, [&](auto f) {
        return image2<C, kSecondSourceFirst<Op>, Op::kDivide>(pSrc1, src1Step, pSrc2, src2Step, pDst,
                                                               dstStep, roi, f);
    });
}

template <class Op, int C>
IppStatus floatC(const Ipp32f* pSrc, int srcStep, const Ipp32f* value, Ipp32f* pDst, int dstStep,
                 IppiSize roi)
{
    return imageC<C, Op::kDivide>(pSrc, srcStep, value, pDst, dstStep, roi, FloatElement<Op>{});
}

template <class Op, int C>
IppStatus float2(const Ipp32f* pSrc1, int src1Step, const Ipp32f* pSrc2, int src2Step, Ipp32f* pDst,
                 int dstStep, IppiSize roi)
{
    return image2<C, kSecondSourceFirst<Op>, Op::kDivide>(pSrc1, src1Step, pSrc2, src2Step, pDst,
                                                           dstStep, roi, FloatElement<Op>{});
}

}  // namespace

// One channel: the constant by value; several: a pointer to one per channel.
#define PICTOREL_DEFINE_INT(op, T, suffix, C, VT, VP)                                          \
    IppStatus ippi##op##C_##suffix(const T* pSrc, int srcStep, VT value, T* pDst, int dstStep, \
                                   IppiSize roi, int sf)                                       \
    {                                                                                          \
        return intC<op##Op, C>(pSrc, srcStep, VP, pDst, dstStep, roi, sf);                     \
    }                                                                                          \
    IppStatus ippi##op##_##suffix(const T* pSrc1, int src1Step, const T* pSrc2, int src2Step,  \
                                  T* pDst, int dstStep, IppiSize roi, int sf)                  \
    {                                                                                          \
        return int2<op##Op, C>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roi, sf);     \
    }
#define PICTOREL_DEFINE_FLOAT(op, suffix, C, VT, VP)                                           \
    IppStatus ippi##op##C_##suffix(const Ipp32f* pSrc, int srcStep, VT value, Ipp32f* pDst,    \
                                   int dstStep, IppiSize roi)                                  \
    {                                                                                          \
        return floatC<op##Op, C>(pSrc, srcStep, VP, pDst, dstStep, roi);                       \
    }                                                                                          \
    IppStatus ippi##op##_##suffix(const Ipp32f* pSrc1, int src1Step, const Ipp32f* pSrc2,      \
                                  int src2Step, Ipp32f* pDst, int dstStep, IppiSize roi)       \
    {                                                                                          \
        return float2<op##Op, C>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roi);       \
    }
#define PICTOREL_DEFINE_OP(op)                                                                 \
    PICTOREL_DEFINE_INT(op, Ipp8u, 8u_C1RSfs, 1, Ipp8u, &value)                                \
    PICTOREL_DEFINE_INT(op, Ipp8u, 8u_C3RSfs, 3, const Ipp8u*, value)                          \
    PICTOREL_DEFINE_INT(op, Ipp8u, 8u_C4RSfs, 4, const Ipp8u*, value)                          \
    PICTOREL_DEFINE_INT(op, Ipp16u, 16u_C1RSfs, 1, Ipp16u, &value)                             \
    PICTOREL_DEFINE_INT(op, Ipp16s, 16s_C1RSfs, 1, Ipp16s, &value)                             \
    PICTOREL_DEFINE_FLOAT(op, 32f_C1R, 1, Ipp32f, &value)                                      \
    PICTOREL_DEFINE_FLOAT(op, 32f_C3R, 3, const Ipp32f*, value)

PICTOREL_DEFINE_OP(Add)
PICTOREL_DEFINE_OP(Sub)
PICTOREL_DEFINE_OP(Mul)
PICTOREL_DEFINE_OP(Div)

#undef PICTOREL_DEFINE_OP
#undef PICTOREL_DEFINE_FLOAT
#undef PICTOREL_DEFINE_INT

}  // namespace PICTOREL_ISA_NAMESPACE
