// Comparison masks (see platform/compare.h).
//
// The relation is chosen once per call, so each row is one loop of one
// relation: mask[i] = 255 when the relation holds in every channel of pixel
// i, else 0. The second operand is a second image, one constant broadcast
// to every element (one channel), or the per-channel constants repeated
// along the row (ChannelPattern, whose blocks start on pixel boundaries).
#include "platform/kernels/kernel.h"

#include "platform/compare.h"
#include "platform/kernels/channel_pattern.h"

namespace PICTOREL_ISA_NAMESPACE {
namespace {

using namespace pictorel::platform;

// x R y; for floats the IEEE ordered relations (false with a NaN).
template <IppCmpOp R, class T>
constexpr bool holds(T x, T y) noexcept
{
    // Since every relation is false with a NaN, no relation can be replaced by the negation of its
    // opposite: for x = NaN, both x < y and x >= y give false. The last branch serves whatever
    // relation is left, which is ippCmpGreater for the callers here.
    if constexpr (R == ippCmpLess) return x < y;
    else if constexpr (R == ippCmpLessEq) return x <= y;
    else if constexpr (R == ippCmpEq) return x == y;
    else if constexpr (R == ippCmpGreaterEq) return x >= y;
    else return x > y;
}

// Reads C consecutive elements from each pointer, so both must point at the first channel of a
// pixel.
template <IppCmpOp R, int C, class T>
constexpr Ipp8u maskOf(const T* __restrict x, const T* __restrict y) noexcept
{
    bool all = holds<R>(x[0], y[0]);
    // &= evaluates each channel with no early exit, which keeps the body free of data-dependent
    // branches inside the row loop. With C = 1 the loop does not run and channel 0 decides alone.
    for (int c = 1; c < C; ++c) all &= holds<R>(x[c], y[c]);
    return all ? Ipp8u{255} : Ipp8u{0};
}

// The row loops over `pixels` pixels of C channels.
template <IppCmpOp R, int C, class T>
void compareRow(const T* __restrict x, const T* __restrict y, Ipp8u* __restrict d, std::ptrdiff_t pixels)
{
    // Sources advance by C elements per pixel, the mask by one byte: with C = 3, pixel 2 compares
    // elements 6 to 8 and writes d[2].
    for (std::ptrdiff_t i = 0; i < pixels; ++i) d[i] = maskOf<R, C>(x + i * C, y + i * C);
}
// One-channel form, where element and pixel index coincide. Passing v by value keeps the constant
// out of memory that the loop would have to reread.
template <IppCmpOp R, class T>
void compareRow(const T* __restrict x, T v, Ipp8u* __restrict d, std::ptrdiff_t pixels)
{
    for (std::ptrdiff_t i = 0; i < pixels; ++i) d[i] = holds<R>(x[i], v) ? Ipp8u{255} : Ipp8u{0};
}

// Calls run(relation) with the relation of `code` as a compile-time value.
template <class Run>
IppStatus withRelation(IppCmpOp code, Run run)
{
    // Each case passes an object of a different type, so a generic `run` is instantiated once per
    // relation and the switch stays outside the pixel loops.
    switch (code) {
    case ippCmpLess: return run(std::integral_constant<IppCmpOp, ippCmpLess>{});
    case ippCmpLessEq: return run(std::integral_constant<IppCmpOp, ippCmpLessEq>{});
    case ippCmpEq: return run(std::integral_constant<IppCmpOp, ippCmpEq>{});
    case ippCmpGreaterEq: return run(std::integral_constant<IppCmpOp, ippCmpGreaterEq>{});
    case ippCmpGreater: return run(std::integral_constant<IppCmpOp, ippCmpGreater>{});
    }
    return ippStsNotSupportedModeErr;
}

constexpr bool relationOk(IppCmpOp code) noexcept
{
    // Relies on the five relations having consecutive enumerator values from ippCmpLess to
    // ippCmpGreater. The cast lets values outside the enumeration be compared as plain ints.
    return static_cast<int>(code) >= ippCmpLess && static_cast<int>(code) <= ippCmpGreater;
}

template <int C, class T>
IppStatus compare2(const T* pSrc1, int src1Step, const T* pSrc2, int src2Step, Ipp8u* pDst, int dstStep,
                   IppiSize roi, IppCmpOp code)
{
    constexpr int pixelBytes = static_cast<int>(sizeof(T)) * C;
    // Argument errors take precedence over a bad relation code. The last two arguments are the
    // bytes per pixel of the sources and of the mask.
    if (const IppStatus st = checkTwoSources(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roi,
                                             pixelBytes, 1);
        st != ippStsNoErr)
        return st;
    if (!relationOk(code)) return ippStsNotSupportedModeErr;
    const PixelRuns runs = pixelRuns(roi, ImageRows{src1Step, pixelBytes}, ImageRows{src2Step, pixelBytes},
                                     ImageRows{dstStep, 1});
    // rel is an empty integral_constant, so rel() is a constant expression although rel is a
    // parameter. Capturing by reference is fine because withRelation calls the lambda before it
    // returns.
    return withRelation(code, [&](auto rel) {
        for (int r = 0; r < runs.count; ++r)
            compareRow<rel(), C>(rowAt(pSrc1, src1Step, r), rowAt(pSrc2, src2Step, r),
                                 rowAt(pDst, dstStep, r), runs.pixels);
        return ippStsNoErr;
    });
}

template <int C, class T>
IppStatus compareC(const T* pSrc, int srcStep, const T* value, Ipp8u* pDst, int dstStep, IppiSize roi,
                   IppCmpOp code)
{
    constexpr int pixelBytes = static_cast<int>(sizeof(T)) * C;
    if (const IppStatus st = checkImagesConstant(pSrc, srcStep, value, pDst, dstStep, roi, pixelBytes, 1);
        st != ippStsNoErr)
        return st;
    if (!relationOk(code)) return ippStsNotSupportedModeErr;
    const PixelRuns runs = pixelRuns(roi, ImageRows{srcStep, pixelBytes}, ImageRows{dstStep, 1});
    return withRelation(code, [&](auto rel) {
        // Must be `if constexpr`, so that ChannelPattern is not instantiated for a single channel.
        if constexpr (C == 1) {
            for (int r = 0; r < runs.count; ++r)
                compareRow<rel()>(rowAt(pSrc, srcStep, r), value[0], rowAt(pDst, dstStep, r), runs.pixels);
        } else {
            // Built once, ahead of the row loop, and reused for each run.
            const ChannelPattern<T, C> pattern(value);
            for (int r = 0; r < runs.count; ++r) {
                const T* s = rowAt(pSrc, srcStep, r);
                Ipp8u* d = rowAt(pDst, dstStep, r);
                // Length, offset o and count are in elements, not pixels. Blocks start on pixel
                // boundaries, so dividing by C is exact: with C = 3, o = 48 and count = 24 give
                // mask offset 16 and 8 pixels, and p starts at channel 0.
                pattern.forEachBlock(runs.pixels * C, [&](std::ptrdiff_t o, std::ptrdiff_t count, const T* p) {
                    compareRow<rel(), C>(s + o, p, d + o / C, count / C);
                });
            }
        }
        return ippStsNoErr;
    });
}

}  // namespace

// One channel: the constant by value; several: a pointer to one per channel.
#define PICTOREL_DEFINE_COMPARE(T, suffix, C, VT, VP)                                          \
    IppStatus ippiCompare_##suffix(const T* pSrc1, int src1Step, const T* pSrc2, int src2Step, \
                                   Ipp8u* pDst, int dstStep, IppiSize roi, IppCmpOp code)      \
    {                                                                                          \
        return compare2<C>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roi, code);        \
    }                                                                                          \
    IppStatus ippiCompareC_##suffix(const T* pSrc, int srcStep, VT value, Ipp8u* pDst,         \
                                    int dstStep, IppiSize roi, IppCmpOp code)                  \
    {                                                                                          \
        return compareC<C>(pSrc, srcStep, VP, pDst, dstStep, roi, code);                       \
    }

// For one channel, &value is the address of the by-value parameter, which lives until compareC
// returns. With several channels the caller's pointer is passed on and must address C constants.
PICTOREL_DEFINE_COMPARE(Ipp8u, 8u_C1R, 1, Ipp8u, &value)
PICTOREL_DEFINE_COMPARE(Ipp8u, 8u_C3R, 3, const Ipp8u*, value)
PICTOREL_DEFINE_COMPARE(Ipp8u, 8u_C4R, 4, const Ipp8u*, value)
PICTOREL_DEFINE_COMPARE(Ipp16u, 16u_C1R, 1, Ipp16u, &value)
PICTOREL_DEFINE_COMPARE(Ipp16s, 16s_C1R, 1, Ipp16s, &value)
PICTOREL_DEFINE_COMPARE(Ipp32f, 32f_C1R, 1, Ipp32f, &value)
PICTOREL_DEFINE_COMPARE(Ipp32f, 32f_C3R, 3, const Ipp32f*, value)

#undef PICTOREL_DEFINE_COMPARE

}  // namespace PICTOREL_ISA_NAMESPACE
