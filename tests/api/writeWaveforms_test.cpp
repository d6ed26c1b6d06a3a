// The waveform writes through the DLL: each export hands its entry the host's waveforms, a
// waveform per channel, under the host's abort button, and records them among its inputs; the
// checks that stop a write before anything is registered or reaches the plug-in; the early ends
// of the frame; and the log's own care with what the host lends it.

#include "callLogView.h"
#include "hostSessions.h"
#include "hostWaveforms.h"
#include "sampleTable.h"
#include "taskExports.h"
#include "zuotai_tt_mbcs/samples.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <ostream>
#include <regex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using testsupport::CallLogView;
using testsupport::ExpectedRecord;
using testsupport::kAnalog;
using testsupport::kDigital;
using testsupport::WaveformCall;

constexpr int32_t kInvalidTask = -200088;
constexpr int32_t kInvalidParameter = -52005;
constexpr int32_t kAbortRegistrationRefused = -50405;
constexpr int32_t kNoPluginTask = -200478;
constexpr int32_t kAnalogWaveformExpected = -200095;
constexpr int32_t kDigitalWaveformExpected = -200094;
constexpr int32_t kInconsistentNumSamples = -200103;
constexpr int32_t kInconsistentDt = -209824;
constexpr int32_t kMultipleSamples = -200673;
constexpr uint64_t kUnknownTask = 0xDEAD0;
constexpr const char* kTaskName = "WfmWriter";
constexpr int32_t kRefused = -1;

constexpr int32_t kTypeU32 = 1;
constexpr int32_t kTypeU8Array = 10;
constexpr int32_t kTypeF64 = 19;
constexpr int32_t kTypeF64Array = 20;
constexpr int32_t kTypeBool = 21;
constexpr int32_t kTypeFunctionStatus = 23;
constexpr int32_t kTypeText = 79;
constexpr int32_t kTypeDeltaX = 81;

constexpr double kTimeout = 2.5;
// Not 1, so that the entry's 1 shows the conversion; the log keeps the 2.
constexpr uint8_t kAutoStart = 2;
// Above 32 bits, so that the host's count shows which half it received.
constexpr int64_t kPluginCount = (int64_t{5} << 32) | 7;
constexpr int32_t kHostCount = 7;
constexpr double kDt = 0.001;
constexpr int32_t kLines = 2;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

constexpr const char* kDtQuery = "getTimingAttributeBool";
// The query as the writes make it: the whole task, the attribute that switches the dt check on.
constexpr const char* kDtQueryLine = "getTimingAttributeBool(task1,[],12540)";

using WaveformWriteFn = int32_t (*)(uint64_t task, double timeout, uint8_t autoStart, OtWaves* data,
                                    int32_t* numSamplesWritten, OtString errorInfo);

struct WaveformWrite {
    const char* name;
    WaveformWriteFn write;
    const char* entry;
    // The entry's line for two waveforms of `samples` samples each (of 2 lines when digital),
    // element k of waveform c holding c * 10 + k + 1, as the plug-in sees them.
    const char* line;
    int32_t kind;
    int32_t samples;
};

const WaveformWrite kWrites[] = {
    {"KexWriteNChanNSamp1DWfm", KexWriteNChanNSamp1DWfm, "writeScaledVectorF64",
     "writeScaledVectorF64(task1,10102,{2x3:1,2,3},{2,0},1,2.5)", kAnalog, 3},
    {"KexWriteNChanNSamp1DDigWfm", KexWriteNChanNSamp1DDigWfm, "writeDigitalWaveformVectorU8",
     "writeDigitalWaveformVectorU8(task1,10153,{2x3x2:1,2,3,4,5,6},{2,0},1,2.5)", kDigital, 3},
    {"KexWriteNChan1Samp1DDigWfm", KexWriteNChan1Samp1DDigWfm, "writeDigitalWaveformVectorU8",
     "writeDigitalWaveformVectorU8(task1,10153,{2x1x2:1,2},{2,0},1,2.5)", kDigital, 1},
    {"KexWriteNChan1Samp1DWfm", KexWriteNChan1Samp1DWfm, "writeScaledVectorF64",
     "writeScaledVectorF64(task1,10102,{2x1:1},{2,0},1,2.5)", kAnalog, 1},
};

