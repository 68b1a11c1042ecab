// The library's load-time entry and its two sample exports.
#include <pictorel/Pictorel.h>

#include "platform/dispatch.h"

#if defined(_WIN32)
#  define WIN32_LEAN_AND_MEAN
#  include <windows.h>
#endif

PICTOREL_API int nPictorel = 0;

PICTOREL_API int fnPictorel() { return 42; }

#if defined(_WIN32)

// Process attach selects the platform's code path for this processor; its
// status (for example a warning on another vendor's processor) is ignored.
// Every reason reports success, so loading never fails on our account.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) static_cast<void>(ippInit());
    return TRUE;
}

#else

namespace {
// Runs once when the shared library is loaded (or the program that links
// these objects starts), before any member can be called.
__attribute__((constructor)) void pictorelLoad() { static_cast<void>(ippInit()); }
}  // namespace

#endif
