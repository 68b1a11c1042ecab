// Small matrices: each member is one call of the platform primitive with its
// own arguments; the inversions add a work vector of their own.
#include <pictorel/MatrixWrapper.h>
#include <pictorel/Pictorel.h>

#include <climits>
#include <cstdint>

#include "frame/inplace.h"
#include "platform/matrix.h"
#include "platform/memory.h"

using pictorel::frame::ok;

namespace {

// The inversions' work vector: widthHeight * (widthHeight + 1) elements,
// counted in 64 bits. A count below 1, or a byte count past the allocator's
// int, gets no vector (and the platform is not called).
template <class T, class Alloc, class Run>
bool withWorkVector(int widthHeight, Alloc alloc, Run run)
{
    // Both factors are widened before the arithmetic, so even a side of INT_MAX cannot overflow
    // the sum or the product. A side of 3 gives 3 * 4 = 12 elements; a side of 0 gives 0 and is
    // refused by the next test.
    const std::int64_t count = static_cast<std::int64_t>(widthHeight) * (static_cast<std::int64_t>(widthHeight) + 1);
    // The limit is divided by the element size instead of multiplying count, which could overflow
    // 64 bits for a huge side. The largest side that passes is 23169 for float and 16383 for
    // double.
    if (count < 1 || count > INT_MAX / static_cast<std::int64_t>(sizeof(T))) return false;
    // The allocator takes a number of elements, not bytes; the test above makes the narrowing to
    // int lossless.
    T* work = alloc(static_cast<int>(count));
    if (work == nullptr) return false;
    // The status is held in a variable so that the vector is freed on success and failure alike
    // before the result is returned; run must not keep the pointer.
    const IppStatus status = run(work);
    ippsFree(work);
    return ok(status);
}

}  // namespace

// In the ippm convention stride0 leads from matrix to matrix, stride1 from row to row and stride2
// from element to element, all in bytes: densely packed 3 x 3 float matrices have strides 36, 12
// and 4.
bool Pictorel::Copy_ma_32f_SS(const float* pSrc, int srcStride0, int srcStride1, int srcStride2, float* pDst,
                              int dstStride0, int dstStride1, int dstStride2, int width, int height, int count)
{
    return ok(ippmCopy_ma_32f_SS(pSrc, srcStride0, srcStride1, srcStride2, pDst, dstStride0, dstStride1, dstStride2,
                                 width, height, count));
}

// The width of the first matrix has to equal the height of the second. The product has src1Height
// rows of src2Width elements, a size the caller must provide at pDst since it is not passed.
bool Pictorel::Mul_mm_32f(const float* pSrc1, int src1Stride1, int src1Stride2, int src1Width, int src1Height,
                          const float* pSrc2, int src2Stride1, int src2Stride2, int src2Width, int src2Height,
                          float* pDst, int dstStride1, int dstStride2)
{
    return ok(ippmMul_mm_32f(pSrc1, src1Stride1, src1Stride2, src1Width, src1Height, pSrc2, src2Stride1,
                             src2Stride2, src2Width, src2Height, pDst, dstStride1, dstStride2));
}

// Goes through the Pictorel member, so a change there reaches both entry points. The restrict
// qualifiers add a promise by the caller that pDst overlaps neither source.
bool MatrixWrapper::Mul_mm_32f(const float* PICTOREL_RESTRICT pSrc1, int src1Stride1, int src1Stride2,
                               int src1Width, int src1Height, const float* PICTOREL_RESTRICT pSrc2, int src2Stride1,
                               int src2Stride2, int src2Width, int src2Height, float* PICTOREL_RESTRICT pDst,
                               int dstStride1, int dstStride2)
{
    return Pictorel::Mul_mm_32f(pSrc1, src1Stride1, src1Stride2, src1Width, src1Height, pSrc2, src2Stride1,
                                src2Stride2, src2Width, src2Height, pDst, dstStride1, dstStride2);
}

bool MatrixWrapper::Mul_mc_32f(const float* PICTOREL_RESTRICT pSrc, int srcStride1, int srcStride2, float val,
                               float* PICTOREL_RESTRICT pDst, int dstStride1, int dstStride2, int width, int height)
{
    return ok(ippmMul_mc_32f(pSrc, srcStride1, srcStride2, val, pDst, dstStride1, dstStride2, width, height));
}

// One width and height serve all three matrices, so the caller must make sure that the shapes
// agree; a mismatch cannot be seen from the arguments.
bool MatrixWrapper::Add_mm_32f(const float* PICTOREL_RESTRICT pSrc1, int src1Stride1, int src1Stride2,
                               const float* PICTOREL_RESTRICT pSrc2, int src2Stride1, int src2Stride2,
                               float* PICTOREL_RESTRICT pDst, int dstStride1, int dstStride2, int width, int height)
{
    return ok(ippmAdd_mm_32f(pSrc1, src1Stride1, src1Stride2, pSrc2, src2Stride1, src2Stride2, pDst, dstStride1,
                             dstStride2, width, height));
}

// Operand order matters here, unlike in the addition: exchanging the two sources would negate
// every element.
bool MatrixWrapper::Sub_mm_32f(const float* PICTOREL_RESTRICT pSrc1, int src1Stride1, int src1Stride2,
                               const float* PICTOREL_RESTRICT pSrc2, int src2Stride1, int src2Stride2,
                               float* PICTOREL_RESTRICT pDst, int dstStride1, int dstStride2, int width, int height)
{
    return ok(ippmSub_mm_32f(pSrc1, src1Stride1, src1Stride2, pSrc2, src2Stride1, src2Stride2, pDst, dstStride1,
                             dstStride2, width, height));
}