void PrintTo(const WaveformWrite& c, std::ostream* os)
{
    *os << c.name;
}

const WaveformWrite& writeOf(const char* name)
{
    for (const WaveformWrite& w : kWrites) {
        if (std::string(w.name) == name) return w;
    }
    throw std::invalid_argument(name);
}

// The records of one waveform of an array among the inputs: its dt, then its first samples, a
// byte a sample when digital.
std::vector<ExpectedRecord> waveformRecords(uint32_t waveform, uint32_t index, int32_t kind, uint64_t dataBytes)
{
    const std::string name = "waveformArray[" + std::to_string(waveform) + "]";
    const bool analog = kind == kAnalog;
    return {
        {kKivParam, index, name + ".DeltaX", 8, 8, kTypeDeltaX},
        {kKivParam, index + 1, name + ".data", analog ? 8u : 1u, dataBytes, analog ? kTypeF64Array : kTypeU8Array},
    };
}

// What the log reads of a block of so many samples for a write of the kind.
uint64_t recordedBytes(int32_t writeKind, int32_t samples)
{
    const auto shown = static_cast<uint64_t>(std::min(samples, 8));
    return writeKind == kAnalog ? shown * 8 : shown;
}

// A waveform as a row describes it.
struct Waveform {
    int32_t kind;
    int32_t samples;
    double dt = kDt;
    int32_t lines = kLines;
};

// The task's answer to the dt query: no, yes, or yes with an error.
enum class DtCheck : uint8_t { off, on, queryFails };

// A host array of these waveforms, element k of waveform c holding c * 10 + k + 1 (a byte a line
// of each sample when digital).
OtWaves* waves(const testsupport::HostWaveforms& waveforms, const testsupport::HostRuntime& host,
               const std::vector<Waveform>& items)
{
    void* const array = waveforms.newWaves(kAnalog, static_cast<int32_t>(items.size()));
    for (size_t c = 0; c < items.size(); ++c) {
        const Waveform& w = items[c];
        const bool analog = w.kind == kAnalog;
        void* const made = waveforms.newWaveform(w.kind, w.samples, analog ? 0 : w.lines);
        const testsupport::WaveformState state = waveforms.state(made);
        const int32_t elements = analog ? w.samples : w.samples * w.lines;
        for (int32_t k = 0; k < elements; ++k) {
            const auto value = static_cast<int32_t>(c * 10) + k + 1;
            if (analog) {
                static_cast<double*>(state.data)[k] = value;
            } else {
                static_cast<uint8_t*>(state.data)[k] = static_cast<uint8_t>(value);
            }
        }
        const uint32_t t0[4] = {0, 0, 3, 0};
        waveforms.setTiming(made, t0, w.dt);
        host.entry<void(void*, int32_t, void*)>("StandinSetWavesItem")(array, static_cast<int32_t>(c), made);
    }
    return static_cast<OtWaves*>(array);
}

OtWaves* waves(const testsupport::HostWaveforms& waveforms, const testsupport::HostRuntime& host, int32_t kind,
               int32_t count, int32_t samples)
{
    return waves(waveforms, host, std::vector<Waveform>(static_cast<size_t>(count), {kind, samples}));
}

void answerDtQuery(testsupport::PluginStandin& plugin, DtCheck check)
{
    plugin.setResult(kDtQuery, check == DtCheck::off ? 0 : 1);
    if (check == DtCheck::queryFails) plugin.fail(kDtQuery, kNoPluginTask);
}

