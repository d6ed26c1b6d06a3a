// The digital line and port reads through the DLL: each export reaches its plug-in entry with
// the digital channel kind and the shape and count of its own, the plug-in sizes and fills the
// host's array through the adapter, and the call log records the inputs (never the count), the
// array and the log's own error text; then the paths that end a read early, the shape each 1-D
// read holds the plug-in to, and the one-value reads with their pointers.

#include "sampleTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace testsupport;

constexpr const char* kTaskName = "DigTask";

// What the plug-in delivers: channels, samples per channel, and lines (0 for a port read).
struct Fill {
    uint32_t channels;
    uint32_t samplesPerChannel;
    uint32_t lines;
};

struct ArrayCase {
    const char* name;
    ArrayRead read;
    bool takesIncomingStatus;
    // The plug-in's line, addresses as "@".
    const char* pluginLine;
    const char* loggedName;
    int rank;
    uint32_t elementSize;
    int32_t dataType;
    std::vector<int64_t> (*elements)(OtArray);
    Fill fill;
    // The host array after the read: its sizes and its elements.
    std::vector<int32_t> sizes;
    std::vector<int64_t> filled;

    std::string entry() const
    {
        const std::string line = pluginLine;
        return line.substr(0, line.find('('));
    }
};

const ArrayCase kArrayReads[] = {
    // Boolean lines: one sample, whatever the host passes; the 2-D read tells the plug-in the 1-D
    // shape.
    {"1Chan1SampNLine1DBool",
     withoutCount<KexRead1Chan1SampNLine1DBool_130>,
     true,
     "readLineVectorU8(task1,10151,@,{0,0},1,2.5)",
     "KexRead1Chan1SampNLine1DBool",
     1,
     1,
     10,
     elementsOf<uint8_t, 1>,
     {1, 1, 10},
     {10},
     pattern<uint8_t>(1, 10)},
    {"NChan1Samp1Line1DBool",
     withoutCount<KexReadNChan1Samp1Line1DBool_130>,
     true,
     "readLineVectorU8(task1,10151,@,{0,0},1,2.5)",
     "KexReadNChan1Samp1Line1DBool",
     1,
     1,
     10,
     elementsOf<uint8_t, 1>,
     {3, 1, 1},
     {3},
     pattern<uint8_t>(3, 1)},
    {"NChan1SampNLine2DBool",
     withoutCount<KexReadNChan1SampNLine2DBool_130>,
     true,
     "readLineVectorU8(task1,10151,@,{0,0},1,2.5)",
     "KexReadNChan1SampNLine2DBool",
     2,
     1,
     10,
     elementsOf<uint8_t, 2>,
     {4, 1, 8},
     {4, 8},
     pattern<uint8_t>(4, 8)},
    {"1Chan1SampNLine1DBoolForwarder",
     forwardedWithoutCount<KexRead1Chan1SampNLine1DBool>,
     false,
     "readLineVectorU8(task1,10151,@,{0,0},1,2.5)",
     "KexRead1Chan1SampNLine1DBool",
     1,
     1,
     10,
     elementsOf<uint8_t, 1>,
     {1, 1, 10},
     {10},
     pattern<uint8_t>(1, 10)},
    {"NChan1Samp1Line1DBoolForwarder",
     forwardedWithoutCount<KexReadNChan1Samp1Line1DBool>,
     false,
     "readLineVectorU8(task1,10151,@,{0,0},1,2.5)",
     "KexReadNChan1Samp1Line1DBool",
     1,
     1,
     10,
     elementsOf<uint8_t, 1>,
     {3, 1, 1},
     {3},
     pattern<uint8_t>(3, 1)},
    {"NChan1SampNLine2DBoolForwarder",
     forwardedWithoutCount<KexReadNChan1SampNLine2DBool>,
     false,
     "readLineVectorU8(task1,10151,@,{0,0},1,2.5)",
     "KexReadNChan1SampNLine2DBool",
     2,
     1,
     10,
     elementsOf<uint8_t, 2>,
     {4, 1, 8},
     {4, 8},
     pattern<uint8_t>(4, 8)},

    // Ports, by width: N channels of N samples, one sample of N channels, N samples of one channel.
    {"NChanNSamp2DU8Port",
     withCount<KexReadNChanNSamp2DU8Port_130>,
     true,
     "readPortVectorU8(task1,10151,@,{1,0},12,2.5)",
     "KexReadNChanNSamp2DU8Port",
     2,
     1,
     10,
     elementsOf<uint8_t, 2>,
     {2, 10, 0},
     {2, 10},
     pattern<uint8_t>(2, 10)},
    {"NChan1Samp1DU8Port",
     withoutCount<KexReadNChan1Samp1DU8Port_130>,
     true,
     "readPortVectorU8(task1,10151,@,{0,0},1,2.5)",
     "KexReadNChan1Samp1DU8Port",
     1,
     1,
     10,
     elementsOf<uint8_t, 1>,
     {3, 1, 0},
     {3},
     pattern<uint8_t>(3, 1)},
    {"1ChanNSamp1DU8Port",
     withCount<KexRead1ChanNSamp1DU8Port_130>,
     true,
     "readPortVectorU8(task1,10151,@,{0,0},12,2.5)",
     "KexRead1ChanNSamp1DU8Port",
     1,
     1,
     10,
     elementsOf<uint8_t, 1>,
     {1, 10, 0},
     {10},
     pattern<uint8_t>(1, 10)},
    {"NChanNSamp2DU16Port",
     withCount<KexReadNChanNSamp2DU16Port_130>,
     true,
     "readPortVectorU16(task1,10151,@,{1,0},12,2.5)",
     "KexReadNChanNSamp2DU16Port",
     2,
     2,
     6,
     elementsOf<uint16_t, 2>,
     {2, 10, 0},
     {2, 10},
     pattern<uint16_t>(2, 10)},
    {"NChan1Samp1DU16Port",
     withoutCount<KexReadNChan1Samp1DU16Port_130>,
     true,
     "readPortVectorU16(task1,10151,@,{0,0},1,2.5)",
     "KexReadNChan1Samp1DU16Port",
     1,
     2,
     6,
     elementsOf<uint16_t, 1>,
     {3, 1, 0},
     {3},
     pattern<uint16_t>(3, 1)},
    {"1ChanNSamp1DU16Port",
     withCount<KexRead1ChanNSamp1DU16Port_130>,
     true,
     "readPortVectorU16(task1,10151,@,{0,0},12,2.5)",
     "KexRead1ChanNSamp1DU16Port",
     1,
     2,
     6,
     elementsOf<uint16_t, 1>,
     {1, 10, 0},
     {10},
     pattern<uint16_t>(1, 10)},
    {"NChanNSamp2DU32Port",
     withCount<KexReadNChanNSamp2DU32Port_130>,
     true,
     "readPortVectorU32(task1,10151,@,{1,0},12,2.5)",
     "KexReadNChanNSamp2DU32Port",
     2,
     4,
     2,
     elementsOf<uint32_t, 2>,
     {2, 10, 0},
     {2, 10},
     pattern<uint32_t>(2, 10)},
    {"NChan1Samp1DU32Port",
     withoutCount<KexReadNChan1Samp1DU32Port_130>,
     true,
     "readPortVectorU32(task1,10151,@,{0,0},1,2.5)",
     "KexReadNChan1Samp1DU32Port",
     1,
     4,
     2,
     elementsOf<uint32_t, 1>,
     {3, 1, 0},
     {3},
     pattern<uint32_t>(3, 1)},
    {"1ChanNSamp1DU32Port",
     withCount<KexRead1ChanNSamp1DU32Port_130>,
     true,
     "readPortVectorU32(task1,10151,@,{0,0},12,2.5)",
     "KexRead1ChanNSamp1DU32Port",
     1,
     4,
     2,
     elementsOf<uint32_t, 1>,
     {1, 10, 0},
     {10},
     pattern<uint32_t>(1, 10)},
    {"NChanNSamp2DU8PortForwarder",
     forwardedWithCount<KexReadNChanNSamp2DU8Port>,
     false,
     "readPortVectorU8(task1,10151,@,{1,0},12,2.5)",
     "KexReadNChanNSamp2DU8Port",
     2,
     1,
     10,
     elementsOf<uint8_t, 2>,
     {2, 10, 0},
     {2, 10},
     pattern<uint8_t>(2, 10)},
    {"NChan1Samp1DU8PortForwarder",
     forwardedWithoutCount<KexReadNChan1Samp1DU8Port>,
     false,
     "readPortVectorU8(task1,10151,@,{0,0},1,2.5)",
     "KexReadNChan1Samp1DU8Port",
     1,
     1,
     10,
     elementsOf<uint8_t, 1>,
     {3, 1, 0},
     {3},
     pattern<uint8_t>(3, 1)},
    {"1ChanNSamp1DU8PortForwarder",
     forwardedWithCount<KexRead1ChanNSamp1DU8Port>,
     false,
     "readPortVectorU8(task1,10151,@,{0,0},12,2.5)",
     "KexRead1ChanNSamp1DU8Port",
     1,
     1,
     10,
     elementsOf<uint8_t, 1>,
     {1, 10, 0},
     {10},
     pattern<uint8_t>(1, 10)},
    {"NChanNSamp2DU16PortForwarder",
     forwardedWithCount<KexReadNChanNSamp2DU16Port>,
     false,
     "readPortVectorU16(task1,10151,@,{1,0},12,2.5)",
     "KexReadNChanNSamp2DU16Port",
     2,
     2,
     6,
     elementsOf<uint16_t, 2>,
     {2, 10, 0},
     {2, 10},
     pattern<uint16_t>(2, 10)},
    {"NChan1Samp1DU16PortForwarder",
     forwardedWithoutCount<KexReadNChan1Samp1DU16Port>,
     false,
     "readPortVectorU16(task1,10151,@,{0,0},1,2.5)",
     "KexReadNChan1Samp1DU16Port",
     1,
     2,
     6,
     elementsOf<uint16_t, 1>,
     {3, 1, 0},
     {3},
     pattern<uint16_t>(3, 1)},
    {"1ChanNSamp1DU16PortForwarder",
     forwardedWithCount<KexRead1ChanNSamp1DU16Port>,
     false,
     "readPortVectorU16(task1,10151,@,{0,0},12,2.5)",
     "KexRead1ChanNSamp1DU16Port",
     1,
     2,
     6,
     elementsOf<uint16_t, 1>,
     {1, 10, 0},
     {10},
     pattern<uint16_t>(1, 10)},
    {"NChanNSamp2DU32PortForwarder",
     forwardedWithCount<KexReadNChanNSamp2DU32Port>,
     false,
     "readPortVectorU32(task1,10151,@,{1,0},12,2.5)",
     "KexReadNChanNSamp2DU32Port",
     2,
     4,
     2,
     elementsOf<uint32_t, 2>,
     {2, 10, 0},
     {2, 10},
     pattern<uint32_t>(2, 10)},
    {"NChan1Samp1DU32PortForwarder",
     forwardedWithoutCount<KexReadNChan1Samp1DU32Port>,
     false,
     "readPortVectorU32(task1,10151,@,{0,0},1,2.5)",
     "KexReadNChan1Samp1DU32Port",
     1,
     4,
     2,
     elementsOf<uint32_t, 1>,
     {3, 1, 0},
     {3},
     pattern<uint32_t>(3, 1)},
    {"1ChanNSamp1DU32PortForwarder",
     forwardedWithCount<KexRead1ChanNSamp1DU32Port>,
     false,
     "readPortVectorU32(task1,10151,@,{0,0},12,2.5)",
     "KexRead1ChanNSamp1DU32Port",
     1,
     4,
     2,
     elementsOf<uint32_t, 1>,
     {1, 10, 0},
     {10},
     pattern<uint32_t>(1, 10)},
};

