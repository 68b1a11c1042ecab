// Flood fill (see platform/flood_fill.h) with an explicit stack of pixel
// indices in the work buffer: a pixel is set to the new value as it is
// pushed, so none is pushed twice and the stack never holds more than the
// region's pixels.
#include "platform/kernels/kernel.h"

#include "platform/flood_fill.h"

namespace PICTOREL_ISA_NAMESPACE {
namespace {

using namespace pictorel::platform;

constexpr std::int64_t floodBufferBytes(IppiSize roi)
{
    return 64 + 4 * (std::int64_t{roi.width} + 1) * roi.height;
}

}  // namespace

IppStatus ippiFloodFillGetSize(IppiSize roi, int* pBufferSize)
{
    if (pBufferSize == nullptr) return ippStsNullPtrErr;
    if (!sizeOk(roi)) return ippStsSizeErr;
    const std::int64_t bytes = floodBufferBytes(roi);
    if (bytes > std::numeric_limits<int>::max()) return ippStsSizeErr;
    *pBufferSize = static_cast<int>(bytes);
    return ippStsNoErr;
}

IppStatus ippiFloodFill_8Con_8u_C1IR(Ipp8u* pImage, int imageStep, IppiSize roi, IppiPoint seed,
                                     Ipp8u newVal, IppiConnectedComp* pRegion, Ipp8u* pBuffer)
{
    if (pImage == nullptr || pRegion == nullptr || pBuffer == nullptr) return ippStsNullPtrErr;
    if (!sizeOk(roi) || floodBufferBytes(roi) > std::numeric_limits<int>::max()) return ippStsSizeErr;
    if (!stepOk(imageStep, roi.width, 1)) return ippStsStepErr;
    if (seed.x < 0 || seed.y < 0 || seed.x >= roi.width || seed.y >= roi.height) return ippStsOutOfRangeErr;

    const int w = roi.width, h = roi.height;
    const Ipp8u old = rowAt(pImage, imageStep, seed.y)[seed.x];
    *pRegion = IppiConnectedComp{0, {double(newVal), 0, 0}, IppiRect{seed.x, seed.y, 0, 0}};
    if (old == newVal) return ippStsNoErr;

    const auto a = reinterpret_cast<std::uintptr_t>(pBuffer);
    std::uint32_t* stack = reinterpret_cast<std::uint32_t*>(pBuffer + ((64 - a % 64) % 64));
    std::int64_t top = 0, count = 0;
    int minX = seed.x, maxX = seed.x, minY = seed.y, maxY = seed.y;
    auto visit = [&](int x, int y) {
        Ipp8u* p = rowAt(pImage, imageStep, y) + x;
        if (*p != old) return;
        *p = newVal;
        stack[top++] = static_cast<std::uint32_t>(std::int64_t{y} * w + x);
        ++count;
        minX = x < minX ? x : minX;
        maxX = x > maxX ? x : maxX;
        minY = y < minY ? y : minY;
        maxY = y > maxY ? y : maxY;
    };
    visit(seed.x, seed.y);
    while (top > 0) {
        const std::uint32_t index = stack[--top];
        const int x = static_cast<int>(index % static_cast<std::uint32_t>(w));
        const int y = static_cast<int>(index / static_cast<std::uint32_t>(w));
        const int x0 = x > 0 ? x - 1 : x, x1 = x < w - 1 ? x + 1 : x;
        const int y0 = y > 0 ? y - 1 : y, y1 = y < h - 1 ? y + 1 : y;
        for (int ny = y0; ny <= y1; ++ny)
            for (int nx = x0; nx <= x1; ++nx) visit(nx, ny);
    }
    *pRegion = IppiConnectedComp{static_cast<double>(count), {double(newVal), 0, 0},
                                 IppiRect{minX, minY, maxX - minX + 1, maxY - minY + 1}};
    return ippStsNoErr;
}

}  // namespace PICTOREL_ISA_NAMESPACE
