// Perspective warps (a smoothed bicubic) and the perspective bound query.
#include <pictorel/Pictorel.h>

#include "frame/inplace.h"
#include "platform/warp.h"

using pictorel::frame::ok;

namespace {
// The constant is too large for a positive int, so it is written unsigned and cast to keep its
// bits. The result is negative, because the edge-smoothing flag is the top bit; test it by bits,
// not by size.
constexpr int kWarpInterpolation = static_cast<int>(0x80000004u);  // cubic, smoothed edges
}

// coeffs maps source points to destination points, with a division by the third row's result. An
// identity matrix with coeffs[0][2] set to 5 moves the image 5 pixels to the right.
#define PICTOREL_WARP_MEMBER(name, T, primitive)                                                  \
    bool Pictorel::name(const T* PICTOREL_RESTRICT pSrc, int srcWidth, int srcHeight, int srcStep,  \
                        int srcRoiX, int srcRoiY, int srcRoiWidth, int srcRoiHeight,                \
                        T* PICTOREL_RESTRICT pDst, int dstStep, int dstRoiX, int dstRoiY,           \
                        int dstRoiWidth, int dstRoiHeight, const double coeffs[3][3])               \
    {                                                                                              \
        return ok(primitive(pSrc, IppiSize{srcWidth, srcHeight}, srcStep,                           \
                            IppiRect{srcRoiX, srcRoiY, srcRoiWidth, srcRoiHeight}, pDst, dstStep,   \
                            IppiRect{dstRoiX, dstRoiY, dstRoiWidth, dstRoiHeight}, coeffs,          \
                            kWarpInterpolation));                                                  \
    }

// Here the member and primitive suffixes are identical, so one format differs from another only in
// its pixel type.
PICTOREL_WARP_MEMBER(WarpPerspective_8u_C3R, unsigned char, ippiWarpPerspective_8u_C3R)
PICTOREL_WARP_MEMBER(WarpPerspective_8u_C4R, unsigned char, ippiWarpPerspective_8u_C4R)
PICTOREL_WARP_MEMBER(WarpPerspective_16u_C1R, unsigned short, ippiWarpPerspective_16u_C1R)

#undef PICTOREL_WARP_MEMBER

bool Pictorel::GetPerspectiveBound(int srcRoiX, int srcRoiY, int srcRoiWidth, int srcRoiHeight,
                                   double bound[2][2], const double coeffs[3][3])
{
    // Takes the same coeffs as the warp and reports the extent of the warped source region, so a
    // caller can choose the destination region first.
    return ok(ippiGetPerspectiveBound(IppiRect{srcRoiX, srcRoiY, srcRoiWidth, srcRoiHeight}, bound, coeffs));
}
