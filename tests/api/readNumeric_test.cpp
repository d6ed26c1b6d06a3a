// The analog reads into numbers through the DLL: each export reaches its plug-in entry with the
// shape and count of its own, the plug-in sizes and fills the host's array through the adapter,
// and the call log records the inputs, the array and the error text in the export's form; then
// the paths that end a read early, the shape each 1-D read holds the plug-in to, and the
// one-sample read with its pointer.

#include "callLogView.h"
#include "taskExports.h"
#include "zuotai_tt_mbcs/samples.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <regex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using testsupport::CallLogView;
using testsupport::ExpectedRecord;

constexpr int32_t kInvalidTask = -200088;
constexpr int32_t kInvalidParameter = -52005;
constexpr int32_t kBadCount = -50008;
constexpr uint64_t kUnknownTask = 0xDEAD0;
constexpr const char* kTaskName = "NumTask";
constexpr const char* kHostText = "host text";
constexpr int32_t kTypeI32 = 3;
constexpr int32_t kTypeF64 = 19;
constexpr int32_t kTypeText = 79;
constexpr int32_t kTypeFunctionStatus = 23;
constexpr size_t kLoggedElements = 8;

// What every row asks; a warning passed as the incoming status changes nothing.
constexpr int32_t kSamplesAsked = 12;
constexpr double kTimeout = 2.5;
constexpr int32_t kIncomingWarning = 200;

// Element k of channel c as the plug-in fills it.
std::vector<int64_t> pattern(uint32_t channels, uint32_t perChannel)
{
    std::vector<int64_t> values;
    for (uint32_t c = 0; c < channels; ++c) {
        for (uint32_t k = 0; k < perChannel; ++k) values.push_back(c * 100 + k + 1);
    }
    return values;
}

// A host array's dimension sizes, and its elements, which follow them at 8 (at 4 for the 1-D
// arrays of elements narrower than 8 bytes).
std::vector<int32_t> sizesOf(OtArray data, int rank)
{
    std::vector<int32_t> sizes(static_cast<size_t>(rank));
    std::memcpy(sizes.data(), *data, sizes.size() * sizeof(int32_t));
    return sizes;
}
template <class Element, int Rank> std::vector<int64_t> elementsOf(OtArray data)
{
    constexpr size_t kOffset = Rank == 2 || sizeof(Element) == 8 ? 8 : 4;
    size_t count = 1;
    for (const int32_t size : sizesOf(data, Rank)) count *= static_cast<size_t>(size);
    const auto* block = reinterpret_cast<const uint8_t*>(*data);
    std::vector<int64_t> values;
    for (size_t i = 0; i < count; ++i) {
        Element value{};
        std::memcpy(&value, block + kOffset + i * sizeof value, sizeof value);
        values.push_back(static_cast<int64_t>(value));
    }
    return values;
}

// Every array read in one signature; a forwarder drops the incoming status, the one-sample
// read the count.
struct Arguments {
    uint64_t task;
    int32_t numSamples;
    double timeout;
    int32_t incomingStatus;
    OtArray data;
    OtString errorInfo;
};
using Read = int32_t (*)(const Arguments&);

// A row's call, by the arguments its export takes.
template <auto Export> int32_t withCount(const Arguments& a)
{
    return Export(a.task, a.numSamples, a.timeout, a.incomingStatus, a.data, a.errorInfo);
}
template <auto Export> int32_t withoutCount(const Arguments& a)
{
    return Export(a.task, a.timeout, a.incomingStatus, a.data, a.errorInfo);
}
template <auto Forwarder> int32_t forwardedWithCount(const Arguments& a)
{
    return Forwarder(a.task, a.numSamples, a.timeout, a.data, a.errorInfo);
}
template <auto Forwarder> int32_t forwardedWithoutCount(const Arguments& a)
{
    return Forwarder(a.task, a.timeout, a.data, a.errorInfo);
}

struct ArrayCase {
    const char* name;
    Read read;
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
    // "extendedErrorInfo" (the host's text once written) or "extendedErrorInfoForKiv".
    bool hostTextForm;

