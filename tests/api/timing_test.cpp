// Sample timing through the exports: what reaches the plug-in, how lists of lines and terminals
// are split, the sample clock taken from a host waveform, and what the call log holds.

#include "callLogView.h"
#include "hostWaveforms.h"
#include "taskExports.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using testsupport::CallLogView;
using testsupport::ExpectedRecord;
using testsupport::WaveformCall;

constexpr int32_t kInvalidTask = -200088;
constexpr int32_t kInvalidParameter = -52005;
constexpr int32_t kInvalidDt = -200327;
constexpr int32_t kNoChannelsInTask = -200478;
constexpr int32_t kMalformedRange = -200498;
constexpr int32_t kTooManyNamesInRange = -200592;
constexpr int32_t kPluginError = -200077;
constexpr int32_t kPluginWarning = 200010;
constexpr uint64_t kUnknownTask = 0xDEAD0;

constexpr int32_t kContinuous = 10123;
constexpr int32_t kFinite = 10178;
constexpr int32_t kHardwareTimedSinglePoint = 12522;
constexpr int32_t kWdtRead = 1;

// What a waveform 0.25 s apart with 1000 samples sets, in order, in the finite mode.
const std::vector<std::string> kQuarterSecondClock = {
    "setTimingAttributeI32(task1,[],4935,10388)",
    "setTimingAttributeF64(task1,[],4932,4)",
    "setTimingAttributeU64(task1,[],4880,1000)",
    "setTimingAttributeI32(task1,[],4864,10178)",
};

// One call of an export on the task given, with the error handle given, and the plug-in entry
// that it reaches first.
struct TimingCall {
    const char* name;
    const char* entry;
    std::function<int32_t(uint64_t, OtString)> call;
};

class TimingTest : public testsupport::TaskExportTest {
protected:
    void TearDown() override
    {
        testsupport::expectAllGivenBack(waveforms_);
        TaskExportTest::TearDown();
    }

    // A host waveform of analog samples, dt seconds apart.
    OtWaveform* waveform(double dt, int32_t samples = 1000) const
    {
        static constexpr uint32_t kNoTime[4] = {};
        void* made = waveforms_.newWaveform(testsupport::kAnalog, samples);
        waveforms_.setTiming(made, kNoTime, dt);
        return static_cast<OtWaveform*>(made);
    }

    // Each export with arguments that the plug-in accepts; KexTimingUseWDT with this waveform.
    std::vector<TimingCall> everyExport(OtWaveform* hWaveform)
    {
        return {
            {"KexCfgSampClkTiming", "configureSampleClockTiming",
             [this](uint64_t t, OtString e) { return KexCfgSampClkTiming(t, text("PFI0"), 1e3, 1, 2, 3, e); }},
            {"KexCfgPipelinedSampClkTiming", "configurePipelinedSampleClockTiming",
             [this](uint64_t t, OtString e) { return KexCfgPipelinedSampClkTiming(t, text("PFI0"), 1e3, 1, 2, 3, e); }},
            {"KexCfgHandshakingTiming", "configureHandshakingTiming",
             [](uint64_t t, OtString e) { return KexCfgHandshakingTiming(t, 1, 2, e); }},
            {"KexCfgImplicitTiming", "configureImplicitTiming",
             [](uint64_t t, OtString e) { return KexCfgImplicitTiming(t, 1, 2, e); }},
            {"KexCfgChangeDetectionTiming", "configureChangeDetectionTiming",
             [this](uint64_t t, OtString e) {
                 return KexCfgChangeDetectionTiming(t, text("line0"), text("line1"), 1, 2, e);
             }},
            {"KexCfgBurstHandshakingTimingImportClock", "configureBurstHandshakingTimingImportClock",
             [this](uint64_t t, OtString e) {
                 return KexCfgBurstHandshakingTimingImportClock(t, 1, 2, 3.0, text("PFI0"), 4, 5, 6, e);
             }},
            {"KexCfgBurstHandshakingTimingExportClock", "configureBurstHandshakingTimingExportClock",
             [this](uint64_t t, OtString e) {
                 return KexCfgBurstHandshakingTimingExportClock(t, 1, 2, 3.0, text("PFI0"), 4, 5, 6, e);
             }},
            {"KexTimingUseWDT", "setTimingAttributeI32",
             [hWaveform](uint64_t t, OtString e) { return KexTimingUseWDT(t, kFinite, hWaveform, e); }},
        };
    }

    testsupport::HostWaveforms waveforms_{host_};
};

