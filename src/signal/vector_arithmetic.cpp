// SignalProcessingWrapper: vector arithmetic. Each out-of-place member is one
// platform operation with the member's arguments in order; each in-place
// member runs the same operation through the temporary-copy pattern, with
// the temporary in the place of the in/out operand's source.
#include <pictorel/SignalProcessingWrapper.h>

#include "frame/inplace.h"
#include "platform/vector_arith.h"

using pictorel::frame::Walk;
using pictorel::frame::inPlaceVec2;
using pictorel::frame::inPlaceVecC;
using pictorel::frame::ok;

// Generates almost all vector arithmetic members of SignalProcessingWrapper from macros, so that
// one table row ties a member name, an element type and a platform operation together. A row
// expands to an out-of-place member, which calls the operation directly and turns its status into
// a bool through ok, and to a member with the suffix _I, which hands the same operation to an
// in-place helper. The macros differ in two ways: whether the second operand is a vector or a
// constant, and whether a scale factor follows the length. The two accumulating products at the
// end are written by hand because their destination is also an input.
#define R_ PICTOREL_RESTRICT

// Two vectors, and in place: pSrcDst = op(pSrc, old).
#define PICTOREL_VV(name, T, prim)                                                            \
    bool SignalProcessingWrapper::name(const T* R_ pSrc1, const T* R_ pSrc2, T* R_ pDst, int len) \
    {                                                                                         \
        return ok(prim(pSrc1, pSrc2, pDst, len));                                             \
    }                                                                                         \
    bool SignalProcessingWrapper::name##_I(const T* R_ pSrc, T* R_ pSrcDst, int len)          \
    {                                                                                         \
        return inPlaceVec2<Walk::Bands>(prim, pSrc, pSrcDst, len);                            \
    }
// The integer form of PICTOREL_VV. The scale factor travels behind len, also through the in-place
// helper, and by the IPP convention the result is multiplied by 2^-scaleFactor and saturated to T.
// For 8u, 200 + 100 gives 150 with a factor of 1, but 255 with a factor of 0. Keep // comments out
// of these bodies: the backslash joins the next line to the comment and would swallow it.
#define PICTOREL_VV_SFS(name, T, prim)                                                         \
    bool SignalProcessingWrapper::name(const T* R_ pSrc1, const T* R_ pSrc2, T* R_ pDst, int len, \
                                       int scaleFactor)                                        \
    {                                                                                          \
        return ok(prim(pSrc1, pSrc2, pDst, len, scaleFactor));                                 \
    }                                                                                          \
    bool SignalProcessingWrapper::name##_I(const T* R_ pSrc, T* R_ pSrcDst, int len, int scaleFactor) \
    {                                                                                          \
        return inPlaceVec2<Walk::Bands>(prim, pSrc, pSrcDst, len, scaleFactor);                \
    }

// A constant, and in place: pSrcDst = op(old, val), the in-place form taking
// (pSrcDst, val, ...) in order A and (val, pSrcDst, ...) in order B.
#define PICTOREL_VC_(name, T, prim)                                                           \
    bool SignalProcessingWrapper::name(const T* R_ pSrc, T val, T* R_ pDst, int len)          \
    {                                                                                         \
        return ok(prim(pSrc, val, pDst, len));                                                \
    }
// The out-of-place half shared by the two scaled constant macros below. It defines one member only
// and is not meant for a table row of its own, which would leave the row without its _I member.
#define PICTOREL_VC_SFS_(name, T, prim)                                                       \
    bool SignalProcessingWrapper::name(const T* R_ pSrc, T val, T* R_ pDst, int len, int scaleFactor) \
    {                                                                                         \
        return ok(prim(pSrc, val, pDst, len, scaleFactor));                                   \
    }
// Order A, unscaled. Only the member's own signature has the pointer first; the helper receives
// val before pSrcDst here just as in order B, so the two orders compute the same thing.
#define PICTOREL_VC_A(name, T, prim)                                                          \
    PICTOREL_VC_(name, T, prim)                                                               \
    bool SignalProcessingWrapper::name##_I(T* R_ pSrcDst, T val, int len)                     \
    {                                                                                         \
        return inPlaceVecC<Walk::Bands>(prim, val, pSrcDst, len);                             \
    }
// Order B, unscaled. A caller who mixes up the orders gets a compile error, since a pointer does
// not convert to an arithmetic T.
#define PICTOREL_VC_B(name, T, prim)                                                          \
    PICTOREL_VC_(name, T, prim)                                                               \
    bool SignalProcessingWrapper::name##_I(T val, T* R_ pSrcDst, int len)                     \
    {                                                                                         \
        return inPlaceVecC<Walk::Bands>(prim, val, pSrcDst, len);                             \
    }
// Order A with a scale factor, which stays the last argument of both members.
#define PICTOREL_VC_A_SFS(name, T, prim)                                                      \
    PICTOREL_VC_SFS_(name, T, prim)                                                           \
    bool SignalProcessingWrapper::name##_I(T* R_ pSrcDst, T val, int len, int scaleFactor)    \
    {                                                                                         \
        return inPlaceVecC<Walk::Bands>(prim, val, pSrcDst, len, scaleFactor);                \
    }
// Order B with a scale factor, again last in both members.
#define PICTOREL_VC_B_SFS(name, T, prim)                                                      \
    PICTOREL_VC_SFS_(name, T, prim)                                                           \
    bool SignalProcessingWrapper::name##_I(T val, T* R_ pSrcDst, int len, int scaleFactor)    \
    {                                                                                         \
        return inPlaceVecC<Walk::Bands>(prim, val, pSrcDst, len, scaleFactor);                \
    }

