// Image statistics: each member is one call of the platform primitive with
// its own arguments, the region packed into IppiSize; the 32f sums and means
// turn `fast` into the algorithm hint (2 - fast).
#include <pictorel/Pictorel.h>

#include "frame/inplace.h"
#include "platform/statistics.h"

using pictorel::frame::ok;

namespace {

// The expansions of PICTOREL_FLOAT_SUMS call this by name, so it has to be declared before the
// first of them.
IppHintAlgorithm hintOf(bool fast)
{
    // True gives 2 - 1 = 1, the platform's fast hint, and false gives 2, the accurate one. The
    // value 0, which would leave the choice to the platform, cannot result.
    return static_cast<IppHintAlgorithm>(2 - (fast ? 1 : 0));
}

}  // namespace

// One member of `name` (the platform primitive `prim`) whose parameters
// after the region are `params` and whose arguments after it are `args`.
#define PICTOREL_STAT(name, prim, T, params, args)                                                   \
    bool Pictorel::name(const T* PICTOREL_RESTRICT pSrc, int srcStep, int width, int height PICTOREL_UNPACK params) \
    {                                                                                                \
        return ok(prim(pSrc, srcStep, IppiSize{width, height} PICTOREL_UNPACK args));               \
    }
// Parameter lists travel in parentheses so that their commas do not split the macro arguments, and
// this strips the parentheses again. The list (, pValue) becomes a comma and pValue, which
// continues the call after the region; without the leading comma the expansion would not compile.
#define PICTOREL_UNPACK(...) __VA_ARGS__

