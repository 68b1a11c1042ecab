// The LAPACK forwards: each member passes its arguments, unchanged and in
// order, to the reference LAPACK routine of the Fortran calling convention.
//
// gfortran's convention: every argument by reference, and after the last one
// a hidden length (size_t) for each character argument, in the order of the
// characters. Every option here is one character, so each length is 1.
#include <cstddef>

#include <pictorel/MKLWrapper.h>

extern "C" {
void sgetrf_(int* m, int* n, float* a, int* lda, int* ipiv, int* info);
void sgetrs_(char* trans, int* n, int* nrhs, float* a, int* lda, int* ipiv, float* b, int* ldb,
             int* info, std::size_t trans_len);
void sgesvd_(char* jobu, char* jobvt, int* m, int* n, float* a, int* lda, float* s, float* u,
             int* ldu, float* vt, int* ldvt, float* work, int* lwork, int* info,
             std::size_t jobu_len, std::size_t jobvt_len);
void dgesvd_(char* jobu, char* jobvt, int* m, int* n, double* a, int* lda, double* s, double* u,
             int* ldu, double* vt, int* ldvt, double* work, int* lwork, int* info,
             std::size_t jobu_len, std::size_t jobvt_len);
}

void MKLWrapper::Sgetrf(int* m, int* n, float* a, int* lda, int* ipiv, int* info) {
    sgetrf_(m, n, a, lda, ipiv, info);
}

void MKLWrapper::Sgetrs(char* trans, int* n, int* nrhs, float* a, int* lda, int* ipiv, float* b,
                        int* ldb, int* info) {
    sgetrs_(trans, n, nrhs, a, lda, ipiv, b, ldb, info, 1);
}

void MKLWrapper::Sgesvd(char* jobu, char* jobvt, int* m, int* n, float* a, int* lda, float* s,
                        float* u, int* ldu, float* vt, int* ldvt, float* work, int* lwork,
                        int* info) {
    sgesvd_(jobu, jobvt, m, n, a, lda, s, u, ldu, vt, ldvt, work, lwork, info, 1, 1);
}

void MKLWrapper::Dgesvd(char* jobu, char* jobvt, int* m, int* n, double* a, int* lda, double* s,
                        double* u, int* ldu, double* vt, int* ldvt, double* work, int* lwork,
                        int* info) {
    dgesvd_(jobu, jobvt, m, n, a, lda, s, u, ldu, vt, ldvt, work, lwork, info, 1, 1);
}

// LAPACK reports an illegal argument by calling xerbla_, whose reference
// version prints a line and ends the process (with status 0). The routines
// have already set info to minus the argument's position when they call it,
// so this one returns at once and prints nothing: the caller sees info.
//
// The shared library exports it, so that LAPACK, loaded after the library
// by a program that links the library first, binds its calls here. The
// Windows DLL links the static LAPACK after this object and keeps the name
// to itself.
#if defined(_WIN32)
#define PICTOREL_LAPACK_HANDLER
#else
#define PICTOREL_LAPACK_HANDLER __attribute__((visibility("default")))
#endif

extern "C" PICTOREL_LAPACK_HANDLER void xerbla_(const char* /*name*/, const int* /*position*/,
                                                std::size_t /*name_len*/) {}