    std::string entry() const
    {
        const std::string line = pluginLine;
        return line.substr(0, line.find('('));
    }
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

// The row's name in a failure's report.
void PrintTo(const ArrayCase& c, std::ostream* out)
{
    *out << c.name;
}

const ArrayCase& caseNamed(std::string_view name)
{
    for (const ArrayCase& c : kArrayReads) {
        if (c.name == name) return c;
    }
    throw std::invalid_argument("no such row");
}

class NumericReadTest : public testsupport::TaskExportTest {
protected:
    void TearDown() override
    {
        auto dispose = host_.entry<int32_t(uint8_t**)>("DSDisposeHandle");
        for (uint8_t** handle : arrays_) dispose(handle);
        arrays_.clear();
        TaskExportTest::TearDown();
    }

    // A host array with these dimension sizes and room for that many bytes of elements.
    OtArray array(const std::vector<int32_t>& sizes, size_t elementBytes = 0)
    {
        uint8_t** handle = host_.entry<uint8_t**(size_t)>("DSNewHandle")(8 + elementBytes);
        std::memcpy(*handle, sizes.data(), sizes.size() * sizeof(int32_t));
        arrays_.push_back(handle);
        return reinterpret_cast<OtArray>(handle);
    }
    OtArray emptyArray(const ArrayCase& c) { return array(std::vector<int32_t>(static_cast<size_t>(c.rank), 0)); }

    Arguments arguments(uint64_t task, OtArray data, OtString errorInfo, int32_t incomingStatus = 0) const
    {
        return {task, kSamplesAsked, kTimeout, incomingStatus, data, errorInfo};
    }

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

    // The plug-in's record with addresses left out: "@1a2b" becomes "@".
    std::vector<std::string> pluginCalls()
    {
        std::vector<std::string> lines = plugin().calls();
        for (std::string& line : lines) line = std::regex_replace(line, std::regex("@[0-9a-f]+"), "@");
        return lines;
    }

    std::vector<uint8_t**> arrays_;
};

// The returns of an array read up to the error text: its sizes and its first elements.
std::vector<ExpectedRecord> arrayReturns(const ArrayCase& c, uint64_t elements)
{
    std::vector<ExpectedRecord> returns;
    if (c.rank == 1) {
        returns.push_back({kKivReturn, 0, "data.size", 4, 4, kTypeI32});
    } else {
        returns.push_back({kKivReturn, 0, "data.size[0]", 4, 4, kTypeI32});
        returns.push_back({kKivReturn, 1, "data.size[1]", 4, 4, kTypeI32});
    }
    const uint64_t logged = elements < kLoggedElements ? elements : kLoggedElements;
    returns.push_back(
        {kKivReturn, static_cast<uint32_t>(returns.size()), "data", c.elementSize, logged * c.elementSize, c.dataType});
    return returns;
}

class NumericReadTable : public NumericReadTest, public testing::WithParamInterface<ArrayCase> {};

TEST_P(NumericReadTable, ReachesItsEntryFillsTheArrayAndRecordsTheCall)
{
    const ArrayCase& c = GetParam();
    CallLogView::offer();
    const uint64_t task = createTask(kTaskName);
    plugin().fillOnRead(c.entry().c_str(), c.channels, c.samplesPerChannel);
    const OtArray data = emptyArray(c);
    OtString errorInfo = text(kHostText);

    EXPECT_EQ(c.read(arguments(task, data, errorInfo, kIncomingWarning)), 0);

    EXPECT_EQ(pluginCalls(), std::vector<std::string>{c.pluginLine});
    EXPECT_EQ(cleanupLog(), registrationAndRemoval(task));
    const std::vector<int64_t> filled = pattern(c.channels, c.samplesPerChannel);
    const std::vector<int32_t> sizes = c.rank == 2
                                           ? std::vector<int32_t>{int32_t(c.channels), int32_t(c.samplesPerChannel)}
                                           : std::vector<int32_t>{int32_t(filled.size())};
    EXPECT_EQ(sizesOf(data, c.rank), sizes);
    EXPECT_EQ(c.elements(data), filled);
    EXPECT_EQ(textOf(errorInfo), kHostText);

    EXPECT_EQ(CallLogView::lastApiName(), c.loggedName);
    std::vector<ExpectedRecord> expected{{kKivParam, 0, "taskName", 1, std::strlen(kTaskName), kTypeText}};
    if (c.logsNumSamples) expected.push_back({kKivParam, 1, "numSamples", 4, 4, kTypeI32});
    const uint32_t timeoutIndex = static_cast<uint32_t>(expected.size());
    expected.push_back({kKivParam, timeoutIndex, "timeout", 8, 8, kTypeF64});
    expected.push_back({kKivParam, timeoutIndex + 1, "incomingStatus", 4, 4, kTypeI32});
    expected.push_back({kKivEndParams, timeoutIndex + 2, "", 0, 0, 0});
    const size_t firstReturn = expected.size();
    const std::vector<ExpectedRecord> dataRecords = arrayReturns(c, filled.size());
    expected.insert(expected.end(), dataRecords.begin(), dataRecords.end());
    const auto errorIndex = static_cast<uint32_t>(dataRecords.size());
    expected.push_back({kKivReturn, errorIndex, c.hostTextForm ? "extendedErrorInfo" : "extendedErrorInfoForKiv", 1,
                        c.hostTextForm ? std::strlen(kHostText) : 0, kTypeText});
    expected.push_back({kKivFunctionReturn, errorIndex + 1, "", 4, 4, kTypeFunctionStatus});
    expected.push_back({kKivEndReturns, errorIndex + 2, "", 0, 0, 0});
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
    EXPECT_EQ(CallLogView::text(records[firstReturn + errorIndex]), c.hostTextForm ? kHostText : "");
    EXPECT_EQ(CallLogView::value<int32_t>(records[firstReturn + errorIndex + 1]), 0);
    EXPECT_EQ(records[firstReturn + errorIndex + 1].flag, 1);
}

INSTANTIATE_TEST_SUITE_P(Exports, NumericReadTable, testing::ValuesIn(kArrayReads),
                         [](const testing::TestParamInfo<ArrayCase>& info) { return std::string(info.param.name); });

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

