// The C++ runtime's heap in this test program: the global operator new and
// delete are replaced (runtime_heap.cpp) so that the sweep can count the
// objects' own allocations and fail each in turn, as it does with the
// platform allocator. The library is linked into the program, so its
// constructors allocate through these too (on every build, the DLL's test
// programs included).
#pragma once

#include <memory>
#include <new>
#include <vector>

#include <gtest/gtest.h>

#include "support/fault_sweep.h"

namespace pictorel::test::runtime_heap {

// The number of operator new calls made so far (failed ones included).
long long allocationCalls() noexcept;
// The number of blocks operator new handed out and delete has not freed.
long long blocksHandedOut() noexcept;
// Makes the k-th operator new call from now throw std::bad_alloc (k >= 1);
// k < 1 stops failing.
void failAllocation(long long k) noexcept;
// While set, every block operator new hands out is first filled with 0x7F.
void setGarbageFill(bool fill) noexcept;

// One trial of a row on fresh inputs, with the k-th operator new throwing;
// once the trial is gone, every block it obtained is freed again.
inline void trial(const SweepRow& row, const std::vector<unsigned char>& healthy, long long k)
{
    const long long held = blocksHandedOut(), platformHeld = pictorel::platform::testing::blocksHandedOut();
    {
        const std::unique_ptr<SweepTrial> t = row.make();
        const std::vector<unsigned char> untouched = t->observe();
        bool thrown = false;
        failAllocation(k);
        try {
            t->call();
        } catch (const std::bad_alloc&) {
            thrown = true;
        }
        failAllocation(0);
        EXPECT_TRUE(thrown) << "the runtime's exhaustion did not reach the caller";
        EXPECT_TRUE(t->observe() == untouched) << "the caller's bytes changed";
        t->recover();
        EXPECT_TRUE(t->observe() == healthy) << "not healthy again with the heap restored";
    }
    EXPECT_EQ(blocksHandedOut(), held) << "blocks of the runtime's heap left allocated";
    EXPECT_EQ(pictorel::platform::testing::blocksHandedOut(), platformHeld) << "platform blocks left allocated";
}

// Sweeps the row's runtime-heap allocations: each one in turn throws, as
// the runtime reports exhaustion. The call must let std::bad_alloc through
// (no object results), leave what the caller sees as it was and leave no
// block of the runtime's heap or of the platform allocator behind; with the
// heap restored the row works again. Returns the number of operator new
// calls of one healthy call.
inline long long sweepRow(const SweepRow& row)
{
    SCOPED_TRACE(row.name + " (runtime heap)");
    setGarbageFill(true);
    std::vector<unsigned char> healthy;
    long long count = 0;
    {
        const std::unique_ptr<SweepTrial> t = row.make();
        const long long before = allocationCalls();
        EXPECT_TRUE(t->call());
        count = allocationCalls() - before;
        healthy = t->observe();
    }
    for (long long k = 1; k <= count; ++k) {
        SCOPED_TRACE(testing::Message() << "operator new " << k << " of " << count);
        trial(row, healthy, k);
    }
    setGarbageFill(false);
    return count;
}

}  // namespace pictorel::test::runtime_heap
