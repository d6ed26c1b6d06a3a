// The analog reads into numbers through the DLL: each export reaches its plug-in entry with the
// shape and count of its own, the plug-in sizes and fills the host's array through the adapter,
// and the call log records the inputs, the array and the error text in the export's form; then
// the paths that end a read early, the shape each 1-D read holds the plug-in to, and the
// one-sample read with its pointer.

#include "sampleTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace testsupport;

constexpr const char* kTaskName = "NumTask";

struct ArrayCase {
    const char* name;
    ArrayRead read;
    bool takesIncomingStatus;
    // The plug-in's line, addresses as "@".
    const char* pluginLine;
    const char* loggedName;
    bool logsNumSamples;
    int rank;
    uint32_t elementSize;
    int32_t dataType;
    std::vector<int64_t> (*elements)(OtArray);
    // What the plug-in delivers.
    uint32_t channels;
    uint32_t samplesPerChannel;
    // The error text's record: the host's text once written, or the log's own.
    bool hostTextForm;

    std::string entry() const
    {
        const std::string line = pluginLine;
        return line.substr(0, line.find('('));
    }
    const char* errorRecord() const { return hostTextForm ? kHostTextRecord : kLogTextRecord; }
};

const ArrayCase kArrayReads[] = {
    {"I16Unscaled", withCount<KexReadNChanNSamp2DI16Unscaled_130>, true,
     "readBinaryVectorI16(task1,10100,@,{1,0},12,2.5)", "KexReadNChanNSamp2DI16Unscaled", true, 2, 2, 8,
     elementsOf<int16_t, 2>, 2, 10, false},
    {"I32Unscaled", withCount<KexReadNChanNSamp2DI32Unscaled_130>, true,
     "readBinaryVectorI32(task1,10100,@,{1,0},12,2.5)", "KexReadNChanNSamp2DI32Unscaled", true, 2, 4, 4,
     elementsOf<int32_t, 2>, 2, 10, false},
    {"U32Unscaled", withCount<KexReadNChanNSamp2DU32Unscaled_130>, true,
     "readBinaryVectorU32(task1,10100,@,{1,0},12,2.5)", "KexReadNChanNSamp2DU32Unscaled", true, 2, 4, 2,
     elementsOf<uint32_t, 2>, 2, 10, true},
    {"NChanNSamp2DF64", withCount<KexReadNChanNSamp2DF64_130>, true, "readScaledVectorF64(task1,10100,@,{1,0},12,2.5)",
     "KexReadNChanNSamp2DF64", true, 2, 8, 20, elementsOf<double, 2>, 2, 10, true},
    {"NChan1Samp1DF64", withoutCount<KexReadNChan1Samp1DF64_130>, true,
     "readScaledVectorF64(task1,10100,@,{0,0},1,2.5)", "KexReadNChan1Samp1DF64", false, 1, 8, 20, elementsOf<double, 1>,
     3, 1, true},
    {"1ChanNSamp1DF64", withCount<KexRead1ChanNSamp1DF64_130>, true, "readScaledVectorF64(task1,10100,@,{0,0},12,2.5)",
     "KexRead1ChanNSamp1DF64", true, 1, 8, 20, elementsOf<double, 1>, 1, 10, false},
    {"I16UnscaledForwarder", forwardedWithCount<KexReadNChanNSamp2DI16Unscaled>, false,
     "readBinaryVectorI16(task1,10100,@,{1,0},12,2.5)", "KexReadNChanNSamp2DI16Unscaled", true, 2, 2, 8,
     elementsOf<int16_t, 2>, 2, 10, false},
    {"I32UnscaledForwarder", forwardedWithCount<KexReadNChanNSamp2DI32Unscaled>, false,
     "readBinaryVectorI32(task1,10100,@,{1,0},12,2.5)", "KexReadNChanNSamp2DI32Unscaled", true, 2, 4, 4,
     elementsOf<int32_t, 2>, 2, 10, false},
    {"U32UnscaledForwarder", forwardedWithCount<KexReadNChanNSamp2DU32Unscaled>, false,
     "readBinaryVectorU32(task1,10100,@,{1,0},12,2.5)", "KexReadNChanNSamp2DU32Unscaled", true, 2, 4, 2,
     elementsOf<uint32_t, 2>, 2, 10, true},
    {"NChanNSamp2DF64Forwarder", forwardedWithCount<KexReadNChanNSamp2DF64>, false,
     "readScaledVectorF64(task1,10100,@,{1,0},12,2.5)", "KexReadNChanNSamp2DF64", true, 2, 8, 20, elementsOf<double, 2>,
     2, 10, true},
    {"NChan1Samp1DF64Forwarder", forwardedWithoutCount<KexReadNChan1Samp1DF64>, false,
     "readScaledVectorF64(task1,10100,@,{0,0},1,2.5)", "KexReadNChan1Samp1DF64", false, 1, 8, 20, elementsOf<double, 1>,
     3, 1, true},
    {"1ChanNSamp1DF64Forwarder", forwardedWithCount<KexRead1ChanNSamp1DF64>, false,
     "readScaledVectorF64(task1,10100,@,{0,0},12,2.5)", "KexRead1ChanNSamp1DF64", true, 1, 8, 20, elementsOf<double, 1>,
     1, 10, false},
};

