// The counter reads through the DLL: each export reaches its plug-in entry on a counter input
// channel with the host's abort button registered around it, the host receives what the plug-in
// wrote (values, value pairs in the host's order, arrays of values or of pairs), and the call log
// records the inputs, the data and the extended error text in the export's form; then the paths
// that end a read early, and the outputs of a pair read that did not succeed.

#include "sampleExports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace {

using namespace testsupport;

constexpr const char* kTaskName = "CounterTask";

// What the host's outputs hold before a read.
constexpr double kHostF64 = 7.5;
constexpr uint32_t kHostU32 = 7;

// What a read writes into: a host array, or the host's one or two numbers.
struct Outputs {
    OtArray array = nullptr;
    double f64[2] = {kHostF64, kHostF64};
    uint32_t u32[2] = {kHostU32, kHostU32};
};
using Call = int32_t (*)(uint64_t task, int32_t incomingStatus, Outputs& out, OtString errorInfo);

// The host's view after a read, every value as a double.
using HostValues = std::vector<double> (*)(const Outputs& out);
template <class Value> std::vector<double> firstOutput(const Outputs& out)
{
    if constexpr (std::is_same_v<Value, double>) {
        return {out.f64[0]};
    } else {
        return {static_cast<double>(out.u32[0])};
    }
}
template <class Value> std::vector<double> bothOutputs(const Outputs& out)
{
    if constexpr (std::is_same_v<Value, double>) {
        return {out.f64[0], out.f64[1]};
    } else {
        return {static_cast<double>(out.u32[0]), static_cast<double>(out.u32[1])};
    }
}
// The values of the host array, as doubles.
template <class Value, int Rank, int PerElement = 1> std::vector<double> elements(const Outputs& out)
{
    return elementsOf<Value, Rank, double, PerElement>(out.array);
}

// A record of the returns before the extended error text: name, element size, bytes, type.
struct DataRecord {
    const char* name;
    uint32_t elementSize;
    uint64_t byteCount;
    int32_t typeCode;
};

struct CounterRead {
    const char* name;
    Call call;
    const char* entry;
    // How the plug-in answers: a value through its output, or a fill of its buffer.
    void (*answer)(const PluginStandin& plugin, const char* entry);
    // Its line, addresses as "@".
    const char* pluginLine;
    const char* loggedName;
    std::vector<std::string_view> params;
    // The incoming status the log records: the forwarders pass 0.
    int32_t loggedIncomingStatus;
    std::vector<DataRecord> data;
    // The sizes that the size records hold.
    std::vector<int32_t> sizes;
    // "extendedErrorInfo" (the runners) or "extendedErrorInfoForKiv".
    const char* errorRecord;
    HostValues hostValues;
    std::vector<double> host;
    // The values of the records that are not sizes.
    std::vector<double> logged;
};

template <uint32_t Channels, uint64_t Samples> void fill(const PluginStandin& plugin, const char* entry)
{
    plugin.fillOnRead(entry, Channels, Samples);
}
void outputF64(const PluginStandin& plugin, const char* entry)
{
    plugin.setOutput(entry, 1234.5);
}
void outputU32(const PluginStandin& plugin, const char* entry)
{
    plugin.setOutput(entry, uint32_t{4000000000u});
}
// As the plug-in writes them: duty cycle then frequency, high then low.
void outputDutyAndFrequency(const PluginStandin& plugin, const char* entry)
{
    plugin.setOutput(entry, PairF64{0.25, 1000.0});
}
void outputHighAndLowTime(const PluginStandin& plugin, const char* entry)
{
    plugin.setOutput(entry, PairF64{0.002, 0.003});
}
void outputHighAndLowTicks(const PluginStandin& plugin, const char* entry)
{
    plugin.setOutput(entry, PairU32{3, 5});
}

