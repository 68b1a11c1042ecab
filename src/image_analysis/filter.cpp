// Linear, fixed-mask and bordered filters: each member is one call of its
// platform filter, with the size, kernel and anchor pairs packed into the
// platform's records and the mask code, border type and border value that
// the member's name fixes.
#include <pictorel/Pictorel.h>

#include "frame/inplace.h"
#include "platform/filter.h"

using pictorel::frame::ok;

// ---- kernel filters -------------------------------------------------------------

#define PICTOREL_FILTER_INT(name, T, prim)                                                     \
    bool Pictorel::name(const T* PICTOREL_RESTRICT pSrc, int srcStep, T* PICTOREL_RESTRICT pDst, \
                        int dstStep, int width, int height, const int* pKernel, int kernelWidth,  \
                        int kernelHeight, int anchorX, int anchorY, int divisor)                  \
    {                                                                                             \
        return ok(prim(pSrc, srcStep, pDst, dstStep, IppiSize{width, height}, pKernel,            \
                       IppiSize{kernelWidth, kernelHeight}, IppiPoint{anchorX, anchorY}, divisor)); \
    }

// Integer kernels carry a divisor because their weights cannot be fractions: nine ones with
// divisor 9 turn nine pixels of 10 into 90 / 9 = 10. T types both images, so source and
// destination have the same depth. It has to agree with the primitive in the third argument, since
// a pointer to another type would not convert.
PICTOREL_FILTER_INT(Filter_8u_C1, unsigned char, ippiFilter_8u_C1R)
PICTOREL_FILTER_INT(Filter_8u_C3, unsigned char, ippiFilter_8u_C3R)
PICTOREL_FILTER_INT(Filter_8u_C4, unsigned char, ippiFilter_8u_C4R)
PICTOREL_FILTER_INT(Filter_16u_C1, unsigned short, ippiFilter_16u_C1R)

#undef PICTOREL_FILTER_INT

#define PICTOREL_FILTER_FLOAT(name, T, prim)                                                   \
    bool Pictorel::name(const T* PICTOREL_RESTRICT pSrc, int srcStep, T* PICTOREL_RESTRICT pDst, \
                        int dstStep, int width, int height, const float* pKernel,                 \
                        int kernelWidth, int kernelHeight, int anchorX, int anchorY)              \
    {                                                                                             \
        return ok(prim(pSrc, srcStep, pDst, dstStep, IppiSize{width, height}, pKernel,            \
                       IppiSize{kernelWidth, kernelHeight}, IppiPoint{anchorX, anchorY}));        \
    }

PICTOREL_FILTER_FLOAT(Filter_32f_C1, float, ippiFilter_32f_C1R)
PICTOREL_FILTER_FLOAT(Filter_32f_C3, float, ippiFilter_32f_C3R)
PICTOREL_FILTER_FLOAT(Filter_32f_8u_C1, unsigned char, ippiFilter32f_8u_C1R)
PICTOREL_FILTER_FLOAT(Filter_32f_8u_C3, unsigned char, ippiFilter32f_8u_C3R)
PICTOREL_FILTER_FLOAT(Filter_32f_8u_C4, unsigned char, ippiFilter32f_8u_C4R)
PICTOREL_FILTER_FLOAT(Filter_32f_16u_C1, unsigned short, ippiFilter32f_16u_C1R)

#undef PICTOREL_FILTER_FLOAT

// ---- fixed masks ------------------------------------------------------------------

#define PICTOREL_FIXED_MASK(name, size, pair, T, prim, mask)                                   \
    bool Pictorel::Filter##name##size##_##pair(const T* PICTOREL_RESTRICT pSrc, int srcStep,   \
                                               T* PICTOREL_RESTRICT pDst, int dstStep, int width, \
                                               int height)                                       \
    {                                                                                            \
        return ok(prim(pSrc, srcStep, pDst, dstStep, IppiSize{width, height}, mask));            \
    }