// The table. The order letter must match the member the class declares, and it follows no rule by
// type or operation: AddC_8u is A but SubC_8u is B, MulC_16u is B but MulC_32s is A. By the IPP
// convention Sub takes the first vector from the second and Div divides the second by the first,
// so Sub_32f_I with pSrc 3 and an old value of 10 leaves 7. The Rev rows swap the constant's side:
// SubC gives src - val, SubCRev gives val - src. Rows need no semicolon, as each expansion ends
// with a function body.
PICTOREL_VV_SFS(Add_8u, unsigned char, ippsAdd_8u_Sfs)
PICTOREL_VV_SFS(Add_16u, unsigned short, ippsAdd_16u_Sfs)
PICTOREL_VV_SFS(Add_32s, int, ippsAdd_32s_Sfs)
PICTOREL_VV(Add_32f, float, ippsAdd_32f)
PICTOREL_VV(Add_64f, double, ippsAdd_64f)
PICTOREL_VC_A_SFS(AddC_8u, unsigned char, ippsAddC_8u_Sfs)
PICTOREL_VC_B_SFS(AddC_16u, unsigned short, ippsAddC_16u_Sfs)
PICTOREL_VC_B_SFS(AddC_32s, int, ippsAddC_32s_Sfs)
PICTOREL_VC_A(AddC_32f, float, ippsAddC_32f)
PICTOREL_VC_A(AddC_64f, double, ippsAddC_64f)
PICTOREL_VV_SFS(Sub_8u, unsigned char, ippsSub_8u_Sfs)
PICTOREL_VV_SFS(Sub_16u, unsigned short, ippsSub_16u_Sfs)
PICTOREL_VV_SFS(Sub_32s, int, ippsSub_32s_Sfs)
PICTOREL_VV(Sub_32f, float, ippsSub_32f)
PICTOREL_VC_B_SFS(SubC_8u, unsigned char, ippsSubC_8u_Sfs)
PICTOREL_VC_B_SFS(SubC_16u, unsigned short, ippsSubC_16u_Sfs)
PICTOREL_VC_B_SFS(SubC_32s, int, ippsSubC_32s_Sfs)
PICTOREL_VC_A(SubC_32f, float, ippsSubC_32f)
PICTOREL_VC_B_SFS(SubCRev_8u, unsigned char, ippsSubCRev_8u_Sfs)
PICTOREL_VC_B_SFS(SubCRev_16u, unsigned short, ippsSubCRev_16u_Sfs)
PICTOREL_VC_B_SFS(SubCRev_32s, int, ippsSubCRev_32s_Sfs)
PICTOREL_VC_B(SubCRev_32f, float, ippsSubCRev_32f)
PICTOREL_VV_SFS(Mul_8u, unsigned char, ippsMul_8u_Sfs)
PICTOREL_VV_SFS(Mul_16u, unsigned short, ippsMul_16u_Sfs)
PICTOREL_VV_SFS(Mul_32s, int, ippsMul_32s_Sfs)
PICTOREL_VV(Mul_32f, float, ippsMul_32f)
PICTOREL_VV(Mul_64f, double, ippsMul_64f)
PICTOREL_VC_B_SFS(MulC_8u, unsigned char, ippsMulC_8u_Sfs)
PICTOREL_VC_B_SFS(MulC_16u, unsigned short, ippsMulC_16u_Sfs)
PICTOREL_VC_A_SFS(MulC_32s, int, ippsMulC_32s_Sfs)
PICTOREL_VC_A(MulC_32f, float, ippsMulC_32f)
PICTOREL_VC_A(MulC_64f, double, ippsMulC_64f)
PICTOREL_VV_SFS(Div_8u, unsigned char, ippsDiv_8u_Sfs)
PICTOREL_VV_SFS(Div_16u, unsigned short, ippsDiv_16u_Sfs)
PICTOREL_VV_SFS(Div_32s, int, ippsDiv_32s_Sfs)
PICTOREL_VV(Div_32f, float, ippsDiv_32f)
PICTOREL_VV(Div_64f, double, ippsDiv_64f)
PICTOREL_VC_B_SFS(DivC_8u, unsigned char, ippsDivC_8u_Sfs)
PICTOREL_VC_B_SFS(DivC_16u, unsigned short, ippsDivC_16u_Sfs)
PICTOREL_VC_A(DivC_32f, float, ippsDivC_32f)
PICTOREL_VC_A(DivC_64f, double, ippsDivC_64f)
PICTOREL_VC_B(DivCRev_16u, unsigned short, ippsDivCRev_16u)
PICTOREL_VC_A(DivCRev_32f, float, ippsDivCRev_32f)

bool SignalProcessingWrapper::AddProductC_32f(const float* R_ pSrc, float val, float* R_ pSrcDst, int len)
{
    // Adds pSrc[n] * val to what pSrcDst already holds, so the caller must fill the accumulator
    // first. With pSrc 2, val 3 and an old value of 10, the element becomes 16. No temporary is
    // needed, since the operation itself reads and writes pSrcDst.
    return ok(ippsAddProductC_32f(pSrc, val, pSrcDst, len));
}
// The same accumulation with a second vector in place of the constant. Its pointers carry no
// restrict qualifier, unlike those of AddProductC_32f.
bool SignalProcessingWrapper::AddProduct_32f(const float* pSrc1, const float* pSrc2, float* pSrcDst, int len)
{
    // Each element becomes old + pSrc1[n] * pSrc2[n]; zero pSrcDst before the first call when a
    // plain sum of products is wanted.
    return ok(ippsAddProduct_32f(pSrc1, pSrc2, pSrcDst, len));
}
