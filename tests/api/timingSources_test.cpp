// The timing-source exports: a timing source over a signal of the refnum's task, or over a task
// of its own with one counter or digital channel; its registration with the host's alarms
// library under the name given or the task's, the name handed back, and what the host's timed
// loop then does with it through its table of operations.

#include "alarmsStandin.h"
#include "callLogView.h"
#include "creatorCalls.h"
#include "hostSessions.h"
#include "taskExports.h"
#include "zuotai_tt_mbcs/channels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using testsupport::CallLogView;
using testsupport::LoggedParam;

constexpr int32_t kCannotServeAsTimingSource = -50256;
constexpr int32_t kPluginError = -200430;
constexpr int32_t kAlarmRefusal = -200700;
constexpr int32_t kSessionRefused = -224504;
constexpr uint32_t kServingKind = 1;
constexpr uintptr_t kOwnRefnum = 0x7100;

constexpr int32_t kText = 79;
constexpr int32_t kF64 = 19;
constexpr int32_t kEnum = 103;
constexpr int32_t kU32 = 1;
constexpr int32_t kBool = 21;
constexpr int32_t kSignalEnum = 8783;
constexpr int32_t kEdgeEnum = 4865;

LoggedParam textParam(const char* name, const std::string& bytes)
{
    return {name, 1, bytes.size(), kText, {}, {}, {}, bytes};
}

// What a row's call receives: the refnum, the name handle, the output handle, the error handle,
// and host texts of the fixture.
struct Handles {
    uintptr_t refnum;
    OtString name;
    OtString out;
    OtString errorInfo;
    std::function<OtString(std::string_view)> text;
};

class TimingSourceTest : public testsupport::TaskExportTest {
protected:
    void SetUp() override
    {
        TaskExportTest::SetUp();
        storage_.addClass("", "LoopClass", kPlugin, kServingKind);
        storage_.addDevice("", "Loop1", "LoopClass", 0);
        storage_.addChannel("", "", "lc", "Loop1");
        alarms_.reset();
    }
    void TearDown() override
    {
        while (alarms_.sources() > 0) alarms_.release(0);
        TaskExportTest::TearDown();
    }

    // A task on the device that can drive a timed loop, its plug-in's record empty.
    uint64_t loopTask()
    {
        const uint64_t task = createTask("LoopTask", "lc");
        plugin().setDevices("Loop1");
        return task;
    }
    Handles handles(uintptr_t refnum, std::string_view name)
    {
        return {refnum, text(name), text("old"), text(""), [this](std::string_view bytes) { return text(bytes); }};
    }

    testsupport::AlarmsStandin alarms_;
};

// The plug-in's calls, each cut before its last item adder or output pointer, whose address
// differs from call to call.
std::vector<std::string> pluginCalls(const testsupport::PluginStandin& plugin)
{
    std::vector<std::string> lines = plugin.calls();
    for (std::string& line : lines) {
        const size_t pointer = line.rfind(",@");
        if (pointer != std::string::npos) line.erase(pointer);
    }
    return lines;
}

// The returns of the last call of a successful export: "timingSourceOut" with the length of the
// name written, when the export has that output, then the error text and the status.
void expectReturns(std::optional<uint64_t> nameOutLength)
{
    using namespace testsupport;
    const std::vector<KivRecord> records = CallLogView::lastCall();
    auto end = std::find_if(records.begin(), records.end(),
                            [](const KivRecord& record) { return record.kind == kKivEndParams; });
    ASSERT_NE(end, records.end());
    std::vector<ExpectedRecord> expected;
    if (nameOutLength) expected.push_back({kKivReturn, 0, "timingSourceOut", 1, *nameOutLength, kText});
    const auto next = [&] { return static_cast<uint32_t>(expected.size()); };
    expected.push_back({kKivReturn, next(), "extendedErrorInfoForKiv", 1, 0, kText});
    expected.push_back({kKivFunctionReturn, next(), "", 4, 4, 23});
    expected.push_back({kKivEndReturns, next(), "", 0, 0, 0});
    CallLogView::expect({end + 1, records.end()}, expected);
}

struct OverTaskCase {
    const char* name;
    const char* loggedName;
    std::function<int32_t(const Handles&)> call;
    std::string nameIn;
    std::vector<std::string> pluginLines; // from the source's creation on
    std::string registered;
    bool writesIntoNameIn;
    bool autoCleanup; // the source's release ends the task
    std::vector<LoggedParam> params;
};

