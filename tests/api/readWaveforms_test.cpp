// The waveform reads through the DLL: each export reaches its plug-in entry with the host's abort
// button registered around it, the plug-in sizes and fills the host's waveforms through the
// adapter, and the call log records the inputs, the first waveforms and the extended error text
// in the export's form; then the paths that end a read early, and the log's own care with what
// the host lends it.

#include "hostWaveforms.h"
#include "sampleTable.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace testsupport;

constexpr const char* kTaskName = "WfmTask";
constexpr int32_t kRefused = -1;
constexpr int32_t kHostWarning = 5;
// The host's mode of a sample lock for reading.
constexpr int32_t kReadAccess = 1;

// What every row asks: the count reads -1 (passed on as it is), the duration reads a duration.
constexpr int32_t kNumSamples = -1;
constexpr double kDuration = 0.5;
// What the plug-in delivers: element k of channel c holds c * 100 + k + 1.
constexpr uint32_t kFilledSamples = 3;
constexpr uint32_t kFilledLines = 2;
constexpr uint32_t kArrayChannels = 2;

enum class Holds : uint8_t { array, one };

using WaveformReadFn = int32_t (*)(uint64_t task, void* data, OtString errorInfo);

struct WaveformRead {
    const char* name;
    Holds holds;
    int32_t kind;
    WaveformReadFn read;
    const char* entry;
    // The plug-in's line, with the buffer's address as "@".
    const char* line;
    bool duration;
    // "extendedErrorInfo" (the host's text once written) or "extendedErrorInfoForKiv".
    const char* errorRecord;
};

const WaveformRead kReads[] = {
    {"KexReadNChanNSamp1DWfm", Holds::array, kAnalog,
     [](uint64_t t, void* d, OtString e) {
         return KexReadNChanNSamp1DWfm(t, kNumSamples, kTimeout, static_cast<OtWaves*>(d), e);
     },
     "readScaledVectorF64", "readScaledVectorF64(task1,10100,@,{2,0},-1,2.5)", false, kHostTextRecord},
    {"KexRead1ChanNSampWfm", Holds::one, kAnalog,
     [](uint64_t t, void* d, OtString e) {
         return KexRead1ChanNSampWfm(t, kNumSamples, kTimeout, static_cast<OtWaveform*>(d), e);
     },
     "readScaledVectorF64", "readScaledVectorF64(task1,10100,@,{0,0},-1,2.5)", false, kHostTextRecord},
    {"KexReadNChanNSamp1DWfmDuration", Holds::array, kAnalog,
     [](uint64_t t, void* d, OtString e) {
         return KexReadNChanNSamp1DWfmDuration(t, kDuration, kTimeout, static_cast<OtWaves*>(d), e);
     },
     "readScaledVectorDurationF64", "readScaledVectorDurationF64(task1,10100,@,{2,0},0.5,2.5)", true, kLogTextRecord},
    {"KexRead1ChanNSampWfmDuration", Holds::one, kAnalog,
     [](uint64_t t, void* d, OtString e) {
         return KexRead1ChanNSampWfmDuration(t, kDuration, kTimeout, static_cast<OtWaveform*>(d), e);
     },
     "readScaledVectorDurationF64", "readScaledVectorDurationF64(task1,10100,@,{0,0},0.5,2.5)", true, kLogTextRecord},
    {"KexReadNChanNSamp1DDigWfm", Holds::array, kDigital,
     [](uint64_t t, void* d, OtString e) {
         return KexReadNChanNSamp1DDigWfm(t, kNumSamples, kTimeout, static_cast<OtWaves*>(d), e);
     },
     "readDigitalWaveformVectorU8", "readDigitalWaveformVectorU8(task1,10151,@,{2,0},-1,2.5)", false, kLogTextRecord},
    {"KexRead1ChanNSampDigWfm", Holds::one, kDigital,
     [](uint64_t t, void* d, OtString e) {
         return KexRead1ChanNSampDigWfm(t, kNumSamples, kTimeout, static_cast<OtWaveform*>(d), e);
     },
     "readDigitalWaveformVectorU8", "readDigitalWaveformVectorU8(task1,10151,@,{0,0},-1,2.5)", false, kLogTextRecord},
    {"KexReadNChanNSamp1DDigWfmDuration", Holds::array, kDigital,
     [](uint64_t t, void* d, OtString e) {
         return KexReadNChanNSamp1DDigWfmDuration(t, kDuration, kTimeout, static_cast<OtWaves*>(d), e);
     },
     "readDigitalWaveformVectorDurationU8", "readDigitalWaveformVectorDurationU8(task1,10151,@,{2,0},0.5,2.5)", true,
     kLogTextRecord},
    {"KexRead1ChanNSampDigWfmDuration", Holds::one, kDigital,
     [](uint64_t t, void* d, OtString e) {
         return KexRead1ChanNSampDigWfmDuration(t, kDuration, kTimeout, static_cast<OtWaveform*>(d), e);
     },
     "readDigitalWaveformVectorDurationU8", "readDigitalWaveformVectorDurationU8(task1,10151,@,{0,0},0.5,2.5)", true,
     kLogTextRecord},
};

