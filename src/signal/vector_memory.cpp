// SignalProcessingWrapper: vector memory, copy, conversion, fill and ramps.
// Each member forwards to one platform operation and reports its status by
// the result convention; the 16u copy and zero are plain byte operations.
#include <cstring>

#include <pictorel/SignalProcessingWrapper.h>

#include "frame/inplace.h"
#include "platform/copy.h"
#include "platform/memory.h"
#include "platform/vector_convert.h"
#include "platform/vector_fill.h"

using pictorel::frame::ipp;
using pictorel::frame::ok;
using SPW = SignalProcessingWrapper;

// Provides buffers for signal vectors and the basic ways to fill them: copies, type conversions,
// constants, zeros and ramps. Lengths count elements, not bytes. Memory from the Malloc members
// belongs to the caller and goes back through Free. Most other members turn a platform status into
// a bool, while the 16u copy and zero work on bytes directly and have no status to report.
unsigned char* SPW::Malloc_8u(int len) { return ippsMalloc_8u(len); }
unsigned short* SPW::Malloc_16u(int len) { return ippsMalloc_16u(len); }
int* SPW::Malloc_32s(int len) { return ippsMalloc_32s(len); }
float* SPW::Malloc_32f(int len) { return ippsMalloc_32f(len); }
double* SPW::Malloc_64f(int len) { return ippsMalloc_64f(len); }
// The cast relies on Complex32f having the layout of the platform's complex type, a real and an
// imaginary float; Copy_32fc relies on the same through ipp.
Complex32f* SPW::Malloc_32fc(int len) { return reinterpret_cast<Complex32f*>(ippsMalloc_32fc(len)); }

// Takes only pointers from the Malloc members: ippsMalloc memory must not go to free or delete,
// nor theirs here. Null is ignored.
void SPW::Free(void* ptr)
{
    if (ptr != nullptr) ippsFree(ptr);
}

bool SPW::Copy_8u(const unsigned char* PICTOREL_RESTRICT pSrc, unsigned char* PICTOREL_RESTRICT pDst, int len)
{
    return ok(ippsCopy_8u(pSrc, pDst, len));
}
// A byte copy; a null pointer (outside the caller's contract) copies nothing
// instead of faulting. Always true.
bool SPW::Copy_16u(const unsigned short* PICTOREL_RESTRICT pSrc, unsigned short* PICTOREL_RESTRICT pDst,
                   int len)
{
    // The sign test must come before the cast, which would turn a negative len into a huge byte
    // count. A len of 3 copies 6 bytes.
    if (len > 0 && pSrc != nullptr && pDst != nullptr)
        std::memcpy(pDst, pSrc, 2 * static_cast<std::size_t>(len));
    return true;
}
bool SPW::Copy_32s(const int* PICTOREL_RESTRICT pSrc, int* PICTOREL_RESTRICT pDst, int len)
{
    return ok(ippsCopy_32s(pSrc, pDst, len));
}
bool SPW::Copy_32f(const float* PICTOREL_RESTRICT pSrc, float* PICTOREL_RESTRICT pDst, int len)
{
    return ok(ippsCopy_32f(pSrc, pDst, len));
}
bool SPW::Copy_32fc(const Complex32f* PICTOREL_RESTRICT pSrc, Complex32f* PICTOREL_RESTRICT pDst, int len)
{
    return ok(ippsCopy_32fc(ipp(pSrc), ipp(pDst), len));
}
bool SPW::Copy_64f(const double* PICTOREL_RESTRICT pSrc, double* PICTOREL_RESTRICT pDst, int len)
{
    return ok(ippsCopy_64f(pSrc, pDst, len));
}

