// SignalProcessingWrapper: the one-dimensional vector primitives.
//
// Every member is static; the class only scopes them and cannot be
// instantiated. Vectors are a pointer to the first element and a count of
// elements, len. Every member that returns bool returns true exactly when
// its operation succeeded; null pointers and lengths below 1 give false with
// nothing written.
#ifndef PICTOREL_SIGNALPROCESSINGWRAPPER_H
#define PICTOREL_SIGNALPROCESSINGWRAPPER_H

#include <pictorel/Complex32f.h>
#include <pictorel/Export.h>

class PICTOREL_API SignalProcessingWrapper {
public:
    SignalProcessingWrapper& operator=(const SignalProcessingWrapper&);

    // ---- Vector memory, copy, conversion, fill and ramps ----

    // Blocks of len elements, 64-byte aligned; null when len < 1, when the
    // byte count does not fit or when memory is exhausted. Release them with
    // Free only.
    static unsigned char* Malloc_8u(int len);
    static unsigned short* Malloc_16u(int len);
    static int* Malloc_32s(int len);
    static float* Malloc_32f(int len);
    static double* Malloc_64f(int len);
    static Complex32f* Malloc_32fc(int len);
    // Releases a block of a Malloc_* member; null is ignored.
    static void Free(void* ptr);

    // Copy_16u copies 2 * len bytes and is always true (len < 1 or a null
    // pointer: nothing is copied).
    static bool Copy_8u(const unsigned char* PICTOREL_RESTRICT pSrc,
                        unsigned char* PICTOREL_RESTRICT pDst, int len);
    static bool Copy_16u(const unsigned short* PICTOREL_RESTRICT pSrc,
                         unsigned short* PICTOREL_RESTRICT pDst, int len);
    static bool Copy_32s(const int* PICTOREL_RESTRICT pSrc, int* PICTOREL_RESTRICT pDst, int len);
    static bool Copy_32f(const float* PICTOREL_RESTRICT pSrc, float* PICTOREL_RESTRICT pDst, int len);
    static bool Copy_32fc(const Complex32f* PICTOREL_RESTRICT pSrc, Complex32f* PICTOREL_RESTRICT pDst,
                          int len);
    static bool Copy_64f(const double* PICTOREL_RESTRICT pSrc, double* PICTOREL_RESTRICT pDst, int len);

    // Float to integer: each value times 2^-scaleFactor, rounded to nearest
    // (ties to even) and saturated; NaN gives 0.
    static bool Convert_32s32f(const int* PICTOREL_RESTRICT pSrc, float* PICTOREL_RESTRICT pDst,
                               int len);
    static bool Convert_32f32s(const float* PICTOREL_RESTRICT pSrc, int* PICTOREL_RESTRICT pDst,
                               int len, int scaleFactor);
    static bool Convert_16u32f(const unsigned short* PICTOREL_RESTRICT pSrc,
                               float* PICTOREL_RESTRICT pDst, int len);
    static bool Convert_32f16u(const float* PICTOREL_RESTRICT pSrc,
                               unsigned short* PICTOREL_RESTRICT pDst, int len, int scaleFactor);
    static bool Convert_8u32f(const unsigned char* PICTOREL_RESTRICT pSrc,
                              float* PICTOREL_RESTRICT pDst, int len);
    static bool Convert_32f8u(const float* PICTOREL_RESTRICT pSrc,
                              unsigned char* PICTOREL_RESTRICT pDst, int len, int scaleFactor);

    static bool Set_8u(unsigned char val, unsigned char* pDst, int len);
    static bool Set_32s(int val, int* pDst, int len);
    static bool Set_32f(float val, float* pDst, int len);
    static bool Set_64f(double val, double* pDst, int len);
    // Zero_16u clears 2 * len bytes and is always true (len < 1 or a null
    // pointer: nothing is written).
    static bool Zero_8u(unsigned char* pDst, int len);
    static bool Zero_16u(unsigned short* pDst, int len);
    static bool Zero_32s(int* pDst, int len);
    static bool Zero_32f(float* pDst, int len);
    static bool Zero_64f(double* pDst, int len);