class NumericReadTest : public SampleExportTest {};

// The returns of a read that delivered that many elements, its error output holding the host's
// text.
std::vector<ExpectedRecord> returnsFor(const ArrayCase& c, uint64_t elements)
{
    const std::vector<ExpectedRecord> data = arrayReturns(c.rank, elements, c.elementSize, c.dataType);
    const auto errorIndex = static_cast<uint32_t>(data.size());
    return joined({data, closingReturns(errorIndex, c.errorRecord(), c.hostTextForm ? std::strlen(kHostText) : 0)});
}

void readArray(SampleExportTable& t, const ArrayCase& c)
{
    CallLogView::offer();
    const uint64_t task = t.createTask(kTaskName);
    t.plugin().fillOnRead(c.entry().c_str(), c.channels, c.samplesPerChannel);
    const OtArray data = t.emptyArray(static_cast<size_t>(c.rank));
    OtString errorInfo = t.text(kHostText);

    EXPECT_EQ(c.read(arrayReadArgs(task, data, errorInfo, kIncomingWarning)), 0);

    EXPECT_EQ(t.pluginCalls(), std::vector<std::string>{c.pluginLine});
    EXPECT_EQ(t.cleanupLog(), t.registrationAndRemoval(task));
    const std::vector<int64_t> filled = pattern(c.channels, c.samplesPerChannel);
    const std::vector<int32_t> sizes = c.rank == 2
                                           ? std::vector<int32_t>{int32_t(c.channels), int32_t(c.samplesPerChannel)}
                                           : std::vector<int32_t>{int32_t(filled.size())};
    EXPECT_EQ(sizesOf(data, c.rank), sizes);
    EXPECT_EQ(c.elements(data), filled);
    EXPECT_EQ(t.textOf(errorInfo), kHostText);

    EXPECT_EQ(CallLogView::lastApiName(), c.loggedName);
    const std::vector<ExpectedRecord> inputs =
        c.logsNumSamples ? inputRecords(kTaskName, {"taskName", "numSamples", "timeout", "incomingStatus"})
                         : inputRecords(kTaskName, {"taskName", "timeout", "incomingStatus"});
    const uint32_t timeoutIndex = c.logsNumSamples ? 2 : 1;
    const size_t firstReturn = inputs.size();
    const std::vector<ExpectedRecord> expected = joined({inputs, returnsFor(c, filled.size())});
    const size_t errorAt = expected.size() - 3;
    const auto records = CallLogView::lastCall();
    CallLogView::expect(records, expected);
    ASSERT_EQ(records.size(), expected.size());

    EXPECT_EQ(CallLogView::text(records[0]), kTaskName);
    if (c.logsNumSamples) {
        EXPECT_EQ(CallLogView::value<int32_t>(records[1]), kSamplesAsked);
    }
    EXPECT_EQ(CallLogView::value<double>(records[timeoutIndex]), kTimeout);
    EXPECT_EQ(CallLogView::value<int32_t>(records[timeoutIndex + 1]), c.takesIncomingStatus ? kIncomingWarning : 0);
    for (size_t i = 0; i < sizes.size(); ++i)
        EXPECT_EQ(CallLogView::value<int32_t>(records[firstReturn + i]), sizes[i]);
    const KivRecord& logged = records[firstReturn + sizes.size()];
    for (size_t i = 0; i < kLoggedElements && i < filled.size(); ++i) {
        if (c.dataType == 20) {
            EXPECT_EQ(CallLogView::value<double>(logged, i * 8), static_cast<double>(filled[i])) << i;
        } else {
            int64_t value = 0; // little-endian: the low bytes of a wider value
            std::memcpy(&value, logged.data + i * c.elementSize, c.elementSize);
            EXPECT_EQ(value, filled[i]) << i;
        }
    }
    EXPECT_EQ(CallLogView::text(records[errorAt]), c.hostTextForm ? kHostText : "");
    EXPECT_EQ(CallLogView::value<int32_t>(records[errorAt + 1]), 0);
    EXPECT_EQ(records[errorAt + 1].flag, 1);
}

