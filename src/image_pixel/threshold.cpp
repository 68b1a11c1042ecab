// Thresholds: each out-of-place member is one call of its threshold
// primitive, the relation families passing the comparison code of the
// relation word last; each in-place member runs the same primitive through
// the temporary-copy pattern.
#include <pictorel/Pictorel.h>

#include "frame/inplace.h"
#include "platform/threshold.h"

using pictorel::frame::Walk;
using pictorel::frame::inPlace1;
using pictorel::frame::Layout;
using pictorel::frame::ok;

#define R_ PICTOREL_RESTRICT

// Clamping by relation, out of place and in place; TT is the threshold's type.
#define PICTOREL_CLAMP(rel, code, pair, L, TT, prim)                                            \
    bool Pictorel::Threshold##rel##_##pair##R(const float* R_ pSrc, int srcStep, float* R_ pDst, \
                                              int dstStep, int width, int height, TT threshold) \
    {                                                                                           \
        return ok(prim(pSrc, srcStep, pDst, dstStep, IppiSize{width, height}, threshold, code)); \
    }                                                                                           \
    bool Pictorel::Threshold##rel##_##pair##IR(float* R_ pSrcDst, int srcDstStep, int width,    \
                                               int height, TT threshold)                        \
    {                                                                                           \
        return inPlace1<Layout::L, Walk::Bands>(prim, pSrcDst, srcDstStep, width, height, threshold, code); \
    }

// Replacement by relation; the 8u family has an in-place form.
#define PICTOREL_REPLACE(rel, code, T, pair, prim)                                              \
    bool Pictorel::Threshold##rel##_Val_##pair##R(const T* R_ pSrc, int srcStep, T* R_ pDst,    \
                                                  int dstStep, int width, int height,           \
                                                  T threshold, T value)                         \
    {                                                                                           \
        return ok(prim(pSrc, srcStep, pDst, dstStep, IppiSize{width, height}, threshold, value, \
                       code));                                                                  \
    }
#define PICTOREL_REPLACE_IN_PLACE(rel, code, T, pair, prim)                                     \
    bool Pictorel::Threshold##rel##_Val_##pair##IR(T* R_ pSrcDst, int srcDstStep, int width,    \
                                                   int height, T threshold, T value)            \
    {                                                                                           \
        return inPlace1<Layout::C1, Walk::Bands>(prim, pSrcDst, srcDstStep, width, height, threshold, value, \
                                    code);                                                      \
    }

#define PICTOREL_RELATIONS(X, ...)                                                              \
    X(Less, ippCmpLess, __VA_ARGS__)                                                            \
    X(LessEq, ippCmpLessEq, __VA_ARGS__)                                                        \
    X(Eq, ippCmpEq, __VA_ARGS__)                                                                \
    X(GreaterEq, ippCmpGreaterEq, __VA_ARGS__)                                                  \
    X(Greater, ippCmpGreater, __VA_ARGS__)

PICTOREL_RELATIONS(PICTOREL_CLAMP, 32f_C1, C1, float, ippiThreshold_32f_C1R)
PICTOREL_RELATIONS(PICTOREL_CLAMP, 32f_C3, C3, const float*, ippiThreshold_32f_C3R)
PICTOREL_RELATIONS(PICTOREL_REPLACE, unsigned char, 8u_C1, ippiThreshold_Val_8u_C1R)
PICTOREL_RELATIONS(PICTOREL_REPLACE_IN_PLACE, unsigned char, 8u_C1, ippiThreshold_Val_8u_C1R)
PICTOREL_RELATIONS(PICTOREL_REPLACE, float, 32f_C1, ippiThreshold_Val_32f_C1R)

#undef PICTOREL_RELATIONS
#undef PICTOREL_REPLACE_IN_PLACE
#undef PICTOREL_REPLACE
#undef PICTOREL_CLAMP