TEST_F(TimingTest, EachExportReachesItsEntryWithItsArgumentsUnchanged)
{
    const uint64_t task = createTask();
    const struct {
        const char* name;
        std::function<int32_t(OtString)> call;
        std::vector<std::string> lines;
    } cases[] = {
        {"KexCfgSampClkTiming",
         [&](OtString e) {
             return KexCfgSampClkTiming(task, text("  Dev1/PFI0 "), 1000.5, 10280, kFinite, 5000000000ull, e);
         },
         {"configureSampleClockTiming(task1,\"  Dev1/PFI0 \",1000.5,10280,10178,5000000000)"}},
        {"KexCfgPipelinedSampClkTiming",
         [&](OtString e) { return KexCfgPipelinedSampClkTiming(task, text(""), 2e6, 10171, 7, 0, e); },
         {"configurePipelinedSampleClockTiming(task1,\"\",2000000,10171,7,0)"}},
        {"KexCfgHandshakingTiming",
         [&](OtString e) { return KexCfgHandshakingTiming(task, kFinite, 1ull << 40, e); },
         {"configureHandshakingTiming(task1,10178,1099511627776)"}},
        {"KexCfgImplicitTiming",
         [&](OtString e) { return KexCfgImplicitTiming(task, -3, 12, e); },
         {"configureImplicitTiming(task1,-3,12)"}},
        {"KexCfgChangeDetectionTiming",
         [&](OtString e) {
             return KexCfgChangeDetectionTiming(task, text("Dev1/port0/line0:2, Dev1/port0/line7"), text(""),
                                                kContinuous, 100, e);
         },
         {"configureChangeDetectionTiming(task1,[\"Dev1/port0/line0\",\"Dev1/port0/line1\",\"Dev1/port0/line2\","
          "\"Dev1/port0/line7\"],[],10123,100)"}},
        {"KexCfgBurstHandshakingTimingImportClock",
         [&](OtString e) {
             return KexCfgBurstHandshakingTimingImportClock(task, kFinite, 50, 2.5e7, text(" PFI1,PFI2"), 10171, 10208,
                                                            10192, e);
         },
         {"configureBurstHandshakingTimingImportClock(task1,10178,50,25000000,\" PFI1,PFI2\",10171,10208,10192)"}},
        {"KexCfgBurstHandshakingTimingExportClock",
         [&](OtString e) {
             return KexCfgBurstHandshakingTimingExportClock(task, kContinuous, 0, 1.25, text("PFI2 ,\tPFI3"), 10192,
                                                            10209, -1, e);
         },
         {"configureBurstHandshakingTimingExportClock(task1,10123,0,1.25,[\"PFI2\",\"PFI3\"],10192,10209,-1)"}},
        {"KexTimingUseWDT", [&](OtString e) { return KexTimingUseWDT(task, kFinite, waveform(0.25), e); },
         kQuarterSecondClock},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        plugin().reset();
        OtString errorInfo = text("untouched");
        EXPECT_EQ(c.call(errorInfo), 0);
        EXPECT_EQ(plugin().calls(), c.lines);
        EXPECT_EQ(textOf(errorInfo), "untouched");
    }
}

TEST_F(TimingTest, TextsAreConvertedFromTheHostsCodePage)
{
    if (GetACP() != 1252) GTEST_SKIP() << "needs code page 1252";
    const uint64_t task = createTask();
    EXPECT_EQ(KexCfgSampClkTiming(task, text("PFI\xE9"), 1.0, 1, 2, 3, nullptr), 0);
    EXPECT_EQ(KexCfgChangeDetectionTiming(task,
                                          text("l\xE9"
                                               "0:1"),
                                          text("\xB5"), 1, 2, nullptr),
              0);
    EXPECT_EQ(plugin().calls(), (std::vector<std::string>{
                                    "configureSampleClockTiming(task1,\"PFI\xC3\xA9\",1,1,2,3)",
                                    "configureChangeDetectionTiming(task1,[\"l\xC3\xA9"
                                    "0\",\"l\xC3\xA9"
                                    "1\"],"
                                    "[\"\xC2\xB5\"],1,2)",
                                }));
}

TEST_F(TimingTest, AnUnknownTaskIsReportedBeforeAnyTextOrWaveformIsRead)
{
    createTask();
    // A null waveform: the lookup's error comes before KexTimingUseWDT looks at it.
    for (const TimingCall& c : everyExport(nullptr)) {
        SCOPED_TRACE(c.name);
        OtString errorInfo = text("");
        EXPECT_EQ(c.call(kUnknownTask, errorInfo), kInvalidTask);
        EXPECT_TRUE(holdsErrorText(errorInfo));
    }
    EXPECT_EQ(KexTimingUseWDT(kUnknownTask, kFinite, waveform(0.25), nullptr), kInvalidTask);
    EXPECT_EQ(waveforms_.calls(WaveformCall::accessSamples), 0);
    EXPECT_TRUE(plugin().calls().empty());
}

