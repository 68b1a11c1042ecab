// Row drivers of the element-wise kernels: one row function serves images
// and vectors alike. An image primitive checks its arguments, then walks its
// rows with applyRows (dense rows merged into one run); a vector primitive
// calls the same row function once on the whole vector.
//
// A row function is called as row(src, dst, n)
// and returns a status: 0, or a warning it found in that row. The drivers
// run every row and report the first row's warning, so the first offender
// in raster order decides.
//
// Included by kernel sources only (internal linkage, see kernel.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/checks.h"
#include "platform/types.h"

namespace pictorel::platform {
namespace {

// Runs row(srcRow, dstRow, n) over the runs of a checked region of pixels
// of `Channels` elements (pixelRuns: one run per row, or one for dense rows).
template <int Channels, class TS, class TD, class Row>
IppStatus applyRows(const TS* pSrc, int srcStep, TD* pDst, int dstStep, IppiSize roi, Row&& row)
{
    const PixelRuns runs = pixelRuns(roi, ImageRows{srcStep, static_cast<int>(sizeof(TS)) * Channels},
                                     ImageRows{dstStep, static_cast<int>(sizeof(TD)) * Channels});
    IppStatus first = ippStsNoErr;
    for (int r = 0; r < runs.count; ++r) {
        const IppStatus s = row(rowAt(pSrc, srcStep, r), rowAt(pDst, dstStep, r), runs.pixels * Channels);
        if (first == ippStsNoErr) first = s;
    }
    return first;
}

// The plain element loop: d[i] = f(s[i]).
template <class TS, class TD, class F>
void mapElements(const TS* __restrict s, TD* __restrict d, std::ptrdiff_t n, F f)
{
    for (std::ptrdiff_t i = 0; i < n; ++i) d[i] = f(s[i]);
}

// d[i] = f(a[i], b[i]).
template <class TS1, class TS2, class TD, class F>
void mapElements2(const TS1* __restrict a, const TS2* __restrict b, TD* __restrict d, std::ptrdiff_t n, F f)
{
    for (std::ptrdiff_t i = 0; i < n; ++i) d[i] = f(a[i], b[i]);
}

}  // namespace
}  // namespace pictorel::platform