#define PICTOREL_FIXED_MASK_PAIR(name, pair, T)                                                \
    PICTOREL_FIXED_MASK(name, 3x3, pair, T, ippiFilter##name##_##pair, ippMskSize3x3)          \
    PICTOREL_FIXED_MASK(name, 5x5, pair, T, ippiFilter##name##_##pair, ippMskSize5x5)

PICTOREL_FIXED_MASK_PAIR(Laplace, 32f_C1R, float)
PICTOREL_FIXED_MASK_PAIR(Hipass, 32f_C1R, float)
PICTOREL_FIXED_MASK_PAIR(Lowpass, 16u_C1R, unsigned short)
PICTOREL_FIXED_MASK_PAIR(Lowpass, 8u_C3R, unsigned char)
PICTOREL_FIXED_MASK_PAIR(Lowpass, 32f_C1R, float)
PICTOREL_FIXED_MASK_PAIR(Lowpass, 32f_C3R, float)
PICTOREL_FIXED_MASK_PAIR(Gauss, 16u_C1R, unsigned short)
PICTOREL_FIXED_MASK_PAIR(SobelCross, 32f_C1R, float)

#undef PICTOREL_FIXED_MASK_PAIR
#undef PICTOREL_FIXED_MASK

// ---- work-buffer queries -------------------------------------------------------------

bool Pictorel::FilterGaussGetBufferSize_32f_C1(int width, int height, int kernelSize, int* pBufferSize)
{
    // The Gauss kernel is given by its side length, not by a mask code as in the queries below.
    // Sigma takes no part in the size, so one buffer serves several sigmas as long as the region
    // and kernelSize stay the same as in the later FilterGaussBorder_32f_C1R call.
    return ok(ippiFilterGaussGetBufferSize_32f_C1R(IppiSize{width, height}, kernelSize, pBufferSize));
}

// The size token ends up only in the member's name, while the mask is what reaches the platform,
// so the two have to be passed as a matching pair. With Laplacian, 3x3 and ippMskSize3x3 the
// expansion defines FilterLaplacianGetBufferSize3x3_32f_C1R, which calls
// ippiFilterLaplacianGetBufferSize_32f_C1R with the 3x3 mask.
#define PICTOREL_BORDERED_QUERY(name, size, mask)                                              \
    bool Pictorel::Filter##name##GetBufferSize##size##_32f_C1R(int width, int height,          \
                                                               int* pBufferSize)                \
    {                                                                                           \
        return ok(ippiFilter##name##GetBufferSize_32f_C1R(IppiSize{width, height}, mask,        \
                                                          pBufferSize));                        \
    }
// Both sizes are written once here, which keeps each size token beside its mask code for every
// filter in the list. The expansion ends in a function body, so the uses need no semicolon.
#define PICTOREL_BORDERED_QUERY_PAIR(name)                                                     \
    PICTOREL_BORDERED_QUERY(name, 3x3, ippMskSize3x3)                                          \
    PICTOREL_BORDERED_QUERY(name, 5x5, ippMskSize5x5)

// These five names yield ten queries, and the same five appear in the PICTOREL_BORDERED_PAIR list
// below, so a new bordered filter needs a line in both. The Lowpass queries take no border type
// and therefore also size the buffers of the constant-border Lowpass members.
PICTOREL_BORDERED_QUERY_PAIR(Laplacian)
PICTOREL_BORDERED_QUERY_PAIR(Lowpass)
PICTOREL_BORDERED_QUERY_PAIR(SobelNegVert)
PICTOREL_BORDERED_QUERY_PAIR(SobelVert)
PICTOREL_BORDERED_QUERY_PAIR(SobelHoriz)

#undef PICTOREL_BORDERED_QUERY_PAIR
#undef PICTOREL_BORDERED_QUERY

// ---- bordered filters -------------------------------------------------------------------

