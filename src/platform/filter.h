// Neighbourhood filters: convolution with a caller's kernel, the fixed 3x3
// and 5x5 masks, and the bordered filters that supply the neighbours outside
// the image themselves.
//
// Kernel filters (ippiFilter_*R with an int kernel and a divisor,
// ippiFilter_32f_*R and ippiFilter32f_*R with a float kernel): for the
// destination pixel (x, y), per channel,
//   sum over j < kernelSize.height, i < kernelSize.width of
//     pKernel[j * kernelSize.width + i] * src(x + anchor.x - i, y + anchor.y - j)
// (the kernel applied rotated by half a turn), read from the caller's source
// around the region. Int kernels sum exactly and divide by the divisor as an
// exact rational; float kernels sum in float in the kernel's storage order,
// one product at a time. Integer results round to nearest, ties to even, and
// saturate (NaN gives 0).
//
// Fixed masks (ippiFilterLaplace, Hipass, Lowpass, Gauss, SobelCross):
//   out(x, y) = sum over i, j in [-r, r] of c[j][i] * src(x + i, y + j),
// r = 1 for ippMskSize3x3 and 2 for ippMskSize5x5, read from r pixels of the
// caller's margin on every side of the region. With s3 = (1 2 1),
// s5 = (1 4 6 4 1), d3 = (-1 0 1), d5 = (-1 -2 0 2 1), e3 = (1 -2 1),
// e5 = (1 0 -2 0 1):
//   Laplace    3x3 -1 around 8; 5x5 the table in the kernel source
//   Hipass     3x3 the Laplace table; 5x5 -1 around 24
//   Lowpass    the box average
//   Gauss      s[j] * s[i] / 16 (3x3) or / 256 (5x5)
//   SobelHoriz d[j] * s[i] (+d/dy, rows grow downward)
//   SobelVert  -s[j] * d[i]; SobelNegVert s[j] * d[i] (+d/dx)
//   SobelCross -d[j] * d[i]
//   Laplacian  e[j] * s[i] + s[j] * e[i]
// Integer images sum exactly and round the quotient to nearest; float images
// sum the products of the non-zero cells in float in raster order (the box:
// the plain sum times the float nearest 1/9 or 1/25).
//
// Bordered filters (32f, one channel): the same tables over the image framed
// by its replicated edge pixels (ippBorderRepl) or by borderValue
// (ippBorderConst); nothing outside the region is read. The Gaussian has
// kernelSize taps g_k = exp(-k^2 / (2 sigma^2)), k = -r..r, normalised to sum
// 1 in double and rounded to float; it sums the rows of each column first,
// then those column sums along the row, each in order k = -r..r, over an
// image framed by replicated edges. The work buffer holds at least the bytes
// its query reports, wherever it starts.
//
// Statuses, in this order, nothing written unless 0: a null pointer (-8); a
// side of the region or the kernel below 1, or a work buffer that would not
// fit an int (-6); a step below 1 or shorter than the row it holds (the
// kernel filters' source: width + kernel width - 1 pixels; the fixed masks':
// width + 2r) (-14); a bordered lowpass step that is not a multiple of 4
// (-108); a divisor of 0 (-51); a mask code other than 33 or 55 (-33); a bad
// border type, a kernelSize below 3 or even, a sigma that is not finite and
// above 0, an int kernel whose exact sum could pass 2^62 (-5).
#pragma once

#include "platform/dispatch.h"

// ---- kernel filters ---------------------------------------------------------
#define PICTOREL_DECLARE_FILTER(name, T, K, ...)                                               \
    PICTOREL_KERNEL(IppStatus, name,                                                           \
                    (const T* __restrict pSrc, int srcStep, T* __restrict pDst, int dstStep,   \
                     IppiSize dstRoiSize, const K* pKernel, IppiSize kernelSize,                \
                     IppiPoint anchor __VA_ARGS__))

