#include "zuotai_tt_mbcs/utilities.h"

#include "hostRuntime.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using namespace std::string_literals;

constexpr int32_t kHandleNotSized = -50352;
constexpr int32_t kMemoryFull = -52000;
constexpr int32_t kSoftwareFault = -50150;
constexpr int32_t kHostVersionUnknown = -200091;

constexpr const char* kStorageFile = "ZU-Mivra.ApplicationStorageFile";
constexpr const char* kOfflineStorage = "ZU-Mivra.OfflineStorage";
constexpr int32_t kSettingMissing = 20;
constexpr int32_t kRefused = 7;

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

// The host's texts, made and read through the stand-in's own entries.
class UtilityTest : public testsupport::HostTest {
protected:
    using HostTest::HostTest;

    OtString newText(std::string_view bytes)
    {
        auto handle = reinterpret_cast<OtString>(host_.entry<uint8_t**(size_t)>("DSNewHandle")(bytes.size() + 4));
        (*handle)->length = static_cast<int32_t>(bytes.size());
        std::memcpy(reinterpret_cast<char*>(*handle) + 4, bytes.data(), bytes.size());
        return handle;
    }
    std::string textOf(OtString handle)
    {
        const auto length = static_cast<size_t>((*handle)->length);
        EXPECT_EQ(host_.entry<size_t(uint8_t**)>("DSGetHandleSize")(reinterpret_cast<uint8_t**>(handle)), length + 4)
            << "block size and length agree";
        return std::string(reinterpret_cast<const char*>(*handle) + 4, length);
    }
    void dispose(OtString handle)
    {
        host_.entry<int32_t(uint8_t**)>("DSDisposeHandle")(reinterpret_cast<uint8_t**>(handle));
    }
};

// A variant of the host run-time, named to the library as its host module.
class VariantHostTest : public UtilityTest {
protected:
    explicit VariantHostTest(const char* fileName) : UtilityTest(fileName) {}
    void SetUp() override
    {
        UtilityTest::SetUp();
        SetOTRTModule(host_.module());
    }
    void TearDown() override
    {
        SetOTRTModule(nullptr);
        UtilityTest::TearDown();
    }
};

// --- A null handle passed by value -------------------------------------------------------------

// It has no variable that could take a new handle: it receives nothing, and nothing leaks.
TEST_F(UtilityTest, NullHandleByValueReceivesNothing)
{
    host_.setConfigSetting(kStorageFile, "C:\\data\\tasks.ini");
    OtString source = newText("abc");
    const uint32_t instance = 0;
    EXPECT_EQ(getOTVersion(nullptr), 0);
    EXPECT_EQ(KexCopyStringToStringW(source, nullptr), 0);
    EXPECT_EQ(KexCopyStringToStringPtrW(&source, nullptr), 0);
    EXPECT_EQ(KexGetProjectURLFromOT(&instance, nullptr), 0);
    dispose(source);
}

// --- The host's version ------------------------------------------------------------------------

TEST_F(UtilityTest, VersionIsTheHostRunTimesText)
{
    OtString version = newText("previous");
    EXPECT_EQ(getOTVersion(version), 0);
    EXPECT_EQ(textOf(version), "25.3.0");

    *host_.entry<const char*>("gOTRTVersion") = "";
    EXPECT_EQ(getOTVersion(version), 0);
    EXPECT_EQ(textOf(version), "");
    dispose(version);
}

class NoVersionHost : public VariantHostTest {
protected:
    NoVersionHost() : VariantHostTest("otrt_noversion.dll") {}
};

TEST_F(NoVersionHost, VersionReports200091AndLeavesTheString)
{
    OtString version = newText("previous");
    EXPECT_EQ(getOTVersion(version), kHostVersionUnknown);
    EXPECT_EQ(textOf(version), "previous");
    dispose(version);
}

// --- Copying texts -----------------------------------------------------------------------------

struct CopyCase {
    const char* name;
    std::string source;
    std::string copied;
    bool needsWesternCodePage;
};

void PrintTo(const CopyCase& c, std::ostream* out)
{
    *out << c.name;
}

class CopyString : public UtilityTest, public testing::WithParamInterface<CopyCase> {};

TEST_P(CopyString, ComesBackInTheSystemCodePage)
{
    const CopyCase c = GetParam();
    if (c.needsWesternCodePage && GetACP() != 1252) GTEST_SKIP() << "needs code page 1252";
    OtString source = newText(c.source);
    OtString byValue = newText("previous text");
    OtString byPointer = newText("previous text");
    EXPECT_EQ(KexCopyStringToStringW(source, byValue), 0);
    EXPECT_EQ(KexCopyStringToStringPtrW(&source, &byPointer), 0);
    EXPECT_EQ(textOf(byValue), c.copied);
    EXPECT_EQ(textOf(byPointer), c.copied);
    for (OtString handle : {source, byValue, byPointer}) dispose(handle);
}