TEST_F(TimingTest, ThePluginsErrorReachesTheHostAndItsWarningComesBackWithoutText)
{
    const uint64_t task = createTask();
    for (const TimingCall& c : everyExport(waveform(0.25))) {
        SCOPED_TRACE(c.name);
        plugin().reset();
        plugin().fail(c.entry, kPluginError);
        OtString errorInfo = text("");
        EXPECT_EQ(c.call(task, errorInfo), kPluginError);
        EXPECT_TRUE(holdsErrorText(errorInfo));

        plugin().fail(c.entry, kPluginWarning);
        OtString untouched = text("untouched");
        EXPECT_EQ(c.call(task, untouched), kPluginWarning);
        EXPECT_EQ(textOf(untouched), "untouched");
    }
}

TEST_F(TimingTest, ARefusedListConfiguresNothing)
{
    const uint64_t task = createTask();
    const struct {
        const char* name;
        std::function<int32_t(OtString)> call;
        int32_t code;
    } cases[] = {
        {"rising edges",
         [&](OtString e) { return KexCfgChangeDetectionTiming(task, text("line0:20000"), text("line1"), 1, 2, e); },
         kTooManyNamesInRange},
        {"falling edges",
         [&](OtString e) { return KexCfgChangeDetectionTiming(task, text("line0"), text("line1:dev3"), 1, 2, e); },
         kMalformedRange},
        {"output terminals",
         [&](OtString e) {
             return KexCfgBurstHandshakingTimingExportClock(task, 1, 2, 3.0, text("PFI0, PFI1:3x"), 4, 5, 6, e);
         },
         kMalformedRange},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OtString errorInfo = text("");
        EXPECT_EQ(c.call(errorInfo), c.code);
        EXPECT_TRUE(holdsErrorText(errorInfo));
    }
    EXPECT_TRUE(plugin().calls().empty());
}

TEST_F(TimingTest, TheWaveformIsReadOnceForItsSpacingAndGivenBack)
{
    const uint64_t task = createTask();
    EXPECT_EQ(KexTimingUseWDT(task, 4, waveform(0.125, 3), nullptr), 0);
    EXPECT_EQ(plugin().calls(), (std::vector<std::string>{
                                    "setTimingAttributeI32(task1,[],4935,10388)",
                                    "setTimingAttributeF64(task1,[],4932,8)",
                                    "setTimingAttributeU64(task1,[],4880,3)",
                                    "setTimingAttributeI32(task1,[],4864,4)",
                                }));
    EXPECT_EQ(waveforms_.calls(WaveformCall::accessSamples), 1);
    EXPECT_EQ(waveforms_.calls(WaveformCall::unaccessSamples), 1);
    EXPECT_EQ(waveforms_.lastAccessMode(), kWdtRead);
}

TEST_F(TimingTest, ASpacingThatIsNotPositiveSetsNoAttribute)
{
    const uint64_t task = createTask();
    const struct {
        const char* name;
        double dt;
        int32_t accessResult;
    } cases[] = {
        {"zero", 0.0, 0},
        {"negative", -0.5, 0},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), 0},
        {"zero after the host's warning", 0.0, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OtWaveform* const hWaveform = waveform(c.dt);
        if (c.accessResult != 0) waveforms_.fail(WaveformCall::accessSamples, 1, c.accessResult);
        OtString errorInfo = text("");
        EXPECT_EQ(KexTimingUseWDT(task, kFinite, hWaveform, errorInfo), kInvalidDt);
        EXPECT_TRUE(holdsErrorText(errorInfo));
    }
    EXPECT_TRUE(plugin().calls().empty());
    EXPECT_EQ(waveforms_.calls(WaveformCall::unaccessSamples), waveforms_.calls(WaveformCall::accessSamples));
}

TEST_F(TimingTest, ANullWaveformIsAnInvalidParameterThatReachesNoPlugin)
{
    const uint64_t task = createTask();
    OtString errorInfo = text("");
    EXPECT_EQ(KexTimingUseWDT(task, kFinite, nullptr, errorInfo), kInvalidParameter);
    EXPECT_TRUE(holdsErrorText(errorInfo));
    EXPECT_TRUE(plugin().calls().empty());
}

