// An abort reaches the plug-in from another thread while an operation of the same task blocks
// in the plug-in holding the task's lock, and never sees a plug-in pointer replaced under it.

#include "support/pluginStandin.h"
#include "support/taskRig.h"
#include "zuferry/cpp/ItemAdderAdapter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace zumivraRedir;
using testsupport::PluginStandin;

class TaskAbort : public ::testing::Test {
protected:
    void SetUp() override { rec.reset(); }
    void TearDown() override { rec.unblock(); }

    testsupport::TaskRig rig;
    PluginStandin rec{"zumivraRec"};
};

TEST_F(TaskAbort, ReachesThePluginWhileAReadBlocksHoldingTheLock)
{
    auto task = rig.makeTask("Dev1/ai0");
    rec.block("readRawI16");
    zuerr::Status readStatus;
    std::thread reader([&] { task->readRawI16(10100, nullptr, 10, -1.0, nullptr, &readStatus); });
    ASSERT_TRUE(rec.waitUntilBlocked());

    zuerr::Status abortStatus;
    task->abortTask(&abortStatus); // would never return if it waited for the reader's lock
    reader.join();
    EXPECT_EQ(abortStatus.code, 0);
    EXPECT_EQ(testsupport::countCalls(rec, "abortTask(task1)"), 1);
}

// The abort runs no debug-configuration check: it reaches the plug-in while every locked
// operation of the task is refused.
TEST_F(TaskAbort, ReachesThePluginWhileADebugSessionIsUncommitted)
{
    auto task = rig.makeTask("Dev1/ai0");
    zuerr::Status flag;
    task->setTaskAttributeBool(12705, 1, &flag);
    ASSERT_EQ(flag.code, 0);
    rec.reset();

    zuerr::Status refused;
    uint8_t flushEvents = 1;
    task->controlTask(0, &flushEvents, &refused);
    EXPECT_EQ(refused.code, -223804);
    zuerr::Status status;
    task->abortTask(&status);
    EXPECT_EQ(status.code, 0);
    EXPECT_EQ(rec.calls(), std::vector<std::string>{"abortTask(task1)"});
}

TEST_F(TaskAbort, ReplacementWaitsForTheRunningAbort)
{
    auto task = rig.makeTask("Dev1/ai0");
    rec.block("abortTask"); // the plug-in's abort itself blocks until unblocked
    std::thread aborter([&] {
        zuerr::Status status;
        task->abortTask(&status);
    });
    ASSERT_TRUE(rec.waitUntilBlocked());

    // A rollback that leaves no device releases the binding, which must wait for the abort.
    std::atomic<bool> released{false};
    std::thread rollback([&] {
        zuerr::Status status;
        task->rollbackFailedChannelCreations("v", &status);
        released = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(released);
    EXPECT_EQ(rec.liveTasks(), 1);
    rec.unblock();
    aborter.join();
    rollback.join();
    EXPECT_TRUE(released);
    EXPECT_EQ(rec.liveTasks(), 0);
}

TEST_F(TaskAbort, OverlappingAbortsAndRebindingDoNotRace)
{
    auto task = rig.makeTask();
    constexpr int kAborters = 4;
    constexpr int kAbortsEach = 2000;
    std::atomic<int> finished{0};
    std::vector<std::thread> aborters;
    for (int i = 0; i < kAborters; ++i) {
        aborters.emplace_back([&] {
            for (int n = 0; n < kAbortsEach; ++n) {
                zuerr::Status status;
                task->abortTask(&status);
                EXPECT_EQ(status.code, 0);
                std::this_thread::yield();
            }
            ++finished;
        });
    }
    // Each round binds a new plug-in task and context, and lets them go again, while aborts run.
    int rounds = 0;
    while (finished < kAborters) {
        zuerr::Status status;
        std::vector<std::string> names;
        zuferry::ItemAdderAdapter adder(&names);
        task->createAIVoltageChannel("Dev1/ai0", "v", 10083, -1.0, 1.0, 10348, "", adder.adder(), &status);
        task->rollbackFailedChannelCreations("v", &status);
        EXPECT_EQ(status.code, 0);
        ++rounds;
    }
    for (auto& aborter : aborters) aborter.join();

    EXPECT_GT(rounds, 1);
    EXPECT_EQ(rec.liveTasks(), 0);
    EXPECT_EQ(rec.liveContexts(), 0);
    // The plug-in marks a handle that is not live when it arrives.
    for (const std::string& call : rec.calls()) EXPECT_EQ(call.find('!'), std::string::npos) << call;
}

} // namespace
