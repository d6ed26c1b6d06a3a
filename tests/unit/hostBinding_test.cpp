#include "childProcess.h"
#include "foundation/host/HostFunctionBinding.h"
#include "foundation/host/hostFunctions.h"
#include "foundation/host/hostModule.h"
#include "hostRuntime.h"
#include "zuotai_tt_mbcs/utilities.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <array>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <thread>

namespace {

using testsupport::HostRuntime;

host::HostAddress exported(HMODULE module, const char* name)
{
    return reinterpret_cast<host::HostAddress>(GetProcAddress(module, name));
}

// A fresh cache for StrLen, apart from the library's own.
std::unique_ptr<host::HostFunctionBinding> freshBinding()
{
    auto binding = std::make_unique<host::HostFunctionBinding>();
    binding->name = "StrLen";
    return binding;
}

host::HostAddress lookUp(host::HostFunctionBinding& binding, HMODULE module)
{
    return host::lookupBinding(binding, module, host::moduleStamp(module));
}

int takenEntries(const host::HostFunctionBinding& binding)
{
    int taken = 0;
    for (const host::BindingEntry& entry : binding.entries) taken += entry.module.load() != nullptr;
    return taken;
}

// --- Which module serves -------------------------------------------------------------------

TEST(HostModule, NoneWhenNoHostRunTimeIsLoaded)
{
    EXPECT_EQ(host::findHostModule(), nullptr);
}

TEST(HostModule, PrefersOtrtWhenBothRunTimesAreLoaded)
{
    HostRuntime otffrt("otffrt.dll");
    ASSERT_NE(otffrt.module(), nullptr);
    EXPECT_EQ(host::findHostModule(), otffrt.module());
    HostRuntime otrt("otrt.dll");
    EXPECT_EQ(host::findHostModule(), otrt.module());
}

TEST(HostModule, ThreadSlotThenProcessModuleThenSearch)
{
    HostRuntime otrt("otrt.dll");
    HostRuntime v1("otrt_v1.dll");
    HostRuntime v2("otrt_v2.dll");
    const DWORD slot = TlsAlloc();
    ASSERT_NE(slot, TLS_OUT_OF_INDEXES);

    SetOTRTModule(v1.module());
    EXPECT_EQ(host::findHostModule(), v1.module());
    // A slot whose value on this thread is null falls back to the module of the process.
    SetOTRTTLSIndex(slot);
    EXPECT_EQ(host::findHostModule(), v1.module());
    TlsSetValue(slot, v2.module());
    EXPECT_EQ(host::findHostModule(), v2.module());
    std::thread([&] { EXPECT_EQ(host::findHostModule(), v1.module()); }).join();

    SetOTRTModuleHook();
    SetOTRTTLSIndexHook();
    EXPECT_EQ(host::findHostModule(), v2.module()) << "the hooks change nothing";

    SetOTRTTLSIndex(host::kNoTlsIndex);
    EXPECT_EQ(host::findHostModule(), v1.module());
    SetOTRTModule(nullptr);
    EXPECT_EQ(host::findHostModule(), otrt.module());
    TlsFree(slot);
}

TEST(HostModule, StampIsMajorThenMinorImageVersion)
{
    HostRuntime otrt("otrt.dll");
    HostRuntime v3("otrt_v3.dll");
    EXPECT_EQ(host::moduleStamp(otrt.module()), 25u | 3u << 16);
    EXPECT_EQ(host::moduleStamp(v3.module()), 3u);
}

// The host is its own program: it exports gOTRTVersion or AZNewHandle, and its own StrLen wins
// over the loaded otrt.dll.
TEST(HostModule, ProgramThatExportsTheRunTimeIsTheHost)
{
    constexpr DWORD kOwnStrLenOfAbc = 1003;
    EXPECT_EQ(testsupport::runChild("hostMainVersionChild.exe", ""), kOwnStrLenOfAbc);
    EXPECT_EQ(testsupport::runChild("hostMainAzChild.exe", ""), kOwnStrLenOfAbc);
}

// --- Calls ---------------------------------------------------------------------------------

TEST(HostCall, ReachesTheCurrentModuleWithArgumentsAndResultUnchanged)
{
    HostRuntime otrt("otrt.dll");
    HostRuntime v1("otrt_v1.dll");
    EXPECT_EQ(host::StrLen("abcd"), 4);
    const std::string longText(70000, 'x');
    EXPECT_EQ(host::StrLen(longText.c_str()), 70000);
    EXPECT_EQ(otrt.calls(), 2);

    SetOTRTModule(v1.module());
    host::UHandle handle = host::DSNewHandle(size_t{5'000'000'000} >> 10);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(host::DSGetHandleSize(handle), size_t{5'000'000'000} >> 10);
    EXPECT_EQ(host::DSDisposeHandle(handle), 0);
    EXPECT_EQ(v1.calls(), 3);
    EXPECT_EQ(otrt.calls(), 2);
    SetOTRTModule(nullptr);
}

// --- The cache -----------------------------------------------------------------------------

TEST(HostBinding, ModulesOfDifferentVersionsEachKeepAnEntry)
{
    HostRuntime otrt("otrt.dll");
    HostRuntime v1("otrt_v1.dll");
    auto binding = freshBinding();
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(lookUp(*binding, otrt.module()), exported(otrt.module(), "StrLen"));
        EXPECT_EQ(lookUp(*binding, v1.module()), exported(v1.module(), "StrLen"));
    }
    EXPECT_EQ(takenEntries(*binding), 2);
    EXPECT_EQ(binding->entries[0].module.load(), otrt.module());
    EXPECT_EQ(binding->entries[1].module.load(), v1.module());
}