// The name under which the log records a waveform of the host's data.
std::string recordName(Holds holds, size_t index)
{
    return holds == Holds::array ? "waveformArray[" + std::to_string(index) + "]" : "hWaveform";
}

// The records of one waveform: its dt, then its first samples as the read's kind records them.
std::vector<ExpectedRecord> waveformRecords(const std::string& name, uint32_t index, int32_t kind, uint64_t dataBytes)
{
    const bool analog = kind == kAnalog;
    return {
        {kKivReturn, index, name + ".DeltaX", 8, 8, kLoggedF64As81},
        {kKivReturn, index + 1, name + ".data", analog ? 8u : 1u, dataBytes, analog ? kLoggedF64Array : kLoggedU8Array},
    };
}

// The host's data of a read: an array of `count` waveforms, or one waveform, each of `samples`
// samples (of `lines` lines when digital).
void* hostData(const HostWaveforms& waveforms, Holds holds, int32_t kind, int32_t samples, int32_t lines,
               int32_t count = 2)
{
    return holds == Holds::array ? waveforms.newWaves(kind, count, samples, lines)
                                 : waveforms.newWaveform(kind, samples, lines);
}
// The waveforms the host's data holds now.
std::vector<void*> waveformsOf(const HostWaveforms& waveforms, Holds holds, void* data)
{
    if (holds == Holds::one) return {data};
    std::vector<void*> items;
    for (int32_t i = 0; waveforms.item(data, i) != nullptr; ++i) items.push_back(waveforms.item(data, i));
    return items;
}

class WaveformReadTest : public SampleExportTest {
protected:
    void SetUp() override
    {
        CallLogView::offer();
        SampleExportTest::SetUp();
    }
    void TearDown() override
    {
        expectAllGivenBack(waveforms_);
        SampleExportTest::TearDown();
    }

    void* hostData(Holds holds, int32_t kind, int32_t samples, int32_t lines, int32_t count = 2) const
    {
        return ::hostData(waveforms_, holds, kind, samples, lines, count);
    }
    std::vector<void*> waveformsOf(Holds holds, void* data) const { return ::waveformsOf(waveforms_, holds, data); }

    HostWaveforms waveforms_{host_};
};