    // Element n receives offset + slope * n (computed in double), converted
    // to the element type with rounding and saturation. VectorRamp_16u and
    // VectorSlope_16u, and VectorRamp_32f and VectorSlope_32f, are the same.
    static bool VectorRamp_16u(unsigned short* pDst, int len, float offset, float slope);
    static bool VectorSlope_16u(unsigned short* pDst, int len, float offset, float slope);
    static bool VectorRamp_32s(int* pDst, int len, float offset, float slope);
    static bool VectorSlope_32s(int* pDst, int len, double offset, double slope);
    static bool VectorRamp_32f(float* pDst, int len, float offset, float slope);
    static bool VectorSlope_32f(float* pDst, int len, float offset, float slope);

    // ---- Vector arithmetic ----
    //
    // Two vectors: Add pSrc1 + pSrc2, Sub pSrc2 - pSrc1, Mul pSrc1 * pSrc2,
    // Div pSrc2 / pSrc1. Constants: AddC pSrc + val, SubC pSrc - val,
    // SubCRev val - pSrc, MulC pSrc * val, DivC pSrc / val, DivCRev val / pSrc.
    // In place (_I) the old content takes the place of pSrc2 or pSrc: old +
    // pSrc, old - pSrc, old / pSrc, old - val, val - old, ... Where the
    // constant stands in an in-place form differs member by member.
    // The 8u, 16u and 32s members (except DivCRev_16u) scale each exact result
    // by 2^-scaleFactor, round to nearest (ties to even) and saturate. A zero
    // divisor element writes every element and reports false; DivC with val 0
    // writes nothing and reports false.

    static bool Add_8u(const unsigned char* PICTOREL_RESTRICT pSrc1,
                       const unsigned char* PICTOREL_RESTRICT pSrc2,
                       unsigned char* PICTOREL_RESTRICT pDst, int len, int scaleFactor);
    static bool Add_8u_I(const unsigned char* PICTOREL_RESTRICT pSrc,
                         unsigned char* PICTOREL_RESTRICT pSrcDst, int len, int scaleFactor);
    static bool Add_16u(const unsigned short* PICTOREL_RESTRICT pSrc1,
                        const unsigned short* PICTOREL_RESTRICT pSrc2,
                        unsigned short* PICTOREL_RESTRICT pDst, int len, int scaleFactor);
    static bool Add_16u_I(const unsigned short* PICTOREL_RESTRICT pSrc,
                          unsigned short* PICTOREL_RESTRICT pSrcDst, int len, int scaleFactor);
    static bool Add_32s(const int* PICTOREL_RESTRICT pSrc1, const int* PICTOREL_RESTRICT pSrc2,
                        int* PICTOREL_RESTRICT pDst, int len, int scaleFactor);
    static bool Add_32s_I(const int* PICTOREL_RESTRICT pSrc, int* PICTOREL_RESTRICT pSrcDst, int len,
                          int scaleFactor);
    static bool Add_32f(const float* PICTOREL_RESTRICT pSrc1, const float* PICTOREL_RESTRICT pSrc2,
                        float* PICTOREL_RESTRICT pDst, int len);
    static bool Add_32f_I(const float* PICTOREL_RESTRICT pSrc, float* PICTOREL_RESTRICT pSrcDst,
                          int len);
    static bool Add_64f(const double* PICTOREL_RESTRICT pSrc1, const double* PICTOREL_RESTRICT pSrc2,
                        double* PICTOREL_RESTRICT pDst, int len);
    static bool Add_64f_I(const double* PICTOREL_RESTRICT pSrc, double* PICTOREL_RESTRICT pSrcDst,
                          int len);

    static bool AddC_8u(const unsigned char* PICTOREL_RESTRICT pSrc, unsigned char val,
                        unsigned char* PICTOREL_RESTRICT pDst, int len, int scaleFactor);
    static bool AddC_8u_I(unsigned char* PICTOREL_RESTRICT pSrcDst, unsigned char val, int len,
                          int scaleFactor);
    static bool AddC_16u(const unsigned short* PICTOREL_RESTRICT pSrc, unsigned short val,
                         unsigned short* PICTOREL_RESTRICT pDst, int len, int scaleFactor);
    static bool AddC_16u_I(unsigned short val, unsigned short* PICTOREL_RESTRICT pSrcDst, int len,
                           int scaleFactor);
    static bool AddC_32s(const int* PICTOREL_RESTRICT pSrc, int val, int* PICTOREL_RESTRICT pDst,
                         int len, int scaleFactor);
    static bool AddC_32s_I(int val, int* PICTOREL_RESTRICT pSrcDst, int len, int scaleFactor);
    static bool AddC_32f(const float* PICTOREL_RESTRICT pSrc, float val, float* PICTOREL_RESTRICT pDst,
                         int len);
    static bool AddC_32f_I(float* PICTOREL_RESTRICT pSrcDst, float val, int len);
    static bool AddC_64f(const double* PICTOREL_RESTRICT pSrc, double val,
                         double* PICTOREL_RESTRICT pDst, int len);
    static bool AddC_64f_I(double* PICTOREL_RESTRICT pSrcDst, double val, int len);

