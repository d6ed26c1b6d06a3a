// What the read frame does alike for every read, through one read of each report form and of each
// kind of host data: a host that refuses the abort button, a plug-in that warns, and a sample
// count handed on as the host gave it.

#include "hostWaveforms.h"
#include "sampleExports.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace testsupport;

constexpr const char* kTaskName = "FrameTask";
constexpr int32_t kPluginWarning = 200015;
constexpr uint8_t kHostLine = 7;
// Room for three elements of any type.
constexpr size_t kElementBytes = 3 * sizeof(double);

// What a read fills: an array of one or two dimensions, one analog waveform in an array, a line.
struct HostData {
    OtArray array1D;
    OtArray array2D;
    void* waves;
    uint8_t line;
};

// How the read's record of the error text comes about.
enum class Form : uint8_t {
    hostText, // the host's text before it is written
    logText,  // the log's own text
    runner,   // the host's text once it is written
};

struct FrameRead {
    const char* name;
    int32_t (*read)(uint64_t task, HostData& data, OtString errorInfo);
    const char* entry;
    Form form;
    // The plug-in's answer, and the host's data as values.
    void (*answer)(const PluginStandin& plugin, const char* entry);
    std::vector<double> (*values)(const HostWaveforms& waveforms, const HostData& data);
    // What the host holds after the answer.
    std::vector<double> filled;
};

void PrintTo(const FrameRead& r, std::ostream* out)
{
    *out << r.name;
}

void fillThree(const PluginStandin& plugin, const char* entry)
{
    plugin.fillOnRead(entry, 1, 3);
}
void lineHigh(const PluginStandin& plugin, const char* entry)
{
    plugin.setOutput(entry, uint8_t{1});
}

template <class Element, int Rank> std::vector<double> arrayValues(const HostWaveforms&, const HostData& data)
{
    return elementsOf<Element, Rank, double>(Rank == 1 ? data.array1D : data.array2D);
}
std::vector<double> waveformValues(const HostWaveforms& waveforms, const HostData& data)
{
    std::vector<double> values;
    for (int32_t i = 0; waveforms.item(data.waves, i) != nullptr; ++i) {
        const WaveformState state = waveforms.state(waveforms.item(data.waves, i));
        for (int32_t k = 0; k < state.sampleCount; ++k) values.push_back(static_cast<const double*>(state.data)[k]);
    }
    return values;
}
std::vector<double> lineValue(const HostWaveforms&, const HostData& data)
{
    return {static_cast<double>(data.line)};
}

const FrameRead kReads[] = {
    {"RawHostText",
     [](uint64_t t, HostData& d, OtString e) {
         return KexReadRawI16Array_130(t, kSamplesAsked, kTimeout, 0, d.array1D, e);
     },
     "readRawI16",
     Form::hostText,
     fillThree,
     arrayValues<int16_t, 1>,
     {1, 2, 3}},
    {"RawLogText",
     [](uint64_t t, HostData& d, OtString e) {
         return KexReadRawI8Array_130(t, kSamplesAsked, kTimeout, 0, d.array1D, e);
     },
     "readRawI8",
     Form::logText,
     fillThree,
     arrayValues<int8_t, 1>,
     {1, 2, 3}},
    {"Runner",
     [](uint64_t t, HostData& d, OtString e) {
         return KexReadNChanNSamp2DF64_130(t, kSamplesAsked, kTimeout, 0, d.array2D, e);
     },
     "readScaledVectorF64",
     Form::runner,
     fillThree,
     arrayValues<double, 2>,
     {1, 2, 3}},
    {"WaveformRunner",
     [](uint64_t t, HostData& d, OtString e) {
         return KexReadNChanNSamp1DWfm(t, kSamplesAsked, kTimeout, static_cast<OtWaves*>(d.waves), e);
     },
     "readScaledVectorF64",
     Form::runner,
     fillThree,
     waveformValues,
     {1, 2, 3}},
    {"OneLine",
     [](uint64_t t, HostData& d, OtString e) { return KexRead1Chan1Samp1LineBool(t, kTimeout, &d.line, e); },
     "readLineScalarU8",
     Form::logText,
     lineHigh,
     lineValue,
     {1}},
};