class WaveformWriteTest : public testsupport::TaskExportTest {
protected:
    void SetUp() override
    {
        CallLogView::offer();
        TaskExportTest::SetUp();
    }
    // Every waveform reference and sample lock went back exactly once.
    void TearDown() override
    {
        testsupport::expectWaveformsGivenBack(waveforms_);
        TaskExportTest::TearDown();
    }

    OtWaves* waves(const std::vector<Waveform>& items) const { return ::waves(waveforms_, host_, items); }
    OtWaves* waves(int32_t kind, int32_t count, int32_t samples) const
    {
        return ::waves(waveforms_, host_, kind, count, samples);
    }
    void* item(OtWaves* array, int32_t index) const { return waveforms_.item(array, index); }

    void answerDtQuery(DtCheck check) { ::answerDtQuery(plugin(), check); }

    std::string cleanupLog() const
    {
        const std::string log = testsupport::sessionLog(host_);
        std::string calls;
        for (size_t at = log.find("RTSetCleanupProc"); at != std::string::npos; at = log.find("RTSetCleanupProc", at)) {
            const size_t end = log.find('\n', at);
            calls += log.substr(at, end - at + 1);
            at = end;
        }
        return calls;
    }
    static std::string registrationAndRemoval(uint64_t task)
    {
        return "RTSetCleanupProc(" + testsupport::procedureText(&KexAbortTaskFromOTAbortButton) + "|" +
               std::to_string(task) + "|6)\nRTSetCleanupProc(null|0|6)\n";
    }
    // The plug-in's record with addresses left out.
    std::vector<std::string> pluginCalls()
    {
        std::vector<std::string> lines = plugin().calls();
        for (std::string& line : lines) line = std::regex_replace(line, std::regex("@[0-9a-f]+"), "@");
        return lines;
    }
    // The inputs of the last call after taskName, timeout and autoStart, up to their end.
    static std::vector<KivRecord> waveformInputsOfLastCall()
    {
        std::vector<KivRecord> records = CallLogView::lastCall();
        size_t end = 0;
        while (end < records.size() && records[end].kind != kKivEndParams) ++end;
        if (end < 3) return {};
        return {records.begin() + 3, records.begin() + static_cast<std::ptrdiff_t>(end)};
    }

    testsupport::HostWaveforms waveforms_{host_};
};

class WaveformWriteTable : public WaveformWriteTest, public testing::WithParamInterface<WaveformWrite> {};

void writeWaveforms(testsupport::SampleExportTable& t, const WaveformWrite& w)
{
    const uint64_t task = t.createTask(kTaskName);
    answerDtQuery(t.plugin(), DtCheck::on);
    t.plugin().setResult(w.entry, kPluginCount);
    OtWaves* const data = waves(t.waveforms_, t.host_, w.kind, 2, w.samples);
    int32_t written = -1;

    EXPECT_EQ(w.write(task, kTimeout, kAutoStart, data, &written, t.text("")), 0);

    EXPECT_EQ(written, kHostCount);
    EXPECT_EQ(t.pluginCalls(), (std::vector<std::string>{kDtQueryLine, w.line}));
    EXPECT_EQ(t.cleanupLog(), t.registrationAndRemoval(task));
    EXPECT_GT(t.host_.entry<int64_t()>("StandinSampleLocksAtLastCleanupCall")(), 0)
        << "the waveforms go back only once the abort button is removed";

    EXPECT_EQ(CallLogView::lastApiName(), w.name);
    const std::vector<KivRecord> records = CallLogView::lastCall();
    std::vector<ExpectedRecord> expected = {
        {kKivParam, 0, "taskName", 1, std::strlen(kTaskName), kTypeText},
        {kKivParam, 1, "timeout", 8, 8, kTypeF64},
        {kKivParam, 2, "autoStart", 1, 1, kTypeBool},
    };
    for (uint32_t c = 0; c < 2; ++c) {
        for (ExpectedRecord& one : waveformRecords(c, 3 + 2 * c, w.kind, recordedBytes(w.kind, w.samples))) {
            expected.push_back(one);
        }
    }
    expected.insert(expected.end(), {
                                        {kKivEndParams, 7, "", 0, 0, 0},
                                        {kKivReturn, 0, "*numSamplesWritten", 4, 4, kTypeU32},
                                        {kKivReturn, 1, "extendedErrorInfoForKiv", 1, 0, kTypeText},
                                        {kKivFunctionReturn, 2, "", 4, 4, kTypeFunctionStatus},
                                        {kKivEndReturns, 3, "", 0, 0, 0},
                                    });
    CallLogView::expect(records, expected);
    ASSERT_EQ(records.size(), expected.size());
    EXPECT_EQ(CallLogView::text(records[0]), kTaskName);
    EXPECT_EQ(CallLogView::value<double>(records[1]), kTimeout);
    EXPECT_EQ(CallLogView::value<uint8_t>(records[2]), kAutoStart);
    for (int32_t c = 0; c < 2; ++c) {
        const testsupport::WaveformState state = t.waveforms_.state(t.waveforms_.item(data, c));
        const KivRecord& samples = records[4 + 2 * c];
        EXPECT_EQ(CallLogView::value<double>(records[3 + 2 * c]), kDt);
        EXPECT_EQ(std::memcmp(samples.data, state.data, samples.byteCount), 0) << "waveform " << c;
    }
    EXPECT_EQ(CallLogView::value<int32_t>(records[8]), kHostCount);
    EXPECT_EQ(records[10].flag, 1);
}

