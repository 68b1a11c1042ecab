// The DLL's entry: process attach selects the dispatch path; the other
// reasons do nothing; every reason reports success.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <gtest/gtest.h>

#include "platform/dispatch.h"
#include "platform/testing.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved);

namespace {

using pictorel::platform::Isa;
namespace testing = pictorel::platform::testing;

// Restores the path that was active when the test began.
class ActivePath {
public:
    ActivePath() : saved_(testing::activeIsa()) {}
    ~ActivePath() { testing::setActiveIsa(saved_); }
    ActivePath(const ActivePath&) = delete;
    ActivePath& operator=(const ActivePath&) = delete;

private:
    Isa saved_;
};

TEST(DllEntry, OnlyProcessAttachSelectsThePath)
{
    ActivePath keep;
    const HINSTANCE self = GetModuleHandleW(nullptr);
    ASSERT_TRUE(testing::setActiveIsa(Isa::Baseline));
    for (DWORD reason : {DWORD{DLL_THREAD_ATTACH}, DWORD{DLL_THREAD_DETACH}, DWORD{DLL_PROCESS_DETACH}}) {
        EXPECT_EQ(DllMain(self, reason, nullptr), TRUE) << reason;
        EXPECT_EQ(testing::activeIsa(), Isa::Baseline) << reason;
    }
    EXPECT_EQ(DllMain(self, DLL_PROCESS_ATTACH, nullptr), TRUE);
    EXPECT_EQ(testing::activeIsa(), pictorel::platform::bestIsa());
}

TEST(DllEntry, EveryReasonReportsSuccess)
{
    ActivePath keep;
    // The reserved pointer is non-null for a static load and at process
    // termination; the module handle is not read.
    static int reserved = 0;
    for (DWORD reason : {DWORD{DLL_PROCESS_ATTACH}, DWORD{DLL_THREAD_ATTACH}, DWORD{DLL_THREAD_DETACH},
                         DWORD{DLL_PROCESS_DETACH}, DWORD{4}, DWORD{0xFFFFFFFF}}) {
        EXPECT_EQ(DllMain(nullptr, reason, &reserved), TRUE) << reason;
        EXPECT_EQ(DllMain(GetModuleHandleW(nullptr), reason, nullptr), TRUE) << reason;
    }
}

}  // namespace
