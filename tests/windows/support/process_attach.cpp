// The test programs link the library's objects into the program itself, so
// the Windows loader never calls the library's entry for them as it does
// when it loads Pictorel.dll. This makes that process-attach call before
// main, with the program's own module handle.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdio>
#include <cstdlib>

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved);

namespace {

const bool g_attached = [] {
    if (!DllMain(GetModuleHandleW(nullptr), DLL_PROCESS_ATTACH, nullptr)) {
        std::fputs("the library's process attach failed\n", stderr);
        std::abort();
    }
    return true;
}();

}  // namespace
