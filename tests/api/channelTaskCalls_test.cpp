// The exports that work on the channels of an existing task (rollback, CJC parameters, custom
// attributes, hardware-signal export): the form in which each argument reaches the plug-in (one
// text, a split list, a trimmed name, a value as given), the task value that no pool holds, the
// lists that the list rule refuses, and the call log.

#include "callLogView.h"
#include "taskExports.h"
#include "zuotai_tt_mbcs/channels.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

using testsupport::CallLogView;
using testsupport::ExpectedRecord;

constexpr int32_t kInvalidTask = -200088;
constexpr int32_t kMalformedRange = -200498;
constexpr int32_t kFeatureUnsupported = -52002;
constexpr int32_t kNoChannelsInTask = -200478;
constexpr int32_t kInvalidSignal = -200374;
constexpr uint64_t kUnknownTask = 0xDEAD0;
constexpr int32_t kCJCSourceEnumeration = 4149;

// Signal ids, and the timing attributes with their output terminals.
constexpr int32_t kSampleClock = 12487;
constexpr int32_t kStartTrigger = 12491;
constexpr int32_t kUnnamedSignal = 12485;
constexpr int32_t kDataMarkerEvent = 14638;
constexpr int kSampleClockTerminals = 0x1663;
constexpr int kStartTriggerTerminals = 0x0584;

class ChannelTaskCallTest : public testsupport::TaskExportTest {
protected:
    struct Export {
        const char* name;
        std::function<int32_t(uint64_t, OtString)> call;
        const char* entry;
        std::string line; // the plug-in's record of the call on the fixture's first task
    };

    // Every export, called with texts in the form that shows what the export does with them.
    std::vector<Export> allExports()
    {
        return {
            {"KexRollbackFailedChannelCreations",
             [&](uint64_t t, OtString e) {
                 return KexRollbackFailedChannelCreations(t, text(" ch1 , Dev1/ai0:1 "), e);
             },
             "rollbackFailedChannelCreations", "rollbackFailedChannelCreations(task1,\" ch1 , Dev1/ai0:1 \")"},
            {"KexSetCJCParameters",
             [&](uint64_t t, OtString e) {
                 return KexSetCJCParameters(t, text("Dev1/ai0, Dev1/ai1"), 10200, text(" \tcjc, 0\r\n"), e);
             },
             "setCJCParameters", "setCJCParameters(task1,[\"Dev1/ai0\",\"Dev1/ai1\"],10200,\"cjc, 0\")"},
            {"KexSetCustomChannelAttributeBool",
             [&](uint64_t t, OtString e) {
                 return KexSetCustomChannelAttributeBool(t, text("ch1"), text(" \tmyFlag\n"), -1, e);
             },
             "setCustomWaveformAttributeBool", "setCustomWaveformAttributeBool(task1,[\"ch1\"],\"myFlag\",1)"},
            {"KexSetCustomChannelAttributeI32",
             [&](uint64_t t, OtString e) {
                 return KexSetCustomChannelAttributeI32(t, text("Dev1/ai0:2"), text("count"), -7, e);
             },
             "setCustomWaveformAttributeI32",
             "setCustomWaveformAttributeI32(task1,[\"Dev1/ai0\",\"Dev1/ai1\",\"Dev1/ai2\"],\"count\",-7)"},
            {"KexSetCustomChannelAttributeF64",
             [&](uint64_t t, OtString e) {
                 return KexSetCustomChannelAttributeF64(t, text("a,\tb"), text("\vgain "), 2.5, e);
             },
             "setCustomWaveformAttributeF64", "setCustomWaveformAttributeF64(task1,[\"a\",\"b\"],\"gain\",2.5)"},
            {"KexSetCustomChannelAttributeString",
             [&](uint64_t t, OtString e) {
                 return KexSetCustomChannelAttributeString(t, text("ch1"), text(" label "), text(" kept, too "), e);
             },
             "setCustomWaveformAttributeString",
             "setCustomWaveformAttributeString(task1,[\"ch1\"],\"label\",\" kept, too \")"},
            {"KexExportHWSignalMostSignals",
             [&](uint64_t t, OtString e) {
                 return KexExportHWSignalMostSignals(t, kSampleClock, text("PFI0, PFI1"), e);
             },
             "setTimingAttributeStringVtr",
             "setTimingAttributeStringVtr(task1,[]," + std::to_string(kSampleClockTerminals) + ",[\"PFI0\",\"PFI1\"])"},
            {"KexExportHWSignalWithContext",
             [&](uint64_t t, OtString e) {
                 return KexExportHWSignalWithContext(t, kStartTrigger, text(" Dev1/ai0,ch2"), text("/Dev1/PFI2"), e);
             },
             "setTimingAttributeStringVtr",
             "setTimingAttributeStringVtr(task1,[\"Dev1/ai0\",\"ch2\"]," + std::to_string(kStartTriggerTerminals) +
                 ",[\"/Dev1/PFI2\"])"},
        };
    }

