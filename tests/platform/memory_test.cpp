// The platform allocator's spare block: each thread keeps the large block it
// freed last and reuses it for its next request of at most that size.
#include <cstdint>
#include <cstring>
#include <thread>

#include <gtest/gtest.h>

#include "platform/memory.h"
#include "support/isa.h"

namespace {

using pictorel::platform::testing::spareBlocksHeld;

constexpr int kLarge = 1 << 20;          // kept as a spare when freed
constexpr int kHuge = 6 << 20;           // large enough for the mapped path too
constexpr int kSmall = 4096;             // never kept

bool aligned64(const void* p) { return (reinterpret_cast<std::uintptr_t>(p) & 63) == 0; }

// Each case starts with no spare block on this thread.
class SpareBlock : public ::testing::Test {
protected:
    void SetUp() override { pictorel::platform::testing::releaseSpareBlock(); }
    void TearDown() override { pictorel::platform::testing::releaseSpareBlock(); }
};

TEST_F(SpareBlock, ReusedAfterFreeForRequestsUpToItsSize)
{
    for (int size : {kLarge, kHuge}) {
        SCOPED_TRACE(size);
        unsigned char* a = ippsMalloc_8u(size);
        ASSERT_NE(a, nullptr);
        std::memset(a, 0x5A, static_cast<std::size_t>(size));
        ippsFree(a);
        // The same size and a smaller large one both get the block back.
        unsigned char* b = ippsMalloc_8u(size);
        EXPECT_EQ(b, a);
        ippsFree(b);
        unsigned char* c = ippsMalloc_8u(size / 2);
        EXPECT_EQ(c, a);
        EXPECT_TRUE(aligned64(c));
        std::memset(c, 1, static_cast<std::size_t>(size / 2));  // usable
        // While it is in use, a second request gets a block of its own.
        unsigned char* d = ippsMalloc_8u(size / 2);
        ASSERT_NE(d, nullptr);
        EXPECT_NE(d, c);
        ippsFree(d);
        ippsFree(c);
    }
}

TEST_F(SpareBlock, LargerRequestIsNotServedFromASmallerBlock)
{
    unsigned char* a = ippsMalloc_8u(kLarge);
    ASSERT_NE(a, nullptr);
    ippsFree(a);
    const int held = spareBlocksHeld();
    EXPECT_GE(held, 1);
    unsigned char* b = ippsMalloc_8u(kLarge + 64 * 1024);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b, a);
    // The smaller spare stays where it was, untouched by the larger request.
    EXPECT_EQ(spareBlocksHeld(), held);
    std::memset(b, 0x33, static_cast<std::size_t>(kLarge) + 64 * 1024);
    ippsFree(b);  // replaces the smaller spare
    EXPECT_EQ(spareBlocksHeld(), held);
    unsigned char* c = ippsMalloc_8u(kLarge + 64 * 1024);
    EXPECT_EQ(c, b);
    ippsFree(c);
}

TEST_F(SpareBlock, SmallBlocksAreNeverKept)
{
    void* a = ippMalloc(kLarge);
    ippFree(a);  // this thread now holds a spare of kLarge bytes
    const int held = spareBlocksHeld();
    void* s = ippMalloc(kSmall);
    ASSERT_NE(s, nullptr);
    EXPECT_NE(s, a);
    ippFree(s);
    EXPECT_EQ(spareBlocksHeld(), held);
    void* b = ippMalloc(kLarge);
    EXPECT_EQ(b, a);
    ippFree(b);
}

TEST_F(SpareBlock, ThreadsDoNotShareAndReleaseTheirsAtExit)
{
    void* mine = ippMalloc(kLarge);
    ASSERT_NE(mine, nullptr);
    ippFree(mine);  // this thread's spare
    const int held = spareBlocksHeld();
    void* theirs = nullptr;
    int heldInThread = 0;
    std::thread t([&] {
        theirs = ippMalloc(kLarge);  // not this thread's spare
        ippFree(theirs);             // kept by the other thread until it exits
        heldInThread = spareBlocksHeld();
    });
    t.join();
    EXPECT_NE(theirs, nullptr);
    EXPECT_NE(theirs, mine);
    EXPECT_EQ(heldInThread, held + 1);
    EXPECT_EQ(spareBlocksHeld(), held);  // released when the thread ended
    void* again = ippMalloc(kLarge);
    EXPECT_EQ(again, mine);
    ippFree(again);
}

TEST_F(SpareBlock, FailureHookFailsEveryRequestEvenWithASpare)
{
    void* a = ippMalloc(kLarge);
    ippFree(a);
    {
        pictorel::test::AllocationFailure failing;
        EXPECT_EQ(ippMalloc(kLarge), nullptr);
        EXPECT_EQ(ippsMalloc_32f(kLarge / 4), nullptr);
        int step = -1;
        EXPECT_EQ(ippiMalloc_8u_C1(1024, 1024, &step), nullptr);
        EXPECT_EQ(step, 1024);
    }
    void* b = ippMalloc(kLarge);
    EXPECT_EQ(b, a);
    ippFree(b);
}

}  // namespace
