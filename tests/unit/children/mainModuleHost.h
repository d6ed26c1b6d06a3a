#pragma once
// A program that is its own host run-time, as a host that links the run-time in is: it exports
// its own StrLen, and the library is to bind that one rather than the loaded otrt.dll. The exit
// code is what host::StrLen gave for "abc" (kOwnStrLenBase + 3 from the program's own).

#include "foundation/host/hostFunctions.h"

#include <windows.h>

#include <cstring>

inline constexpr int32_t kOwnStrLenBase = 1000;

extern "C" __declspec(dllexport) int32_t StrLen(const char* text)
{
    return kOwnStrLenBase + static_cast<int32_t>(std::strlen(text));
}

int main()
{
    if (LoadLibraryA("otrt.dll") == nullptr) return -1;
    return host::StrLen("abc");
}