void fill(PluginStandin& plugin, const ArrayCase& c, const Fill& what)
{
    plugin.fillOnRead(c.entry().c_str(), what.channels, what.samplesPerChannel, what.lines);
}

class DigitalReadTest : public SampleExportTest {
protected:
    OtArray emptyArray(const ArrayCase& c) { return SampleExportTest::emptyArray(static_cast<size_t>(c.rank)); }
    void fill(const ArrayCase& c, const Fill& what) { ::fill(plugin(), c, what); }
};

// The records of an array read that delivered that many elements: the name, the timeout and the
// incoming status; the sizes, the first elements, the log's empty error text and the status.
std::vector<ExpectedRecord> recordsOf(const ArrayCase& c, uint64_t elements)
{
    const std::vector<ExpectedRecord> data = arrayReturns(c.rank, elements, c.elementSize, c.dataType);
    return joined({inputRecords(kTaskName, {"taskName", "timeout", "incomingStatus"}), data,
                   closingReturns(static_cast<uint32_t>(data.size()), kLogTextRecord, 0)});
}

void readArray(SampleExportTable& t, const ArrayCase& c)
{
    CallLogView::offer();
    const uint64_t task = t.createTask(kTaskName);
    fill(t.plugin(), c, c.fill);
    const OtArray data = t.emptyArray(static_cast<size_t>(c.rank));
    OtString errorInfo = t.text(kHostText);

    EXPECT_EQ(c.read(arrayReadArgs(task, data, errorInfo, kIncomingWarning)), 0);

    EXPECT_EQ(t.pluginCalls(), std::vector<std::string>{c.pluginLine});
    EXPECT_EQ(t.cleanupLog(), t.registrationAndRemoval(task));
    EXPECT_EQ(sizesOf(data, c.rank), c.sizes);
    EXPECT_EQ(c.elements(data), c.filled);
    EXPECT_EQ(t.textOf(errorInfo), kHostText);

    EXPECT_EQ(CallLogView::lastApiName(), c.loggedName);
    const std::vector<ExpectedRecord> expected = recordsOf(c, c.filled.size());
    const auto records = CallLogView::lastCall();
    CallLogView::expect(records, expected);
    ASSERT_EQ(records.size(), expected.size());

    EXPECT_EQ(CallLogView::text(records[0]), kTaskName);
    EXPECT_EQ(CallLogView::value<double>(records[1]), kTimeout);
    EXPECT_EQ(CallLogView::value<int32_t>(records[2]), c.takesIncomingStatus ? kIncomingWarning : 0);
    constexpr size_t kFirstReturn = 4;
    for (size_t i = 0; i < c.sizes.size(); ++i) {
        EXPECT_EQ(CallLogView::value<int32_t>(records[kFirstReturn + i]), c.sizes[i]);
    }
    const KivRecord& logged = records[kFirstReturn + c.sizes.size()];
    for (size_t i = 0; i < kLoggedElements && i < c.filled.size(); ++i) {
        int64_t value = 0; // little-endian: the low bytes of a wider value
        std::memcpy(&value, logged.data + i * c.elementSize, c.elementSize);
        EXPECT_EQ(value, c.filled[i]) << i;
    }
    EXPECT_EQ(CallLogView::value<int32_t>(records[records.size() - 2]), 0);
    EXPECT_EQ(records[records.size() - 2].flag, 1);
}