// An array without waveforms passes the checks, also the one-sample check, and reaches the
// plug-in as no channels; an auto-start flag of 0 reaches it as 0.
TEST_P(WaveformWriteTable, AnEmptyArrayReachesTheEntryAsNoChannels)
{
    const WaveformWrite& w = GetParam();
    int32_t written = -1;

    EXPECT_EQ(w.write(createTask(kTaskName), kTimeout, 0, waves(w.kind, 0, 0), &written, text("")), 0);

    const std::string noChannels = w.kind == kAnalog ? "{0x0:}" : "{0x0x0:}";
    EXPECT_EQ(plugin().callsTo(w.entry),
              std::vector<std::string>{std::string(w.entry) + "(task1," + (w.kind == kAnalog ? "10102," : "10153,") +
                                       noChannels + ",{2,0},0,2.5)"});
    EXPECT_EQ(written, 0);
    EXPECT_TRUE(waveformInputsOfLastCall().empty());
}

// A null array is refused once the dt is asked for, before any registration; a null count
// location before the task is looked up, and the returns then leave it out instead of reading it.
TEST_P(WaveformWriteTable, NullArraysAndNullCountLocationsAreRefused)
{
    const WaveformWrite& w = GetParam();
    const uint64_t task = createTask(kTaskName);
    int32_t written = -1;
    OtString errorInfo = text("");

    EXPECT_EQ(w.write(task, kTimeout, 1, nullptr, &written, errorInfo), kInvalidParameter);

    EXPECT_EQ(written, 0);
    EXPECT_TRUE(holdsErrorText(errorInfo));
    EXPECT_EQ(pluginCalls(), std::vector<std::string>{kDtQueryLine});
    EXPECT_EQ(cleanupLog(), "");
    EXPECT_TRUE(waveformInputsOfLastCall().empty());

    plugin().reset();
    errorInfo = text("");
    EXPECT_EQ(w.write(task, kTimeout, 1, waves(w.kind, 2, w.samples), nullptr, errorInfo), kInvalidParameter);

    EXPECT_TRUE(holdsErrorText(errorInfo));
    EXPECT_TRUE(plugin().calls().empty());
    EXPECT_EQ(cleanupLog(), "");
    EXPECT_EQ(waveformInputsOfLastCall().size(), 4u);
    const std::vector<KivRecord> records = CallLogView::lastCall();
    ASSERT_GE(records.size(), 3u);
    const std::vector<KivRecord> returns(records.end() - 3, records.end());
    CallLogView::expect(returns, {
                                     {kKivReturn, 0, "extendedErrorInfoForKiv", 1, returns[0].byteCount, kTypeText},
                                     {kKivFunctionReturn, 1, "", 4, 4, kTypeFunctionStatus},
                                     {kKivEndReturns, 2, "", 0, 0, 0},
                                 });
    EXPECT_EQ(CallLogView::value<int32_t>(returns[1]), kInvalidParameter);
}