void readWaveforms(SampleExportTable& t, const WaveformRead& r)
{
    const uint64_t task = t.createTask(kTaskName);
    const uint32_t channels = r.holds == Holds::array ? kArrayChannels : 1;
    const uint32_t lines = r.kind == kDigital ? kFilledLines : 0;
    t.plugin().fillOnRead(r.entry, channels, kFilledSamples, lines);
    void* const data = hostData(t.waveforms_, r.holds, r.kind, 0, 0, 0);
    OtString errorInfo = t.text(kHostText);

    EXPECT_EQ(r.read(task, data, errorInfo), 0);

    EXPECT_EQ(t.pluginCalls(), std::vector<std::string>{r.line});
    EXPECT_EQ(t.cleanupLog(), t.registrationAndRemoval(task));
    // The locks that the plug-in's fill took were given back before the abort button's removal.
    EXPECT_EQ(t.host_.entry<int64_t()>("StandinSampleLocksAtLastCleanupCall")(), 0);
    EXPECT_EQ(t.textOf(errorInfo), kHostText);
    // The plug-in's pattern, in the host's waveforms: a byte a line, or an f64 a sample.
    const std::vector<void*> filled = waveformsOf(t.waveforms_, r.holds, data);
    ASSERT_EQ(filled.size(), channels);
    const uint32_t elements = r.kind == kDigital ? kFilledSamples * kFilledLines : kFilledSamples;
    for (uint32_t c = 0; c < channels; ++c) {
        const WaveformState state = t.waveforms_.state(filled[c]);
        EXPECT_EQ(state.kind, r.kind);
        EXPECT_EQ(state.sampleCount, static_cast<int32_t>(kFilledSamples));
        EXPECT_EQ(state.lineCount, static_cast<int32_t>(lines));
        for (uint32_t k = 0; k < elements; ++k) {
            const double pattern = c * 100 + k + 1;
            const double held = r.kind == kDigital ? static_cast<const uint8_t*>(state.data)[k]
                                                   : static_cast<const double*>(state.data)[k];
            EXPECT_EQ(held, pattern) << "channel " << c << ", element " << k;
        }
    }

    EXPECT_EQ(CallLogView::lastApiName(), r.name);
    const std::vector<KivRecord> records = CallLogView::lastCall();
    std::vector<ExpectedRecord> expected =
        inputRecords(kTaskName, {"taskName", r.duration ? "duration" : "numSamples", "timeout"});
    // A digital waveform records a byte a sample, whatever its lines.
    const uint64_t dataBytes = r.kind == kDigital ? kFilledSamples : kFilledSamples * 8;
    for (uint32_t c = 0; c < channels; ++c) {
        const std::string name = recordName(r.holds, c);
        for (ExpectedRecord& one : waveformRecords(name, 2 * c, r.kind, dataBytes)) expected.push_back(one);
    }
    const uint32_t errorIndex = 2 * channels;
    const bool hostForm = std::string(r.errorRecord) == kHostTextRecord;
    expected = joined({expected, closingReturns(errorIndex, r.errorRecord, hostForm ? std::strlen(kHostText) : 0)});
    CallLogView::expect(records, expected);
    ASSERT_EQ(records.size(), expected.size());

    EXPECT_EQ(CallLogView::text(records[0]), kTaskName);
    if (r.duration) {
        EXPECT_EQ(CallLogView::value<double>(records[1]), kDuration);
    } else {
        EXPECT_EQ(CallLogView::value<int32_t>(records[1]), kNumSamples);
    }
    EXPECT_EQ(CallLogView::value<double>(records[2]), kTimeout);
    for (uint32_t c = 0; c < channels; ++c) {
        const WaveformState state = t.waveforms_.state(filled[c]);
        const KivRecord& deltaX = records[4 + 2 * c];
        const KivRecord& samples = records[5 + 2 * c];
        EXPECT_EQ(CallLogView::value<double>(deltaX), state.dt);
        EXPECT_EQ(std::memcmp(samples.data, state.data, samples.byteCount), 0) << "channel " << c;
    }
    // The log's is the last lock, and it only reads.
    EXPECT_EQ(t.waveforms_.lastAccessMode(), kReadAccess);
    EXPECT_EQ(CallLogView::text(records[4 + errorIndex]), hostForm ? kHostText : "");
    EXPECT_EQ(CallLogView::value<int32_t>(records[5 + errorIndex]), 0);
    EXPECT_EQ(records[5 + errorIndex].flag, 1);
}

// The array is left with no waveform of the read's kind, the one waveform without samples; the
// error record holds the text the host receives, in either form.
TEST_F(WaveformReadTest, AnUnknownTaskEmptiesTheHostsWaveformsWithoutRegistering)
{
    createTask(kTaskName);
    for (const WaveformRead& r : kReads) {
        SCOPED_TRACE(r.name);
        void* const data = hostData(r.holds, r.kind, 3, 1);
        const int64_t analogAllocations = waveforms_.calls(WaveformCall::allocateSamples);
        const int64_t digitalAllocations = waveforms_.calls(WaveformCall::allocateDigitalSamples);
        OtString errorInfo = text("");

        EXPECT_EQ(r.read(kUnknownTask, data, errorInfo), kInvalidTask);

        EXPECT_TRUE(holdsErrorText(errorInfo));
        EXPECT_EQ(cleanupLog(), "");
        EXPECT_TRUE(plugin().calls().empty());
        std::vector<ExpectedRecord> expected;
        if (r.holds == Holds::array) {
            EXPECT_EQ(waveforms_.item(data, 0), nullptr);
            std::array<int32_t, 3> allocation{};
            host_.entry<void(int32_t*, int32_t*, int32_t*)>("StandinLastWavesAllocation")(
                &allocation[0], &allocation[1], &allocation[2]);
            EXPECT_EQ(allocation, (std::array<int32_t, 3>{r.kind, 0, 0}));
        } else {
            EXPECT_EQ(waveforms_.state(data).sampleCount, 0);
            EXPECT_EQ(waveforms_.samplesRequested(), (std::pair<int32_t, int32_t>{0, 0}));
            const bool analog = r.kind == kAnalog;
            EXPECT_EQ(waveforms_.calls(WaveformCall::allocateSamples) - analogAllocations, analog ? 1 : 0);
            EXPECT_EQ(waveforms_.calls(WaveformCall::allocateDigitalSamples) - digitalAllocations, analog ? 0 : 1);
            expected = waveformRecords("hWaveform", 0, r.kind, 0);
        }
        // The pool holds no task of the value, so the log has no name for it.
        EXPECT_EQ(std::string(CallLogView::lastCall()[0].name), r.duration ? "duration" : "numSamples");
        const std::vector<KivRecord> returns = returnsOf(CallLogView::lastCall());
        const auto index = static_cast<uint32_t>(expected.size());
        expected = joined({expected, closingReturns(index, r.errorRecord, textOf(errorInfo).size())});
        CallLogView::expect(returns, expected);
        ASSERT_EQ(returns.size(), expected.size());
        EXPECT_EQ(CallLogView::text(returns[index]), textOf(errorInfo).substr(0, kKivDataLength));
        EXPECT_EQ(CallLogView::value<int32_t>(returns[index + 1]), kInvalidTask);
        EXPECT_EQ(returns[index + 1].flag, 0);
    }
}

