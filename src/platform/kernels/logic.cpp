// Bitwise logic of images (see platform/logic.h).
//
// Elements are handled as unsigned integers of their width (32s as
// uint32_t), so every operation is a plain bitwise one. Each row runs one
// flat loop of width x channels elements: the second operand is a second
// row, one constant broadcast to every element, or the per-channel constants
// repeated along the row (ChannelPattern). The complement is XOR with all
// ones.
#include "platform/kernels/kernel.h"

#include <utility>

#include "platform/kernels/channel_pattern.h"
#include "platform/logic.h"

namespace PICTOREL_ISA_NAMESPACE {
namespace {

using namespace pictorel::platform;

// The three operations are types without state, passed as template arguments so that each row loop
// is compiled for one operation. For 8 and 16 bit operands & yields an int after promotion; the
// cast brings it back to U without losing bits.
struct AndOp {
    template <class U>
    static constexpr U apply(U a, U b) noexcept { return static_cast<U>(a & b); }
};
struct OrOp {
    template <class U>
    static constexpr U apply(U a, U b) noexcept { return static_cast<U>(a | b); }
};
struct XorOp {
    template <class U>
    static constexpr U apply(U a, U b) noexcept { return static_cast<U>(a ^ b); }
};

// The unsigned type of the same width. Pixels may be read and written through it because C++ lets
// an object be accessed as its signed or unsigned counterpart; a type of another width would not
// have that permission.
template <class T>
using Bits = std::make_unsigned_t<T>;

template <class T>
const Bits<T>* bits(const T* p) noexcept { return reinterpret_cast<const Bits<T>*>(p); }
template <class T>
Bits<T>* bits(T* p) noexcept { return reinterpret_cast<Bits<T>*>(p); }

// The row loops: d = x op y over n elements.
template <class Op, class U>
void logicRow(const U* __restrict x, const U* __restrict y, U* __restrict d, std::ptrdiff_t n)
{
    for (std::ptrdiff_t i = 0; i < n; ++i) d[i] = Op::apply(x[i], y[i]);
}
// Overload for one constant: v is passed by value, so no write through d can change it during the
// loop.
template <class Op, class U>
void logicRow(const U* __restrict x, U v, U* __restrict d, std::ptrdiff_t n)
{
    for (std::ptrdiff_t i = 0; i < n; ++i) d[i] = Op::apply(x[i], v);
}
// The destination is one of the sources: d = d op y (the operations commute).
template <class Op, class U>
void logicRowInto(U* __restrict d, const U* __restrict y, std::ptrdiff_t n)
{
    // d is both read and written through one pointer. Handing the same row to logicRow as x and d
    // would break its __restrict promise.
    for (std::ptrdiff_t i = 0; i < n; ++i) d[i] = Op::apply(d[i], y[i]);
}
// Any other overlap: no promise that the rows are apart.
template <class Op, class U>
void logicRowOverlapping(const U* x, const U* y, U* d, std::ptrdiff_t n)
{
    for (std::ptrdiff_t i = 0; i < n; ++i) d[i] = Op::apply(x[i], y[i]);
}

// Whether the bytes of two checked regions are apart.
template <class T>
bool apart(const T* a, int aStep, const T* b, int bStep, IppiSize roi, int pixelBytes) noexcept
{
    // Half-open byte range from the first pixel to the end of the last row, whose padding is left
    // out. With step 64, height 3 and rows of 30 bytes, the length is 64 * 2 + 30 = 158. The
    // height must be at least 1, so the arguments have to be checked before this runs.
    const auto span = [&](const T* p, int step) {
        const std::uintptr_t lo = reinterpret_cast<std::uintptr_t>(p);
        const std::uint64_t len = static_cast<std::uint64_t>(step) * static_cast<std::uint64_t>(roi.height - 1) +
                                  static_cast<std::uint64_t>(rowBytes(roi.width, pixelBytes));
        return std::pair<std::uint64_t, std::uint64_t>{lo, lo + len};
    };
    const auto [a0, a1] = span(a, aStep);
    const auto [b0, b1] = span(b, bStep);
    // The ends are exclusive, so regions that merely touch count as apart. The test is cautious:
    // two 10-byte-wide regions side by side in one image of step 64, at offsets 0 and 20 and 2
    // rows high, give [0, 74) and [20, 94) and count as overlapping although they share no byte.
    // That costs the __restrict loop, not correctness.
    return a1 <= b0 || b1 <= a0;
}

template <class Op, int C, class T>
IppStatus logic2(const T* pSrc1, int src1Step, const T* pSrc2, int src2Step, T* pDst, int dstStep,
                 IppiSize roi)
{
    constexpr int pixelBytes = static_cast<int>(sizeof(T)) * C;
    // Runs before the address arithmetic below, which relies on a valid size and valid steps.
    if (const IppStatus st = checkTwoSources(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roi,
                                             pixelBytes, pixelBytes);
        st != ippStsNoErr)
        return st;
    // The loop below takes run r to start at row r of all three images and to hold runs.pixels
    // pixels, so all three steps take part in the choice of runs.
    const PixelRuns runs = pixelRuns(roi, ImageRows{src1Step, pixelBytes}, ImageRows{src2Step, pixelBytes},
                                     ImageRows{dstStep, pixelBytes});
    const std::ptrdiff_t n = runs.pixels * C;
    // Equal pointers are not enough: with different steps, row 1 of the source and row 1 of the
    // destination would already lie at different addresses.
    const bool is1 = pDst == pSrc1 && dstStep == src1Step;
    const bool is2 = pDst == pSrc2 && dstStep == src2Step;
    const bool separate = apart(pDst, dstStep, pSrc1, src1Step, roi, pixelBytes) &&
                          apart(pDst, dstStep, pSrc2, src2Step, roi, pixelBytes);
    for (int r = 0; r < runs.count; ++r) {
        const Bits<T>* a = bits(rowAt(pSrc1, src1Step, r));
        const Bits<T>* b = bits(rowAt(pSrc2, src2Step, r));
        Bits<T>* d = bits(rowAt(pDst, dstStep, r));
        // Each branch picks the loop whose __restrict promise holds. If both sources are the
        // destination, neither in-place branch applies, since the second operand would alias d,
        // and the plain loop is used. The same goes for a source that partly overlaps the
        // destination.
        if (separate)
            logicRow<Op>(a, b, d, n);
        else if (is1 && !is2 && apart(pDst, dstStep, pSrc2, src2Step, roi, pixelBytes))
            logicRowInto<Op>(d, b, n);
        else if (is2 && !is1 && apart(pDst, dstStep, pSrc1, src1Step, roi, pixelBytes))
            logicRowInto<Op>(d, a, n);
        else
            logicRowOverlapping<Op>(a, b, d, n);
    }
    return ippStsNoErr;
}

// Constant operand, value[c] for channel c.
template <class Op, int C, class T>
IppStatus logicC(const T* pSrc, int srcStep, const T* value, T* pDst, int dstStep, IppiSize roi)
{
    constexpr int pixelBytes = static_cast<int>(sizeof(T)) * C;
    if (const IppStatus st = checkImagesConstant(pSrc, srcStep, value, pDst, dstStep, roi, pixelBytes, pixelBytes);
        st != ippStsNoErr)
        return st;
    const PixelRuns runs = pixelRuns(roi, ImageRows{srcStep, pixelBytes}, ImageRows{dstStep, pixelBytes});
    const std::ptrdiff_t n = runs.pixels * C;
    // With one channel the loop does not run and uniform stays true. For three channels, {7, 7, 7}
    // takes the single-constant loop and {7, 7, 9} the pattern.
    bool uniform = true;
    for (int c = 1; c < C; ++c) uniform &= value[c] == value[0];
    if (uniform) {
        // The conversion keeps the bits of a negative constant: -1 as Ipp32s becomes 0xFFFFFFFF.
        const Bits<T> v = static_cast<Bits<T>>(value[0]);
        for (int r = 0; r < runs.count; ++r)
            logicRow<Op>(bits(rowAt(pSrc, srcStep, r)), v, bits(rowAt(pDst, dstStep, r)), n);
        return ippStsNoErr;
    }
    // One channel has returned above, so no ChannelPattern is instantiated for C = 1.
    if constexpr (C > 1) {
        const ChannelPattern<Bits<T>, C> pattern(bits(value));
        for (int r = 0; r < runs.count; ++r) {
            const Bits<T>* s = bits(rowAt(pSrc, srcStep, r));
            Bits<T>* d = bits(rowAt(pDst, dstStep, r));
            // o is the block's offset in elements from the start of the run. p[i] has to be the
            // constant for element o + i, that is for channel (o + i) % C: element 4 of a
            // three-channel row takes value[1].
            pattern.forEachBlock(n, [&](std::ptrdiff_t o, std::ptrdiff_t count, const Bits<T>* p) {
                logicRow<Op>(s + o, p, d + o, count);
            });
        }
    }
    return ippStsNoErr;
}

// XOR with 0xFF flips all eight bits, so 0x0F becomes 0xF0. The constants are equal, so logicC
// takes its uniform path, and its argument checks serve here too.
template <int C>
IppStatus complement(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roi)
{
    Ipp8u all[C];
    for (int c = 0; c < C; ++c) all[c] = 0xFF;
    return logicC<XorOp, C>(pSrc, srcStep, static_cast<const Ipp8u*>(all), pDst, dstStep, roi);
}

}  // namespace

// One channel: the constant by value; several: a pointer to one per channel.
#define PICTOREL_DEFINE_LOGIC(op, T, suffix, C, VT, VP)                                        \
    IppStatus ippi##op##_##suffix(const T* pSrc1, int src1Step, const T* pSrc2, int src2Step,  \
                                  T* pDst, int dstStep, IppiSize roi)                          \
    {                                                                                          \
        return logic2<op##Op, C>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roi);        \
    }                                                                                          \
    IppStatus ippi##op##C_##suffix(const T* pSrc, int srcStep, VT value, T* pDst, int dstStep, \
                                   IppiSize roi)                                               \
    {                                                                                          \
        return logicC<op##Op, C>(pSrc, srcStep, VP, pDst, dstStep, roi);                       \
    }
