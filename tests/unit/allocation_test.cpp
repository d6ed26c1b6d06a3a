// Paths that must take no heap block. The program is linked with the C allocator wrapped
// (-Wl,--wrap), so every block that its own code asks for, operator new included, is counted
// here; the system's libraries keep their own allocator and are not counted.

#include "../standins/storage/storageStandinControl.h"
#include "foundation/host/hostFunctions.h"
#include "hostArrays.h"
#include "hostRuntime.h"
#include "pluginStandin.h"
#include "taskRig.h"
#include "zudynlib/facade.h"
#include "zuerr/PlatformStatus.h"
#include "zuerr/Status.h"
#include "zuerr/StatusHolder.h"
#include "zuotai_tt_mbcs/attributes.h"
#include "zuotai_tt_mbcs/samples.h"
#include "zuotai_tt_mbcs/tasks.h"
#include "zuotai_tt_mbcs/utilities.h"
#include "zustrand/nParseUtilities.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <windows.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <vector>

namespace {

constinit std::atomic<size_t> gHeapBlocks{0};

size_t heapBlocks()
{
    return gHeapBlocks.load();
}

} // namespace

extern "C" {
void* __real_malloc(size_t size);
void* __real_calloc(size_t count, size_t size);
void* __real_realloc(void* block, size_t size);

void* __wrap_malloc(size_t size)
{
    gHeapBlocks.fetch_add(1);
    return __real_malloc(size);
}

void* __wrap_calloc(size_t count, size_t size)
{
    gHeapBlocks.fetch_add(1);
    return __real_calloc(count, size);
}

void* __wrap_realloc(void* block, size_t size)
{
    gHeapBlocks.fetch_add(1);
    return __real_realloc(block, size);
}
}

namespace {

TEST(HeapCount, SeesTheBlocksOfTheLibraryCode)
{
    const size_t before = heapBlocks();
    zuerr::Status status;
    status.clear(); // makes the default buffer
    EXPECT_EQ(heapBlocks() - before, 1u);
}

TEST(NoHeapBlock, StatusThatNeverFailsTakesNone)
{
    const size_t before = heapBlocks();
    {
        zuerr::Status status;
        zuerr::Status other;
        status.setCode(0);
        status.mergeFrom(other);
        status.moveFrom(other);
        const zuerr::Status copy(status);
        {
            zuerr::StatusHolder holder(&status);
            zuerr::PlatformStatusAdapter adapter(holder.status());
        }
        // Name rules in their clean case: an adapter around them, and no report.
        zustrand::validateName(u"My Task 1", zustrand::kNameKindTask, status);
        EXPECT_EQ(status.code, 0);
        EXPECT_EQ(status.info, nullptr);
    }
    EXPECT_EQ(heapBlocks() - before, 0u);
}

TEST(NoHeapBlock, EagerBindingOfEntriesThatAllExist)
{
    HMODULE module = LoadLibraryW(L"ztEntryStandin.dll");
    ASSERT_NE(module, nullptr);
    constexpr std::array<const char*, 3> kNames = {"combine", "count", "echo"};
    std::array<void*, kNames.size()> entries{};
    zuerr::Status status;

    const size_t before = heapBlocks();
    zudynlib::resolveEntryPoints(module, {"sample_", ""}, kNames, entries, status);
    EXPECT_EQ(heapBlocks() - before, 0u);

    for (void* entry : entries) EXPECT_NE(entry, nullptr);
    EXPECT_EQ(status.code, 0);
    EXPECT_EQ(status.info, nullptr);
    FreeLibrary(module);
}

// First bindings, cached calls, an entry that two modules of one version share, and a second
// version: none of it takes memory.
TEST(NoHeapBlock, ResolvingHostFunctions)
{
    testsupport::HostRuntime otrt("otrt.dll");
    testsupport::HostRuntime sameVersion("otffrt.dll");
    testsupport::HostRuntime otherVersion("otrt_v1.dll");
    ASSERT_NE(otrt.module(), nullptr);
    ASSERT_NE(sameVersion.module(), nullptr);
    ASSERT_NE(otherVersion.module(), nullptr);

    const size_t before = heapBlocks();
    int32_t lengths = 0;
    for (int round = 0; round < 3; ++round) {
        for (HMODULE module : {otrt.module(), sameVersion.module(), otherVersion.module()}) {
            SetOTRTModule(module);
            lengths += host::StrLen("abc");
            host::UHandle handle = host::DSNewHandle(16);
            host::DSDisposeHandle(handle);
        }
    }
    const size_t taken = heapBlocks() - before;
    SetOTRTModule(nullptr);

    EXPECT_EQ(taken, 0u);
    EXPECT_EQ(lengths, 9 * 3);
    EXPECT_EQ(otrt.calls(), 9);
    EXPECT_EQ(sameVersion.calls(), 9);
    EXPECT_EQ(otherVersion.calls(), 9);
}

// A task operation that succeeds costs its lock, a presence test and the plug-in's entry; the
// abort its count and the semaphore. None of it takes memory.
TEST(NoHeapBlock, ForwardedTaskOperations)
{
    testsupport::TaskRig rig;
    testsupport::PluginStandin plugin("zumivraRec");
    auto task = rig.makeTask("Dev1/ai0");
    ASSERT_TRUE(task);
    const zuferry_StringList noChannels{nullptr, 0};
    int64_t extra = 0;
    zuerr::Status status;

    const size_t before = heapBlocks();
    task->readRawI16(10100, nullptr, 10, 1.0, &extra, &status);
    task->isTaskDone(&status);
    task->getTaskAttributeU32(8577, &status);
    task->setChannelAttributeF64(&noChannels, 6, 1.5, &status);
    task->writeScaledScalarF64(10102, 1, 1.0, 2.5, &status);
    task->abortTask(&status);
    EXPECT_EQ(heapBlocks() - before, 0u);
    EXPECT_EQ(status.code, 0);
    EXPECT_EQ(testsupport::countCalls(plugin, "(task1"), 6);
}

// A task of the recording plug-in's, made through the export as a host makes it, with no call
// log in the process.
class HotPathTest : public testsupport::HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        SetOTRTModule(host_.module());
        storage_.reset();
        storage_.addClass("", "RecClass", "zumivraRec", 0);
        storage_.addDevice("", "Dev1", "RecClass", 0);
        storage_.addChannel("", "", "ch1", "Dev1");
        channelList_ = makeText("ch1");
        ASSERT_EQ(KexCreateTask(nullptr, nullptr, &task_, channelList_, nullptr), 0);
    }
    void TearDown() override
    {
        EXPECT_EQ(KexDestroyTask(task_, nullptr), 0);
        host_.entry<int32_t(OtString)>("DSDisposeHandle")(channelList_);
        SetOTRTModule(nullptr);
        HostTest::TearDown();
    }

    uint64_t task_ = 0;