        EXPECT_EQ(c.read(arguments(task, data, errorInfo, -1)), 0);

        EXPECT_EQ(sizesOf(data, c.rank), std::vector<int32_t>(static_cast<size_t>(c.rank), 0));
        EXPECT_EQ(*data, block);
        EXPECT_TRUE(plugin().calls().empty());
        EXPECT_EQ(cleanupLog(), "");
        EXPECT_EQ(textOf(errorInfo), kHostText);
        const auto records = CallLogView::lastCall();
        std::vector<ExpectedRecord> returns = arrayReturns(c, 0);
        const auto errorIndex = static_cast<uint32_t>(returns.size());
        returns.push_back({kKivReturn, errorIndex, c.hostTextForm ? "extendedErrorInfo" : "extendedErrorInfoForKiv", 1,
                           c.hostTextForm ? std::strlen(kHostText) : 0, kTypeText});
        returns.push_back({kKivFunctionReturn, errorIndex + 1, "", 4, 4, kTypeFunctionStatus});
        returns.push_back({kKivEndReturns, errorIndex + 2, "", 0, 0, 0});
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

        EXPECT_EQ(c.read(arguments(kUnknownTask, data, errorInfo)), kInvalidTask);

        EXPECT_TRUE(holdsErrorText(errorInfo));
        EXPECT_EQ(cleanupLog(), "");
        EXPECT_TRUE(plugin().calls().empty());
        EXPECT_EQ(sizesOf(data, c.rank), (c.rank == 2 ? std::vector<int32_t>{2, 3} : std::vector<int32_t>{3}));
        const auto records = CallLogView::lastCall();
        ASSERT_GE(records.size(), 3u);
        // The pool holds no task of the value, so the log has no name for it.
        EXPECT_NE(std::string(records[0].name), "taskName");
        const KivRecord& error = records[records.size() - 3];
        EXPECT_EQ(std::string(error.name), c.hostTextForm ? "extendedErrorInfo" : "extendedErrorInfoForKiv");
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

        EXPECT_EQ(c.read(arguments(task, nullptr, errorInfo)), kInvalidParameter);

