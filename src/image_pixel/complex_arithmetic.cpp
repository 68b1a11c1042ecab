// Complex32f image arithmetic, one vector operation per row.
//
// The arguments are checked once, before any row is touched: a null image
// pointer or an empty region writes nothing (every row would be refused).
// These members report true whatever the vector operations return; only an
// in-place member whose temporary cannot be obtained for a region of at
// least one pixel reports false, having written nothing.
#include <pictorel/Pictorel.h>

#include "frame/inplace.h"
#include "platform/checks.h"
#include "platform/complex_arithmetic.h"

namespace {

using pictorel::frame::ipp;
using pictorel::frame::Layout;
using pictorel::frame::withImageTemporary;
using pictorel::platform::rowAt;

// Every row k: prim(row k of pSrc, value, row k of pDst, width).
template <class Prim>
void constantRows(Prim& prim, const Ipp32fc* pSrc, int srcStep, Ipp32fc value, Ipp32fc* pDst,
                  int dstStep, int width, int height)
{
    if (pSrc == nullptr || pDst == nullptr || width < 1 || height < 1) return;
    for (int k = 0; k < height; ++k)
        prim(rowAt(pSrc, srcStep, k), value, rowAt(pDst, dstStep, k), width);
}

// Every row k: prim(row k of pSrc1, row k of pSrc2, row k of pDst, width).
template <class Prim>
void imageRows(Prim& prim, const Ipp32fc* pSrc1, int src1Step, const Ipp32fc* pSrc2, int src2Step,
               Ipp32fc* pDst, int dstStep, int width, int height)
{
    if (pSrc1 == nullptr || pSrc2 == nullptr || pDst == nullptr || width < 1 || height < 1) return;
    for (int k = 0; k < height; ++k)
        prim(rowAt(pSrc1, src1Step, k), rowAt(pSrc2, src2Step, k), rowAt(pDst, dstStep, k), width);
}

// The in-place forms: the old content goes to a temporary (rows copied with
// the vector copy, each temporary row reached with its own step), then
// rows(tmp, tmpStep, firstRow, rowCount) writes the result into the caller's
// image, band by band where every operand is a plain region.
template <class Rows>
bool inPlaceRows(Complex32f* pSrcDst, int srcDstStep, int width, int height, bool srcOk, Rows rows)
{
    const int band =
        pictorel::frame::bandRows<Layout::C1>(ipp(pSrcDst), srcDstStep, width, height, srcOk);
    const IppStatus status = withImageTemporary<Layout::C1>(
        ipp(pSrcDst), srcDstStep, width, height, band,
        [&](const Ipp32fc* tmp, int tmpStep, int y, int count) {
            rows(tmp, tmpStep, y, count);
            return ippStsNoErr;
        });
    // No temporary: an empty region has nothing to do; otherwise memory ran out.
    return status == ippStsNoErr || width < 1 || height < 1;
}

}  // namespace

#define PICTOREL_COMPLEX_FORMS(op)                                                             \
    bool Pictorel::op##C_32fc_C1(const Complex32f* PICTOREL_RESTRICT pSrc, int srcStep,        \
                                 Complex32f value, Complex32f* PICTOREL_RESTRICT pDst,         \
                                 int dstStep, int width, int height)                           \
    {                                                                                          \
        constantRows(ipps##op##C_32fc, ipp(pSrc), srcStep, ipp(value), ipp(pDst), dstStep,     \
                     width, height);                                                           \
        return true;                                                                           \
    }                                                                                          \
    bool Pictorel::op##C_32fc_C1I(Complex32f value, Complex32f* PICTOREL_RESTRICT pSrcDst,     \
                                  int srcDstStep, int width, int height)                       \
    {                                                                                          \
        return inPlaceRows(pSrcDst, srcDstStep, width, height, true,                           \
                           [&](const Ipp32fc* tmp, int tmpStep, int y, int rows) {             \
                               constantRows(ipps##op##C_32fc, tmp, tmpStep, ipp(value),        \
                                            rowAt(ipp(pSrcDst), srcDstStep, y), srcDstStep,    \
                                            width, rows);                                      \
                           });                                                                 \
    }                                                                                          \
    bool Pictorel::op##_32fc_C1(const Complex32f* PICTOREL_RESTRICT pSrc1, int src1Step,       \
                                const Complex32f* PICTOREL_RESTRICT pSrc2, int src2Step,       \
                                Complex32f* PICTOREL_RESTRICT pDst, int dstStep, int width,    \
                                int height)                                                    \
    {                                                                                          \
        imageRows(ipps##op##_32fc, ipp(pSrc1), src1Step, ipp(pSrc2), src2Step, ipp(pDst),      \
                  dstStep, width, height);                                                     \
        return true;                                                                           \
    }                                                                                          \
    bool Pictorel::op##_32fc_C1I(const Complex32f* PICTOREL_RESTRICT pSrc, int srcStep,        \
                                 Complex32f* PICTOREL_RESTRICT pSrcDst, int srcDstStep,        \
                                 int width, int height)                                        \
    {                                                                                          \
        return inPlaceRows(                                                                    \
            pSrcDst, srcDstStep, width, height,                                                \
            pictorel::frame::bandOperandOk<Layout::C1>(ipp(pSrc), srcStep, width),             \
            [&](const Ipp32fc* tmp, int tmpStep, int y, int rows) {                            \
                imageRows(ipps##op##_32fc, rowAt(ipp(pSrc), srcStep, y), srcStep, tmp, tmpStep, \
                          rowAt(ipp(pSrcDst), srcDstStep, y), srcDstStep, width, rows);        \
            });                                                                                \
    }

PICTOREL_COMPLEX_FORMS(Add)
PICTOREL_COMPLEX_FORMS(Sub)
PICTOREL_COMPLEX_FORMS(Mul)
PICTOREL_COMPLEX_FORMS(Div)

#undef PICTOREL_COMPLEX_FORMS