TEST_F(TimingTest, TheHostsAccessResultIsMergedAndARefusedAccessIsNotGivenBack)
{
    const uint64_t task = createTask();
    waveforms_.fail(WaveformCall::accessSamples, 1, -7);
    OtString errorInfo = text("");
    EXPECT_EQ(KexTimingUseWDT(task, kFinite, waveform(0.25), errorInfo), -7);
    EXPECT_TRUE(holdsErrorText(errorInfo));
    EXPECT_TRUE(plugin().calls().empty());
    EXPECT_EQ(waveforms_.calls(WaveformCall::unaccessSamples), 0);

    // A warning still gives the spacing, and is what the call returns.
    waveforms_.fail(WaveformCall::accessSamples, 1, 7);
    OtString untouched = text("untouched");
    EXPECT_EQ(KexTimingUseWDT(task, kFinite, waveform(0.25), untouched), 7);
    EXPECT_EQ(plugin().calls(), kQuarterSecondClock);
    EXPECT_EQ(textOf(untouched), "untouched");
    EXPECT_EQ(waveforms_.calls(WaveformCall::unaccessSamples), 1);
}

TEST_F(TimingTest, AFailedAttributeLeavesTheLaterOnesUnset)
{
    const uint64_t task = createTask();
    plugin().fail("setTimingAttributeF64", kPluginError);
    EXPECT_EQ(KexTimingUseWDT(task, kFinite, waveform(0.25), nullptr), kPluginError);
    EXPECT_EQ(plugin().calls(), (std::vector<std::string>{kQuarterSecondClock[0], kQuarterSecondClock[1]}));
}

TEST_F(TimingTest, ATaskWithoutChannelsTakesNoWaveformTiming)
{
    const uint64_t task = createTask("empty", "");
    OtString errorInfo = text("");
    EXPECT_EQ(KexTimingUseWDT(task, kFinite, waveform(0.25), errorInfo), kNoChannelsInTask);
    EXPECT_TRUE(holdsErrorText(errorInfo));
    EXPECT_TRUE(plugin().calls().empty());
}

// The inputs of each form of call as the log receives them: after "taskName", before the end.
TEST_F(TimingTest, EachExportIsRecordedUnderItsNameWithItsInputs)
{
    CallLogView::offer();
    const uint64_t task = createTask("timed");
    const std::vector<ExpectedRecord> sampleClock = {
        {kKivParam, 1, "source", 1, 4, 79},
        {kKivParam, 2, "rate", 8, 8, 19},
        {kKivParam, 3, "activeEdge", 4, 4, 3},
        {kKivParam, 4, "sampleMode", 4, 4, 3},
        {kKivParam, 5, "samplesPerChannel", 8, 8, 95},
    };
    const std::vector<ExpectedRecord> sampleMode = {
        {kKivParam, 1, "sampleMode", 4, 4, 3},
        {kKivParam, 2, "samplesPerChannel", 8, 8, 95},
    };
    const std::vector<ExpectedRecord> changeDetection = {
        {kKivParam, 1, "risingEdgeChan", 1, 5, 79},
        {kKivParam, 2, "fallingEdgeChan", 1, 5, 79},
        {kKivParam, 3, "sampleMode", 4, 4, 3},
        {kKivParam, 4, "samplesPerChannel", 8, 8, 95},
    };
    const auto burst = [](const char* terminal, const char* clockEdge) {
        return std::vector<ExpectedRecord>{
            {kKivParam, 1, "sampleMode", 4, 4, 3},
            {kKivParam, 2, "samplesPerChannel", 8, 8, 95},
            {kKivParam, 3, "rate", 8, 8, 19},
            {kKivParam, 4, terminal, 1, 4, 79},
            {kKivParam, 5, clockEdge, 4, 4, 3},
            {kKivParam, 6, "pauseWhen", 4, 4, 3},
            {kKivParam, 7, "readyForTransferEventActiveLevel", 4, 4, 3},
        };
    };
    const std::vector<ExpectedRecord> waveformTiming = {
        {kKivParam, 1, "acquisitionMode", 1, 6, 79},
        {kKivParam, 2, "hWaveform.Deltax", 8, 8, 81},
        {kKivParam, 3, "hWaveform.Samples", 4, 4, 3},
    };
    const std::vector<std::vector<ExpectedRecord>> inputs = {
        sampleClock,
        sampleClock,
        sampleMode,
        sampleMode,
        changeDetection,
        burst("source", "activeEdge"),
        burst("sampleClockOutputTerm", "sampleClockPulsePolarity"),
        waveformTiming,
    };
    const std::vector<TimingCall> calls = everyExport(waveform(0.25));
    ASSERT_EQ(calls.size(), inputs.size());
    for (size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(calls[i].name);
        ASSERT_EQ(calls[i].call(task, nullptr), 0);
        EXPECT_EQ(CallLogView::lastApiName(), calls[i].name);
        const auto records = CallLogView::lastCall();
        const size_t count = inputs[i].size();
        ASSERT_EQ(records.size(), count + 5);
        EXPECT_EQ(CallLogView::text(records[0]), "timed");
        std::vector<ExpectedRecord> expected = {{kKivParam, 0, "taskName", 1, 5, 79}};
        expected.insert(expected.end(), inputs[i].begin(), inputs[i].end());
        expected.push_back({kKivEndParams, uint32_t(count + 1), "", 0, 0, 0});
        expected.push_back({kKivReturn, 0, "extendedErrorInfoForKiv", 1, 0, 79});
        expected.push_back({kKivFunctionReturn, 1, "", 4, 4, 23});
        expected.push_back({kKivEndReturns, 2, "", 0, 0, 0});
        CallLogView::expect(records, expected);
    }
}

