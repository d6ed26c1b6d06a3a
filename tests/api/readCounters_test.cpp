// The counter reads through the DLL: each export reaches its plug-in entry on a counter input
// channel with the host's abort button registered around it, the host receives what the plug-in
// wrote (values, value pairs in the host's order, arrays of values or of pairs), and the call log
// records the inputs, the data and the extended error text in the export's form.

#include "counterReads.h"
#include "sampleTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace {

using namespace testsupport;
using namespace testsupport::counterreads;

// The host's view after a read, every value as a double: its first output, both of them, or the
// values of its array.
template <class Value> std::vector<double> firstOutput(const Outputs& out)
{
    // The choice is made by type at compile time: a double comes from f64, any other Value from
    // u32. Every uint32_t fits a double exactly, so the rows can compare with plain equality.
    if constexpr (std::is_same_v<Value, double>) {
        return {out.f64[0]};
    } else {
        return {static_cast<double>(out.u32[0])};
    }
}
// The order is that of the export's own output arguments, since the rows pass element 0 first and
// element 1 second. In the frequency row the plug-in writes {0.25, 1000} and this returns {1000,
// 0.25}, which is how a missing swap would show.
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
    // PerElement is 2 for arrays of pairs, where each array element yields two doubles in a row.
    // Three pairs therefore give six values, although the array's size is 3.
    return elementsOf<Value, Rank, double, PerElement>(out.array);
}

// The shape is a template argument so that each instance, such as fill<1, 10>, has the same two
// parameters as the other answer functions and can stand in a row beside them.
template <uint32_t Channels, uint64_t Samples> void fill(const PluginStandin& plugin, const char* entry)
{
    plugin.fillOnRead(entry, Channels, Samples);
}
// 1234.5 has an exact binary form, so the value can be compared with equality after its way
// through the DLL and the log.
void outputF64(const PluginStandin& plugin, const char* entry)
{
    plugin.setOutput(entry, 1234.5);
}
// The value lies above 2147483647, the largest int32_t, so a read or a log record that treated it
// as signed would not give 4e9 back.
void outputU32(const PluginStandin& plugin, const char* entry)
{
    plugin.setOutput(entry, uint32_t{4000000000u});
}
// As the plug-in writes them: duty cycle then frequency, high then low.
void outputDutyAndFrequency(const PluginStandin& plugin, const char* entry)
{
    plugin.setOutput(entry, PairF64{0.25, 1000.0});
}
// The two times differ so that a swap would show. Unlike duty cycle and frequency, the host takes
// them in the order in which the plug-in writes them.
void outputHighAndLowTime(const PluginStandin& plugin, const char* entry)
{
    plugin.setOutput(entry, PairF64{0.002, 0.003});
}
// Integer counterpart of the times: 3 high ticks, then 5 low ticks, handed to the host in the same
// order.
void outputHighAndLowTicks(const PluginStandin& plugin, const char* entry)
{
    plugin.setOutput(entry, PairU32{3, 5});
}