#define PICTOREL_BORDERED(name, size, mask)                                                    \
    bool Pictorel::Filter##name##Border##size##_32f_C1R(const float* PICTOREL_RESTRICT pSrc,   \
                                                        int srcStep, float* PICTOREL_RESTRICT pDst, \
                                                        int dstStep, int width, int height,     \
                                                        unsigned char* pBuffer)                 \
    {                                                                                           \
        return ok(ippiFilter##name##Border_32f_C1R(pSrc, srcStep, pDst, dstStep,                \
                                                   IppiSize{width, height}, mask, ippBorderRepl, \
                                                   0.0f, pBuffer));                             \
    }
#define PICTOREL_BORDERED_PAIR(name)                                                           \
    PICTOREL_BORDERED(name, 3x3, ippMskSize3x3)                                                \
    PICTOREL_BORDERED(name, 5x5, ippMskSize5x5)

PICTOREL_BORDERED_PAIR(Laplacian)
PICTOREL_BORDERED_PAIR(Lowpass)
PICTOREL_BORDERED_PAIR(SobelHoriz)
PICTOREL_BORDERED_PAIR(SobelVert)
PICTOREL_BORDERED_PAIR(SobelNegVert)

#undef PICTOREL_BORDERED_PAIR
#undef PICTOREL_BORDERED

bool Pictorel::FilterLowpassBorderConst3x3_32f_C1R(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                                   float* PICTOREL_RESTRICT pDst, int dstStep,
                                                   int width, int height, float borderValue,
                                                   unsigned char* pBuffer)
{
    // This is the primitive behind FilterLowpassBorder3x3_32f_C1R with other border arguments:
    // pixels outside the region count as borderValue instead of repeating the nearest edge pixel.
    // At a corner, a centred 3x3 mask has four positions inside the image and five outside, so
    // five of the nine inputs are borderValue.
    return ok(ippiFilterLowpassBorder_32f_C1R(pSrc, srcStep, pDst, dstStep, IppiSize{width, height},
                                              ippMskSize3x3, ippBorderConst, borderValue, pBuffer));
}
// The buffer comes from FilterLowpassGetBufferSize5x5_32f_C1R; the answer of the 3x3 query was
// computed for another mask and does not carry over.
bool Pictorel::FilterLowpassBorderConst5x5_32f_C1R(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                                   float* PICTOREL_RESTRICT pDst, int dstStep,
                                                   int width, int height, float borderValue,
                                                   unsigned char* pBuffer)
{
    // The wider mask lets borderValue reach two pixels into the result instead of one. At a corner
    // only 3 x 3 = 9 of the 25 positions lie inside the image, so the other 16 inputs are
    // borderValue.
    return ok(ippiFilterLowpassBorder_32f_C1R(pSrc, srcStep, pDst, dstStep, IppiSize{width, height},
                                              ippMskSize5x5, ippBorderConst, borderValue, pBuffer));
}

// Kernel size and sigma are run-time arguments here, which is why this member stands outside the
// 3x3 and 5x5 macros. The steps are distances between rows in bytes, not pixels: a row of 100
// floats needs a step of at least 400. Pass the kernelSize that was given to
// FilterGaussGetBufferSize_32f_C1.
bool Pictorel::FilterGaussBorder_32f_C1R(const float* PICTOREL_RESTRICT pSrc, int srcStep,
                                         float* PICTOREL_RESTRICT pDst, int dstStep, int width,
                                         int height, int kernelSize, float sigma,
                                         unsigned char* pBuffer)
{
    // Replicated borders take their values from the image's own edge, so 0.0f only fills the
    // parameter that a constant border would use. Changing it alone would not alter the result.
    return ok(ippiFilterGaussBorder_32f_C1R(pSrc, srcStep, pDst, dstStep, IppiSize{width, height},
                                            kernelSize, sigma, ippBorderRepl, 0.0f, pBuffer));
}