    static bool Sub_8u(const unsigned char* PICTOREL_RESTRICT pSrc1,
                       const unsigned char* PICTOREL_RESTRICT pSrc2,
                       unsigned char* PICTOREL_RESTRICT pDst, int len, int scaleFactor);
    static bool Sub_8u_I(const unsigned char* PICTOREL_RESTRICT pSrc,
                         unsigned char* PICTOREL_RESTRICT pSrcDst, int len, int scaleFactor);
    static bool Sub_16u(const unsigned short* PICTOREL_RESTRICT pSrc1,
                        const unsigned short* PICTOREL_RESTRICT pSrc2,
                        unsigned short* PICTOREL_RESTRICT pDst, int len, int scaleFactor);
    static bool Sub_16u_I(const unsigned short* PICTOREL_RESTRICT pSrc,
                          unsigned short* PICTOREL_RESTRICT pSrcDst, int len, int scaleFactor);
    static bool Sub_32s(const int* PICTOREL_RESTRICT pSrc1, const int* PICTOREL_RESTRICT pSrc2,
                        int* PICTOREL_RESTRICT pDst, int len, int scaleFactor);
    static bool Sub_32s_I(const int* PICTOREL_RESTRICT pSrc, int* PICTOREL_RESTRICT pSrcDst, int len,
                          int scaleFactor);
    static bool Sub_32f(const float* PICTOREL_RESTRICT pSrc1, const float* PICTOREL_RESTRICT pSrc2,
                        float* PICTOREL_RESTRICT pDst, int len);
    static bool Sub_32f_I(const float* PICTOREL_RESTRICT pSrc, float* PICTOREL_RESTRICT pSrcDst,
                          int len);

    static bool SubC_8u(const unsigned char* PICTOREL_RESTRICT pSrc, unsigned char val,
                        unsigned char* PICTOREL_RESTRICT pDst, int len, int scaleFactor);
    static bool SubC_8u_I(unsigned char val, unsigned char* PICTOREL_RESTRICT pSrcDst, int len,
                          int scaleFactor);
    static bool SubC_16u(const unsigned short* PICTOREL_RESTRICT pSrc, unsigned short val,
                         unsigned short* PICTOREL_RESTRICT pDst, int len, int scaleFactor);
    static bool SubC_16u_I(unsigned short val, unsigned short* PICTOREL_RESTRICT pSrcDst, int len,
                           int scaleFactor);
    static bool SubC_32s(const int* PICTOREL_RESTRICT pSrc, int val, int* PICTOREL_RESTRICT pDst,
                         int len, int scaleFactor);
    static bool SubC_32s_I(int val, int* PICTOREL_RESTRICT pSrcDst, int len, int scaleFactor);
    static bool SubC_32f(const float* PICTOREL_RESTRICT pSrc, float val, float* PICTOREL_RESTRICT pDst,
                         int len);
    static bool SubC_32f_I(float* PICTOREL_RESTRICT pSrcDst, float val, int len);

    static bool SubCRev_8u(const unsigned char* PICTOREL_RESTRICT pSrc, unsigned char val,
                           unsigned char* PICTOREL_RESTRICT pDst, int len, int scaleFactor);
    static bool SubCRev_8u_I(unsigned char val, unsigned char* PICTOREL_RESTRICT pSrcDst, int len,
                             int scaleFactor);
    static bool SubCRev_16u(const unsigned short* PICTOREL_RESTRICT pSrc, unsigned short val,
                            unsigned short* PICTOREL_RESTRICT pDst, int len, int scaleFactor);
    static bool SubCRev_16u_I(unsigned short val, unsigned short* PICTOREL_RESTRICT pSrcDst, int len,
                              int scaleFactor);
    static bool SubCRev_32s(const int* PICTOREL_RESTRICT pSrc, int val, int* PICTOREL_RESTRICT pDst,
                            int len, int scaleFactor);
    static bool SubCRev_32s_I(int val, int* PICTOREL_RESTRICT pSrcDst, int len, int scaleFactor);
    static bool SubCRev_32f(const float* PICTOREL_RESTRICT pSrc, float val,
                            float* PICTOREL_RESTRICT pDst, int len);
    static bool SubCRev_32f_I(float val, float* PICTOREL_RESTRICT pSrcDst, int len);

