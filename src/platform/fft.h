// Real FFT of lengths N = 2^order, 0 <= order <= 28 (and, at the end, the
// complex FFT on split arrays that it is built on).
//
// The forward transform computes the unscaled discrete Fourier transform
//     X[k] = sum_{j=0}^{N-1} x[j] exp(-2 pi i j k / N)
// of a real signal; the inverse computes
//     x[j] = sum_{k=0}^{N-1} X[k] exp(+2 pi i j k / N)
// from the non-redundant half of a conjugate-symmetric spectrum. The flag of
// the plan scales one or both (IPP_FFT_DIV_*).
//
// Spectrum layouts of the non-redundant half X[0..N/2]:
//  - CCS:  N + 2 floats  Re0, Im0 (= 0), Re1, Im1, ..., Re(N/2), Im(N/2) (= 0)
//          (for N = 1 the two floats Re0, Im0);
//  - Pack: N floats      Re0, Re1, Im1, ..., Re(N/2-1), Im(N/2-1), Re(N/2)
//          (for N = 1 just Re0, for N = 2 Re0, Re1).
// The inverse transforms ignore the imaginary parts of X[0] and X[N/2].
//
// Algorithm: the N real samples are read as N/2 complex values
// z[j] = x[2j] + i x[2j+1]; a radix-4 Stockham transform (with one radix-2
// stage when log2(N/2) is odd) computes Z = DFT(z) in split real/imaginary
// arrays, and a post-pass separates the spectra of the even and odd samples:
//     X[k] = (Z[k] + conj Z[N/2-k]) / 2 - i W^k (Z[k] - conj Z[N/2-k]) / 2,
// W = exp(-2 pi i / N). The inverse runs the same steps backwards. Twiddle
// factors are computed in double precision (exact at multiples of N/8) and
// rounded once to float when the plan is built.
//
// Memory: the plan (twiddle tables) is built into caller memory of
// the size ippsFFTGetSize_R_32f reports, at the first 64-byte aligned address
// of it; the transforms use a caller work buffer of the reported size (a null
// buffer makes the transform allocate one for the call). Source and
// destination must not overlap.
#pragma once

#include <cstdint>

#include "platform/dispatch.h"
#include "platform/types.h"

// Normalisation flags of the transforms.
enum : int {
    IPP_FFT_DIV_FWD_BY_N = 1,  // forward scaled by 1/N, inverse unscaled
    IPP_FFT_DIV_INV_BY_N = 2,  // forward unscaled, inverse scaled by 1/N
    IPP_FFT_DIV_BY_SQRTN = 4,  // both scaled by 1/sqrt(N)
    IPP_FFT_NODIV_BY_ANY = 8,  // neither scaled
};

inline constexpr int kFftMaxOrder = 28;

// The prepared transform. The tables follow the header in the same memory;
// offsets are in bytes from the header's address.
struct IppsFFTSpec_R_32f {
    std::uint32_t magic;     // kFftSpecMagic once built
    int order;
    int flag;
    int hint;
    float forwardScale;
    float inverseScale;
    int complexLength;       // M: the complex transform's length (N / 2 for the real, 0 for N = 1)
    int radix4Stages;        // radix-4 stages of the complex transform
    int radix2Stage;         // 1 when a final radix-2 stage completes it
    int workBytes;           // bytes of work buffer the transforms use
    // Per radix-4 stage t (transform length n = M / 4^t, m = n / 4): six
    // tables of m floats, Re and Im of W_n^p, W_n^2p, W_n^3p for p < m.
    std::int64_t stageTwiddles[14];
    // Real transform: Re and Im of exp(-2 pi i k / N) for k = 0..M/2, two tables.
    std::int64_t realTwiddles;
    std::int64_t realTwiddleStride;  // floats from the Re table to the Im table
};

inline constexpr std::uint32_t kFftSpecMagic = 0x52464654u;         // "RFFT"
inline constexpr std::uint32_t kFftComplexSpecMagic = 0x43464654u;  // "CFFT"
inline constexpr int kFftComplexMaxOrder = 27;

// The prepared complex transform (the same tables, without the real ones).
struct IppsFFTSpec_C_32f {
    IppsFFTSpec_R_32f core;
};

// Sizes in bytes of the plan, of the buffer its initialisation
// needs (0: none) and of the transforms' work buffer (0: none). Refused:
// a null pointer (ippStsNullPtrErr), an order outside 0..28
// (ippStsFftOrderErr), a flag other than the four above (ippStsFftFlagErr);
// a refused query writes none of the sizes. The hint does not change the
// algorithm.
IppStatus ippsFFTGetSize_R_32f(int order, int flag, IppHintAlgorithm hint, int* pSpecSize,
                               int* pSpecBufferSize, int* pBufferSize);