INSTANTIATE_TEST_SUITE_P(Exports, WaveformWriteTable, testing::ValuesIn(kWrites),
                         [](const testing::TestParamInfo<WaveformWrite>& info) {
                             return std::string(info.param.name);
                         });

// What the checks make of the waveforms. A write they stop registers nothing, reaches no write
// entry and leaves the host a count of 0, with the inputs recorded all the same.
struct Check {
    const char* name;
    const char* write;
    std::vector<Waveform> waveforms;
    DtCheck dtCheck;
    int32_t code;
};

const Check kChecks[] = {
    {"CountsDiffer",
     "KexWriteNChanNSamp1DWfm",
     {{kAnalog, 1000}, {kAnalog, 999}, {kAnalog, 1000}},
     DtCheck::off,
     kInconsistentNumSamples},
    {"DtsDifferWithTheCheckOn",
     "KexWriteNChanNSamp1DWfm",
     {{kAnalog, 3, 0.001}, {kAnalog, 3, 0.0011}},
     DtCheck::on,
     kInconsistentDt},
    {"DtsDifferWithTheCheckOff",
     "KexWriteNChanNSamp1DWfm",
     {{kAnalog, 3, 0.001}, {kAnalog, 3, 0.0011}},
     DtCheck::off,
     0},
    {"DtsDifferAndTheQueryFails",
     "KexWriteNChanNSamp1DWfm",
     {{kAnalog, 3, 0.001}, {kAnalog, 3, 0.0011}},
     DtCheck::queryFails,
     0},
    {"DtsWithinTheAbsoluteTolerance",
     "KexWriteNChanNSamp1DWfm",
     {{kAnalog, 3, 0.001}, {kAnalog, 3, 0.0010000001}},
     DtCheck::on,
     0},
    {"DtsWithinTheRelativeTolerance",
     "KexWriteNChanNSamp1DWfm",
     {{kAnalog, 3, 1000}, {kAnalog, 3, 1000.00005}},
     DtCheck::on,
     0},
    {"DtsBeyondTheRelativeTolerance",
     "KexWriteNChanNSamp1DWfm",
     {{kAnalog, 3, 1000}, {kAnalog, 3, 1000.001}},
     DtCheck::on,
     kInconsistentDt},
    {"FirstDtNaN", "KexWriteNChanNSamp1DWfm", {{kAnalog, 3, kNaN}, {kAnalog, 3, 0.001}}, DtCheck::on, kInconsistentDt},
    {"LaterDtNaN",
     "KexWriteNChanNSamp1DDigWfm",
     {{kDigital, 3, 0.001}, {kDigital, 3, kNaN}},
     DtCheck::on,
     kInconsistentDt},
    {"OnlyWaveformOfNaNDt", "KexWriteNChanNSamp1DWfm", {{kAnalog, 3, kNaN}}, DtCheck::on, 0},
    {"CountReportedBeforeDt",
     "KexWriteNChanNSamp1DWfm",
     {{kAnalog, 3, 0.001}, {kAnalog, 2, 0.5}},
     DtCheck::on,
     kInconsistentNumSamples},
    {"DigitalFirstInAnAnalogWrite",
     "KexWriteNChanNSamp1DWfm",
     {{kDigital, 3}, {kAnalog, 3}},
     DtCheck::off,
     kAnalogWaveformExpected},
    {"DigitalLaterInAnAnalogWrite",
     "KexWriteNChan1Samp1DWfm",
     {{kAnalog, 1}, {kDigital, 1}},
     DtCheck::off,
     kAnalogWaveformExpected},
    {"AnalogInADigitalWrite",
     "KexWriteNChan1Samp1DDigWfm",
     {{kDigital, 1}, {kAnalog, 1}},
     DtCheck::off,
     kDigitalWaveformExpected},
    {"FirstErrorStays",
     "KexWriteNChanNSamp1DWfm",
     {{kAnalog, 3}, {kDigital, 3}, {kAnalog, 2}},
     DtCheck::off,
     kAnalogWaveformExpected},
    {"OneSampleWriteOfTwoSamples",
     "KexWriteNChan1Samp1DWfm",
     {{kAnalog, 2}, {kAnalog, 2}},
     DtCheck::off,
     kMultipleSamples},
    {"OneSampleDigitalWriteOfTwoSamples",
     "KexWriteNChan1Samp1DDigWfm",
     {{kDigital, 2}, {kDigital, 2}},
     DtCheck::off,
     kMultipleSamples},
    {"OneSampleWriteChecksCountsFirst",
     "KexWriteNChan1Samp1DWfm",
     {{kAnalog, 2}, {kAnalog, 1}},
     DtCheck::off,
     kInconsistentNumSamples},
};

