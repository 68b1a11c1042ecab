// Aligned memory of the platform: plain blocks, vectors and images.
//
// Every block is 64-byte aligned and is released only by the matching free
// (the allocator keeps its bookkeeping in front of the block). Image rows are
// padded to a multiple of 64 bytes; the step is returned through pStepBytes.
// Sizes are computed in 32-bit signed arithmetic, as the interface's `int`
// sizes imply: a request whose row or total does not fit gives null.
//
// Each thread keeps the one large block (128 KiB to 256 MiB) that it freed
// last and serves its next request of at most that size from it, so that
// the in-place members' temporaries do not fault in fresh pages on every
// call; large blocks are backed by huge pages where the system offers them.
#pragma once

#include "platform/types.h"

void* ippMalloc(int length);
void ippFree(void* ptr);

Ipp8u* ippsMalloc_8u(int len);
Ipp16u* ippsMalloc_16u(int len);
Ipp16s* ippsMalloc_16s(int len);
Ipp32s* ippsMalloc_32s(int len);
Ipp32f* ippsMalloc_32f(int len);
Ipp64f* ippsMalloc_64f(int len);
Ipp32fc* ippsMalloc_32fc(int len);
void ippsFree(void* ptr);

Ipp8u* ippiMalloc_8u_C1(int width, int height, int* pStepBytes);
Ipp8u* ippiMalloc_8u_C2(int width, int height, int* pStepBytes);
Ipp8u* ippiMalloc_8u_C3(int width, int height, int* pStepBytes);
Ipp8u* ippiMalloc_8u_C4(int width, int height, int* pStepBytes);
Ipp8u* ippiMalloc_8u_AC4(int width, int height, int* pStepBytes);
Ipp16u* ippiMalloc_16u_C1(int width, int height, int* pStepBytes);
Ipp16u* ippiMalloc_16u_C3(int width, int height, int* pStepBytes);
Ipp16u* ippiMalloc_16u_C4(int width, int height, int* pStepBytes);
Ipp16s* ippiMalloc_16s_C1(int width, int height, int* pStepBytes);
Ipp32s* ippiMalloc_32s_C1(int width, int height, int* pStepBytes);
Ipp32f* ippiMalloc_32f_C1(int width, int height, int* pStepBytes);
Ipp32f* ippiMalloc_32f_C3(int width, int height, int* pStepBytes);
Ipp32f* ippiMalloc_32f_C4(int width, int height, int* pStepBytes);
Ipp32fc* ippiMalloc_32fc_C1(int width, int height, int* pStepBytes);
void ippiFree(void* ptr);

namespace pictorel::platform {

// The step of an image row of `width` pixels of `pixelBytes` bytes: the
// smallest multiple of 64 not below the row, or 0 when the row does not fit
// 32-bit signed arithmetic (or a size is below 1).
int imageStep(int width, int pixelBytes) noexcept;

namespace testing {
// While set, every platform allocation fails (returns null) as if memory
// were exhausted. For tests only; the library itself never sets it.
void setAllocationsFail(bool fail) noexcept;
// The number of allocation calls made so far (every ippMalloc, ippsMalloc_*
// and ippiMalloc_* that reached the allocator, failed ones included).
long long allocationCalls() noexcept;
// Makes the k-th allocation call from now fail (k >= 1), and with
// andEveryOneAfter every call after it too; k < 1 stops failing.
void failAllocation(long long k, bool andEveryOneAfter = false) noexcept;
// While set, every block handed out is first filled with the byte 0x7F, so
// that a read of bytes nobody wrote shows in a result.
void setGarbageFill(bool fill) noexcept;
// The number of spare blocks (see memory.cpp) that all threads hold now.
int spareBlocksHeld() noexcept;
// The number of blocks handed out by the allocators and not yet freed (a
// spare block the allocator keeps is not counted).
long long blocksHandedOut() noexcept;
// Releases the calling thread's spare block, if it holds one.
void releaseSpareBlock() noexcept;
}  // namespace testing

}  // namespace pictorel::platform