void PrintTo(const OverTaskCase& row, std::ostream* out)
{
    *out << row.name;
}

class OverTaskTable : public TimingSourceTest, public testing::WithParamInterface<OverTaskCase> {};

TEST_P(OverTaskTable, MakesConfiguresAndRegistersTheSourceAndRecordsTheCall)
{
    const OverTaskCase& row = GetParam();
    CallLogView::offer();
    loopTask();
    const Handles h = handles(kFirstRefnum, row.nameIn);
    ASSERT_EQ(row.call(h), 0) << textOf(h.errorInfo);

    EXPECT_EQ(pluginCalls(plugin()), row.pluginLines);
    ASSERT_EQ(alarms_.registrations(), 1);
    EXPECT_EQ(alarms_.registrationName(0), row.registered);
    EXPECT_EQ(alarms_.sources(), 1);
    EXPECT_EQ(textOf(h.name), row.writesIntoNameIn ? row.registered : row.nameIn);
    EXPECT_EQ(textOf(h.out), row.writesIntoNameIn ? "old" : row.registered);

    EXPECT_EQ(CallLogView::lastApiName(), row.loggedName);
    testsupport::expectLoggedParams(row.params);
    expectReturns(row.writesIntoNameIn ? std::nullopt : std::optional<uint64_t>(row.registered.size()));

    alarms_.release(0);
    EXPECT_EQ(sessionOf(kFirstRefnum) == 0, row.autoCleanup);
}

const std::vector<std::string> kRegistrationMode{"getTimingAttributeU32(task1,[],12399)"};

