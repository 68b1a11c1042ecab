// MatrixWrapper: small-matrix arithmetic, LU decomposition and inversion.
//
// Every member is static; the class only scopes them and cannot be
// instantiated.
#ifndef PICTOREL_MATRIXWRAPPER_H
#define PICTOREL_MATRIXWRAPPER_H

#include <pictorel/Complex32f.h>
#include <pictorel/Export.h>

class PICTOREL_API MatrixWrapper {
public:
    MatrixWrapper& operator=(const MatrixWrapper&);

    // Matrices are a pointer and byte strides: element (i, j) (row i, column
    // j) lies at i * stride1 + j * stride2 bytes, matrix k of an array at
    // k * stride0 more; a vector has stride2 between elements. Strides are
    // positive multiples of the element size (stride0 only for count > 1).
    // Products sum in increasing order in double and round once. LUDecomp
    // pivots by rows (pDstIndex[k] is the row swapped with row k, from 0)
    // and leaves U and the multipliers of the unit lower L in pDst; a
    // (near) singular matrix gives false. The inversions write pDst only on
    // success. Mul_mm_32f is the same operation as Pictorel::Mul_mm_32f.
    static bool Mul_mm_32f(const float* PICTOREL_RESTRICT pSrc1, int src1Stride1, int src1Stride2, int src1Width,
                           int src1Height, const float* PICTOREL_RESTRICT pSrc2, int src2Stride1, int src2Stride2,
                           int src2Width, int src2Height, float* PICTOREL_RESTRICT pDst, int dstStride1,
                           int dstStride2);
    static bool Mul_mc_32f(const float* PICTOREL_RESTRICT pSrc, int srcStride1, int srcStride2, float val,
                           float* PICTOREL_RESTRICT pDst, int dstStride1, int dstStride2, int width, int height);
    static bool Add_mm_32f(const float* PICTOREL_RESTRICT pSrc1, int src1Stride1, int src1Stride2,
                           const float* PICTOREL_RESTRICT pSrc2, int src2Stride1, int src2Stride2,
                           float* PICTOREL_RESTRICT pDst, int dstStride1, int dstStride2, int width, int height);
    static bool Sub_mm_32f(const float* PICTOREL_RESTRICT pSrc1, int src1Stride1, int src1Stride2,
                           const float* PICTOREL_RESTRICT pSrc2, int src2Stride1, int src2Stride2,
                           float* PICTOREL_RESTRICT pDst, int dstStride1, int dstStride2, int width, int height);
    static bool LoadIdentity_ma_32f(float* PICTOREL_RESTRICT pDst, int dstStride0, int dstStride1, int dstStride2,
                                    int width, int height, int count);
    static bool Transpose_m_32f(const float* PICTOREL_RESTRICT pSrc, int srcStride1, int srcStride2, int width,
                                int height, float* PICTOREL_RESTRICT pDst, int dstStride1, int dstStride2);
    static bool Invert_m_32f(const float* PICTOREL_RESTRICT pSrc, int srcStride1, int srcStride2,
                             float* PICTOREL_RESTRICT pDst, int dstStride1, int dstStride2, int widthHeight);
    static bool Invert_m_64f(const double* PICTOREL_RESTRICT pSrc, int srcStride1, int srcStride2,
                             double* PICTOREL_RESTRICT pDst, int dstStride1, int dstStride2, int widthHeight);
    static bool LUDecomp_m_32f(const float* PICTOREL_RESTRICT pSrc, int srcStride1, int srcStride2, int* pDstIndex,
                               float* PICTOREL_RESTRICT pDst, int dstStride1, int dstStride2, int widthHeight);
    static bool LUBackSubst_mv_32f(const float* PICTOREL_RESTRICT pSrc1, int src1Stride1, int src1Stride2,
                                   int* pSrcIndex, const float* PICTOREL_RESTRICT pSrc2, int src2Stride2,
                                   float* PICTOREL_RESTRICT pDst, int dstStride2, int widthHeight);
    static bool Mul_tm_64f(const double* pSrc1, int src1Stride1, int src1Stride2, int src1Width,
                           int src1Height, const double* pSrc2, int src2Stride1, int src2Stride2,
                           int src2Width, int src2Height, double* pDst, int dstStride1, int dstStride2);
    static bool Mul_tv_64f(const double* pSrc1, int src1Stride1, int src1Stride2, int src1Width,
                           int src1Height, const double* pSrc2, int src2Stride2, int src2Len,
                           double* pDst, int dstStride2);
    static bool Mul_mv_64f(const double* pSrc1, int src1Stride1, int src1Stride2, int src1Width,
                           int src1Height, const double* pSrc2, int src2Stride2, int src2Len,
                           double* pDst, int dstStride2);

protected:
    MatrixWrapper(const MatrixWrapper&);
    ~MatrixWrapper();
};

#endif
