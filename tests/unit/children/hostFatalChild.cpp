// Binds host functions in a process of its own, for the cases in which the library ends it.
// Usage: hostFatalChild no-host | missing-function | modules N
// Exit code 0 when every call came back, 1 when the library ended the process, kCallReturned
// when a call that should have ended it came back, kBadSetup when the stand-ins are missing.

#include "foundation/host/hostFunctions.h"
#include "zuotai_tt_mbcs/utilities.h"

#include <windows.h>

#include <cstdlib>
#include <iterator>
#include <string_view>

namespace {

constexpr int kCallReturned = 3;
constexpr int kBadSetup = 4;

// otrt.dll and otrt_v1.dll to otrt_v8.dll: nine image versions.
constexpr const char* kRunTimes[] = {"otrt.dll",    "otrt_v1.dll", "otrt_v2.dll", "otrt_v3.dll", "otrt_v4.dll",
                                     "otrt_v5.dll", "otrt_v6.dll", "otrt_v7.dll", "otrt_v8.dll"};

bool callsBack()
{
    return host::StrLen("abc") == 3;
}

int bindModules(int count)
{
    if (count < 1 || count > static_cast<int>(std::size(kRunTimes))) return kBadSetup;
    for (int i = 0; i < count; ++i) {
        HMODULE module = LoadLibraryA(kRunTimes[i]);
        if (module == nullptr) return kBadSetup;
        SetOTRTModule(module);
        if (!callsBack()) return kCallReturned;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) return kBadSetup;
    const std::string_view mode = argv[1];
    if (mode == "no-host") {
        callsBack();
        return kCallReturned;
    }
    if (mode == "missing-function") {
        // A module that exports none of the host's names.
        SetOTRTModule(GetModuleHandleA("kernel32.dll"));
        callsBack();
        return kCallReturned;
    }
    if (mode == "modules" && argc == 3) return bindModules(std::atoi(argv[2]));
    return kBadSetup;
}