void PrintTo(const Check& c, std::ostream* os)
{
    *os << c.name;
}

class WaveformCheckTable : public WaveformWriteTest, public testing::WithParamInterface<Check> {};

TEST_P(WaveformCheckTable, StopsTheWriteBeforeTheAbortButtonOrLetsItThrough)
{
    const Check& c = GetParam();
    const WaveformWrite& w = writeOf(c.write);
    const uint64_t task = createTask(kTaskName);
    answerDtQuery(c.dtCheck);
    plugin().setResult(w.entry, kPluginCount);
    int32_t written = -1;
    OtString errorInfo = text("");

    EXPECT_EQ(w.write(task, kTimeout, 1, waves(c.waveforms), &written, errorInfo), c.code);

    const bool passes = c.code == 0;
    EXPECT_EQ(plugin().callsTo(w.entry).size(), passes ? 1u : 0u);
    EXPECT_EQ(cleanupLog(), passes ? registrationAndRemoval(task) : "");
    EXPECT_EQ(written, passes ? kHostCount : 0);
    EXPECT_EQ(waveformInputsOfLastCall().size(), 2 * c.waveforms.size());
    if (passes) return;
    EXPECT_TRUE(holdsErrorText(errorInfo));
}

INSTANTIATE_TEST_SUITE_P(Waveforms, WaveformCheckTable, testing::ValuesIn(kChecks),
                         [](const testing::TestParamInfo<Check>& info) { return std::string(info.param.name); });

// The log reads of each block what it holds of the write's kind, up to 8 samples: nothing of a
// waveform of the other kind, nor of a digital one without lines, whose memory is shorter than
// the samples recorded would be. The statuses are the checks'.
struct RecordedSamples {
    const char* name;
    const char* write;
    Waveform waveform;
    uint64_t dataBytes;
    int32_t code;
};

const RecordedSamples kRecordedSamples[] = {
    {"AnalogOfAThousandSamples", "KexWriteNChanNSamp1DWfm", {kAnalog, 1000}, 64, 0},
    {"DigitalOfAHundredSamples", "KexWriteNChanNSamp1DDigWfm", {kDigital, 100}, 8, 0},
    {"DigitalGivenToAnAnalogWrite", "KexWriteNChanNSamp1DWfm", {kDigital, 3, kDt, 1}, 0, kAnalogWaveformExpected},
    {"AnalogGivenToADigitalWrite", "KexWriteNChanNSamp1DDigWfm", {kAnalog, 3}, 0, kDigitalWaveformExpected},
    {"DigitalWithoutLines", "KexWriteNChanNSamp1DDigWfm", {kDigital, 4, kDt, 0}, 0, 0},
};

void PrintTo(const RecordedSamples& c, std::ostream* os)
{
    *os << c.name;
}

