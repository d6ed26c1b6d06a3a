// The checks of the waveform writes that stop a write before anything is registered or reaches
// the plug-in, and the log's own care with what the host lends it: what it reads of each block,
// and the waveforms it skips and gives back when a host call fails.

#include "waveformWrites.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace testsupport::waveformwrites;
using testsupport::CallLogView;
using testsupport::ExpectedRecord;
using testsupport::kAnalog;
using testsupport::kDigital;
using testsupport::WaveformCall;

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

} // namespace
