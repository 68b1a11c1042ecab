// The 2-D real FFT and FFT2Wrapper: Forward against a double-precision
// 2-D DFT packed by the layout's rules for orders 1 to 10 on each axis
// (square and not), Inverse restoring the image, in place equal to out of
// place, the same bits on every dispatch path; the transformed area of a
// region that is no power of two; re-preparation for a new size; sizes of
// 1, 0 and below writing nothing; copies and assignment; the platform's
// refusals.
#include <cmath>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include <pictorel/FFT2Wrapper.h>

#include "platform/fft2.h"
#include "platform/memory.h"
#include "support/guarded_image.h"
#include "support/isa.h"
#include "transforms/fft2_reference.h"

namespace {

using pictorel::test::forEachIsa;
using pictorel::test::GuardedImage;
using pictorel::platform::Isa;

// Checks FFT2Wrapper and the platform's ippi transform functions on random images held in guarded
// buffers. A row-major vector feeds both the image under test and, in the accuracy test, the
// double-precision reference, whose packed form is compared sample by sample. The other tests
// compare results bit for bit against a second transform, or look for this sentinel, which lies
// outside the -1 to 1 input range and marks samples that were not written.
constexpr float kSentinel = -12345.f;

// Reads f with a stride of w, so f needs at least w * h values. A smaller w and h on a larger
// vector takes its leading values in sequence, not the corner of the larger image.
GuardedImage<float> imageOf(const std::vector<float>& f, int w, int h, int pad = 12)
{
    GuardedImage<float> g(w, h, 1, pad);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) g.at(x, y) = f[static_cast<std::size_t>(y) * w + x];
    return g;
}

// Compares bytes rather than values, so +0 and -0 count as different. The size test comes first to
// keep memcmp inside both buffers.
bool sameBits(const GuardedImage<float>& a, const GuardedImage<float>& b)
{
    const auto pa = a.pixels(), pb = b.pixels();
    return pa.size() == pb.size() && std::memcmp(pa.data(), pb.data(), 4 * pa.size()) == 0;
}

// Base-2 exponents of the width and height: {3, 2} stands for 8 x 4.
struct Order {
    int x, y;
};

TEST(FFT2, ForwardMatchesDftAndInverseRestores)
{
    std::vector<Order> orders;
    // Each axis runs through 1 to 10 while the other stays short: k = 10 gives {10, 2} and {3,
    // 10}, that is 1024 x 4 and 8 x 1024. This keeps the direct reference sums affordable.
    for (int k = 1; k <= 10; ++k) {
        orders.push_back({k, 1 + k % 3});
        orders.push_back({1 + k % 4, k});
    }
    // The loop above yields no square size, so 32 x 32 and 64 x 64 are added here.
    orders.push_back({5, 5});
    orders.push_back({6, 6});
    for (const Order& o : orders) {
        const int w = 1 << o.x, h = 1 << o.y;
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        const std::vector<float> f = pictorel::test::randomImage(w, h, 31u * w + h);
        const auto F = pictorel::test::dft2(f, w, h);
        const std::vector<float> expected = pictorel::test::packOf(F, w, h);
        // Starting at 1 keeps the tolerance from falling below 2e-6 when the coefficients are
        // small.
        double largest = 1;
        for (float e : expected) largest = std::max(largest, static_cast<double>(std::fabs(e)));
        const GuardedImage<float> src = imageOf(f, w, h);
        GuardedImage<float> first(w, h, 1, 20);
        bool haveFirst = false;
        // The wrapper is created inside the lambda, so each path prepares its own object and
        // inherits nothing from the path before.
        forEachIsa([&](Isa) {
            FFT2Wrapper fft;
            GuardedImage<float> spec(w, h, 1, 20), back(w, h, 1, 4);
            fft.Forward(src.data(), src.step(), spec.data(), spec.step(), w, h);
            double worst = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    worst = std::max(worst, std::fabs(static_cast<double>(spec.at(x, y)) -
                                                      expected[static_cast<std::size_t>(y) * w + x]));
            // The error bound grows with the largest packed coefficient, because the forward
            // transform is unscaled and its sums grow with the image.
            EXPECT_LE(worst, 2e-6 * largest);
            fft.Inverse(spec.data(), spec.step(), back.data(), back.step(), w, h);
            double restored = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    restored = std::max(restored, std::fabs(static_cast<double>(back.at(x, y)) - src.at(x, y)));
            // An absolute bound is enough here, as the input lies between -1 and 1. It also fixes
            // the scaling: the inverse has to divide by w * h.
            EXPECT_LE(restored, 1e-5);
            EXPECT_TRUE(spec.guardsIntact() && back.guardsIntact());
            // In place, on a step of its own, gives the same bits.
            GuardedImage<float> inPlace = imageOf(f, w, h, 36);
            fft.Forward(inPlace.data(), inPlace.step(), w, h);
            EXPECT_TRUE(sameBits(inPlace, spec));
            fft.Inverse(inPlace.data(), inPlace.step(), w, h);
            EXPECT_TRUE(sameBits(inPlace, back));
            EXPECT_TRUE(inPlace.guardsIntact());
            // The first path supplies the reference bits, so the comparison below only carries
            // weight from the second path on.
            if (!haveFirst) {
                first = spec;
                haveFirst = true;
            }
            EXPECT_TRUE(sameBits(first, spec)) << "differs between dispatch paths";
        });
    }
}