// The fill pattern: element k of channel c holds c * 100 + k + 1, a pair that and 1000 more.
const std::vector<double> kTenSamples{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
// What the log keeps of the ten samples. Eight values make the 64 bytes expected for doubles and
// the 32 bytes expected for uint32_t.
const std::vector<double> kFirstEight{1, 2, 3, 4, 5, 6, 7, 8};
// One sample from each of three channels: 0 * 100 + 1, 1 * 100 + 1 and 2 * 100 + 1. The distinct
// hundreds show which channel a value came from.
const std::vector<double> kThreeChannels{1, 101, 201};
// Two channels of three samples, channel after channel. Samples interleaved by channel would read
// 1, 101, 2, 102 and so on, and fail the comparison.
const std::vector<double> kTwoByThree{1, 2, 3, 101, 102, 103};
// Three samples of one channel as pairs: sample k gives k + 1 and then k + 1001, so the second
// member of a pair can't be taken for the first member of the next.
const std::vector<double> kThreePairs{1, 1001, 2, 1002, 3, 1003};
// Of three pairs the log keeps three values: the first pair and the first member of the second.
const std::vector<double> kThreePairsLogged{1, 1001, 2};

// These lists name the input records in the order in which the log holds them, with the task name
// first. They stand above kRows because the table is built from them, and objects in one file are
// initialised from top to bottom.
const std::vector<std::string_view> kTimeoutOnly{"taskName", "timeout"};
// For the one-channel array reads of plain values. They are called with a sample count too, but
// the log isn't expected to hold it.
const std::vector<std::string_view> kTimeoutAndIncoming{"taskName", "timeout", "incomingStatus"};
// For the two-dimensional reads, which record the count but have no incoming status to record.
const std::vector<std::string_view> kCountAndTimeout{"taskName", "numSamples", "timeout"};
// For the arrays of pairs, which record both the count and the incoming status, even when the
// export called has no status parameter.
const std::vector<std::string_view> kAllInputs{"taskName", "numSamples", "timeout", "incomingStatus"};

// A row holds its name, the call, the plug-in entry and what it answers, the expected plug-in
// call, the name and inputs in the log, the logged status, the data records, the array sizes, the
// error text record, and last how to read the host's values, what they must be and what the log
// keeps of them. A data record is given as name, element size, byte count and type.
const CounterRead kRows[] = {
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
         // The call asks for 12 samples and the plug-in delivers 10, so the host's array must end
         // up with size 10: it follows what was read, not what was asked for.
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
         // This export takes no status, so the lambda drops that argument and the log must show 0.
         // The log names the call with the suffix _130, although the export called has none.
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
         // The log name goes the other way here than for doubles: the export called ends in _130
         // and the recorded name does not.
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
         // Same plug-in call and log name as the row before. Only the recorded status differs, 0
         // in place of the warning.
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
         // The plug-in call shows {1,0} where the one-dimensional reads show {0,0}. The log has
         // one size record per dimension, 2 and then 3, ahead of the data, and all six values fit:
         // 6 * 4 = 24 bytes. The error text record is the host's own text, not the log's.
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
         // As for uint32_t, with six doubles making 48 bytes.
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
         // The export returns frequency first and duty cycle second, the reverse of what the
         // plug-in writes. The log records them in the host's order as well. Its name for the call
         // has no "Ctr", which holds for all the pair reads.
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
         // High time goes to the first output and low time to the second, with no swap between the
         // plug-in and the host.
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
         // The outputs are the uint32_t members here, so each logged value takes 4 bytes instead
         // of 8.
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
         // The size counts pairs, so it is 3 for six doubles. The log takes that same 3 as its
         // number of values: 3 * 8 = 24 bytes, which end in the middle of the second pair.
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
         // The _110 export has no status parameter. It shares its log name with the newer form and
         // records an incoming status of 0.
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
         // Takes the incoming status, and the warning passed in must appear in the log while the
         // read still runs.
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
         // The status is recorded as 0 here, since the caller had no way to pass one.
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
         // Pairs of 4-byte ticks: the log again keeps three values, now 3 * 4 = 12 bytes.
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
         // Differs from the row before in the missing status parameter and the 0 that the log
         // holds for it.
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

} // namespace

// The rows as the early-end tests see them; the reference binds only to as many rows as it names.
namespace testsupport::counterreads {
// Binding the reference copies no rows; kRows itself can't be named outside this file.
const CounterRead (&kReads)[kReadCount] = kRows;
} // namespace testsupport::counterreads

namespace {

// Runs one row from end to end on a fresh task: sets the plug-in's answer, makes the call, then
// checks the plug-in call, the registration, the host's values and the log records in turn.
void readCounter(SampleExportTable& t, const CounterRead& c)
{
    CallLogView::offer();
    const uint64_t task = t.createTask(kTaskName);
    // The answer must be in place before the call, because the plug-in delivers it while the read
    // runs.
    c.answer(t.plugin(), c.entry);
    Outputs out = outputsFor(t, c);
    // A text that isn't empty makes it visible whether a successful read leaves the host's string
    // alone. In the rows with the host's text form it is also what the log must hold.
    OtString errorInfo = t.text(kHostText);

    // Each row is handed the warning, but the lambdas of exports without a status parameter ignore
    // it. The result is 0 either way: a warning neither stops the read nor comes back as its
    // result.
    EXPECT_EQ(c.call(task, kIncomingWarning, out, errorInfo), 0);

    // Comparing the whole list also proves that the plug-in was called exactly once.
    EXPECT_EQ(t.pluginCalls(), std::vector<std::string>{c.pluginLine});
    EXPECT_EQ(t.cleanupLog(), t.registration(task) + t.kRemoval);
    EXPECT_EQ(c.hostValues(out), c.host);
    EXPECT_EQ(t.textOf(errorInfo), kHostText);

    EXPECT_EQ(CallLogView::lastApiName(), c.loggedName);
    const auto records = CallLogView::lastCall();
    // One record more than the named inputs is taken, because inputRecords expects one after them.
    // The minimum keeps the end iterator inside the log when it holds fewer records than that.
    const std::vector<KivRecord> params(records.begin(),
                                        records.begin() + std::min(records.size(), c.params.size() + 1));
    CallLogView::expect(params, inputRecords(kTaskName, c.params));
    // In the host's form the record carries the host's text and its length. In the log's own form
    // the text is empty after a success, so the length is 0.
    const bool hostTextForm = std::string(c.errorRecord) == kHostTextRecord;
    const auto returns = returnsOf(records);
    CallLogView::expect(returns, expectedReturns(c.data, c.errorRecord, hostTextForm ? std::strlen(kHostText) : 0));
    // Three records close each call after the data. The indexes below rely on this count, so a
    // mismatch ends the function here.
    ASSERT_EQ(returns.size(), c.data.size() + 3);

    EXPECT_EQ(CallLogView::text(records[0]), kTaskName);
    // The list starts with the task name, so position i is also the index of the record. The name
    // itself matches no branch, having been checked just above.
    for (size_t i = 0; i < c.params.size(); ++i) {
        const std::string_view name = c.params[i];
        if (name == "numSamples") {
            EXPECT_EQ(CallLogView::value<int32_t>(records[i]), kSamplesAsked);
        } else if (name == "timeout") {
            EXPECT_EQ(CallLogView::value<double>(records[i]), kTimeout);
        } else if (name == "incomingStatus") {
            // This is the warning for exports that take a status and 0 for those that don't.
            EXPECT_EQ(CallLogView::value<int32_t>(records[i]), c.loggedIncomingStatus);
        }
    }
    // The size records come first among the returns, one per dimension. Scalar rows have no sizes
    // and skip the loop.
    for (size_t i = 0; i < c.sizes.size(); ++i) EXPECT_EQ(CallLogView::value<int32_t>(returns[i]), c.sizes[i]) << i;
    // This compares with what the log keeps, which can be less than the host received: eight of
    // ten samples, or three of six pair members.
    EXPECT_EQ(loggedValues(returns), c.logged);
    // The error text follows directly after the data and the result comes next. In a scalar row
    // with one data record these are returns 1 and 2 of 4.
    EXPECT_EQ(CallLogView::text(returns[c.data.size()]), hostTextForm ? kHostText : "");
    EXPECT_EQ(CallLogView::value<int32_t>(returns[c.data.size() + 1]), 0);
    EXPECT_EQ(returns[c.data.size() + 1].flag, 1);
}

} // namespace

std::vector<testsupport::SampleRow> testsupport::counterReadRows()
{
    std::vector<SampleRow> rows;
    for (const CounterRead& c : counterreads::kReads) {
        // The lambda keeps a reference to the row. That holds after the loop because c refers to
        // an element of the static table, not to a copy.
        rows.push_back(
            {"KexCtrRead" + std::string(c.name), nullptr, [&c](SampleExportTable& t) { readCounter(t, c); }});
    }
    return rows;
}