// The fill pattern: element k of channel c holds c * 100 + k + 1, a pair that and 1000 more.
const std::vector<double> kTenSamples{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
const std::vector<double> kFirstEight{1, 2, 3, 4, 5, 6, 7, 8};
const std::vector<double> kThreeChannels{1, 101, 201};
const std::vector<double> kTwoByThree{1, 2, 3, 101, 102, 103};
const std::vector<double> kThreePairs{1, 1001, 2, 1002, 3, 1003};
// Of three pairs the log keeps three values: the first pair and the first member of the second.
const std::vector<double> kThreePairsLogged{1, 1001, 2};

const std::vector<std::string_view> kTimeoutOnly{"taskName", "timeout"};
const std::vector<std::string_view> kTimeoutAndIncoming{"taskName", "timeout", "incomingStatus"};
const std::vector<std::string_view> kCountAndTimeout{"taskName", "numSamples", "timeout"};
const std::vector<std::string_view> kAllInputs{"taskName", "numSamples", "timeout", "incomingStatus"};

const CounterRead kReads[] = {
    {"1Chan1SampF64",
     [](uint64_t t, int32_t, Outputs& o, OtString e) { return KexCtrRead1Chan1SampF64(t, kTimeout, &o.f64[0], e); },
     "readScaledScalarF64",
     outputF64,
     "readScaledScalarF64(task1,10131,2.5,@)",
     "KexCtrRead1Chan1SampF64",
     kTimeoutOnly,
     0,
     {{"*data", 8, 8, kLoggedF64}},
     {},
     kLogTextRecord,
     firstOutput<double>,
     {1234.5},
     {1234.5}},
    {"1Chan1SampU32",
     [](uint64_t t, int32_t, Outputs& o, OtString e) { return KexCtrRead1Chan1SampU32(t, kTimeout, &o.u32[0], e); },
     "readBinaryScalarU32",
     outputU32,
     "readBinaryScalarU32(task1,10131,2.5,@)",
     "KexCtrRead1Chan1SampU32",
     kTimeoutOnly,
     0,
     {{"*data", 4, 4, kLoggedU32}},
     {},
     kLogTextRecord,
     firstOutput<uint32_t>,
     {4e9},
     {4e9}},
    {"1ChanNSamp1DF64_130",
     [](uint64_t t, int32_t s, Outputs& o, OtString e) {
         return KexCtrRead1ChanNSamp1DF64_130(t, kSamplesAsked, kTimeout, s, o.array, e);
     },
     "readScaledVectorF64",
     fill<1, 10>,
     "readScaledVectorF64(task1,10131,@,{0,0},12,2.5)",
     "KexCtrRead1ChanNSamp1DF64_130",
     kTimeoutAndIncoming,
     kIncomingWarning,
     {{"data.size", 4, 4, kLoggedI32}, {"data", 8, 64, kLoggedF64Array}},
     {10},
     kLogTextRecord,
     elements<double, 1>,
     kTenSamples,
     kFirstEight},
    {"1ChanNSamp1DF64",
     [](uint64_t t, int32_t, Outputs& o, OtString e) {
         return KexCtrRead1ChanNSamp1DF64(t, kSamplesAsked, kTimeout, o.array, e);
     },
     "readScaledVectorF64",
     fill<1, 10>,
     "readScaledVectorF64(task1,10131,@,{0,0},12,2.5)",
     "KexCtrRead1ChanNSamp1DF64_130",
     kTimeoutAndIncoming,
     0,
     {{"data.size", 4, 4, kLoggedI32}, {"data", 8, 64, kLoggedF64Array}},
     {10},
     kLogTextRecord,
     elements<double, 1>,
     kTenSamples,
     kFirstEight},
    {"1ChanNSamp1DU32_130",
     [](uint64_t t, int32_t s, Outputs& o, OtString e) {
         return KexCtrRead1ChanNSamp1DU32_130(t, kSamplesAsked, kTimeout, s, o.array, e);
     },
     "readBinaryVectorU32",
     fill<1, 10>,
     "readBinaryVectorU32(task1,10131,@,{0,0},12,2.5)",
     "KexCtrRead1ChanNSamp1DU32",
     kTimeoutAndIncoming,
     kIncomingWarning,
     {{"data.size", 4, 4, kLoggedI32}, {"data", 4, 32, kLoggedU32Array}},
     {10},
     kLogTextRecord,
     elements<uint32_t, 1>,
     kTenSamples,
     kFirstEight},
    {"1ChanNSamp1DU32",
     [](uint64_t t, int32_t, Outputs& o, OtString e) {
         return KexCtrRead1ChanNSamp1DU32(t, kSamplesAsked, kTimeout, o.array, e);
     },
     "readBinaryVectorU32",
     fill<1, 10>,
     "readBinaryVectorU32(task1,10131,@,{0,0},12,2.5)",
     "KexCtrRead1ChanNSamp1DU32",
     kTimeoutAndIncoming,
     0,
     {{"data.size", 4, 4, kLoggedI32}, {"data", 4, 32, kLoggedU32Array}},
     {10},
     kLogTextRecord,
     elements<uint32_t, 1>,
     kTenSamples,
     kFirstEight},
    {"NChan1Samp1DU32",
     [](uint64_t t, int32_t, Outputs& o, OtString e) { return KexCtrReadNChan1Samp1DU32(t, kTimeout, o.array, e); },
     "readBinaryVectorU32",
     fill<3, 1>,
     "readBinaryVectorU32(task1,10131,@,{0,0},1,2.5)",
     "KexCtrReadNChan1Samp1DU32",
     kTimeoutOnly,
     0,
     {{"data.size", 4, 4, kLoggedI32}, {"data", 4, 12, kLoggedU32Array}},
     {3},
     kLogTextRecord,
     elements<uint32_t, 1>,
     kThreeChannels,
     kThreeChannels},
    {"NChan1Samp1DF64",
     [](uint64_t t, int32_t, Outputs& o, OtString e) { return KexCtrReadNChan1Samp1DF64(t, kTimeout, o.array, e); },
     "readScaledVectorF64",
     fill<3, 1>,
     "readScaledVectorF64(task1,10131,@,{0,0},1,2.5)",
     "KexCtrReadNChan1Samp1DF64",
     kTimeoutOnly,
     0,
     {{"data.size", 4, 4, kLoggedI32}, {"data", 8, 24, kLoggedF64Array}},
     {3},
     kHostTextRecord,
     elements<double, 1>,
     kThreeChannels,
     kThreeChannels},
    {"NChanNSamp2DU32",
     [](uint64_t t, int32_t, Outputs& o, OtString e) {
         return KexCtrReadNChanNSamp2DU32(t, kSamplesAsked, kTimeout, o.array, e);
     },
     "readBinaryVectorU32",
     fill<2, 3>,
     "readBinaryVectorU32(task1,10131,@,{1,0},12,2.5)",
     "KexCtrReadNChanNSamp2DU32",
     kCountAndTimeout,
     0,
     {{"data.size[0]", 4, 4, kLoggedI32}, {"data.size[1]", 4, 4, kLoggedI32}, {"data", 4, 24, kLoggedU32Array}},
     {2, 3},
     kHostTextRecord,
     elements<uint32_t, 2>,
     kTwoByThree,
     kTwoByThree},
    {"NChanNSamp2DF64",
     [](uint64_t t, int32_t, Outputs& o, OtString e) {
         return KexCtrReadNChanNSamp2DF64(t, kSamplesAsked, kTimeout, o.array, e);
     },
     "readScaledVectorF64",
     fill<2, 3>,
     "readScaledVectorF64(task1,10131,@,{1,0},12,2.5)",
     "KexCtrReadNChanNSamp2DF64",
     kCountAndTimeout,
     0,
     {{"data.size[0]", 4, 4, kLoggedI32}, {"data.size[1]", 4, 4, kLoggedI32}, {"data", 8, 48, kLoggedF64Array}},
     {2, 3},
     kHostTextRecord,
     elements<double, 2>,
     kTwoByThree,
     kTwoByThree},
    {"1Chan1SampFreq",
     [](uint64_t t, int32_t, Outputs& o, OtString e) {
         return KexCtrRead1Chan1SampFreq(t, kTimeout, &o.f64[0], &o.f64[1], e);
     },
     "readScalarCounterDutyCycleAndFrequencyF64",
     outputDutyAndFrequency,
     "readScalarCounterDutyCycleAndFrequencyF64(task1,10131,2.5,@)",
     "KexRead1Chan1SampFreq",
     kTimeoutOnly,
     0,
     {{"*frequency", 8, 8, kLoggedF64}, {"*dutyCycle", 8, 8, kLoggedF64}},
     {},
     kLogTextRecord,
     bothOutputs<double>,
     {1000.0, 0.25},
     {1000.0, 0.25}},
    {"1Chan1SampTime",
     [](uint64_t t, int32_t, Outputs& o, OtString e) {
         return KexCtrRead1Chan1SampTime(t, kTimeout, &o.f64[0], &o.f64[1], e);
     },
     "readScalarCounterHighAndLowTimesF64",
     outputHighAndLowTime,
     "readScalarCounterHighAndLowTimesF64(task1,10131,2.5,@)",
     "KexRead1Chan1SampTime",
     kTimeoutOnly,
     0,
     {{"*highTime", 8, 8, kLoggedF64}, {"*lowTime", 8, 8, kLoggedF64}},
     {},
     kLogTextRecord,
     bothOutputs<double>,
     {0.002, 0.003},
     {0.002, 0.003}},
    {"1Chan1SampTicks",
     [](uint64_t t, int32_t, Outputs& o, OtString e) {
         return KexCtrRead1Chan1SampTicks(t, kTimeout, &o.u32[0], &o.u32[1], e);
     },
     "readScalarCounterHighAndLowTicksU32",
     outputHighAndLowTicks,
     "readScalarCounterHighAndLowTicksU32(task1,10131,2.5,@)",
     "KexRead1Chan1SampTicks",
     kTimeoutOnly,
     0,
     {{"*highTicks", 4, 4, kLoggedU32}, {"*lowTicks", 4, 4, kLoggedU32}},
     {},
     kLogTextRecord,
     bothOutputs<uint32_t>,
     {3, 5},
     {3, 5}},
    {"1ChanNSamp1DFreq",
     [](uint64_t t, int32_t s, Outputs& o, OtString e) {
         return KexCtrRead1ChanNSamp1DFreq(t, kSamplesAsked, kTimeout, s, o.array, e);
     },
     "readVectorCounterDutyCycleAndFrequencyF64",
     fill<1, 3>,
     "readVectorCounterDutyCycleAndFrequencyF64(task1,10131,@,{0,0},12,2.5)",
     "KexRead1ChanNSamp1DFreq",
     kAllInputs,
     kIncomingWarning,
     {{"data.size", 4, 4, kLoggedI32}, {"data", 8, 24, kLoggedF64Array}},
     {3},
     kLogTextRecord,
     elements<double, 1, 2>,
     kThreePairs,
     kThreePairsLogged},
    {"1ChanNSamp1DFreq_110",
     [](uint64_t t, int32_t, Outputs& o, OtString e) {
         return KexCtrRead1ChanNSamp1DFreq_110(t, kSamplesAsked, kTimeout, o.array, e);
     },
     "readVectorCounterDutyCycleAndFrequencyF64",
     fill<1, 3>,
     "readVectorCounterDutyCycleAndFrequencyF64(task1,10131,@,{0,0},12,2.5)",
     "KexRead1ChanNSamp1DFreq",
     kAllInputs,
     0,
     {{"data.size", 4, 4, kLoggedI32}, {"data", 8, 24, kLoggedF64Array}},
     {3},
     kLogTextRecord,
     elements<double, 1, 2>,
     kThreePairs,
     kThreePairsLogged},
    {"1ChanNSamp1DTime",
     [](uint64_t t, int32_t s, Outputs& o, OtString e) {
         return KexCtrRead1ChanNSamp1DTime(t, kSamplesAsked, kTimeout, s, o.array, e);
     },
     "readVectorCounterHighAndLowTimesF64",
     fill<1, 3>,
     "readVectorCounterHighAndLowTimesF64(task1,10131,@,{0,0},12,2.5)",
     "KexRead1ChanNSamp1DTime",
     kAllInputs,
     kIncomingWarning,
     {{"data.size", 4, 4, kLoggedI32}, {"data", 8, 24, kLoggedF64Array}},
     {3},
     kLogTextRecord,
     elements<double, 1, 2>,
     kThreePairs,
     kThreePairsLogged},
    {"1ChanNSamp1DTime_110",
     [](uint64_t t, int32_t, Outputs& o, OtString e) {
         return KexCtrRead1ChanNSamp1DTime_110(t, kSamplesAsked, kTimeout, o.array, e);
     },
     "readVectorCounterHighAndLowTimesF64",
     fill<1, 3>,
     "readVectorCounterHighAndLowTimesF64(task1,10131,@,{0,0},12,2.5)",
     "KexRead1ChanNSamp1DTime",
     kAllInputs,
     0,
     {{"data.size", 4, 4, kLoggedI32}, {"data", 8, 24, kLoggedF64Array}},
     {3},
     kLogTextRecord,
     elements<double, 1, 2>,
     kThreePairs,
     kThreePairsLogged},
    {"1ChanNSamp1DTicks",
     [](uint64_t t, int32_t s, Outputs& o, OtString e) {
         return KexCtrRead1ChanNSamp1DTicks(t, kSamplesAsked, kTimeout, s, o.array, e);
     },
     "readVectorCounterHighAndLowTicksU32",
     fill<1, 3>,
     "readVectorCounterHighAndLowTicksU32(task1,10131,@,{0,0},12,2.5)",
     "KexRead1ChanNSamp1DTicks",
     kAllInputs,
     kIncomingWarning,
     {{"data.size", 4, 4, kLoggedI32}, {"data", 4, 12, kLoggedU32Array}},
     {3},
     kLogTextRecord,
     elements<uint32_t, 1, 2>,
     kThreePairs,
     kThreePairsLogged},
    {"1ChanNSamp1DTicks_110",
     [](uint64_t t, int32_t, Outputs& o, OtString e) {
         return KexCtrRead1ChanNSamp1DTicks_110(t, kSamplesAsked, kTimeout, o.array, e);
     },
     "readVectorCounterHighAndLowTicksU32",
     fill<1, 3>,
     "readVectorCounterHighAndLowTicksU32(task1,10131,@,{0,0},12,2.5)",
     "KexRead1ChanNSamp1DTicks",
     kAllInputs,
     0,
     {{"data.size", 4, 4, kLoggedI32}, {"data", 4, 12, kLoggedU32Array}},
     {3},
     kLogTextRecord,
     elements<uint32_t, 1, 2>,
     kThreePairs,
     kThreePairsLogged},
};

void PrintTo(const CounterRead& read, std::ostream* out)
{
    *out << read.name;
}

// The reads into an array record its sizes.
bool readsArray(const CounterRead& read)
{
    return !read.sizes.empty();
}

class CounterReadTest : public SampleExportTest {
protected:
    // The outputs of a read: for an array read an empty host array of its rank.
    Outputs outputsFor(const CounterRead& read)
    {
        Outputs out;
        if (readsArray(read)) out.array = array(std::vector<int32_t>(read.sizes.size(), 0));
        return out;
    }
};

// The values of the data records (not the sizes), each element as a double.
std::vector<double> loggedValues(const std::vector<KivRecord>& returns)
{
    std::vector<double> values;
    for (const KivRecord& record : returns) {
        const bool isF64 = record.typeCode == kLoggedF64 || record.typeCode == kLoggedF64Array;
        const bool isU32 = record.typeCode == kLoggedU32 || record.typeCode == kLoggedU32Array;
        for (uint64_t at = 0; (isF64 || isU32) && at < record.byteCount; at += record.elementSize) {
            values.push_back(isF64 ? CallLogView::value<double>(record, at)
                                   : static_cast<double>(CallLogView::value<uint32_t>(record, at)));
        }
    }
    return values;
}

// The returns: the row's data records, the error text of `errorBytes`, the function status.
std::vector<ExpectedRecord> expectedReturns(const std::vector<DataRecord>& data, const char* errorRecord,
                                            uint64_t errorBytes)
{
    std::vector<ExpectedRecord> expected;
    for (const DataRecord& d : data) {
        expected.push_back(
            {kKivReturn, static_cast<uint32_t>(expected.size()), d.name, d.elementSize, d.byteCount, d.typeCode});
    }
    return joined({expected, closingReturns(static_cast<uint32_t>(expected.size()), errorRecord, errorBytes)});
}

class CounterReadTable : public CounterReadTest, public testing::WithParamInterface<CounterRead> {};

TEST_P(CounterReadTable, ReachesItsEntryFillsTheHostsDataAndRecordsTheCall)
{
    const CounterRead& c = GetParam();
    CallLogView::offer();
    const uint64_t task = createTask(kTaskName);
    c.answer(plugin(), c.entry);
    Outputs out = outputsFor(c);
    OtString errorInfo = text(kHostText);

    EXPECT_EQ(c.call(task, kIncomingWarning, out, errorInfo), 0);

    EXPECT_EQ(pluginCalls(), std::vector<std::string>{c.pluginLine});
    EXPECT_EQ(cleanupLog(), registration(task) + kRemoval);
    EXPECT_EQ(c.hostValues(out), c.host);
    EXPECT_EQ(textOf(errorInfo), kHostText);

    EXPECT_EQ(CallLogView::lastApiName(), c.loggedName);
    const auto records = CallLogView::lastCall();
    const std::vector<KivRecord> params(records.begin(),
                                        records.begin() + std::min(records.size(), c.params.size() + 1));
    CallLogView::expect(params, inputRecords(kTaskName, c.params));
    const bool hostTextForm = std::string(c.errorRecord) == kHostTextRecord;
    const auto returns = returnsOf(records);
    CallLogView::expect(returns, expectedReturns(c.data, c.errorRecord, hostTextForm ? std::strlen(kHostText) : 0));
    ASSERT_EQ(returns.size(), c.data.size() + 3);

    EXPECT_EQ(CallLogView::text(records[0]), kTaskName);
    for (size_t i = 0; i < c.params.size(); ++i) {
        const std::string_view name = c.params[i];
        if (name == "numSamples") {
            EXPECT_EQ(CallLogView::value<int32_t>(records[i]), kSamplesAsked);
        } else if (name == "timeout") {
            EXPECT_EQ(CallLogView::value<double>(records[i]), kTimeout);
        } else if (name == "incomingStatus") {
            EXPECT_EQ(CallLogView::value<int32_t>(records[i]), c.loggedIncomingStatus);
        }
    }
    for (size_t i = 0; i < c.sizes.size(); ++i) EXPECT_EQ(CallLogView::value<int32_t>(returns[i]), c.sizes[i]) << i;
    EXPECT_EQ(loggedValues(returns), c.logged);
    EXPECT_EQ(CallLogView::text(returns[c.data.size()]), hostTextForm ? kHostText : "");
    EXPECT_EQ(CallLogView::value<int32_t>(returns[c.data.size() + 1]), 0);
    EXPECT_EQ(returns[c.data.size() + 1].flag, 1);
}

INSTANTIATE_TEST_SUITE_P(Exports, CounterReadTable, testing::ValuesIn(kReads),
                         [](const testing::TestParamInfo<CounterRead>& info) { return std::string(info.param.name); });

TEST_F(CounterReadTest, AnIncomingErrorEmptiesTheArrayInPlaceAndReadsNothing)
{
    CallLogView::offer();
    const uint64_t task = createTask(kTaskName);
    for (const char* name :
         {"1ChanNSamp1DF64_130", "1ChanNSamp1DU32_130", "1ChanNSamp1DFreq", "1ChanNSamp1DTime", "1ChanNSamp1DTicks"}) {
        SCOPED_TRACE(name);
        const CounterRead& c = rowNamed(kReads, name);
        Outputs out;
        out.array = array<double>({4}, {1.0, 2.0, 3.0, 4.0});
        const OtArrayBlock* block = *out.array;
        OtString errorInfo = text(kHostText);

        EXPECT_EQ(c.call(task, -1, out, errorInfo), 0);

        expectEmptiedInPlace(out.array, 1, block, errorInfo);
        const auto returns = returnsOf(CallLogView::lastCall());
        CallLogView::expect(returns, expectedReturns({{"data.size", 4, 4, kLoggedI32},
                                                      {"data", c.data[1].elementSize, 0, c.data[1].typeCode}},
                                                     kLogTextRecord, 0));
        ASSERT_EQ(returns.size(), 5u);
        EXPECT_EQ(CallLogView::value<int32_t>(returns[0]), 0);
        EXPECT_EQ(CallLogView::value<int32_t>(returns[3]), 0);
    }
}

// The text the host receives is the one the log records, in either form; the host's numbers keep
// what it passed, and the log records those.
TEST_F(CounterReadTest, AnUnknownTaskIsReportedWithoutRegisteringOrWritingTheOutputs)
{
    CallLogView::offer();
    createTask(kTaskName);
    for (const CounterRead& c : kReads) {
        SCOPED_TRACE(c.name);
        Outputs out = outputsFor(c);
        OtString errorInfo = text("");

        EXPECT_EQ(c.call(kUnknownTask, 0, out, errorInfo), kInvalidTask);

        EXPECT_TRUE(holdsErrorText(errorInfo));
        EXPECT_EQ(cleanupLog(), "");
        EXPECT_TRUE(plugin().calls().empty());
        const auto returns = returnsOf(CallLogView::lastCall());
        ASSERT_EQ(returns.size(), c.data.size() + 3);
        const KivRecord& error = returns[c.data.size()];
        EXPECT_EQ(std::string(error.name), c.errorRecord);
        EXPECT_EQ(CallLogView::text(error), textOf(errorInfo).substr(0, kKivDataLength));
        EXPECT_EQ(error.byteCount, textOf(errorInfo).size());
        EXPECT_EQ(CallLogView::value<int32_t>(returns[c.data.size() + 1]), kInvalidTask);
        if (readsArray(c)) continue;
        const std::vector<double> passed(c.host.size(), c.hostValues(Outputs{})[0]);
        EXPECT_EQ(c.hostValues(out), passed);
        EXPECT_EQ(loggedValues(returns), passed);
    }
}

// A null output is refused before the task is looked up; the other output is not written, and
// the log records neither.
TEST_F(CounterReadTest, ANullOutputIsRefusedBeforeTheLookup)
{
    using NullCall = int32_t (*)(uint64_t task, Outputs & out, OtString errorInfo);
    struct NullCase {
        const char* name;
        NullCall call;
    };
    const NullCase cases[] = {
        {"F64", [](uint64_t t, Outputs&, OtString e) { return KexCtrRead1Chan1SampF64(t, kTimeout, nullptr, e); }},
        {"U32", [](uint64_t t, Outputs&, OtString e) { return KexCtrRead1Chan1SampU32(t, kTimeout, nullptr, e); }},
        {"FreqWithoutFrequency",
         [](uint64_t t, Outputs& o, OtString e) {
             return KexCtrRead1Chan1SampFreq(t, kTimeout, nullptr, &o.f64[1], e);
         }},
        {"FreqWithoutDutyCycle",
         [](uint64_t t, Outputs& o, OtString e) {
             return KexCtrRead1Chan1SampFreq(t, kTimeout, &o.f64[0], nullptr, e);
         }},
        {"TimeWithoutHighTime",
         [](uint64_t t, Outputs& o, OtString e) {
             return KexCtrRead1Chan1SampTime(t, kTimeout, nullptr, &o.f64[1], e);
         }},
        {"TimeWithoutLowTime", [](uint64_t t, Outputs& o,
                                  OtString e) { return KexCtrRead1Chan1SampTime(t, kTimeout, &o.f64[0], nullptr, e); }},
        {"TicksWithoutHighTicks",
         [](uint64_t t, Outputs& o, OtString e) {
             return KexCtrRead1Chan1SampTicks(t, kTimeout, nullptr, &o.u32[1], e);
         }},
        {"TicksWithoutLowTicks",
         [](uint64_t t, Outputs& o, OtString e) {
             return KexCtrRead1Chan1SampTicks(t, kTimeout, &o.u32[0], nullptr, e);
         }},
    };
    CallLogView::offer();
    const uint64_t task = createTask(kTaskName);
    plugin().setOutput("readScalarCounterDutyCycleAndFrequencyF64", PairF64{0.25, 1000.0});
    plugin().setOutput("readScalarCounterHighAndLowTimesF64", PairF64{0.002, 0.003});
    plugin().setOutput("readScalarCounterHighAndLowTicksU32", PairU32{3, 5});
    for (const NullCase& c : cases) {
        SCOPED_TRACE(c.name);
        Outputs out;
        OtString errorInfo = text("");

        EXPECT_EQ(c.call(task, out, errorInfo), kInvalidParameter);

        EXPECT_TRUE(holdsErrorText(errorInfo));
        EXPECT_EQ(cleanupLog(), "");
        EXPECT_TRUE(plugin().calls().empty());
        EXPECT_EQ(out.f64[0], kHostF64);
        EXPECT_EQ(out.f64[1], kHostF64);
        EXPECT_EQ(out.u32[0], kHostU32);
        EXPECT_EQ(out.u32[1], kHostU32);
        const auto returns = returnsOf(CallLogView::lastCall());
        CallLogView::expect(returns, expectedReturns({}, kLogTextRecord, textOf(errorInfo).size()));
        ASSERT_EQ(returns.size(), 3u);
        EXPECT_EQ(CallLogView::value<int32_t>(returns[1]), kInvalidParameter);
    }
}

// Once the task is found the pair reaches the host's outputs, whatever happened after: what the
// plug-in did not write is 0.
TEST_F(CounterReadTest, APairReadThatFailsAfterTheLookupGivesTheHostZeros)
{
    CallLogView::offer();
    const uint64_t task = createTask(kTaskName);
    for (const char* name : {"1Chan1SampFreq", "1Chan1SampTime", "1Chan1SampTicks"}) {
        const CounterRead& c = rowNamed(kReads, name);
        for (const bool refused : {false, true}) {
            SCOPED_TRACE(std::string(name) + (refused ? ", registration refused" : ", plug-in error"));
            plugin().reset();
            testsupport::setCleanupResult(host_, refused ? 1 : 0);
            if (!refused) plugin().fail(c.entry, kPluginError);
            Outputs out;

            EXPECT_EQ(c.call(task, 0, out, text("")), refused ? kRegistrationRefused : kPluginError);

            EXPECT_EQ(plugin().calls().size(), refused ? 0u : 1u);
            EXPECT_EQ(c.hostValues(out), (std::vector<double>{0, 0}));
            EXPECT_EQ(loggedValues(returnsOf(CallLogView::lastCall())), (std::vector<double>{0, 0}));
        }
    }
    testsupport::setCleanupResult(host_, 0);
}

// The buffer of each array read takes only the shape of its name.
TEST_F(CounterReadTest, EachArrayTakesOnlyItsShape)
{
    struct ShapeCase {
        const char* name;
        uint32_t channels;
        uint64_t samplesPerChannel;
    };
    const ShapeCase cases[] = {
        {"1ChanNSamp1DF64_130", 2, 1}, {"1ChanNSamp1DU32_130", 2, 1}, {"NChan1Samp1DU32", 1, 2},
        {"NChan1Samp1DF64", 1, 2},     {"1ChanNSamp1DFreq", 2, 1},    {"1ChanNSamp1DTime", 2, 1},
        {"1ChanNSamp1DTicks", 2, 1},
    };
    const uint64_t task = createTask(kTaskName);
    for (const ShapeCase& s : cases) {
        SCOPED_TRACE(s.name);
        const CounterRead& c = rowNamed(kReads, s.name);
        plugin().reset();
        plugin().fillOnRead(c.entry, s.channels, s.samplesPerChannel);
        Outputs out = outputsFor(c);
        OtString errorInfo = text("");

        EXPECT_EQ(c.call(task, 0, out, errorInfo), kBadCount);

        EXPECT_TRUE(holdsErrorText(errorInfo));
        EXPECT_EQ(c.hostValues(out), std::vector<double>{});
        EXPECT_EQ(plugin().callsTo(c.entry).size(), 1u);
    }
}

// The adapter refuses a null array inside the registration, which is removed before the report.
TEST_F(CounterReadTest, ANullArrayIsRefusedInsideTheRegistrationAndRecordsNoData)
{
    CallLogView::offer();
    const uint64_t task = createTask(kTaskName);
    for (const CounterRead& c : kReads) {
        if (!readsArray(c)) continue;
        SCOPED_TRACE(c.name);
        Outputs out;
        OtString errorInfo = text("");
        const std::string before = cleanupLog();

        EXPECT_EQ(c.call(task, 0, out, errorInfo), kInvalidParameter);

        EXPECT_TRUE(holdsErrorText(errorInfo));
        EXPECT_EQ(cleanupLog().substr(before.size()), registration(task) + kRemoval);
        EXPECT_TRUE(plugin().calls().empty());
        const auto returns = returnsOf(CallLogView::lastCall());
        ASSERT_EQ(returns.size(), 3u);
        EXPECT_EQ(std::string(returns[0].name), c.errorRecord);
        EXPECT_EQ(returns[0].byteCount, textOf(errorInfo).size());
        EXPECT_EQ(CallLogView::value<int32_t>(returns[1]), kInvalidParameter);
    }
}

} // namespace
