// Start and reference triggers through the exports: the form in which each export's source
// reaches the plug-in (one terminal, one trimmed text, a split list, one name per array element),
// the values passed unchanged, the refusals before the plug-in is called, and the call log.

#include "callLogView.h"
#include "hostInputArrays.h"
#include "taskExports.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using testsupport::CallLogView;
using testsupport::ExpectedRecord;

constexpr int32_t kInvalidTask = -200088;
constexpr int32_t kMoreThanOneTerminal = -200098;
constexpr int32_t kMalformedRange = -200498;
constexpr int32_t kTooManyNamesInRange = -200592;
constexpr int32_t kInvalidParameter = -52005;
constexpr int32_t kNullPointer = -200604;
constexpr uint64_t kUnknownTask = 0xDEAD0;
constexpr int32_t kTimescaleEnumeration = 12342;

class TriggerTest : public testsupport::TaskExportTest {
protected:
    void TearDown() override
    {
        arrays_.disposeAll();
        TaskExportTest::TearDown();
    }

    struct Export {
        const char* name;
        std::function<int32_t(uint64_t, OtString)> call;
        std::string line; // the plug-in's record of the call on the fixture's first task
    };

    // Every export, called with sources in the form that shows what the export does with them.
    std::vector<Export> allExports()
    {
        sources_ = arrays_.texts({"Dev1/ai0", " Dev1/ai1 "});
        return {
            {"KexDisableStartTrig", [](uint64_t t, OtString e) { return KexDisableStartTrig(t, e); },
             "disableStartTrigger(task1)"},
            {"KexDisableRefTrig", [](uint64_t t, OtString e) { return KexDisableRefTrig(t, e); },
             "disableReferenceTrigger(task1)"},
            {"KexCfgDigEdgeStartTrig",
             [&](uint64_t t, OtString e) { return KexCfgDigEdgeStartTrig(t, text(" /Dev1/PFI0\t"), 10171, e); },
             "configureDigitalEdgeStartTrigger(task1,\"/Dev1/PFI0\",10171)"},
            {"KexCfgDigEdgeRefTrig",
             [&](uint64_t t, OtString e) { return KexCfgDigEdgeRefTrig(t, text("PFI1\n"), -3, 4294967295u, e); },
             "configureDigitalEdgeReferenceTrigger(task1,\"PFI1\",-3,4294967295)"},
            {"KexCfgAnlgEdgeStartTrig",
             [&](uint64_t t, OtString e) {
                 return KexCfgAnlgEdgeStartTrig(t, text(" APFI0, ai3 \r"), 10280, -1.25, e);
             },
             "configureAnalogEdgeStartTrigger(task1,\"APFI0, ai3\",10280,-1.25)"},
            {"KexCfgAnlgEdgeRefTrig",
             [&](uint64_t t, OtString e) { return KexCfgAnlgEdgeRefTrig(t, text("\fDev1/ai0"), 10171, 0.5, 100, e); },
             "configureAnalogEdgeReferenceTrigger(task1,\"Dev1/ai0\",10171,0.5,100)"},
            {"KexCfgAnlgWindowStartTrig",
             [&](uint64_t t, OtString e) {
                 return KexCfgAnlgWindowStartTrig(t, text("\vai1, ai2 "), 10163, 2, -2.5, e);
             },
             "configureAnalogWindowStartTrigger(task1,\"ai1, ai2\",10163,2,-2.5)"},
            {"KexCfgAnlgWindowRefTrig",
             [&](uint64_t t, OtString e) { return KexCfgAnlgWindowRefTrig(t, text("ai2"), 10183, -1, 3.5, 7, e); },
             "configureAnalogWindowReferenceTrigger(task1,\"ai2\",10183,-1,3.5,7)"},
            {"KexCfgAnlgMultiEdgeStartTrig",
             [&](uint64_t t, OtString e) {
                 return KexCfgAnlgMultiEdgeStartTrig(t, &sources_, arrays_.i32({10280, 10171}), arrays_.f64({1.5, -2}),
                                                     e);
             },
             "configureAnalogMultiEdgeStartTrigger(task1,[\"Dev1/ai0\",\" Dev1/ai1 \"],[10280,10171],[1.5,-2])"},
            {"KexCfgAnlgMultiEdgeRefTrig",
             [&](uint64_t t, OtString e) {
                 return KexCfgAnlgMultiEdgeRefTrig(t, &sources_, arrays_.i32({-1}), arrays_.f64({0.25}), 9, e);
             },
             "configureAnalogMultiEdgeReferenceTrigger(task1,[\"Dev1/ai0\",\" Dev1/ai1 \"],[-1],[0.25],9)"},
            {"KexCfgDigPatternStartTrig",
             [&](uint64_t t, OtString e) {
                 return KexCfgDigPatternStartTrig(t, text(" Dev1/port0/line0 ,\tDev1/port0/line2 "), text(" 1x0 "),
                                                  10254, e);
             },
             "configureDigitalPatternStartTrigger(task1,[\"Dev1/port0/line0\",\"Dev1/port0/line2\"],\"1x0\",10254)"},
            {"KexCfgDigPatternRefTrig",
             [&](uint64_t t, OtString e) {
                 return KexCfgDigPatternRefTrig(t, text("Dev1/port0/line0:3"), text("\t0101\r\n"), 10255, 20, e);
             },
             "configureDigitalPatternReferenceTrigger(task1,[\"Dev1/port0/line0\",\"Dev1/port0/line1\","
             "\"Dev1/port0/line2\",\"Dev1/port0/line3\"],\"0101\",10255,20)"},
            {"KexCfgTimeStartTrig", [&](uint64_t t, OtString e) { return KexCfgTimeStartTrig(t, &time_, 14630, e); },
             "configureTimeStartTrigger(task1,{1,2147483648,1700000000,5},14630)"},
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

    testsupport::HostInputArrays arrays_{host_};
    OtStringArray sources_ = nullptr;
    OtAbsoluteTime time_{1, 0x80000000u, 1700000000u, 5};
};

TEST_F(TriggerTest, EachExportReachesItsEntryWithItsSourceInItsOwnForm)
{
    const uint64_t task = createTask();
    for (const Export& e : allExports()) {
        SCOPED_TRACE(e.name);
        plugin().reset();
        OtString errorInfo = text("untouched");
        EXPECT_EQ(e.call(task, errorInfo), 0);
        EXPECT_EQ(plugin().calls(), std::vector<std::string>{e.line});
        EXPECT_EQ(textOf(errorInfo), "untouched");
    }
}

TEST_F(TriggerTest, AnUnknownTaskIsReportedByEveryExportWithoutReachingThePlugin)
{
    createTask();
    for (const Export& e : allExports()) {
        SCOPED_TRACE(e.name);
        OtString errorInfo = text("");
        EXPECT_EQ(e.call(kUnknownTask, errorInfo), kInvalidTask);
        EXPECT_TRUE(holdsErrorText(errorInfo));
    }
    EXPECT_TRUE(plugin().calls().empty());
}

TEST_F(TriggerTest, ThePluginsErrorAndTextReachTheHost)
{
    const uint64_t task = createTask();
    plugin().fail("configureTimeStartTrigger", -200265);
    OtString errorInfo = text("");
    EXPECT_EQ(KexCfgTimeStartTrig(task, &time_, 1, errorInfo), -200265);
    EXPECT_TRUE(holdsErrorText(errorInfo));
}

TEST_F(TriggerTest, ADigitalEdgeSourceNamesOneTerminalAtMost)
{
    const uint64_t task = createTask();
    struct Case {
        OtString source;
        int32_t code;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {text("PFI0, PFI1"), kMoreThanOneTerminal, {}},
        {text("PFI0,PFI1,PFI2"), kMoreThanOneTerminal, {}},
        {text("  "), 0, {"configureDigitalEdgeStartTrigger(task1,\"\",1)"}},
        {nullptr, 0, {"configureDigitalEdgeStartTrigger(task1,\"\",1)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(textOf(c.source));
        plugin().reset();
        OtString errorInfo = text("");
        EXPECT_EQ(KexCfgDigEdgeStartTrig(task, c.source, 1, errorInfo), c.code);
        EXPECT_EQ(holdsErrorText(errorInfo), c.code < 0);
        EXPECT_EQ(plugin().calls(), c.lines);
    }
    plugin().reset();
    EXPECT_EQ(KexCfgDigEdgeRefTrig(task, text("PFI0 , PFI1"), 1, 10, nullptr), kMoreThanOneTerminal);
    EXPECT_TRUE(plugin().calls().empty());
}

TEST_F(TriggerTest, ADigitalPatternSourceThatTheListRefusesConfiguresNothing)
{
    const uint64_t task = createTask();
    const std::pair<const char*, int32_t> cases[] = {
        {"Dev1/port0/line0:", kMalformedRange},
        {"Dev1/port0/line0:20000", kTooManyNamesInRange},
    };
    for (const auto& [source, code] : cases) {
        SCOPED_TRACE(source);
        OtString errorInfo = text("");
        EXPECT_EQ(KexCfgDigPatternStartTrig(task, text(source), text("1"), 1, errorInfo), code);
        EXPECT_TRUE(holdsErrorText(errorInfo));
        EXPECT_EQ(KexCfgDigPatternRefTrig(task, text(source), text("1"), 1, 5, nullptr), code);
    }
    EXPECT_TRUE(plugin().calls().empty());
}

TEST_F(TriggerTest, MultiEdgeArraysReachThePluginAsTheyAre)
{
    const uint64_t task = createTask();
    struct Case {
        const char* what;
        OtStringArray sources;
        OtArray slopes;
        OtArray levels;
        const char* arguments;
    };
    const Case cases[] = {
        {"lengths that differ", arrays_.texts({"a", "b", "c"}), arrays_.i32({1, 2}), arrays_.f64({1, 2, 3, 4}),
         "[\"a\",\"b\",\"c\"],[1,2],[1,2,3,4]"},
        {"a null element", arrays_.texts({"a", nullptr, "c"}), arrays_.i32({}), arrays_.f64({0.5}),
         "[\"a\",\"\",\"c\"],[],[0.5]"},
        {"null handles", nullptr, nullptr, nullptr, "[],[],[]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plugin().reset();
        EXPECT_EQ(KexCfgAnlgMultiEdgeStartTrig(task, &c.sources, c.slopes, c.levels, nullptr), 0);
        EXPECT_EQ(KexCfgAnlgMultiEdgeRefTrig(task, &c.sources, c.slopes, c.levels, 3, nullptr), 0);
        EXPECT_EQ(plugin().calls(),
                  (std::vector<std::string>{
                      std::string("configureAnalogMultiEdgeStartTrigger(task1,") + c.arguments + ")",
                      std::string("configureAnalogMultiEdgeReferenceTrigger(task1,") + c.arguments + ",3)"}));
    }
}

TEST_F(TriggerTest, AMultiEdgeArrayWithoutABlockOrCountConfiguresNothing)
{
    const uint64_t task = createTask();
    OtArrayBlock* noBlock = nullptr;
    OtStringArrayBlock* noTexts = nullptr;
    const OtStringArray goodSources = arrays_.texts({"a"});
    const OtArray goodSlopes = arrays_.i32({1});
    const OtArray goodLevels = arrays_.f64({1});
    struct Case {
        const char* what;
        OtStringArray sources;
        OtArray slopes;
        OtArray levels;
    };
    const Case cases[] = {
        {"sources without a block", &noTexts, goodSlopes, goodLevels},
        {"sources of a negative count", arrays_.counted<OtStringArray>(-1), goodSlopes, goodLevels},
        {"slopes without a block", goodSources, &noBlock, goodLevels},
        {"levels of a negative count", goodSources, goodSlopes, arrays_.counted<OtArray>(-2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OtString errorInfo = text("");
        EXPECT_EQ(KexCfgAnlgMultiEdgeStartTrig(task, &c.sources, c.slopes, c.levels, errorInfo), kInvalidParameter);
        EXPECT_TRUE(holdsErrorText(errorInfo));
        EXPECT_EQ(KexCfgAnlgMultiEdgeRefTrig(task, &c.sources, c.slopes, c.levels, 1, nullptr), kInvalidParameter);
    }
    EXPECT_TRUE(plugin().calls().empty());
}

TEST_F(TriggerTest, AMissingSourceArrayOrTimeIsRefusedAfterTheLookupWithoutThePlugin)
{
    const uint64_t task = createTask();
    const OtArray slopes = arrays_.i32({1});
    const OtArray levels = arrays_.f64({1});
    struct Case {
        const char* what;
        std::function<int32_t(uint64_t, OtString)> call;
        int32_t code;
    };
    const Case cases[] = {
        {"multi-edge start",
         [&](uint64_t t, OtString e) { return KexCfgAnlgMultiEdgeStartTrig(t, nullptr, slopes, levels, e); },
         kInvalidParameter},
        {"multi-edge reference",
         [&](uint64_t t, OtString e) { return KexCfgAnlgMultiEdgeRefTrig(t, nullptr, slopes, levels, 1, e); },
         kInvalidParameter},
        {"time start", [&](uint64_t t, OtString e) { return KexCfgTimeStartTrig(t, nullptr, 1, e); }, kNullPointer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OtString errorInfo = text("");
        EXPECT_EQ(c.call(task, errorInfo), c.code);
        EXPECT_TRUE(holdsErrorText(errorInfo));
        EXPECT_EQ(c.call(kUnknownTask, nullptr), kInvalidTask) << "the lookup comes first";
    }
    EXPECT_TRUE(plugin().calls().empty());
}

TEST_F(TriggerTest, SourcesAreConvertedFromTheHostsCodePage)
{
    if (GetACP() != 1252) GTEST_SKIP() << "needs code page 1252";
    const uint64_t task = createTask();
    OtStringArray sources = arrays_.texts({"\xE9t\xE9"});
    EXPECT_EQ(KexCfgDigEdgeStartTrig(task, text("caf\xE9"), 1, nullptr), 0);
    EXPECT_EQ(KexCfgAnlgWindowStartTrig(task, text("\xFC"), 1, 1, 0, nullptr), 0);
    EXPECT_EQ(KexCfgDigPatternStartTrig(task, text("l\xE0"), text("\xF1"), 1, nullptr), 0);
    EXPECT_EQ(KexCfgAnlgMultiEdgeStartTrig(task, &sources, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(plugin().calls(), (std::vector<std::string>{
                                    "configureDigitalEdgeStartTrigger(task1,\"caf\xC3\xA9\",1)",
                                    "configureAnalogWindowStartTrigger(task1,\"\xC3\xBC\",1,1,0)",
                                    "configureDigitalPatternStartTrigger(task1,[\"l\xC3\xA0\"],\"\xC3\xB1\",1)",
                                    "configureAnalogMultiEdgeStartTrigger(task1,[\"\xC3\xA9t\xC3\xA9\"],[],[])",
                                }));
}

TEST_F(TriggerTest, EachExportRecordsItsInputsUnderItsOwnName)
{
    CallLogView::offer();
    const uint64_t task = createTask("trig");
    const std::vector<std::vector<ExpectedRecord>> inputs = {
        {{kKivParam, 0, "taskName", 1, 4, 79}},
        {{kKivParam, 0, "taskName", 1, 4, 79}},
        {{kKivParam, 0, "taskName", 1, 4, 79},
         {kKivParam, 1, "triggerSource", 1, 12, 79},
         {kKivParam, 2, "triggerEdge", 4, 4, 3}},
        {{kKivParam, 0, "taskName", 1, 4, 79},
         {kKivParam, 1, "triggerSource", 1, 5, 79},
         {kKivParam, 2, "triggerEdge", 4, 4, 3},
         {kKivParam, 3, "pretriggerSamples", 4, 4, 1}},
        {{kKivParam, 0, "taskName", 1, 4, 79},
         {kKivParam, 1, "triggerSource", 1, 13, 79},
         {kKivParam, 2, "triggerSlope", 4, 4, 3},
         {kKivParam, 3, "triggerLevel", 8, 8, 19}},
        {{kKivParam, 0, "taskName", 1, 4, 79},
         {kKivParam, 1, "triggerSource", 1, 9, 79},
         {kKivParam, 2, "triggerSlope", 4, 4, 3},
         {kKivParam, 3, "triggerLevel", 8, 8, 19},
         {kKivParam, 4, "pretriggerSamples", 4, 4, 1}},
        {{kKivParam, 0, "taskName", 1, 4, 79},
         {kKivParam, 1, "triggerSource", 1, 10, 79},
         {kKivParam, 2, "triggerWhen", 4, 4, 3},
         {kKivParam, 3, "windowTop", 8, 8, 19},
         {kKivParam, 4, "windowBottom", 8, 8, 19}},
        {{kKivParam, 0, "taskName", 1, 4, 79},
         {kKivParam, 1, "triggerSource", 1, 3, 79},
         {kKivParam, 2, "triggerWhen", 4, 4, 3},
         {kKivParam, 3, "windowTop", 8, 8, 19},
         {kKivParam, 4, "windowBottom", 8, 8, 19},
         {kKivParam, 5, "pretriggerSamples", 4, 4, 1}},
        {{kKivParam, 0, "taskName", 1, 4, 79},
         {kKivParam, 1, "triggerSources.size", 4, 4, 3},
         {kKivParam, 2, "triggerSources[0]", 1, 8, 79},
         {kKivParam, 3, "triggerSources[1]", 1, 10, 79},
         {kKivParam, 4, "triggerSlopeArray.size", 4, 4, 3},
         {kKivParam, 5, "triggerSlopeArray", 4, 8, 4},
         {kKivParam, 6, "triggerLevelArray.size", 4, 4, 3},
         {kKivParam, 7, "triggerLevelArray", 8, 16, 20}},
        {{kKivParam, 0, "taskName", 1, 4, 79},
         {kKivParam, 1, "triggerSources.size", 4, 4, 3},
         {kKivParam, 2, "triggerSources[0]", 1, 8, 79},
         {kKivParam, 3, "triggerSources[1]", 1, 10, 79},
         {kKivParam, 4, "triggerSlopeArray.size", 4, 4, 3},
         {kKivParam, 5, "triggerSlopeArray", 4, 4, 4},
         {kKivParam, 6, "triggerLevelArray.size", 4, 4, 3},
         {kKivParam, 7, "triggerLevelArray", 8, 8, 20},
         {kKivParam, 8, "pretriggerSamples", 4, 4, 1}},
        {{kKivParam, 0, "taskName", 1, 4, 79},
         {kKivParam, 1, "triggerSource", 1, 37, 79},
         {kKivParam, 2, "triggerPattern", 1, 5, 79},
         {kKivParam, 3, "triggerWhen", 4, 4, 3}},
        {{kKivParam, 0, "taskName", 1, 4, 79},
         {kKivParam, 1, "triggerSource", 1, 18, 79},
         {kKivParam, 2, "triggerPattern", 1, 7, 79},
         {kKivParam, 3, "triggerWhen", 4, 4, 3},
         {kKivParam, 4, "pretriggerSamples", 4, 4, 1}},
        {{kKivParam, 0, "taskName", 1, 4, 79},
         {kKivParam, 1, "absoluteTime.t1", 4, 4, 3},
         {kKivParam, 2, "absoluteTime.t2", 4, 4, 3},
         {kKivParam, 3, "absoluteTime.t3", 4, 4, 3},
         {kKivParam, 4, "absoluteTime.t4", 4, 4, 3},
         {kKivParam, 5, "timescale", 4, 8, 103}},
    };
    const std::vector<Export> exports = allExports();
    ASSERT_EQ(exports.size(), inputs.size());
    for (size_t i = 0; i < exports.size(); ++i) {
        SCOPED_TRACE(exports[i].name);
        EXPECT_EQ(exports[i].call(task, nullptr), 0);
        const auto records = CallLogView::lastCall();
        CallLogView::expect(records, recordsOfASuccess(inputs[i]));
        EXPECT_EQ(CallLogView::lastApiName(), exports[i].name);
        EXPECT_EQ(CallLogView::text(records[0]), "trig");
    }
}

TEST_F(TriggerTest, AMultiEdgeCallRecordsTheFirstFiveSourcesAndTheFirstEightNumbers)
{
    CallLogView::offer();
    const uint64_t task = createTask("trig");
    OtStringArray sources = arrays_.texts({"s0", "s1", nullptr, "s3", "s4", "s5", "s6"});
    const std::vector<int32_t> slopes = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(KexCfgAnlgMultiEdgeRefTrig(task, &sources, arrays_.i32(slopes), arrays_.f64({2.5}), 77, nullptr), 0);
    const auto records = CallLogView::lastCall();
    CallLogView::expect(records, recordsOfASuccess({
                                     {kKivParam, 0, "taskName", 1, 4, 79},
                                     {kKivParam, 1, "triggerSources.size", 4, 4, 3},
                                     {kKivParam, 2, "triggerSources[0]", 1, 2, 79},
                                     {kKivParam, 3, "triggerSources[1]", 1, 2, 79},
                                     {kKivParam, 4, "triggerSources[2]", 1, 0, 79},
                                     {kKivParam, 5, "triggerSources[3]", 1, 2, 79},
                                     {kKivParam, 6, "triggerSources[4]", 1, 2, 79},
                                     {kKivParam, 7, "triggerSlopeArray.size", 4, 4, 3},
                                     {kKivParam, 8, "triggerSlopeArray", 4, 32, 4},
                                     {kKivParam, 9, "triggerLevelArray.size", 4, 4, 3},
                                     {kKivParam, 10, "triggerLevelArray", 8, 8, 20},
                                     {kKivParam, 11, "pretriggerSamples", 4, 4, 1},
                                 }));
    EXPECT_EQ(CallLogView::value<int32_t>(records[1]), 7);
    EXPECT_EQ(CallLogView::text(records[2]), "s0");
    EXPECT_EQ(CallLogView::text(records[6]), "s4");
    EXPECT_EQ(CallLogView::value<int32_t>(records[7]), 9);
    EXPECT_EQ(CallLogView::value<int32_t>(records[8]), 1);
    EXPECT_EQ(CallLogView::value<int32_t>(records[8], 28), 8);
    EXPECT_EQ(CallLogView::value<double>(records[10]), 2.5);
    EXPECT_EQ(CallLogView::value<uint32_t>(records[11]), 77u);
}

TEST_F(TriggerTest, MissingArraysAndTimeMakeNoRecords)
{
    CallLogView::offer();
    const uint64_t task = createTask("trig");
    const ExpectedRecord taskName{kKivParam, 0, "taskName", 1, 4, 79};
    OtStringArray noSources = nullptr;
    EXPECT_EQ(KexCfgAnlgMultiEdgeRefTrig(task, &noSources, nullptr, nullptr, 5, nullptr), 0);
    CallLogView::expect(CallLogView::lastCall(),
                        recordsOfASuccess({taskName, {kKivParam, 1, "pretriggerSamples", 4, 4, 1}}));

    EXPECT_EQ(KexCfgAnlgMultiEdgeRefTrig(task, nullptr, nullptr, nullptr, 5, nullptr), kInvalidParameter);
    auto records = CallLogView::lastCall();
    ASSERT_EQ(records.size(), 6u);
    EXPECT_EQ(records[1].name, std::string("pretriggerSamples"));
    EXPECT_EQ(records[2].kind, kKivEndParams);

    EXPECT_EQ(KexCfgTimeStartTrig(task, nullptr, 3, nullptr), kNullPointer);
    records = CallLogView::lastCall();
    ASSERT_EQ(records.size(), 6u);
    EXPECT_EQ(records[1].name, std::string("timescale"));
    EXPECT_EQ(records[2].kind, kKivEndParams);
}

TEST_F(TriggerTest, TheTimeIsRecordedWordByWordAndTheTimescaleWithItsEnumeration)
{
    CallLogView::offer();
    const uint64_t task = createTask("trig");
    EXPECT_EQ(KexCfgTimeStartTrig(task, &time_, 14630, nullptr), 0);
    const auto records = CallLogView::lastCall();
    ASSERT_EQ(records.size(), 10u);
    EXPECT_EQ(CallLogView::value<uint32_t>(records[1]), 1u);
    EXPECT_EQ(CallLogView::value<uint32_t>(records[2]), 0x80000000u);
    EXPECT_EQ(CallLogView::value<uint32_t>(records[3]), 1700000000u);
    EXPECT_EQ(CallLogView::value<int32_t>(records[4]), 5);
    EXPECT_EQ(CallLogView::value<int32_t>(records[5]), kTimescaleEnumeration);
    EXPECT_EQ(CallLogView::value<int32_t>(records[5], 4), 14630);
}

} // namespace