    static bool Mul_8u(const unsigned char* PICTOREL_RESTRICT pSrc1,
                       const unsigned char* PICTOREL_RESTRICT pSrc2,
                       unsigned char* PICTOREL_RESTRICT pDst, int len, int scaleFactor);
    static bool Mul_8u_I(const unsigned char* PICTOREL_RESTRICT pSrc,
                         unsigned char* PICTOREL_RESTRICT pSrcDst, int len, int scaleFactor);
    static bool Mul_16u(const unsigned short* PICTOREL_RESTRICT pSrc1,
                        const unsigned short* PICTOREL_RESTRICT pSrc2,
                        unsigned short* PICTOREL_RESTRICT pDst, int len, int scaleFactor);
    static bool Mul_16u_I(const unsigned short* PICTOREL_RESTRICT pSrc,
                          unsigned short* PICTOREL_RESTRICT pSrcDst, int len, int scaleFactor);
    static bool Mul_32s(const int* PICTOREL_RESTRICT pSrc1, const int* PICTOREL_RESTRICT pSrc2,
                        int* PICTOREL_RESTRICT pDst, int len, int scaleFactor);
    static bool Mul_32s_I(const int* PICTOREL_RESTRICT pSrc, int* PICTOREL_RESTRICT pSrcDst, int len,
                          int scaleFactor);
    static bool Mul_32f(const float* PICTOREL_RESTRICT pSrc1, const float* PICTOREL_RESTRICT pSrc2,
                        float* PICTOREL_RESTRICT pDst, int len);
    static bool Mul_32f_I(const float* PICTOREL_RESTRICT pSrc, float* PICTOREL_RESTRICT pSrcDst,
                          int len);
    static bool Mul_64f(const double* PICTOREL_RESTRICT pSrc1, const double* PICTOREL_RESTRICT pSrc2,
                        double* PICTOREL_RESTRICT pDst, int len);
    static bool Mul_64f_I(const double* PICTOREL_RESTRICT pSrc, double* PICTOREL_RESTRICT pSrcDst,
                          int len);

    static bool MulC_8u(const unsigned char* PICTOREL_RESTRICT pSrc, unsigned char val,
                        unsigned char* PICTOREL_RESTRICT pDst, int len, int scaleFactor);
    static bool MulC_8u_I(unsigned char val, unsigned char* PICTOREL_RESTRICT pSrcDst, int len,
                          int scaleFactor);
    static bool MulC_16u(const unsigned short* PICTOREL_RESTRICT pSrc, unsigned short val,
                         unsigned short* PICTOREL_RESTRICT pDst, int len, int scaleFactor);
    static bool MulC_16u_I(unsigned short val, unsigned short* PICTOREL_RESTRICT pSrcDst, int len,
                           int scaleFactor);
    static bool MulC_32s(const int* PICTOREL_RESTRICT pSrc, int val, int* PICTOREL_RESTRICT pDst,
                         int len, int scaleFactor);
    static bool MulC_32s_I(int* PICTOREL_RESTRICT pSrcDst, int val, int len, int scaleFactor);
    static bool MulC_32f(const float* PICTOREL_RESTRICT pSrc, float val, float* PICTOREL_RESTRICT pDst,
                         int len);
    static bool MulC_32f_I(float* PICTOREL_RESTRICT pSrcDst, float val, int len);
    static bool MulC_64f(const double* PICTOREL_RESTRICT pSrc, double val,
                         double* PICTOREL_RESTRICT pDst, int len);
    static bool MulC_64f_I(double* PICTOREL_RESTRICT pSrcDst, double val, int len);