    // The records of a call with no error: its inputs, then the empty error text and the status.
    static std::vector<ExpectedRecord> recordsOfASuccess(std::vector<ExpectedRecord> inputs)
    {
        const auto count = static_cast<uint32_t>(inputs.size());
        inputs.push_back({kKivEndParams, count, "", 0, 0, 0});
        inputs.push_back({kKivReturn, 0, "extendedErrorInfoForKiv", 1, 0, 79});
        inputs.push_back({kKivFunctionReturn, 1, "", 4, 4, 23});
        inputs.push_back({kKivEndReturns, 2, "", 0, 0, 0});
        return inputs;
    }
};

TEST_F(ChannelTaskCallTest, EachExportReachesItsEntryWithItsArgumentsInTheirOwnForm)
{
    const uint64_t task = createTask();
    for (const Export& e : allExports()) {
        SCOPED_TRACE(e.name);
        plugin().reset();
        plugin().setDevices("Dev1");
        OtString errorInfo = text("untouched");
        EXPECT_EQ(e.call(task, errorInfo), 0);
        EXPECT_EQ(plugin().callsTo(e.entry), std::vector<std::string>{e.line});
        EXPECT_EQ(textOf(errorInfo), "untouched");
    }
}

TEST_F(ChannelTaskCallTest, ABooleanAttributeIsOneForEveryValueButZero)
{
    const uint64_t task = createTask();
    const std::pair<int32_t, const char*> cases[] = {{0, "0"}, {1, "1"}, {2, "1"}, {-1, "1"}, {INT_MIN, "1"}};
    for (const auto& [value, flag] : cases) {
        SCOPED_TRACE(value);
        plugin().reset();
        EXPECT_EQ(KexSetCustomChannelAttributeBool(task, text("ch1"), text("on"), value, nullptr), 0);
        EXPECT_EQ(plugin().calls(),
                  std::vector<std::string>{std::string("setCustomWaveformAttributeBool(task1,[\"ch1\"],\"on\",") +
                                           flag + ")"});
    }
}

TEST_F(ChannelTaskCallTest, ATaskValueThatThePoolDoesNotHoldIsReportedByEveryExportWithoutThePlugin)
{
    createTask();
    for (const uint64_t value : {uint64_t{0}, kUnknownTask}) {
        for (const Export& e : allExports()) {
            SCOPED_TRACE(e.name);
            OtString errorInfo = text("");
            EXPECT_EQ(e.call(value, errorInfo), kInvalidTask);
            EXPECT_TRUE(holdsErrorText(errorInfo));
        }
    }
    EXPECT_TRUE(plugin().calls().empty());
}

TEST_F(ChannelTaskCallTest, AListThatTheListRuleRefusesSetsNothing)
{
    const uint64_t task = createTask();
    OtString malformed = text("Dev1/ai0:");
    const std::function<int32_t(OtString)> calls[] = {
        [&](OtString e) { return KexSetCJCParameters(task, malformed, 1, text("cjc"), e); },
        [&](OtString e) { return KexSetCustomChannelAttributeBool(task, malformed, text("a"), 1, e); },
        [&](OtString e) { return KexSetCustomChannelAttributeI32(task, malformed, text("a"), 1, e); },
        [&](OtString e) { return KexSetCustomChannelAttributeF64(task, malformed, text("a"), 1, e); },
        [&](OtString e) { return KexSetCustomChannelAttributeString(task, malformed, text("a"), text("v"), e); },
        [&](OtString e) { return KexExportHWSignalMostSignals(task, kSampleClock, malformed, e); },
        [&](OtString e) { return KexExportHWSignalWithContext(task, kSampleClock, malformed, text("PFI0"), e); },
        [&](OtString e) { return KexExportHWSignalWithContext(task, kSampleClock, text("ai0"), malformed, e); },
    };
    for (size_t i = 0; i < std::size(calls); ++i) {
        SCOPED_TRACE(i);
        OtString errorInfo = text("");
        EXPECT_EQ(calls[i](errorInfo), kMalformedRange);
        EXPECT_TRUE(holdsErrorText(errorInfo));
    }
    EXPECT_TRUE(plugin().calls().empty());
}

