/*
 * Checks at compile time that four classes can neither be created nor hold state, and at run time
 * the sample exports, the path chosen at load and a second ippInit.
 */
#include <type_traits>

#include <gtest/gtest.h>

#include <pictorel/pictorel.h>

#include "platform/testing.h"

namespace {

template <class C>
constexpr bool isScopeClass =
    !std::is_default_constructible_v<C> && !std::is_copy_constructible_v<C> &&
    !std::is_destructible_v<C> && std::is_copy_assignable_v<C> && std::is_empty_v<C>;

static_assert(isScopeClass<Pictorel>);
static_assert(isScopeClass<SignalProcessingWrapper>);
static_assert(isScopeClass<MatrixWrapper>);
static_assert(isScopeClass<MKLWrapper>);

TEST(Frame, SampleExports)
{
    EXPECT_EQ(fnPictorel(), 42);
    EXPECT_EQ(fnPictorel(), 42);
    EXPECT_EQ(nPictorel, 0);
    nPictorel = 7;
    EXPECT_EQ(nPictorel, 7);
    // Puts the global back, because the check for 0 above would fail if the test ran again in the
    // same process.
    nPictorel = 0;
}

TEST(Frame, LoadChoseTheWidestPath)
{
    // The load-time entry ran before main and picked the widest supported set.
    EXPECT_EQ(pictorel::platform::testing::activeIsa(), pictorel::platform::bestIsa());
}

TEST(Frame, InitIsRepeatableAndKeepsItsChoice)
{
    const IppStatus st = ippInit();
    // The warning for a processor of another make still counts as initialized.
    EXPECT_TRUE(st == ippStsNoErr || st == ippStsNonIntelCpu);
    EXPECT_EQ(pictorel::platform::testing::activeIsa(), pictorel::platform::bestIsa());
}

}  // namespace