    static bool Div_8u(const unsigned char* PICTOREL_RESTRICT pSrc1,
                       const unsigned char* PICTOREL_RESTRICT pSrc2,
                       unsigned char* PICTOREL_RESTRICT pDst, int len, int scaleFactor);
    static bool Div_8u_I(const unsigned char* PICTOREL_RESTRICT pSrc,
                         unsigned char* PICTOREL_RESTRICT pSrcDst, int len, int scaleFactor);
    static bool Div_16u(const unsigned short* PICTOREL_RESTRICT pSrc1,
                        const unsigned short* PICTOREL_RESTRICT pSrc2,
                        unsigned short* PICTOREL_RESTRICT pDst, int len, int scaleFactor);
    static bool Div_16u_I(const unsigned short* PICTOREL_RESTRICT pSrc,
                          unsigned short* PICTOREL_RESTRICT pSrcDst, int len, int scaleFactor);
    static bool Div_32s(const int* PICTOREL_RESTRICT pSrc1, const int* PICTOREL_RESTRICT pSrc2,
                        int* PICTOREL_RESTRICT pDst, int len, int scaleFactor);
    static bool Div_32s_I(const int* PICTOREL_RESTRICT pSrc, int* PICTOREL_RESTRICT pSrcDst, int len,
                          int scaleFactor);
    static bool Div_32f(const float* PICTOREL_RESTRICT pSrc1, const float* PICTOREL_RESTRICT pSrc2,
                        float* PICTOREL_RESTRICT pDst, int len);
    static bool Div_32f_I(const float* PICTOREL_RESTRICT pSrc, float* PICTOREL_RESTRICT pSrcDst,
                          int len);
    static bool Div_64f(const double* PICTOREL_RESTRICT pSrc1, const double* PICTOREL_RESTRICT pSrc2,
                        double* PICTOREL_RESTRICT pDst, int len);
    static bool Div_64f_I(const double* PICTOREL_RESTRICT pSrc, double* PICTOREL_RESTRICT pSrcDst,
                          int len);

    static bool DivC_8u(const unsigned char* PICTOREL_RESTRICT pSrc, unsigned char val,
                        unsigned char* PICTOREL_RESTRICT pDst, int len, int scaleFactor);
    static bool DivC_8u_I(unsigned char val, unsigned char* PICTOREL_RESTRICT pSrcDst, int len,
                          int scaleFactor);
    static bool DivC_16u(const unsigned short* PICTOREL_RESTRICT pSrc, unsigned short val,
                         unsigned short* PICTOREL_RESTRICT pDst, int len, int scaleFactor);
    static bool DivC_16u_I(unsigned short val, unsigned short* PICTOREL_RESTRICT pSrcDst, int len,
                           int scaleFactor);
    static bool DivC_32f(const float* PICTOREL_RESTRICT pSrc, float val, float* PICTOREL_RESTRICT pDst,
                         int len);
    static bool DivC_32f_I(float* PICTOREL_RESTRICT pSrcDst, float val, int len);
    static bool DivC_64f(const double* PICTOREL_RESTRICT pSrc, double val,
                         double* PICTOREL_RESTRICT pDst, int len);
    static bool DivC_64f_I(double* PICTOREL_RESTRICT pSrcDst, double val, int len);

    static bool DivCRev_16u(const unsigned short* PICTOREL_RESTRICT pSrc, unsigned short val,
                            unsigned short* PICTOREL_RESTRICT pDst, int len);
    static bool DivCRev_16u_I(unsigned short val, unsigned short* PICTOREL_RESTRICT pSrcDst, int len);
    static bool DivCRev_32f(const float* PICTOREL_RESTRICT pSrc, float val,
                            float* PICTOREL_RESTRICT pDst, int len);
    static bool DivCRev_32f_I(float* PICTOREL_RESTRICT pSrcDst, float val, int len);

    // pSrcDst[i] += pSrc[i] * val and pSrcDst[i] += pSrc1[i] * pSrc2[i],
    // rounded once per element.
    static bool AddProductC_32f(const float* PICTOREL_RESTRICT pSrc, float val,
                                float* PICTOREL_RESTRICT pSrcDst, int len);
    static bool AddProduct_32f(const float* pSrc1, const float* pSrc2, float* pSrcDst, int len);

    // ---- vector statistics ----
    //
    // Extremes skip NaN elements (a vector of NaN only gives a quiet NaN and
    // index 0) and count -0 below +0; an index is that of the first element
    // holding the extreme. Float sums, means, dot products and deviations
    // add in double precision and round once, whatever `fast` says. StdDev
    // is the sample deviation (divided by len - 1) and needs len >= 2. The
    // 32s sum and mean scale the exact result by 2^-scaleFactor, round to
    // nearest (ties to even) and saturate.

