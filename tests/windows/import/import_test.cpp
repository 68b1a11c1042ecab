// A caller linked against the DLL's import library, as an application module
// is: the public headers import every name (PICTOREL_BUILDING is not
// defined here), and the loader attaches Pictorel.dll before main.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdint>

#include <gtest/gtest.h>

#include <pictorel/pictorel.h>

namespace {

TEST(DllImport, TheDllIsLoadedByTheLoader)
{
    EXPECT_NE(GetModuleHandleA("Pictorel.dll"), nullptr);
}

TEST(DllImport, SampleExportsThroughTheImportLibrary)
{
    EXPECT_EQ(fnPictorel(), 42);
    // An imported variable: the caller reads and writes the DLL's own copy.
    EXPECT_EQ(nPictorel, 0);
    nPictorel = 99;
    EXPECT_EQ(nPictorel, 99);
    const auto* inDll = reinterpret_cast<int*>(
        GetProcAddress(GetModuleHandleA("Pictorel.dll"), "nPictorel"));
    ASSERT_NE(inDll, nullptr);
    EXPECT_EQ(inDll, &nPictorel);
    nPictorel = 0;
}

TEST(DllImport, ImageMemoryThroughTheImportLibrary)
{
    int step = -1;
    unsigned char* img = Pictorel::Malloc_8u_C3(641, 3, &step);
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(step, 1984);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(img) % 64, 0u);
    img[0] = 1;
    img[2 * step + 641 * 3 - 1] = 2;
    Pictorel::Free(img);

    step = -1;
    EXPECT_EQ(Pictorel::Malloc_32f_C1(0, 5, &step), nullptr);
    EXPECT_EQ(step, 0);
    // More than a 32-bit process can hold: refused, not wrapped around.
    EXPECT_EQ(Pictorel::Malloc_32f_C4(40000, 40000, &step), nullptr);
    Pictorel::Free(nullptr);
}

}  // namespace
