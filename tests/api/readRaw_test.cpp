// The raw reads through the DLL: each export reaches its plug-in entry with the host's abort
// button registered around it, the plug-in sizes and fills the host's array through the buffer,
// and the call log records the inputs, the array and the extended error text in the export's
// form; then the paths that end a read early.

#include "sampleTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace testsupport;

constexpr uint32_t kAnalogInput = 10100;
constexpr const char* kTaskName = "RawTask";

// What the plug-in delivers: fewer samples than asked, more than the call log keeps.
constexpr uint64_t kSamplesFilled = 10;
// The plug-in's pattern for channel 0: element k holds k + 1.
const std::vector<int64_t> kFilled{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

using RawRead = int32_t (*)(uint64_t task, int32_t numSamples, double timeout, int32_t incomingStatus, OtArray data,
                            OtString errorInfo);

// A forwarder, with the incoming status that only its newer export takes.
template <int32_t (*Forwarder)(uint64_t, int32_t, double, OtArray, OtString)>
int32_t forwarded(uint64_t task, int32_t numSamples, double timeout, int32_t, OtArray data, OtString errorInfo)
{
    return Forwarder(task, numSamples, timeout, data, errorInfo);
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
    // The error text's record: the host's text as it came, or the log's own.
    bool hostTextForm;
};

const RawCase kRawReads[] = {
    {"I8", KexReadRawI8Array_130, kIncomingWarning, kIncomingWarning, "readRawI8", "KexReadRawI8Array", 1, 12,
     elementsOf<int8_t, 1>, false},
    {"U8", KexReadRawU8Array_130, kIncomingWarning, kIncomingWarning, "readRawU8", "KexReadRawU8Array", 1, 10,
     elementsOf<uint8_t, 1>, false},
    {"I16", KexReadRawI16Array_130, kIncomingWarning, kIncomingWarning, "readRawI16", "KexReadRawI16Array", 2, 8,
     elementsOf<int16_t, 1>, true},
    {"U16", KexReadRawU16Array_130, kIncomingWarning, kIncomingWarning, "readRawU16", "KexReadRawU16Array", 2, 6,
     elementsOf<uint16_t, 1>, true},
    {"I32", KexReadRawI32Array_130, kIncomingWarning, kIncomingWarning, "readRawI32", "KexReadRawI32Array", 4, 4,
     elementsOf<int32_t, 1>, true},
    {"U32", KexReadRawU32Array_130, kIncomingWarning, kIncomingWarning, "readRawU32", "KexReadRawU32Array", 4, 2,
     elementsOf<uint32_t, 1>, true},
    {"I8Forwarder", forwarded<KexReadRawI8Array>, kIncomingWarning, 0, "readRawI8", "KexReadRawI8Array", 1, 12,
     elementsOf<int8_t, 1>, false},
    {"U8Forwarder", forwarded<KexReadRawU8Array>, kIncomingWarning, 0, "readRawU8", "KexReadRawU8Array", 1, 10,
     elementsOf<uint8_t, 1>, false},
    {"I16Forwarder", forwarded<KexReadRawI16Array>, kIncomingWarning, 0, "readRawI16", "KexReadRawI16Array", 2, 8,
     elementsOf<int16_t, 1>, true},
    {"U16Forwarder", forwarded<KexReadRawU16Array>, kIncomingWarning, 0, "readRawU16", "KexReadRawU16Array", 2, 6,
     elementsOf<uint16_t, 1>, true},
    {"I32Forwarder", forwarded<KexReadRawI32Array>, kIncomingWarning, 0, "readRawI32", "KexReadRawI32Array", 4, 4,
     elementsOf<int32_t, 1>, true},
    {"U32Forwarder", forwarded<KexReadRawU32Array>, kIncomingWarning, 0, "readRawU32", "KexReadRawU32Array", 4, 2,
     elementsOf<uint32_t, 1>, true},
};

class RawReadTest : public SampleExportTest {};

void readRaw(SampleExportTable& t, const RawCase& c)
{
    CallLogView::offer();
    const uint64_t task = t.createTask(kTaskName);
    t.plugin().fillOnRead(c.entry, 1, kSamplesFilled);
    const OtArray data = t.array({0});
    OtString errorInfo = t.text(kHostText);

    EXPECT_EQ(c.read(task, kSamplesAsked, kTimeout, c.incomingStatus, data, errorInfo), 0);

    EXPECT_EQ(t.pluginCalls(),
              std::vector<std::string>{std::string(c.entry) + "(task1," + std::to_string(kAnalogInput) + ",@," +
                                       std::to_string(kSamplesAsked) + ",2.5,@)"});
    EXPECT_EQ(t.cleanupLog(), t.registrationAndRemoval(task));
    EXPECT_EQ(c.elements(data), kFilled);
    EXPECT_EQ(t.textOf(errorInfo), kHostText);

    EXPECT_EQ(CallLogView::lastApiName(), c.loggedName);
    const auto records = CallLogView::lastCall();
    const std::string errorRecord = c.hostTextForm ? kHostTextRecord : kLogTextRecord;
    const uint64_t errorBytes = c.hostTextForm ? std::strlen(kHostText) : 0;
    CallLogView::expect(records,
                        {
                            {kKivParam, 0, "taskName", 1, std::strlen(kTaskName), kLoggedText},
                            {kKivParam, 1, "numSamples", 4, 4, kLoggedI32},
                            {kKivParam, 2, "timeout", 8, 8, kLoggedF64},
                            {kKivParam, 3, "incomingStatus", 4, 4, kLoggedI32},
                            {kKivEndParams, 4, "", 0, 0, 0},
                            {kKivReturn, 0, "data.size", 4, 4, kLoggedI32},
                            {kKivReturn, 1, "data", c.elementSize, kLoggedElements * c.elementSize, c.dataType},
                            {kKivReturn, 2, errorRecord, 1, errorBytes, kLoggedText},
                            {kKivFunctionReturn, 3, "", 4, 4, kLoggedStatus},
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

TEST_F(RawReadTest, AnIncomingErrorEmptiesTheArrayInPlaceAndReadsNothing)
{
    CallLogView::offer();
    const uint64_t task = createTask(kTaskName);
    const OtArray data = array<int32_t>({100}, std::vector<int32_t>(100));
    const OtArrayBlock* block = *data;
    OtString errorInfo = text(kHostText);

    EXPECT_EQ(KexReadRawI16Array_130(task, kSamplesAsked, kTimeout, -1, data, errorInfo), 0);

    expectEmptiedInPlace(data, 1, block, errorInfo);
    const auto records = CallLogView::lastCall();
    CallLogView::expect(records, {
                                     {kKivParam, 0, "taskName", 1, std::strlen(kTaskName), kLoggedText},
                                     {kKivParam, 1, "numSamples", 4, 4, kLoggedI32},
                                     {kKivParam, 2, "timeout", 8, 8, kLoggedF64},
                                     {kKivParam, 3, "incomingStatus", 4, 4, kLoggedI32},
                                     {kKivEndParams, 4, "", 0, 0, 0},
                                     {kKivReturn, 0, "data.size", 4, 4, kLoggedI32},
                                     {kKivReturn, 1, "data", 2, 0, 8},
                                     {kKivReturn, 2, kHostTextRecord, 1, std::strlen(kHostText), kLoggedText},
                                     {kKivFunctionReturn, 3, "", 4, 4, kLoggedStatus},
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
    const OtArray data = array<int32_t>({3}, {0, 0, 0});
    OtString errorInfo = text("");

    EXPECT_EQ(KexReadRawU16Array_130(kUnknownTask, kSamplesAsked, kTimeout, 0, data, errorInfo), kInvalidTask);

    EXPECT_TRUE(holdsErrorText(errorInfo));
    EXPECT_EQ(cleanupLog(), "");
    EXPECT_TRUE(plugin().calls().empty());
    EXPECT_EQ(sizesOf(data, 1)[0], 3);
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
    CallLogView::expect({records.begin() + 5, records.end()}, closingReturns(0, kHostTextRecord, 0));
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
        const OtArray data = array({0});
        OtString errorInfo = text("");
        EXPECT_EQ(c.read(task, kSamplesAsked, kTimeout, 0, data, errorInfo), kBadCount);
        EXPECT_TRUE(holdsErrorText(errorInfo));
        EXPECT_EQ(sizesOf(data, 1)[0], 0);
        EXPECT_EQ(plugin().callsTo(c.entry).size(), 1u);
    }
}

// The host-text form records the host's text as it came, before the error text is written into
// it; the log-text form records the text that the host then receives.
TEST_F(RawReadTest, AFailedReadRecordsTheErrorTextInItsForm)
{
    CallLogView::offer();
    const uint64_t task = createTask(kTaskName);
    plugin().fail("readRawI16", kPluginError);
    plugin().fail("readRawI8", kPluginError);

    OtString hostForm = text(kHostText);
    EXPECT_EQ(KexReadRawI16Array_130(task, kSamplesAsked, kTimeout, 0, array({0}), hostForm), kPluginError);
    auto records = CallLogView::lastCall();
    ASSERT_EQ(records.size(), 10u);
    EXPECT_EQ(std::string(records[7].name), kHostTextRecord);
    EXPECT_EQ(CallLogView::text(records[7]), kHostText);
    EXPECT_TRUE(holdsErrorText(hostForm));

    OtString logForm = text(kHostText);
    EXPECT_EQ(KexReadRawI8Array_130(task, kSamplesAsked, kTimeout, 0, array({0}), logForm), kPluginError);
    records = CallLogView::lastCall();
    ASSERT_EQ(records.size(), 10u);
    EXPECT_EQ(std::string(records[7].name), kLogTextRecord);
    EXPECT_TRUE(holdsErrorText(logForm));
    // The record keeps the text's first bytes.
    EXPECT_EQ(CallLogView::text(records[7]), textOf(logForm).substr(0, kKivDataLength));
    EXPECT_EQ(records[7].byteCount, textOf(logForm).size());
}

} // namespace

std::vector<testsupport::SampleRow> testsupport::rawReadRows()
{
    std::vector<SampleRow> rows;
    for (const RawCase& c : kRawReads) {
        rows.push_back({arrayReadExport(c.name, c.loggedName), nullptr, [&c](SampleExportTable& t) { readRaw(t, c); }});
    }
    return rows;
}
