// A caller of the DLL that knows only its file name and its exported names:
// it loads Pictorel.dll at run time and finds the two sample exports.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <gtest/gtest.h>

namespace {

// The exported names as the compiler that built the DLL spells them:
// fnPictorel is a C++ function (mangled), nPictorel a global variable.
constexpr const char* kFnPictorel = "_Z10fnPictorelv";
constexpr const char* kNPictorel = "nPictorel";

using FnPictorel = int (*)();

// Loads the DLL for the scope's lifetime.
class Dll {
public:
    Dll() : module_(LoadLibraryA("Pictorel.dll")) {}
    ~Dll()
    {
        if (module_ != nullptr) FreeLibrary(module_);
    }
    Dll(const Dll&) = delete;
    Dll& operator=(const Dll&) = delete;

    HMODULE module() const { return module_; }
    FARPROC find(const char* name) const { return GetProcAddress(module_, name); }

private:
    HMODULE module_;
};

TEST(Dll, LoadsAndFindsTheSampleExports)
{
    ASSERT_EQ(GetModuleHandleA("Pictorel.dll"), nullptr) << "loaded before the test";
    Dll dll;
    ASSERT_NE(dll.module(), nullptr) << "LoadLibrary failed, error " << GetLastError();

    const auto fn = reinterpret_cast<FnPictorel>(dll.find(kFnPictorel));
    ASSERT_NE(fn, nullptr) << kFnPictorel << " is not exported";
    EXPECT_EQ(fn(), 42);
    EXPECT_EQ(fn(), 42);

    auto* n = reinterpret_cast<int*>(dll.find(kNPictorel));
    ASSERT_NE(n, nullptr) << kNPictorel << " is not exported";
    EXPECT_EQ(*n, 0);
    *n = 12345;
    EXPECT_EQ(*n, 12345);
    EXPECT_EQ(*reinterpret_cast<int*>(dll.find(kNPictorel)), 12345);
    *n = -1;
    EXPECT_EQ(fn(), 42);
    EXPECT_EQ(*n, -1);
}

TEST(Dll, PlatformNamesAreNotExported)
{
    Dll dll;
    ASSERT_NE(dll.module(), nullptr);
    for (const char* name : {"ippInit", "_Z7ippInitv", "ippMalloc", "_Z9ippMalloci", "ippFree",
                             "DllMain", "DllMain@12"})
        EXPECT_EQ(dll.find(name), nullptr) << name;
}

TEST(Dll, ReloadStartsAfresh)
{
    {
        Dll dll;
        ASSERT_NE(dll.module(), nullptr);
        *reinterpret_cast<int*>(dll.find(kNPictorel)) = 7;
    }
    EXPECT_EQ(GetModuleHandleA("Pictorel.dll"), nullptr) << "still loaded";
    Dll again;
    ASSERT_NE(again.module(), nullptr);
    EXPECT_EQ(*reinterpret_cast<int*>(again.find(kNPictorel)), 0);
}

DWORD WINAPI callFromThread(LPVOID arg)
{
    return static_cast<DWORD>(reinterpret_cast<FnPictorel>(arg)());
}

TEST(Dll, ThreadsStartAndEndWhileLoaded)
{
    // Thread attach and detach reach the entry too; they change nothing.
    Dll dll;
    ASSERT_NE(dll.module(), nullptr);
    const auto fn = reinterpret_cast<FnPictorel>(dll.find(kFnPictorel));
    ASSERT_NE(fn, nullptr);
    HANDLE thread = CreateThread(nullptr, 0, &callFromThread, reinterpret_cast<LPVOID>(fn), 0, nullptr);
    ASSERT_NE(thread, nullptr);
    ASSERT_EQ(WaitForSingleObject(thread, 10000), WAIT_OBJECT_0);
    DWORD code = 0;
    ASSERT_TRUE(GetExitCodeThread(thread, &code));
    CloseHandle(thread);
    EXPECT_EQ(code, 42u);
    EXPECT_EQ(*reinterpret_cast<int*>(dll.find(kNPictorel)), 0);
}

}  // namespace
