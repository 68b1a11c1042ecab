// Argument checks and row addressing shared by the platform operations.
//
// Everything here has internal linkage: kernel sources are compiled once per
// instruction set, and an inline function with external linkage compiled
// with AVX-512 could otherwise be picked by the linker for the baseline path.
// The same rule holds for every helper header that kernel sources include.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "platform/types.h"

namespace pictorel::platform {
namespace {

// Bytes of `width` pixels of `bytesPerPixel` bytes, without overflow.
constexpr std::int64_t rowBytes(int width, int bytesPerPixel) noexcept
{
    return static_cast<std::int64_t>(width) * bytesPerPixel;
}

constexpr bool sizeOk(IppiSize roi) noexcept { return roi.width >= 1 && roi.height >= 1; }

// A step is usable when it is positive and holds a row of the region.
constexpr bool stepOk(int step, int width, int bytesPerPixel) noexcept
{
    return step >= 1 && rowBytes(width, bytesPerPixel) <= step;
}

// The usual checks of a one-source, one-destination image operation, in the
// platform's order: pointers, then the region, then the steps.
template <class TS, class TD>
constexpr IppStatus checkImages(const TS* pSrc, int srcStep, const TD* pDst, int dstStep,
                                IppiSize roi, int srcPixelBytes, int dstPixelBytes) noexcept
{
    if (pSrc == nullptr || pDst == nullptr) return ippStsNullPtrErr;
    if (!sizeOk(roi)) return ippStsSizeErr;
    if (!stepOk(srcStep, roi.width, srcPixelBytes) || !stepOk(dstStep, roi.width, dstPixelBytes))
        return ippStsStepErr;
    return ippStsNoErr;
}

// The checks of a two-source, one-destination image operation, in the
// platform's order; both sources have pixels of srcPixelBytes.
template <class TS, class TD>
constexpr IppStatus checkTwoSources(const TS* pSrc1, int src1Step, const TS* pSrc2, int src2Step,
                                    const TD* pDst, int dstStep, IppiSize roi, int srcPixelBytes,
                                    int dstPixelBytes) noexcept
{
    if (pSrc1 == nullptr || pSrc2 == nullptr || pDst == nullptr) return ippStsNullPtrErr;
    if (!sizeOk(roi)) return ippStsSizeErr;
    if (!stepOk(src1Step, roi.width, srcPixelBytes) || !stepOk(src2Step, roi.width, srcPixelBytes) ||
        !stepOk(dstStep, roi.width, dstPixelBytes))
        return ippStsStepErr;
    return ippStsNoErr;
}

// The same with a constant array (one element per channel), which counts
// among the pointers.
template <class TS, class TV, class TD>
constexpr IppStatus checkImagesConstant(const TS* pSrc, int srcStep, const TV* value, const TD* pDst,
                                        int dstStep, IppiSize roi, int srcPixelBytes,
                                        int dstPixelBytes) noexcept
{
    if (value == nullptr) return ippStsNullPtrErr;
    return checkImages(pSrc, srcStep, pDst, dstStep, roi, srcPixelBytes, dstPixelBytes);
}

template <class T>
constexpr IppStatus checkImage(const T* p, int step, IppiSize roi, int pixelBytes) noexcept
{
    if (p == nullptr) return ippStsNullPtrErr;
    if (!sizeOk(roi)) return ippStsSizeErr;
    if (!stepOk(step, roi.width, pixelBytes)) return ippStsStepErr;
    return ippStsNoErr;
}

template <class T>
constexpr IppStatus checkVector(const T* p, int len) noexcept
{
    if (p == nullptr) return ippStsNullPtrErr;
    if (len < 1) return ippStsSizeErr;
    return ippStsNoErr;
}

// Row y of an image whose rows are `step` bytes apart.
template <class T>
inline T* rowAt(T* base, int step, int y) noexcept
{
    using Byte = std::conditional_t<std::is_const_v<T>, const unsigned char, unsigned char>;
    return reinterpret_cast<T*>(reinterpret_cast<Byte*>(base) +
                                static_cast<std::ptrdiff_t>(step) * y);
}

// The rows of a checked region as runs of pixels: one run per row, or a
// single run of the whole region when the rows of every image of the call
// are dense (step equal to the row's bytes), so a row loop runs once.
struct ImageRows {
    int step;
    int pixelBytes;
};
struct PixelRuns {
    int count;             // runs, each starting at row r of every image
    std::ptrdiff_t pixels; // pixels of each run
};
template <class... Images>
constexpr PixelRuns pixelRuns(IppiSize roi, Images... images) noexcept
{
    const bool dense = ((images.step == rowBytes(roi.width, images.pixelBytes)) && ...);
    const std::int64_t all = static_cast<std::int64_t>(roi.width) * roi.height;
    constexpr std::int64_t kMost = std::numeric_limits<std::ptrdiff_t>::max() / 4;  // x channels
    if (dense && all <= kMost) return PixelRuns{1, static_cast<std::ptrdiff_t>(all)};
    return PixelRuns{roi.height, roi.width};
}

}  // namespace
}  // namespace pictorel::platform
