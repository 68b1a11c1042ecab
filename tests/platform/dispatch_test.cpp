/*
 * Checks how a kernel stub picks a function for the active instruction set, and how support for
 * the sets is reported. The forced path is state shared by the tests, so a refused change must
 * leave it alone.
 */
#include <gtest/gtest.h>

#include "platform/dispatch.h"
#include "support/isa.h"

namespace {

using pictorel::platform::Isa;
using pictorel::platform::KernelStub;

int onBaseline(int x) { return x + 1; }
int onAvx2(int x) { return x + 2; }
int onAvx512(int x) { return x + 3; }

TEST(Dispatch, StubRunsTheActivePath)
{
    // The table is ordered by the numeric value of Isa: index 0, 1 or 2 turns 10 into 11, 12 or
    // 13.
    constexpr KernelStub<int(int)> stub{{&onBaseline, &onAvx2, &onAvx512}};
    pictorel::test::forEachIsa([&](Isa isa) { EXPECT_EQ(stub(10), 11 + static_cast<int>(isa)); });
}

TEST(Dispatch, BaselineAlwaysSupportedAndWiderSetsImplyNarrower)
{
    EXPECT_TRUE(pictorel::platform::isaSupported(Isa::Baseline));
    if (pictorel::platform::isaSupported(Isa::Avx512)) {
        EXPECT_TRUE(pictorel::platform::isaSupported(Isa::Avx2));
    }
    EXPECT_TRUE(pictorel::platform::isaSupported(pictorel::platform::bestIsa()));
    const auto isas = pictorel::test::supportedIsas();
    ASSERT_FALSE(isas.empty());
    EXPECT_EQ(isas.front(), Isa::Baseline);
    EXPECT_EQ(isas.back(), pictorel::platform::bestIsa());
}

TEST(Dispatch, UnsupportedPathIsRefused)
{
    const Isa before = pictorel::platform::testing::activeIsa();
    // Where both sets are supported, the loop expects nothing and only the unchanged path is
    // checked.
    for (Isa isa : {Isa::Avx2, Isa::Avx512})
        if (!pictorel::platform::isaSupported(isa)) {
            EXPECT_FALSE(pictorel::platform::testing::setActiveIsa(isa));
        }
    EXPECT_EQ(pictorel::platform::testing::activeIsa(), before);
}

}  // namespace