TEST(HostBinding, ModulesOfOneVersionShareAnEntryThatFollowsTheCaller)
{
    HostRuntime otrt("otrt.dll");
    HostRuntime otffrt("otffrt.dll");
    ASSERT_EQ(host::moduleStamp(otrt.module()), host::moduleStamp(otffrt.module()));
    auto binding = freshBinding();
    EXPECT_EQ(lookUp(*binding, otrt.module()), exported(otrt.module(), "StrLen"));
    EXPECT_EQ(lookUp(*binding, otffrt.module()), exported(otffrt.module(), "StrLen"));
    EXPECT_EQ(takenEntries(*binding), 1);
    EXPECT_EQ(binding->entries[0].module.load(), otffrt.module());
    EXPECT_EQ(lookUp(*binding, otrt.module()), exported(otrt.module(), "StrLen"));
    EXPECT_EQ(binding->entries[0].module.load(), otrt.module());
}

TEST(HostBinding, NinthVersionFindsNoEntryUntilAModuleIsUnloaded)
{
    constexpr const char* kEight[] = {"otrt.dll",    "otrt_v1.dll", "otrt_v2.dll", "otrt_v3.dll",
                                      "otrt_v4.dll", "otrt_v5.dll", "otrt_v6.dll", "otrt_v7.dll"};
    std::array<std::unique_ptr<HostRuntime>, 8> eight;
    auto binding = freshBinding();
    for (size_t i = 0; i < eight.size(); ++i) {
        eight[i] = std::make_unique<HostRuntime>(kEight[i]);
        ASSERT_NE(lookUp(*binding, eight[i]->module()), nullptr) << kEight[i];
    }
    HostRuntime ninth("otrt_v8.dll");
    EXPECT_EQ(lookUp(*binding, ninth.module()), nullptr);

    eight[5]->unload();
    SetOTRTModule(ninth.module());
    EXPECT_EQ(host::resolveHostFunction(*binding), exported(ninth.module(), "StrLen"));
    EXPECT_EQ(binding->entries[5].module.load(), ninth.module()) << "the unloaded module's entry is taken over";
    EXPECT_EQ(lookUp(*binding, ninth.module()), exported(ninth.module(), "StrLen"));
    SetOTRTModule(nullptr);
}

