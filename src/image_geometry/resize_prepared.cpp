// Prepared resizes: nearest-neighbour and cubic resizes of the
// whole source onto the whole destination, and centred forms that place the
// centre of the resized image at a given destination point.
#include "image_geometry/resize_prepared.h"

#include <pictorel/Pictorel.h>

#include <atomic>

#include "frame/inplace.h"
#include "platform/memory.h"
#include "platform/resize_prepared.h"

namespace pictorel::geometry::testing {

namespace {
// Number of the block to refuse. A call numbers its blocks from 1, so the initial 0 matches none
// of them.
std::atomic<int> g_failBlock{0};
// Running total over all calls and threads. Nothing here resets it, so a test compares two
// readings.
std::atomic<int> g_requested{0};
}

// Relaxed order is enough because neither counter publishes other data. The setting applies to
// resizes on every thread until it is stored again.
void setResizeBlockFailure(int n) noexcept { g_failBlock.store(n, std::memory_order_relaxed); }
// Refused requests are counted too. A resize that obtains all its blocks adds 3 when it is cubic
// and 2 when it is nearest or linear.
int resizeBlocksRequested() noexcept { return g_requested.load(std::memory_order_relaxed); }

}  // namespace pictorel::geometry::testing

namespace {

// Counts the blocks of one call, so that the test hook can refuse the n-th.
class Blocks {
public:
    // Must run exactly once per block, since each call moves both the per-call number and the
    // shared total forward. vector() and core() go through it before they allocate, which keeps
    // the numbering equal to the order of the requests.
    bool refused() noexcept
    {
        ++count_;
        pictorel::geometry::testing::g_requested.fetch_add(1, std::memory_order_relaxed);
        // An exact match, so one block at most is refused per call. With the hook at 2, a cubic
        // resize gets its initialisation buffer and loses the resize state, while a nearest one
        // gets the state and loses the work buffer. With 3, a nearest resize runs undisturbed.
        return count_ == pictorel::geometry::testing::g_failBlock.load(std::memory_order_relaxed);
    }
    // Memory from vector() goes back through ippsFree.
    Ipp8u* vector(int bytes) noexcept { return refused() ? nullptr : ippsMalloc_8u(bytes); }
    // Memory from core() goes back through ippFree. The two allocators are kept apart so that
    // every release in resizeBySpec pairs with its own allocation.
    void* core(int bytes) noexcept { return refused() ? nullptr : ippMalloc(bytes); }

private:
    // Belongs to one Blocks object, and resizeBySpec makes a new one per call, so numbering
    // restarts at 1 for each resize.
    int count_ = 0;
};

// The interpolation's calls, from the size query to the resize.
struct NearestCalls {
    // Passed to the size query, so it has to name the same method as the initialiser and the
    // resize primitive supplied next to this type.
    static constexpr IppiInterpolationType interpolation = ippNearest;
    static constexpr bool cubic = false;
};
struct LinearCalls {
    // Linear initialisation takes no buffer of its own, which is why cubic is false here as it is
    // for nearest.
    static constexpr IppiInterpolationType interpolation = ippLinear;
    static constexpr bool cubic = false;
};
struct CubicCalls {
    static constexpr IppiInterpolationType interpolation = ippCubic;
    // Makes resizeBySpec obtain the extra initialisation buffer, which shifts the resize state to
    // block 2 and the work buffer to block 3.
    static constexpr bool cubic = true;
};

// The ten steps: sizes from 0, the size query, the cubic initialisation
// buffer, the resize state, its initialisation, the work-buffer query and
// the work buffer, the resize, the release (initialisation buffer, work
// buffer, resize state), and the resize's status as the result. A block
// that comes back null stops the member: what was obtained is released in
// the same order and the result is false; nothing null is handed on. The
// statuses of the queries and the initialisation are not consulted.
template <class Calls, class GetSize, class Init, class GetBufferSize, class Resize>
bool resizeBySpec(GetSize getSize, Init initialise, GetBufferSize getBufferSize, Resize resize, int channels,
                  int srcWidth, int srcHeight, int dstWidth, int dstHeight, IppiPoint offset)
{
    // Starting from 0 keeps the sizes defined when a query fails without writing them, since its
    // status is not looked at.
    int specSize = 0, initSize = 0, bufferSize = 0;
    const IppiSize srcSize{srcWidth, srcHeight}, dstSize{dstWidth, dstHeight};
    // The 0u turns antialiasing off. The query reports two byte counts, one for the resize state
    // and one for the initialisation buffer.
    getSize(srcSize, dstSize, Calls::interpolation, 0u, &specSize, &initSize);
    Blocks blocks;
    Ipp8u* initBuffer = nullptr;
    // Decided at compile time. For nearest and linear the pointer stays null, and their
    // initialisers ignore that parameter.
    if constexpr (Calls::cubic) {
        initBuffer = blocks.vector(initSize);
        if (initBuffer == nullptr) return false;
    }
    // The state is opaque to this code: raw bytes of the queried size, which mean something only
    // after initialise has filled them.
    auto* spec = static_cast<IppiResizeSpec_32f*>(blocks.core(specSize));
    if (spec == nullptr) {
        ippsFree(initBuffer);
        return false;
    }
    // Has to come before the work-buffer query, which reads the state, and before the resize.
    initialise(srcSize, dstSize, spec, initBuffer);
    // The work buffer depends on the channel count as well as on the area. The whole destination
    // is given because the resize below covers it in a single call, not in tiles.
    getBufferSize(spec, dstSize, static_cast<Ipp32u>(channels), &bufferSize);
    Ipp8u* buffer = blocks.vector(bufferSize);
    if (buffer == nullptr) {
        ippsFree(initBuffer);
        ippFree(spec);
        return false;
    }
    // The status is held in a local so that all three releases run whether or not the resize
    // succeeded, and only then is it turned into the result.
    const IppStatus status = resize(dstSize, offset, spec, buffer);
    ippsFree(initBuffer);
    ippsFree(buffer);
    ippFree(spec);
    return pictorel::frame::ok(status);
}

// The cubic of every cubic member: B = 0, C = 0.5 (Catmull-Rom).
constexpr Ipp32f kCubicB = 0.0f, kCubicC = 0.5f;

// Channels is given explicitly and must equal the channel count of the primitive passed as resize,
// since it sizes the work buffer. The pixel type is deduced from the pointers.
template <int Channels, class T, class Resize>
bool nearest8u(Resize resize, const T* pSrc, int srcWidth, int srcHeight, int srcStep, T* pDst, int dstStep,
               int dstWidth, int dstHeight, IppiPoint offset)
{
    // The image pointers and steps live only in the resize lambda's captures, so resizeBySpec
    // deals with sizes, state and buffers and stays independent of the pixel type.
    return resizeBySpec<NearestCalls>(
        ippiResizeGetSize_8u,
        [](IppiSize s, IppiSize d, IppiResizeSpec_32f* spec, Ipp8u*) { ippiResizeNearestInit_8u(s, d, spec); },
        ippiResizeGetBufferSize_8u,
        [&](IppiSize d, IppiPoint o, const IppiResizeSpec_32f* spec, Ipp8u* buf) {
            // The order changes here: resizeBySpec passes the size and then the offset, while the
            // primitive wants the offset first.
            return resize(pSrc, srcStep, pDst, dstStep, o, d, spec, buf);
        },
        Channels, srcWidth, srcHeight, dstWidth, dstHeight, offset);
}

template <int Channels, class T, class Resize>
bool cubic8u(Resize resize, const T* pSrc, int srcWidth, int srcHeight, int srcStep, T* pDst, int dstStep,
             int dstWidth, int dstHeight, IppiPoint offset)
{
    // Same arrangement as nearest8u, with the third block and a border rule added.
    return resizeBySpec<CubicCalls>(
        ippiResizeGetSize_8u,
        [](IppiSize s, IppiSize d, IppiResizeSpec_32f* spec, Ipp8u* init) {
            // The initialiser writes the state from the two cubic coefficients and uses init as
            // scratch space.
            ippiResizeCubicInit_8u(s, d, kCubicB, kCubicC, spec, init);
        },
        ippiResizeGetBufferSize_8u,
        [&](IppiSize d, IppiPoint o, const IppiResizeSpec_32f* spec, Ipp8u* buf) {
            // The cubic kernel reaches past the source's edges; replication supplies the outermost
            // pixels there. The null is the border value, which replication does not need.
            return resize(pSrc, srcStep, pDst, dstStep, o, d, ippBorderRepl, nullptr, spec, buf);
        },
        Channels, srcWidth, srcHeight, dstWidth, dstHeight, offset);
}

// No template is needed: 16u has one channel here, so the primitive and the count of 1 are fixed
// inside.
bool nearest16u(const Ipp16u* pSrc, int srcWidth, int srcHeight, int srcStep, Ipp16u* pDst, int dstStep,
                int dstWidth, int dstHeight, IppiPoint offset)
{
    return resizeBySpec<NearestCalls>(
        ippiResizeGetSize_16u,
        [](IppiSize s, IppiSize d, IppiResizeSpec_32f* spec, Ipp8u*) { ippiResizeNearestInit_16u(s, d, spec); },
        ippiResizeGetBufferSize_16u,
        [&](IppiSize d, IppiPoint o, const IppiResizeSpec_32f* spec, Ipp8u* buf) {
            return ippiResizeNearest_16u_C1R(pSrc, srcStep, pDst, dstStep, o, d, spec, buf);
        },
        1, srcWidth, srcHeight, dstWidth, dstHeight, offset);
}

// The cubic 16u members: the 8u size query, as given.
bool cubic16u(const Ipp16u* pSrc, int srcWidth, int srcHeight, int srcStep, Ipp16u* pDst, int dstStep,
              int dstWidth, int dstHeight, IppiPoint offset, bool centred)
{
    // Both lambdas are named because either branch below hands the same pair to resizeBySpec.
    const auto init = [](IppiSize s, IppiSize d, IppiResizeSpec_32f* spec, Ipp8u* initBuffer) {
        ippiResizeCubicInit_16u(s, d, kCubicB, kCubicC, spec, initBuffer);
    };
    const auto resize = [&](IppiSize d, IppiPoint o, const IppiResizeSpec_32f* spec, Ipp8u* buf) {
        return ippiResizeCubic_16u_C1R(pSrc, srcStep, pDst, dstStep, o, d, ippBorderRepl, nullptr, spec, buf);
    };
    if (centred)
        return resizeBySpec<CubicCalls>(ippiResizeGetSize_16u, init, ippiResizeGetBufferSize_16u, resize, 1, srcWidth,
                                        srcHeight, dstWidth, dstHeight, offset);
    return resizeBySpec<CubicCalls>(ippiResizeGetSize_8u, init, ippiResizeGetBufferSize_16u, resize, 1, srcWidth,
                                    srcHeight, dstWidth, dstHeight, offset);
}

// The centred 16u nearest-neighbour member interpolates linearly.
bool linear16u(const Ipp16u* pSrc, int srcWidth, int srcHeight, int srcStep, Ipp16u* pDst, int dstStep,
               int dstWidth, int dstHeight, IppiPoint offset)
{
    // Needs two blocks, like nearest, but takes a border rule like cubic because a linear sample
    // also blends neighbouring pixels.
    return resizeBySpec<LinearCalls>(
        ippiResizeGetSize_16u,
        [](IppiSize s, IppiSize d, IppiResizeSpec_32f* spec, Ipp8u*) { ippiResizeLinearInit_16u(s, d, spec); },
        ippiResizeGetBufferSize_16u,
        [&](IppiSize d, IppiPoint o, const IppiResizeSpec_32f* spec, Ipp8u* buf) {
            return ippiResizeLinear_16u_C1R(pSrc, srcStep, pDst, dstStep, o, d, ippBorderRepl, nullptr, spec, buf);
        },
        1, srcWidth, srcHeight, dstWidth, dstHeight, offset);
}

// Step 1 of the centred members: false before anything is obtained when a
// centre cannot give an offset.
bool centre(int dstWidth, int dstHeight, double xCenter, double yCenter, IppiPoint& offset)
{
    // The height is not examined once the width has failed, so offset may be only partly set on
    // false; callers must not use it then. For a width of 200 and a centre of 30.7, x is 100 - 30
    // = 70.
    return pictorel::geometry::centredOffset(dstWidth, xCenter, offset.x) &&
           pictorel::geometry::centredOffset(dstHeight, yCenter, offset.y);
}

// Used by the members without a centre: the destination is filled from the resized image's own
// origin.
constexpr IppiPoint kNoOffset{0, 0};

}  // namespace

