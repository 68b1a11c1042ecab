// Flood fill (see platform/flood_fill.h) over row spans, with an explicit
// stack in the work buffer: a span is a run of pixels of the old value that
// cannot be extended in its row; it is set to the new value as it is pushed,
// so none is pushed twice. Spans of one row are separated by at least one
// other pixel, so the stack never holds more than ceil(width / 2) spans a
// row, 8 bytes each: within the buffer of 4 (width + 1) bytes a row.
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

    struct Span {
        std::uint32_t start;  // y * width + first x
        std::uint32_t last;   // last x
    };
    const auto a = reinterpret_cast<std::uintptr_t>(pBuffer);
    Span* stack = reinterpret_cast<Span*>(pBuffer + ((64 - a % 64) % 64));
    std::int64_t top = 0, count = 0;
    int minX = seed.x, maxX = seed.x, minY = seed.y, maxY = seed.y;
    // Fills the whole run of the old value through (x, y), which holds it,
    // pushes it and returns its last x.
    auto fillRun = [&](int x, int y) {
        Ipp8u* row = rowAt(pImage, imageStep, y);
        int first = x, last = x;
        while (first > 0 && row[first - 1] == old) --first;
        while (last < w - 1 && row[last + 1] == old) ++last;
        for (int i = first; i <= last; ++i) row[i] = newVal;
        stack[top++] = Span{static_cast<std::uint32_t>(std::int64_t{y} * w + first),
                            static_cast<std::uint32_t>(last)};
        count += last - first + 1;
        minX = first < minX ? first : minX;
        maxX = last > maxX ? last : maxX;
        minY = y < minY ? y : minY;
        maxY = y > maxY ? y : maxY;
        return last;
    };
    fillRun(seed.x, seed.y);
    while (top > 0) {
        const Span span = stack[--top];
        const int y = static_cast<int>(span.start / static_cast<std::uint32_t>(w));
        const int first = static_cast<int>(span.start % static_cast<std::uint32_t>(w));
        const int last = static_cast<int>(span.last);
        // The eight-connected neighbours: the rows above and below, one
        // pixel beyond each end.
        const int x0 = first > 0 ? first - 1 : first, x1 = last < w - 1 ? last + 1 : last;
        for (int ny = y - 1; ny <= y + 1; ny += 2) {
            if (ny < 0 || ny >= h) continue;
            const Ipp8u* row = rowAt(pImage, imageStep, ny);
            for (int x = x0; x <= x1; ++x)
                if (row[x] == old) x = fillRun(x, ny) + 1;
        }
    }
    *pRegion = IppiConnectedComp{static_cast<double>(count), {double(newVal), 0, 0},
                                 IppiRect{minX, minY, maxX - minX + 1, maxY - minY + 1}};
    return ippStsNoErr;
}

}  // namespace PICTOREL_ISA_NAMESPACE