// A 300 x 200 region is transformed as its top-left 256 x 128.
TEST(FFT2, RegionBeyondAPowerOfTwoWritesOnlyTheTransformedArea)
{
    const std::vector<float> f = pictorel::test::randomImage(300, 200, 5);
    const GuardedImage<float> src = imageOf(f, 300, 200);
    GuardedImage<float> dst(300, 200, 1, 8);
    dst.fill(kSentinel);
    FFT2Wrapper fft;
    fft.Forward(src.data(), src.step(), dst.data(), dst.step(), 300, 200);
    int written = 0, wrong = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x) {
            // 256 and 128 are the largest powers of two not above 300 and 200.
            const bool inside = x < 256 && y < 128;
            written += dst.at(x, y) != kSentinel;
            // Counts both kinds of miss: a sample inside the area still holding the sentinel, and
            // one outside it that was changed.
            wrong += inside ? dst.at(x, y) == kSentinel : dst.at(x, y) != kSentinel;
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(written, 256 * 128);
    EXPECT_TRUE(dst.guardsIntact());
    // The same values as the transform of the 256 x 128 corner.
    FFT2Wrapper corner(256, 128, false);
    GuardedImage<float> c(256, 128);
    // Reads the same 300-wide source through its own step, so only the size passed differs from
    // the call above.
    corner.Forward(src.data(), src.step(), c.data(), c.step(), 256, 128);
    int differ = 0;
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 256; ++x) differ += std::memcmp(&c.at(x, y), &dst.at(x, y), 4) != 0;
    EXPECT_EQ(differ, 0);
}

// One object goes from 256 x 256 to 128 x 128 and must then match an object that has seen only the
// smaller size. State kept from the first size would show up as different bits.
TEST(FFT2, NewSizePreparesAgain)
{
    const std::vector<float> f = pictorel::test::randomImage(256, 256, 9);
    const GuardedImage<float> big = imageOf(f, 256, 256), small = imageOf(f, 128, 128);
    GuardedImage<float> a(256, 256), b(128, 128), fresh(128, 128);
    FFT2Wrapper fft;
    fft.Forward(big.data(), big.step(), a.data(), a.step(), 256, 256);
    fft.Forward(small.data(), small.step(), b.data(), b.step(), 128, 128);
    FFT2Wrapper other;
    other.Forward(small.data(), small.step(), fresh.data(), fresh.step(), 128, 128);
    EXPECT_TRUE(sameBits(b, fresh));
}