class WrittenSamplesTable : public WaveformWriteTest, public testing::WithParamInterface<RecordedSamples> {};

TEST_P(WrittenSamplesTable, TheLogReadsOnlyWhatTheBlockHolds)
{
    const RecordedSamples& c = GetParam();
    const WaveformWrite& w = writeOf(c.write);
    int32_t written = -1;

    EXPECT_EQ(w.write(createTask(kTaskName), kTimeout, 1, waves({c.waveform, c.waveform}), &written, text("")), c.code);

    std::vector<ExpectedRecord> expected = waveformRecords(0, 3, w.kind, c.dataBytes);
    for (ExpectedRecord& one : waveformRecords(1, 5, w.kind, c.dataBytes)) expected.push_back(one);
    CallLogView::expect(waveformInputsOfLastCall(), expected);
}

INSTANTIATE_TEST_SUITE_P(Blocks, WrittenSamplesTable, testing::ValuesIn(kRecordedSamples),
                         [](const testing::TestParamInfo<RecordedSamples>& info) {
                             return std::string(info.param.name);
                         });

// A host call that fails while the log records skips what it concerns and changes no status; each
// waveform fetched from the array goes back, also when its lock was refused.
struct HostRefusal {
    const char* name;
    WaveformCall call;
    int32_t nth;
    std::vector<uint32_t> recorded; // the waveforms recorded, by index
};

const HostRefusal kHostRefusals[] = {
    {"CountRefused", WaveformCall::count, 1, {}},
    {"SecondItemRefused", WaveformCall::item, 2, {0, 2}},
    {"SecondLockRefused", WaveformCall::accessSamples, 2, {0, 2}},
};

void PrintTo(const HostRefusal& c, std::ostream* os)
{
    *os << c.name;
}

class WriteHostRefusalTable : public WaveformWriteTest, public testing::WithParamInterface<HostRefusal> {};

TEST_P(WriteHostRefusalTable, SkipsTheWaveformAndGivesBackWhatWasFetched)
{
    const HostRefusal& c = GetParam();
    const uint64_t task = createTask(kTaskName);
    OtWaves* const data = waves(kDigital, 3, 2);
    waveforms_.fail(c.call, c.nth, kRefused);
    int32_t written = -1;

    EXPECT_EQ(KexWriteNChanNSamp1DDigWfm(task, kTimeout, 1, data, &written, text("")), 0);

    EXPECT_EQ(plugin().callsTo("writeDigitalWaveformVectorU8").size(), 1u);

    std::vector<ExpectedRecord> expected;
    for (uint32_t i : c.recorded) {
        for (ExpectedRecord& one : waveformRecords(i, 3 + static_cast<uint32_t>(expected.size()), kDigital, 2)) {
            expected.push_back(one);
        }
    }
    CallLogView::expect(waveformInputsOfLastCall(), expected);
    EXPECT_EQ(waveforms_.references(), 0);
    EXPECT_EQ(waveforms_.locks(), 0);
}

INSTANTIATE_TEST_SUITE_P(Calls, WriteHostRefusalTable, testing::ValuesIn(kHostRefusals),
                         [](const testing::TestParamInfo<HostRefusal>& info) { return std::string(info.param.name); });

// A digital write lets the plug-in ask each channel for the lines of its own waveform, and fixes
// no count common to all.
TEST_F(WaveformWriteTest, ADigitalWriteGivesEachChannelTheLinesOfItsWaveform)
{
    constexpr uint64_t kNoCommonCount = 4294967295u;
    const uint64_t task = createTask(kTaskName);
    for (const char* name : {"KexWriteNChanNSamp1DDigWfm", "KexWriteNChan1Samp1DDigWfm"}) {
        SCOPED_TRACE(name);
        const WaveformWrite& w = writeOf(name);
        plugin().reset();
        plugin().askLineCounts(w.entry);
        int32_t written = -1;
        OtWaves* const data = waves({{kDigital, w.samples, kDt, 3}, {kDigital, w.samples, kDt, 1}});
        EXPECT_EQ(w.write(task, kTimeout, 1, data, &written, text("")), 0);
        EXPECT_EQ(plugin().callsTo(w.entry).size(), 1u);
        EXPECT_EQ(plugin().lastLineCounts(), std::make_pair(kNoCommonCount, uint64_t{3}));
    }
}