TEST_F(NumericReadTest, AnIncomingErrorEmptiesEachArrayInPlaceAndReadsNothing)
{
    CallLogView::offer();
    const uint64_t task = createTask(kTaskName);
    for (const ArrayCase& c : kArrayReads) {
        if (!c.takesIncomingStatus) continue;
        SCOPED_TRACE(c.name);
        const OtArray data = c.rank == 2 ? array({4, 100}, 400 * 8) : array({100}, 100 * 8);
        const OtArrayBlock* block = *data;
        OtString errorInfo = text(kHostText);

        EXPECT_EQ(c.read(arrayReadArgs(task, data, errorInfo, -1)), 0);

        expectEmptiedInPlace(data, c.rank, block, errorInfo);
        const auto records = CallLogView::lastCall();
        const std::vector<ExpectedRecord> returns = returnsFor(c, 0);
        ASSERT_GT(records.size(), returns.size());
        CallLogView::expect({records.end() - static_cast<std::ptrdiff_t>(returns.size()), records.end()}, returns);
        for (int i = 0; i < c.rank; ++i)
            EXPECT_EQ(CallLogView::value<int32_t>(records[records.size() - returns.size() + i]), 0);
        EXPECT_EQ(CallLogView::value<int32_t>(records[records.size() - 2]), 0);
    }
}

// Both report forms end with the text the host receives: the runners write it before the record.
TEST_F(NumericReadTest, AnUnknownTaskIsReportedInTheReadsFormWithoutRegisteringOrTouchingTheArray)
{
    CallLogView::offer();
    createTask(kTaskName);
    for (const ArrayCase& c : kArrayReads) {
        SCOPED_TRACE(c.name);
        const OtArray data = c.rank == 2 ? array({2, 3}, 6 * 8) : array({3}, 3 * 8);
        OtString errorInfo = text("");

        EXPECT_EQ(c.read(arrayReadArgs(kUnknownTask, data, errorInfo)), kInvalidTask);

        EXPECT_TRUE(holdsErrorText(errorInfo));
        EXPECT_EQ(cleanupLog(), "");
        EXPECT_TRUE(plugin().calls().empty());
        EXPECT_EQ(sizesOf(data, c.rank), (c.rank == 2 ? std::vector<int32_t>{2, 3} : std::vector<int32_t>{3}));
        const auto records = CallLogView::lastCall();
        ASSERT_GE(records.size(), 3u);
        // The pool holds no task of the value, so the log has no name for it.
        EXPECT_NE(std::string(records[0].name), "taskName");
        const KivRecord& error = records[records.size() - 3];
        EXPECT_EQ(std::string(error.name), c.errorRecord());
        EXPECT_EQ(CallLogView::text(error), textOf(errorInfo).substr(0, kKivDataLength));
        EXPECT_EQ(CallLogView::value<int32_t>(records[records.size() - 2]), kInvalidTask);
        EXPECT_EQ(records[records.size() - 2].flag, 0);
    }
}