class ReadFrameTest : public SampleExportTest {
protected:
    void TearDown() override
    {
        expectAllGivenBack(waveforms_);
        SampleExportTest::TearDown();
    }

    // Three elements of each array, as the host's fresh blocks hold them; one analog waveform of
    // three samples; the host's line.
    HostData hostData()
    {
        return {array({3}, kElementBytes), array({1, 3}, kElementBytes), waveforms_.newWaves(kAnalog, 1, 3), kHostLine};
    }

    HostWaveforms waveforms_{host_};
};

// The record of the error text and the function status that end a call's returns.
struct Closing {
    const KivRecord& error;
    const KivRecord& status;
};
Closing closingOf(const std::vector<KivRecord>& returns)
{
    return {returns[returns.size() - 2], returns[returns.size() - 1]};
}

class ReadFrameTable : public ReadFrameTest, public testing::WithParamInterface<FrameRead> {};

// The read operation is skipped and nothing is removed; the host's data stays as it came, and the
// error text reaches the host and, but in the host-text form, the log.
TEST_P(ReadFrameTable, ARefusedAbortButtonSkipsThePluginAndLeavesTheHostsData)
{
    const FrameRead& r = GetParam();
    CallLogView::offer();
    const uint64_t task = createTask(kTaskName);
    r.answer(plugin(), r.entry);
    HostData data = hostData();
    const std::vector<double> before = r.values(waveforms_, data);
    testsupport::setCleanupResult(host_, 1);
    OtString errorInfo = text(kHostText);

    EXPECT_EQ(r.read(task, data, errorInfo), kRegistrationRefused);

    EXPECT_TRUE(plugin().calls().empty());
    EXPECT_EQ(cleanupLog(), registration(task));
    EXPECT_EQ(r.values(waveforms_, data), before);
    const std::string received = textOf(errorInfo);
    EXPECT_TRUE(holdsErrorText(errorInfo));

    std::vector<KivRecord> returns = returnsOf(CallLogView::lastCall());
    returns.pop_back(); // the end of the returns
    ASSERT_GE(returns.size(), 2u);
    const Closing closing = closingOf(returns);
    EXPECT_EQ(std::string(closing.error.name), r.form == Form::logText ? kLogTextRecord : kHostTextRecord);
    const std::string recorded = r.form == Form::hostText ? std::string(kHostText) : received;
    EXPECT_EQ(CallLogView::text(closing.error), recorded.substr(0, kKivDataLength));
    EXPECT_EQ(closing.error.byteCount, recorded.size());
    EXPECT_EQ(CallLogView::value<int32_t>(closing.status), kRegistrationRefused);
    EXPECT_EQ(closing.status.flag, 0);
}

// A warning is the read's status: the data reaches the host, whose text is not written, and the
// log records the status as no error.
TEST_P(ReadFrameTable, APluginWarningIsReturnedWithTheDataAndNoErrorText)
{
    const FrameRead& r = GetParam();
    CallLogView::offer();
    const uint64_t task = createTask(kTaskName);
    r.answer(plugin(), r.entry);
    plugin().fail(r.entry, kPluginWarning);
    HostData data = hostData();
    OtString errorInfo = text(kHostText);

    EXPECT_EQ(r.read(task, data, errorInfo), kPluginWarning);

    EXPECT_EQ(plugin().callsTo(r.entry).size(), 1u);
    EXPECT_EQ(cleanupLog(), registrationAndRemoval(task));
    EXPECT_EQ(r.values(waveforms_, data), r.filled);
    EXPECT_EQ(textOf(errorInfo), kHostText);

    std::vector<KivRecord> returns = returnsOf(CallLogView::lastCall());
    returns.pop_back(); // the end of the returns
    ASSERT_GE(returns.size(), 2u);
    const Closing closing = closingOf(returns);
    EXPECT_EQ(CallLogView::text(closing.error), r.form == Form::logText ? "" : kHostText);
    EXPECT_EQ(CallLogView::value<int32_t>(closing.status), kPluginWarning);
    EXPECT_EQ(closing.status.flag, 1);
}

