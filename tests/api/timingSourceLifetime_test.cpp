// What becomes of a timing source and its task when a step fails and afterwards: a failed step
// leaves neither the task nor its session, a refused registration or a device that cannot drive a
// loop, what the host's timed loop does with the source through its table of operations, and the
// release of the source and of its own task's session.

#include "timingSources.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace testsupport::timingsources;
using testsupport::CallLogView;
using testsupport::LoggedParam;

constexpr int32_t kCannotServeAsTimingSource = -50256;
constexpr int32_t kPluginError = -200430;
constexpr int32_t kAlarmRefusal = -200700;
constexpr int32_t kSessionRefused = -224504;

struct OwnFailureCase {
    const char* name;
    const char* failingEntry; // null: the task's device cannot drive a timed loop
    int32_t code;
};

void PrintTo(const OwnFailureCase& row, std::ostream* out)
{
    *out << row.name;
}

class OwnTaskFailure : public TimingSourceTest, public testing::WithParamInterface<OwnFailureCase> {};

TEST_P(OwnTaskFailure, LeavesNeitherTheTaskNorItsSession)
{
    const OwnFailureCase& row = GetParam();
    if (row.failingEntry != nullptr) {
        plugin().setDevices("Loop1");
        plugin().fail(row.failingEntry, row.code);
    } else {
        plugin().setDevices("Dev1");
    }
    const Handles h = handles(kOwnRefnum, "Loop");
    EXPECT_EQ(
        KexCreateTimingSourceFrequency(nullptr, kOwnRefnum, h.text("Loop1/ctr0"), 10.0, h.name, h.out, h.errorInfo),
        row.code);
    EXPECT_TRUE(holdsErrorText(h.errorInfo));
    EXPECT_EQ(textOf(h.out), "old");
    EXPECT_EQ(alarms_.registrations(), 0);
    EXPECT_EQ(sessionOf(kOwnRefnum), 0u) << "the refnum would reach a task that is gone";
    EXPECT_EQ(plugin().liveTasks(), 0);
    EXPECT_EQ(plugin().liveTimingSources(), 0);
    EXPECT_EQ(plugin().callsTo("destroyTask").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Steps, OwnTaskFailure,
                         testing::Values(OwnFailureCase{"Channel", "createCOPulseChannelFreq", kPluginError},
                                         OwnFailureCase{"Timing", "configureImplicitTiming", kPluginError},
                                         OwnFailureCase{"Factory", nullptr, kCannotServeAsTimingSource},
                                         OwnFailureCase{"Configure", "configureTimingSourceFrequency", kPluginError}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimingSourceTest, ARefusedRegistrationOfAnOwnTaskEndsItThroughTheSourcesRelease)
{
    plugin().setDevices("Loop1");
    alarms_.setRegisterResult(kAlarmRefusal);
    const Handles h = handles(kOwnRefnum, "Loop");
    EXPECT_EQ(
        KexCreateTimingSourceFrequency(nullptr, kOwnRefnum, h.text("Loop1/ctr0"), 10.0, h.name, h.out, h.errorInfo),
        kAlarmRefusal);
    EXPECT_EQ(textOf(h.out), "old");
    EXPECT_EQ(alarms_.sources(), 0);
    EXPECT_EQ(sessionOf(kOwnRefnum), 0u);
    EXPECT_EQ(plugin().liveTasks(), 0);
    EXPECT_EQ(plugin().liveTimingSources(), 0);
}

TEST_F(TimingSourceTest, ADeviceThatCannotDriveALoopLeavesTheTaskAndTheHostsName)
{
    const uint64_t task = createTask("LoopTask", "ch1");
    plugin().setDevices("Dev1");
    const Handles h = handles(kFirstRefnum, "Mine");
    EXPECT_EQ(KexCreateTimingSourceSignal_150(nullptr, kFirstRefnum, 12487, h.name, 1, h.errorInfo),
              kCannotServeAsTimingSource);
    EXPECT_TRUE(holdsErrorText(h.errorInfo));
    EXPECT_EQ(textOf(h.name), "Mine");
    EXPECT_EQ(alarms_.registrations(), 0);
    EXPECT_EQ(sessionOf(kFirstRefnum), task);
    EXPECT_EQ(plugin().liveTimingSources(), 0);
    EXPECT_TRUE(plugin().callsTo("createTimingSource").empty());
}

TEST_F(TimingSourceTest, ANullOutputHandleStillRegistersAndRecordsAnEmptyName)
{
    CallLogView::offer();
    loopTask();
    const Handles h = handles(kFirstRefnum, "Loop");
    EXPECT_EQ(KexCreateTimingSourceSignalFromTask(nullptr, kFirstRefnum, 12487, h.name, nullptr, h.errorInfo), 0);
    EXPECT_EQ(alarms_.registrations(), 1);
    expectReturns(0);
}

// The host's timed loop drives the source through its table of operations; without automatic
// cleanup its release stops the task and detaches, and the task stays the host's.
TEST_F(TimingSourceTest, TheHostsLoopDrivesTheSourceAndItsReleaseLeavesTheTask)
{
    const uint64_t task = loopTask();
    const Handles h = handles(kFirstRefnum, "Loop");
    ASSERT_EQ(KexCreateTimingSourceSignalFromTask(nullptr, kFirstRefnum, 12494, h.name, h.out, h.errorInfo), 0);
    plugin().reset();
    constexpr int32_t kObserver = 5;
    plugin().setResult("addSignalEventObserver", kObserver);
    int schedulerAction = 0;
    alarms_.attach(0, &schedulerAction);
    alarms_.commit(0);
    alarms_.start(0);
    alarms_.stop(0);
    alarms_.sendAction7(0);
    const std::vector<std::string> driven = pluginCalls(plugin());
    ASSERT_EQ(driven.size(), 8u);
    EXPECT_EQ(driven[0], "getTimingAttributeU32(task1,[],12399)");
    EXPECT_EQ(driven[1], "setSchedulerAction(ts1");
    EXPECT_EQ(driven[2], "addSignalEventObserver(ts1,0)");
    EXPECT_EQ(driven[3], "setTimingAttributeU32(task1,[],8784,5)");
    EXPECT_EQ(std::vector<std::string>(driven.begin() + 4, driven.end()),
              (std::vector<std::string>{"controlTask(task1,3", "controlTask(task1,0", "controlTask(task1,1",
                                        "controlTask(task1,7"}));

    plugin().reset();
    alarms_.release(0);
    EXPECT_EQ(pluginCalls(plugin()),
              (std::vector<std::string>{"controlTask(task1,1", "setTimingAttributeU32(task1,[],8784,4294967295)",
                                        "removeSignalEventObserver(ts1,5)", "destroyTimingSource(ts1)"}));
    EXPECT_EQ(sessionOf(kFirstRefnum), task);
    EXPECT_EQ(plugin().liveTasks(), 1);
}

// With automatic cleanup the release ends the task's session and the task.
TEST_F(TimingSourceTest, AnAutoCleanupSourcesReleaseEndsTheTask)
{
    loopTask();
    const Handles h = handles(kFirstRefnum, "Loop");
    ASSERT_EQ(KexCreateTimingSourceSignal_150(nullptr, kFirstRefnum, 12487, h.name, 7, h.errorInfo), 0);
    EXPECT_EQ(plugin().liveTasks(), 1);
    alarms_.release(0);
    EXPECT_EQ(sessionOf(kFirstRefnum), 0u);
    EXPECT_EQ(plugin().liveTasks(), 0);
    EXPECT_EQ(plugin().liveTimingSources(), 0);
}

// After the source was made over an existing task: a failed step or a refused registration
// writes no name, and the source's release applies its automatic cleanup to the host's task.
struct OverFailureCase {
    const char* name;
    const char* failingEntry; // null: the alarms library refuses the registration
    int32_t autoCleanup;
    int32_t code;
    bool taskEnds; // the source's release ended the task; a source the factory did not hand out is only destroyed
};

void PrintTo(const OverFailureCase& row, std::ostream* out)
{
    *out << row.name;
}

class OverTaskFailure : public TimingSourceTest, public testing::WithParamInterface<OverFailureCase> {};

TEST_P(OverTaskFailure, WritesNoNameAndReleasesTheSourceByItsCleanupRule)
{
    const OverFailureCase& row = GetParam();
    const uint64_t task = loopTask();
    if (row.failingEntry != nullptr) {
        plugin().fail(row.failingEntry, row.code);
    } else {
        alarms_.setRegisterResult(row.code);
    }
    const Handles h = handles(kFirstRefnum, "Mine");
    EXPECT_EQ(KexCreateTimingSourceSignal_160(nullptr, kFirstRefnum, 12487, 0.5, h.name, row.autoCleanup, h.errorInfo),
              row.code);
    EXPECT_TRUE(holdsErrorText(h.errorInfo));
    EXPECT_EQ(textOf(h.name), "Mine");
    EXPECT_EQ(alarms_.sources(), 0);
    EXPECT_EQ(plugin().liveTimingSources(), 0);
    EXPECT_EQ(sessionOf(kFirstRefnum), row.taskEnds ? 0u : task);
}

INSTANTIATE_TEST_SUITE_P(Steps, OverTaskFailure,
                         testing::Values(OverFailureCase{"Signal", "setTimingAttributeI32", 1, kPluginError, false},
                                         OverFailureCase{"SleepTime", "setTimingAttributeF64", 0, kPluginError, false},
                                         OverFailureCase{"SleepTimeWithCleanup", "setTimingAttributeF64", 1,
                                                         kPluginError, true},
                                         OverFailureCase{"Refused", nullptr, 0, kAlarmRefusal, false},
                                         OverFailureCase{"RefusedWithCleanup", nullptr, 1, kAlarmRefusal, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimingSourceTest, AnOwnTaskUnderRefnumZeroIsBoundToNoSessionAndOutlivesItsSource)
{
    plugin().setDevices("Loop1");
    const Handles h = handles(0, "Loop");
    ASSERT_EQ(KexCreateTimingSourceFrequency(nullptr, 0, h.text("Loop1/ctr0"), 10.0, h.name, h.out, h.errorInfo), 0);
    EXPECT_EQ(testsupport::liveSessions(host_), 0);
    alarms_.release(0);
    EXPECT_EQ(plugin().liveTasks(), 1) << "nothing ends the task";
}

TEST_F(TimingSourceTest, AnOwnTaskWhoseSessionTheHostRefusesIsNotKept)
{
    plugin().setDevices("Loop1");
    testsupport::setRegistrationResult(host_, -1);
    const Handles h = handles(kOwnRefnum, "Loop");
    EXPECT_EQ(
        KexCreateTimingSourceFrequency(nullptr, kOwnRefnum, h.text("Loop1/ctr0"), 10.0, h.name, h.out, h.errorInfo),
        kSessionRefused);
    testsupport::setRegistrationResult(host_, 0);
    EXPECT_EQ(textOf(h.out), "old");
    EXPECT_EQ(sessionOf(kOwnRefnum), 0u);
    EXPECT_TRUE(plugin().callsTo("createCOPulseChannelFreq").empty());
    EXPECT_EQ(alarms_.registrations(), 0);
}

TEST_F(TimingSourceTest, AFailedOwnTaskKeepsItsErrorWhenTheHostRefusesToEndTheSession)
{
    plugin().setDevices("Loop1");
    plugin().fail("createCOPulseChannelFreq", kPluginError);
    testsupport::setUnregistrationResult(host_, -1);
    const Handles h = handles(kOwnRefnum, "Loop");
    EXPECT_EQ(
        KexCreateTimingSourceFrequency(nullptr, kOwnRefnum, h.text("Loop1/ctr0"), 10.0, h.name, h.out, h.errorInfo),
        kPluginError);
    testsupport::setUnregistrationResult(host_, 0);
    EXPECT_EQ(plugin().liveTasks(), 0) << "the task leaves the pool all the same";
}

} // namespace
