// Packed-spectrum operations: each out-of-place member is one call of its
// platform primitive with the member's arguments in the platform's order;
// the in-place products run through the temporary-copy pattern with the
// caller's pSrc as the first source, so MulPackConj_32f_C1IR leaves
// pSrc x conj(old).
#include <pictorel/Pictorel.h>

#include "frame/inplace.h"
#include "platform/packed.h"

using pictorel::frame::inPlace2;
using pictorel::frame::ipp;
using pictorel::frame::Layout;
using pictorel::frame::ok;

// Multiplies two-dimensional packed spectra, takes magnitude and phase of packed or complex ones,
// and converts between the two layouts. The packed layout holds a real image's spectrum in width x
// height floats by omitting the conjugate-symmetric half. Steps are row distances in bytes, and
// ipp() adapts Complex32f pointers to the platform's type.
#define R_ PICTOREL_RESTRICT

// The name is pasted into both members and the primitive, so a new product needs a matching ippi
// name with the _32f_C1R suffix. The in-place member reuses that out-of-place primitive.
#define PICTOREL_PACK_PRODUCT(name)                                                             \
    bool Pictorel::name##_32f_C1R(const float* R_ pSrc1, int src1Step, const float* R_ pSrc2,    \
                                  int src2Step, float* R_ pDst, int dstStep, int width,         \
                                  int height)                                                   \
    {                                                                                           \
        return ok(ippi##name##_32f_C1R(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep,         \
                                       IppiSize{width, height}));                               \
    }                                                                                           \
    bool Pictorel::name##_32f_C1IR(const float* R_ pSrc, int srcStep, float* R_ pSrcDst,         \
                                   int srcDstStep, int width, int height)                       \
    {                                                                                           \
        return inPlace2<Layout::C1>(ippi##name##_32f_C1R, pSrc, srcStep, pSrcDst, srcDstStep,   \
                                    width, height);                                             \
    }

// Source order matters only for the conjugate product: (1+2i) x conj(3+4i) is 11+2i, while
// swapping the sources gives 11-2i.
PICTOREL_PACK_PRODUCT(MulPack)
PICTOREL_PACK_PRODUCT(MulPackConj)

#undef PICTOREL_PACK_PRODUCT

bool Pictorel::Magnitude_32fc32f_C1R(const Complex32f* R_ pSrc, int srcStep, float* R_ pDst, int dstStep,
                                     int width, int height)
{
    // Each complex value yields one float, 3+4i giving 5, so rows 8 values wide need 64 source
    // bytes but 32 destination bytes.
    return ok(ippiMagnitude_32fc32f_C1R(ipp(pSrc), srcStep, pDst, dstStep, IppiSize{width, height}));
}

bool Pictorel::Phase_32fc32f_C1R(const Complex32f* R_ pSrc, int srcStep, float* R_ pDst, int dstStep,
                                 int width, int height)
{
    // Angles are in radians, from the signs of both parts: 1+1i gives about 0.785.
    return ok(ippiPhase_32fc32f_C1R(ipp(pSrc), srcStep, pDst, dstStep, IppiSize{width, height}));
}

bool Pictorel::MagnitudePack_32f_C1R(const float* R_ pSrc, int srcStep, float* R_ pDst, int dstStep,
                                     int width, int height)
{
    return ok(ippiMagnitudePack_32f_C1R(pSrc, srcStep, pDst, dstStep, IppiSize{width, height}));
}

bool Pictorel::PhasePack_32f_C1R(const float* R_ pSrc, int srcStep, float* R_ pDst, int dstStep, int width,
                                 int height)
{
    return ok(ippiPhasePack_32f_C1R(pSrc, srcStep, pDst, dstStep, IppiSize{width, height}));
}

// Width and height come before srcStep here, unlike in the reverse conversion; all three are ints,
// so a mix-up compiles.
bool Pictorel::PackToCplxExtend_32f32fc_C1R(const float* R_ pSrc, int width, int height, int srcStep,
                                            Complex32f* R_ pDst, int dstStep)
{
    return ok(ippiPackToCplxExtend_32f32fc_C1R(pSrc, IppiSize{width, height}, srcStep, ipp(pDst), dstStep));
}

// Only the non-redundant half survives, so a source without conjugate symmetry cannot be recovered
// from the result.
bool Pictorel::CplxExtendToPack_32fc32f_C1R(const Complex32f* R_ pSrc, int srcStep, int width, int height,
                                            float* R_ pDst, int dstStep)
{
    return ok(ippiCplxExtendToPack_32fc32f_C1R(ipp(pSrc), srcStep, IppiSize{width, height}, pDst, dstStep));
}