TEST_F(NumericReadTest, ANullArrayIsRefusedInsideTheRegistrationAndRecordsNoData)
{
    CallLogView::offer();
    const uint64_t task = createTask(kTaskName);
    for (const ArrayCase& c : kArrayReads) {
        SCOPED_TRACE(c.name);
        plugin().reset();
        const std::string cleanupsBefore = cleanupLog();
        OtString errorInfo = text("");

        EXPECT_EQ(c.read(arrayReadArgs(task, nullptr, errorInfo)), kInvalidParameter);

        EXPECT_TRUE(holdsErrorText(errorInfo));
        EXPECT_EQ(cleanupLog().substr(cleanupsBefore.size()), registrationAndRemoval(task));
        EXPECT_TRUE(plugin().calls().empty());
        const auto records = CallLogView::lastCall();
        ASSERT_GE(records.size(), 3u);
        CallLogView::expect({records.end() - 3, records.end()},
                            closingReturns(0, c.errorRecord(), records[records.size() - 3].byteCount));
        EXPECT_EQ(CallLogView::value<int32_t>(records[records.size() - 2]), kInvalidParameter);
    }
}

// A one-channel read refuses a second channel, a one-sample read a second sample; each shape
// takes what the other refuses.
TEST_F(NumericReadTest, EachOneDimensionalReadHoldsThePluginToItsShape)
{
    const uint64_t task = createTask(kTaskName);
    struct Case {
        const char* what;
        ArrayRead read;
        uint32_t channels;
        uint32_t samplesPerChannel;
        int32_t code;
    };
    const Case cases[] = {
        {"one channel, two channels", rowNamed(kArrayReads, "1ChanNSamp1DF64").read, 2, 1, kBadCount},
        {"one channel, many samples", rowNamed(kArrayReads, "1ChanNSamp1DF64").read, 1, 5, 0},
        {"one sample, two samples", rowNamed(kArrayReads, "NChan1Samp1DF64").read, 1, 2, kBadCount},
        {"one sample, many channels", rowNamed(kArrayReads, "NChan1Samp1DF64").read, 5, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plugin().reset();
        plugin().fillOnRead("readScaledVectorF64", c.channels, c.samplesPerChannel);
        const OtArray data = array({0});
        OtString errorInfo = text("");
        EXPECT_EQ(c.read(arrayReadArgs(task, data, errorInfo)), c.code);
        EXPECT_EQ(holdsErrorText(errorInfo), c.code != 0);
        EXPECT_EQ(sizesOf(data, 1)[0], c.code != 0 ? 0 : int32_t(c.channels * c.samplesPerChannel));
        EXPECT_EQ(plugin().callsTo("readScaledVectorF64").size(), 1u);
    }
}

// ---- One sample through the host's pointer ------------------------------------------------------

constexpr double kSample = 2.75;
constexpr double kHostValue = -1.5;

void readOneSample(SampleExportTable& t)
{
    CallLogView::offer();
    const uint64_t task = t.createTask(kTaskName);
    t.plugin().setOutput("readScaledScalarF64", kSample);
    double sample = kHostValue;
    OtString errorInfo = t.text(kHostText);

    EXPECT_EQ(KexRead1Chan1SampF64(task, kTimeout, &sample, errorInfo), 0);

    EXPECT_EQ(t.pluginCalls(), std::vector<std::string>{"readScaledScalarF64(task1,10100,2.5,@)"});
    EXPECT_EQ(t.cleanupLog(), t.registrationAndRemoval(task));
    EXPECT_EQ(sample, kSample);
    EXPECT_EQ(t.textOf(errorInfo), kHostText);
    EXPECT_EQ(CallLogView::lastApiName(), "KexRead1Chan1SampF64");
    const auto records = CallLogView::lastCall();
    CallLogView::expect(records, joined({inputRecords(kTaskName, {"taskName", "timeout"}),
                                         {{kKivReturn, 0, "*data", 8, 8, kLoggedF64}},
                                         closingReturns(1, kLogTextRecord, 0)}));
    ASSERT_EQ(records.size(), 7u);
    EXPECT_EQ(CallLogView::value<double>(records[1]), kTimeout);
    EXPECT_EQ(CallLogView::value<double>(records[3]), kSample);
    EXPECT_EQ(records[5].flag, 1);
}

TEST_F(NumericReadTest, ANullSamplePointerIsRefusedBeforeTheTaskIsLookedUp)
{
    CallLogView::offer();
    const uint64_t task = createTask(kTaskName);
    OtString errorInfo = text("");

    EXPECT_EQ(KexRead1Chan1SampF64(task, kTimeout, nullptr, errorInfo), kInvalidParameter);

    EXPECT_TRUE(holdsErrorText(errorInfo));
    EXPECT_EQ(cleanupLog(), "");
    EXPECT_TRUE(plugin().calls().empty());
    const auto records = CallLogView::lastCall();
    ASSERT_EQ(records.size(), 6u);
    CallLogView::expect({records.begin() + 3, records.end()}, closingReturns(0, kLogTextRecord, records[3].byteCount));
    EXPECT_EQ(CallLogView::text(records[3]), textOf(errorInfo).substr(0, kKivDataLength));
    EXPECT_EQ(CallLogView::value<int32_t>(records[4]), kInvalidParameter);
}

// The library never writes the host's number itself.
TEST_F(NumericReadTest, AnUnknownTaskLeavesTheHostsSampleAndRecordsIt)
{
    CallLogView::offer();
    createTask(kTaskName);
    double sample = kHostValue;

    EXPECT_EQ(KexRead1Chan1SampF64(kUnknownTask, kTimeout, &sample, nullptr), kInvalidTask);

    EXPECT_EQ(sample, kHostValue);
    EXPECT_EQ(cleanupLog(), "");
    const auto records = CallLogView::lastCall();
    ASSERT_EQ(records.size(), 6u);
    EXPECT_EQ(std::string(records[2].name), "*data");
    EXPECT_EQ(CallLogView::value<double>(records[2]), kHostValue);
}

TEST_F(NumericReadTest, TheHostsAbortButtonEndsABlockedRead)
{
    const uint64_t task = createTask(kTaskName);
    plugin().block("readScaledScalarF64");
    double sample = kHostValue;
    int32_t code = 1;
    std::thread reader([&] { code = KexRead1Chan1SampF64(task, -1.0, &sample, nullptr); });
    ASSERT_TRUE(plugin().waitUntilBlocked());
    // The host runs the procedure that the blocked read registered, from another thread.
    EXPECT_EQ(host_.entry<int32_t()>("StandinRunCleanupProcedures")(), 1);
    reader.join();
    EXPECT_EQ(code, 0);
    EXPECT_EQ(plugin().callsTo("abortTask"), std::vector<std::string>{"abortTask(task1)"});
    EXPECT_EQ(testsupport::liveCleanupProcedures(host_), 0);
}

} // namespace

std::vector<testsupport::SampleRow> testsupport::numericReadRows()
{
    std::vector<SampleRow> rows;
    for (const ArrayCase& c : kArrayReads) {
        rows.push_back(
            {arrayReadExport(c.name, c.loggedName), nullptr, [&c](SampleExportTable& t) { readArray(t, c); }});
    }
    rows.push_back({"KexRead1Chan1SampF64", nullptr, readOneSample});
    return rows;
}