TEST_F(DigitalReadTest, AnIncomingErrorEmptiesEachArrayInPlaceAndReadsNothing)
{
    CallLogView::offer();
    const uint64_t task = createTask(kTaskName);
    for (const ArrayCase& c : kArrayReads) {
        if (!c.takesIncomingStatus) continue;
        SCOPED_TRACE(c.name);
        const OtArray data = c.rank == 2 ? array({2, 50}, 100 * 4) : array({100}, 100 * 4);
        const OtArrayBlock* block = *data;
        OtString errorInfo = text(kHostText);

        EXPECT_EQ(c.read(arrayReadArgs(task, data, errorInfo, -1)), 0);

        expectEmptiedInPlace(data, c.rank, block, errorInfo);
        const std::vector<ExpectedRecord> expected = recordsOf(c, 0);
        const auto records = CallLogView::lastCall();
        CallLogView::expect(records, expected);
        ASSERT_EQ(records.size(), expected.size());
        EXPECT_EQ(CallLogView::value<int32_t>(records[2]), -1);
        for (int i = 0; i < c.rank; ++i) EXPECT_EQ(CallLogView::value<int32_t>(records[4 + i]), 0);
        EXPECT_EQ(CallLogView::value<int32_t>(records[records.size() - 2]), 0);
        EXPECT_EQ(records[records.size() - 2].flag, 1);
    }
}