// The two factors are left unnamed because the scale follows from the source and destination sizes
// alone.
#define PICTOREL_RESIZE_PARAMS(T)                                                                           \
    const T* PICTOREL_RESTRICT pSrc, int srcWidth, int srcHeight, int srcStep, T* PICTOREL_RESTRICT pDst, \
        int dstStep, int dstWidth, int dstHeight, double /*xFactor*/, double /*yFactor*/
// Relies on the parameter names declared by PICTOREL_RESIZE_PARAMS. Name and order must change in
// both macros together, as several neighbouring arguments are plain ints and a swap would still
// compile.
#define PICTOREL_RESIZE_ARGS pSrc, srcWidth, srcHeight, srcStep, pDst, dstStep, dstWidth, dstHeight

bool Pictorel::ResizeNN_16u_C1R(PICTOREL_RESIZE_PARAMS(unsigned short))
{
    return nearest16u(PICTOREL_RESIZE_ARGS, kNoOffset);
}
bool Pictorel::ResizeNN_8u_C3R(PICTOREL_RESIZE_PARAMS(unsigned char))
{
    // The 3 and the C3R primitive have to change together.
    return nearest8u<3>(ippiResizeNearest_8u_C3R, PICTOREL_RESIZE_ARGS, kNoOffset);
}
bool Pictorel::ResizeNN_8u_C4R(PICTOREL_RESIZE_PARAMS(unsigned char))
{
    return nearest8u<4>(ippiResizeNearest_8u_C4R, PICTOREL_RESIZE_ARGS, kNoOffset);
}
bool Pictorel::ResizeCubic_16u_C1R(PICTOREL_RESIZE_PARAMS(unsigned short))
{
    return cubic16u(PICTOREL_RESIZE_ARGS, kNoOffset, false);
}
bool Pictorel::ResizeCubic_8u_C3R(PICTOREL_RESIZE_PARAMS(unsigned char))
{
    return cubic8u<3>(ippiResizeCubic_8u_C3R, PICTOREL_RESIZE_ARGS, kNoOffset);
}
bool Pictorel::ResizeCubic_8u_C4R(PICTOREL_RESIZE_PARAMS(unsigned char))
{
    return cubic8u<4>(ippiResizeCubic_8u_C4R, PICTOREL_RESIZE_ARGS, kNoOffset);
}

