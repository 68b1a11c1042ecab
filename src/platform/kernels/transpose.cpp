// Transposition in square tiles, so that both the rows read and the rows
// written of one tile stay in the cache; inside a tile, blocks of 4 x 4
// floats are transposed in SSE registers (every path has SSE2), the tile's
// ragged edges element by element.
#include "platform/kernels/kernel.h"

#include <xmmintrin.h>

#include "platform/transpose.h"

namespace PICTOREL_ISA_NAMESPACE {
namespace {

using namespace pictorel::platform;

constexpr int kTile = 32;

// Destination rows [j0, j1), columns [i0, i1) from source rows [i0, i1),
// columns [j0, j1).
void transposeTile(const Ipp32f* pSrc, int srcStep, Ipp32f* pDst, int dstStep, int i0, int i1,
                   int j0, int j1)
{
    const int i4 = i0 + (i1 - i0) / 4 * 4, j4 = j0 + (j1 - j0) / 4 * 4;
    for (int i = i0; i < i4; i += 4)
        for (int j = j0; j < j4; j += 4) {
            __m128 r0 = _mm_loadu_ps(rowAt(pSrc, srcStep, i) + j);
            __m128 r1 = _mm_loadu_ps(rowAt(pSrc, srcStep, i + 1) + j);
            __m128 r2 = _mm_loadu_ps(rowAt(pSrc, srcStep, i + 2) + j);
            __m128 r3 = _mm_loadu_ps(rowAt(pSrc, srcStep, i + 3) + j);
            _MM_TRANSPOSE4_PS(r0, r1, r2, r3);
            _mm_storeu_ps(rowAt(pDst, dstStep, j) + i, r0);
            _mm_storeu_ps(rowAt(pDst, dstStep, j + 1) + i, r1);
            _mm_storeu_ps(rowAt(pDst, dstStep, j + 2) + i, r2);
            _mm_storeu_ps(rowAt(pDst, dstStep, j + 3) + i, r3);
        }
    for (int j = j0; j < j1; ++j) {
        Ipp32f* d = rowAt(pDst, dstStep, j);
        for (int i = (j < j4 ? i4 : i0); i < i1; ++i) d[i] = rowAt(pSrc, srcStep, i)[j];
    }
}

// Exchanges tile (i0, j0) with its mirror across the diagonal; a tile on the
// diagonal exchanges its own elements above and below it.
void swapTiles(Ipp32f* p, int step, int i0, int i1, int j0, int j1)
{
    for (int i = i0; i < i1; ++i) {
        Ipp32f* a = rowAt(p, step, i);
        for (int j = (i0 == j0 ? i + 1 : j0); j < j1; ++j) {
            Ipp32f* b = rowAt(p, step, j) + i;
            const Ipp32f t = a[j];
            a[j] = *b;
            *b = t;
        }
    }
}

}  // namespace

IppStatus ippiTranspose_32f_C1R(const Ipp32f* pSrc, int srcStep, Ipp32f* pDst, int dstStep,
                                IppiSize roiSize)
{
    if (pSrc == nullptr || pDst == nullptr) return ippStsNullPtrErr;
    if (!sizeOk(roiSize)) return ippStsSizeErr;
    const int w = roiSize.width, h = roiSize.height;
    const bool inPlace = pSrc == pDst && srcStep == dstStep;
    if (inPlace && w != h) return ippStsSizeErr;
    if (!stepOk(srcStep, w, 4) || !stepOk(dstStep, h, 4)) return ippStsStepErr;
    if (inPlace) {
        for (int i0 = 0; i0 < h; i0 += kTile)
            for (int j0 = i0; j0 < w; j0 += kTile)
                swapTiles(pDst, dstStep, i0, i0 + kTile < h ? i0 + kTile : h, j0,
                          j0 + kTile < w ? j0 + kTile : w);
        return ippStsNoErr;
    }
    for (int i0 = 0; i0 < h; i0 += kTile)
        for (int j0 = 0; j0 < w; j0 += kTile)
            transposeTile(pSrc, srcStep, pDst, dstStep, i0, i0 + kTile < h ? i0 + kTile : h, j0,
                          j0 + kTile < w ? j0 + kTile : w);
    return ippStsNoErr;
}

}  // namespace PICTOREL_ISA_NAMESPACE
