// 3x3 dilation and erosion (see platform/morphology.h), separably: per chunk
// of a row, the largest (smallest) of the three rows in each column of the
// chunk and its two neighbours, then of three neighbouring columns.
#include "platform/kernels/kernel.h"

#include "platform/morphology.h"

namespace PICTOREL_ISA_NAMESPACE {
namespace {

using namespace pictorel::platform;

struct Larger {
    static Ipp8u of(Ipp8u a, Ipp8u b) { return a > b ? a : b; }
};
struct Smaller {
    static Ipp8u of(Ipp8u a, Ipp8u b) { return a < b ? a : b; }
};

// The source must be readable one pixel beyond the roi on every side: the loops reach rows -1 and
// roi.height and columns -1 and roi.width, and no border is made up here. Source and destination
// may not overlap, since the pointers are __restrict and each source row is still read for the
// next output row.
template <class Op>
IppStatus morphology3x3(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roi)
{
    if (pSrc == nullptr || pDst == nullptr) return ippStsNullPtrErr;
    if (!sizeOk(roi)) return ippStsSizeErr;
    // The source step has to span both border columns too, so a width of 10 needs a step of at
    // least 12.
    if (srcStep < 1 || std::int64_t{roi.width} + 2 > srcStep || !stepOk(dstStep, roi.width, 1))
        return ippStsStepErr;
    constexpr std::ptrdiff_t kPart = 4096;
    alignas(64) Ipp8u columns[kPart + 2];
    for (int y = 0; y < roi.height; ++y) {
        // Starting one pixel to the left makes index i source column i - 1, so d[x] combines
        // indexes x to x + 2.
        const Ipp8u* __restrict above = rowAt(pSrc, srcStep, y - 1) - 1;
        const Ipp8u* __restrict here = rowAt(pSrc, srcStep, y) - 1;
        const Ipp8u* __restrict below = rowAt(pSrc, srcStep, y + 1) - 1;
        Ipp8u* __restrict d = rowAt(pDst, dstStep, y);
        // A 5000-pixel row runs as 4096 and then 904 pixels; source columns 4095 and 4096 are
        // reduced in both parts.
        for (std::ptrdiff_t e0 = 0; e0 < roi.width; e0 += kPart) {
            const std::ptrdiff_t len = roi.width - e0 < kPart ? roi.width - e0 : kPart;
            Ipp8u* __restrict c = columns;
            for (std::ptrdiff_t i = 0; i < len + 2; ++i)
                c[i] = Op::of(Op::of(above[e0 + i], here[e0 + i]), below[e0 + i]);
            for (std::ptrdiff_t i = 0; i < len; ++i) d[e0 + i] = Op::of(Op::of(c[i], c[i + 1]), c[i + 2]);
        }
    }
    return ippStsNoErr;
}

}  // namespace

IppStatus ippiDilate3x3_8u_C1R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roi)
{
    return morphology3x3<Larger>(pSrc, srcStep, pDst, dstStep, roi);
}
IppStatus ippiErode3x3_8u_C1R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roi)
{
    return morphology3x3<Smaller>(pSrc, srcStep, pDst, dstStep, roi);
}

}  // namespace PICTOREL_ISA_NAMESPACE