TEST_F(ChannelTaskCallTest, EmptyTextsReachThePluginAsEmptyListsAndNames)
{
    const uint64_t task = createTask();
    plugin().setDevices("Dev1");
    EXPECT_EQ(KexRollbackFailedChannelCreations(task, nullptr, nullptr), 0);
    EXPECT_EQ(KexSetCJCParameters(task, nullptr, 3, text(" \t\r\n\f\v"), nullptr), 0);
    EXPECT_EQ(KexSetCustomChannelAttributeString(task, text(""), text("  "), nullptr, nullptr), 0);
    EXPECT_EQ(KexExportHWSignalWithContext(task, kSampleClock, text(""), nullptr, nullptr), 0);
    EXPECT_EQ(plugin().callsTo("rollbackFailedChannelCreations"),
              std::vector<std::string>{"rollbackFailedChannelCreations(task1,\"\")"});
    EXPECT_EQ(plugin().callsTo("setCJCParameters"), std::vector<std::string>{"setCJCParameters(task1,[],3,\"\")"});
    EXPECT_EQ(plugin().callsTo("setCustomWaveformAttributeString"),
              std::vector<std::string>{"setCustomWaveformAttributeString(task1,[],\"\",\"\")"});
    EXPECT_EQ(plugin().callsTo("setTimingAttributeStringVtr"),
              std::vector<std::string>{"setTimingAttributeStringVtr(task1,[]," + std::to_string(kSampleClockTerminals) +
                                       ",[])"});
}

TEST_F(ChannelTaskCallTest, ARollbackThatLeavesNoDeviceLetsGoOfThePluginUntilTheNextCreation)
{
    const uint64_t task = createTask();
    plugin().setDevices("Dev1");
    EXPECT_EQ(KexRollbackFailedChannelCreations(task, text("x"), nullptr), 0);
    EXPECT_EQ(KexSetCustomChannelAttributeI32(task, text("ch1"), text("a"), 1, nullptr), 0);

    plugin().setDevices(nullptr);
    EXPECT_EQ(KexRollbackFailedChannelCreations(task, text("ch1"), nullptr), 0);
    EXPECT_EQ(KexSetCustomChannelAttributeI32(task, text("ch1"), text("a"), 2, nullptr), kNoChannelsInTask);
    // A creation on the same task binds a plug-in task anew.
    EXPECT_EQ(KexCreateAIVoltageChan(nullptr, kFirstRefnum, text("Dev2/ai0"), text("v"), 1, -1, 1, 1, nullptr, nullptr,
                                     nullptr),
              0);
    EXPECT_EQ(KexSetCustomChannelAttributeI32(task, text("v"), text("a"), 3, nullptr), 0);
    EXPECT_EQ(plugin().callsTo("createTask").size(), 1u);
    EXPECT_EQ(plugin().callsTo("destroyTask"), std::vector<std::string>{"destroyTask(task1)"});
    EXPECT_EQ(plugin().callsTo("setCustomWaveformAttributeI32"),
              (std::vector<std::string>{"setCustomWaveformAttributeI32(task1,[\"ch1\"],\"a\",1)",
                                        "setCustomWaveformAttributeI32(task1,[\"v\"],\"a\",3)"}));
}

TEST_F(ChannelTaskCallTest, ATaskWithoutChannelsRefusesTheSettings)
{
    const uint64_t task = createTask("", "");
    struct Case {
        const char* what;
        std::function<int32_t(OtString)> call;
        int32_t code;
    };
    const Case cases[] = {
        {"CJC", [&](OtString e) { return KexSetCJCParameters(task, text("ai0"), 1, text("cjc"), e); },
         kFeatureUnsupported},
        {"attribute", [&](OtString e) { return KexSetCustomChannelAttributeI32(task, text("ai0"), text("a"), 1, e); },
         kNoChannelsInTask},
        {"signal", [&](OtString e) { return KexExportHWSignalMostSignals(task, kSampleClock, text("PFI0"), e); },
         kNoChannelsInTask},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OtString errorInfo = text("");
        EXPECT_EQ(c.call(errorInfo), c.code);
        EXPECT_TRUE(holdsErrorText(errorInfo));
    }
}

