// Comparison masks: each member is one call of the platform's two-image or
// constant comparison with the relation code that its name fixes.
#include <pictorel/Pictorel.h>

#include "frame/inplace.h"
#include "platform/compare.h"

using pictorel::frame::ok;

#define PICTOREL_COMPARE_FORMS(rel, code, T, pair, VT)                                         \
    bool Pictorel::Compare##rel##_##pair(const T* PICTOREL_RESTRICT pSrc1, int src1Step,       \
                                         const T* PICTOREL_RESTRICT pSrc2, int src2Step,       \
                                         unsigned char* PICTOREL_RESTRICT pDst, int dstStep,   \
                                         int width, int height)                                \
    {                                                                                          \
        return ok(ippiCompare_##pair##R(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep,       \
                                        IppiSize{width, height}, code));                       \
    }                                                                                          \
    bool Pictorel::CompareC##rel##_##pair##R(const T* PICTOREL_RESTRICT pSrc, int srcStep,     \
                                             VT value, unsigned char* PICTOREL_RESTRICT pDst,  \
                                             int dstStep, int width, int height)               \
    {                                                                                          \
        return ok(ippiCompareC_##pair##R(pSrc, srcStep, value, pDst, dstStep,                  \
                                         IppiSize{width, height}, code));                      \
    }

#define PICTOREL_COMPARE_LAYOUT(T, pair, VT)                                                   \
    PICTOREL_COMPARE_FORMS(Less, ippCmpLess, T, pair, VT)                                      \
    PICTOREL_COMPARE_FORMS(LessEq, ippCmpLessEq, T, pair, VT)                                  \
    PICTOREL_COMPARE_FORMS(Eq, ippCmpEq, T, pair, VT)                                          \
    PICTOREL_COMPARE_FORMS(GreaterEq, ippCmpGreaterEq, T, pair, VT)                            \
    PICTOREL_COMPARE_FORMS(Greater, ippCmpGreater, T, pair, VT)

PICTOREL_COMPARE_LAYOUT(unsigned char, 8u_C1, unsigned char)
PICTOREL_COMPARE_LAYOUT(unsigned char, 8u_C3, const unsigned char*)
PICTOREL_COMPARE_LAYOUT(unsigned char, 8u_C4, const unsigned char*)
PICTOREL_COMPARE_LAYOUT(unsigned short, 16u_C1, unsigned short)
PICTOREL_COMPARE_LAYOUT(short, 16s_C1, short)
PICTOREL_COMPARE_LAYOUT(float, 32f_C1, float)
PICTOREL_COMPARE_LAYOUT(float, 32f_C3, const float*)

#undef PICTOREL_COMPARE_LAYOUT
#undef PICTOREL_COMPARE_FORMS
