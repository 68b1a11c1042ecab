// Colour conversions and the colour twist (see platform/colour.h).
//
// One converter serves the four 3x3-plus-offset conversions: a form is nine
// integer coefficients, three offsets and a denominator, fixed at compile
// time, and every output is the exact integer numerator rounded once. The
// 4:2:2 packer and unpacker and the 4:2:0 decoder reuse its pixel step.
#include "platform/kernels/kernel.h"

#include "platform/colour.h"
#include "platform/saturate.h"

namespace PICTOREL_ISA_NAMESPACE {
namespace {

using namespace pictorel::platform;

// out[c] = (k[c][0] a + k[c][1] b + k[c][2] c + o[c]) / den, rounded.
struct Form {
    int k[3][3];
    int o[3];
    int den;
};

constexpr Form kRgbToYCbCr{{{65481, 128553, 24966}, {-37797, -74203, 112000}, {112000, -93786, -18214}},
                           {16 * 255000, 128 * 255000, 128 * 255000},
                           255000};
constexpr Form kYCbCrToRgb{{{1164, 0, 1596}, {1164, -392, -813}, {1164, 2017, 0}},
                           {-1164 * 16 - 1596 * 128, -1164 * 16 + 392 * 128 + 813 * 128, -1164 * 16 - 2017 * 128},
                           1000};
constexpr Form kRgbToYuv{{{299, 587, 114}, {-147, -289, 436}, {615, -515, -100}}, {0, 128 * 1000, 128 * 1000}, 1000};
constexpr Form kYuvToRgb{{{1000, 0, 1140}, {1000, -395, -581}, {1000, 2032, 0}},
                         {-1140 * 128, 395 * 128 + 581 * 128, -2032 * 128},
                         1000};

// n / D rounded to nearest, an exact tie to even, saturated to 0..255. A
// negative n gives 0 whatever it is (it rounds to 0 or below), so it is
// clamped first, and the division is of a non-negative number.
template <int D>
constexpr Ipp8u roundDivSaturate(std::int32_t n) noexcept
{
    static_assert(D > 0 && D % 2 == 0, "an even positive denominator");
    const std::uint32_t u = static_cast<std::uint32_t>(n < 0 ? 0 : (n > 256 * D ? 256 * D : n));
    const std::uint32_t q = u / D;
    const std::uint32_t twice = 2 * (u - q * D);
    const std::uint32_t up = static_cast<std::uint32_t>(twice > D) | (static_cast<std::uint32_t>(twice == D) & q);
    const std::uint32_t v = q + (up & 1u);
    return static_cast<Ipp8u>(v > 255 ? 255 : v);
}

template <const Form& F>
constexpr std::int32_t numerator(int c, std::int32_t a, std::int32_t b, std::int32_t d) noexcept
{
    return F.k[c][0] * a + F.k[c][1] * b + F.k[c][2] * d + F.o[c];
}

template <const Form& F>
inline void convertPixel(std::int32_t a, std::int32_t b, std::int32_t c, Ipp8u* __restrict out) noexcept
{
    out[0] = roundDivSaturate<F.den>(numerator<F>(0, a, b, c));
    out[1] = roundDivSaturate<F.den>(numerator<F>(1, a, b, c));
    out[2] = roundDivSaturate<F.den>(numerator<F>(2, a, b, c));
}

// Pixels of SC channels into pixels of DC channels; only the first three
// channels are read and written.
template <const Form& F, int SC, int DC>
void convertRow(const Ipp8u* __restrict s, Ipp8u* __restrict d, std::ptrdiff_t width)
{
    for (std::ptrdiff_t i = 0; i < width; ++i) convertPixel<F>(s[i * SC], s[i * SC + 1], s[i * SC + 2], d + i * DC);
}

template <const Form& F, int SC, int DC>
IppStatus convertImage(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roi)
{
    if (const IppStatus st = checkImages(pSrc, srcStep, pDst, dstStep, roi, SC, DC); st != ippStsNoErr) return st;
    const PixelRuns runs = pixelRuns(roi, ImageRows{srcStep, SC}, ImageRows{dstStep, DC});
    for (int r = 0; r < runs.count; ++r) convertRow<F, SC, DC>(rowAt(pSrc, srcStep, r), rowAt(pDst, dstStep, r), runs.pixels);
    return ippStsNoErr;
}

// 4:2:2: `pairs` pixel pairs Y0 U Y1 V to or from two RGB pixels.
void unpackRow(const Ipp8u* __restrict s, Ipp8u* __restrict d, std::ptrdiff_t pairs)
{
    for (std::ptrdiff_t p = 0; p < pairs; ++p) {
        const std::int32_t u = s[4 * p + 1], v = s[4 * p + 3];
        convertPixel<kYuvToRgb>(s[4 * p], u, v, d + 6 * p);
        convertPixel<kYuvToRgb>(s[4 * p + 2], u, v, d + 6 * p + 3);
    }
}
void packRow(const Ipp8u* __restrict s, Ipp8u* __restrict d, std::ptrdiff_t pairs)
{
    constexpr const Form& F = kRgbToYuv;
    for (std::ptrdiff_t p = 0; p < pairs; ++p) {
        const Ipp8u* a = s + 6 * p;
        const Ipp8u* b = a + 3;
        d[4 * p] = roundDivSaturate<F.den>(numerator<F>(0, a[0], a[1], a[2]));
        d[4 * p + 1] = roundDivSaturate<2 * F.den>(numerator<F>(1, a[0], a[1], a[2]) + numerator<F>(1, b[0], b[1], b[2]));
        d[4 * p + 2] = roundDivSaturate<F.den>(numerator<F>(0, b[0], b[1], b[2]));
        d[4 * p + 3] = roundDivSaturate<2 * F.den>(numerator<F>(2, a[0], a[1], a[2]) + numerator<F>(2, b[0], b[1], b[2]));
    }
}

// Runs row(src, dst, pairs) over the rows of a 4:2:2 conversion; an odd
// width leaves the last column and gives the warning.
template <int SrcBytes, int DstBytes, class Row>
IppStatus pairImage(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roi, Row row)
{
    if (const IppStatus st = checkImages(pSrc, srcStep, pDst, dstStep, roi, SrcBytes, DstBytes); st != ippStsNoErr)
        return st;
    const std::ptrdiff_t pairs = roi.width / 2;
    for (int r = 0; r < roi.height; ++r) row(rowAt(pSrc, srcStep, r), rowAt(pDst, dstStep, r), pairs);
    return roi.width % 2 != 0 ? ippStsDoubleSize : ippStsNoErr;
}

// 4:2:0 rows of the even part: pixel x takes the chroma samples x / 2.
void decode420Row(const Ipp8u* __restrict y, const Ipp8u* __restrict u, const Ipp8u* __restrict v, Ipp8u* __restrict d,
                  std::ptrdiff_t pairs)
{
    for (std::ptrdiff_t p = 0; p < pairs; ++p) {
        convertPixel<kYuvToRgb>(y[2 * p], u[p], v[p], d + 6 * p);
        convertPixel<kYuvToRgb>(y[2 * p + 1], u[p], v[p], d + 6 * p + 3);
    }
}

// The twist in double, left to right; SC channels per pixel, the first
// three read and written.
template <int C>
void twistRow(const Ipp8u* __restrict s, Ipp8u* __restrict d, std::ptrdiff_t width, const double (&t)[3][4])
{
    for (std::ptrdiff_t i = 0; i < width; ++i) {
        const double s0 = s[i * C], s1 = s[i * C + 1], s2 = s[i * C + 2];
        for (int c = 0; c < 3; ++c)
            d[i * C + c] = roundSaturate<Ipp8u>(t[c][0] * s0 + t[c][1] * s1 + t[c][2] * s2 + t[c][3]);
    }
}

template <int C>
IppStatus twistImage(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roi, const Ipp32f twist[3][4])
{
    if (const IppStatus st = checkImagesConstant(pSrc, srcStep, twist, pDst, dstStep, roi, C, C); st != ippStsNoErr)
        return st;
    double t[3][4];
    for (int c = 0; c < 3; ++c)
        for (int j = 0; j < 4; ++j) t[c][j] = twist[c][j];
    const PixelRuns runs = pixelRuns(roi, ImageRows{srcStep, C}, ImageRows{dstStep, C});
    for (int r = 0; r < runs.count; ++r) twistRow<C>(rowAt(pSrc, srcStep, r), rowAt(pDst, dstStep, r), runs.pixels, t);
    return ippStsNoErr;
}

}  // namespace

IppStatus ippiRGBToYCbCr_8u_C3R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roi)
{
    return convertImage<kRgbToYCbCr, 3, 3>(pSrc, srcStep, pDst, dstStep, roi);
}
IppStatus ippiRGBToYCbCr_8u_AC4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roi)
{
    return convertImage<kRgbToYCbCr, 4, 4>(pSrc, srcStep, pDst, dstStep, roi);
}
IppStatus ippiYCbCrToRGB_8u_C3R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roi)
{
    return convertImage<kYCbCrToRgb, 3, 3>(pSrc, srcStep, pDst, dstStep, roi);
}
IppStatus ippiYCbCrToRGB_8u_AC4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roi)
{
    return convertImage<kYCbCrToRgb, 4, 4>(pSrc, srcStep, pDst, dstStep, roi);
}

