// The allocation-fault sweep: every member and object that allocates is a
// row of one table (tests/fault_sweep), and each family that allocates adds
// its rows there as it lands: its in-place members, prepared states and plans
// and work buffers.
//
// For a row, the sweep first runs the call with every allocation working and
// counts the allocations it makes; then, for each k of them, it runs the
// call again on fresh inputs with the k-th allocation failing and checks
// that
//  - the call returns false (or the row's fixed result for members that
//    always return true);
//  - what the caller sees is exactly as it was (or, for a row that says so,
//    exactly the healthy result): every block handed out is filled with
//    garbage while sweeping, so bytes nobody wrote cannot pass for a result;
//  - with allocation restored the same object or member then works
//    normally (recover, then the healthy result);
// and that every block handed out while the row ran is freed once the trial
// is gone (under AddressSanitizer, also that nothing else leaks). It then
// does the same with the k-th allocation and every one after it failing, so
// that a fallback or a second attempt that allocates again meets exhaustion
// too.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/memory.h"

namespace pictorel::test {

// One run of a row on fresh inputs.
struct SweepTrial {
    virtual ~SweepTrial() = default;
    // The call swept: its allocations are counted, then failed in turn.
    virtual bool call() = 0;
    // The bytes the caller sees now (outputs, in-place operands, guards).
    virtual std::vector<unsigned char> observe() const = 0;
    // With allocation restored, makes the same object or member work again
    // (by default: the call once more).
    virtual void recover() { call(); }
};

struct SweepRow {
    std::string name;
    std::function<std::unique_ptr<SweepTrial>()> make;
    // What the call returns when an allocation fails.
    bool resultWhenFailed = false;
    // Whether a failed allocation may still give the healthy result (a
    // member that can do without the block).
    bool mayComplete = false;
    // Whether the row's objects also allocate from the C++ runtime's heap
    // (operator new); a test program that replaces it sweeps those
    // allocations too (tests/fault_sweep/runtime_heap.h).
    bool runtimeHeap = false;
};

// What a sweep covered: rows that allocate and allocation indices failed.
struct SweepTotals {
    int rows = 0;
    long long indices = 0;
};

// One trial of a row on fresh inputs, with the `first`-th allocation of the
// call failing (and every one after it with andAfter).
inline void sweepTrial(const SweepRow& row, const std::vector<unsigned char>& healthy, long long first,
                       bool andAfter)
{
    namespace hook = pictorel::platform::testing;
    const std::unique_ptr<SweepTrial> t = row.make();
    const std::vector<unsigned char> untouched = t->observe();
    hook::failAllocation(first, andAfter);
    const bool result = t->call();
    hook::failAllocation(0);
    const std::vector<unsigned char> seen = t->observe();
    const bool asHealthy = row.mayComplete && seen == healthy;
    if (!asHealthy) {
        EXPECT_EQ(result, row.resultWhenFailed);
    }
    EXPECT_TRUE(seen == untouched || asHealthy) << "the caller's bytes changed";
    t->recover();
    EXPECT_TRUE(t->observe() == healthy) << "not healthy again with allocation restored";
}

// Sweeps one row; returns the number of allocations of one healthy call.
inline long long sweepRow(const SweepRow& row)
{
    namespace hook = pictorel::platform::testing;
    SCOPED_TRACE(row.name);
    hook::setGarbageFill(true);
    hook::releaseSpareBlock();
    std::vector<unsigned char> healthy;
    long long count = 0;
    const long long held = hook::blocksHandedOut();
    {
        const std::unique_ptr<SweepTrial> t = row.make();
        const long long before = hook::allocationCalls();
        EXPECT_TRUE(t->call());
        count = hook::allocationCalls() - before;
        healthy = t->observe();
    }
    EXPECT_EQ(hook::blocksHandedOut(), held) << "blocks left allocated by the healthy call";
    for (long long k = 1; k <= 2 * count; ++k) {
        const bool andAfter = k > count;
        const long long first = andAfter ? k - count : k;
        SCOPED_TRACE(testing::Message() << "allocation " << first << (andAfter ? " and every one after" : "")
                                        << " of " << count);
        const long long before = hook::blocksHandedOut();
        sweepTrial(row, healthy, first, andAfter);
        EXPECT_EQ(hook::blocksHandedOut(), before) << "blocks left allocated";
    }
    hook::setGarbageFill(false);
    return count;
}

}  // namespace pictorel::test