PICTOREL_DECLARE_FILTER(ippiFilter_8u_C1R, Ipp8u, Ipp32s, , int divisor);
PICTOREL_DECLARE_FILTER(ippiFilter_8u_C3R, Ipp8u, Ipp32s, , int divisor);
PICTOREL_DECLARE_FILTER(ippiFilter_8u_C4R, Ipp8u, Ipp32s, , int divisor);
PICTOREL_DECLARE_FILTER(ippiFilter_16u_C1R, Ipp16u, Ipp32s, , int divisor);
PICTOREL_DECLARE_FILTER(ippiFilter_32f_C1R, Ipp32f, Ipp32f);
PICTOREL_DECLARE_FILTER(ippiFilter_32f_C3R, Ipp32f, Ipp32f);
PICTOREL_DECLARE_FILTER(ippiFilter32f_8u_C1R, Ipp8u, Ipp32f);
PICTOREL_DECLARE_FILTER(ippiFilter32f_8u_C3R, Ipp8u, Ipp32f);
PICTOREL_DECLARE_FILTER(ippiFilter32f_8u_C4R, Ipp8u, Ipp32f);
PICTOREL_DECLARE_FILTER(ippiFilter32f_16u_C1R, Ipp16u, Ipp32f);

#undef PICTOREL_DECLARE_FILTER

// ---- fixed masks ----------------------------------------------------------------
#define PICTOREL_DECLARE_FIXED(name, T)                                                        \
    PICTOREL_KERNEL(IppStatus, name,                                                           \
                    (const T* __restrict pSrc, int srcStep, T* __restrict pDst, int dstStep,   \
                     IppiSize dstRoiSize, IppiMaskSize mask))

PICTOREL_DECLARE_FIXED(ippiFilterLaplace_32f_C1R, Ipp32f);
PICTOREL_DECLARE_FIXED(ippiFilterHipass_32f_C1R, Ipp32f);
PICTOREL_DECLARE_FIXED(ippiFilterLowpass_16u_C1R, Ipp16u);
PICTOREL_DECLARE_FIXED(ippiFilterLowpass_8u_C3R, Ipp8u);
PICTOREL_DECLARE_FIXED(ippiFilterLowpass_32f_C1R, Ipp32f);
PICTOREL_DECLARE_FIXED(ippiFilterLowpass_32f_C3R, Ipp32f);
PICTOREL_DECLARE_FIXED(ippiFilterGauss_16u_C1R, Ipp16u);
PICTOREL_DECLARE_FIXED(ippiFilterSobelCross_32f_C1R, Ipp32f);

#undef PICTOREL_DECLARE_FIXED

// ---- bordered filters and their work-buffer queries -----------------------------
// Bytes of work buffer: with m = 3 or 5 and P = width + m - 1 rounded up to
// a multiple of 16, 64 + 4 (m + 1) P; for the Gaussian, with P = width +
// kernelSize - 1 and K = kernelSize each rounded up to 16, 64 + 4 (2P + K).
#define PICTOREL_DECLARE_BORDERED(name)                                                        \
    PICTOREL_KERNEL(IppStatus, ippiFilter##name##Border_32f_C1R,                               \
                    (const Ipp32f* __restrict pSrc, int srcStep, Ipp32f* __restrict pDst,      \
                     int dstStep, IppiSize roiSize, IppiMaskSize mask, IppiBorderType borderType, \
                     Ipp32f borderValue, Ipp8u* pBuffer));                                     \
    PICTOREL_KERNEL(IppStatus, ippiFilter##name##GetBufferSize_32f_C1R,                        \
                    (IppiSize roiSize, IppiMaskSize mask, int* pBufferSize))

PICTOREL_DECLARE_BORDERED(Laplacian);
PICTOREL_DECLARE_BORDERED(Lowpass);
PICTOREL_DECLARE_BORDERED(SobelHoriz);
PICTOREL_DECLARE_BORDERED(SobelVert);
PICTOREL_DECLARE_BORDERED(SobelNegVert);

#undef PICTOREL_DECLARE_BORDERED

PICTOREL_KERNEL(IppStatus, ippiFilterGaussBorder_32f_C1R,
                (const Ipp32f* __restrict pSrc, int srcStep, Ipp32f* __restrict pDst, int dstStep,
                 IppiSize roiSize, int kernelSize, Ipp32f sigma, IppiBorderType borderType,
                 Ipp32f borderValue, Ipp8u* pBuffer));
PICTOREL_KERNEL(IppStatus, ippiFilterGaussGetBufferSize_32f_C1R,
                (IppiSize roiSize, int kernelSize, int* pBufferSize));
