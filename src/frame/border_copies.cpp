// Border copies: the out-of-place members forward to the platform; the
// in-place ones copy the source (the top-left srcWidth x srcHeight of the
// buffer) into a temporary of the source's size and write the bordered
// image from it over the buffer, with the buffer's own step.
#include <pictorel/Pictorel.h>

#include "frame/inplace.h"
#include "platform/border.h"

using pictorel::frame::ok;

// Three families of Pictorel members are stamped out here by macros: replicate borders, in-place
// replicate borders and constant borders. Each call packs the widths and heights into IppiSize
// values, runs one ippi primitive and turns its status into a bool through ok, so a warning gives
// false just as an error does. The in-place family goes through withImageTemporary, because the
// source starts at the buffer's corner while its bordered copy lands further down and right, over
// pixels still to be read. It uses the whole-image form, since an output pixel here depends on
// inputs at other places.
#define PICTOREL_REPLICATE(name, T)                                                            \
    bool Pictorel::CopyReplicateBorder_##name(const T* PICTOREL_RESTRICT pSrc, int srcStep,    \
                                              int srcWidth, int srcHeight,                      \
                                              T* PICTOREL_RESTRICT pDst, int dstStep,           \
                                              int dstWidth, int dstHeight, int topBorderHeight, \
                                              int leftBorderWidth)                              \
    {                                                                                           \
        return ok(ippiCopyReplicateBorder_##name##R(pSrc, srcStep, IppiSize{srcWidth, srcHeight}, \
                                                    pDst, dstStep, IppiSize{dstWidth, dstHeight}, \
                                                    topBorderHeight, leftBorderWidth));         \
    }

// The first argument is pasted into both names, so 8u_C1 defines CopyReplicateBorder_8u_C1 and
// calls ippiCopyReplicateBorder_8u_C1R; T has to be that primitive's element type. Only the top
// and left borders are passed, and the bottom and right ones follow from the two sizes. A 4x3
// source in an 8x6 destination with top 1 and left 2 gets a right border of 8 - 4 - 2 = 2 and a
// bottom border of 6 - 3 - 1 = 2. Steps count bytes from row to row, and the restrict qualifiers
// require that source and destination do not overlap.
PICTOREL_REPLICATE(8u_C1, unsigned char)
PICTOREL_REPLICATE(8u_C3, unsigned char)
PICTOREL_REPLICATE(8u_C4, unsigned char)
PICTOREL_REPLICATE(16u_C1, unsigned short)
PICTOREL_REPLICATE(32f_C1, float)
PICTOREL_REPLICATE(32f_C3, float)

#undef PICTOREL_REPLICATE

#define PICTOREL_REPLICATE_IN_PLACE(name, T)                                                   \
    bool Pictorel::CopyReplicateBorder_##name##I(T* pSrcDst, int srcDstStep, int srcWidth,     \
                                                 int srcHeight, int dstWidth, int dstHeight,   \
                                                 int topBorderHeight, int leftBorderWidth)     \
    {                                                                                           \
        using pictorel::frame::Layout;                                                          \
        return ok(pictorel::frame::withImageTemporary<Layout::C1>(                              \
            pSrcDst, srcDstStep, srcWidth, srcHeight, [&](const T* tmp, int tmpStep) {          \
                return ippiCopyReplicateBorder_##name##R(                                       \
                    tmp, tmpStep, IppiSize{srcWidth, srcHeight}, pSrcDst, srcDstStep,           \
                    IppiSize{dstWidth, dstHeight}, topBorderHeight, leftBorderWidth);           \
            }));                                                                                \
    }

PICTOREL_REPLICATE_IN_PLACE(8u_C1, unsigned char)
PICTOREL_REPLICATE_IN_PLACE(16u_C1, unsigned short)
PICTOREL_REPLICATE_IN_PLACE(32f_C1, float)

#undef PICTOREL_REPLICATE_IN_PLACE

#define PICTOREL_CONST(name, T, V)                                                             \
    bool Pictorel::CopyConstBorder_##name(const T* PICTOREL_RESTRICT pSrc, int srcStep,        \
                                          int srcWidth, int srcHeight, T* PICTOREL_RESTRICT pDst, \
                                          int dstStep, int dstWidth, int dstHeight,             \
                                          int topBorderHeight, int leftBorderWidth, V value)    \
    {                                                                                           \
        return ok(ippiCopyConstBorder_##name##R(pSrc, srcStep, IppiSize{srcWidth, srcHeight},   \
                                                pDst, dstStep, IppiSize{dstWidth, dstHeight},   \
                                                topBorderHeight, leftBorderWidth, value));      \
    }

PICTOREL_CONST(8u_C1, unsigned char, unsigned char)
PICTOREL_CONST(8u_C3, unsigned char, const unsigned char*)
PICTOREL_CONST(8u_C4, unsigned char, const unsigned char*)
PICTOREL_CONST(16u_C1, unsigned short, unsigned short)
PICTOREL_CONST(32f_C1, float, float)
PICTOREL_CONST(32f_C3, float, const float*)

#undef PICTOREL_CONST
