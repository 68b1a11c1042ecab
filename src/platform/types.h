// Basic types and status codes of the platform layer.
//
// The platform layer is internal to the library: it is built with hidden
// visibility and none of its names is exported. A status is 0 for success,
// negative for an error (nothing has been written) and positive for a
// warning (the output has been written).
#pragma once

#include <cstdint>

using Ipp8u = unsigned char;
using Ipp8s = signed char;
using Ipp16u = unsigned short;
using Ipp16s = short;
using Ipp32u = unsigned int;
using Ipp32s = int;
using Ipp32f = float;
using Ipp64s = long long;
using Ipp64u = unsigned long long;
using Ipp64f = double;

struct Ipp32fc {
    Ipp32f re;
    Ipp32f im;
};
struct Ipp64fc {
    Ipp64f re;
    Ipp64f im;
};

struct IppiSize {
    int width;
    int height;
};
struct IppiPoint {
    int x;
    int y;
};
struct IppiRect {
    int x;
    int y;
    int width;
    int height;
};

using IppStatus = int;

enum : IppStatus {
    ippStsNotSupportedModeErr = -9999,
    ippStsChannelOrderErr = -60,
    ippStsCoeffErr = -56,
    ippStsSizeMatchMatrixErr = -204,
    ippStsCountMatrixErr = -203,
    ippStsSingularErr = -195,
    ippStsStrideMatrixErr = -182,
    ippStsNumChannelsErr = -53,
    ippStsNoiseRangeErr = -125,
    ippStsHistoNofLevelsErr = -107,
    ippStsLUTNofLevelsErr = -106,
    ippStsNotEvenStepErr = -108,
    ippStsDivisorErr = -51,
    ippStsAnchorErr = -34,
    ippStsMaskSizeErr = -33,
    ippStsResizeFactorErr = -23,
    ippStsInterpolationErr = -22,
    ippStsThreshNegLevelErr = -19,
    ippStsThresholdErr = -18,
    ippStsContextMatchErr = -17,
    ippStsFftFlagErr = -16,
    ippStsFftOrderErr = -15,
    ippStsStepErr = -14,
    ippStsOutOfRangeErr = -11,
    ippStsDivByZeroErr = -10,
    ippStsMemAllocErr = -9,
    ippStsNullPtrErr = -8,
    ippStsBadArgErr = -5,
    ippStsSizeErr = -6,
    ippStsNoErr = 0,
    ippStsNoOperation = 1,          // nothing to do (an empty size): nothing written
    ippStsSqrtNegArg = 3,
    ippStsInvZero = 4,
    ippStsDivByZero = 6,
    ippStsLnZeroArg = 7,
    ippStsLnNegArg = 8,
    ippStsNonIntelCpu = 20,
    ippStsWrongIntersectROI = 28,   // nothing of the region is written
    ippStsDoubleSize = 35,          // an odd size: the even part is converted
    ippStsWrongIntersectQuad = 52,  // the mapped region misses the destination
};

// Fast or accurate algorithm hint of the floating-point sums and means.
enum IppHintAlgorithm { ippAlgHintNone = 0, ippAlgHintFast = 1, ippAlgHintAccurate = 2 };

// Rounding modes of the float-to-integer conversions.
enum IppRoundMode { ippRndZero = 0, ippRndNear = 1, ippRndFinancial = 2 };

// Fixed mask sizes of the filters.
enum IppiMaskSize { ippMskSize3x3 = 33, ippMskSize5x5 = 55 };

// Interpolations of the prepared resizes.
enum IppiInterpolationType { ippNearest = 1, ippLinear = 2, ippCubic = 6 };

// How filters with a border supply the neighbours outside the image: a
// constant value, or the nearest pixel of the image.
enum IppiBorderType { ippBorderConst = 0, ippBorderRepl = 1 };

// Mirror axes: rows reversed, each row reversed, or both.
enum IppiAxis { ippAxsHorizontal = 0, ippAxsVertical = 1, ippAxsBoth = 2 };

// Comparison codes.
enum IppCmpOp { ippCmpLess = 0, ippCmpLessEq = 1, ippCmpEq = 2, ippCmpGreaterEq = 3, ippCmpGreater = 4 };

// Porter-Duff composition rules of the alpha composition (the premultiplied
// forms follow the plain ones).
enum IppiAlphaType {
    ippAlphaOver = 0,
    ippAlphaIn = 1,
    ippAlphaOut = 2,
    ippAlphaATop = 3,
    ippAlphaXor = 4,
    ippAlphaPlus = 5,
    ippAlphaOverPremul = 6,
    ippAlphaInPremul = 7,
    ippAlphaOutPremul = 8,
    ippAlphaATopPremul = 9,
    ippAlphaXorPremul = 10,
    ippAlphaPlusPremul = 11
};

static_assert(sizeof(Ipp32fc) == 8 && sizeof(Ipp64fc) == 16);
