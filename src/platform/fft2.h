// Two-dimensional real FFT of W x H = 2^orderX x 2^orderY images,
// 1 <= orderX, orderY <= 28, into the packed spectrum layout RCPack2D.
//
//     F(u, v) = sum_{x,y} f(x, y) exp(-2 pi i (u x / W + v y / H))
//
// RCPack2D, P[y][x] the float at row y, column x (/2 is integer division):
//  - column 0: P[0][0] = Re F(0,0); for 1 <= v <= (H-1)/2, P[2v-1][0] =
//    Re F(0,v) and P[2v][0] = Im F(0,v); for an even H, P[H-1][0] =
//    Re F(0,H/2);
//  - for an even W, column W-1 holds F(W/2, v) in the same way;
//  - for 1 <= u <= (W-1)/2 and every v: P[v][2u-1] = Re F(u,v),
//    P[v][2u] = Im F(u,v).
// Every other frequency is conj F((W-u) mod W, (H-v) mod H).
//
// Algorithm, on the 1-D engine of fft.h: each row takes the real FFT in
// Pack form; then columns 0 and W-1 take real FFTs in Pack form down the
// column and each column pair 2u-1, 2u a complex FFT of length H, gathered
// in blocks of pairs. The inverse runs the same steps backwards. With the
// flag IPP_FFT_DIV_INV_BY_N the forward transform is unscaled and the
// inverse divides by W H (each 1-D transform scaled as the flag says).
//
// Memory: the plan is built at pSpec, in caller memory of the
// queried size, with the three 1-D plans after it; its initialisation needs no buffer (size 0); the transforms need a
// work buffer of the queried size (at least 1 byte). Byte counts are
// computed in 64 bits; a size that does not fit an int is refused with
// ippStsSizeErr.
//
// Statuses, nothing written: ippStsNullPtrErr (a null pointer,
// plan or work buffer), ippStsFftOrderErr (an order outside
// 1..28; the complex column transform stops at 27), ippStsFftFlagErr (a
// flag other than the four of fft.h), ippStsContextMatchErr (a
// plan not built by ippiFFTInit_R_32f), ippStsStepErr (a step
// below 4 * 2^orderX).
#pragma once

#include <cstdint>

#include "platform/fft.h"

struct IppiFFTSpec_R_32f {
    std::uint32_t magic;  // kFft2SpecMagic once built
    int orderX;
    int orderY;
    int flag;
    int workBytes;  // bytes of work buffer the transforms use
    // Byte offsets from the header of the 1-D plans: the rows' real plan and
    // the columns' real and complex plans.
    std::int64_t rowPlan;
    std::int64_t columnRealPlan;
    std::int64_t columnComplexPlan;
};

inline constexpr std::uint32_t kFft2SpecMagic = 0x32464654u;  // "2FFT"
inline constexpr int kFft2MaxOrder = 28;

IppStatus ippiFFTGetSize_R_32f(int orderX, int orderY, int flag, IppHintAlgorithm hint,
                               int* pSpecSize, int* pSizeInit, int* pSizeBuf);
IppStatus ippiFFTInit_R_32f(int orderX, int orderY, int flag, IppHintAlgorithm hint,
                            IppiFFTSpec_R_32f* pSpec, Ipp8u* pMemInit);
IppStatus ippiFFTFwd_RToPack_32f_C1R(const Ipp32f* pSrc, int srcStep, Ipp32f* pDst, int dstStep,
                                     const IppiFFTSpec_R_32f* pSpec, Ipp8u* pBuffer);
IppStatus ippiFFTInv_PackToR_32f_C1R(const Ipp32f* pSrc, int srcStep, Ipp32f* pDst, int dstStep,
                                     const IppiFFTSpec_R_32f* pSpec, Ipp8u* pBuffer);
