// The result convention and the in-place temporary-copy pattern.
//
// An in-place member is built from an out-of-place primitive: the operand is
// copied into a temporary of the platform's allocator (with its own row step),
// the primitive runs from the temporary into the caller's buffer, and the
// temporary is released. When no temporary is obtained (a size below 1, or
// memory exhausted) nothing is copied, nothing runs and the result is false.
// The result is true exactly when the primitive returned ippStsNoErr.
//
// Members whose every output pixel depends only on the input pixels at the
// same place (the `Walk::Bands` forms) run the same steps band by band: the
// temporary is the whole image's, as above, but the old content is copied
// into it one band of rows at a time, each just before the primitive runs
// over that band, and every band reuses the temporary's first rows. The
// result is the same bytes; the copy stays in cache instead of making a
// round trip through memory. A call whose arguments the primitive would
// refuse (a null pointer, a step that does not hold a row) runs as one band,
// so every refusal and its status stay as they are. Every band runs even
// when one reports a warning; the result is true exactly when every band
// returned ippStsNoErr, which is when the whole image would have.
//
//   image, constant:      op(tmp, tmpStep, value, pSrcDst, srcDstStep, {w, h}, extra...)
//   image, second image:  op(pSrc, srcStep, tmp, tmpStep, pSrcDst, srcDstStep, {w, h}, extra...)
//   image, no operand:    op(tmp, tmpStep, pSrcDst, srcDstStep, {w, h}, extra...)
//   vector, constant:     op(tmp, val, pSrcDst, len, extra...)
//   vector, second:       op(pSrc, tmp, pSrcDst, len, extra...)
//   vector, no operand:   op(tmp, pSrcDst, len, extra...)
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include <pictorel/Complex32f.h>

#include "platform/checks.h"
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

// How an in-place member walks its temporary.
enum class Walk {
    Whole,  // the primitive needs the whole image at once
    Bands,  // every output pixel depends only on the inputs at its place
};

// Bytes of one band of the temporary: small enough to stay in the level-1
// cache between its copy and its use.
constexpr std::int64_t kBandBytes = 16 * 1024;

template <Layout L>
constexpr int layoutChannels() noexcept
{
    return L == Layout::C1 ? 1 : (L == Layout::C3 ? 3 : 4);
}

// Whether an operand of `width` pixels of layout L is a plain region whose
// rows can be reached band by band: not null, and each row inside its step.
template <Layout L, class T>
bool bandOperandOk(const T* p, int step, int width) noexcept
{
    return p != nullptr && width >= 1 &&
           static_cast<std::int64_t>(step) >=
               static_cast<std::int64_t>(width) * layoutChannels<L>() *
                   static_cast<std::int64_t>(sizeof(T));
}

// The rows per band for an image of layout L and element T, or 0 when the
// call runs as one band (the whole image fits one band, or an operand is not
// a plain region).
template <Layout L, class T>
int bandRows(const T* pSrcDst, int srcDstStep, int width, int height, bool othersOk) noexcept
{
    if (!othersOk || height < 2 || !bandOperandOk<L>(pSrcDst, srcDstStep, width)) return 0;
    const std::int64_t rowBytes =
        static_cast<std::int64_t>(width) * layoutChannels<L>() * static_cast<std::int64_t>(sizeof(T));
    const std::int64_t rows = std::max<std::int64_t>(1, kBandBytes / rowBytes);
    return rows >= height ? 0 : static_cast<int>(rows);
}

// The general image form: `run(tmp, tmpStep, firstRow, rows)` runs the
// out-of-place primitive with the temporary as its source over `rows` rows
// of the caller's image from `firstRow` (the temporary's rows from its
// first) and returns its status. With `band` 0 it runs once over the whole
// image. Returns the first status other than ippStsNoErr, stopping at an
// error, or ippStsMemAllocErr when no temporary was obtained.
template <Layout L, class T, class Run>
IppStatus withImageTemporary(T* pSrcDst, int srcDstStep, int width, int height, int band, Run&& run)
{
    int tmpStep = 0;
    T* tmp = ImageTemporary<T, L>::allocate(width, height, &tmpStep);
    if (tmp == nullptr) return ippStsMemAllocErr;
    IppStatus status = ippStsNoErr;
    if (band < 1) {
        ImageTemporary<T, L>::fill(pSrcDst, srcDstStep, tmp, tmpStep, IppiSize{width, height});
        status = run(static_cast<const T*>(tmp), tmpStep, 0, height);
    } else {
        for (int y = 0; y < height; y += band) {
            const int rows = std::min(band, height - y);
            ImageTemporary<T, L>::fill(platform::rowAt(pSrcDst, srcDstStep, y), srcDstStep, tmp,
                                       tmpStep, IppiSize{width, rows});
            const IppStatus s = run(static_cast<const T*>(tmp), tmpStep, y, rows);
            if (status == ippStsNoErr) status = s;
            if (s < 0) break;
        }
    }
    ippiFree(tmp);
    return status;
}

// The whole-image form: `run(tmp, tmpStep)` over the whole image.
template <Layout L, class T, class Run>
IppStatus withImageTemporary(T* pSrcDst, int srcDstStep, int width, int height, Run&& run)
{
    return withImageTemporary<L>(pSrcDst, srcDstStep, width, height, 0,
                                 [&](const T* tmp, int tmpStep, int, int) { return run(tmp, tmpStep); });
}