IppStatus ippiYUV422ToRGB_8u_C2C3R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roi)
{
    return pairImage<2, 3>(pSrc, srcStep, pDst, dstStep, roi, unpackRow);
}
IppStatus ippiRGBToYUV422_8u_C3C2R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roi)
{
    return pairImage<3, 2>(pSrc, srcStep, pDst, dstStep, roi, packRow);
}

IppStatus ippiYUV420ToRGB_8u_P3C3(const Ipp8u* const pSrc[3], Ipp8u* pDst, IppiSize size)
{
    if (pSrc == nullptr || pSrc[0] == nullptr || pSrc[1] == nullptr || pSrc[2] == nullptr || pDst == nullptr)
        return ippStsNullPtrErr;
    if (!sizeOk(size)) return ippStsSizeErr;
    const std::ptrdiff_t w = size.width, chromaStep = w / 2, dstStep = 3 * w;
    const int evenRows = size.height & ~1;
    for (int r = 0; r < evenRows; ++r) {
        const std::ptrdiff_t c = (r / 2) * chromaStep;
        decode420Row(pSrc[0] + r * w, pSrc[1] + c, pSrc[2] + c, pDst + r * dstStep, w / 2);
    }
    return size.width % 2 != 0 || size.height % 2 != 0 ? ippStsDoubleSize : ippStsNoErr;
}

IppStatus ippiColorTwist32f_8u_C3R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roi,
                                   const Ipp32f twist[3][4])
{
    return twistImage<3>(pSrc, srcStep, pDst, dstStep, roi, twist);
}
IppStatus ippiColorTwist32f_8u_AC4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roi,
                                    const Ipp32f twist[3][4])
{
    return twistImage<4>(pSrc, srcStep, pDst, dstStep, roi, twist);
}

}  // namespace PICTOREL_ISA_NAMESPACE