TEST_F(WaveformWriteTest, AnArrayRecordsItsFirstFiveWaveformsOnly)
{
    const uint64_t task = createTask(kTaskName);
    int32_t written = -1;

    EXPECT_EQ(KexWriteNChanNSamp1DWfm(task, kTimeout, 1, waves(kAnalog, 7, 2), &written, text("")), 0);

    std::vector<ExpectedRecord> expected;
    for (uint32_t i = 0; i < 5; ++i) {
        for (ExpectedRecord& one : waveformRecords(i, 3 + 2 * i, kAnalog, 16)) expected.push_back(one);
    }
    CallLogView::expect(waveformInputsOfLastCall(), expected);
    EXPECT_EQ(CallLogView::lastCall()[13].kind, kKivEndParams);
    EXPECT_EQ(CallLogView::lastCall()[13].index, 13u);
}

// The ends of the frame before the plug-in: no task of the value, and a refused abort button,
// which comes after the checks and gives the waveforms back all the same.
TEST_F(WaveformWriteTest, TheCountIsZeroWhenTheWriteCannotBeMade)
{
    const uint64_t task = createTask(kTaskName);
    for (const WaveformWrite& w : kWrites) {
        SCOPED_TRACE(w.name);
        plugin().reset();
        const std::string before = cleanupLog();
        int32_t written = -1;
        OtString errorInfo = text("");
        EXPECT_EQ(w.write(kUnknownTask, kTimeout, 1, waves(w.kind, 2, w.samples), &written, errorInfo), kInvalidTask);
        EXPECT_EQ(written, 0);
        EXPECT_TRUE(holdsErrorText(errorInfo));
        EXPECT_TRUE(plugin().calls().empty());
        EXPECT_EQ(cleanupLog(), before);

        testsupport::setCleanupResult(host_, 1);
        written = -1;
        EXPECT_EQ(w.write(task, kTimeout, 1, waves(w.kind, 2, w.samples), &written, errorInfo),
                  kAbortRegistrationRefused);
        testsupport::setCleanupResult(host_, 0);
        EXPECT_EQ(written, 0);
        EXPECT_TRUE(plugin().callsTo(w.entry).empty());
        EXPECT_EQ(waveforms_.locks(), 0);
    }
}

TEST_F(WaveformWriteTest, TheHostsAbortButtonEndsABlockedWrite)
{
    const uint64_t task = createTask();
    OtWaves* const data = waves(kAnalog, 2, 3);
    plugin().block("writeScaledVectorF64");
    int32_t code = 1;
    int32_t written = -1;
    std::thread writer([&] { code = KexWriteNChanNSamp1DWfm(task, -1.0, 1, data, &written, nullptr); });
    ASSERT_TRUE(plugin().waitUntilBlocked());
    // The waveforms stay lent to the plug-in while it blocks.
    EXPECT_GT(waveforms_.locks(), 0);
    EXPECT_EQ(host_.entry<int32_t()>("StandinRunCleanupProcedures")(), 1);
    writer.join();
    EXPECT_EQ(code, 0);
    EXPECT_EQ(written, 0);
    EXPECT_EQ(plugin().callsTo("abortTask"), std::vector<std::string>{"abortTask(task1)"});
    EXPECT_EQ(testsupport::liveCleanupProcedures(host_), 0);
}

} // namespace

std::vector<testsupport::SampleRow> testsupport::waveformWriteRows()
{
    std::vector<SampleRow> rows;
    for (const WaveformWrite& w : kWrites)
        rows.push_back({w.name, nullptr, [&w](SampleExportTable& t) { writeWaveforms(t, w); }});
    return rows;
}
