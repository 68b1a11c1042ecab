// Wiener filter (see platform/wiener.h). Per destination row the work buffer
// holds, for each of the width + maskWidth - 1 source columns the row's
// windows cover, the sum of the window's rows and of their squares, in
// double; each window's mean and variance come from maskWidth of those.
#include "platform/kernels/kernel.h"

#include "platform/wiener.h"

namespace PICTOREL_ISA_NAMESPACE {
namespace {

using namespace pictorel::platform;

// Filters a float image by pulling each pixel towards the mean of its window, fully where the
// window's variance does not exceed the noise level and less as the variance grows. The caller
// first asks for the buffer size and then supplies the buffer, which the filter splits into the
// two column arrays of Windows. Windows::row refills those arrays for one row and hands each
// pixel's mean and variance to a callback. A noise level of zero adds an earlier pass over the
// whole image to estimate it.
constexpr std::int64_t wienerBufferBytes(int width, int maskWidth, int channels)
{
    // Two doubles per column make 16 bytes, and the extra 64 leave room for aligning the start. A
    // width of 100 with a mask width of 3 and one channel needs 64 + 16 * 102 = 1696 bytes.
    return 64 + 16 * std::int64_t{channels} * (std::int64_t{width} + maskWidth - 1);
}

// Owns nothing. Although row is const, it overwrites sums and squares, so two calls must not run
// at once on the same arrays.
struct Windows {
    const Ipp32f* src;
    int srcStep;
    IppiSize roi, mask;
    IppiPoint anchor;
    double* sums;     // width + maskWidth - 1 column sums
    double* squares;  // and sums of squares

    // f(x, mean, variance) for every pixel of row y.
    template <class F>
    void row(int y, F f) const
    {
        const std::ptrdiff_t span = std::ptrdiff_t{roi.width} + mask.width - 1;
        double* __restrict s = sums;
        double* __restrict q = squares;
        for (std::ptrdiff_t c = 0; c < span; ++c) s[c] = q[c] = 0;
        for (int j = 0; j < mask.height; ++j) {
            // p points at the leftmost column of the window of pixel 0. The source must be
            // readable around the roi: a 3 x 3 mask with anchor (1, 1) reads one pixel beyond
            // every side.
            const Ipp32f* __restrict p = rowAt(src, srcStep, y - anchor.y + j) - anchor.x;
            for (std::ptrdiff_t c = 0; c < span; ++c) {
                const double v = p[c];
                s[c] += v;
                q[c] += v * v;
            }
        }
        const double n = double(mask.width) * mask.height;
        constexpr int kPart = 256;
        alignas(64) double ws[kPart], wq[kPart];
        for (int x0 = 0; x0 < roi.width; x0 += kPart) {
            const int len = roi.width - x0 < kPart ? roi.width - x0 : kPart;
            for (int l = 0; l < len; ++l) ws[l] = wq[l] = 0;
            for (int i = 0; i < mask.width; ++i) {
                // Pixel x0 + l needs column sums x0 + l to x0 + l + mask.width - 1; each pass adds
                // one of these columns for all pixels of the part.
                const double* __restrict si = s + x0 + i;
                const double* __restrict qi = q + x0 + i;
                for (int l = 0; l < len; ++l) {
                    ws[l] += si[l];
                    wq[l] += qi[l];
                }
            }
            for (int l = 0; l < len; ++l) {
                const double mean = ws[l] / n;
                // The variance is the mean of the squares less the square of the mean: for equally
                // many 1s and 3s, 5 - 4 = 1.
                f(x0 + l, mean, wq[l] / n - mean * mean);
            }
        }
    }
};

}  // namespace

IppStatus ippiFilterWienerGetBufferSize(IppiSize roi, IppiSize mask, int channels, int* pBufferSize)
{
    if (pBufferSize == nullptr) return ippStsNullPtrErr;
    if (!sizeOk(roi)) return ippStsSizeErr;
    if (mask.width < 2 || mask.height < 2) return ippStsMaskSizeErr;
    if (channels < 1 || channels > 4) return ippStsBadArgErr;
    const std::int64_t bytes = wienerBufferBytes(roi.width, mask.width, channels);
    if (bytes > std::numeric_limits<int>::max()) return ippStsSizeErr;
    *pBufferSize = static_cast<int>(bytes);
    return ippStsNoErr;
}

IppStatus ippiFilterWiener_32f_C1R(const Ipp32f* pSrc, int srcStep, Ipp32f* pDst, int dstStep,
                                   IppiSize roi, IppiSize mask, IppiPoint anchor, const Ipp32f* noise,
                                   Ipp8u* pBuffer)
{
    if (pSrc == nullptr || pDst == nullptr || noise == nullptr || pBuffer == nullptr) return ippStsNullPtrErr;
    if (!sizeOk(roi)) return ippStsSizeErr;
    if (!stepOk(srcStep, roi.width, 4) || !stepOk(dstStep, roi.width, 4)) return ippStsStepErr;
    if (mask.width < 2 || mask.height < 2) return ippStsMaskSizeErr;
    if (anchor.x < 0 || anchor.y < 0 || anchor.x >= mask.width || anchor.y >= mask.height)
        return ippStsAnchorErr;
    // The windows widen a row by mask.width - 1 columns, so the step must cover more than the roi
    // tested above.
    if ((std::int64_t{roi.width} + mask.width - 1) * 4 > srcStep) return ippStsStepErr;
    if (wienerBufferBytes(roi.width, mask.width, 1) > std::numeric_limits<int>::max()) return ippStsSizeErr;
    const float level = noise[0];
    // Written as a negation so that NaN, which fails both comparisons, is rejected too.
    if (!(level >= 0.0f && level < 1.0f)) return ippStsNoiseRangeErr;

    const auto a = reinterpret_cast<std::uintptr_t>(pBuffer);
    // Moves up to the next multiple of 64: a remainder of 10 adds 54, and the outer modulo turns a
    // remainder of 0 into no move.
    double* sums = reinterpret_cast<double*>(pBuffer + ((64 - a % 64) % 64));
    const Windows windows{pSrc, srcStep, roi, mask, anchor, sums, sums + (std::ptrdiff_t{roi.width} + mask.width - 1)};

    double n = level;
    if (level == 0.0f) {  // the noise is the mean local variance
        double total = 0;
        for (int y = 0; y < roi.height; ++y) windows.row(y, [&](int, double, double v) { total += v; });
        n = total / (double(roi.width) * roi.height);
    }
    for (int y = 0; y < roi.height; ++y) {
        const Ipp32f* s = rowAt(pSrc, srcStep, y);
        Ipp32f* d = rowAt(pDst, dstStep, y);
        windows.row(y, [&](int x, double m, double v) {
            // With mean 10, variance 4, noise 1 and pixel 14, the share kept is 3 / 4 and the
            // result 13.
            d[x] = static_cast<float>(v <= n ? m : m + (v - n) / v * (double(s[x]) - m));
        });
    }
    return ippStsNoErr;
}

}  // namespace PICTOREL_ISA_NAMESPACE
