// Canny edge detection (see platform/canny.h). The destination holds the
// state while the edges are traced: 0 for no edge, 1 for a surviving
// candidate not (yet) connected to a strong pixel, 255 for an edge.
//  1. Row by row, the squared magnitudes of rows y - 1, y and y + 1 sit in
//     three rows of the work buffer, zero beyond the region; each candidate
//     is compared with its two neighbours across the gradient, and
//     survivors become 1, or 255 and go on the stack when strong.
//  2. Each pixel popped from the stack turns its surviving 8-neighbours
//     from 1 into 255 and pushes them.
//  3. Every 1 left becomes 0.
#include "platform/kernels/kernel.h"

#include <cmath>

#include "platform/canny.h"

namespace PICTOREL_ISA_NAMESPACE {
namespace {

using namespace pictorel::platform;

constexpr std::int64_t cannyBufferBytes(IppiSize roi)
{
    return 64 + 4 * std::int64_t{roi.width} * roi.height + 24 * (std::int64_t{roi.width} + 2);
}

// tan(pi / 8) = sqrt(2) - 1.
constexpr double kTan22 = 0.41421356237309504880;

}  // namespace

IppStatus ippiCannyGetSize(IppiSize roi, int* pBufferSize)
{
    if (pBufferSize == nullptr) return ippStsNullPtrErr;
    if (!sizeOk(roi)) return ippStsSizeErr;
    const std::int64_t bytes = cannyBufferBytes(roi);
    if (bytes > std::numeric_limits<int>::max()) return ippStsSizeErr;
    *pBufferSize = static_cast<int>(bytes);
    return ippStsNoErr;
}

IppStatus ippiCanny_32f8u_C1R(const Ipp32f* pSrcDx, int srcDxStep, const Ipp32f* pSrcDy, int srcDyStep,
                              Ipp8u* pDst, int dstStep, IppiSize roi, Ipp32f lowThresh, Ipp32f highThresh,
                              Ipp8u* pBuffer)
{
    if (pSrcDx == nullptr || pSrcDy == nullptr || pDst == nullptr || pBuffer == nullptr)
        return ippStsNullPtrErr;
    if (!sizeOk(roi) || cannyBufferBytes(roi) > std::numeric_limits<int>::max()) return ippStsSizeErr;
    if (!stepOk(srcDxStep, roi.width, 4) || !stepOk(srcDyStep, roi.width, 4) || !stepOk(dstStep, roi.width, 1))
        return ippStsStepErr;
    if (srcDxStep % 4 != 0 || srcDyStep % 4 != 0) return ippStsNotEvenStepErr;
    if (!(lowThresh >= 0.0f && lowThresh <= highThresh)) return ippStsBadArgErr;  // NaN fails too

    const int w = roi.width, h = roi.height;
    const std::ptrdiff_t pitch = std::ptrdiff_t{w} + 2;
    const auto a = reinterpret_cast<std::uintptr_t>(pBuffer);
    double* rows = reinterpret_cast<double*>(pBuffer + ((64 - a % 64) % 64));
    std::uint32_t* stack = reinterpret_cast<std::uint32_t*>(rows + 3 * pitch);
    std::int64_t top = 0;
    const double low2 = double(lowThresh) * lowThresh, high2 = double(highThresh) * highThresh;

    // Squared magnitudes of row sy at rows[slot] + 1, zero at both ends and
    // for rows outside the region.
    auto magnitudes = [&](int sy) {
        double* __restrict m = rows + ((sy + 3) % 3) * pitch;
        m[0] = m[pitch - 1] = 0;
        if (sy < 0 || sy >= h) {
            for (std::ptrdiff_t x = 1; x <= w; ++x) m[x] = 0;
            return;
        }
        const Ipp32f* __restrict dx = rowAt(pSrcDx, srcDxStep, sy);
        const Ipp32f* __restrict dy = rowAt(pSrcDy, srcDyStep, sy);
        for (std::ptrdiff_t x = 0; x < w; ++x) m[x + 1] = double(dx[x]) * dx[x] + double(dy[x]) * dy[x];
    };
    magnitudes(-1);
    magnitudes(0);
    for (int y = 0; y < h; ++y) {
        magnitudes(y + 1);
        const double* above = rows + ((y + 2) % 3) * pitch + 1;
        const double* here = rows + (y % 3) * pitch + 1;
        const double* below = rows + ((y + 1) % 3) * pitch + 1;
        const Ipp32f* dx = rowAt(pSrcDx, srcDxStep, y);
        const Ipp32f* dy = rowAt(pSrcDy, srcDyStep, y);
        Ipp8u* d = rowAt(pDst, dstStep, y);
        for (int x = 0; x < w; ++x) {
            const double m = here[x];
            if (!(m > low2)) {
                d[x] = 0;
                continue;
            }
            const double ax = std::fabs(double(dx[x])), ay = std::fabs(double(dy[x]));
            double earlier, later;
            if (ay <= kTan22 * ax) {
                earlier = here[x - 1];
                later = here[x + 1];
            } else if (ax <= kTan22 * ay) {
                earlier = above[x];
                later = below[x];
            } else if ((dx[x] > 0) == (dy[x] > 0)) {
                earlier = above[x - 1];
                later = below[x + 1];
            } else {
                earlier = above[x + 1];
                later = below[x - 1];
            }
            if (!(m > earlier && m >= later)) {
                d[x] = 0;
            } else if (m > high2) {
                d[x] = 255;
                stack[top++] = static_cast<std::uint32_t>(std::int64_t{y} * w + x);
            } else {
                d[x] = 1;
            }
        }
    }
    while (top > 0) {
        const std::uint32_t index = stack[--top];
        const int x = static_cast<int>(index % static_cast<std::uint32_t>(w));
        const int y = static_cast<int>(index / static_cast<std::uint32_t>(w));
        for (int ny = y > 0 ? y - 1 : y; ny <= (y < h - 1 ? y + 1 : y); ++ny) {
            Ipp8u* r = rowAt(pDst, dstStep, ny);
            for (int nx = x > 0 ? x - 1 : x; nx <= (x < w - 1 ? x + 1 : x); ++nx)
                if (r[nx] == 1) {
                    r[nx] = 255;
                    stack[top++] = static_cast<std::uint32_t>(std::int64_t{ny} * w + nx);
                }
        }
    }
    for (int y = 0; y < h; ++y) {
        Ipp8u* __restrict d = rowAt(pDst, dstStep, y);
        for (int x = 0; x < w; ++x) d[x] = d[x] == 255 ? 255 : 0;
    }
    return ippStsNoErr;
}

}  // namespace PICTOREL_ISA_NAMESPACE
