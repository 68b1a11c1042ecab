// The result convention and the in-place temporary-copy pattern.
//
// An in-place member is built from an out-of-place primitive: the operand is
// copied into a temporary of the platform's allocator (with its own row step),
// the primitive runs from the temporary into the caller's buffer, and the
// temporary is released. When no temporary is obtained (a size below 1, or
// memory exhausted) nothing is copied, nothing runs and the result is false.
// The result is true exactly when the primitive returned ippStsNoErr.
//
//   image, constant:      op(tmp, tmpStep, value, pSrcDst, srcDstStep, {w, h}, extra...)
//   image, second image:  op(pSrc, srcStep, tmp, tmpStep, pSrcDst, srcDstStep, {w, h}, extra...)
//   image, no operand:    op(tmp, tmpStep, pSrcDst, srcDstStep, {w, h}, extra...)
//   vector, constant:     op(tmp, val, pSrcDst, len, extra...)
//   vector, second:       op(pSrc, tmp, pSrcDst, len, extra...)
//   vector, no operand:   op(tmp, pSrcDst, len, extra...)
#pragma once

#include <cstring>
#include <utility>

#include <pictorel/Complex32f.h>

#include "platform/copy.h"
#include "platform/memory.h"
#include "platform/types.h"

namespace pictorel::frame {

// The result convention.
constexpr bool ok(IppStatus status) noexcept { return status == ippStsNoErr; }

// Pixel layouts of image operands.
enum class Layout { C1, C3, C4, AC4 };

// The public complex record and the platform's share one layout.
inline Ipp32fc* ipp(Complex32f* p) noexcept { return reinterpret_cast<Ipp32fc*>(p); }
inline const Ipp32fc* ipp(const Complex32f* p) noexcept { return reinterpret_cast<const Ipp32fc*>(p); }
inline Ipp32fc ipp(Complex32f v) noexcept { return Ipp32fc{v.re, v.im}; }

// How a temporary image of each element type and layout is allocated and
// filled. AC4 temporaries are copied with all four channels.
template <class T, Layout L>
struct ImageTemporary;

#define PICTOREL_IMAGE_TEMPORARY(T, L, alloc, copy)                                          \
    template <>                                                                               \
    struct ImageTemporary<T, Layout::L> {                                                     \
        static T* allocate(int w, int h, int* step) { return alloc(w, h, step); }             \
        static void fill(const T* src, int srcStep, T* dst, int dstStep, IppiSize roi)        \
        {                                                                                     \
            copy(src, srcStep, dst, dstStep, roi);                                            \
        }                                                                                     \
    }

PICTOREL_IMAGE_TEMPORARY(Ipp8u, C1, ippiMalloc_8u_C1, ippiCopy_8u_C1R);
PICTOREL_IMAGE_TEMPORARY(Ipp8u, C3, ippiMalloc_8u_C3, ippiCopy_8u_C3R);
PICTOREL_IMAGE_TEMPORARY(Ipp8u, C4, ippiMalloc_8u_C4, ippiCopy_8u_C4R);
PICTOREL_IMAGE_TEMPORARY(Ipp8u, AC4, ippiMalloc_8u_AC4, ippiCopy_8u_C4R);
PICTOREL_IMAGE_TEMPORARY(Ipp16u, C1, ippiMalloc_16u_C1, ippiCopy_16u_C1R);
PICTOREL_IMAGE_TEMPORARY(Ipp16u, C3, ippiMalloc_16u_C3, ippiCopy_16u_C3R);
PICTOREL_IMAGE_TEMPORARY(Ipp16u, C4, ippiMalloc_16u_C4, ippiCopy_16u_C4R);
PICTOREL_IMAGE_TEMPORARY(Ipp16s, C1, ippiMalloc_16s_C1, ippiCopy_16s_C1R);
PICTOREL_IMAGE_TEMPORARY(Ipp32s, C1, ippiMalloc_32s_C1, ippiCopy_32s_C1R);
PICTOREL_IMAGE_TEMPORARY(Ipp32f, C1, ippiMalloc_32f_C1, ippiCopy_32f_C1R);
PICTOREL_IMAGE_TEMPORARY(Ipp32f, C3, ippiMalloc_32f_C3, ippiCopy_32f_C3R);
PICTOREL_IMAGE_TEMPORARY(Ipp32f, C4, ippiMalloc_32f_C4, ippiCopy_32f_C4R);

#undef PICTOREL_IMAGE_TEMPORARY

// Complex images are copied into their temporary one row at a time with the
// vector copy; every temporary row is reached with the temporary's step.
template <>
struct ImageTemporary<Ipp32fc, Layout::C1> {
    static Ipp32fc* allocate(int w, int h, int* step) { return ippiMalloc_32fc_C1(w, h, step); }
    static void fill(const Ipp32fc* src, int srcStep, Ipp32fc* dst, int dstStep, IppiSize roi)
    {
        if (src == nullptr || dst == nullptr) return;
        for (int y = 0; y < roi.height; ++y)
            ippsCopy_32fc(reinterpret_cast<const Ipp32fc*>(reinterpret_cast<const char*>(src) +
                                                           static_cast<std::ptrdiff_t>(srcStep) * y),
                          reinterpret_cast<Ipp32fc*>(reinterpret_cast<char*>(dst) +
                                                     static_cast<std::ptrdiff_t>(dstStep) * y),
                          roi.width);
    }
};

// The general image form: `run(tmp, tmpStep)` runs the out-of-place
// primitive with the temporary as its source and returns its status.
// Returns the status, or ippStsMemAllocErr when no temporary was obtained.
template <Layout L, class T, class Run>
IppStatus withImageTemporary(T* pSrcDst, int srcDstStep, int width, int height, Run&& run)
{
    int tmpStep = 0;
    T* tmp = ImageTemporary<T, L>::allocate(width, height, &tmpStep);
    if (tmp == nullptr) return ippStsMemAllocErr;
    ImageTemporary<T, L>::fill(pSrcDst, srcDstStep, tmp, tmpStep, IppiSize{width, height});
    const IppStatus status = std::forward<Run>(run)(static_cast<const T*>(tmp), tmpStep);
    ippiFree(tmp);
    return status;
}

// Image, constant operand: pSrcDst = op(old, value).
template <Layout L, class Op, class T, class V, class... Extra>
bool inPlaceC(Op&& op, V value, T* pSrcDst, int srcDstStep, int width, int height, Extra... extra)
{
    return ok(withImageTemporary<L>(pSrcDst, srcDstStep, width, height,
                                    [&](const T* tmp, int tmpStep) {
                                        return op(tmp, tmpStep, value, pSrcDst, srcDstStep,
                                                  IppiSize{width, height}, extra...);
                                    }));
}

// Image, second image: pSrcDst = op(pSrc, old), the caller's operand first.
template <Layout L, class Op, class T, class TS, class... Extra>
bool inPlace2(Op&& op, const TS* pSrc, int srcStep, T* pSrcDst, int srcDstStep, int width,
              int height, Extra... extra)
{
    return ok(withImageTemporary<L>(pSrcDst, srcDstStep, width, height,
                                    [&](const T* tmp, int tmpStep) {
                                        return op(pSrc, srcStep, tmp, tmpStep, pSrcDst, srcDstStep,
                                                  IppiSize{width, height}, extra...);
                                    }));
}

// Image, no other operand: pSrcDst = op(old).
template <Layout L, class Op, class T, class... Extra>
bool inPlace1(Op&& op, T* pSrcDst, int srcDstStep, int width, int height, Extra... extra)
{
    return ok(withImageTemporary<L>(pSrcDst, srcDstStep, width, height,
                                    [&](const T* tmp, int tmpStep) {
                                        return op(tmp, tmpStep, pSrcDst, srcDstStep,
                                                  IppiSize{width, height}, extra...);
                                    }));
}

// Vector temporaries: allocated with the vector allocator of the type and
// filled with the vector copy (16u with a plain byte copy).
template <class T>
struct VectorTemporary;

#define PICTOREL_VECTOR_TEMPORARY(T, alloc, copy)                                            \
    template <>                                                                               \
    struct VectorTemporary<T> {                                                               \
        static T* allocate(int len) { return alloc(len); }                                    \
        static void fill(const T* src, T* dst, int len) { copy(src, dst, len); }              \
    }

PICTOREL_VECTOR_TEMPORARY(Ipp8u, ippsMalloc_8u, ippsCopy_8u);
PICTOREL_VECTOR_TEMPORARY(Ipp16s, ippsMalloc_16s, ippsCopy_16s);
PICTOREL_VECTOR_TEMPORARY(Ipp32s, ippsMalloc_32s, ippsCopy_32s);
PICTOREL_VECTOR_TEMPORARY(Ipp32f, ippsMalloc_32f, ippsCopy_32f);
PICTOREL_VECTOR_TEMPORARY(Ipp64f, ippsMalloc_64f, ippsCopy_64f);
PICTOREL_VECTOR_TEMPORARY(Ipp32fc, ippsMalloc_32fc, ippsCopy_32fc);

#undef PICTOREL_VECTOR_TEMPORARY

template <>
struct VectorTemporary<Ipp16u> {
    static Ipp16u* allocate(int len) { return ippsMalloc_16u(len); }
    static void fill(const Ipp16u* src, Ipp16u* dst, int len)
    {
        // The caller's pointer may be null: the primitive then refuses it.
        if (src != nullptr) std::memcpy(dst, src, 2 * static_cast<std::size_t>(len));
    }
};

template <class T, class Run>
IppStatus withVectorTemporary(T* pSrcDst, int len, Run&& run)
{
    T* tmp = VectorTemporary<T>::allocate(len);
    if (tmp == nullptr) return ippStsMemAllocErr;
    VectorTemporary<T>::fill(pSrcDst, tmp, len);
    const IppStatus status = std::forward<Run>(run)(static_cast<const T*>(tmp));
    ippsFree(tmp);
    return status;
}

// Vector, constant operand: pSrcDst = op(old, val).
template <class Op, class T, class V, class... Extra>
bool inPlaceVecC(Op&& op, V val, T* pSrcDst, int len, Extra... extra)
{
    return ok(withVectorTemporary(pSrcDst, len, [&](const T* tmp) {
        return op(tmp, val, pSrcDst, len, extra...);
    }));
}

// Vector, second vector: pSrcDst = op(pSrc, old), the caller's operand first.
template <class Op, class T, class TS, class... Extra>
bool inPlaceVec2(Op&& op, const TS* pSrc, T* pSrcDst, int len, Extra... extra)
{
    return ok(withVectorTemporary(pSrcDst, len, [&](const T* tmp) {
        return op(pSrc, tmp, pSrcDst, len, extra...);
    }));
}

// Vector, no other operand: pSrcDst = op(old).
template <class Op, class T, class... Extra>
bool inPlaceVec1(Op&& op, T* pSrcDst, int len, Extra... extra)
{
    return ok(withVectorTemporary(pSrcDst, len, [&](const T* tmp) {
        return op(tmp, pSrcDst, len, extra...);
    }));
}

}  // namespace pictorel::frame
