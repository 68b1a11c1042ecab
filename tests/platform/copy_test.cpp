/*
 * Runs the image and vector copies on guarded buffers and checks three things: the status, the
 * copied values and the guards around the destination. The copy tests that go through forEachIsa
 * repeat their body for each instruction set it offers, so every kernel path faces the same data.
 * Refused calls are checked for leaving the destination as it was, and the allocators for
 * alignment and for sizes they must turn down.
 */
#include <gtest/gtest.h>

#include "platform/copy.h"
#include "support/compare.h"
#include "platform/memory.h"
#include "support/guarded_image.h"
#include "support/isa.h"

namespace {

using pictorel::test::GuardedImage;
using pictorel::test::GuardedVector;

// C is the channel count of both images, so it must agree with the function passed in:
// ippiCopy_8u_C3R goes with C = 3.
template <class T, int C, class F>
void checkCopy(F copy)
{
    pictorel::test::forEachIsa([&](auto) {
        // Unequal pad1 and pad2 give source and destination different layouts, which catches a
        // copy that uses one step for both.
        for (auto [w, h, pad1, pad2] : {std::tuple{1, 1, 0, 0}, {13, 7, 3 * (int)sizeof(T), 40},
                                        {64, 3, 0, 0}, {100, 5, 64, 0}}) {
            GuardedImage<T> src(w, h, C, pad1), dst(w, h, C, pad2);
            // The seed depends on the size alone, e.g. 13 * 31 + 7 = 410, so each instruction set
            // copies the same pixels and a failure can be repeated.
            src.fillRandom(static_cast<std::uint32_t>(w * 31 + h));
            // A fatal failure returns from this lambda only, which skips the sizes left in the
            // current pass.
            ASSERT_EQ(copy(src.data(), src.step(), dst.data(), dst.step(), IppiSize{w, h}), ippStsNoErr);
            EXPECT_EQ(src.pixels(), dst.pixels());
            EXPECT_TRUE(dst.guardsIntact());
        }
    });
}

TEST(ImageCopy, CopiesTheRegionOnly)
{
    checkCopy<Ipp8u, 1>(ippiCopy_8u_C1R);
    checkCopy<Ipp8u, 3>(ippiCopy_8u_C3R);
    checkCopy<Ipp8u, 4>(ippiCopy_8u_C4R);
    checkCopy<Ipp16u, 1>(ippiCopy_16u_C1R);
    checkCopy<Ipp16u, 3>(ippiCopy_16u_C3R);
    checkCopy<Ipp16u, 4>(ippiCopy_16u_C4R);
    checkCopy<Ipp16s, 1>(ippiCopy_16s_C1R);
    checkCopy<Ipp32s, 1>(ippiCopy_32s_C1R);
    checkCopy<Ipp32f, 1>(ippiCopy_32f_C1R);
    checkCopy<Ipp32f, 3>(ippiCopy_32f_C3R);
    checkCopy<Ipp32f, 4>(ippiCopy_32f_C4R);
    checkCopy<Ipp32fc, 1>(ippiCopy_32fc_C1R);
}

TEST(ImageCopy, Ac4LeavesTheDestinationAlpha)
{
    GuardedImage<Ipp8u> src(9, 4, 4), dst(9, 4, 4, 7);
    src.fillRandom(5);
    // Alpha starts at 200 too, so the later check shows whether the copy wrote to the fourth
    // channel.
    dst.fill(200);
    ASSERT_EQ(ippiCopy_8u_AC4R(src.data(), src.step(), dst.data(), dst.step(), {9, 4}), ippStsNoErr);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 9; ++x) {
            for (int c = 0; c < 3; ++c) EXPECT_EQ(dst.at(x, y, c), src.at(x, y, c));
            EXPECT_EQ(dst.at(x, y, 3), 200);
        }
    EXPECT_TRUE(dst.guardsIntact());
}

TEST(ImageCopy, RefusesBadArgumentsWithoutWriting)
{
    GuardedImage<Ipp32f> src(8, 4), dst(8, 4);
    src.fill(1.f);
    dst.fill(2.f);
    struct Case {
        const Ipp32f* s;
        int ss;
        Ipp32f* d;
        int ds;
        IppiSize roi;
        IppStatus want;
    };
    // Each row spoils one argument and keeps the others valid, so the expected status has a single
    // cause. In the last row 8 floats need 32 bytes and the step is 31.
    const Case cases[] = {
        {nullptr, src.step(), dst.data(), dst.step(), {8, 4}, ippStsNullPtrErr},
        {src.data(), src.step(), nullptr, dst.step(), {8, 4}, ippStsNullPtrErr},
        {src.data(), src.step(), dst.data(), dst.step(), {0, 4}, ippStsSizeErr},
        {src.data(), src.step(), dst.data(), dst.step(), {8, -1}, ippStsSizeErr},
        {src.data(), 0, dst.data(), dst.step(), {8, 4}, ippStsStepErr},
        {src.data(), src.step(), dst.data(), -64, {8, 4}, ippStsStepErr},
        {src.data(), 31, dst.data(), dst.step(), {8, 4}, ippStsStepErr},  // shorter than a row
    };
    for (const Case& c : cases)
        EXPECT_EQ(ippiCopy_32f_C1R(c.s, c.ss, c.d, c.ds, c.roi), c.want);
    // One look after all the cases is enough: the source holds 1, so any row copied by a refused
    // call would still show here.
    for (float v : dst.pixels()) EXPECT_EQ(v, 2.f);
    EXPECT_TRUE(dst.guardsIntact());
}

TEST(VectorCopy, CopiesAndRefuses)
{
    pictorel::test::forEachIsa([](auto) {
        // 77 = 9 * 8 + 5, so a loop over 2, 4 or 8 doubles at a time leaves a tail to handle.
        GuardedVector<Ipp64f> s(77), d(77);
        for (int i = 0; i < 77; ++i) s[i] = i * 0.5;
        EXPECT_EQ(ippsCopy_64f(s.data(), d.data(), 77), ippStsNoErr);
        EXPECT_EQ(d.values(), s.values());
        EXPECT_TRUE(d.guardsIntact());
        EXPECT_EQ(ippsCopy_64f(nullptr, d.data(), 77), ippStsNullPtrErr);
        EXPECT_EQ(ippsCopy_64f(s.data(), d.data(), 0), ippStsSizeErr);
    });
}

TEST(VectorMemory, AlignedAndBounded)
{
    for (int len : {1, 3, 1000}) {
        auto* p = ippsMalloc_32f(len);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % 64, 0u);
        // Writing the last element touches the far end of the block, not just its start.
        p[len - 1] = 1.f;
        ippsFree(p);
    }
    EXPECT_EQ(ippsMalloc_8u(0), nullptr);
    EXPECT_EQ(ippsMalloc_64f(-5), nullptr);
    // 2^28 doubles of 8 bytes are one byte more than INT_MAX.
    EXPECT_EQ(ippsMalloc_64f(1 << 28), nullptr);  // 2^31 bytes
    // 536870911 elements of 8 bytes make 4294967288 bytes, again past INT_MAX.
    EXPECT_EQ(ippsMalloc_32fc(INT_MAX / 4), nullptr);
    EXPECT_EQ(ippMalloc(0), nullptr);
    ippsFree(nullptr);
    ippiFree(nullptr);
}

}  // namespace
