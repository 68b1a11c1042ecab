// Work-buffer query of the square-pixel resize.
#include "platform/resample.h"

#include <atomic>
#include <limits>

#include "platform/resample_core.h"

// Validates the rectangles, channel count and interpolation code before sizing the buffer through
// bufferLayout; separately, an atomic flag holds the tests' area-shortcut switch.
IppStatus ippiResizeGetBufSize(IppiRect srcROI, IppiRect dstROI, int nChannel, int interpolation,
                               int* pBufferSize)
{
    using namespace pictorel::platform::resample;
    if (pBufferSize == nullptr) return ippStsNullPtrErr;
    for (const IppiRect& r : {srcROI, dstROI})
        if (r.width < 1 || r.height < 1 || r.x < 0 || r.y < 0) return ippStsSizeErr;
    if (nChannel != 1 && nChannel != 3 && nChannel != 4) return ippStsNumChannelsErr;
    Method m;
    if (!parseInterpolation(interpolation, m)) return ippStsInterpolationErr;
    // Source height does not matter; a one-channel nearest 1 x 1 to 1 x 1 query gives 576 + 64 +
    // 64 = 704 bytes.
    const BufferLayout l = bufferLayout(srcROI.width, dstROI.width, dstROI.height, nChannel, m.kernel);
    // The total is 64-bit, so oversized layouts are caught before the narrowing cast.
    if (l.total > std::numeric_limits<int>::max()) return ippStsMemAllocErr;
    *pBufferSize = static_cast<int>(l.total);
    return ippStsNoErr;
}

namespace pictorel::platform::testing {

namespace {
std::atomic<bool> g_areaShortcuts{true};
}

// Relaxed order keeps the flag atomic but orders no other memory between threads.
void setAreaShortcuts(bool enabled) noexcept { g_areaShortcuts.store(enabled, std::memory_order_relaxed); }
bool areaShortcuts() noexcept { return g_areaShortcuts.load(std::memory_order_relaxed); }

}  // namespace pictorel::platform::testing
