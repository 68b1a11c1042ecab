// Element-wise vector arithmetic: the argument checks, then one call of the
// shared row kernel of the operation (kernels/arithmetic_rows.h, the same
// kernels the image members run row by row), with the operand order of the
// member: the two-vector Sub and Div and the CRev forms take their operands
// reversed.
#include "platform/kernels/kernel.h"

#include <bit>
#include <cmath>

#include "platform/kernels/arithmetic_rows.h"
#include "platform/saturate.h"
#include "platform/vector_arith.h"

namespace PICTOREL_ISA_NAMESPACE {
namespace {

using namespace pictorel::platform;

// The second operand: a vector, or one constant for every element (never
// null).
template <class T>
bool isNull(const T* p)
{
    return p == nullptr;
}
template <class T>
bool isNull(Broadcast<T>)
{
    return false;
}

// The common front: argument checks, then the row kernel of the operation.
template <class Op, Order O, class T, class Y>
IppStatus arith(const T* a, Y b, T* d, int len, int sf = 0)
{
    if (a == nullptr || isNull(b) || d == nullptr) return ippStsNullPtrErr;
    if (const IppStatus st = checkVector(a, len); st != ippStsNoErr) return st;
    if constexpr (Op::kDivide && std::is_same_v<Y, Broadcast<T>> && O == Order::Direct) {
        if (b.v == T(0)) return ippStsDivByZeroErr;
    }
    bool zeroDivisor = false;
    if constexpr (std::is_floating_point_v<T>) {
        zeroDivisor = floatRow<Op, O>(a, b, d, len);
    } else if constexpr (Op::kDivide) {
        zeroDivisor = quotientRow<O>(a, b, d, len, sf);
    } else {
        scaledRow<Op, O>(a, b, d, len, sf);
    }
    return zeroDivisor ? ippStsDivByZero : ippStsNoErr;
}

// x * y + z rounded once to float, as a fused multiply-add gives it. Paths
// with the instruction use it; the others emulate it: the product is exact
// in double; the double sum is rounded to odd (an inexact sum with an even
// last bit moves one unit toward the exact value, found with the exact
// error of the sum); rounding that to float is then the correctly rounded
// result. Both give the same bits; a NaN result is the first NaN operand of
// x, y, z, quieted (as the emulation propagates it), or the default NaN of
// an invalid operation.
inline float fusedMultiplyAdd(float x, float y, float z)
{
#if defined(__FMA__)
    // The instruction's own choice among NaN operands follows its register
    // order; the emulation's is x, y, z. The choice is made on the bits, in
    // integer lanes, so that the loops vectorise.
    const auto isNan = [](std::int32_t b) { return (b & 0x7FFFFFFF) > 0x7F800000; };
    constexpr std::int32_t kQuiet = 0x00400000;
    const std::int32_t xb = std::bit_cast<std::int32_t>(x), yb = std::bit_cast<std::int32_t>(y),
                       zb = std::bit_cast<std::int32_t>(z);
    const std::int32_t rb = std::bit_cast<std::int32_t>(__builtin_fmaf(x, y, z));
    std::int32_t nb = isNan(zb) ? (zb | kQuiet) : rb;
    nb = isNan(yb) ? (yb | kQuiet) : nb;
    nb = isNan(xb) ? (xb | kQuiet) : nb;
    return std::bit_cast<float>(isNan(rb) ? nb : rb);
#else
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
#endif
}

}  // namespace

#define PICTOREL_VV_(name, T, Op, O)                                                          \
    IppStatus name(const T* pSrc1, const T* pSrc2, T* pDst, int len)                          \
    {                                                                                          \
        return arith<Op, Order::O>(pSrc1, static_cast<const T*>(pSrc2), pDst, len);                    \
    }
#define PICTOREL_VV_SFS_(name, T, Op, O)                                                      \
    IppStatus name(const T* pSrc1, const T* pSrc2, T* pDst, int len, int scaleFactor)         \
    {                                                                                          \
        return arith<Op, Order::O>(pSrc1, static_cast<const T*>(pSrc2), pDst, len, scaleFactor);       \
    }
#define PICTOREL_VC_(name, T, Op, O)                                                          \
    IppStatus name(const T* pSrc, T val, T* pDst, int len)                                    \
    {                                                                                          \
        return arith<Op, Order::O>(pSrc, Broadcast<T>{val}, pDst, len);                       \
    }
#define PICTOREL_VC_SFS_(name, T, Op, O)                                                      \
    IppStatus name(const T* pSrc, T val, T* pDst, int len, int scaleFactor)                   \
    {                                                                                          \
        return arith<Op, Order::O>(pSrc, Broadcast<T>{val}, pDst, len, scaleFactor);          \
    }

PICTOREL_VV_(ippsAdd_32f, Ipp32f, AddOp, Direct)
PICTOREL_VV_(ippsAdd_64f, Ipp64f, AddOp, Direct)
PICTOREL_VV_(ippsSub_32f, Ipp32f, SubOp, Reversed)
PICTOREL_VV_(ippsMul_32f, Ipp32f, MulOp, Direct)
PICTOREL_VV_(ippsMul_64f, Ipp64f, MulOp, Direct)
PICTOREL_VV_(ippsDiv_32f, Ipp32f, DivOp, Reversed)
PICTOREL_VV_(ippsDiv_64f, Ipp64f, DivOp, Reversed)

PICTOREL_VV_SFS_(ippsAdd_8u_Sfs, Ipp8u, AddOp, Direct)
PICTOREL_VV_SFS_(ippsAdd_16u_Sfs, Ipp16u, AddOp, Direct)
PICTOREL_VV_SFS_(ippsAdd_32s_Sfs, Ipp32s, AddOp, Direct)
PICTOREL_VV_SFS_(ippsSub_8u_Sfs, Ipp8u, SubOp, Reversed)
PICTOREL_VV_SFS_(ippsSub_16u_Sfs, Ipp16u, SubOp, Reversed)
PICTOREL_VV_SFS_(ippsSub_32s_Sfs, Ipp32s, SubOp, Reversed)
PICTOREL_VV_SFS_(ippsMul_8u_Sfs, Ipp8u, MulOp, Direct)
PICTOREL_VV_SFS_(ippsMul_16u_Sfs, Ipp16u, MulOp, Direct)
PICTOREL_VV_SFS_(ippsMul_32s_Sfs, Ipp32s, MulOp, Direct)
PICTOREL_VV_SFS_(ippsDiv_8u_Sfs, Ipp8u, DivOp, Reversed)
PICTOREL_VV_SFS_(ippsDiv_16u_Sfs, Ipp16u, DivOp, Reversed)
PICTOREL_VV_SFS_(ippsDiv_32s_Sfs, Ipp32s, DivOp, Reversed)

PICTOREL_VC_(ippsAddC_32f, Ipp32f, AddOp, Direct)
PICTOREL_VC_(ippsAddC_64f, Ipp64f, AddOp, Direct)
PICTOREL_VC_(ippsSubC_32f, Ipp32f, SubOp, Direct)
PICTOREL_VC_(ippsSubCRev_32f, Ipp32f, SubOp, Reversed)
PICTOREL_VC_(ippsMulC_32f, Ipp32f, MulOp, Direct)
PICTOREL_VC_(ippsMulC_64f, Ipp64f, MulOp, Direct)
PICTOREL_VC_(ippsDivC_32f, Ipp32f, DivOp, Direct)
PICTOREL_VC_(ippsDivC_64f, Ipp64f, DivOp, Direct)
PICTOREL_VC_(ippsDivCRev_32f, Ipp32f, DivOp, Reversed)

PICTOREL_VC_SFS_(ippsAddC_8u_Sfs, Ipp8u, AddOp, Direct)
PICTOREL_VC_SFS_(ippsAddC_16u_Sfs, Ipp16u, AddOp, Direct)
PICTOREL_VC_SFS_(ippsAddC_32s_Sfs, Ipp32s, AddOp, Direct)
PICTOREL_VC_SFS_(ippsSubC_8u_Sfs, Ipp8u, SubOp, Direct)
PICTOREL_VC_SFS_(ippsSubC_16u_Sfs, Ipp16u, SubOp, Direct)
PICTOREL_VC_SFS_(ippsSubC_32s_Sfs, Ipp32s, SubOp, Direct)
PICTOREL_VC_SFS_(ippsSubCRev_8u_Sfs, Ipp8u, SubOp, Reversed)
PICTOREL_VC_SFS_(ippsSubCRev_16u_Sfs, Ipp16u, SubOp, Reversed)
PICTOREL_VC_SFS_(ippsSubCRev_32s_Sfs, Ipp32s, SubOp, Reversed)
PICTOREL_VC_SFS_(ippsMulC_8u_Sfs, Ipp8u, MulOp, Direct)
PICTOREL_VC_SFS_(ippsMulC_16u_Sfs, Ipp16u, MulOp, Direct)
PICTOREL_VC_SFS_(ippsMulC_32s_Sfs, Ipp32s, MulOp, Direct)
PICTOREL_VC_SFS_(ippsDivC_8u_Sfs, Ipp8u, DivOp, Direct)
PICTOREL_VC_SFS_(ippsDivC_16u_Sfs, Ipp16u, DivOp, Direct)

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