TEST_F(TimingTest, TheLoggedValuesAreThoseOfTheCall)
{
    CallLogView::offer();
    const uint64_t task = createTask();
    ASSERT_EQ(KexCfgSampClkTiming(task, text("PFI7"), 1.5e6, 10280, kFinite, 1ull << 40, nullptr), 0);
    auto records = CallLogView::lastCall();
    ASSERT_EQ(records.size(), 10u);
    EXPECT_EQ(CallLogView::text(records[1]), "PFI7");
    EXPECT_EQ(CallLogView::value<double>(records[2]), 1.5e6);
    EXPECT_EQ(CallLogView::value<int32_t>(records[3]), 10280);
    EXPECT_EQ(CallLogView::value<int32_t>(records[4]), kFinite);
    EXPECT_EQ(CallLogView::value<uint64_t>(records[5]), 1ull << 40);

    ASSERT_EQ(KexTimingUseWDT(task, kFinite, waveform(0.25, 321), nullptr), 0);
    records = CallLogView::lastCall();
    ASSERT_EQ(records.size(), 8u);
    EXPECT_EQ(CallLogView::value<double>(records[2]), 0.25);
    EXPECT_EQ(CallLogView::value<int32_t>(records[3]), 321);
}

TEST_F(TimingTest, TheSampleModeIsLoggedByNameAndPassedByValue)
{
    CallLogView::offer();
    const uint64_t task = createTask();
    const struct {
        int32_t mode;
        const char* name;
    } cases[] = {
        {kContinuous, "Continuous"},
        {kFinite, "Finite"},
        {kHardwareTimedSinglePoint, "HWTimedSinglePoint"},
        {4, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        plugin().reset();
        ASSERT_EQ(KexTimingUseWDT(task, c.mode, waveform(0.25), nullptr), 0);
        const auto records = CallLogView::lastCall();
        ASSERT_GE(records.size(), 2u);
        EXPECT_EQ(records[1].name, std::string("acquisitionMode"));
        EXPECT_EQ(records[1].byteCount, std::string(c.name).size());
        EXPECT_EQ(CallLogView::text(records[1]), c.name);
        EXPECT_EQ(plugin().calls().back(), "setTimingAttributeI32(task1,[],4864," + std::to_string(c.mode) + ")");
    }
}

TEST_F(TimingTest, NoWaveformRecordsWithoutAGrantedAccess)
{
    CallLogView::offer();
    const uint64_t task = createTask("timed");
    const std::vector<ExpectedRecord> withoutWaveform = {
        {kKivParam, 0, "taskName", 1, 5, 79},
        {kKivParam, 1, "acquisitionMode", 1, 6, 79},
        {kKivEndParams, 2, "", 0, 0, 0},
    };
    const auto inputsOfLastCall = [&] {
        std::vector<KivRecord> records = CallLogView::lastCall();
        records.resize(std::min<size_t>(records.size(), withoutWaveform.size()));
        return records;
    };

    EXPECT_EQ(KexTimingUseWDT(task, kFinite, nullptr, nullptr), kInvalidParameter);
    CallLogView::expect(inputsOfLastCall(), withoutWaveform);

    // The log's own access is refused; the call's access works, so the timing is still set.
    waveforms_.fail(WaveformCall::accessSamples, 1, -7);
    EXPECT_EQ(KexTimingUseWDT(task, kFinite, waveform(0.25), nullptr), 0);
    CallLogView::expect(inputsOfLastCall(), withoutWaveform);
    EXPECT_EQ(plugin().calls(), kQuarterSecondClock);
}

} // namespace