TEST_F(DigitalReadTest, AnUnknownTaskIsReportedWithTheLogsTextWithoutRegisteringOrTouchingTheArray)
{
    CallLogView::offer();
    createTask(kTaskName);
    for (const ArrayCase& c : kArrayReads) {
        SCOPED_TRACE(c.name);
        const OtArray data = c.rank == 2 ? array({2, 3}, 6 * 4) : array({3}, 3 * 4);
        OtString errorInfo = text("");

        EXPECT_EQ(c.read(arrayReadArgs(kUnknownTask, data, errorInfo)), kInvalidTask);

        EXPECT_TRUE(holdsErrorText(errorInfo));
        EXPECT_EQ(cleanupLog(), "");
        EXPECT_TRUE(plugin().calls().empty());
        EXPECT_EQ(sizesOf(data, c.rank), (c.rank == 2 ? std::vector<int32_t>{2, 3} : std::vector<int32_t>{3}));
        const auto records = CallLogView::lastCall();
        ASSERT_GE(records.size(), 3u);
        // The pool holds no task of the value, so the log has no name for it.
        EXPECT_EQ(std::string(records[0].name), "timeout");
        const KivRecord& error = records[records.size() - 3];
        EXPECT_EQ(std::string(error.name), kLogTextRecord);
        EXPECT_EQ(CallLogView::text(error), textOf(errorInfo).substr(0, kKivDataLength));
        EXPECT_EQ(CallLogView::value<int32_t>(records[records.size() - 2]), kInvalidTask);
    }
}