INSTANTIATE_TEST_SUITE_P(Texts, CopyString,
                         testing::Values(CopyCase{"Empty", "", "", false}, CopyCase{"Plain", "abc", "abc", false},
                                         CopyCase{"LastNul", "abc\0"s, "abc", false},
                                         CopyCase{"Western", "caf\xE9 \x80", "caf\xE9 \x80", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A null handle, a null block or (for the pointer form) a null pointer is the empty text.
TEST_F(UtilityTest, CopyFromNothingEmptiesTheDestination)
{
    OtStringBlock* noBlock = nullptr;
    OtString nullHandle = nullptr;
    OtString blockless = &noBlock;
    for (OtString* source : {static_cast<OtString*>(nullptr), &nullHandle, &blockless}) {
        OtString byValue = newText("previous");
        OtString byPointer = newText("previous");
        EXPECT_EQ(KexCopyStringToStringW(source == nullptr ? nullptr : *source, byValue), 0);
        EXPECT_EQ(KexCopyStringToStringPtrW(source, &byPointer), 0);
        EXPECT_EQ(textOf(byValue), "");
        EXPECT_EQ(textOf(byPointer), "");
        dispose(byValue);
        dispose(byPointer);
    }
}

// Through a pointer, the caller's null variable takes the new handle.
TEST_F(UtilityTest, CopyThroughAPointerToNullMakesAHandle)
{
    OtString source = newText("abc");
    OtString destination = nullptr;
    EXPECT_EQ(KexCopyStringToStringPtrW(&source, &destination), 0);
    ASSERT_NE(destination, nullptr);
    EXPECT_EQ(textOf(destination), "abc");
    dispose(destination);
    dispose(source);
}

TEST_F(UtilityTest, CopyThatTheHostCannotSizeReports50352)
{
    OtString source = newText("a longer text");
    OtString destination = newText("short");
    host_.failResizes(1);
    EXPECT_EQ(KexCopyStringToStringW(source, destination), kHandleNotSized);
    EXPECT_EQ(textOf(destination), "short");
    dispose(destination);
    dispose(source);
}

// --- Event support -----------------------------------------------------------------------------

TEST(EventSupport, NoneWithoutAHost)
{
    EXPECT_EQ(areEventsSupported(), 0);
}

TEST_F(UtilityTest, EventsAreSupportedByAFullHost)
{
    EXPECT_EQ(areEventsSupported(), 1);
}

class NoFlushHost : public VariantHostTest {
protected:
    NoFlushHost() : VariantHostTest("otrt_noflush.dll") {}
};

class NoSessionKindHost : public VariantHostTest {
protected:
    NoSessionKindHost() : VariantHostTest("otrt_nosessionkinds.dll") {}
};

TEST_F(NoFlushHost, EventsNeedTheFlush)
{
    EXPECT_EQ(areEventsSupported(), 0);
}

TEST_F(NoSessionKindHost, EventsNeedTheSessionKinds)
{
    EXPECT_EQ(areEventsSupported(), 0);
}

// --- The project's storage location ------------------------------------------------------------

struct LocationCase {
    const char* name;
    std::string storageFile;
    std::string location;
};

void PrintTo(const LocationCase& c, std::ostream* out)
{
    *out << c.name;
}

class ProjectUrl : public UtilityTest {
protected:
    // The location for the instance, or the code when the call fails.
    std::string projectUrl(const uint32_t* instance)
    {
        OtString url = newText("previous");
        const int32_t code = KexGetProjectURLFromOT(instance, url);
        const std::string text = code == 0 ? textOf(url) : "code " + std::to_string(code) + ", " + textOf(url);
        dispose(url);
        return text;
    }
    std::string projectUrl()
    {
        const uint32_t instance = 0;
        return projectUrl(&instance);
    }
};

class ProjectUrlFiles : public ProjectUrl, public testing::WithParamInterface<LocationCase> {};

TEST_P(ProjectUrlFiles, AreInTheApplicationFolderUnlessAbsolute)
{
    const LocationCase c = GetParam();
    host_.setConfigSetting(kStorageFile, c.storageFile);
    host_.setAppPath("D:\\app");
    EXPECT_EQ(projectUrl(), c.location);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ProjectUrlFiles,
    testing::Values(LocationCase{"Absolute", "C:\\data\\tasks.ini", "127.0.0.1:INIFILESTORAGE=C:\\data\\tasks.ini"},
                    LocationCase{"Relative", "tasks.ini", "127.0.0.1:INIFILESTORAGE=D:\\app\\tasks.ini"},
                    LocationCase{"Empty", "", "127.0.0.1:INIFILESTORAGE=D:\\app\\"},
                    LocationCase{"Share", "\\\\server\\share\\tasks.ini",
                                 "127.0.0.1:INIFILESTORAGE=\\\\server\\share\\tasks.ini"},
                    LocationCase{"RootOfDrive", "\\tasks.ini", "127.0.0.1:INIFILESTORAGE=\\tasks.ini"},
                    LocationCase{"DriveRelative", "C:tasks.ini", "127.0.0.1:INIFILESTORAGE=C:tasks.ini"},
                    LocationCase{"LastNul", "C:\\t.ini\0"s, "127.0.0.1:INIFILESTORAGE=C:\\t.ini"}),
    [](const auto& info) { return std::string(info.param.name); });

// Without the application folder, the relative file stands alone.
TEST_F(ProjectUrl, WithoutTheApplicationFolderKeepsTheRelativeFile)
{
    host_.setConfigSetting(kStorageFile, "tasks.ini");
    host_.setAppPath("D:\\app", kRefused);
    EXPECT_EQ(projectUrl(), "tasks.ini");
}

TEST_F(ProjectUrl, StorageFileIsAskedForOnceAProcess)
{
    host_.setConfigSetting(kStorageFile, "C:\\first.ini");
    const uint32_t instance = 7;
    EXPECT_EQ(projectUrl(&instance), "127.0.0.1:INIFILESTORAGE=C:\\first.ini");
    EXPECT_EQ(host_.lastConfigInstance(), 7u);
    host_.setConfigSetting(kStorageFile, "C:\\second.ini");
    EXPECT_EQ(projectUrl(nullptr), "127.0.0.1:INIFILESTORAGE=C:\\first.ini");
    EXPECT_EQ(host_.configRequests(kStorageFile), 1);
    EXPECT_EQ(host_.configRequests(kOfflineStorage), 0);
}

// Callers racing to the first read wait for it rather than asking the host again.
TEST_F(ProjectUrl, FirstReadIsSharedByCallersOnManyThreads)
{
    host_.setConfigSetting(kStorageFile, "tasks.ini");
    host_.setAppPath("D:\\app");
    constexpr int kThreads = 8;
    std::vector<std::string> urls(kThreads);
    {
        std::vector<std::jthread> threads;
        for (std::string& url : urls) threads.emplace_back([&] { url = projectUrl(); });
    }
    for (const std::string& url : urls) EXPECT_EQ(url, "127.0.0.1:INIFILESTORAGE=D:\\app\\tasks.ini");
    EXPECT_EQ(host_.configRequests(kStorageFile), 1);
}

TEST_F(ProjectUrl, OtherwiseIsTheOfflineStorageSetting)
{
    host_.setConfigSetting(kStorageFile, "C:\\ignored.ini", kRefused);
    host_.setConfigSetting(kOfflineStorage, "offline text");
    EXPECT_EQ(projectUrl(), "offline text");
    // The refusal is kept; the offline setting is read each time.
    host_.setConfigSetting(kStorageFile, "C:\\now.ini");
    host_.setConfigSetting(kOfflineStorage, "changed");
    EXPECT_EQ(projectUrl(), "changed");
    EXPECT_EQ(host_.configRequests(kStorageFile), 1);
    EXPECT_EQ(host_.configRequests(kOfflineStorage), 2);
}

TEST_F(ProjectUrl, IsEmptyWithoutEitherSetting)
{
    EXPECT_EQ(projectUrl(), "");
    EXPECT_EQ(host_.lastConfigInstance(), 0u);
}

TEST_F(ProjectUrl, ReportsAnOfflineSettingTheHostRefused)
{
    host_.setConfigSetting(kOfflineStorage, "offline text", kRefused);
    EXPECT_EQ(projectUrl(), "code " + std::to_string(kSoftwareFault) + ", previous");
}

// The host could not allocate the setting's copy: reported, and nothing kept, so the next call
// asks again.
TEST_F(ProjectUrl, StorageFileWhoseCopyFailedIsNotKept)
{
    host_.setConfigSetting(kStorageFile, "C:\\data\\tasks.ini");
    OtString url = newText("previous");
    host_.failAllocations(1);
    EXPECT_EQ(KexGetProjectURLFromOT(nullptr, url), kMemoryFull);
    EXPECT_EQ(textOf(url), "previous");
    dispose(url);
    EXPECT_EQ(projectUrl(), "127.0.0.1:INIFILESTORAGE=C:\\data\\tasks.ini");
    EXPECT_EQ(host_.configRequests(kStorageFile), 2);
}

} // namespace