TEST_F(WaveformReadTest, ANullWaveformIsRefusedInsideTheRegistrationAndRecordsNoWaveform)
{
    const uint64_t task = createTask(kTaskName);
    for (const WaveformRead& r : kReads) {
        SCOPED_TRACE(r.name);
        const std::string before = cleanupLog();
        OtString errorInfo = text("");

        EXPECT_EQ(r.read(task, nullptr, errorInfo), kInvalidParameter);

        EXPECT_TRUE(holdsErrorText(errorInfo));
        EXPECT_EQ(cleanupLog().substr(before.size()), registrationAndRemoval(task));
        EXPECT_TRUE(plugin().calls().empty());
        const std::vector<KivRecord> returns = returnsOf(CallLogView::lastCall());
        CallLogView::expect(returns, closingReturns(0, r.errorRecord, textOf(errorInfo).size()));
        ASSERT_EQ(returns.size(), 3u);
        EXPECT_EQ(CallLogView::value<int32_t>(returns[1]), kInvalidParameter);
    }
}

TEST_F(WaveformReadTest, AnArrayRecordsItsFirstFiveWaveformsOnly)
{
    const uint64_t task = createTask(kTaskName);
    void* const data = hostData(Holds::array, kAnalog, 2, 0, 8);

    EXPECT_EQ(KexReadNChanNSamp1DWfm(task, kNumSamples, kTimeout, static_cast<OtWaves*>(data), text("")), 0);

    std::vector<ExpectedRecord> expected;
    for (uint32_t i = 0; i < 5; ++i) {
        for (ExpectedRecord& one : waveformRecords(recordName(Holds::array, i), 2 * i, kAnalog, 16)) {
            expected.push_back(one);
        }
    }
    expected = joined({expected, closingReturns(10, kHostTextRecord, 0)});
    CallLogView::expect(returnsOf(CallLogView::lastCall()), expected);
    EXPECT_EQ(waveforms_.calls(WaveformCall::item), 5);
}

// The log reads what the block holds of the read's kind: a byte a sample of a digital waveform, up
// to 8 samples; nothing of a waveform of the other kind, nor of a digital one without lines, whose
// memory is shorter than the samples recorded would be. The read itself is not affected.
struct RecordedSamples {
    const char* name;
    const char* read;
    int32_t kind;
    int32_t samples;
    int32_t lines;
    uint64_t dataBytes;
};

const RecordedSamples kRecordedSamples[] = {
    {"AnalogOfThreeSamples", "KexRead1ChanNSampWfm", kAnalog, 3, 0, 24},
    {"AnalogOfAThousandSamples", "KexRead1ChanNSampWfm", kAnalog, 1000, 0, 64},
    {"DigitalOfFiveSamples", "KexRead1ChanNSampDigWfm", kDigital, 5, 1, 5},
    {"DigitalOfAHundredSamples", "KexRead1ChanNSampDigWfm", kDigital, 100, 2, 8},
    {"DigitalGivenToAnAnalogRead", "KexRead1ChanNSampWfm", kDigital, 3, 1, 0},
    {"DigitalArrayGivenToAnAnalogRead", "KexReadNChanNSamp1DWfmDuration", kDigital, 3, 1, 0},
    {"AnalogGivenToADigitalRead", "KexRead1ChanNSampDigWfmDuration", kAnalog, 3, 0, 0},
    {"DigitalWithoutLines", "KexReadNChanNSamp1DDigWfm", kDigital, 4, 0, 0},
};

void PrintTo(const RecordedSamples& c, std::ostream* os)
{
    *os << c.name;
}