TEST_F(DigitalReadTest, ANullArrayIsRefusedInsideTheRegistrationAndRecordsNoData)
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
        ASSERT_EQ(records.size(), 7u);
        CallLogView::expect({records.begin() + 4, records.end()},
                            closingReturns(0, kLogTextRecord, records[4].byteCount));
        EXPECT_EQ(CallLogView::value<int32_t>(records[5]), kInvalidParameter);
    }
}

// Each 1-D read refuses what its shape cannot hold and takes what the other shape refuses.
TEST_F(DigitalReadTest, EachOneDimensionalReadHoldsThePluginToItsShape)
{
    const uint64_t task = createTask(kTaskName);
    struct Case {
        const char* row;
        Fill fill;
        int32_t code;
    };
    const Case cases[] = {
        {"1Chan1SampNLine1DBool", {2, 1, 4}, kBadCount}, {"1Chan1SampNLine1DBool", {1, 1, 4}, 0},
        {"NChan1Samp1Line1DBool", {4, 1, 2}, kBadCount}, {"NChan1Samp1Line1DBool", {4, 1, 1}, 0},
        {"1ChanNSamp1DU8Port", {2, 1, 0}, kBadCount},    {"NChan1Samp1DU16Port", {1, 2, 0}, kBadCount},
        {"1ChanNSamp1DU16Port", {2, 5, 0}, kBadCount},   {"NChan1Samp1DU32Port", {2, 2, 0}, kBadCount},
        {"NChan1Samp1DU32Port", {5, 1, 0}, 0},
    };
    for (const Case& shape : cases) {
        const ArrayCase& c = rowNamed(kArrayReads, shape.row);
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(shape.fill.channels) + "x" +
                     std::to_string(shape.fill.samplesPerChannel) + "x" + std::to_string(shape.fill.lines));
        plugin().reset();
        fill(c, shape.fill);
        const OtArray data = array({0});
        OtString errorInfo = text("");
        EXPECT_EQ(c.read(arrayReadArgs(task, data, errorInfo)), shape.code);
        EXPECT_EQ(holdsErrorText(errorInfo), shape.code != 0);
        EXPECT_EQ(sizesOf(data, 1)[0], shape.code != 0 ? 0
                                                       : int32_t(shape.fill.channels * shape.fill.samplesPerChannel *
                                                                 (shape.fill.lines == 0 ? 1 : shape.fill.lines)));
        EXPECT_EQ(plugin().callsTo(c.entry()).size(), 1u);
    }
}

