// Zoom-and-pan resizes and the square-pixel forwards.
#include <pictorel/Pictorel.h>

#include "frame/inplace.h"
#include "image_geometry/zoom_pan.h"
#include "platform/memory.h"
#include "platform/resample.h"

namespace {

using pictorel::geometry::ZoomPanPlan;

// Shows the source in the destination with the plan's scale and shifts: the
// work buffer is queried, allocated and released within the call. Nothing is
// reported: a refused query leaves the size at 0, so no buffer is obtained
// and nothing is resized, and a refused resize writes nothing.
template <int Channels, class T, class Resize>
bool zoomPanResize(const Resize& resize, const T* pSrc, int srcStep, int srcWidth, int srcHeight,
                   T* pDst, int dstStep, int dstWidth, int dstHeight, float zoom, int panX, int panY,
                   bool smooth)
{
    // The destination height plays no part in the plan, since the scale comes from the widths
    // alone. For a 400 by 300 source, dstWidth 800, zoom 2 and no pan, the scale is 4, xShift is
    // -(200 - 100) * 4 = -400 and yShift is -(150 - 75) * 4 = -300.
    const ZoomPanPlan plan =
        pictorel::geometry::zoomPanPlan(srcWidth, srcHeight, dstWidth, zoom, panX, panY, smooth);
    // Both regions are the whole images; zoom and pan act only through the factors and shifts.
    const IppiRect srcRect{0, 0, srcWidth, srcHeight};
    const IppiRect dstRect{0, 0, dstWidth, dstHeight};
    int size = 0;
    // The rectangles and the interpolation must be the ones used by the resize below, because the
    // buffer's size depends on them. The plan may have replaced the requested method with
    // supersampling, so its value is used and not smooth.
    ippiResizeGetBufSize(srcRect, dstRect, Channels, plan.interpolation, &size);
    Ipp8u* buffer = ippsMalloc_8u(size);
    if (buffer == nullptr) return true;
    // The same scale goes in twice, once per axis, which keeps pixels square.
    resize(pSrc, IppiSize{srcWidth, srcHeight}, srcStep, srcRect, pDst, dstStep, dstRect,
           plan.scale, plan.scale, plan.xShift, plan.yShift, plan.interpolation, buffer);
    ippsFree(buffer);
    return true;
}

}  // namespace

#define PICTOREL_ZOOM_PAN_RESIZE(name, T, channels, primitive)                                  \
    bool Pictorel::name(const T* PICTOREL_RESTRICT pSrc, int srcStep, int srcWidth,             \
                        int srcHeight, T* PICTOREL_RESTRICT pDst, int dstStep, int dstWidth,    \
                        int dstHeight, float zoom, int panX, int panY, bool smooth)            \
    {                                                                                           \
        return zoomPanResize<channels>(primitive, pSrc, srcStep, srcWidth, srcHeight, pDst,     \
                                       dstStep, dstWidth, dstHeight, zoom, panX, panY, smooth); \
    }

// The channel number only sizes the work buffer, so it has to agree with the primitive named
// beside it.
PICTOREL_ZOOM_PAN_RESIZE(Resize_8u_C4, unsigned char, 4, ippiResizeSqrPixel_8u_C4R)
PICTOREL_ZOOM_PAN_RESIZE(Resize_8u_C3, unsigned char, 3, ippiResizeSqrPixel_8u_C3R)
PICTOREL_ZOOM_PAN_RESIZE(Resize_16u_C1, unsigned short, 1, ippiResizeSqrPixel_16u_C1R)
PICTOREL_ZOOM_PAN_RESIZE(Resize_32f_C1, float, 1, ippiResizeSqrPixel_32f_C1R)

#undef PICTOREL_ZOOM_PAN_RESIZE

void Pictorel::CalculateShift(int srcWidth, int srcHeight, int dstWidth, float zoom, int panX,
                              int panY, double& xShift, double& yShift)
{
    // Lets a caller convert between source and displayed positions: a source x is shown at x *
    // scale + xShift. With the 400-wide example, source column 100 lands at 100 * 4 - 400 = 0.
    pictorel::geometry::zoomPanShifts(srcWidth, srcHeight, dstWidth, zoom, panX, panY, xShift, yShift);
}

bool Pictorel::ResizeGetBufSize(int srcRoiX, int srcRoiY, int srcRoiWidth, int srcRoiHeight,
                                int dstRoiX, int dstRoiY, int dstRoiWidth, int dstRoiHeight,
                                int nChannel, int interpolation, int* pBufferSize)
{
    // Companion to ResizeSqrPixel_16u_C1R: query with nChannel 1 and the same regions and
    // interpolation, then allocate that many bytes for its pBuffer.
    return pictorel::frame::ok(ippiResizeGetBufSize(
        IppiRect{srcRoiX, srcRoiY, srcRoiWidth, srcRoiHeight},
        IppiRect{dstRoiX, dstRoiY, dstRoiWidth, dstRoiHeight}, nChannel, interpolation, pBufferSize));
}

bool Pictorel::ResizeSqrPixel_16u_C1R(const unsigned short* pSrc, int srcWidth, int srcHeight,
                                      int srcStep, int srcRoiX, int srcRoiY, int srcRoiWidth,
                                      int srcRoiHeight, unsigned short* pDst, int dstStep,
                                      int dstRoiX, int dstRoiY, int dstRoiWidth, int dstRoiHeight,
                                      double xFactor, double yFactor, double xShift, double yShift,
                                      int interpolation, unsigned char* pBuffer)
{
    // Unlike the zoom-and-pan members, this one takes separate factors and shifts for each axis
    // and reports the platform's status. The work buffer stays the caller's: it is neither
    // allocated nor released here.
    return pictorel::frame::ok(ippiResizeSqrPixel_16u_C1R(
        pSrc, IppiSize{srcWidth, srcHeight}, srcStep,
        IppiRect{srcRoiX, srcRoiY, srcRoiWidth, srcRoiHeight}, pDst, dstStep,
        IppiRect{dstRoiX, dstRoiY, dstRoiWidth, dstRoiHeight}, xFactor, yFactor, xShift, yShift,
        interpolation, pBuffer));
}
