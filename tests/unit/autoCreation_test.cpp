// Automatic task creation when memory runs out: the creation stops at the step that failed, and
// an export that reads host texts reports the failure rather than let it reach the host.

#include "../standins/storage/storageStandinControl.h"
#include "allocationFailure.h"
#include "foundation/startup/sharedObjects.h"
#include "hostRuntime.h"
#include "pluginStandin.h"
#include "zuotai/ContextManager.h"
#include "zuotai/ITaskPool.h"
#include "zuotai_tt/taskCreation.h"
#include "zuotai_tt_mbcs/tasks.h"
#include "zuotai_tt_mbcs/utilities.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int32_t kMemoryFull = -52000;
constexpr const char* kOfflineStorage = "ZU-Mivra.OfflineStorage";
constexpr const char* kPlugin = "zumivraRec";

// A storage in which the recording plug-in serves the channel ch1 in the default storage location
// and in the locations "a" and "b", and the stand-in host as the library's run-time.
class AutoCreationTest : public testsupport::HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        SetOTRTModule(host_.module());
        storage_.reset();
        for (const char* url : {"", "a", "b"}) {
            storage_.addClass(url, "RecClass", kPlugin, 0);
            storage_.addDevice(url, "Dev1", "RecClass", 0);
            storage_.addChannel(url, "", "ch1", "Dev1");
        }
    }
    void TearDown() override
    {
        testsupport::failAllocationsOfAtLeast(0, 0);
        for (OtString handle : texts_) host_.entry<int32_t(OtString)>("DSDisposeHandle")(handle);
        SetOTRTModule(nullptr);
        HostTest::TearDown();
    }

    OtString text(std::string_view bytes)
    {
        auto handle = reinterpret_cast<OtString>(host_.entry<uint8_t**(size_t)>("DSNewHandle")(bytes.size() + 4));
        (*handle)->length = static_cast<int32_t>(bytes.size());
        std::memcpy(reinterpret_cast<char*>(*handle) + 4, bytes.data(), bytes.size());
        texts_.push_back(handle);
        return handle;
    }

    testsupport::StorageStandin storage_;

private:
    std::vector<OtString> texts_;
};

// The context of a storage location that no task holds yet is made on request; when that fails
// nothing is built without it.
TEST_F(AutoCreationTest, StopsWhenTheContextCannotBeMade)
{
    // The library's caches fill with another location, whose task keeps its own context.
    host_.setConfigSetting(kOfflineStorage, "a");
    zuerr::Status warmUp;
    zuerr::Status warmUpCreation;
    nZUOTAI100::autoCreateAndRegisterTask({}, "ch1", warmUpCreation, warmUp);
    ASSERT_EQ(warmUp.code, 0);
    ASSERT_EQ(warmUpCreation.code, 0);
    testsupport::PluginStandin plugin(kPlugin);
    plugin.reset();

    host_.setConfigSetting(kOfflineStorage, "b");
    uint64_t value = 1;
    nZUOTAI100::TaskRequest request;
    request.taskValueOut = &value;
    zuerr::Status creation;
    zuerr::Status status;
    testsupport::failAllocationsOfAtLeast(sizeof(nZUOTAI100::Context), 1);
    nZUOTAI100::autoCreateAndRegisterTask(request, "ch1", creation, status);
    EXPECT_EQ(testsupport::allocationRefusalsLeft(), 0);
    EXPECT_EQ(status.code, kMemoryFull);
    EXPECT_EQ(creation.code, 0);
    EXPECT_EQ(value, 0u);
    EXPECT_TRUE(plugin.calls().empty());
}

// An allocation refused while the export copies its long host text.
constexpr size_t kLongText = 60000;

struct GuardCase {
    const char* name;
    std::function<int32_t(OtString list, uint64_t* value)> call;
    int32_t code;
    uint64_t valueAfter; // of an output that held 1
};

void PrintTo(const GuardCase& c, std::ostream* out)
{
    *out << c.name;
}

class WholeBodyGuarded : public AutoCreationTest, public testing::WithParamInterface<GuardCase> {};

TEST_P(WholeBodyGuarded, WhatTheTextsThrowBecomesTheStatus)
{
    const GuardCase& c = GetParam();
    zuerr::Status started;
    ASSERT_TRUE(foundation::startup::getTaskPool(started));
    const OtString list = text(std::string(kLongText, ' ') + "ch1");
    testsupport::PluginStandin plugin(kPlugin);
    uint64_t value = 1;
    testsupport::failAllocationsOfAtLeast(kLongText, 1);
    EXPECT_EQ(c.call(list, &value), c.code);
    EXPECT_EQ(testsupport::allocationRefusalsLeft(), 0);
    EXPECT_EQ(value, c.valueAfter);
    EXPECT_TRUE(plugin.calls().empty());
}

INSTANTIATE_TEST_SUITE_P(Exports, WholeBodyGuarded,
                         testing::Values(
                             // The host's callback answers 0, and learns that no task was made.
                             GuardCase{"AutomaticSession",
                                       [](OtString list, uint64_t* value) {
                                           return KexAutoCreateSessionWithOTContext(&list, value, nullptr);
                                       },
                                       0, 0},
                             GuardCase{"CreateTask",
                                       [](OtString list, uint64_t* value) {
                                           return KexCreateTask(nullptr, nullptr, value, list, nullptr);
                                       },
                                       kMemoryFull, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
