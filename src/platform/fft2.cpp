// The two-dimensional real FFT (see fft2.h): rows through the real 1-D
// transform, then the columns through the real transform (columns 0 and
// W-1) and the complex transform (column pairs), gathered into contiguous
// arrays a block of pairs at a time.
#include "platform/fft2.h"

#include <climits>
#include <cstddef>
#include <cstring>

#include "platform/checks.h"

namespace pictorel::platform {
namespace {

constexpr std::int64_t kAlign = 64;
constexpr std::int64_t alignUp(std::int64_t v) { return (v + kAlign - 1) & ~(kAlign - 1); }

// Column pairs gathered per block.
constexpr int kPairBlock = 8;

struct Sizes {
    int rowPlan = 0, columnRealPlan = 0, columnComplexPlan = 0;
    std::int64_t spec = 0;  // bytes of the whole plan
    std::int64_t work = 0;  // bytes of the work buffer
};

IppStatus sizesFor(int orderX, int orderY, int flag, Sizes& s)
{
    if (orderX < 1 || orderX > kFft2MaxOrder || orderY < 1 || orderY > kFft2MaxOrder)
        return ippStsFftOrderErr;
    int init = 0, rowWork = 0, realWork = 0, complexWork = 0;
    if (const IppStatus st = ippsFFTGetSize_R_32f(orderX, flag, ippAlgHintNone, &s.rowPlan, &init, &rowWork))
        return st;
    ippsFFTGetSize_R_32f(orderY, flag, ippAlgHintNone, &s.columnRealPlan, &init, &realWork);
    // The complex column transform has order orderY <= 28; the engine's
    // complex transform stops at 27, so a height of 2^28 is refused.
    if (const IppStatus st =
            ippsFFTGetSize_C_32f(orderY, flag, ippAlgHintNone, &s.columnComplexPlan, &init, &complexWork))
        return st;
    s.spec = alignUp(sizeof(IppiFFTSpec_R_32f)) + std::int64_t{s.rowPlan} + s.columnRealPlan +
             s.columnComplexPlan + 3 * kAlign;
    const std::int64_t width = std::int64_t{1} << orderX, height = std::int64_t{1} << orderY;
    std::int64_t oneD = rowWork > realWork ? rowWork : realWork;
    oneD = complexWork > oneD ? complexWork : oneD;
    const std::int64_t pairs = width / 2 - 1 < kPairBlock ? width / 2 - 1 : kPairBlock;
    // A row (or column) of scratch, and the gathered pairs: four arrays of
    // H floats (source and destination, real and imaginary) per pair.
    const std::int64_t line = alignUp(4 * (width > height ? width : height));
    s.work = alignUp(oneD) + 2 * line + 4 * (pairs > 0 ? pairs : 0) * alignUp(4 * height) + kAlign;
    if (s.spec > INT_MAX || s.work > INT_MAX) return ippStsSizeErr;
    return ippStsNoErr;
}

const IppsFFTSpec_R_32f* realPlan(const IppiFFTSpec_R_32f* spec, std::int64_t offset)
{
    return reinterpret_cast<const IppsFFTSpec_R_32f*>(reinterpret_cast<const Ipp8u*>(spec) + offset);
}
const IppsFFTSpec_C_32f* complexPlan(const IppiFFTSpec_R_32f* spec, std::int64_t offset)
{
    return reinterpret_cast<const IppsFFTSpec_C_32f*>(reinterpret_cast<const Ipp8u*>(spec) + offset);
}

// The work buffer carved into its parts, each 64-byte aligned.
struct Work {
    Ipp8u* oneD;
    Ipp32f* lineA;
    Ipp32f* lineB;
    Ipp32f* pairs;        // 4 * kPairBlock arrays of H floats, stride pairStride
    std::ptrdiff_t pairStride;
};
Work carve(Ipp8u* buffer, int width, int height, int oneDBytes)
{
    Ipp8u* at = reinterpret_cast<Ipp8u*>(alignUp(reinterpret_cast<std::intptr_t>(buffer)));
    Work w;
    w.oneD = at;
    at += alignUp(oneDBytes);
    const std::int64_t line = alignUp(4 * std::int64_t{width > height ? width : height});
    w.lineA = reinterpret_cast<Ipp32f*>(at);
    w.lineB = reinterpret_cast<Ipp32f*>(at + line);
    at += 2 * line;
    w.pairs = reinterpret_cast<Ipp32f*>(at);
    w.pairStride = static_cast<std::ptrdiff_t>(alignUp(4 * std::int64_t{height}) / 4);
    return w;
}

IppStatus checkTransform(const Ipp32f* pSrc, int srcStep, const Ipp32f* pDst, int dstStep,
                         const IppiFFTSpec_R_32f* spec, const Ipp8u* buffer)
{
    if (pSrc == nullptr || pDst == nullptr || spec == nullptr || buffer == nullptr) return ippStsNullPtrErr;
    // The plan first: the width comes from it.
    if (spec->magic != kFft2SpecMagic) return ippStsContextMatchErr;
    if (!stepOk(srcStep, 1 << spec->orderX, 4) || !stepOk(dstStep, 1 << spec->orderX, 4))
        return ippStsStepErr;
    return ippStsNoErr;
}

// The column passes on the rows' spectra in place (forward) or before the
// rows (inverse): column c real (c = 0, and W - 1), column pairs complex.
// src and dst may be the same image.
void columns(const Ipp32f* src, int srcStep, Ipp32f* dst, int dstStep, const IppiFFTSpec_R_32f* spec,
             const Work& w, bool forward)
{
    const int width = 1 << spec->orderX, height = 1 << spec->orderY;
    const IppsFFTSpec_R_32f* real = realPlan(spec, spec->columnRealPlan);
    const IppsFFTSpec_C_32f* cplx = complexPlan(spec, spec->columnComplexPlan);
    for (int c : {0, width - 1}) {
        for (int y = 0; y < height; ++y) w.lineA[y] = rowAt(src, srcStep, y)[c];
        if (forward)
            ippsFFTFwd_RToPack_32f(w.lineA, w.lineB, real, w.oneD);
        else
            ippsFFTInv_PackToR_32f(w.lineA, w.lineB, real, w.oneD);
        for (int y = 0; y < height; ++y) rowAt(dst, dstStep, y)[c] = w.lineB[y];
    }
    const int pairs = width / 2 - 1;
    for (int first = 1; first <= pairs; first += kPairBlock) {
        const int count = pairs - first + 1 < kPairBlock ? pairs - first + 1 : kPairBlock;
        const std::ptrdiff_t s = w.pairStride;
        // Arrays of pair j: source re, im at 4j, 4j+1; destination at 4j+2, 4j+3.
        for (int y = 0; y < height; ++y) {
            const Ipp32f* row = rowAt(src, srcStep, y) + 2 * first - 1;
            for (int j = 0; j < count; ++j) {
                w.pairs[(4 * j) * s + y] = row[2 * j];
                w.pairs[(4 * j + 1) * s + y] = row[2 * j + 1];
            }
        }
        for (int j = 0; j < count; ++j) {
            Ipp32f* a = w.pairs + 4 * j * s;
            if (forward)
                ippsFFTFwd_CToC_32f(a, a + s, a + 2 * s, a + 3 * s, cplx, w.oneD);
            else
                ippsFFTInv_CToC_32f(a, a + s, a + 2 * s, a + 3 * s, cplx, w.oneD);
        }
        for (int y = 0; y < height; ++y) {
            Ipp32f* row = rowAt(dst, dstStep, y) + 2 * first - 1;
            for (int j = 0; j < count; ++j) {
                row[2 * j] = w.pairs[(4 * j + 2) * s + y];
                row[2 * j + 1] = w.pairs[(4 * j + 3) * s + y];
            }
        }
    }
}

int oneDWork(const IppiFFTSpec_R_32f* spec)
{
    const int a = realPlan(spec, spec->rowPlan)->workBytes;
    const int b = realPlan(spec, spec->columnRealPlan)->workBytes;
    const int c = complexPlan(spec, spec->columnComplexPlan)->core.workBytes;
    const int ab = a > b ? a : b;
    return ab > c ? ab : c;
}

}  // namespace
}  // namespace pictorel::platform

