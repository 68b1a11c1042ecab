// Compiled as C++17 against the installed headers only.
#include <pictorel/pictorel.h>

int main()
{
    int step = 0;
    unsigned char* p = Pictorel::Malloc_8u_C1(65, 2, &step);
    const bool good = p != nullptr && step == 128 && fnPictorel() == 42;
    Pictorel::Free(p);
    return good ? 0 : 1;
}