TEST_F(ChannelTaskCallTest, ThePluginsErrorAndWarningReachTheHost)
{
    const uint64_t task = createTask();
    plugin().fail("rollbackFailedChannelCreations", -200265);
    OtString errorInfo = text("");
    EXPECT_EQ(KexRollbackFailedChannelCreations(task, text("ch1"), errorInfo), -200265);
    EXPECT_TRUE(holdsErrorText(errorInfo));
    // The device list is read only after a rollback that succeeded.
    EXPECT_TRUE(plugin().callsTo("getTaskAttributeStringVtr").empty());

    plugin().fail("setCustomWaveformAttributeF64", 200010);
    errorInfo = text("untouched");
    EXPECT_EQ(KexSetCustomChannelAttributeF64(task, text("ch1"), text("a"), 1.0, errorInfo), 200010);
    EXPECT_EQ(textOf(errorInfo), "untouched");
}

TEST_F(ChannelTaskCallTest, ASignalOutsideTheExportableOnesIsRefusedWhateverItsLoggedName)
{
    CallLogView::offer();
    const uint64_t task = createTask("T");
    const std::pair<int32_t, const char*> cases[] = {{kUnnamedSignal, ""}, {kDataMarkerEvent, "SignalDataMarkerEvent"}};
    for (const auto& [signal, loggedName] : cases) {
        SCOPED_TRACE(signal);
        OtString errorInfo = text("");
        EXPECT_EQ(KexExportHWSignalMostSignals(task, signal, text("PFI0"), errorInfo), kInvalidSignal);
        EXPECT_TRUE(holdsErrorText(errorInfo));
        const auto records = CallLogView::lastCall();
        ASSERT_GE(records.size(), 2u);
        EXPECT_EQ(records[1].name, std::string("signal"));
        EXPECT_EQ(CallLogView::text(records[1]), loggedName);
    }
    EXPECT_TRUE(plugin().calls().empty());
}

TEST_F(ChannelTaskCallTest, EverySignalIsLoggedByItsOwnName)
{
    CallLogView::offer();
    const uint64_t task = createTask("T");
    const std::pair<int32_t, const char*> names[] = {
        {12484, "SignalAIConvertClock"},
        {12486, "Signal20MHzTimebaseClock"},
        {12487, "SignalSampleClock"},
        {12488, "SignalAdvanceTrigger"},
        {12489, "SignalPauseTrigger"},
        {12490, "SignalReferenceTrigger"},
        {12491, "SignalStartTrigger"},
        {12492, "SignalAdvCmpltEvent"},
        {12493, "SignalAIHoldCmpltEvent"},
        {12494, "SignalCounterOutputEvent"},
        {12498, "SignalReferenceClock"},
        {12499, "SignalScriptTrigger"},
        {12500, "SignalDataValidEvent"},
        {12501, "SignalReadyForStartEvent"},
        {12502, "SignalMarkerEvent"},
        {12503, "SignalASyncReferenceTrigger"},
        {12511, "SignalChangeDetectionEvent"},
        {12512, "SignalWatchdogTimerExpiredEvent"},
        {12520, "SignalStartedEvent"},
        {12521, "SignalDoneEvent"},
        {12530, "SignalSampleComplete"},
        {12536, "Signal10MHzRefClock"},
        {12564, "SignalEndOfRecEvent"},
        {12565, "SignalRdyForStartOrAdvEvent"},
        {12566, "SignalRdyForAdvEvent"},
        {14638, "SignalDataMarkerEvent"},
        {14639, "SignalSampleClockTimebase"},
        {14640, "SignalRdyForRefEvent"},
        {14833, "SignalStopTrigger"},
        {12485, ""},
        {12495, ""},
        {14641, ""},
    };
    for (const auto& [signal, name] : names) {
        SCOPED_TRACE(signal);
        KexExportHWSignalMostSignals(task, signal, text("PFI0"), nullptr);
        const auto records = CallLogView::lastCall();
        ASSERT_GE(records.size(), 2u);
        EXPECT_EQ(CallLogView::text(records[1]), name);
    }
}