// Sizes the object cannot be prepared for write nothing, on buffers of
// exactly the caller's size (the sanitizers see any access beyond them).
TEST(FFT2, SizesOfOneAndBelowWriteNothing)
{
    const std::vector<float> f = pictorel::test::randomImage(256, 256, 2);
    const GuardedImage<float> big = imageOf(f, 256, 256);
    GuardedImage<float> out(256, 256);
    FFT2Wrapper fft(256, 256, false);
    // Keeps a reference result, used at the end to show that the refused calls did not disturb
    // this object.
    fft.Forward(big.data(), big.step(), out.data(), out.step(), 256, 256);
    // The same 64 floats serve as 1 x 64 with a step of 4 bytes and as 64 x 1 with a step of 256
    // bytes.
    std::vector<float> column(64, 1.f), result(64, kSentinel);
    // The null entry stands for a default-constructed object, so the calls run on both a prepared
    // and an unprepared one.
    for (FFT2Wrapper* obj : {&fft, static_cast<FFT2Wrapper*>(nullptr)}) {
        FFT2Wrapper freshOne;
        FFT2Wrapper& o = obj != nullptr ? *obj : freshOne;
        // The second round checks that a refused size is refused again and leaves nothing behind
        // that a later call would use.
        for (int call = 0; call < 2; ++call) {
            o.Forward(column.data(), 4, result.data(), 4, 1, 64);
            o.Inverse(column.data(), 4, result.data(), 4, 1, 64);
            o.Forward(result.data(), 4, 1, 64);
            o.Inverse(result.data(), 4, 1, 64);
            o.Forward(column.data(), 256, result.data(), 256, 64, 1);
        }
        EXPECT_EQ(result, std::vector<float>(64, kSentinel));
    }
    // The bad size goes to the constructor, then to the calls as width, as height and as both. A
    // step of 32 bytes makes the 64 floats an 8 x 8 image.
    for (int w : {0, -5}) {
        FFT2Wrapper o(w, 8, false);
        o.Forward(column.data(), 32, result.data(), 32, w, 8);
        o.Forward(column.data(), 32, result.data(), 32, 8, w);
        o.Inverse(result.data(), 32, w, w);
        EXPECT_EQ(result, std::vector<float>(64, kSentinel));
    }
    // The object is still prepared for 256 x 256 and transforms at once.
    GuardedImage<float> again(256, 256);
    fft.Forward(big.data(), big.step(), again.data(), again.step(), 256, 256);
    EXPECT_TRUE(sameBits(again, out));
}

TEST(FFT2, CopiesAndAssignment)
{
    const std::vector<float> f = pictorel::test::randomImage(64, 32, 4);
    const GuardedImage<float> src = imageOf(f, 64, 32);
    GuardedImage<float> ref(64, 32);
    FFT2Wrapper(64, 32, true).Forward(src.data(), src.step(), ref.data(), ref.step(), 64, 32);
    // Tells whether an object reproduces the reference bits for 64 x 32, whatever size it was
    // prepared for before.
    auto run = [&](FFT2Wrapper& o) {
        GuardedImage<float> d(64, 32);
        o.Forward(src.data(), src.step(), d.data(), d.step(), 64, 32);
        return sameBits(d, ref);
    };
    {
        // Held on the heap so that the source can be destroyed while its copy is still in use.
        auto* prepared = new FFT2Wrapper(64, 32, true);
        auto* copy = new FFT2Wrapper(*prepared);
        FFT2Wrapper fresh;
        FFT2Wrapper freshCopy(fresh);
        EXPECT_TRUE(run(*copy));
        delete prepared;  // the copy outlives its source
        EXPECT_TRUE(run(*copy));
        EXPECT_TRUE(run(freshCopy));
        EXPECT_TRUE(run(fresh));
        delete copy;
    }
    {
        // Assigns between objects built for different sizes, then an object to itself; both must
        // still transform 64 x 32 correctly and be destroyed without trouble.
        FFT2Wrapper a(64, 32, false), b(16, 16, false);
        a = b;
        b = a;
        a = a;
        EXPECT_TRUE(run(a));
        EXPECT_TRUE(run(b));
    }
}