bool MatrixWrapper::LoadIdentity_ma_32f(float* PICTOREL_RESTRICT pDst, int dstStride0, int dstStride1,
                                        int dstStride2, int width, int height, int count)
{
    return ok(ippmLoadIdentity_ma_32f(pDst, dstStride0, dstStride1, dstStride2, width, height, count));
}

// width and height describe the source, so the destination is height elements wide and width rows
// tall. A dense float source 4 wide and 2 high has srcStride1 16 but needs dstStride1 8.
bool MatrixWrapper::Transpose_m_32f(const float* PICTOREL_RESTRICT pSrc, int srcStride1, int srcStride2, int width,
                                    int height, float* PICTOREL_RESTRICT pDst, int dstStride1, int dstStride2)
{
    return ok(ippmTranspose_m_32f(pSrc, srcStride1, srcStride2, width, height, pDst, dstStride1, dstStride2));
}

// Allocates and frees its scratch memory on each call, so nothing is kept between calls. False
// covers a refused size, a failed allocation and a platform error without telling them apart.
bool MatrixWrapper::Invert_m_32f(const float* PICTOREL_RESTRICT pSrc, int srcStride1, int srcStride2,
                                 float* PICTOREL_RESTRICT pDst, int dstStride1, int dstStride2, int widthHeight)
{
    // The element type is spelled out because it sets the byte limit and must match the allocator.
    // Capturing by reference is fine, as the lambda runs before withWorkVector returns.
    return withWorkVector<float>(widthHeight, ippsMalloc_32f, [&](float* work) {
        return ippmInvert_m_32f(pSrc, srcStride1, srcStride2, work, pDst, dstStride1, dstStride2, widthHeight);
    });
}

bool MatrixWrapper::Invert_m_64f(const double* PICTOREL_RESTRICT pSrc, int srcStride1, int srcStride2,
                                 double* PICTOREL_RESTRICT pDst, int dstStride1, int dstStride2, int widthHeight)
{
    return withWorkVector<double>(widthHeight, ippsMalloc_64f, [&](double* work) {
        return ippmInvert_m_64f(pSrc, srcStride1, srcStride2, work, pDst, dstStride1, dstStride2, widthHeight);
    });
}

// Writes the factors to pDst and the row exchanges to pDstIndex, which needs room for widthHeight
// ints. LUBackSubst_mv_32f needs both results together.
bool MatrixWrapper::LUDecomp_m_32f(const float* PICTOREL_RESTRICT pSrc, int srcStride1, int srcStride2,
                                   int* pDstIndex, float* PICTOREL_RESTRICT pDst, int dstStride1, int dstStride2,
                                   int widthHeight)
{
    return ok(ippmLUDecomp_m_32f(pSrc, srcStride1, srcStride2, pDstIndex, pDst, dstStride1, dstStride2, widthHeight));
}

// pSrc1 is the factored matrix from LUDecomp_m_32f, not the original, and pSrcIndex its index
// array. One factorization can serve many right-hand sides, each passed as pSrc2.
bool MatrixWrapper::LUBackSubst_mv_32f(const float* PICTOREL_RESTRICT pSrc1, int src1Stride1, int src1Stride2,
                                       int* pSrcIndex, const float* PICTOREL_RESTRICT pSrc2, int src2Stride2,
                                       float* PICTOREL_RESTRICT pDst, int dstStride2, int widthHeight)
{
    return ok(ippmLUBackSubst_mv_32f(pSrc1, src1Stride1, src1Stride2, pSrcIndex, pSrc2, src2Stride2, pDst,
                                     dstStride2, widthHeight));
}

// src1Width and src1Height describe the first matrix as stored, before transposition. The heights
// must therefore agree, and the result is src1Width rows by src2Width columns: a matrix 3 wide and
// 5 high multiplied with itself gives 3 x 3.
bool MatrixWrapper::Mul_tm_64f(const double* pSrc1, int src1Stride1, int src1Stride2, int src1Width, int src1Height,
                               const double* pSrc2, int src2Stride1, int src2Stride2, int src2Width, int src2Height,
                               double* pDst, int dstStride1, int dstStride2)
{
    return ok(ippmMul_tm_64f(pSrc1, src1Stride1, src1Stride2, src1Width, src1Height, pSrc2, src2Stride1,
                             src2Stride2, src2Width, src2Height, pDst, dstStride1, dstStride2));
}

// With the matrix transposed, src2Len must equal src1Height and pDst receives src1Width elements.
bool MatrixWrapper::Mul_tv_64f(const double* pSrc1, int src1Stride1, int src1Stride2, int src1Width, int src1Height,
                               const double* pSrc2, int src2Stride2, int src2Len, double* pDst, int dstStride2)
{
    return ok(ippmMul_tv_64f(pSrc1, src1Stride1, src1Stride2, src1Width, src1Height, pSrc2, src2Stride2, src2Len,
                             pDst, dstStride2));
}

// Here the lengths are the other way round from Mul_tv_64f: src2Len must equal src1Width, and pDst
// receives src1Height elements.
bool MatrixWrapper::Mul_mv_64f(const double* pSrc1, int src1Stride1, int src1Stride2, int src1Width, int src1Height,
                               const double* pSrc2, int src2Stride2, int src2Len, double* pDst, int dstStride2)
{
    return ok(ippmMul_mv_64f(pSrc1, src1Stride1, src1Stride2, src1Width, src1Height, pSrc2, src2Stride2, src2Len,
                             pDst, dstStride2));
}
