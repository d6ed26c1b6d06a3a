// The timing-source exports that make a source: a timing source over a signal of the refnum's
// task, or over a task of its own with one counter or digital channel; its registration with the
// host's alarms library under the name given or the task's, the name handed back, and the call's
// record.

#include "timingSources.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace testsupport::timingsources;
using testsupport::CallLogView;
using testsupport::LoggedParam;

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

} // namespace
