// A task whose every operation throws, held in the shared pool: the exports on a task turn what
// their task throws into their status and let nothing reach the host; outputs keep the values
// that the exports promise after a failure, and the abort button is removed again. The attribute
// accessors' frame among them.

#include "foundation/host/hostModule.h"
#include "foundation/startup/sharedObjects.h"
#include "hostRuntime.h"
#include "hostSessions.h"
#include "zuotai/ITaskPool.h"
#include "zuotai_tt_mbcs/attributes.h"
#include "zuotai_tt_mbcs/tasks.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int32_t kSoftwareFault = -50150; // a std::exception that carries no status
// Put into an output before a call. It differs from the failure values expected below, so finding
// it afterwards means that the export wrote nothing.
constexpr int32_t kUnwritten = 0x5A5A5A5A;

// NOLINTBEGIN(bugprone-macro-parentheses)
#define ZT_THROWING_TAIL                                                                                               \
    override                                                                                                           \
    {                                                                                                                  \
        throw std::runtime_error("the task threw");                                                                    \
    }
// Hands the throwing body to the slot macro as the tail of each declaration. As the tail begins
// with override, a slot that does not match a virtual function of the interface fails to compile.
#define ZT_THROWING_SLOT(Name, name, Result, Params, Family)                                                           \
    ZUMIVRA_TASK_SLOT(Name, name, Result, Params, Family, ZT_THROWING_TAIL)
// NOLINTEND(bugprone-macro-parentheses)

// The slots name the entry list's types as the task interface does.
using namespace zumivraRedir;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
// The slots throw, but the members written out by hand do not. An export can therefore lock the
// task or ask for its name, and the exception comes from the operation itself.
class ThrowingTask final : public ITask {
public:
    void lock() override {}
    void unlock() override {}
    const std::string& getName() const override { return name_; }
    // Both overloads return an empty pointer: this task belongs to no context.
    zuhtl::SharedPtr<IContext> getContext() override { return {}; }
    zuhtl::SharedPtr<const IContext> getContext() const override { return {}; }
    std::vector<uint64_t> getRegisteredEvents(int32_t, zuerr::Status*) const override { return {}; }

    // Expands to the overrides of the whole entry list, so an operation added to the list throws
    // here without further work.
    ZUMIVRA_TASK_SLOTS(ZT_THROWING_SLOT, ZT_THROWING_TAIL)

private:
    std::string name_ = "throwingTask";
};
#pragma GCC diagnostic pop

// Puts one ThrowingTask into the shared pool and keeps its handle value for the exports. The check
// for leftover cleanup procedures sits in TearDown, so it covers every test of the fixture.
class ThrowingTaskTest : public testsupport::HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        // The module of this test's host is put in place before the pool is fetched and taken out
        // in TearDown while host_ still exists.
        host::setModuleOverride(host_.module());
        zuerr::Status status;
        const auto pool = foundation::startup::getTaskPool(status);
        // A fatal failure in SetUp makes gtest skip the test body, so no export is called with a
        // task_ that was not filled in. TearDown still runs.
        ASSERT_TRUE(pool);
        const nZUOTAI100::TaskPtr task(new ThrowingTask, status);
        // The exports take the task as a 64-bit value, not as a pointer; this is the value they
        // must find in the pool.
        task_ = nZUOTAI100::taskValueOf(task.get());
        // The pool has to hold the task from here on, because the local pointer ends with this
        // function.
        pool->add(task, status);
        // The same status went through fetching the pool, wrapping the task and adding it, so one
        // check covers the three steps.
        ASSERT_EQ(status.code, 0);
    }
    void TearDown() override
    {
        // Asked before the base class tears the host down, since the count is read from host_. A
        // procedure left behind by a throwing operation would still be registered now.
        EXPECT_EQ(testsupport::liveCleanupProcedures(host_), 0) << "the abort button stayed registered";
        host::setModuleOverride(nullptr);
        HostTest::TearDown();
    }

    uint64_t task_ = 0;
};