// Fixed directions: the threshold parameters as declared (PARAMS) and as
// passed on (ARGS).
#define PICTOREL_FIXED(name, T, prim, PARAMS, ARGS)                                             \
    bool Pictorel::name(const T* R_ pSrc, int srcStep, T* R_ pDst, int dstStep, int width,      \
                        int height, PARAMS)                                                     \
    {                                                                                           \
        return ok(prim(pSrc, srcStep, pDst, dstStep, IppiSize{width, height}, ARGS));           \
    }
#define PICTOREL_FIXED_IN_PLACE(name, T, L, prim, PARAMS, ARGS)                                 \
    bool Pictorel::name(T* R_ pSrcDst, int srcDstStep, int width, int height, PARAMS)           \
    {                                                                                           \
        return inPlace1<Layout::L, Walk::Bands>(prim, pSrcDst, srcDstStep, width, height, ARGS); \
    }
#define PICTOREL_ARGS(...) __VA_ARGS__

#define PICTOREL_CLAMP_FIXED(dir)                                                               \
    PICTOREL_FIXED(Threshold_##dir##_32f_C1, float, ippiThreshold_##dir##_32f_C1R,              \
                   float threshold, threshold)                                                  \
    PICTOREL_FIXED_IN_PLACE(Threshold_##dir##_32f_C1I, float, C1, ippiThreshold_##dir##_32f_C1R, \
                            float threshold, threshold)
#define PICTOREL_VALUE_PARAMS(T) PICTOREL_ARGS(T threshold, T value)
#define PICTOREL_VALUE_ARGS PICTOREL_ARGS(threshold, value)
#define PICTOREL_REPLACE_FIXED(dir)                                                             \
    PICTOREL_FIXED(Threshold_##dir##_32f_C1, float, ippiThreshold_##dir##_32f_C1R,              \
                   PICTOREL_VALUE_PARAMS(float), PICTOREL_VALUE_ARGS)                           \
    PICTOREL_FIXED_IN_PLACE(Threshold_##dir##_32f_C1I, float, C1, ippiThreshold_##dir##_32f_C1R, \
                            PICTOREL_VALUE_PARAMS(float), PICTOREL_VALUE_ARGS)

PICTOREL_CLAMP_FIXED(GT)
PICTOREL_CLAMP_FIXED(LT)
PICTOREL_REPLACE_FIXED(GTVal)
PICTOREL_REPLACE_FIXED(LTVal)
PICTOREL_FIXED(Threshold_GTVal_16u_C1, unsigned short, ippiThreshold_GTVal_16u_C1R,
               PICTOREL_VALUE_PARAMS(unsigned short), PICTOREL_VALUE_ARGS)

// Two-sided: four floats for C1, four arrays of three for C3.
#define PICTOREL_TWO_SIDED_PARAMS(TT)                                                           \
    PICTOREL_ARGS(TT thresholdLT, TT valueLT, TT thresholdGT, TT valueGT)
#define PICTOREL_TWO_SIDED_ARGS PICTOREL_ARGS(thresholdLT, valueLT, thresholdGT, valueGT)
#define PICTOREL_TWO_SIDED(pair, L, TT)                                                         \
    PICTOREL_FIXED(Threshold_LTValGTVal_##pair##R, float, ippiThreshold_LTValGTVal_##pair##R,   \
                   PICTOREL_TWO_SIDED_PARAMS(TT), PICTOREL_TWO_SIDED_ARGS)                      \
    PICTOREL_FIXED_IN_PLACE(Threshold_LTValGTVal_##pair##IR, float, L,                          \
                            ippiThreshold_LTValGTVal_##pair##R, PICTOREL_TWO_SIDED_PARAMS(TT),  \
                            PICTOREL_TWO_SIDED_ARGS)

PICTOREL_TWO_SIDED(32f_C1, C1, float)
PICTOREL_TWO_SIDED(32f_C3, C3, const float*)
