// Colour conversions of 8u images and the colour twist.
//
// Every conversion is exact integer arithmetic on the 8-bit values: each
// output is an integer linear form of the pixel's three inputs plus an
// offset, divided by the form's denominator, rounded once to nearest (an
// exact tie to even) and saturated to 0..255.
//
// YCbCr (ITU-R BT.601, studio range):
//   Y  = 16  + ( 65481 R + 128553 G +  24966 B) / 255000
//   Cb = 128 + (-37797 R -  74203 G + 112000 B) / 255000
//   Cr = 128 + (112000 R -  93786 G -  18214 B) / 255000
//   R = (1164 (Y - 16)                  + 1596 (Cr - 128)) / 1000
//   G = (1164 (Y - 16) -  392 (Cb - 128) - 813 (Cr - 128)) / 1000
//   B = (1164 (Y - 16) + 2017 (Cb - 128)                 ) / 1000
// YUV (analogue YUV, full-range Y, U and V centred on 128):
//   Y = (299 R + 587 G + 114 B) / 1000
//   U = 128 + (-147 R - 289 G + 436 B) / 1000
//   V = 128 + ( 615 R - 515 G - 100 B) / 1000
//   R = (1000 Y                  + 1140 (V - 128)) / 1000
//   G = (1000 Y -  395 (U - 128) -  581 (V - 128)) / 1000
//   B = (1000 Y + 2032 (U - 128)                 ) / 1000
//
// YUV 4:2:2 (C2): each pixel pair is the bytes Y0, U, Y1, V. Encoding gives
// each pixel its own Y and the pair the rounded average of the two pixels'
// U (and V) forms; decoding gives both pixels the pair's U and V. YUV 4:2:0
// (P3): planes Y (step width), U and V (step width / 2, half the height);
// pixel (x, y) takes the U and V samples (x / 2, y / 2). RGB is written with
// the step 3 x width.
//
// An odd width of the 4:2:2 and 4:2:0 images (or odd height of 4:2:0):
// the largest even part is converted, the last column (row) is left
// unwritten and the warning ippStsDoubleSize is returned.
//
// AC4 forms neither read nor write the fourth channel.
//
// The colour twist: output c = t[c][0] s0 + t[c][1] s1 + t[c][2] s2 + t[c][3]
// in double, in that order, rounded to nearest (ties to even), saturated to
// 0..255, NaN giving 0.
//
// Statuses, before anything is written: ippStsNullPtrErr for a null pointer
// (a plane pointer or the matrix too), ippStsSizeErr for a side below 1,
// ippStsStepErr for a step below 1 or shorter than a row.
#pragma once

#include "platform/dispatch.h"

#define PICTOREL_DECLARE_COLOUR(name)                                                          \
    PICTOREL_KERNEL(IppStatus, name,                                                           \
                    (const Ipp8u* __restrict pSrc, int srcStep, Ipp8u* __restrict pDst,        \
                     int dstStep, IppiSize roiSize))

PICTOREL_DECLARE_COLOUR(ippiYUV422ToRGB_8u_C2C3R);
PICTOREL_DECLARE_COLOUR(ippiRGBToYUV422_8u_C3C2R);
PICTOREL_DECLARE_COLOUR(ippiYCbCrToRGB_8u_C3R);
PICTOREL_DECLARE_COLOUR(ippiYCbCrToRGB_8u_AC4R);
PICTOREL_DECLARE_COLOUR(ippiRGBToYCbCr_8u_C3R);
PICTOREL_DECLARE_COLOUR(ippiRGBToYCbCr_8u_AC4R);

#undef PICTOREL_DECLARE_COLOUR

PICTOREL_KERNEL(IppStatus, ippiYUV420ToRGB_8u_P3C3,
                (const Ipp8u* const pSrc[3], Ipp8u* pDst, IppiSize imgSize));

PICTOREL_KERNEL(IppStatus, ippiColorTwist32f_8u_C3R,
                (const Ipp8u* __restrict pSrc, int srcStep, Ipp8u* __restrict pDst, int dstStep,
                 IppiSize roiSize, const Ipp32f twist[3][4]));
PICTOREL_KERNEL(IppStatus, ippiColorTwist32f_8u_AC4R,
                (const Ipp8u* __restrict pSrc, int srcStep, Ipp8u* __restrict pDst, int dstStep,
                 IppiSize roiSize, const Ipp32f twist[3][4]));
