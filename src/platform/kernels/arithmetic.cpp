// Pixel-wise image arithmetic (see platform/arithmetic.h).
//
// The element work is the shared row kernels of kernels/arithmetic_rows.h
// (the vector members run the same ones); the drivers here check the
// arguments, merge dense rows into one run and walk the rows:
//  - applyRows: two source images, op(second, first) for the subtraction
//    and the division (they take the subtrahend and the divisor first);
//  - applyRowsConst: one constant per channel, repeated along the row for
//    C3 and C4.
// The per-name kernels at the end only instantiate them.
#include "platform/kernels/kernel.h"

#include "platform/arithmetic.h"
#include "platform/kernels/arithmetic_rows.h"
#include "platform/kernels/channel_pattern.h"
#include "platform/saturate.h"

namespace PICTOREL_ISA_NAMESPACE {
namespace {

using namespace pictorel::platform;

// The two-source subtraction and division take the subtrahend and the
// divisor first: the result is op(second source, first source).
template <class Op>
constexpr Order kImageOrder = (std::is_same_v<Op, SubOp> || std::is_same_v<Op, DivOp>) ? Order::Reversed
                                                                                         : Order::Direct;

// The row kernel of Op on T: returns whether a divisor was zero.
template <class Op, Order O, class T, class Y>
bool applyRow(const T* x, Y y, T* d, std::ptrdiff_t n, int sf)
{
    if constexpr (std::is_floating_point_v<T>) {
        return floatRow<Op, O>(x, y, d, n);
    } else if constexpr (Op::kDivide) {
        return quotientRow<O>(x, y, d, n, sf);
    } else {
        scaledRow<Op, O>(x, y, d, n, sf);
        return false;
    }
}

// Two sources: d = op(s1, s2) in the order O. A zero divisor element gives
// the warning ippStsDivByZero.
template <class Op, int C, class T>
IppStatus applyRows(const T* pSrc1, int src1Step, const T* pSrc2, int src2Step, T* pDst, int dstStep,
                    IppiSize roi, int sf = 0)
{
    constexpr int pixelBytes = static_cast<int>(sizeof(T)) * C;
    if (const IppStatus st = checkTwoSources(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roi, pixelBytes,
                                             pixelBytes);
        st != ippStsNoErr)
        return st;
    const PixelRuns runs = pixelRuns(roi, ImageRows{src1Step, pixelBytes}, ImageRows{src2Step, pixelBytes},
                                     ImageRows{dstStep, pixelBytes});
    const std::ptrdiff_t n = runs.pixels * C;
    bool zero = false;
    for (int r = 0; r < runs.count; ++r)
        zero |= applyRow<Op, kImageOrder<Op>>(rowAt(pSrc1, src1Step, r), rowAt(pSrc2, src2Step, r),
                                             rowAt(pDst, dstStep, r), n, sf);
    return zero ? ippStsDivByZero : ippStsNoErr;
}

// Constant operand, one element per channel: d = op(s, value). A DivC
// constant with a zero in any channel is refused.
template <class Op, int C, class T>
IppStatus applyRowsConst(const T* pSrc, int srcStep, const T* value, T* pDst, int dstStep, IppiSize roi,
                         int sf = 0)
{
    constexpr int pixelBytes = static_cast<int>(sizeof(T)) * C;
    if (const IppStatus st = checkImagesConstant(pSrc, srcStep, value, pDst, dstStep, roi, pixelBytes, pixelBytes);
        st != ippStsNoErr)
        return st;
    if constexpr (Op::kDivide)
        for (int c = 0; c < C; ++c)
            if (value[c] == T(0)) return ippStsDivByZeroErr;
    const PixelRuns runs = pixelRuns(roi, ImageRows{srcStep, pixelBytes}, ImageRows{dstStep, pixelBytes});
    const std::ptrdiff_t n = runs.pixels * C;
    if constexpr (C == 1) {
        for (int r = 0; r < runs.count; ++r)
            applyRow<Op, Order::Direct>(rowAt(pSrc, srcStep, r), Broadcast<T>{value[0]}, rowAt(pDst, dstStep, r),
                                        n, sf);
    } else {
        // Several channels: the constants repeated along the row, so the row
        // runs as a two-source loop block by block.
        const ChannelPattern<T, C> pattern(value);
        for (int r = 0; r < runs.count; ++r) {
            const T* s = rowAt(pSrc, srcStep, r);
            T* d = rowAt(pDst, dstStep, r);
            pattern.forEachBlock(n, [&](std::ptrdiff_t o, std::ptrdiff_t count, const T* p) {
                applyRow<Op, Order::Direct>(s + o, p, d + o, count, sf);
            });
        }
    }
    return ippStsNoErr;
}

}  // namespace

// One channel: the constant by value; several: a pointer to one per channel.
#define PICTOREL_DEFINE_INT(op, T, suffix, C, VT, VP)                                          \
    IppStatus ippi##op##C_##suffix(const T* pSrc, int srcStep, VT value, T* pDst, int dstStep, \
                                   IppiSize roi, int sf)                                       \
    {                                                                                          \
        return applyRowsConst<op##Op, C>(pSrc, srcStep, VP, pDst, dstStep, roi, sf);                     \
    }                                                                                          \
    IppStatus ippi##op##_##suffix(const T* pSrc1, int src1Step, const T* pSrc2, int src2Step,  \
                                  T* pDst, int dstStep, IppiSize roi, int sf)                  \
    {                                                                                          \
        return applyRows<op##Op, C>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roi, sf);     \
    }
#define PICTOREL_DEFINE_FLOAT(op, suffix, C, VT, VP)                                           \
    IppStatus ippi##op##C_##suffix(const Ipp32f* pSrc, int srcStep, VT value, Ipp32f* pDst,    \
                                   int dstStep, IppiSize roi)                                  \
    {                                                                                          \
        return applyRowsConst<op##Op, C>(pSrc, srcStep, VP, pDst, dstStep, roi);                       \
    }                                                                                          \
    IppStatus ippi##op##_##suffix(const Ipp32f* pSrc1, int src1Step, const Ipp32f* pSrc2,      \
                                  int src2Step, Ipp32f* pDst, int dstStep, IppiSize roi)       \
    {                                                                                          \
        return applyRows<op##Op, C>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roi);       \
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