class RecordedSamplesTable : public WaveformReadTest, public testing::WithParamInterface<RecordedSamples> {};

TEST_P(RecordedSamplesTable, TheLogReadsOnlyWhatTheBlockHolds)
{
    const RecordedSamples& c = GetParam();
    const WaveformRead& r = rowNamed(kReads, c.read);
    const uint64_t task = createTask(kTaskName);
    void* const data = hostData(r.holds, c.kind, c.samples, c.lines);

    EXPECT_EQ(r.read(task, data, text("")), 0);

    std::vector<ExpectedRecord> expected;
    const size_t waveformCount = waveformsOf(r.holds, data).size();
    for (uint32_t i = 0; i < waveformCount; ++i) {
        const std::string name = recordName(r.holds, i);
        for (ExpectedRecord& one : waveformRecords(name, 2 * i, r.kind, c.dataBytes)) expected.push_back(one);
    }
    std::vector<KivRecord> returns = returnsOf(CallLogView::lastCall());
    ASSERT_EQ(returns.size(), expected.size() + 3);
    returns.resize(expected.size());
    CallLogView::expect(returns, expected);
}

INSTANTIATE_TEST_SUITE_P(Blocks, RecordedSamplesTable, testing::ValuesIn(kRecordedSamples),
                         [](const testing::TestParamInfo<RecordedSamples>& info) {
                             return std::string(info.param.name);
                         });

// A host call that fails while the log records skips what it concerns and changes no status; each
// waveform fetched from the array goes back, also when its lock was refused.
struct HostRefusal {
    const char* name;
    const char* read;
    WaveformCall call;
    int32_t nth;
    int32_t result;
    std::vector<int32_t> recorded; // the waveforms recorded, by index
};

const HostRefusal kHostRefusals[] = {
    {"CountRefused", "KexReadNChanNSamp1DDigWfm", WaveformCall::count, 1, kRefused, {}},
    {"SecondItemRefused", "KexReadNChanNSamp1DWfm", WaveformCall::item, 2, kRefused, {0, 2}},
    {"SecondLockRefused", "KexReadNChanNSamp1DWfm", WaveformCall::accessSamples, 2, kRefused, {0, 2}},
    {"SecondLockWarns", "KexReadNChanNSamp1DDigWfmDuration", WaveformCall::accessSamples, 2, kHostWarning, {0, 1, 2}},
    {"LockOfTheOneWaveformRefused", "KexRead1ChanNSampWfmDuration", WaveformCall::accessSamples, 1, kRefused, {}},
};

void PrintTo(const HostRefusal& c, std::ostream* os)
{
    *os << c.name;
}

class HostRefusalTable : public WaveformReadTest, public testing::WithParamInterface<HostRefusal> {};

TEST_P(HostRefusalTable, SkipsTheWaveformAndGivesBackWhatWasFetched)
{
    const HostRefusal& c = GetParam();
    const WaveformRead& r = rowNamed(kReads, c.read);
    const uint64_t task = createTask(kTaskName);
    void* const data = hostData(r.holds, r.kind, 2, 1, 3);
    waveforms_.fail(c.call, c.nth, c.result);

    EXPECT_EQ(r.read(task, data, text("")), 0);

    std::vector<ExpectedRecord> expected;
    for (int32_t i : c.recorded) {
        const std::string name = recordName(r.holds, i);
        const auto index = static_cast<uint32_t>(expected.size());
        for (ExpectedRecord& one : waveformRecords(name, index, r.kind, r.kind == kAnalog ? 16 : 2)) {
            expected.push_back(one);
        }
    }
    std::vector<KivRecord> returns = returnsOf(CallLogView::lastCall());
    ASSERT_EQ(returns.size(), expected.size() + 3);
    EXPECT_EQ(CallLogView::value<int32_t>(returns[expected.size() + 1]), 0);
    returns.resize(expected.size());
    CallLogView::expect(returns, expected);
    EXPECT_EQ(waveforms_.references(), 0);
    EXPECT_EQ(waveforms_.locks(), 0);
}

INSTANTIATE_TEST_SUITE_P(Calls, HostRefusalTable, testing::ValuesIn(kHostRefusals),
                         [](const testing::TestParamInfo<HostRefusal>& info) { return std::string(info.param.name); });

} // namespace

std::vector<testsupport::SampleRow> testsupport::waveformReadRows()
{
    std::vector<SampleRow> rows;
    for (const WaveformRead& r : kReads)
        rows.push_back({r.name, nullptr, [&r](SampleExportTable& t) { readWaveforms(t, r); }});
    return rows;
}