        EXPECT_TRUE(holdsErrorText(errorInfo));
        EXPECT_EQ(cleanupLog().substr(cleanupsBefore.size()), registrationAndRemoval(task));
        EXPECT_TRUE(plugin().calls().empty());
        const auto records = CallLogView::lastCall();
        ASSERT_GE(records.size(), 3u);
        CallLogView::expect({records.end() - 3, records.end()},
                            {
                                {kKivReturn, 0, c.hostTextForm ? "extendedErrorInfo" : "extendedErrorInfoForKiv", 1,
                                 records[records.size() - 3].byteCount, kTypeText},
                                {kKivFunctionReturn, 1, "", 4, 4, kTypeFunctionStatus},
                                {kKivEndReturns, 2, "", 0, 0, 0},
                            });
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
        Read read;
        uint32_t channels;
        uint32_t samplesPerChannel;
        int32_t code;
    };
    const Case cases[] = {
        {"one channel, two channels", caseNamed("1ChanNSamp1DF64").read, 2, 1, kBadCount},
        {"one channel, many samples", caseNamed("1ChanNSamp1DF64").read, 1, 5, 0},
        {"one sample, two samples", caseNamed("NChan1Samp1DF64").read, 1, 2, kBadCount},
        {"one sample, many channels", caseNamed("NChan1Samp1DF64").read, 5, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plugin().reset();
        plugin().fillOnRead("readScaledVectorF64", c.channels, c.samplesPerChannel);
        const OtArray data = array({0});
        OtString errorInfo = text("");
        EXPECT_EQ(c.read(arguments(task, data, errorInfo)), c.code);
        EXPECT_EQ(holdsErrorText(errorInfo), c.code != 0);
        EXPECT_EQ(sizesOf(data, 1)[0], c.code != 0 ? 0 : int32_t(c.channels * c.samplesPerChannel));
        EXPECT_EQ(plugin().callsTo("readScaledVectorF64").size(), 1u);
    }
}

// The count is handed on sign-extended, through the runners' course and the log-text one alike.
TEST_F(NumericReadTest, ACountOfMinusOneReachesThePluginAsMinusOne)
{
    const uint64_t task = createTask(kTaskName);
    EXPECT_EQ(KexReadNChanNSamp2DF64_130(task, -1, kTimeout, 0, array({0, 0}), nullptr), 0);
    EXPECT_EQ(KexReadNChanNSamp2DI16Unscaled_130(task, -1, kTimeout, 0, array({0, 0}), nullptr), 0);
    EXPECT_EQ(pluginCalls(), (std::vector<std::string>{"readScaledVectorF64(task1,10100,@,{1,0},-1,2.5)",
                                                       "readBinaryVectorI16(task1,10100,@,{1,0},-1,2.5)"}));
}

// ---- One sample through the host's pointer ------------------------------------------------------

constexpr double kSample = 2.75;
constexpr double kHostValue = -1.5;

TEST_F(NumericReadTest, TheOneSampleReadReachesItsEntryAndRecordsTheSample)
{
    CallLogView::offer();
    const uint64_t task = createTask(kTaskName);
    plugin().setOutput("readScaledScalarF64", kSample);
    double sample = kHostValue;
    OtString errorInfo = text(kHostText);

    EXPECT_EQ(KexRead1Chan1SampF64(task, kTimeout, &sample, errorInfo), 0);

    EXPECT_EQ(pluginCalls(), std::vector<std::string>{"readScaledScalarF64(task1,10100,2.5,@)"});
    EXPECT_EQ(cleanupLog(), registrationAndRemoval(task));
    EXPECT_EQ(sample, kSample);
    EXPECT_EQ(textOf(errorInfo), kHostText);
    EXPECT_EQ(CallLogView::lastApiName(), "KexRead1Chan1SampF64");
    const auto records = CallLogView::lastCall();
    CallLogView::expect(records, {
                                     {kKivParam, 0, "taskName", 1, std::strlen(kTaskName), kTypeText},
                                     {kKivParam, 1, "timeout", 8, 8, kTypeF64},
                                     {kKivEndParams, 2, "", 0, 0, 0},
                                     {kKivReturn, 0, "*data", 8, 8, kTypeF64},
                                     {kKivReturn, 1, "extendedErrorInfoForKiv", 1, 0, kTypeText},
                                     {kKivFunctionReturn, 2, "", 4, 4, kTypeFunctionStatus},
                                     {kKivEndReturns, 3, "", 0, 0, 0},
                                 });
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
    CallLogView::expect({records.begin() + 3, records.end()},
                        {
                            {kKivReturn, 0, "extendedErrorInfoForKiv", 1, records[3].byteCount, kTypeText},
                            {kKivFunctionReturn, 1, "", 4, 4, kTypeFunctionStatus},
                            {kKivEndReturns, 2, "", 0, 0, 0},
                        });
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