// Two threads, each with its own host module in the thread slot, call one function at once.
// Every call must reach the caller's own module, also while the modules share a cache entry.
struct ModulePair {
    const char* first;
    const char* second;
};

void PrintTo(const ModulePair& pair, std::ostream* out)
{
    *out << pair.first << " and " << pair.second;
}

class ConcurrentHosts : public testing::TestWithParam<ModulePair> {};

TEST_P(ConcurrentHosts, EveryCallReachesTheCallersOwnModule)
{
    constexpr int kCalls = 100000;
    HostRuntime first(GetParam().first);
    HostRuntime second(GetParam().second);
    ASSERT_NE(first.module(), nullptr);
    ASSERT_NE(second.module(), nullptr);
    const DWORD slot = TlsAlloc();
    ASSERT_NE(slot, TLS_OUT_OF_INDEXES);
    SetOTRTTLSIndex(slot);

    auto callThrough = [slot](HMODULE module, int& wrong) {
        TlsSetValue(slot, module);
        for (int i = 0; i < kCalls; ++i) wrong += host::StrLen("abc") != 3;
    };
    int wrongFirst = 0;
    int wrongSecond = 0;
    std::thread a(callThrough, first.module(), std::ref(wrongFirst));
    std::thread b(callThrough, second.module(), std::ref(wrongSecond));
    a.join();
    b.join();

    EXPECT_EQ(wrongFirst + wrongSecond, 0);
    EXPECT_EQ(first.calls(), kCalls);
    EXPECT_EQ(second.calls(), kCalls);
    SetOTRTTLSIndex(host::kNoTlsIndex);
    TlsFree(slot);
}

INSTANTIATE_TEST_SUITE_P(Versions, ConcurrentHosts,
                         testing::Values(ModulePair{"otrt.dll", "otffrt.dll"}, ModulePair{"otrt.dll", "otrt_v1.dll"}),
                         [](const auto& info) {
                             return info.index == 0 ? std::string("SameVersion") : std::string("OtherVersions");
                         });

// --- The end of the process ------------------------------------------------------------------

TEST(HostBindingFatal, UnresolvedMessageNamesTheFunction)
{
    char message[512];
    const size_t length = host::formatUnresolvedMessage("DSNewHandle", message, sizeof message);
    EXPECT_STREQ(message, "ostrinv.lib was unable to locate a suitable location to resolve \"DSNewHandle\". This may "
                          "happen when too many instances of Ostrin have been loaded into the same process.");
    EXPECT_EQ(length, std::strlen(message));
    char small[16];
    EXPECT_EQ(host::formatUnresolvedMessage("DSNewHandle", small, sizeof small), 15u);
    EXPECT_STREQ(small, "ostrinv.lib was");
}

struct FatalCase {
    const char* arguments;
    DWORD exitCode;
};

void PrintTo(const FatalCase& c, std::ostream* out)
{
    *out << c.arguments;
}

class HostBindingEnds : public testing::TestWithParam<FatalCase> {};

// 1: the library ended the process; 0: every call came back.
TEST_P(HostBindingEnds, TheProcessOnlyWithoutAServingModule)
{
    EXPECT_EQ(testsupport::runChild("hostFatalChild.exe", GetParam().arguments), GetParam().exitCode);
}

INSTANTIATE_TEST_SUITE_P(Cases, HostBindingEnds,
                         testing::Values(FatalCase{"no-host", 1}, FatalCase{"missing-function", 1},
                                         FatalCase{"modules 1", 0}, FatalCase{"modules 8", 0},
                                         FatalCase{"modules 9", 1}),
                         [](const auto& info) {
                             std::string name = info.param.arguments;
                             for (char& c : name) {
                                 if (c == ' ' || c == '-') c = '_';
                             }
                             return name;
                         });

} // namespace
