/*
 * Checks the image allocators: the step is the row's bytes rounded up to a multiple of 64, the
 * block starts on a 64-byte boundary, and requests that cannot be met give null. One table of
 * wrappers lets the same checks run over the pixel formats. The step is written even where no
 * block can be had, as long as the row itself fits. Blocks the tests obtain go back through
 * Pictorel::Free.
 */
#include <climits>
#include <cstdint>

#include <gtest/gtest.h>

#include <pictorel/Pictorel.h>

#include "support/isa.h"

namespace {

bool aligned64(const void* p) { return reinterpret_cast<std::uintptr_t>(p) % 64 == 0; }

using Alloc = void* (*)(int, int, int*);

struct Allocator {
    const char* name;
    Alloc alloc;
    int pixelBytes;
};

// Gives allocators with different pixel types one signature: the typed result converts to void*
// inside a real call, so no function pointer has to be cast.
template <auto F>
void* call(int w, int h, int* s) { return F(w, h, s); }

const Allocator kAllocators[] = {
    {"8u_C1", call<Pictorel::Malloc_8u_C1>, 1},    {"8u_C3", call<Pictorel::Malloc_8u_C3>, 3},
    {"8u_C4", call<Pictorel::Malloc_8u_C4>, 4},    {"8u_AC4", call<Pictorel::Malloc_8u_AC4>, 4},
    {"16u_C1", call<Pictorel::Malloc_16u_C1>, 2},  {"16s_C1", call<Pictorel::Malloc_16s_C1>, 2},
    {"32s_C1", call<Pictorel::Malloc_32s_C1>, 4},  {"32f_C1", call<Pictorel::Malloc_32f_C1>, 4},
    {"32f_C3", call<Pictorel::Malloc_32f_C3>, 12}, {"32f_C4", call<Pictorel::Malloc_32f_C4>, 16},
    {"32fc_C1", call<Pictorel::Malloc_32fc_C1>, 8},
};

TEST(ImageMemory, StepTable)
{
    struct Case {
        Alloc alloc;
        int width;
        int step;
    };
    // Widths sit on both sides of a multiple of 64 bytes: 22 pixels of 3 bytes take 66 and get
    // 128, while 4 pixels of 16 bytes fill 64 exactly.
    const Case cases[] = {
        {call<Pictorel::Malloc_8u_C1>, 1, 64},   {call<Pictorel::Malloc_8u_C1>, 64, 64},
        {call<Pictorel::Malloc_8u_C1>, 65, 128}, {call<Pictorel::Malloc_8u_C3>, 22, 128},
        {call<Pictorel::Malloc_32f_C4>, 4, 64},  {call<Pictorel::Malloc_32f_C4>, 5, 128},
        {call<Pictorel::Malloc_32fc_C1>, 8, 64}, {call<Pictorel::Malloc_32f_C1>, 10, 64},
    };
    for (const Case& c : cases) {
        int step = -1;
        void* p = c.alloc(c.width, 1, &step);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(step, c.step) << "width " << c.width;
        Pictorel::Free(p);
    }
}

TEST(ImageMemory, EveryAllocatorAlignsAndPadsRows)
{
    for (const Allocator& a : kAllocators) {
        SCOPED_TRACE(a.name);
        for (int width : {1, 3, 17, 100, 1000}) {
            int step = -1;
            auto* p = static_cast<unsigned char*>(a.alloc(width, 3, &step));
            ASSERT_NE(p, nullptr);
            EXPECT_TRUE(aligned64(p));
            EXPECT_EQ(step % 64, 0);
            EXPECT_GE(step, width * a.pixelBytes);
            // Padding stays below one alignment unit, so a step that is a multiple of 64 but
            // larger than needed fails too.
            EXPECT_LT(step - width * a.pixelBytes, 64);
            // The whole block is usable (AddressSanitizer checks the last byte).
            p[static_cast<std::size_t>(step) * 3 - 1] = 1;
            Pictorel::Free(p);
        }
    }
}

TEST(ImageMemory, SizeBelowOneGivesNullAndStepZero)
{
    for (const Allocator& a : kAllocators) {
        SCOPED_TRACE(a.name);
        for (auto [w, h] : {std::pair{0, 5}, {5, 0}, {-1, 5}, {5, -3}, {0, 0}, {INT_MIN, 1}}) {
            // A nonzero start proves that the call itself writes the 0.
            int step = 99;
            EXPECT_EQ(a.alloc(w, h, &step), nullptr);
            EXPECT_EQ(step, 0);
        }
    }
}

TEST(ImageMemory, NullStepPointerGivesNull)
{
    for (const Allocator& a : kAllocators) {
        EXPECT_EQ(a.alloc(8, 8, nullptr), nullptr) << a.name;
        EXPECT_EQ(a.alloc(0, 8, nullptr), nullptr) << a.name;
    }
}

TEST(ImageMemory, OversizedRequestsGiveNullNotAShortBlock)
{
    int step = -1;
    // A row of 2^30 four-channel floats does not fit 32-bit arithmetic.
    EXPECT_EQ(Pictorel::Malloc_32f_C4(1 << 30, 1, &step), nullptr);
    EXPECT_EQ(Pictorel::Malloc_8u_C1(INT_MAX, 1, &step), nullptr);
    // The smallest width whose rounding overflows: 2147483585 is one above 2147483584, the last
    // multiple of 64 that an int holds.
    EXPECT_EQ(Pictorel::Malloc_8u_C1(INT_MAX - 62, 1, &step), nullptr);
    // Rows that fit, a total that does not: the step is written, no block.
    EXPECT_EQ(Pictorel::Malloc_8u_C1(65536, 32768, &step), nullptr);
    EXPECT_EQ(step, 65536);
    EXPECT_EQ(Pictorel::Malloc_32f_C1(100000, 100000, &step), nullptr);
    EXPECT_EQ(step, 400000);
    // The row takes 2147483640 bytes, which fits an int until it is rounded up to 2^31.
    EXPECT_EQ(Pictorel::Malloc_32fc_C1(INT_MAX / 8, 2, &step), nullptr);
}

TEST(ImageMemory, ExhaustedHeapStillWritesTheStep)
{
    pictorel::test::AllocationFailure failing;
    int step = 0;
    EXPECT_EQ(Pictorel::Malloc_8u_C3(22, 4, &step), nullptr);
    EXPECT_EQ(step, 128);
}

TEST(ImageMemory, FreeOfNullDoesNothing) { Pictorel::Free(nullptr); }

}  // namespace
