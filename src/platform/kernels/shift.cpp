// Bit shifts of image elements (see platform/shift.h).
//
// No shift by the element's width or more is ever evaluated: a count n is
// clamped to b - 1 and, for the left and logical right shifts, the result
// is masked to 0 once n >= b. One-channel images have one count, so each
// row is one loop with a uniform shift. The several-channel images are 8u:
// there the shift by each channel's count becomes a product with a
// per-channel multiplier repeated along the row (ChannelPattern), which
// vectorises in 16-bit lanes on every path:
//   left   x << n  = (x * 2^n) mod 256,  multiplier 2^n (0 once n >= 8)
//   right  x >> n  = (x * 2^(7-n)) >> 7, multiplier 2^(7-n) (0 once n >= 8)
#include "platform/kernels/kernel.h"

#include "platform/kernels/channel_pattern.h"
#include "platform/shift.h"

namespace PICTOREL_ISA_NAMESPACE {
namespace {

using namespace pictorel::platform;

enum class Direction { Left, Right };

// One count for the whole row: d = (x << s) & keep, or (x >> s) & keep with
// the sign repeated for signed elements (keep is then all ones).
template <Direction D, class T>
void shiftRow(const T* __restrict x, T* __restrict d, std::ptrdiff_t n, unsigned s,
              std::make_unsigned_t<T> keep)
{
    using U = std::make_unsigned_t<T>;
    for (std::ptrdiff_t i = 0; i < n; ++i) {
        if constexpr (D == Direction::Left)
            d[i] = static_cast<T>(static_cast<U>(static_cast<U>(x[i]) << s) & keep);
        else if constexpr (std::is_signed_v<T>)
            d[i] = static_cast<T>(x[i] >> s);
        else
            d[i] = static_cast<T>((x[i] >> s) & keep);
    }
}

// Per-element multipliers of 8u elements (see above).
template <Direction D>
void shiftRowByPattern(const Ipp8u* __restrict x, const Ipp8u* __restrict m, Ipp8u* __restrict d,
                       std::ptrdiff_t n)
{
    for (std::ptrdiff_t i = 0; i < n; ++i) {
        const unsigned p = static_cast<unsigned>(x[i]) * m[i];
        d[i] = static_cast<Ipp8u>(D == Direction::Left ? p : p >> 7);
    }
}

template <Direction D, int C, class T>
IppStatus shiftImage(const T* pSrc, int srcStep, const Ipp32u* counts, T* pDst, int dstStep, IppiSize roi)
{
    constexpr int pixelBytes = static_cast<int>(sizeof(T)) * C;
    constexpr unsigned kBits = 8 * sizeof(T);
    if (const IppStatus st = checkImagesConstant(pSrc, srcStep, counts, pDst, dstStep, roi, pixelBytes, pixelBytes);
        st != ippStsNoErr)
        return st;
    const PixelRuns runs = pixelRuns(roi, ImageRows{srcStep, pixelBytes}, ImageRows{dstStep, pixelBytes});
    const std::ptrdiff_t n = runs.pixels * C;
    if constexpr (C == 1) {
        using U = std::make_unsigned_t<T>;
        const Ipp32u count = counts[0];
        const unsigned s = count < kBits ? count : kBits - 1;
        const U keep = count < kBits ? static_cast<U>(~U{0}) : U{0};
        for (int r = 0; r < runs.count; ++r)
            shiftRow<D>(rowAt(pSrc, srcStep, r), rowAt(pDst, dstStep, r), n, s, keep);
    } else {
        static_assert(std::is_same_v<T, Ipp8u>, "several-channel shifts are of 8u images");
        Ipp8u m[C];
        for (int c = 0; c < C; ++c) {
            const Ipp32u count = counts[c];
            m[c] = count >= 8 ? Ipp8u{0}
                              : static_cast<Ipp8u>(1u << (D == Direction::Left ? count : 7 - count));
        }
        const ChannelPattern<Ipp8u, C> pattern(m);
        for (int r = 0; r < runs.count; ++r) {
            const Ipp8u* s = rowAt(pSrc, srcStep, r);
            Ipp8u* d = rowAt(pDst, dstStep, r);
            pattern.forEachBlock(n, [&](std::ptrdiff_t o, std::ptrdiff_t len, const Ipp8u* p) {
                shiftRowByPattern<D>(s + o, p, d + o, len);
            });
        }
    }
    return ippStsNoErr;
}

}  // namespace

// One channel: the count by value; several: a pointer to one per channel.
#define PICTOREL_DEFINE_SHIFT(op, D, T, suffix, C, VT, VP)                                     \
    IppStatus ippi##op##_##suffix(const T* pSrc, int srcStep, VT value, T* pDst, int dstStep,  \
                                  IppiSize roi)                                                \
    {                                                                                          \
        return shiftImage<Direction::D, C>(pSrc, srcStep, VP, pDst, dstStep, roi);             \
    }

PICTOREL_DEFINE_SHIFT(LShiftC, Left, Ipp8u, 8u_C1R, 1, Ipp32u, &value)
PICTOREL_DEFINE_SHIFT(LShiftC, Left, Ipp8u, 8u_C3R, 3, const Ipp32u*, value)
PICTOREL_DEFINE_SHIFT(LShiftC, Left, Ipp8u, 8u_C4R, 4, const Ipp32u*, value)
PICTOREL_DEFINE_SHIFT(LShiftC, Left, Ipp16u, 16u_C1R, 1, Ipp32u, &value)
PICTOREL_DEFINE_SHIFT(LShiftC, Left, Ipp32s, 32s_C1R, 1, Ipp32u, &value)
PICTOREL_DEFINE_SHIFT(RShiftC, Right, Ipp8u, 8u_C1R, 1, Ipp32u, &value)
PICTOREL_DEFINE_SHIFT(RShiftC, Right, Ipp8u, 8u_C3R, 3, const Ipp32u*, value)
PICTOREL_DEFINE_SHIFT(RShiftC, Right, Ipp8u, 8u_C4R, 4, const Ipp32u*, value)
PICTOREL_DEFINE_SHIFT(RShiftC, Right, Ipp16u, 16u_C1R, 1, Ipp32u, &value)
PICTOREL_DEFINE_SHIFT(RShiftC, Right, Ipp16s, 16s_C1R, 1, Ipp32u, &value)
PICTOREL_DEFINE_SHIFT(RShiftC, Right, Ipp32s, 32s_C1R, 1, Ipp32u, &value)

#undef PICTOREL_DEFINE_SHIFT

}  // namespace PICTOREL_ISA_NAMESPACE
