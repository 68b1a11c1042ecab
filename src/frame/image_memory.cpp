// Image allocation and release: forwards to the platform's image allocators.
#include <pictorel/Pictorel.h>

#include "frame/inplace.h"
#include "platform/memory.h"

// Each Malloc member hands its size to the ippi allocator for its element type and layout, returns
// the pointer and stores the row step in bytes through pStepBytes. Rows may be padded, so move
// between them by that step: a 10-pixel 8u_C3 row holds 30 bytes, but its step can be larger. The
// caller owns the image and releases it with Free.
unsigned char* Pictorel::Malloc_8u_C1(int width, int height, int* pStepBytes)
{
    return ippiMalloc_8u_C1(width, height, pStepBytes);
}
unsigned char* Pictorel::Malloc_8u_C3(int width, int height, int* pStepBytes)
{
    return ippiMalloc_8u_C3(width, height, pStepBytes);
}
unsigned char* Pictorel::Malloc_8u_C4(int width, int height, int* pStepBytes)
{
    return ippiMalloc_8u_C4(width, height, pStepBytes);
}
unsigned char* Pictorel::Malloc_8u_AC4(int width, int height, int* pStepBytes)
{
    return ippiMalloc_8u_AC4(width, height, pStepBytes);
}
unsigned short* Pictorel::Malloc_16u_C1(int width, int height, int* pStepBytes)
{
    return ippiMalloc_16u_C1(width, height, pStepBytes);
}
short* Pictorel::Malloc_16s_C1(int width, int height, int* pStepBytes)
{
    return ippiMalloc_16s_C1(width, height, pStepBytes);
}
int* Pictorel::Malloc_32s_C1(int width, int height, int* pStepBytes)
{
    return ippiMalloc_32s_C1(width, height, pStepBytes);
}
float* Pictorel::Malloc_32f_C1(int width, int height, int* pStepBytes)
{
    return ippiMalloc_32f_C1(width, height, pStepBytes);
}
float* Pictorel::Malloc_32f_C3(int width, int height, int* pStepBytes)
{
    return ippiMalloc_32f_C3(width, height, pStepBytes);
}
float* Pictorel::Malloc_32f_C4(int width, int height, int* pStepBytes)
{
    return ippiMalloc_32f_C4(width, height, pStepBytes);
}
Complex32f* Pictorel::Malloc_32fc_C1(int width, int height, int* pStepBytes)
{
    // The cast changes only the pointer's type and relies on Complex32f and Ipp32fc having the
    // same layout.
    return reinterpret_cast<Complex32f*>(ippiMalloc_32fc_C1(width, height, pStepBytes));
}

void Pictorel::Free(void* ptr)
{
    // Null is skipped, so the result of a failed allocation can be passed here.
    if (ptr != nullptr) ippiFree(ptr);
}