// Before it sizes the array the plug-in sees the line layout of the read: one line of each
// channel fixed for the read of one line per channel, no fixed count for the others.
TEST_F(DigitalReadTest, EachBooleanReadShowsThePluginItsLineLayout)
{
    constexpr uint64_t kNotFixed = 0xFFFFFFFF;
    struct Case {
        const char* row;
        std::pair<uint64_t, uint64_t> commonAndChannel0;
    };
    const Case cases[] = {
        {"1Chan1SampNLine1DBool", {kNotFixed, kNotFixed}},
        {"NChan1Samp1Line1DBool", {1, kNotFixed}},
        {"NChan1SampNLine2DBool", {kNotFixed, kNotFixed}},
    };
    const uint64_t task = createTask(kTaskName);
    for (const Case& layout : cases) {
        SCOPED_TRACE(layout.row);
        const ArrayCase& c = rowNamed(kArrayReads, layout.row);
        plugin().reset();
        plugin().askLineCounts("readLineVectorU8");
        EXPECT_EQ(c.read(arrayReadArgs(task, emptyArray(c), nullptr)), 0);
        EXPECT_EQ(plugin().lastLineCounts(), layout.commonAndChannel0);
    }
}

// ---- One value through the host's pointer -------------------------------------------------------

// Every one-value read in one signature, its value in the low bytes of a 32-bit word.
using ReadOne = int32_t (*)(uint64_t task, double timeout, uint32_t* data, OtString errorInfo);

struct OneValueCase {
    const char* name;
    ReadOne read;
    const char* pluginLine;
    const char* loggedName;
    uint32_t valueSize;
    int32_t valueType;
    uint32_t value;
};

constexpr uint32_t kHostValue = 0x5A5A5A5A;

const OneValueCase kOneValueReads[] = {
    {"1Chan1Samp1LineBool",
     [](uint64_t task, double timeout, uint32_t* data, OtString errorInfo) {
         return KexRead1Chan1Samp1LineBool(task, timeout, reinterpret_cast<uint8_t*>(data), errorInfo);
     },
     "readLineScalarU8(task1,10151,2.5,@)", "KexRead1Chan1Samp1LineBool", 1, 21, 1},
    {"1Chan1SampU8Port",
     [](uint64_t task, double timeout, uint32_t* data, OtString errorInfo) {
         return KexRead1Chan1SampU8Port(task, timeout, reinterpret_cast<uint8_t*>(data), errorInfo);
     },
     "readPortScalarU8(task1,10151,2.5,@)", "KexRead1Chan1SampU8Port", 1, 9, 0xA5},
    {"1Chan1SampU16Port",
     [](uint64_t task, double timeout, uint32_t* data, OtString errorInfo) {
         return KexRead1Chan1SampU16Port(task, timeout, reinterpret_cast<uint16_t*>(data), errorInfo);
     },
     "readPortScalarU16(task1,10151,2.5,@)", "KexRead1Chan1SampU16Port", 2, 5, 0xBEEF},
    {"1Chan1SampU32Port",
     [](uint64_t task, double timeout, uint32_t* data, OtString errorInfo) {
         return KexRead1Chan1SampU32Port(task, timeout, data, errorInfo);
     },
     "readPortScalarU32(task1,10151,2.5,@)", "KexRead1Chan1SampU32Port", 4, 1, 0xDEADBEEF},
};

void PrintTo(const OneValueCase& c, std::ostream* out)
{
    *out << c.name;
}

// The low bytes that a value of that size keeps.
uint32_t lowBytes(uint32_t value, uint32_t size)
{
    return size == 4 ? value : value & ((1u << (8 * size)) - 1);
}

void setOutput(PluginStandin& plugin, const OneValueCase& c)
{
    const std::string entry = std::string(c.pluginLine).substr(0, std::string(c.pluginLine).find('('));
    if (c.valueSize == 1) plugin.setOutput(entry.c_str(), static_cast<uint8_t>(c.value));
    if (c.valueSize == 2) plugin.setOutput(entry.c_str(), static_cast<uint16_t>(c.value));
    if (c.valueSize == 4) plugin.setOutput(entry.c_str(), c.value);
}

class OneValueReadTable : public DigitalReadTest, public testing::WithParamInterface<OneValueCase> {};