// Image, constant operand: pSrcDst = op(old, value).
template <Layout L, Walk W = Walk::Whole, class Op, class T, class V, class... Extra>
bool inPlaceC(Op&& op, V value, T* pSrcDst, int srcDstStep, int width, int height, Extra... extra)
{
    const int band = W == Walk::Bands ? bandRows<L>(pSrcDst, srcDstStep, width, height, true) : 0;
    return ok(withImageTemporary<L>(pSrcDst, srcDstStep, width, height, band,
                                    [&](const T* tmp, int tmpStep, int y, int rows) {
                                        return op(tmp, tmpStep, value,
                                                  band ? platform::rowAt(pSrcDst, srcDstStep, y) : pSrcDst,
                                                  srcDstStep, IppiSize{width, rows}, extra...);
                                    }));
}

// Image, second image: pSrcDst = op(pSrc, old), the caller's operand first.
template <Layout L, Walk W = Walk::Whole, class Op, class T, class TS, class... Extra>
bool inPlace2(Op&& op, const TS* pSrc, int srcStep, T* pSrcDst, int srcDstStep, int width,
              int height, Extra... extra)
{
    const int band = W == Walk::Bands ? bandRows<L>(pSrcDst, srcDstStep, width, height,
                                                    bandOperandOk<L>(pSrc, srcStep, width))
                                      : 0;
    return ok(withImageTemporary<L>(pSrcDst, srcDstStep, width, height, band,
                                    [&](const T* tmp, int tmpStep, int y, int rows) {
                                        return op(band ? platform::rowAt(pSrc, srcStep, y) : pSrc, srcStep,
                                                  tmp, tmpStep,
                                                  band ? platform::rowAt(pSrcDst, srcDstStep, y) : pSrcDst,
                                                  srcDstStep, IppiSize{width, rows}, extra...);
                                    }));
}

// Image, no other operand: pSrcDst = op(old).
template <Layout L, Walk W = Walk::Whole, class Op, class T, class... Extra>
bool inPlace1(Op&& op, T* pSrcDst, int srcDstStep, int width, int height, Extra... extra)
{
    const int band = W == Walk::Bands ? bandRows<L>(pSrcDst, srcDstStep, width, height, true) : 0;
    return ok(withImageTemporary<L>(pSrcDst, srcDstStep, width, height, band,
                                    [&](const T* tmp, int tmpStep, int y, int rows) {
                                        return op(tmp, tmpStep,
                                                  band ? platform::rowAt(pSrcDst, srcDstStep, y) : pSrcDst,
                                                  srcDstStep, IppiSize{width, rows}, extra...);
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

// `run(tmp, first, count)` runs the primitive over `count` elements of the
// caller's vector from `first`, with the temporary's elements from its
// first; with `chunk` 0 once over the whole vector. Statuses as for images.
template <class T, class Run>
IppStatus withVectorTemporary(T* pSrcDst, int len, int chunk, Run&& run)
{
    T* tmp = VectorTemporary<T>::allocate(len);
    if (tmp == nullptr) return ippStsMemAllocErr;
    IppStatus status = ippStsNoErr;
    if (chunk < 1) {
        VectorTemporary<T>::fill(pSrcDst, tmp, len);
        status = run(static_cast<const T*>(tmp), 0, len);
    } else {
        for (int i = 0; i < len; i += chunk) {
            const int count = std::min(chunk, len - i);
            VectorTemporary<T>::fill(pSrcDst + i, tmp, count);
            const IppStatus s = run(static_cast<const T*>(tmp), i, count);
            if (status == ippStsNoErr) status = s;
            if (s < 0) break;
        }
    }
    ippsFree(tmp);
    return status;
}

// The elements per chunk of a vector walked in bands, or 0 for one chunk.
template <Walk W, class T>
int chunkElements(const T* pSrcDst, int len, bool othersOk) noexcept
{
    constexpr std::int64_t chunk = kBandBytes / static_cast<std::int64_t>(sizeof(T));
    if (W != Walk::Bands || !othersOk || pSrcDst == nullptr || len <= chunk) return 0;
    return static_cast<int>(chunk);
}

// Vector, constant operand: pSrcDst = op(old, val).
template <Walk W = Walk::Whole, class Op, class T, class V, class... Extra>
bool inPlaceVecC(Op&& op, V val, T* pSrcDst, int len, Extra... extra)
{
    const int chunk = chunkElements<W>(pSrcDst, len, true);
    return ok(withVectorTemporary(pSrcDst, len, chunk, [&](const T* tmp, int i, int count) {
        return op(tmp, val, chunk ? pSrcDst + i : pSrcDst, count, extra...);
    }));
}

// Vector, second vector: pSrcDst = op(pSrc, old), the caller's operand first.
template <Walk W = Walk::Whole, class Op, class T, class TS, class... Extra>
bool inPlaceVec2(Op&& op, const TS* pSrc, T* pSrcDst, int len, Extra... extra)
{
    const int chunk = chunkElements<W>(pSrcDst, len, pSrc != nullptr);
    return ok(withVectorTemporary(pSrcDst, len, chunk, [&](const T* tmp, int i, int count) {
        return op(chunk ? pSrc + i : pSrc, tmp, chunk ? pSrcDst + i : pSrcDst, count, extra...);
    }));
}

// Vector, no other operand: pSrcDst = op(old).
template <Walk W = Walk::Whole, class Op, class T, class... Extra>
bool inPlaceVec1(Op&& op, T* pSrcDst, int len, Extra... extra)
{
    const int chunk = chunkElements<W>(pSrcDst, len, true);
    return ok(withVectorTemporary(pSrcDst, len, chunk, [&](const T* tmp, int i, int count) {
        return op(tmp, chunk ? pSrcDst + i : pSrcDst, count, extra...);
    }));
}

}  // namespace pictorel::frame
