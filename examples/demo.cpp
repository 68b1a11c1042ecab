// A small program that uses the library as an application module would:
// through its public headers and the shared library only.
#include <cstdio>

#include <pictorel/Pictorel.h>

int main()
{
    std::printf("pictorel says %d\n", fnPictorel());

    int step = 0;
    unsigned char* rgb = Pictorel::Malloc_8u_C3(640, 480, &step);
    if (rgb == nullptr) {
        std::fprintf(stderr, "could not allocate a 640x480 RGB image\n");
        return 1;
    }
    std::printf("640x480 RGB image: rows of %d bytes, 64-byte aligned: %s\n", step,
                reinterpret_cast<unsigned long long>(rgb) % 64 == 0 ? "yes" : "no");
    Pictorel::Free(rgb);

    float* f = Pictorel::Malloc_32f_C1(10, 10, &step);
    std::printf("10x10 float image: rows of %d bytes\n", step);
    Pictorel::Free(f);

    if (Pictorel::Malloc_8u_C1(0, 10, &step) == nullptr)
        std::printf("an empty image is refused (step %d)\n", step);
    return 0;
}
