// Compiled as C++17 against the installed headers only.
#include <cstdlib>

#include <pictorel/pictorel.h>

namespace {
bool finished = false;
}

int main()
{
    // LAPACK's own error handler ends the process with status 0: an exit
    // before the end fails the program instead.
    std::atexit([] {
        if (!finished) std::_Exit(1);
    });
    int step = 0;
    unsigned char* p = Pictorel::Malloc_8u_C1(65, 2, &step);
    bool good = p != nullptr && step == 128 && fnPictorel() == 42;
    Pictorel::Free(p);

    // Linked as the package and pictorel.pc link it, the library's handler is
    // the one LAPACK calls: an illegal m comes back in info.
    char job = 'N';
    int m = -1, n = 2, lda = 2, ldu = 1, ldvt = 1, lwork = 16, info = 0;
    float a[4] = {}, s[2] = {}, u[1] = {}, vt[1] = {}, work[16] = {};
    MKLWrapper::Sgesvd(&job, &job, &m, &n, a, &lda, s, u, &ldu, vt, &ldvt, work, &lwork, &info);
    good = good && info == -3;
    finished = true;
    return good ? 0 : 1;
}
