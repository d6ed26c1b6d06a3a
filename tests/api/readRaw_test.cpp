// The raw reads through the DLL: each export reaches its plug-in entry with the host's abort
// button registered around it, the plug-in sizes and fills the host's array through the buffer,
// and the call log records the inputs, the array and the extended error text in the export's
// form; then the paths that end a read early.

#include "callLogView.h"
#include "hostInputArrays.h"
#include "taskExports.h"
#include "zuotai_tt_mbcs/samples.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

namespace {

using testsupport::CallLogView;

constexpr int32_t kInvalidTask = -200088;
constexpr int32_t kInvalidParameter = -52005;
constexpr int32_t kBadCount = -50008;
constexpr uint64_t kUnknownTask = 0xDEAD0;
constexpr uint32_t kAnalogInput = 10100;
constexpr const char* kTaskName = "RawTask";
constexpr const char* kHostText = "host text";
constexpr int32_t kTypeI32 = 3;
constexpr int32_t kTypeF64 = 19;
constexpr int32_t kTypeText = 79;
constexpr int32_t kTypeFunctionStatus = 23;

// What every row asks and what the plug-in delivers: fewer samples than asked, more than the
// call log keeps.
constexpr int32_t kSamplesAsked = 12;
constexpr double kTimeout = 2.5;
constexpr uint64_t kSamplesFilled = 10;
// The plug-in's pattern for channel 0: element k holds k + 1.
const std::vector<int64_t> kFilled{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr size_t kLoggedElements = 8;

using RawRead = int32_t (*)(uint64_t task, int32_t numSamples, double timeout, int32_t incomingStatus, OtArray data,
                            OtString errorInfo);

// A forwarder, with the incoming status that only its newer export takes.
template <int32_t (*Forwarder)(uint64_t, int32_t, double, OtArray, OtString)>
int32_t forwarded(uint64_t task, int32_t numSamples, double timeout, int32_t, OtArray data, OtString errorInfo)
{
    return Forwarder(task, numSamples, timeout, data, errorInfo);
}

// The elements of a 1-D host array, which start 4 bytes into its block.
template <class Element> std::vector<int64_t> elementsOf(OtArray data)
{
    const auto* block = reinterpret_cast<const uint8_t*>(*data);
    int32_t count = 0;
    std::memcpy(&count, block, sizeof count);
    std::vector<int64_t> values;
    for (int32_t i = 0; i < count; ++i) {
        Element value{};
        std::memcpy(&value, block + sizeof count + i * sizeof value, sizeof value);
        values.push_back(value);
    }
    return values;
}

struct RawCase {
    const char* name;
    RawRead read;
    // The incoming status it passes and the one recorded: the forwarders record 0.
    int32_t incomingStatus;
    int32_t loggedIncomingStatus;
    const char* entry;
    const char* loggedName;
    uint32_t elementSize;
    int32_t dataType;
    std::vector<int64_t> (*elements)(OtArray);
    // "extendedErrorInfo": the host's text as it came; "extendedErrorInfoForKiv": the log's own.
    bool hostTextForm;
};

void PrintTo(const RawCase& c, std::ostream* out)
{
    *out << c.name;
}

// A warning passed as the incoming status changes nothing.
constexpr int32_t kIncomingWarning = 200;

const RawCase kRawReads[] = {
    {"I8", KexReadRawI8Array_130, kIncomingWarning, kIncomingWarning, "readRawI8", "KexReadRawI8Array", 1, 12,
     elementsOf<int8_t>, false},
    {"U8", KexReadRawU8Array_130, kIncomingWarning, kIncomingWarning, "readRawU8", "KexReadRawU8Array", 1, 10,
     elementsOf<uint8_t>, false},
    {"I16", KexReadRawI16Array_130, kIncomingWarning, kIncomingWarning, "readRawI16", "KexReadRawI16Array", 2, 8,
     elementsOf<int16_t>, true},
    {"U16", KexReadRawU16Array_130, kIncomingWarning, kIncomingWarning, "readRawU16", "KexReadRawU16Array", 2, 6,
     elementsOf<uint16_t>, true},
    {"I32", KexReadRawI32Array_130, kIncomingWarning, kIncomingWarning, "readRawI32", "KexReadRawI32Array", 4, 4,
     elementsOf<int32_t>, true},
    {"U32", KexReadRawU32Array_130, kIncomingWarning, kIncomingWarning, "readRawU32", "KexReadRawU32Array", 4, 2,
     elementsOf<uint32_t>, true},
    {"I8Forwarder", forwarded<KexReadRawI8Array>, kIncomingWarning, 0, "readRawI8", "KexReadRawI8Array", 1, 12,
     elementsOf<int8_t>, false},
    {"U8Forwarder", forwarded<KexReadRawU8Array>, kIncomingWarning, 0, "readRawU8", "KexReadRawU8Array", 1, 10,
     elementsOf<uint8_t>, false},
    {"I16Forwarder", forwarded<KexReadRawI16Array>, kIncomingWarning, 0, "readRawI16", "KexReadRawI16Array", 2, 8,
     elementsOf<int16_t>, true},
    {"U16Forwarder", forwarded<KexReadRawU16Array>, kIncomingWarning, 0, "readRawU16", "KexReadRawU16Array", 2, 6,
     elementsOf<uint16_t>, true},
    {"I32Forwarder", forwarded<KexReadRawI32Array>, kIncomingWarning, 0, "readRawI32", "KexReadRawI32Array", 4, 4,
     elementsOf<int32_t>, true},
    {"U32Forwarder", forwarded<KexReadRawU32Array>, kIncomingWarning, 0, "readRawU32", "KexReadRawU32Array", 4, 2,
     elementsOf<uint32_t>, true},
};

class RawReadTest : public testsupport::TaskExportTest {
protected:
    void TearDown() override
    {
        arrays_.disposeAll();
        TaskExportTest::TearDown();
    }

    // A host array of `count` zero elements (at most 4 bytes each).
    OtArray array(int32_t count = 0) { return arrays_.i32(std::vector<int32_t>(static_cast<size_t>(count))); }
    static int32_t sizeOf(OtArray data)
    {
        int32_t size = 0;
        std::memcpy(&size, *data, sizeof size);
        return size;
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

    testsupport::HostInputArrays arrays_{host_};
};

class RawReadTable : public RawReadTest, public testing::WithParamInterface<RawCase> {};

TEST_P(RawReadTable, ReachesItsEntryFillsTheArrayAndRecordsTheCall)
{
    const RawCase& c = GetParam();
    CallLogView::offer();
    const uint64_t task = createTask(kTaskName);
    plugin().fillOnRead(c.entry, 1, kSamplesFilled);
    const OtArray data = array();
    OtString errorInfo = text(kHostText);

    EXPECT_EQ(c.read(task, kSamplesAsked, kTimeout, c.incomingStatus, data, errorInfo), 0);

    EXPECT_EQ(pluginCalls(), std::vector<std::string>{std::string(c.entry) + "(task1," + std::to_string(kAnalogInput) +
                                                      ",@," + std::to_string(kSamplesAsked) + ",2.5,@)"});
    EXPECT_EQ(cleanupLog(), registrationAndRemoval(task));
    EXPECT_EQ(c.elements(data), kFilled);
    EXPECT_EQ(textOf(errorInfo), kHostText);

    EXPECT_EQ(CallLogView::lastApiName(), c.loggedName);
    const auto records = CallLogView::lastCall();
    const std::string errorRecord = c.hostTextForm ? "extendedErrorInfo" : "extendedErrorInfoForKiv";
    const uint64_t errorBytes = c.hostTextForm ? std::strlen(kHostText) : 0;
    CallLogView::expect(records,
                        {
                            {kKivParam, 0, "taskName", 1, std::strlen(kTaskName), kTypeText},
                            {kKivParam, 1, "numSamples", 4, 4, kTypeI32},
                            {kKivParam, 2, "timeout", 8, 8, kTypeF64},
                            {kKivParam, 3, "incomingStatus", 4, 4, kTypeI32},
                            {kKivEndParams, 4, "", 0, 0, 0},
                            {kKivReturn, 0, "data.size", 4, 4, kTypeI32},
                            {kKivReturn, 1, "data", c.elementSize, kLoggedElements * c.elementSize, c.dataType},
                            {kKivReturn, 2, errorRecord, 1, errorBytes, kTypeText},
                            {kKivFunctionReturn, 3, "", 4, 4, kTypeFunctionStatus},
                            {kKivEndReturns, 4, "", 0, 0, 0},
                        });
    ASSERT_EQ(records.size(), 10u);
    EXPECT_EQ(CallLogView::text(records[0]), kTaskName);
    EXPECT_EQ(CallLogView::value<int32_t>(records[1]), kSamplesAsked);
    EXPECT_EQ(CallLogView::value<double>(records[2]), kTimeout);
    EXPECT_EQ(CallLogView::value<int32_t>(records[3]), c.loggedIncomingStatus);
    EXPECT_EQ(CallLogView::value<int32_t>(records[5]), static_cast<int32_t>(kSamplesFilled));
    for (size_t i = 0; i < kLoggedElements; ++i) {
        int64_t logged = 0; // little-endian, so the low bytes of a wider value
        std::memcpy(&logged, records[6].data + i * c.elementSize, c.elementSize);
        EXPECT_EQ(logged, kFilled[i]) << i;
    }
    EXPECT_EQ(CallLogView::text(records[7]), c.hostTextForm ? kHostText : "");
    EXPECT_EQ(CallLogView::value<int32_t>(records[8]), 0);
    EXPECT_EQ(records[8].flag, 1);
}

INSTANTIATE_TEST_SUITE_P(Exports, RawReadTable, testing::ValuesIn(kRawReads),
                         [](const testing::TestParamInfo<RawCase>& info) { return std::string(info.param.name); });

TEST_F(RawReadTest, AnIncomingErrorEmptiesTheArrayInPlaceAndReadsNothing)
{
    CallLogView::offer();
    const uint64_t task = createTask(kTaskName);
    const OtArray data = array(100);
    const OtArrayBlock* block = *data;
    OtString errorInfo = text(kHostText);

    EXPECT_EQ(KexReadRawI16Array_130(task, kSamplesAsked, kTimeout, -1, data, errorInfo), 0);

    EXPECT_EQ(sizeOf(data), 0);
    EXPECT_EQ(*data, block);
    EXPECT_TRUE(plugin().calls().empty());
    EXPECT_EQ(cleanupLog(), "");
    EXPECT_EQ(textOf(errorInfo), kHostText);
    const auto records = CallLogView::lastCall();
    CallLogView::expect(records, {
                                     {kKivParam, 0, "taskName", 1, std::strlen(kTaskName), kTypeText},
                                     {kKivParam, 1, "numSamples", 4, 4, kTypeI32},
                                     {kKivParam, 2, "timeout", 8, 8, kTypeF64},
                                     {kKivParam, 3, "incomingStatus", 4, 4, kTypeI32},
                                     {kKivEndParams, 4, "", 0, 0, 0},
                                     {kKivReturn, 0, "data.size", 4, 4, kTypeI32},
                                     {kKivReturn, 1, "data", 2, 0, 8},
                                     {kKivReturn, 2, "extendedErrorInfo", 1, std::strlen(kHostText), kTypeText},
                                     {kKivFunctionReturn, 3, "", 4, 4, kTypeFunctionStatus},
                                     {kKivEndReturns, 4, "", 0, 0, 0},
                                 });
    ASSERT_EQ(records.size(), 10u);
    EXPECT_EQ(CallLogView::value<int32_t>(records[3]), -1);
    EXPECT_EQ(CallLogView::value<int32_t>(records[5]), 0);
    EXPECT_EQ(CallLogView::value<int32_t>(records[8]), 0);
    EXPECT_EQ(records[8].flag, 1);
}

TEST_F(RawReadTest, AnUnknownTaskIsReportedWithoutRegisteringOrTouchingTheArray)
{
    CallLogView::offer();
    createTask(kTaskName);
    const OtArray data = array(3);
    OtString errorInfo = text("");

    EXPECT_EQ(KexReadRawU16Array_130(kUnknownTask, kSamplesAsked, kTimeout, 0, data, errorInfo), kInvalidTask);

    EXPECT_TRUE(holdsErrorText(errorInfo));
    EXPECT_EQ(cleanupLog(), "");
    EXPECT_TRUE(plugin().calls().empty());
    EXPECT_EQ(sizeOf(data), 3);
    // The pool holds no task of the value, so the log has no name for it.
    const auto records = CallLogView::lastCall();
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(std::string(records[0].name), "numSamples");
    EXPECT_EQ(CallLogView::value<int32_t>(records[records.size() - 2]), kInvalidTask);
    EXPECT_EQ(records[records.size() - 2].flag, 0);
}

TEST_F(RawReadTest, ANullArrayIsRefusedInsideTheRegistrationAndRecordsNoData)
{
    CallLogView::offer();
    const uint64_t task = createTask(kTaskName);
    OtString errorInfo = text("");

    EXPECT_EQ(KexReadRawI32Array_130(task, kSamplesAsked, kTimeout, 0, nullptr, errorInfo), kInvalidParameter);

    EXPECT_TRUE(holdsErrorText(errorInfo));
    EXPECT_EQ(cleanupLog(), registrationAndRemoval(task));
    EXPECT_TRUE(plugin().calls().empty());
    const auto records = CallLogView::lastCall();
    ASSERT_EQ(records.size(), 8u);
    CallLogView::expect({records.begin() + 5, records.end()},
                        {
                            {kKivReturn, 0, "extendedErrorInfo", 1, 0, kTypeText},
                            {kKivFunctionReturn, 1, "", 4, 4, kTypeFunctionStatus},
                            {kKivEndReturns, 2, "", 0, 0, 0},
                        });
    EXPECT_EQ(CallLogView::value<int32_t>(records[6]), kInvalidParameter);
}

// Only the channel rule refuses one sample of each of two channels: an array of one sample per
// channel would take them.
TEST_F(RawReadTest, EachBufferHoldsOneChannel)
{
    const uint64_t task = createTask(kTaskName);
    for (const RawCase& c : kRawReads) {
        SCOPED_TRACE(c.name);
        plugin().reset();
        plugin().fillOnRead(c.entry, 2, 1);
        const OtArray data = array();
        OtString errorInfo = text("");
        EXPECT_EQ(c.read(task, kSamplesAsked, kTimeout, 0, data, errorInfo), kBadCount);
        EXPECT_TRUE(holdsErrorText(errorInfo));
        EXPECT_EQ(sizeOf(data), 0);
        EXPECT_EQ(plugin().callsTo(c.entry).size(), 1u);
    }
}

// The host-text form records the host's text as it came, before the error text is written into
// it; the log-text form records the text that the host then receives.
TEST_F(RawReadTest, AFailedReadRecordsTheErrorTextInItsForm)
{
    constexpr int32_t kPluginError = -200279;
    CallLogView::offer();
    const uint64_t task = createTask(kTaskName);
    plugin().fail("readRawI16", kPluginError);
    plugin().fail("readRawI8", kPluginError);

    OtString hostForm = text(kHostText);
    EXPECT_EQ(KexReadRawI16Array_130(task, kSamplesAsked, kTimeout, 0, array(), hostForm), kPluginError);
    auto records = CallLogView::lastCall();
    ASSERT_EQ(records.size(), 10u);
    EXPECT_EQ(std::string(records[7].name), "extendedErrorInfo");
    EXPECT_EQ(CallLogView::text(records[7]), kHostText);
    EXPECT_TRUE(holdsErrorText(hostForm));

    OtString logForm = text(kHostText);
    EXPECT_EQ(KexReadRawI8Array_130(task, kSamplesAsked, kTimeout, 0, array(), logForm), kPluginError);
    records = CallLogView::lastCall();
    ASSERT_EQ(records.size(), 10u);
    EXPECT_EQ(std::string(records[7].name), "extendedErrorInfoForKiv");
    EXPECT_TRUE(holdsErrorText(logForm));
    // The record keeps the text's first bytes.
    EXPECT_EQ(CallLogView::text(records[7]), textOf(logForm).substr(0, kKivDataLength));
    EXPECT_EQ(records[7].byteCount, textOf(logForm).size());
}

} // namespace