// The factory's calls: the device check, the plug-in's source, the signal.
std::vector<std::string> sourceMade(int32_t signal)
{
    return {"getTaskAttributeStringVtr(task1,8974", "createTimingSource(task1)",
            "setTimingAttributeI32(task1,[],8783," + std::to_string(signal) + ")"};
}
std::vector<std::string> join(std::vector<std::string> first, const std::vector<std::string>& then)
{
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

INSTANTIATE_TEST_SUITE_P(
    Exports, OverTaskTable,
    testing::Values(
        OverTaskCase{"Signal150",
                     "KexCreateTimingSourceSignal_150",
                     [](const Handles& h) {
                         return KexCreateTimingSourceSignal_150(nullptr, h.refnum, 12494, h.name, 7, h.errorInfo);
                     },
                     "Loop A",
                     join(sourceMade(12494), kRegistrationMode),
                     "Loop A",
                     true,
                     true,
                     {{"signal", 4, 8, kEnum, kSignalEnum, 12494},
                      textParam("timingSourceName", "Loop A"),
                      {"autoCleanup", 4, 4, kBool, 7}}},
        OverTaskCase{"Signal160RecordedAs150",
                     "KexCreateTimingSourceSignal_150",
                     [](const Handles& h) {
                         return KexCreateTimingSourceSignal_160(nullptr, h.refnum, 12487, 0.25, h.name, 0, h.errorInfo);
                     },
                     "",
                     join(join(sourceMade(12487), {"setTimingAttributeF64(task1,[],9556,0.25)"}), kRegistrationMode),
                     "LoopTask",
                     true,
                     false,
                     {{"signal", 4, 8, kEnum, kSignalEnum, 12487},
                      textParam("timingSourceName", ""),
                      {"autoCleanup", 4, 4, kBool, 0}}},
        OverTaskCase{
            "SignalWithoutApplication",
            "KexCreateTimingSourceSignal_150",
            [](const Handles& h) { return KexCreateTimingSourceSignal(h.refnum, 12511, h.name, 1, h.errorInfo); },
            "Old",
            join(sourceMade(12511), kRegistrationMode),
            "Old",
            true,
            true,
            {{"signal", 4, 8, kEnum, kSignalEnum, 12511},
             textParam("timingSourceName", "Old"),
             {"autoCleanup", 4, 4, kBool, 1}}},
        OverTaskCase{"Signal140",
                     "KexCreateTimingSourceSignal_150",
                     [](const Handles& h) {
                         return KexCreateTimingSourceSignal_140(h.refnum, 12520, 1.5, h.name, 0, h.errorInfo);
                     },
                     "Old140",
                     join(join(sourceMade(12520), {"setTimingAttributeF64(task1,[],9556,1.5)"}), kRegistrationMode),
                     "Old140",
                     true,
                     false,
                     {{"signal", 4, 8, kEnum, kSignalEnum, 12520},
                      textParam("timingSourceName", "Old140"),
                      {"autoCleanup", 4, 4, kBool, 0}}},
        OverTaskCase{"ControlLoopAlwaysOnTheSampleClock",
                     "KexCreateTimingSourceControlLoopFromTask",
                     [](const Handles& h) {
                         return KexCreateTimingSourceControlLoopFromTask(nullptr, h.refnum, 0.125, h.name, h.out,
                                                                         h.errorInfo);
                     },
                     "",
                     join(join(sourceMade(12487), {"setTimingAttributeF64(task1,[],9556,0.125)",
                                                   "configureTimingSourceSignalFromTask(task1,\"LoopTask\",12487)",
                                                   "setDeviceAttributeI32(task1,[],8754,12524)"}),
                          kRegistrationMode),
                     "LoopTask",
                     false,
                     false,
                     {{"sleepTime", 8, 8, kF64}, textParam("timingSourceName", "")}},
        OverTaskCase{"SignalFromTask",
                     "KexCreateTimingSourceSignalFromTask",
                     [](const Handles& h) {
                         return KexCreateTimingSourceSignalFromTask(nullptr, h.refnum, 12494, h.name, h.out,
                                                                    h.errorInfo);
                     },
                     " Loop B ",
                     join(join(sourceMade(12494), {"configureTimingSourceSignalFromTask(task1,\" Loop B \",12494)"}),
                          kRegistrationMode),
                     " Loop B ",
                     false,
                     false,
                     {{"signal", 4, 8, kEnum, kSignalEnum, 12494}, textParam("timingSourceName", " Loop B ")}}),
    [](const auto& info) { return std::string(info.param.name); });

struct OwnTaskCase {
    const char* name;
    const char* loggedName;
    std::function<int32_t(const Handles&)> call;
    std::string nameIn;                    // empty: the new task's generated name is registered
    std::vector<std::string> channelLines; // the channel and its timing, after the task's creation
    std::vector<std::string> sourceLines;  // from the source's creation on, the name registered as $
    std::vector<LoggedParam> params;
};

void PrintTo(const OwnTaskCase& row, std::ostream* out)
{
    *out << row.name;
}

std::string withName(std::string line, const std::string& name)
{
    const size_t at = line.find('$');
    if (at != std::string::npos) line.replace(at, 1, name);
    return line;
}

class OwnTaskTable : public TimingSourceTest, public testing::WithParamInterface<OwnTaskCase> {};

TEST_P(OwnTaskTable, MakesATaskBoundToTheRefnumWithItsChannelAndRegistersTheSource)
{
    const OwnTaskCase& row = GetParam();
    CallLogView::offer();
    plugin().setDevices("Loop1");
    const Handles h = handles(kOwnRefnum, row.nameIn);
    ASSERT_EQ(row.call(h), 0) << textOf(h.errorInfo);

    // The new task's name, as the plug-in was given it when the first channel came.
    const std::vector<std::string> calls = pluginCalls(plugin());
    ASSERT_GE(calls.size(), 2u);
    const std::string taskLine = "createTask(ctx1,\"";
    ASSERT_EQ(calls[1].rfind(taskLine, 0), 0u) << calls[1];
    const std::string taskName =
        calls[1].substr(taskLine.size(), calls[1].find('"', taskLine.size()) - taskLine.size());
    EXPECT_EQ(taskName.rfind("_unnamedTask<", 0), 0u) << taskName;

    const std::string registered = row.nameIn.empty() ? taskName : row.nameIn;
    ASSERT_EQ(alarms_.registrations(), 1);
    EXPECT_EQ(alarms_.registrationName(0), registered);
    EXPECT_EQ(textOf(h.out), registered);
    EXPECT_NE(sessionOf(kOwnRefnum), 0u);
    std::vector<std::string> expected{"createContext(\"\")", withName("createTask(ctx1,\"$\",\"\",\"\",0)", taskName)};
    expected.insert(expected.end(), row.channelLines.begin(), row.channelLines.end());
    for (const std::string& line : row.sourceLines) expected.push_back(withName(line, registered));
    EXPECT_EQ(calls, expected);

    EXPECT_EQ(CallLogView::lastApiName(), row.loggedName);
    testsupport::expectLoggedParams(row.params);
    expectReturns(registered.size());
}

// The source over the new task, from the factory on, with the configure operation's line.
std::vector<std::string> ownSource(int32_t signal, const std::string& configure)
{
    return join(join(sourceMade(signal), {configure}), kRegistrationMode);
}

INSTANTIATE_TEST_SUITE_P(
    Exports, OwnTaskTable,
    testing::Values(
        OwnTaskCase{"FrequencyHalved",
                    "KexCreateTimingSourceFrequency",
                    [](const Handles& h) {
                        return KexCreateTimingSourceFrequency(nullptr, h.refnum, h.text("Loop1/ctr0"), 1000.0, h.name,
                                                              h.out, h.errorInfo);
                    },
                    "Freq Loop",
                    {"createCOPulseChannelFreq(task1,\"Loop1/ctr0\",\"\",10373,10214,0,500,0.5",
                     "setChannelAttributeString(task1,[],6369,\"\")", "configureImplicitTiming(task1,10123,1000)"},
                    ownSource(12494, "configureTimingSourceFrequency(task1,\"$\",12494)"),
                    {textParam("lstrCounter", "Loop1/ctr0"),
                     {"frequency", 8, 8, kF64},
                     textParam("timingSourceName", "Freq Loop")}},
        OwnTaskCase{"EdgeCountOneClocksOnTheSource",
                    "KexCreateTimingSourceDigitalEdgeUsingCounter",
                    [](const Handles& h) {
                        return KexCreateTimingSourceDigitalEdgeUsingCounter(nullptr, h.refnum, h.text("Loop1/ctr1"),
                                                                            h.text("/Loop1/PFI0"), 10171, 1, h.name,
                                                                            h.out, h.errorInfo);
                    },
                    "",
                    {"createCICountEdgesChannel(task1,\"Loop1/ctr1\",\"\",10280,0,10128",
                     "configureSampleClockTiming(task1,\"/Loop1/PFI0\",1000,10171,12522,1000)"},
                    ownSource(12487, "configureTimingSourceDigitalEdgeUsingCounter(task1,\"$\",12487,1)"),
                    {textParam("lstrCounter", "Loop1/ctr1"),
                     textParam("lstrSource", "/Loop1/PFI0"),
                     {"edge", 4, 8, kEnum, kEdgeEnum, 10171},
                     {"edgeCount", 4, 4, kU32, 1},
                     textParam("timingSourceName", "")}},
        OwnTaskCase{"EdgeCountZeroAsOne",
                    "KexCreateTimingSourceDigitalEdgeUsingCounter",
                    [](const Handles& h) {
                        return KexCreateTimingSourceDigitalEdgeUsingCounter(nullptr, h.refnum, h.text("Loop1/ctr2"),
                                                                            h.text("PFI3"), 10280, 0, h.name, h.out,
                                                                            h.errorInfo);
                    },
                    "Zero",
                    {"createCICountEdgesChannel(task1,\"Loop1/ctr2\",\"\",10280,0,10128",
                     "configureSampleClockTiming(task1,\"PFI3\",1000,10280,12522,1000)"},
                    ownSource(12487, "configureTimingSourceDigitalEdgeUsingCounter(task1,\"$\",12487,0)"),
                    {textParam("lstrCounter", "Loop1/ctr2"),
                     textParam("lstrSource", "PFI3"),
                     {"edge", 4, 8, kEnum, kEdgeEnum, 10280},
                     {"edgeCount", 4, 4, kU32, 0},
                     textParam("timingSourceName", "Zero")}},
        OwnTaskCase{"EdgeCountTwoCountsPulses",
                    "KexCreateTimingSourceDigitalEdgeUsingCounter",
                    [](const Handles& h) {
                        return KexCreateTimingSourceDigitalEdgeUsingCounter(nullptr, h.refnum, h.text("Loop1/ctr3"),
                                                                            h.text("PFI5"), 10171, 2, h.name, h.out,
                                                                            h.errorInfo);
                    },
                    "Pairs",
                    {"createCOPulseChannelTicks(task1,\"Loop1/ctr3\",\"\",\"PFI5\",10214,3,2,2",
                     "setChannelAttributeString(task1,[],6369,\"\")", "configureImplicitTiming(task1,10123,1000)",
                     "setChannelAttributeI32(task1,[],833,10171)"},
                    ownSource(12494, "configureTimingSourceDigitalEdgeUsingCounter(task1,\"$\",12494,2)"),
                    {textParam("lstrCounter", "Loop1/ctr3"),
                     textParam("lstrSource", "PFI5"),
                     {"edge", 4, 8, kEnum, kEdgeEnum, 10171},
                     {"edgeCount", 4, 4, kU32, 2},
                     textParam("timingSourceName", "Pairs")}},
        OwnTaskCase{"EdgeCountDelayWrapsIn32Bits",
                    "KexCreateTimingSourceDigitalEdgeUsingCounter",
                    [](const Handles& h) {
                        return KexCreateTimingSourceDigitalEdgeUsingCounter(nullptr, h.refnum, h.text("Loop1/ctr0"),
                                                                            h.text("PFI1"), 10280, 0xFFFF'FFFFu, h.name,
                                                                            h.out, h.errorInfo);
                    },
                    "Wrap",
                    {"createCOPulseChannelTicks(task1,\"Loop1/ctr0\",\"\",\"PFI1\",10214,0,-1,-1",
                     "setChannelAttributeString(task1,[],6369,\"\")", "configureImplicitTiming(task1,10123,1000)",
                     "setChannelAttributeI32(task1,[],833,10280)"},
                    ownSource(12494, "configureTimingSourceDigitalEdgeUsingCounter(task1,\"$\",12494,4294967295)"),
                    {textParam("lstrCounter", "Loop1/ctr0"),
                     textParam("lstrSource", "PFI1"),
                     {"edge", 4, 8, kEnum, kEdgeEnum, 10280},
                     {"edgeCount", 4, 4, kU32, -1},
                     textParam("timingSourceName", "Wrap")}},
        OwnTaskCase{"ChangeDetectionOnTheRisingLines",
                    "KexCreateTimingSourceDigitalChangeDetection",
                    [](const Handles& h) {
                        return KexCreateTimingSourceDigitalChangeDetection(
                            nullptr, h.refnum, h.text("Loop1/port0/line7"), h.text(" Loop1/port0/line0:3 "), h.name,
                            h.out, h.errorInfo);
                    },
                    "Lines",
                    {"createDIChannel(task1,\" Loop1/port0/line0:3 \",\"\",1",
                     "configureChangeDetectionTiming(task1,[\"Loop1/port0/line0\",\"Loop1/port0/line1\","
                     "\"Loop1/port0/line2\",\"Loop1/port0/line3\"],[\"Loop1/port0/line7\"],10123,1000)"},
                    ownSource(12511, "configureTimingSourceDigitalChangeDetection(task1,\"$\",12511)"),
                    {textParam("lstrFallingEdgePhysicalChannels", "Loop1/port0/line7"),
                     textParam("lstrRisingEdgePhysicalChannels", " Loop1/port0/line0:3 "),
                     textParam("timingSourceName", "Lines")}},
        OwnTaskCase{"ChangeDetectionOnlyFalling",
                    "KexCreateTimingSourceDigitalChangeDetection",
                    [](const Handles& h) {
                        return KexCreateTimingSourceDigitalChangeDetection(
                            nullptr, h.refnum, h.text("Loop1/port1/line2"), h.text(""), h.name, h.out, h.errorInfo);
                    },
                    "Falling",
                    {"createDIChannel(task1,\"Loop1/port1/line2\",\"\",1",
                     "configureChangeDetectionTiming(task1,[],[\"Loop1/port1/line2\"],10123,1000)"},
                    ownSource(12511, "configureTimingSourceDigitalChangeDetection(task1,\"$\",12511)"),
                    {textParam("lstrFallingEdgePhysicalChannels", "Loop1/port1/line2"),
                     textParam("lstrRisingEdgePhysicalChannels", ""), textParam("timingSourceName", "Falling")}}),
    [](const auto& info) { return std::string(info.param.name); });

// A failure at each step before the hand-over: the task is gone from the pool and its refnum
// free again, the output untouched, nothing registered and nothing of the plug-in's left.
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
