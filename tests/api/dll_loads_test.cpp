#include <windows.h>

#include <gtest/gtest.h>

namespace {

TEST(Dll, LoadsAndUnloadsByName)
{
    HMODULE module = LoadLibraryW(L"zuotai_tt_mbcs.dll");
    ASSERT_NE(module, nullptr);
    EXPECT_NE(GetProcAddress(module, "SetOTRTModule"), nullptr);
    EXPECT_TRUE(FreeLibrary(module));
}

} // namespace