    static bool DotProd_32f(const float* pSrc1, const float* pSrc2, int len, float* pDp);
    static bool Min_32s(const int* pSrc, int len, int* pMin);
    static bool Max_32s(const int* pSrc, int len, int* pMax);
    static bool Min_32f(const float* pSrc, int len, float* pMin);
    static bool Max_32f(const float* pSrc, int len, float* pMax);
    static bool MinMax_8u(const unsigned char* pSrc, int len, unsigned char* pMin, unsigned char* pMax);
    static bool MinMax_32s(const int* PICTOREL_RESTRICT pSrc, int len, int* pMin, int* pMax);
    static bool MinMax_32f(const float* pSrc, int len, float* pMin, float* pMax);
    static bool MinMax_64f(const double* pSrc, int len, double* pMin, double* pMax);
    static bool MinIndex_32s(const int* PICTOREL_RESTRICT pSrc, int len, int* pMin, int* pIndx);
    static bool MaxIndex_32s(const int* PICTOREL_RESTRICT pSrc, int len, int* pMax, int* pIndx);
    static bool MinIndex_32f(const float* pSrc, int len, float* pMin, int* pIndx);
    static bool MaxIndex_32f(const float* pSrc, int len, float* pMax, int* pIndx);
    static bool Sum_32f(const float* pSrc, int len, float* pSum, bool fast);
    static bool Mean_32f(const float* pSrc, int len, float* pMean, bool fast);
    static bool StdDev_32f(const float* PICTOREL_RESTRICT pSrc, int len, float* pStdDev, bool fast);
    static bool MeanStdDev_32f(const float* PICTOREL_RESTRICT pSrc, int len, float* pMean, float* pStdDev,
                               bool fast);
    static bool Sum_32s(const int* PICTOREL_RESTRICT pSrc, int len, int* pSum, int scaleFactor);
    static bool Mean_32s(const int* PICTOREL_RESTRICT pSrc, int len, int* pMean, int scaleFactor);

    // ---- elementary functions ----
    //
    // Every 32f function is evaluated in double and rounded once (error below
    // 1 ulp); Exp_64f and Ln_64f are within 1 ulp, Sqrt_64f is the IEEE root
    // and SinCos_64f_A50 is within 2^-50 relative. Exp overflows to +inf. Ln
    // of +-0 gives -inf and of a negative value NaN, Sqrt of a negative value
    // NaN: every element is written and the member returns false. Abs clears
    // the sign bit; Floor keeps -0, infinities and NaN. Atan2 gives the angle
    // of the point (pSrc2[i], pSrc1[i]) in [-pi, pi], with C's atan2 values
    // for zeros and infinities; Magnitude and Hypot give sqrt(a^2 + b^2)
    // (+inf when either is infinite). SinCos writes sines to pDst1 and
    // cosines to pDst2; SinCos_64f_A50 and Floor_32f accept a destination
    // that is the source.
    static bool Exp_32f(const float* PICTOREL_RESTRICT pSrc, float* PICTOREL_RESTRICT pDst, int len);
    static bool Exp_32f_I(float* PICTOREL_RESTRICT pSrcDst, int len);
    static bool Exp_64f(const double* PICTOREL_RESTRICT pSrc, double* PICTOREL_RESTRICT pDst, int len);
    static bool Exp_64f_I(double* PICTOREL_RESTRICT pSrcDst, int len);
    static bool Ln_64f(const double* PICTOREL_RESTRICT pSrc, double* PICTOREL_RESTRICT pDst, int len);
    static bool Ln_64f_I(double* PICTOREL_RESTRICT pSrcDst, int len);
    static bool Sqrt_64f(const double* PICTOREL_RESTRICT pSrc, double* PICTOREL_RESTRICT pDst, int len);
    static bool Sqrt_64f_I(double* PICTOREL_RESTRICT pSrcDst, int len);
    static bool Abs_32f(const float* PICTOREL_RESTRICT pSrc, float* PICTOREL_RESTRICT pDst, int len);
    static bool Abs_32f_I(float* PICTOREL_RESTRICT pSrcDst, int len);
    static bool Magnitude_32f(const float* PICTOREL_RESTRICT pSrcRe, const float* PICTOREL_RESTRICT pSrcIm,
                              float* PICTOREL_RESTRICT pDst, int len);
    static bool Sin_32f_A11(const float* PICTOREL_RESTRICT pSrc, float* PICTOREL_RESTRICT pDst, int len);
    static bool Cos_32f_A11(const float* PICTOREL_RESTRICT pSrc, float* PICTOREL_RESTRICT pDst, int len);
    static bool SinCos_32f_A11(const float* PICTOREL_RESTRICT pSrc, float* PICTOREL_RESTRICT pDst1,
                               float* PICTOREL_RESTRICT pDst2, int len);
    static bool SinCos_64f_A50(const double* pSrc, double* pDst1, double* pDst2, int len);
    static bool Atan2_32f_A24(const float* PICTOREL_RESTRICT pSrc1, const float* PICTOREL_RESTRICT pSrc2,
                              float* PICTOREL_RESTRICT pDst, int len);
    static bool Hypot_32f_A24(const float* PICTOREL_RESTRICT pSrc1, const float* PICTOREL_RESTRICT pSrc2,
                              float* PICTOREL_RESTRICT pDst, int len);
    static bool Floor_32f(float* pSrc, float* pDst, int len);