bool Pictorel::ResizeCenterNN_16u_C1R(PICTOREL_RESIZE_PARAMS(unsigned short), double xCenter, double yCenter)
{
    // Set by centre() before the right-hand side of && runs, so the resize sees a complete offset.
    IppiPoint offset{};
    return centre(dstWidth, dstHeight, xCenter, yCenter, offset) && linear16u(PICTOREL_RESIZE_ARGS, offset);
}
bool Pictorel::ResizeCenterNN_8u_C3R(PICTOREL_RESIZE_PARAMS(unsigned char), double xCenter, double yCenter)
{
    IppiPoint offset{};
    return centre(dstWidth, dstHeight, xCenter, yCenter, offset) &&
           nearest8u<3>(ippiResizeNearest_8u_C3R, PICTOREL_RESIZE_ARGS, offset);
}
bool Pictorel::ResizeCenterNN_8u_C4R(PICTOREL_RESIZE_PARAMS(unsigned char), double xCenter, double yCenter)
{
    // A centre may lie outside the image: with dstHeight 101 and yCenter -20.9, y is 50 - (-20) =
    // 70.
    IppiPoint offset{};
    return centre(dstWidth, dstHeight, xCenter, yCenter, offset) &&
           nearest8u<4>(ippiResizeNearest_8u_C4R, PICTOREL_RESIZE_ARGS, offset);
}
bool Pictorel::ResizeCenterCubic_16u_C1R(PICTOREL_RESIZE_PARAMS(unsigned short), double xCenter, double yCenter)
{
    IppiPoint offset{};
    return centre(dstWidth, dstHeight, xCenter, yCenter, offset) && cubic16u(PICTOREL_RESIZE_ARGS, offset, true);
}
bool Pictorel::ResizeCenterCubic_8u_C3R(PICTOREL_RESIZE_PARAMS(unsigned char), double xCenter, double yCenter)
{
    // With a NaN centre the && stops here, so no block is requested and the total from
    // resizeBlocksRequested does not move.
    IppiPoint offset{};
    return centre(dstWidth, dstHeight, xCenter, yCenter, offset) &&
           cubic8u<3>(ippiResizeCubic_8u_C3R, PICTOREL_RESIZE_ARGS, offset);
}
bool Pictorel::ResizeCenterCubic_8u_C4R(PICTOREL_RESIZE_PARAMS(unsigned char), double xCenter, double yCenter)
{
    IppiPoint offset{};
    return centre(dstWidth, dstHeight, xCenter, yCenter, offset) &&
           cubic8u<4>(ippiResizeCubic_8u_C4R, PICTOREL_RESIZE_ARGS, offset);
}

#undef PICTOREL_RESIZE_PARAMS
#undef PICTOREL_RESIZE_ARGS