using namespace pictorel::platform;

IppStatus ippiFFTGetSize_R_32f(int orderX, int orderY, int flag, IppHintAlgorithm, int* pSpecSize,
                               int* pSizeInit, int* pSizeBuf)
{
    if (pSpecSize == nullptr || pSizeInit == nullptr || pSizeBuf == nullptr) return ippStsNullPtrErr;
    Sizes s;
    if (const IppStatus st = sizesFor(orderX, orderY, flag, s)) return st;
    *pSpecSize = static_cast<int>(s.spec);
    *pSizeInit = 0;
    *pSizeBuf = static_cast<int>(s.work);
    return ippStsNoErr;
}

IppStatus ippiFFTInit_R_32f(int orderX, int orderY, int flag, IppHintAlgorithm, IppiFFTSpec_R_32f* pSpec,
                            Ipp8u*)
{
    if (pSpec == nullptr) return ippStsNullPtrErr;
    Sizes s;
    if (const IppStatus st = sizesFor(orderX, orderY, flag, s)) return st;
    Ipp8u* base = reinterpret_cast<Ipp8u*>(pSpec);
    std::memset(pSpec, 0, sizeof *pSpec);
    std::int64_t at = alignUp(sizeof(IppiFFTSpec_R_32f));
    IppsFFTSpec_R_32f* row = nullptr;
    IppsFFTSpec_R_32f* columnReal = nullptr;
    IppsFFTSpec_C_32f* columnComplex = nullptr;
    ippsFFTInit_R_32f(&row, orderX, flag, ippAlgHintNone, base + at, nullptr);
    at += s.rowPlan + kAlign;
    ippsFFTInit_R_32f(&columnReal, orderY, flag, ippAlgHintNone, base + at, nullptr);
    at += s.columnRealPlan + kAlign;
    ippsFFTInit_C_32f(&columnComplex, orderY, flag, ippAlgHintNone, base + at, nullptr);
    pSpec->orderX = orderX;
    pSpec->orderY = orderY;
    pSpec->flag = flag;
    pSpec->workBytes = static_cast<int>(s.work);
    pSpec->rowPlan = reinterpret_cast<Ipp8u*>(row) - base;
    pSpec->columnRealPlan = reinterpret_cast<Ipp8u*>(columnReal) - base;
    pSpec->columnComplexPlan = reinterpret_cast<Ipp8u*>(columnComplex) - base;
    pSpec->magic = kFft2SpecMagic;
    return ippStsNoErr;
}