void readOneValue(SampleExportTable& t, const OneValueCase& c)
{
    CallLogView::offer();
    const uint64_t task = t.createTask(kTaskName);
    setOutput(t.plugin(), c);
    uint32_t value = kHostValue;
    OtString errorInfo = t.text(kHostText);

    EXPECT_EQ(c.read(task, kTimeout, &value, errorInfo), 0);

    EXPECT_EQ(t.pluginCalls(), std::vector<std::string>{c.pluginLine});
    EXPECT_EQ(t.cleanupLog(), t.registrationAndRemoval(task));
    // The plug-in writes the value's own bytes, no more.
    EXPECT_EQ(value, (kHostValue & ~lowBytes(~0u, c.valueSize)) | c.value);
    EXPECT_EQ(t.textOf(errorInfo), kHostText);
    EXPECT_EQ(CallLogView::lastApiName(), c.loggedName);
    const auto records = CallLogView::lastCall();
    CallLogView::expect(records, joined({inputRecords(kTaskName, {"taskName", "timeout"}),
                                         {{kKivReturn, 0, "*data", c.valueSize, c.valueSize, c.valueType}},
                                         closingReturns(1, kLogTextRecord, 0)}));
    ASSERT_EQ(records.size(), 7u);
    EXPECT_EQ(lowBytes(CallLogView::value<uint32_t>(records[3]), c.valueSize), c.value);
    EXPECT_EQ(CallLogView::value<int32_t>(records[5]), 0);
    EXPECT_EQ(records[5].flag, 1);
}

TEST_P(OneValueReadTable, ANullPointerIsRefusedBeforeTheTaskIsLookedUp)
{
    const OneValueCase& c = GetParam();
    CallLogView::offer();
    const uint64_t task = createTask(kTaskName);
    OtString errorInfo = text("");

    EXPECT_EQ(c.read(task, kTimeout, nullptr, errorInfo), kInvalidParameter);

    EXPECT_TRUE(holdsErrorText(errorInfo));
    EXPECT_EQ(cleanupLog(), "");
    EXPECT_TRUE(plugin().calls().empty());
    const auto records = CallLogView::lastCall();
    ASSERT_EQ(records.size(), 6u);
    CallLogView::expect({records.begin() + 3, records.end()}, closingReturns(0, kLogTextRecord, records[3].byteCount));
    EXPECT_EQ(CallLogView::text(records[3]), textOf(errorInfo).substr(0, kKivDataLength));
    EXPECT_EQ(CallLogView::value<int32_t>(records[4]), kInvalidParameter);
}

// The library never writes the host's value itself.
TEST_P(OneValueReadTable, AnUnknownTaskLeavesTheHostsValueAndRecordsIt)
{
    const OneValueCase& c = GetParam();
    CallLogView::offer();
    createTask(kTaskName);
    uint32_t value = kHostValue;

    EXPECT_EQ(c.read(kUnknownTask, kTimeout, &value, nullptr), kInvalidTask);

    EXPECT_EQ(value, kHostValue);
    EXPECT_EQ(cleanupLog(), "");
    const auto records = CallLogView::lastCall();
    ASSERT_EQ(records.size(), 6u);
    EXPECT_EQ(std::string(records[2].name), "*data");
    EXPECT_EQ(lowBytes(CallLogView::value<uint32_t>(records[2]), c.valueSize), lowBytes(kHostValue, c.valueSize));
}

INSTANTIATE_TEST_SUITE_P(Exports, OneValueReadTable, testing::ValuesIn(kOneValueReads),
                         [](const testing::TestParamInfo<OneValueCase>& info) { return std::string(info.param.name); });

} // namespace

std::vector<testsupport::SampleRow> testsupport::digitalReadRows()
{
    std::vector<SampleRow> rows;
    for (const ArrayCase& c : kArrayReads) {
        rows.push_back(
            {arrayReadExport(c.name, c.loggedName), nullptr, [&c](SampleExportTable& t) { readArray(t, c); }});
    }
    return rows;
}

std::vector<testsupport::SampleRow> testsupport::oneValueReadRows()
{
    std::vector<SampleRow> rows;
    for (const OneValueCase& c : kOneValueReads) {
        rows.push_back({c.loggedName, nullptr, [&c](SampleExportTable& t) { readOneValue(t, c); }});
    }
    return rows;
}