// A float holds integers exactly only up to 2^24, so 16777217 becomes 16777216.
bool SPW::Convert_32s32f(const int* PICTOREL_RESTRICT pSrc, float* PICTOREL_RESTRICT pDst, int len)
{
    return ok(ippsConvert_32s32f(pSrc, pDst, len));
}
// Multiplies by 2^-scaleFactor, rounds to nearest with ties to even, then saturates. With a factor
// of 0, 2.5 gives 2 and 3.5 gives 4.
bool SPW::Convert_32f32s(const float* PICTOREL_RESTRICT pSrc, int* PICTOREL_RESTRICT pDst, int len, int scaleFactor)
{
    return ok(ippsConvert_32f32s_Sfs(pSrc, pDst, len, ippRndNear, scaleFactor));
}
bool SPW::Convert_16u32f(const unsigned short* PICTOREL_RESTRICT pSrc, float* PICTOREL_RESTRICT pDst, int len)
{
    return ok(ippsConvert_16u32f(pSrc, pDst, len));
}
bool SPW::Convert_32f16u(const float* PICTOREL_RESTRICT pSrc, unsigned short* PICTOREL_RESTRICT pDst, int len,
                         int scaleFactor)
{
    // Saturates to 0..65535: with a factor of 0, -3 gives 0 and 70000 gives 65535.
    return ok(ippsConvert_32f16u_Sfs(pSrc, pDst, len, ippRndNear, scaleFactor));
}
bool SPW::Convert_8u32f(const unsigned char* PICTOREL_RESTRICT pSrc, float* PICTOREL_RESTRICT pDst, int len)
{
    return ok(ippsConvert_8u32f(pSrc, pDst, len));
}
bool SPW::Convert_32f8u(const float* PICTOREL_RESTRICT pSrc, unsigned char* PICTOREL_RESTRICT pDst, int len,
                        int scaleFactor)
{
    // With a factor of 0, 300 saturates to 255; with 1 it gives 150.
    return ok(ippsConvert_32f8u_Sfs(pSrc, pDst, len, ippRndNear, scaleFactor));
}

bool SPW::Set_8u(unsigned char val, unsigned char* pDst, int len) { return ok(ippsSet_8u(val, pDst, len)); }
bool SPW::Set_32s(int val, int* pDst, int len) { return ok(ippsSet_32s(val, pDst, len)); }
bool SPW::Set_32f(float val, float* pDst, int len) { return ok(ippsSet_32f(val, pDst, len)); }
bool SPW::Set_64f(double val, double* pDst, int len) { return ok(ippsSet_64f(val, pDst, len)); }

bool SPW::Zero_8u(unsigned char* pDst, int len) { return ok(ippsZero_8u(pDst, len)); }
// A byte fill; a null pointer (outside the caller's contract) writes nothing
// instead of faulting. Always true.
bool SPW::Zero_16u(unsigned short* pDst, int len)
{
    // The same sign test as in Copy_16u guards the cast. Filling bytes works because a 16-bit zero
    // is two zero bytes.
    if (len > 0 && pDst != nullptr) std::memset(pDst, 0, 2 * static_cast<std::size_t>(len));
    return true;
}
bool SPW::Zero_32s(int* pDst, int len) { return ok(ippsZero_32s(pDst, len)); }
bool SPW::Zero_32f(float* pDst, int len) { return ok(ippsZero_32f(pDst, len)); }
bool SPW::Zero_64f(double* pDst, int len) { return ok(ippsZero_64f(pDst, len)); }

// Element n is offset + slope * n: 10 and 2 give 10, 12, 14.
bool SPW::VectorRamp_16u(unsigned short* pDst, int len, float offset, float slope)
{
    return ok(ippsVectorRamp_16u(pDst, len, offset, slope));
}
bool SPW::VectorSlope_16u(unsigned short* pDst, int len, float offset, float slope)
{
    // Forwards to the ramp, so both names give identical results.
    return VectorRamp_16u(pDst, len, offset, slope);
}
// The float offset and slope widen to double exactly.
bool SPW::VectorRamp_32s(int* pDst, int len, float offset, float slope)
{
    return ok(ippsVectorSlope_32s(pDst, len, static_cast<double>(offset), static_cast<double>(slope)));
}
// Keeps double parameters, so an offset such as 16777217 arrives intact, whereas VectorRamp_32s
// would receive it already rounded to float.
bool SPW::VectorSlope_32s(int* pDst, int len, double offset, double slope)
{
    return ok(ippsVectorSlope_32s(pDst, len, offset, slope));
}
// Calls the platform's slope operation; VectorSlope_32f reaches it through this member.
bool SPW::VectorRamp_32f(float* pDst, int len, float offset, float slope)
{
    return ok(ippsVectorSlope_32f(pDst, len, offset, slope));
}
bool SPW::VectorSlope_32f(float* pDst, int len, float offset, float slope)
{
    return VectorRamp_32f(pDst, len, offset, slope);
}