    // ---- Thresholds, window, packed products and sorting ----
    //
    // Threshold_LT: level where x < level. Threshold_LTValGTVal: valueLT where
    // x < levelLT, valueGT where x > levelGT (false, nothing written, when
    // levelLT > levelGT). Comparisons are strict and IEEE: NaN elements and
    // NaN levels change nothing. Threshold_LTInv: 1 / level where |x| <= level
    // (-1 / level for negative x), else 1 / x; a negative or NaN level is
    // refused; with level 0 a zero element becomes +inf and the result is
    // false once every element is written.
    static bool Threshold_LT_64f_I(double* PICTOREL_RESTRICT pSrcDst, int len, double level);
    static bool Threshold_LTInv_32f(const float* PICTOREL_RESTRICT pSrc, float* PICTOREL_RESTRICT pDst, int len, float level);
    static bool Threshold_LTInv_64f_I(double* PICTOREL_RESTRICT pSrcDst, int len, double level);
    static bool Threshold_LTValGTVal_64f_I(double* PICTOREL_RESTRICT pSrcDst, int len, double levelLT,
                                           double valueLT, double levelGT, double valueGT);

    // Element n times 0.54 - 0.46 cos(2 pi n / (len - 1)), exactly symmetric;
    // len must be at least 3.
    static bool WinHamming_32f(const float* PICTOREL_RESTRICT pSrc, float* PICTOREL_RESTRICT pDst, int len);
    static bool WinHamming_32f_I(float* pSrcDst, int len);

    // Products of spectra in the real FFT's Pack layout (Re0, Re1, Im1, ...,
    // and Re(len/2) last for an even len), bin by bin: MulPack_32f gives
    // pSrc1 * pSrc2, MulPack_32f_I pSrc * old, MulPackConj_32f_I
    // pSrc * conj(old). Each part is computed in double and rounded once.
    static bool MulPack_32f(const float* PICTOREL_RESTRICT pSrc1, const float* PICTOREL_RESTRICT pSrc2,
                            float* PICTOREL_RESTRICT pDst, int len);
    static bool MulPack_32f_I(const float* PICTOREL_RESTRICT pSrc, float* PICTOREL_RESTRICT pSrcDst, int len);
    static bool MulPackConj_32f_I(const float* PICTOREL_RESTRICT pSrc, float* PICTOREL_RESTRICT pSrcDst, int len);

    // pDst[n] = (pSrcRe[n], pSrcIm[n]).
    static bool RealToCplx_32f(const float* PICTOREL_RESTRICT pSrcRe, const float* PICTOREL_RESTRICT pSrcIm,
                               Complex32f* PICTOREL_RESTRICT pDst, int len);

    // Stable sorts in place: -0.0 and +0.0 are equal, NaNs go last in both
    // directions in their original order. pDstIdx[k] is the position before
    // the sort of the element that ends at position k.
    static bool SortAscend_32f_I(float* pSrcDst, int len);
    static bool SortDescend_32f_I(float* pSrcDst, int len);
    static bool SortIndexAscend_32f_I(float* pSrcDst, int* pDstIdx, int len);
    static bool SortIndexDescend_32f_I(float* pSrcDst, int* pDstIdx, int len);

protected:
    SignalProcessingWrapper(const SignalProcessingWrapper&);
    ~SignalProcessingWrapper();
};

#endif