private:
    OtString makeText(const char* bytes)
    {
        const size_t length = std::strlen(bytes);
        auto handle = reinterpret_cast<OtString>(host_.entry<uint8_t**(size_t)>("DSNewHandle")(length + 4));
        (*handle)->length = static_cast<int32_t>(length);
        std::memcpy(reinterpret_cast<char*>(*handle) + 4, bytes, length);
        return handle;
    }

    testsupport::StorageStandin storage_;
    OtString channelList_ = nullptr;
};

// A successful scalar read, 2-D read, one-sample write, 2-D write and scalar attribute get with no
// active list, once the first of each has bound what it needs: the library takes no heap block
// for any of them.
TEST_F(HotPathTest, SuccessfulReadsAndWritesTakeNoHeapBlock)
{
    constexpr double kTimeout = 1.0;
    constexpr uint8_t kNoAutoStart = 0;
    constexpr int32_t kNoIncomingError = 0;
    constexpr int32_t kChannels = 2;
    constexpr int32_t kSamples = 10;
    constexpr size_t kElements2D = 8; // doubles and 2-D arrays start there
    testsupport::PluginStandin plugin("zumivraRec");
    plugin.fillOnRead("readScaledVectorF64", kChannels, kSamples);
    testsupport::HostArray readInto({0, 0}, kElements2D, 0);
    testsupport::HostArray toWrite({kChannels, kSamples}, kElements2D, kChannels * kSamples * sizeof(double));
    const auto readArray = reinterpret_cast<OtArray>(readInto.handle());
    const auto writeArray = reinterpret_cast<OtArray>(toWrite.handle());
    double sample = 0;
    const double value = 2.5;
    int32_t written = 0;
    OtString noChannels = nullptr;
    constexpr uint32_t kAttribute = 0x1234;
    double attribute = 0;
    const auto callEach = [&] {
        return std::array<int32_t, 5>{
            KexRead1Chan1SampF64(task_, kTimeout, &sample, nullptr),
            KexReadNChanNSamp2DF64_130(task_, kSamples, kTimeout, kNoIncomingError, readArray, nullptr),
            KexWrite1Chan1SampF64(task_, kTimeout, kNoAutoStart, &value, &written, nullptr),
            KexWriteNChanNSamp2DF64(task_, kTimeout, kNoAutoStart, writeArray, &written, nullptr),
            getChannelF64AP(task_, &noChannels, kAttribute, &attribute, nullptr),
        };
    };
    ASSERT_THAT(callEach(), testing::Each(0));

    const size_t before = heapBlocks();
    const std::array<int32_t, 5> statuses = callEach();
    EXPECT_EQ(heapBlocks() - before, 0u);

    EXPECT_THAT(statuses, testing::Each(0));
    EXPECT_EQ(readInto.dimensions(2), (std::vector<int32_t>{kChannels, kSamples}));
    for (const char* entry : {"readScaledScalarF64", "readScaledVectorF64", "writeScaledScalarF64",
                              "writeScaledVectorF64", "getChannelAttributeF64"}) {
        EXPECT_EQ(plugin.callsTo(entry).size(), 2u) << entry;
    }
}

} // namespace