// For one channel &value is the address of the wrapper's own parameter, which lives until logicC
// returns; that suffices, as logicC reads it during the call.
#define PICTOREL_DEFINE_LOGIC_OP(op)                                                           \
    PICTOREL_DEFINE_LOGIC(op, Ipp8u, 8u_C1R, 1, Ipp8u, &value)                                 \
    PICTOREL_DEFINE_LOGIC(op, Ipp8u, 8u_C3R, 3, const Ipp8u*, value)                           \
    PICTOREL_DEFINE_LOGIC(op, Ipp8u, 8u_C4R, 4, const Ipp8u*, value)                           \
    PICTOREL_DEFINE_LOGIC(op, Ipp16u, 16u_C1R, 1, Ipp16u, &value)                              \
    PICTOREL_DEFINE_LOGIC(op, Ipp32s, 32s_C1R, 1, Ipp32s, &value)

// The name is pasted into both the functions and the operation type: And gives ippiAnd_8u_C1R and
// ippiAndC_8u_C1R, built on AndOp.
PICTOREL_DEFINE_LOGIC_OP(And)
PICTOREL_DEFINE_LOGIC_OP(Or)
PICTOREL_DEFINE_LOGIC_OP(Xor)

#undef PICTOREL_DEFINE_LOGIC_OP
#undef PICTOREL_DEFINE_LOGIC

IppStatus ippiNot_8u_C1R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roi)
{
    return complement<1>(pSrc, srcStep, pDst, dstStep, roi);
}
IppStatus ippiNot_8u_C3R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roi)
{
    return complement<3>(pSrc, srcStep, pDst, dstStep, roi);
}
// The fourth channel is inverted like the others, even where it holds alpha.
IppStatus ippiNot_8u_C4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roi)
{
    return complement<4>(pSrc, srcStep, pDst, dstStep, roi);
}

}  // namespace PICTOREL_ISA_NAMESPACE