TEST_F(ThrowingTaskTest, WhatTheTaskThrowsBecomesTheStatus)
{
    // 0xAA is neither false nor true, so a flag that reads 0 afterwards must have been written by
    // the export.
    uint8_t done = 0xAA;
    uint8_t late = 0xAA;
    // All four fields start nonzero, for the same reason as the flags.
    OtAbsoluteTime time{7, 7, 7, 7};
    // Null handles: empty arrays, which reach the task's operation.
    const OtStringArray noTexts = nullptr;
    const OtArray noNumbers = nullptr;
    // The lambdas capture by reference, so the exports write into the locals above, which are
    // checked after the loop.
    const std::pair<const char*, std::function<int32_t()>> calls[] = {
        {"KexWaitUntilDone", [&] { return KexWaitUntilDone(task_, 1.0, nullptr); }},
        {"KexIsTaskDone", [&] { return KexIsTaskDone(task_, 0, &done, nullptr); }},
        {"KexWaitForNextSampleClock", [&] { return KexWaitForNextSampleClock(task_, 1.0, &late, nullptr); }},
        {"KexWaitForValidTimestamp", [&] { return KexWaitForValidTimestamp(task_, 16130, 1.0, &time, nullptr); }},
        {"KexInputBufferConfig", [&] { return KexInputBufferConfig(task_, 10, nullptr); }},
        {"KexOutputBufferConfig", [&] { return KexOutputBufferConfig(task_, 10, nullptr); }},
        {"KexConfigureLogging", [&] { return KexConfigureLogging(task_, nullptr, 0, nullptr, 0, nullptr); }},
        {"KexStartNewFile1620", [&] { return KexStartNewFile1620(task_, nullptr, nullptr); }},
        {"KexStartNewFile", [&] { return KexStartNewFile(task_, nullptr); }},
        {"KexSendSoftwareTrigger", [&] { return KexSendSoftwareTrigger(task_, 12491, nullptr); }},
        {"KexSendSoftwareTriggerWithContext",
         [&] { return KexSendSoftwareTriggerWithContext(task_, 12491, nullptr, nullptr); }},
        {"KexWatchdogControl", [&] { return KexWatchdogControl(task_, 0, nullptr); }},
        {"KexWatchdogControl1620", [&] { return KexWatchdogControl1620(task_, 1, -1, nullptr); }},
        {"KexCfgWatchdogAOExpirStates",
         [&] { return KexCfgWatchdogAOExpirStates(task_, &noTexts, &noNumbers, &noNumbers, nullptr); }},
        {"KexCfgWatchdogCOExpirStates",
         [&] { return KexCfgWatchdogCOExpirStates(task_, &noTexts, &noNumbers, nullptr); }},
        {"KexCfgWatchdogDOExpirStates",
         [&] { return KexCfgWatchdogDOExpirStates(task_, &noTexts, &noNumbers, nullptr); }},
    };
    for (const auto& [name, call] : calls) {
        // The calls share one expectation, so the trace adds the export's name to a failure
        // message.
        SCOPED_TRACE(name);
        EXPECT_EQ(call(), kSoftwareFault);
    }
    // The flags are written as false and the timestamp as zero, as after any failed wait.
    EXPECT_EQ(done, 0);
    EXPECT_EQ(late, 0);
    // The OR is zero just when each of the four fields is; t4 is signed and is cast to match the
    // others.
    EXPECT_EQ(time.t1 | time.t2 | time.t3 | static_cast<uint32_t>(time.t4), 0u);
}

TEST_F(ThrowingTaskTest, TheStateQueriesReportItAndLeaveTheStateAlone)
{
    using StateQuery = int32_t (*)(uint64_t, int32_t*);
    // These exports have one signature in common, so plain function pointers do and no lambdas are
    // needed.
    const std::pair<const char*, StateQuery> queries[] = {
        {"KexGetTaskState", &KexGetTaskState},
        {"KexGetAttributeState", &KexGetAttributeState},
        {"KexGetRuntimeState", &KexGetRuntimeState},
    };
    for (const auto& [name, query] : queries) {
        SCOPED_TRACE(name);
        // Set anew for each query, so that a write by one cannot be taken for a write by the next.
        int32_t state = kUnwritten;
        EXPECT_EQ(query(task_, &state), kSoftwareFault);
        // Unlike the wait flags, the state is not given a failure value: the caller's variable
        // keeps what it held.
        EXPECT_EQ(state, kUnwritten);
    }
}

// The getters, setters and resets alike; a getter's variable then holds its failure value.
TEST_F(ThrowingTaskTest, TheAccessorsTurnWhatTheTaskThrowsIntoTheStatus)
{
    constexpr uint32_t kAttribute = 0x1234;
    constexpr uint32_t kInputBufferSize = 0x186C;
    // Starts at a value other than the -1 expected at the end, as size starts at one other than 0;
    // otherwise an accessor that wrote nothing would pass.
    int32_t enumerated = kUnwritten;
    uint32_t size = kUnwritten;
    OtArray numbers = nullptr;
    const double sent = 1.5;
    // Three getters with different kinds of output, a setter and a reset. Each goes through a
    // different operation of the task, and each must turn the exception into the same code.
    const std::pair<const char*, std::function<int32_t()>> calls[] = {
        {"getChannelI32EnumAP", [&] { return getChannelI32EnumAP(task_, nullptr, kAttribute, &enumerated, nullptr); }},
        {"get186C", [&] { return get186C(task_, nullptr, kInputBufferSize, &size, nullptr); }},
        {"getChannelF64VtrAP", [&] { return getChannelF64VtrAP(task_, nullptr, kAttribute, &numbers, nullptr); }},
        {"setChannelF64AP", [&] { return setChannelF64AP(task_, nullptr, kAttribute, &sent, nullptr); }},
        {"resetChannelF64AP", [&] { return resetChannelF64AP(task_, nullptr, kAttribute, nullptr); }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        EXPECT_EQ(call(), kSoftwareFault);
    }
    // The failure value depends on the getter: -1 for the enumeration, 0 for the size.
    EXPECT_EQ(enumerated, -1);
    EXPECT_EQ(size, 0u);
    // The pointer was null before the call as well, so this shows that no array was handed out for
    // the caller to free.
    EXPECT_EQ(numbers, nullptr) << "no array was made";
}

} // namespace