// The trailing R is added to the primitive only: Min with 8u_C1 defines Min_8u_C1, which calls
// ippiMin_8u_C1R. The platform writes one value per channel, so pValue needs room for three values
// with C3 and four with C4.
#define PICTOREL_EXTREME(fam, T, pair)                                                               \
    PICTOREL_STAT(fam##_##pair, ippi##fam##_##pair##R, T, (, T* PICTOREL_RESTRICT pValue), (, pValue))
// Each output receives one value per channel. Both are restrict pointers, so the two arrays must
// not overlap.
#define PICTOREL_MINMAX(T, pair)                                                                     \
    PICTOREL_STAT(MinMax_##pair, ippiMinMax_##pair##R, T,                                            \
                  (, T* PICTOREL_RESTRICT pMin, T* PICTOREL_RESTRICT pMax), (, pMin, pMax))
// Results are double whatever the pixel type, because sums outgrow the integers quickly: a million
// 16u pixels of 65535 add up to 65,535,000,000, beyond 32 bits. Here the member's name keeps the
// R.
#define PICTOREL_SUMS(T, pair)                                                                       \
    PICTOREL_STAT(Mean_##pair##R, ippiMean_##pair##R, T, (, double* PICTOREL_RESTRICT pMean), (, pMean)) \
    PICTOREL_STAT(Sum_##pair##R, ippiSum_##pair##R, T, (, double* PICTOREL_RESTRICT pSum), (, pSum))
// Only the float primitives take a hint, so these members have the extra `fast` parameter. It
// appears as a bool in the parameter list and as hintOf(fast) in the argument list.
#define PICTOREL_FLOAT_SUMS(pair)                                                                    \
    PICTOREL_STAT(Mean_##pair##R, ippiMean_##pair##R, float, (, double* PICTOREL_RESTRICT pMean, bool fast), \
                  (, pMean, hintOf(fast)))                                                           \
    PICTOREL_STAT(Sum_##pair##R, ippiSum_##pair##R, float, (, double* PICTOREL_RESTRICT pSum, bool fast),   \
                  (, pSum, hintOf(fast)))
// The position comes back as separate column and row numbers, and these members are defined for
// single-channel images only.
#define PICTOREL_INDEXED(fam, T, pair)                                                               \
    PICTOREL_STAT(fam##_##pair##R, ippi##fam##_##pair##R, T,                                         \
                  (, T* PICTOREL_RESTRICT pValue, int* PICTOREL_RESTRICT pIndexX, int* PICTOREL_RESTRICT pIndexY), \
                  (, pValue, pIndexX, pIndexY))

// The type and the suffix describe the same pixel and have to change together: the suffix selects
// the primitive, the type only shapes the member's signature. Only the combinations listed here
// are defined.
PICTOREL_EXTREME(Min, unsigned char, 8u_C1)
PICTOREL_EXTREME(Min, unsigned char, 8u_C3)
PICTOREL_EXTREME(Min, unsigned short, 16u_C1)
PICTOREL_EXTREME(Min, short, 16s_C1)
PICTOREL_EXTREME(Min, float, 32f_C1)
PICTOREL_EXTREME(Min, float, 32f_C3)
PICTOREL_EXTREME(Max, unsigned char, 8u_C1)
PICTOREL_EXTREME(Max, unsigned char, 8u_C4)
PICTOREL_EXTREME(Max, unsigned short, 16u_C1)
PICTOREL_EXTREME(Max, short, 16s_C1)
PICTOREL_EXTREME(Max, float, 32f_C1)
PICTOREL_EXTREME(Max, float, 32f_C3)

PICTOREL_MINMAX(unsigned char, 8u_C1)
PICTOREL_MINMAX(unsigned char, 8u_C3)
PICTOREL_MINMAX(unsigned char, 8u_C4)
PICTOREL_MINMAX(unsigned short, 16u_C1)
PICTOREL_MINMAX(short, 16s_C1)
PICTOREL_MINMAX(float, 32f_C1)
PICTOREL_MINMAX(float, 32f_C3)

PICTOREL_SUMS(unsigned char, 8u_C1)
PICTOREL_SUMS(unsigned char, 8u_C3)
PICTOREL_SUMS(unsigned char, 8u_C4)
PICTOREL_SUMS(unsigned short, 16u_C1)
PICTOREL_SUMS(short, 16s_C1)
PICTOREL_FLOAT_SUMS(32f_C1)
PICTOREL_FLOAT_SUMS(32f_C3)

PICTOREL_STAT(Mean_StdDev_8u_C1R, ippiMean_StdDev_8u_C1R, unsigned char,
              (, double* PICTOREL_RESTRICT pMean, double* PICTOREL_RESTRICT pStdDev), (, pMean, pStdDev))
PICTOREL_STAT(Mean_StdDev_16u_C1R, ippiMean_StdDev_16u_C1R, unsigned short,
              (, double* PICTOREL_RESTRICT pMean, double* PICTOREL_RESTRICT pStdDev), (, pMean, pStdDev))

PICTOREL_INDEXED(MinIndx, unsigned char, 8u_C1)
PICTOREL_INDEXED(MinIndx, unsigned short, 16u_C1)
PICTOREL_INDEXED(MaxIndx, unsigned char, 8u_C1)
PICTOREL_INDEXED(MaxIndx, unsigned short, 16u_C1)

PICTOREL_STAT(HistogramEven_8u_C1, ippiHistogramEven_8u_C1R, unsigned char,
              (, int* PICTOREL_RESTRICT pHist, int* PICTOREL_RESTRICT pLevels, int nLevels, int lowerLevel,
               int upperLevel),
              (, pHist, pLevels, nLevels, lowerLevel, upperLevel))
PICTOREL_STAT(HistogramEven_16u_C1, ippiHistogramEven_16u_C1R, unsigned short,
              (, int* PICTOREL_RESTRICT pHist, int* PICTOREL_RESTRICT pLevels, int nLevels, int lowerLevel,
               int upperLevel),
              (, pHist, pLevels, nLevels, lowerLevel, upperLevel))

#undef PICTOREL_INDEXED
#undef PICTOREL_FLOAT_SUMS
#undef PICTOREL_SUMS
#undef PICTOREL_MINMAX
#undef PICTOREL_EXTREME
#undef PICTOREL_UNPACK
#undef PICTOREL_STAT

// The pixel-wise extremes: the source may be exactly the destination.
bool Pictorel::MinEvery_32f_C1I(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, int width,
                                int height)
{
    // pSrcDst is the second operand as well as the result: 3 in pSrc against 5 in pSrcDst stores
    // 3, and pSrc stays as it was.
    return ok(ippiMinEvery_32f_C1IR(pSrc, srcStep, pSrcDst, srcDstStep, IppiSize{width, height}));
}

// Neither pointer carries PICTOREL_RESTRICT, unlike the members above. Adding it would promise the
// compiler that the images are distinct, which a call with one image for both breaks.
bool Pictorel::MaxEvery_32f_C1I(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, int width,
                                int height)
{
    // For the same pair, 3 and 5, the stored value is 5.
    return ok(ippiMaxEvery_32f_C1IR(pSrc, srcStep, pSrcDst, srcDstStep, IppiSize{width, height}));
}