// Builds the plan in pSpec (of the queried size) and writes its
// address, the first 64-byte aligned address of pSpec, to *ppFFTSpec.
// pSpecBuffer may be null (no initialisation buffer is needed). Refuses as
// the size query, and a null ppFFTSpec or pSpec; then *ppFFTSpec is not
// written.
IppStatus ippsFFTInit_R_32f(IppsFFTSpec_R_32f** ppFFTSpec, int order, int flag,
                            IppHintAlgorithm hint, Ipp8u* pSpec, Ipp8u* pSpecBuffer);

// Transforms. pSrc and pDst hold the layouts above (N reals; N + 2 floats
// of CCS; N floats of Pack). Refused: a null pSrc, pDst or pFFTSpec
// (ippStsNullPtrErr), a plan that was not built by
// ippsFFTInit_R_32f (ippStsContextMatchErr), a null work buffer whose
// temporary cannot be allocated (ippStsMemAllocErr).
#define PICTOREL_DECLARE_REAL_FFT(name)                                                     \
    PICTOREL_KERNEL(IppStatus, name,                                                          \
                    (const Ipp32f* __restrict pSrc, Ipp32f* __restrict pDst,                  \
                     const IppsFFTSpec_R_32f* pFFTSpec, Ipp8u* pBuffer))

PICTOREL_DECLARE_REAL_FFT(ippsFFTFwd_RToCCS_32f);
PICTOREL_DECLARE_REAL_FFT(ippsFFTFwd_RToPack_32f);
PICTOREL_DECLARE_REAL_FFT(ippsFFTInv_CCSToR_32f);
PICTOREL_DECLARE_REAL_FFT(ippsFFTInv_PackToR_32f);

#undef PICTOREL_DECLARE_REAL_FFT

// Expands the first lenDst / 2 + 1 values of a CCS spectrum into the full
// conjugate-symmetric spectrum of lenDst values:
//     pDst[k] = pSrc[k]                  for k <= lenDst / 2,
//     pDst[k] = conj(pSrc[lenDst - k])   for lenDst / 2 < k < lenDst.
PICTOREL_KERNEL(IppStatus, ippsConjCcs_32fc,
                (const Ipp32fc* __restrict pSrc, Ipp32fc* __restrict pDst, int lenDst));

// pDst[k] = pSrc[k].re^2 + pSrc[k].im^2 for k < len.
PICTOREL_KERNEL(IppStatus, ippsPowerSpectr_32fc,
                (const Ipp32fc* __restrict pSrc, Ipp32f* __restrict pDst, int len));

// Complex FFT of lengths L = 2^order, 0 <= order <= 27, on split arrays:
//     forward  Y[k] = sum_{j<L} x[j] exp(-2 pi i j k / L),
//     inverse  x[j] = sum_{k<L} Y[k] exp(+2 pi i j k / L),
// scaled as the flag says. The radix-4 Stockham transform of the real FFT
// runs on the caller's arrays directly: the source is read by the first
// stage, the destination receives the last, and the work buffer holds the
// values in between. The size query, initialisation and statuses are those
// of the real transform, with orders up to 27; sources and destinations
// must not overlap.
IppStatus ippsFFTGetSize_C_32f(int order, int flag, IppHintAlgorithm hint, int* pSpecSize,
                               int* pSpecBufferSize, int* pBufferSize);
IppStatus ippsFFTInit_C_32f(IppsFFTSpec_C_32f** ppFFTSpec, int order, int flag,
                            IppHintAlgorithm hint, Ipp8u* pSpec, Ipp8u* pSpecBuffer);

#define PICTOREL_DECLARE_COMPLEX_FFT(name)                                                  \
    PICTOREL_KERNEL(IppStatus, name,                                                          \
                    (const Ipp32f* __restrict pSrcRe, const Ipp32f* __restrict pSrcIm,        \
                     Ipp32f* __restrict pDstRe, Ipp32f* __restrict pDstIm,                    \
                     const IppsFFTSpec_C_32f* pFFTSpec, Ipp8u* pBuffer))

PICTOREL_DECLARE_COMPLEX_FFT(ippsFFTFwd_CToC_32f);
PICTOREL_DECLARE_COMPLEX_FFT(ippsFFTInv_CToC_32f);

#undef PICTOREL_DECLARE_COMPLEX_FFT
