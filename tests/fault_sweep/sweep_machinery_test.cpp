// The sweep itself: rows with the faults it is there to find must fail it,
// each with the sweep's own message.
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "fault_sweep/runtime_heap.h"
#include "platform/memory.h"
#include "support/fault_sweep.h"

namespace {

using pictorel::test::SweepRow;
using pictorel::test::SweepTrial;

// A member with a byte of output and two blocks; `fault` picks what it does
// wrong when a block cannot be had.
enum class Fault { None, WritesAnyway, Leaks, ReportsSuccess, StaysBroken, SwallowsBadAlloc };

// The blocks the leaking member lets go of, released after its sweep.
std::vector<Ipp8u*> g_leaked;

struct Faulty : SweepTrial {
    Fault fault;
    unsigned char out = 0;
    bool broken = false;
    std::unique_ptr<int> object;
    explicit Faulty(Fault f) : fault(f) {}
    bool call() override
    {
        if (fault == Fault::SwallowsBadAlloc) {
            try {
                object = std::make_unique<int>(5);
            } catch (const std::bad_alloc&) {
                return false;
            }
        }
        if (broken) return false;
        Ipp8u* a = ippsMalloc_8u(16);
        if (fault == Fault::WritesAnyway) out = 1;
        if (a == nullptr) return fault == Fault::ReportsSuccess;
        Ipp8u* b = ippsMalloc_8u(16);
        if (b == nullptr) {
            if (fault == Fault::Leaks) g_leaked.push_back(a);
            else ippsFree(a);
            if (fault == Fault::StaysBroken) broken = true;
            return fault == Fault::ReportsSuccess;
        }
        out = 1;
        ippsFree(b);
        ippsFree(a);
        return true;
    }
    std::vector<unsigned char> observe() const override { return {out}; }
};

// The failures a sweep of the row reports (the platform allocator's sweep,
// then the runtime heap's).
std::vector<std::string> failuresOf(Fault fault)
{
    const SweepRow row{"faulty", [=] { return std::make_unique<Faulty>(fault); }};
    ::testing::TestPartResultArray results;
    {
        const ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        pictorel::test::sweepRow(row);
        pictorel::test::runtime_heap::sweepRow(row);
    }
    for (Ipp8u* p : g_leaked) ippsFree(p);
    g_leaked.clear();
    std::vector<std::string> messages;
    for (int i = 0; i < results.size(); ++i) messages.push_back(results.GetTestPartResult(i).message());
    return messages;
}

bool anyHolds(const std::vector<std::string>& messages, const std::string& text)
{
    for (const std::string& m : messages)
        if (m.find(text) != std::string::npos) return true;
    return false;
}

TEST(SweepMachinery, EachFaultFailsTheSweepWithItsMessage)
{
    EXPECT_TRUE(failuresOf(Fault::None).empty());
    const struct {
        Fault fault;
        const char* message;
    } cases[] = {
        {Fault::WritesAnyway, "the caller's bytes changed"},
        {Fault::Leaks, "blocks left allocated"},
        {Fault::ReportsSuccess, "row.resultWhenFailed"},
        {Fault::StaysBroken, "not healthy again"},
        {Fault::SwallowsBadAlloc, "did not reach the caller"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_TRUE(anyHolds(failuresOf(c.fault), c.message));
    }
}

}  // namespace