TEST_F(ChannelTaskCallTest, EachLoggedExportRecordsItsInputsUnderItsOwnName)
{
    CallLogView::offer();
    const uint64_t task = createTask("T");
    plugin().setDevices("Dev1");
    const ExpectedRecord taskName{kKivParam, 0, "taskName", 1, 1, 79};
    struct Case {
        size_t exportIndex;
        std::vector<ExpectedRecord> inputs;
    };
    const Case cases[] = {
        {0, {taskName, {kKivParam, 1, "channelNames", 1, 18, 79}}},
        {1,
         {taskName,
          {kKivParam, 1, "activeChannel", 1, 18, 79},
          {kKivParam, 2, "cjcSource", 4, 8, 103},
          {kKivParam, 3, "cjcChannel", 1, 10, 79}}},
        {6, {taskName, {kKivParam, 1, "signal", 1, 17, 79}, {kKivParam, 2, "outputTerminal", 1, 10, 79}}},
        {7,
         {taskName,
          {kKivParam, 1, "signal", 1, 18, 79},
          {kKivParam, 2, "signalContext", 1, 13, 79},
          {kKivParam, 3, "outputTerminal", 1, 10, 79}}},
    };
    const std::vector<Export> exports = allExports();
    for (const Case& c : cases) {
        const Export& e = exports[c.exportIndex];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(e.call(task, nullptr), 0);
        const auto records = CallLogView::lastCall();
        CallLogView::expect(records, recordsOfASuccess(c.inputs));
        EXPECT_EQ(CallLogView::lastApiName(), e.name);
        EXPECT_EQ(CallLogView::text(records[0]), "T");
    }
    // The CJC source as {enumeration, value}; the signal by its name.
    EXPECT_EQ(KexSetCJCParameters(task, text("ch1"), -4, text("c"), nullptr), 0);
    const auto cjc = CallLogView::lastCall();
    EXPECT_EQ(CallLogView::value<int32_t>(cjc[2], 0), kCJCSourceEnumeration);
    EXPECT_EQ(CallLogView::value<int32_t>(cjc[2], 4), -4);
    EXPECT_EQ(KexExportHWSignalWithContext(task, kStartTrigger, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(CallLogView::text(CallLogView::lastCall()[1]), "SignalStartTrigger");
}

TEST_F(ChannelTaskCallTest, TheTaskNameIsLeftOutForAValueThatThePoolDoesNotHold)
{
    CallLogView::offer();
    createTask("T");
    struct Case {
        uint64_t task;
        std::vector<ExpectedRecord> inputs;
    };
    const Case cases[] = {
        {kUnknownTask,
         {{kKivParam, 0, "signal", 1, 17, 79},
          {kKivParam, 1, "outputTerminal", 1, 10, 79},
          {kKivEndParams, 2, "", 0, 0, 0}}},
        {0,
         {{kKivParam, 0, "taskName", 1, 12, 79},
          {kKivParam, 1, "signal", 1, 17, 79},
          {kKivParam, 2, "outputTerminal", 1, 10, 79},
          {kKivEndParams, 3, "", 0, 0, 0}}},
    };
    const Export signalExport = allExports()[6];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.task);
        EXPECT_EQ(signalExport.call(c.task, nullptr), kInvalidTask);
        auto records = CallLogView::lastCall();
        ASSERT_EQ(records.size(), c.inputs.size() + 3);
        // The returns carry the error text; their layout is the frame's.
        records.resize(c.inputs.size());
        CallLogView::expect(records, c.inputs);
    }
    EXPECT_EQ(KexRollbackFailedChannelCreations(kUnknownTask, nullptr, nullptr), kInvalidTask);
    auto records = CallLogView::lastCall();
    records.resize(2);
    CallLogView::expect(records, {{kKivParam, 0, "channelNames", 1, 0, 79}, {kKivEndParams, 1, "", 0, 0, 0}});
}

TEST_F(ChannelTaskCallTest, TheCustomAttributesRecordNothing)
{
    CallLogView::offer();
    const uint64_t task = createTask("T");
    const int32_t before = CallLogView::cookieRequests();
    const std::vector<Export> exports = allExports();
    for (size_t i = 2; i <= 5; ++i) {
        SCOPED_TRACE(exports[i].name);
        EXPECT_EQ(exports[i].call(task, nullptr), 0);
        EXPECT_EQ(exports[i].call(kUnknownTask, nullptr), kInvalidTask);
    }
    EXPECT_EQ(CallLogView::cookieRequests(), before);
}

} // namespace
