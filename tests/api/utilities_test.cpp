#include "zuotai_tt_mbcs/utilities.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

TEST(HostModuleExports, BothHooksAreOneFunctionThatDoesNothing)
{
    HMODULE dll = GetModuleHandleW(L"zuotai_tt_mbcs.dll");
    ASSERT_NE(dll, nullptr);
    const FARPROC moduleHook = GetProcAddress(dll, "SetOTRTModuleHook");
    ASSERT_NE(moduleHook, nullptr);
    EXPECT_EQ(moduleHook, GetProcAddress(dll, "SetOTRTTLSIndexHook"));
    SetOTRTModuleHook();
    SetOTRTTLSIndexHook();
}

} // namespace