TEST(FFT2, PlatformRefusals)
{
    // Starting at -1 lets the check after the refusals show that none of them stored a plan size.
    int specSize = -1, initSize = -1, bufSize = -1;
    EXPECT_EQ(ippiFFTGetSize_R_32f(0, 3, IPP_FFT_DIV_INV_BY_N, ippAlgHintNone, &specSize, &initSize, &bufSize),
              ippStsFftOrderErr);
    EXPECT_EQ(ippiFFTGetSize_R_32f(3, 29, IPP_FFT_DIV_INV_BY_N, ippAlgHintNone, &specSize, &initSize, &bufSize),
              ippStsFftOrderErr);
    EXPECT_EQ(ippiFFTGetSize_R_32f(3, 3, 3, ippAlgHintNone, &specSize, &initSize, &bufSize), ippStsFftFlagErr);
    EXPECT_EQ(ippiFFTGetSize_R_32f(3, 3, IPP_FFT_DIV_INV_BY_N, ippAlgHintNone, nullptr, &initSize, &bufSize),
              ippStsNullPtrErr);
    EXPECT_EQ(ippiFFTGetSize_R_32f(-1, 3, IPP_FFT_DIV_INV_BY_N, ippAlgHintNone, &specSize, &initSize, &bufSize),
              ippStsFftOrderErr);
    // A plan too large for an int.
    EXPECT_EQ(ippiFFTGetSize_R_32f(27, 27, IPP_FFT_DIV_INV_BY_N, ippAlgHintNone, &specSize, &initSize, &bufSize),
              ippStsSizeErr);
    EXPECT_EQ(specSize, -1);
    // Orders 3 and 2 describe an 8 x 4 image, 32 floats with rows of 32 bytes.
    ASSERT_EQ(ippiFFTGetSize_R_32f(3, 2, IPP_FFT_DIV_INV_BY_N, ippAlgHintNone, &specSize, &initSize, &bufSize),
              ippStsNoErr);
    EXPECT_EQ(initSize, 0);
    EXPECT_GE(bufSize, 1);
    std::vector<Ipp8u> specMem(specSize), buffer(bufSize);
    auto* spec = reinterpret_cast<IppiFFTSpec_R_32f*>(specMem.data());
    std::vector<float> src(32, 1.f), dst(32, kSentinel);
    // The plan memory is still all zero bytes here, so it must be refused as not being a plan.
    EXPECT_EQ(ippiFFTFwd_RToPack_32f_C1R(src.data(), 32, dst.data(), 32, spec, buffer.data()),
              ippStsContextMatchErr);
    ASSERT_EQ(ippiFFTInit_R_32f(3, 2, IPP_FFT_DIV_INV_BY_N, ippAlgHintNone, spec, nullptr), ippStsNoErr);
    EXPECT_EQ(ippiFFTFwd_RToPack_32f_C1R(nullptr, 32, dst.data(), 32, spec, buffer.data()), ippStsNullPtrErr);
    EXPECT_EQ(ippiFFTFwd_RToPack_32f_C1R(src.data(), 32, dst.data(), 32, nullptr, buffer.data()), ippStsNullPtrErr);
    EXPECT_EQ(ippiFFTInv_PackToR_32f_C1R(src.data(), 32, dst.data(), 32, spec, nullptr), ippStsNullPtrErr);
    // 28 bytes hold 7 floats, one short of a row of 8.
    EXPECT_EQ(ippiFFTFwd_RToPack_32f_C1R(src.data(), 28, dst.data(), 32, spec, buffer.data()), ippStsStepErr);
    EXPECT_EQ(ippiFFTInv_PackToR_32f_C1R(src.data(), 32, dst.data(), 0, spec, buffer.data()), ippStsStepErr);
    EXPECT_EQ(dst, std::vector<float>(32, kSentinel));
    // Work buffer and plan of exactly the queried sizes.
    ASSERT_EQ(ippiFFTFwd_RToPack_32f_C1R(src.data(), 32, dst.data(), 32, spec, buffer.data()), ippStsNoErr);
    // The 32 ones add up to 32 in the (0, 0) term, and each other coefficient cancels to exactly
    // 0.
    EXPECT_EQ(dst[0], 32.f);
    for (int i = 1; i < 32; ++i) EXPECT_EQ(dst[i], 0.f) << i;
}

}  // namespace
