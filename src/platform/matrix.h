// Small matrices: copies, products, sums, multiples, identity, transposition,
// LU decomposition with back-substitution and inversion.
//
// A matrix is a pointer and byte strides: element (i, j) (row i, column j)
// of matrix k of an array lies at k * stride0 + i * stride1 + j * stride2
// bytes from the pointer; a vector has stride2 between its elements. The
// strides must be positive multiples of the element size (stride0 only when
// count is above 1). A transposed operand is the operand with stride1 and
// stride2 swapped, a vector a one-column matrix.
//
// Products sum over k in increasing order in double (32f: the exact
// products, rounded once at the end). A destination that overlaps a
// source is computed into a temporary first (none obtained:
// ippStsMemAllocErr, nothing written).
//
// LU: row partial pivoting; at step k the pivot is the first row p >= k with
// the largest |a_pk|, rows k and p swap across the matrix and the pivot
// index k is p (0-based). The destination holds U on and above the diagonal
// and the multipliers of the unit lower L below it. A pivot |u_kk| at or
// below n * eps * max |a_ij| of the source (eps 2^-23 for 32f, 2^-52 for
// 64f), or a maximum of 0 or not finite, is singular (ippStsSingularErr):
// the decomposition stops there. The inversions factor into their work
// buffer (n * n elements, then the n pivots) and write the destination only
// on success.
//
// Statuses, in this order, nothing written: a null pointer ippStsNullPtrErr,
// a size below 1 ippStsSizeErr, a bad stride ippStsStrideMatrixErr, a count
// below 1 ippStsCountMatrixErr, sizes that do not fit the product
// ippStsSizeMatchMatrixErr; the back-substitution refuses a pivot index
// outside [0, n - 1] (ippStsOutOfRangeErr) and a zero or non-finite
// diagonal of U (ippStsSingularErr).
#pragma once

#include "platform/dispatch.h"

PICTOREL_KERNEL(IppStatus, ippmCopy_ma_32f_SS,
                (const Ipp32f* pSrc, int srcStride0, int srcStride1, int srcStride2, Ipp32f* pDst,
                 int dstStride0, int dstStride1, int dstStride2, int width, int height, int count));
PICTOREL_KERNEL(IppStatus, ippmMul_mm_32f,
                (const Ipp32f* pSrc1, int src1Stride1, int src1Stride2, int src1Width, int src1Height,
                 const Ipp32f* pSrc2, int src2Stride1, int src2Stride2, int src2Width, int src2Height,
                 Ipp32f* pDst, int dstStride1, int dstStride2));
PICTOREL_KERNEL(IppStatus, ippmMul_mc_32f,
                (const Ipp32f* pSrc, int srcStride1, int srcStride2, Ipp32f val, Ipp32f* pDst, int dstStride1,
                 int dstStride2, int width, int height));
PICTOREL_KERNEL(IppStatus, ippmAdd_mm_32f,
                (const Ipp32f* pSrc1, int src1Stride1, int src1Stride2, const Ipp32f* pSrc2, int src2Stride1,
                 int src2Stride2, Ipp32f* pDst, int dstStride1, int dstStride2, int width, int height));
PICTOREL_KERNEL(IppStatus, ippmSub_mm_32f,
                (const Ipp32f* pSrc1, int src1Stride1, int src1Stride2, const Ipp32f* pSrc2, int src2Stride1,
                 int src2Stride2, Ipp32f* pDst, int dstStride1, int dstStride2, int width, int height));
PICTOREL_KERNEL(IppStatus, ippmLoadIdentity_ma_32f,
                (Ipp32f* pDst, int dstStride0, int dstStride1, int dstStride2, int width, int height, int count));
PICTOREL_KERNEL(IppStatus, ippmTranspose_m_32f,
                (const Ipp32f* pSrc, int srcStride1, int srcStride2, int width, int height, Ipp32f* pDst,
                 int dstStride1, int dstStride2));
PICTOREL_KERNEL(IppStatus, ippmInvert_m_32f,
                (const Ipp32f* pSrc, int srcStride1, int srcStride2, Ipp32f* pBuffer, Ipp32f* pDst,
                 int dstStride1, int dstStride2, int widthHeight));
PICTOREL_KERNEL(IppStatus, ippmInvert_m_64f,
                (const Ipp64f* pSrc, int srcStride1, int srcStride2, Ipp64f* pBuffer, Ipp64f* pDst,
                 int dstStride1, int dstStride2, int widthHeight));
PICTOREL_KERNEL(IppStatus, ippmLUDecomp_m_32f,
                (const Ipp32f* pSrc, int srcStride1, int srcStride2, int* pDstIndex, Ipp32f* pDst,
                 int dstStride1, int dstStride2, int widthHeight));
PICTOREL_KERNEL(IppStatus, ippmLUBackSubst_mv_32f,
                (const Ipp32f* pSrc1, int src1Stride1, int src1Stride2, const int* pSrcIndex, const Ipp32f* pSrc2,
                 int src2Stride2, Ipp32f* pDst, int dstStride2, int widthHeight));
PICTOREL_KERNEL(IppStatus, ippmMul_tm_64f,
                (const Ipp64f* pSrc1, int src1Stride1, int src1Stride2, int src1Width, int src1Height,
                 const Ipp64f* pSrc2, int src2Stride1, int src2Stride2, int src2Width, int src2Height,
                 Ipp64f* pDst, int dstStride1, int dstStride2));
PICTOREL_KERNEL(IppStatus, ippmMul_tv_64f,
                (const Ipp64f* pSrc1, int src1Stride1, int src1Stride2, int src1Width, int src1Height,
                 const Ipp64f* pSrc2, int src2Stride2, int src2Len, Ipp64f* pDst, int dstStride2));
PICTOREL_KERNEL(IppStatus, ippmMul_mv_64f,
                (const Ipp64f* pSrc1, int src1Stride1, int src1Stride2, int src1Width, int src1Height,
                 const Ipp64f* pSrc2, int src2Stride2, int src2Len, Ipp64f* pDst, int dstStride2));
