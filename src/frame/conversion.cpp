// Image conversion, fill and copy: each member forwards to one platform
// operation and reports its status.
#include <pictorel/Pictorel.h>

#include "frame/inplace.h"
#include "platform/checks.h"
#include "platform/convert.h"
#include "platform/copy.h"
#include "platform/fill.h"

using pictorel::frame::ipp;
using pictorel::frame::ok;

// Macros generate the Convert, Set and Copy members, one per element type and channel layout, and
// each passes its arguments to the ippi primitive of the same name and returns true only for
// ippStsNoErr. Set takes its value directly for one channel and through a pointer to one value per
// channel for the others. The complex copy at the end is written by hand as a loop of vector
// copies, and its result does not depend on their statuses.
#define PICTOREL_CONVERT(name, TS, TD, ...)                                                    \
    bool Pictorel::Convert_##name(const TS* PICTOREL_RESTRICT pSrc, int srcStep,               \
                                  TD* PICTOREL_RESTRICT pDst, int dstStep, int width, int height) \
    {                                                                                           \
        return ok(ippiConvert_##name##R(pSrc, srcStep, pDst, dstStep, IppiSize{width, height}   \
                                            __VA_ARGS__));                                      \
    }

// The arguments after TD are pasted straight behind the IppiSize, so an extra parameter must bring
// its own comma. That is why the float-to-integer lines have an empty argument first: it expands
// to ", ippRndNear", and the other lines expand to nothing. Those two need a rounding mode because
// fractions are lost, 2.6 becoming 3, whereas 8-bit and 16-bit integers fit a float exactly.
PICTOREL_CONVERT(8u16u_C1, unsigned char, unsigned short)
PICTOREL_CONVERT(8u32f_C1, unsigned char, float)
PICTOREL_CONVERT(16u32f_C1, unsigned short, float)
PICTOREL_CONVERT(32f16u_C1, float, unsigned short, , ippRndNear)
PICTOREL_CONVERT(8u32f_C3, unsigned char, float)
PICTOREL_CONVERT(32f8u_C3, float, unsigned char, , ippRndNear)

#undef PICTOREL_CONVERT

#define PICTOREL_SET_C1(name, T)                                                               \
    bool Pictorel::Set_##name(T value, T* PICTOREL_RESTRICT pDst, int dstStep, int width,      \
                              int height)                                                       \
    {                                                                                           \
        return ok(ippiSet_##name##R(value, pDst, dstStep, IppiSize{width, height}));            \
    }
#define PICTOREL_SET_CN(name, T)                                                               \
    bool Pictorel::Set_##name(const T* PICTOREL_RESTRICT value, T* PICTOREL_RESTRICT pDst,     \
                              int dstStep, int width, int height)                               \
    {                                                                                           \
        return ok(ippiSet_##name##R(value, pDst, dstStep, IppiSize{width, height}));            \
    }

PICTOREL_SET_C1(8u_C1, unsigned char)
PICTOREL_SET_CN(8u_C3, unsigned char)
PICTOREL_SET_CN(8u_C4, unsigned char)
PICTOREL_SET_C1(16u_C1, unsigned short)
PICTOREL_SET_C1(16s_C1, short)
PICTOREL_SET_C1(32s_C1, int)
PICTOREL_SET_CN(32s_C3, int)
PICTOREL_SET_CN(32s_C4, int)
PICTOREL_SET_C1(32f_C1, float)
PICTOREL_SET_CN(32f_C3, float)
PICTOREL_SET_CN(32f_C4, float)

#undef PICTOREL_SET_C1
#undef PICTOREL_SET_CN

#define PICTOREL_COPY(name, T)                                                                 \
    bool Pictorel::Copy_##name(const T* PICTOREL_RESTRICT pSrc, int srcStep,                   \
                               T* PICTOREL_RESTRICT pDst, int dstStep, int width, int height)   \
    {                                                                                           \
        return ok(ippiCopy_##name##R(pSrc, srcStep, pDst, dstStep, IppiSize{width, height}));   \
    }

PICTOREL_COPY(8u_C1, unsigned char)
PICTOREL_COPY(8u_C3, unsigned char)
PICTOREL_COPY(8u_C4, unsigned char)
PICTOREL_COPY(16u_C1, unsigned short)
PICTOREL_COPY(16s_C1, short)
PICTOREL_COPY(32s_C1, int)
PICTOREL_COPY(32f_C1, float)
PICTOREL_COPY(32f_C3, float)
PICTOREL_COPY(32f_C4, float)

#undef PICTOREL_COPY

// Row by row with the vector copy; true in every case. The arguments that
// every row's copy would refuse (a null pointer, a width below 1) are
// checked once, before any row address is formed.
bool Pictorel::Copy_32fc_C1(const Complex32f* PICTOREL_RESTRICT pSrc, int srcStep,
                            Complex32f* PICTOREL_RESTRICT pDst, int dstStep, int width, int height)
{
    // A refused call leaves the destination untouched yet still returns true, unlike the generated
    // members above, so callers cannot detect a null pointer from the result.
    if (height <= 0 || pSrc == nullptr || pDst == nullptr || width < 1) return true;
    // Each row start is found from its own image's byte step, so the two steps may differ and row
    // padding is not written: at width 3 and a step of 64, 24 bytes are copied and 40 skipped.
    for (int y = 0; y < height; ++y)
        static_cast<void>(ippsCopy_32fc(pictorel::platform::rowAt(ipp(pSrc), srcStep, y),
                                        pictorel::platform::rowAt(ipp(pDst), dstStep, y), width));
    return true;
}
