// The shared objects: one start-up for racing threads, what an accessor hands out, and the
// teardown that lets the loaded libraries go. Each case runs in a fresh process.

#include "TaskPool.h"
#include "foundation/startup/sharedObjects.h"
#include "zumivraRedir/ITaskFactory.h"
#include "zumivraStorageCpp/facades.h"
#include "zuotai/ITaskPool.h"
#include "zuotai_tt_mbcs/tasks.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <thread>

namespace {

using namespace foundation::startup;

// For this process only, the machine's keys are an empty key of its own: the shared directory
// cannot be read, so the start-up fails at its second step.
class MachineKeysHidden {
public:
    MachineKeysHidden()
    {
        RegCreateKeyExW(HKEY_CURRENT_USER, name_.c_str(), 0, nullptr, REG_OPTION_VOLATILE, KEY_ALL_ACCESS, nullptr,
                        &empty_, nullptr);
        RegOverridePredefKey(HKEY_LOCAL_MACHINE, empty_);
    }
    ~MachineKeysHidden() { show(); }
    MachineKeysHidden(const MachineKeysHidden&) = delete;
    MachineKeysHidden& operator=(const MachineKeysHidden&) = delete;

    void show()
    {
        if (empty_ == nullptr) return;
        RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
        RegCloseKey(empty_);
        RegDeleteKeyW(HKEY_CURRENT_USER, name_.c_str());
        empty_ = nullptr;
    }

private:
    std::wstring name_ = L"Software\\zt_startup_test_" + std::to_wstring(GetCurrentProcessId());
    HKEY empty_ = nullptr;
};

TEST(StartUp, RacingThreadsShareOneStartUp)
{
    std::array<nZUOTAI100::ITaskPool*, 8> pools{};
    std::array<int32_t, 8> codes{};
    std::array<std::thread, 8> threads;
    for (size_t i = 0; i < threads.size(); ++i) {
        threads[i] = std::thread([&, i] {
            zuerr::Status status;
            pools[i] = getTaskPool(status).get();
            codes[i] = status.code;
        });
    }
    for (auto& thread : threads) thread.join();
    for (size_t i = 0; i < threads.size(); ++i) {
        EXPECT_EQ(codes[i], 0);
        EXPECT_NE(pools[i], nullptr);
        EXPECT_EQ(pools[i], pools[0]);
    }
    zuerr::Status status;
    EXPECT_EQ(peekTaskPool(status), pools[0]);
    // The hot exports' lookup takes the published pool for the concrete one.
    EXPECT_NE(dynamic_cast<const nZUOTAI100::TaskPool*>(pools[0]), nullptr);
}

TEST(StartUp, AccessorsHandOutTheirObjectsAlsoToAFailedCaller)
{
    zuerr::Status failed;
    failed.fail(zuerr::kErrorBadPointer);
    EXPECT_FALSE(getTaskFactory(failed)); // nothing is started for a failed caller
    EXPECT_EQ(peekTaskPool(failed), nullptr);

    zuerr::Status warning;
    warning.setCode(1);
    EXPECT_TRUE(getTaskFactory(warning));
    EXPECT_EQ(warning.code, 1);

    EXPECT_TRUE(getTaskFactory(failed));
    EXPECT_TRUE(getStorage(failed));
    EXPECT_TRUE(getOTTaskInterface(failed));
    EXPECT_EQ(failed.code, -50004);
}

TEST(StartUp, AFailedStartUpPublishesNothingAndIsRunAgain)
{
    MachineKeysHidden hidden;
    zuerr::Status status;
    EXPECT_FALSE(getTaskPool(status));
    EXPECT_EQ(status.code, -52006); // the failing step's code reaches the caller
    zuerr::Status again;
    EXPECT_FALSE(getContextManager(again)); // not even the objects built before the failing step
    EXPECT_EQ(again.code, -52006);
    zuerr::Status peek;
    EXPECT_EQ(peekTaskPool(peek), nullptr);
    EXPECT_EQ(peek.code, -52006);

    hidden.show();
    zuerr::Status repaired;
    nZUOTAI100::ITaskPool* pool = peekTaskPool(repaired);
    EXPECT_EQ(repaired.code, 0);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(getTaskPool(repaired).get(), pool);
    EXPECT_TRUE(getContextManager(repaired));
}

TEST(StartUp, TheFactoryMakesTasksOverTheSharedManagerAndSelector)
{
    zuerr::Status status;
    auto factory = getTaskFactory(status);
    ASSERT_TRUE(factory);
    zumivraRedir::TaskPtr task = factory->createTask({}, "", "", "made", 0, status);
    ASSERT_TRUE(task);
    EXPECT_EQ(status.code, 0);
    EXPECT_EQ(task->getName(), "made");

    zuerr::Status saved;
    saved.fail(zuerr::kErrorInvalidTask);
    zumivraRedir::TaskPtr null = factory->createNullTask({}, "lost", saved, status);
    ASSERT_TRUE(null);
    zuerr::Status read;
    null->isTaskDone(&read);
    EXPECT_EQ(read.code, -200088);
}

TEST(StartUp, ClearCachesLetsTheLoadedLibrariesGo)
{
    EXPECT_EQ(clearCaches(), 0); // before any start-up: nothing to do
    {
        zuerr::Status status;
        ASSERT_TRUE(getTaskPool(status));
        ASSERT_EQ(status.code, 0);
    }
    EXPECT_NE(GetModuleHandleA("zumivraStorage.dll"), nullptr);
    EXPECT_NE(GetModuleHandleA("zuotai_nr_mbcs.dll"), nullptr);

    EXPECT_EQ(clearCaches(), 0);
    EXPECT_EQ(GetModuleHandleA("zumivraStorage.dll"), nullptr);
    EXPECT_EQ(GetModuleHandleA("zuotai_nr_mbcs.dll"), nullptr);
    zuerr::Status status;
    EXPECT_EQ(peekTaskPool(status), nullptr);
    EXPECT_EQ(clearCaches(), 0);
}

} // namespace
