// The start-up as a host program meets it through the exports: without the shared directory,
// the storage library, one of its entries or the sibling library a call fails with the failing
// step's code, and the first call once it is there starts up and works; threads that race to the
// first call share one start-up; clearing the caches unloads what was loaded. Each case runs in a
// fresh process, before any start-up.

#include "hostRuntime.h"
#include "machineKeys.h"
#include "zuotai_tt_mbcs/tasks.h"
#include "zuotai_tt_mbcs/utilities.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>

namespace {

constexpr int32_t kNoError = 0;
constexpr int32_t kDuplicateTask = -200089;
constexpr int32_t kResourceNotFound = -52006; // the registry value cannot be read
constexpr int32_t kLibraryNotLoaded = -52005; // a library or one of its entries is missing
constexpr uint64_t kUntouched = 0x5A5A5A5A;
constexpr uint64_t kSomeTaskValue = 0xDEAD0;

// The tests' own folder as the shared directory: it has no rawn folder, so no sibling library.
constexpr const char* kFolderWithoutSibling = ".";

class StartUpTest : public testsupport::HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        SetOTRTModule(host_.module());
    }
    void TearDown() override
    {
        if (name_ != nullptr) host_.entry<int32_t(OtString)>("DSDisposeHandle")(name_);
        SetOTRTModule(nullptr);
        HostTest::TearDown();
    }

    // A host text of the test's own, disposed at its end.
    OtString name(std::string_view bytes)
    {
        name_ = reinterpret_cast<OtString>(host_.entry<uint8_t**(size_t)>("DSNewHandle")(bytes.size() + 4));
        (*name_)->length = static_cast<int32_t>(bytes.size());
        std::memcpy(reinterpret_cast<char*>(*name_) + 4, bytes.data(), bytes.size());
        return name_;
    }

    // A creating export that needs nothing of the storage's content: a switch scan-list task with
    // a generated name. Its code; its task value in `task`.
    static int32_t create(uint64_t& task, OtString name = nullptr)
    {
        return KexCreateSwitchScanlist(name, nullptr, &task, nullptr);
    }

    // The library works: it creates a task and finds it again.
    static void expectUsable()
    {
        uint64_t task = kUntouched;
        EXPECT_EQ(create(task), kNoError);
        EXPECT_NE(task, 0u);
        EXPECT_NE(task, kUntouched);
        EXPECT_EQ(KexWaitUntilDone(task, 0.0, nullptr), kNoError);
    }

    // Every call fails with the start-up's code, the creating exports and the lookups alike; a
    // creation that fails that early leaves its output as it was.
    static void expectFailingWith(int32_t code)
    {
        for (int attempt = 0; attempt < 2; ++attempt) {
            SCOPED_TRACE(attempt);
            uint64_t task = kUntouched;
            EXPECT_EQ(create(task), code);
            EXPECT_EQ(task, kUntouched);
            EXPECT_EQ(KexWaitUntilDone(kSomeTaskValue, 0.0, nullptr), code);
        }
    }

private:
    OtString name_ = nullptr;
};

TEST_F(StartUpTest, WithoutTheSharedDirectoryNothingStartsUntilItIsThere)
{
    testsupport::MachineKeysReplaced hidden;
    expectFailingWith(kResourceNotFound);
    hidden.restore();
    expectUsable();
}

TEST_F(StartUpTest, WithoutTheSiblingLibraryNothingStartsUntilItIsThere)
{
    testsupport::MachineKeysReplaced keys(kFolderWithoutSibling);
    expectFailingWith(kLibraryNotLoaded);
    keys.restore();
    expectUsable();
}

TEST_F(StartUpTest, WithoutTheStorageLibraryNothingStartsUntilItIsThere)
{
    // Libraries named without a path are looked for in the system folder only, where the storage
    // library is not.
    ASSERT_TRUE(SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32));
    ASSERT_EQ(LoadLibraryExW(L"zumivraStorage", nullptr, 0), nullptr) << "the storage library is still found";
    expectFailingWith(kLibraryNotLoaded);
    ASSERT_TRUE(SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_DEFAULT_DIRS));
    expectUsable();
}

TEST_F(StartUpTest, AStorageLibraryLackingAnEntryFailsTheStartUpAndIsLetGo)
{
    char self[MAX_PATH];
    std::string path(self, GetModuleFileNameA(nullptr, self, MAX_PATH));
    path = path.substr(0, path.find_last_of('\\') + 1) + "storage-lacking\\zumivraStorage.dll";
    // Loaded by its path first, it is the one that the library's load by name finds.
    HMODULE lacking = LoadLibraryA(path.c_str());
    ASSERT_NE(lacking, nullptr) << path;
    expectFailingWith(kLibraryNotLoaded);
    FreeLibrary(lacking);
    EXPECT_EQ(GetModuleHandleA("zumivraStorage.dll"), nullptr) << "a failed start-up keeps a load";
    expectUsable();
}

// The libraries that the start-up and a task loaded: the storage library, the sibling library and
// the task's plug-in. The last call before the library is unloaded lets all of them go.
TEST_F(StartUpTest, ClearCachesUnloadsWhatWasLoaded)
{
    expectUsable();
    const std::array<const char*, 3> loaded{"zumivraStorage.dll", "zuotai_nr_mbcs.dll", "zumivraPAL.dll"};
    for (const char* library : loaded) EXPECT_NE(GetModuleHandleA(library), nullptr) << library;
    EXPECT_EQ(clearCaches(), kNoError);
    for (const char* library : loaded) EXPECT_EQ(GetModuleHandleA(library), nullptr) << library;
}

TEST_F(StartUpTest, ThreadsRacingToTheFirstCallShareOneStartUp)
{
    constexpr size_t kThreads = 8;
    std::array<int32_t, kThreads> codes{};
    std::array<uint64_t, kThreads> tasks{};
    std::array<std::thread, kThreads> threads;
    std::atomic<size_t> ready{0};
    // One name for all: a second task pool would let more than one of them in, or lose the task
    // of the first.
    OtString racer = name("Racer");
    for (size_t i = 0; i < kThreads; ++i) {
        threads[i] = std::thread([&, i] {
            ready.fetch_add(1);
            while (ready.load() < kThreads) std::this_thread::yield();
            codes[i] = create(tasks[i], racer);
        });
    }
    for (auto& thread : threads) thread.join();
    const auto winner = std::find(codes.begin(), codes.end(), kNoError);
    ASSERT_NE(winner, codes.end());
    EXPECT_EQ(std::count(codes.begin(), codes.end(), kDuplicateTask), static_cast<long>(kThreads - 1));
    EXPECT_EQ(KexWaitUntilDone(tasks[static_cast<size_t>(winner - codes.begin())], 0.0, nullptr), kNoError);
}

} // namespace
