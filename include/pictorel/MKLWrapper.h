// MKLWrapper: the LAPACK forwards.
//
// Four LAPACK routines in LAPACK's own Fortran convention: every argument by
// pointer, integers 32-bit, options one character, matrices column-major,
// pivots 1-based, the status in info (0 success, -i when argument i is
// illegal, positive for the routine's numerical conditions). Each member
// hands its arguments unchanged to the LAPACK routine of the same name and
// returns nothing; it checks, converts and allocates nothing.
//
// Every member is static; the class only scopes them and cannot be
// instantiated.
#ifndef PICTOREL_MKLWRAPPER_H
#define PICTOREL_MKLWRAPPER_H

#include <pictorel/Complex32f.h>
#include <pictorel/Export.h>

class PICTOREL_API MKLWrapper {
public:
    // LU factorisation with row pivoting of the m x n matrix a (sgetrf).
    static void Sgetrf(int* m, int* n, float* a, int* lda, int* ipiv, int* info);
    // Solves A X = B ("N") or A' X = B ("T", "C") with sgetrf's factors (sgetrs).
    static void Sgetrs(char* trans, int* n, int* nrhs, float* a, int* lda, int* ipiv, float* b,
                       int* ldb, int* info);
    // Singular value decomposition A = U S V' of the m x n matrix a (sgesvd).
    static void Sgesvd(char* jobu, char* jobvt, int* m, int* n, float* a, int* lda, float* s,
                       float* u, int* ldu, float* vt, int* ldvt, float* work, int* lwork,
                       int* info);
    // The same in double precision (dgesvd).
    static void Dgesvd(char* jobu, char* jobvt, int* m, int* n, double* a, int* lda, double* s,
                       double* u, int* ldu, double* vt, int* ldvt, double* work, int* lwork,
                       int* info);

    MKLWrapper& operator=(const MKLWrapper&);

protected:
    MKLWrapper(const MKLWrapper&);
    ~MKLWrapper();
};

#endif
