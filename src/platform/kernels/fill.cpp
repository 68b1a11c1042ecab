// Image fills, row by row.
#include "platform/kernels/kernel.h"

#include "platform/fill.h"
#include "platform/fill_pixels.h"

namespace PICTOREL_ISA_NAMESPACE {
namespace {

using namespace pictorel::platform;

// Shared body of the fills below: nothing is written until both checks have passed, then the rows
// are filled top to bottom.
template <class T, int Channels>
IppStatus setImage(const T* value, T* pDst, int dstStep, IppiSize roi)
{
    // Tested before the image, so a null value is the status returned even when the image
    // arguments are bad too.
    if (value == nullptr) return ippStsNullPtrErr;
    // The pixel size is in bytes, e.g. 4 * 3 = 12 for three Ipp32s channels; any non-zero status
    // ends the call here.
    if (const IppStatus st = checkImage(pDst, dstStep, roi, static_cast<int>(sizeof(T)) * Channels))
        return st;
    for (int y = 0; y < roi.height; ++y) fillPixels<T, Channels>(rowAt(pDst, dstStep, y), roi.width, value);
    return ippStsNoErr;
}

}  // namespace

// The value arrives by copy and its address lives until setImage returns, so the null check cannot
// fire on this path.
#define PICTOREL_DEFINE_SET_C1(T, suffix)                                                      \
    IppStatus ippiSet_##suffix(T value, T* pDst, int dstStep, IppiSize roi)                    \
    {                                                                                           \
        return setImage<T, 1>(&value, pDst, dstStep, roi);                                      \
    }
// Here the caller's pointer goes through unchanged, so it may be null.
#define PICTOREL_DEFINE_SET_CN(T, suffix, channels)                                            \
    IppStatus ippiSet_##suffix(const T* value, T* pDst, int dstStep, IppiSize roi)             \
    {                                                                                           \
        return setImage<T, channels>(value, pDst, dstStep, roi);                                \
    }

// The channel count in a suffix is only part of the name; the third argument sets the real one, so
// keep the two equal.
PICTOREL_DEFINE_SET_C1(Ipp8u, 8u_C1R)
PICTOREL_DEFINE_SET_CN(Ipp8u, 8u_C3R, 3)
PICTOREL_DEFINE_SET_CN(Ipp8u, 8u_C4R, 4)
PICTOREL_DEFINE_SET_C1(Ipp16u, 16u_C1R)
PICTOREL_DEFINE_SET_C1(Ipp16s, 16s_C1R)
PICTOREL_DEFINE_SET_C1(Ipp32s, 32s_C1R)
PICTOREL_DEFINE_SET_CN(Ipp32s, 32s_C3R, 3)
PICTOREL_DEFINE_SET_CN(Ipp32s, 32s_C4R, 4)
PICTOREL_DEFINE_SET_C1(Ipp32f, 32f_C1R)
PICTOREL_DEFINE_SET_CN(Ipp32f, 32f_C3R, 3)
PICTOREL_DEFINE_SET_CN(Ipp32f, 32f_C4R, 4)

#undef PICTOREL_DEFINE_SET_C1
#undef PICTOREL_DEFINE_SET_CN

}  // namespace PICTOREL_ISA_NAMESPACE