INSTANTIATE_TEST_SUITE_P(Reads, ReadFrameTable, testing::ValuesIn(kReads),
                         [](const testing::TestParamInfo<FrameRead>& info) { return std::string(info.param.name); });

// ---- The sample count ----------------------------------------------------------------------------

struct CountRead {
    const char* name;
    int32_t (*read)(uint64_t task, int32_t count, HostData& data);
    // The plug-in's line with "%d" for the count, addresses as "@".
    const char* line;
};

const CountRead kCountReads[] = {
    {"Raw",
     [](uint64_t t, int32_t n, HostData& d) { return KexReadRawI16Array_130(t, n, kTimeout, 0, d.array1D, nullptr); },
     "readRawI16(task1,10100,@,%d,2.5,@)"},
    {"LogText",
     [](uint64_t t, int32_t n, HostData& d) {
         return KexReadNChanNSamp2DI16Unscaled_130(t, n, kTimeout, 0, d.array2D, nullptr);
     },
     "readBinaryVectorI16(task1,10100,@,{1,0},%d,2.5)"},
    {"Runner",
     [](uint64_t t, int32_t n, HostData& d) {
         return KexReadNChanNSamp2DF64_130(t, n, kTimeout, 0, d.array2D, nullptr);
     },
     "readScaledVectorF64(task1,10100,@,{1,0},%d,2.5)"},
    {"Port",
     [](uint64_t t, int32_t n, HostData& d) {
         return KexReadNChanNSamp2DU32Port_130(t, n, kTimeout, 0, d.array2D, nullptr);
     },
     "readPortVectorU32(task1,10151,@,{1,0},%d,2.5)"},
    {"CounterNotLogged",
     [](uint64_t t, int32_t n, HostData& d) {
         return KexCtrRead1ChanNSamp1DU32_130(t, n, kTimeout, 0, d.array1D, nullptr);
     },
     "readBinaryVectorU32(task1,10131,@,{0,0},%d,2.5)"},
    {"CounterPairs",
     [](uint64_t t, int32_t n, HostData& d) {
         return KexCtrRead1ChanNSamp1DTicks(t, n, kTimeout, 0, d.array1D, nullptr);
     },
     "readVectorCounterHighAndLowTicksU32(task1,10131,@,{0,0},%d,2.5)"},
    {"Waveforms",
     [](uint64_t t, int32_t n, HostData& d) {
         return KexReadNChanNSamp1DWfm(t, n, kTimeout, static_cast<OtWaves*>(d.waves), nullptr);
     },
     "readScaledVectorF64(task1,10100,@,{2,0},%d,2.5)"},
    {"DigitalWaveforms",
     [](uint64_t t, int32_t n, HostData& d) {
         return KexReadNChanNSamp1DDigWfm(t, n, kTimeout, static_cast<OtWaves*>(d.waves), nullptr);
     },
     "readDigitalWaveformVectorU8(task1,10151,@,{2,0},%d,2.5)"},
};

// Neither -1 nor 0 means anything to the library: each reaches the plug-in sign-extended, as the
// host passed it.
TEST_F(ReadFrameTest, TheCountReachesThePluginAsTheHostPassedIt)
{
    const uint64_t task = createTask(kTaskName);
    for (const CountRead& r : kCountReads) {
        for (const int32_t count : {-1, 0}) {
            SCOPED_TRACE(std::string(r.name) + " " + std::to_string(count));
            plugin().reset();
            HostData data = hostData();
            char line[128];
            std::snprintf(line, sizeof line, r.line, count);

            EXPECT_EQ(r.read(task, count, data), 0);

            EXPECT_EQ(pluginCalls(), std::vector<std::string>{line});
        }
    }
}

} // namespace