IppStatus ippiFFTFwd_RToPack_32f_C1R(const Ipp32f* pSrc, int srcStep, Ipp32f* pDst, int dstStep,
                                     const IppiFFTSpec_R_32f* pSpec, Ipp8u* pBuffer)
{
    if (const IppStatus st = checkTransform(pSrc, srcStep, pDst, dstStep, pSpec, pBuffer)) return st;
    const int width = 1 << pSpec->orderX, height = 1 << pSpec->orderY;
    const Work w = carve(pBuffer, width, height, oneDWork(pSpec));
    const IppsFFTSpec_R_32f* row = realPlan(pSpec, pSpec->rowPlan);
    for (int y = 0; y < height; ++y) {
        // Through a line of scratch, so a source that is the destination
        // is read before it is written.
        std::memcpy(w.lineA, rowAt(pSrc, srcStep, y), 4 * static_cast<std::size_t>(width));
        ippsFFTFwd_RToPack_32f(w.lineA, rowAt(pDst, dstStep, y), row, w.oneD);
    }
    columns(pDst, dstStep, pDst, dstStep, pSpec, w, true);
    return ippStsNoErr;
}

IppStatus ippiFFTInv_PackToR_32f_C1R(const Ipp32f* pSrc, int srcStep, Ipp32f* pDst, int dstStep,
                                     const IppiFFTSpec_R_32f* pSpec, Ipp8u* pBuffer)
{
    if (const IppStatus st = checkTransform(pSrc, srcStep, pDst, dstStep, pSpec, pBuffer)) return st;
    const int width = 1 << pSpec->orderX, height = 1 << pSpec->orderY;
    const Work w = carve(pBuffer, width, height, oneDWork(pSpec));
    columns(pSrc, srcStep, pDst, dstStep, pSpec, w, false);
    const IppsFFTSpec_R_32f* row = realPlan(pSpec, pSpec->rowPlan);
    for (int y = 0; y < height; ++y) {
        std::memcpy(w.lineA, rowAt(pDst, dstStep, y), 4 * static_cast<std::size_t>(width));
        ippsFFTInv_PackToR_32f(w.lineA, rowAt(pDst, dstStep, y), row, w.oneD);
    }
    return ippStsNoErr;
}
