// The waveform writes through the DLL: each export hands its entry the host's waveforms, a
// waveform per channel, under the host's abort button, and records them among its inputs; the
// null arrays and count locations it refuses, the early ends of the frame, and the abort button
// that ends a blocked write.

#include "waveformWrites.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using namespace testsupport::waveformwrites;
using testsupport::CallLogView;
using testsupport::ExpectedRecord;
using testsupport::kAnalog;
using testsupport::kDigital;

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
