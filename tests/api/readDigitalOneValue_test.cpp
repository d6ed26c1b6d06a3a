// The digital one-value reads through the DLL: each export hands the plug-in the host's pointer,
// which keeps the bytes beyond the value's own, and records the value; a null pointer and an
// unknown task.

#include "digitalReads.h"
#include "sampleTable.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace testsupport;
using namespace testsupport::digitalreads;

// Every one-value read in one signature, its value in the low bytes of a 32-bit word.
using ReadOne = int32_t (*)(uint64_t task, double timeout, uint32_t* data, OtString errorInfo);

// One export with its expected plug-in call and log record. The same rows feed the success run and
// the two failure tests.
struct OneValueCase {
    const char* name;
    ReadOne read;
    // Serves twice: as the exact call expected and, up to its bracket, as the name of the entry
    // whose output is set.
    const char* pluginLine;
    const char* loggedName;
    // Size in bytes: 1, 2 or 4. It selects the width the plug-in writes and the bytes that are
    // compared.
    uint32_t valueSize;
    int32_t valueType;
    // Must fit in valueSize bytes, since the check merges it into the host's word without masking
    // it.
    uint32_t value;
};

// No value in the table contains the byte 0x5A, so a byte that was written can be told from one
// that was left alone.
constexpr uint32_t kHostValue = 0x5A5A5A5A;

// The casts give the narrower exports the address of the 32-bit word. On a little-endian machine
// their value lands in its low bytes, which is what the comparisons expect.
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

// GoogleTest finds this by the type's namespace and prints the row's name for a failed case
// instead of its raw bytes.
void PrintTo(const OneValueCase& c, std::ostream* out)
{
    *out << c.name;
}

// The low bytes that a value of that size keeps.
uint32_t lowBytes(uint32_t value, uint32_t size)
{
    // Size 4 is handled apart because shifting a 32-bit value by 32 is undefined. For size 2 the
    // mask is (1 << 16) - 1 = 0xFFFF.
    return size == 4 ? value : value & ((1u << (8 * size)) - 1);
}

void setOutput(PluginStandin& plugin, const OneValueCase& c)
{
    // Cuts the name before the bracket: "readPortScalarU16(task1,..." gives "readPortScalarU16".
    const std::string entry = std::string(c.pluginLine).substr(0, std::string(c.pluginLine).find('('));
    // The cast sets the width of the output. The sizes in the table are 1, 2 and 4, so exactly one
    // of the three lines runs for a row.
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
    // The word is filled beforehand to expose a write that is too wide: after the 16-bit read of
    // 0xBEEF it must be 0x5A5ABEEF.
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
    // Two named inputs and the record after them, one data record and three closing ones make the
    // seven counted below.
    CallLogView::expect(records, joined({inputRecords(kTaskName, {"taskName", "timeout"}),
                                         {{kKivReturn, 0, "*data", c.valueSize, c.valueSize, c.valueType}},
                                         closingReturns(1, kLogTextRecord, 0)}));
    ASSERT_EQ(records.size(), 7u);
    // The record holds just valueSize bytes of the value, so the rest of the 32-bit word is masked
    // off before comparing.
    EXPECT_EQ(lowBytes(CallLogView::value<uint32_t>(records[3]), c.valueSize), c.value);
    EXPECT_EQ(CallLogView::value<int32_t>(records[5]), 0);
    EXPECT_EQ(records[5].flag, 1);
}

TEST_P(OneValueReadTable, ANullPointerIsRefusedBeforeTheTaskIsLookedUp)
{
    const OneValueCase& c = GetParam();
    CallLogView::offer();
    const uint64_t task = createTask(kTaskName);
    // The string starts empty, so any text found in it afterwards came from the refused call.
    OtString errorInfo = text("");

    EXPECT_EQ(c.read(task, kTimeout, nullptr, errorInfo), kInvalidParameter);

    EXPECT_TRUE(holdsErrorText(errorInfo));
    EXPECT_EQ(cleanupLog(), "");
    EXPECT_TRUE(plugin().calls().empty());
    const auto records = CallLogView::lastCall();
    // One record fewer than after a success: with no pointer to read from, there is no "*data"
    // record, and the closing records start at index 3.
    ASSERT_EQ(records.size(), 6u);
    CallLogView::expect({records.begin() + 3, records.end()}, closingReturns(0, kLogTextRecord, records[3].byteCount));
    // The log keeps at most kKivDataLength characters, so the host's text is cut to that length
    // before comparing.
    EXPECT_EQ(CallLogView::text(records[3]), textOf(errorInfo).substr(0, kKivDataLength));
    EXPECT_EQ(CallLogView::value<int32_t>(records[4]), kInvalidParameter);
}

// The library never writes the host's value itself.
TEST_P(OneValueReadTable, AnUnknownTaskLeavesTheHostsValueAndRecordsIt)
{
    const OneValueCase& c = GetParam();
    CallLogView::offer();
    // A task does exist, so the refusal is due to the value passed and not to an empty pool.
    createTask(kTaskName);
    uint32_t value = kHostValue;

    // The error string is null here, and the result code must come back all the same.
    EXPECT_EQ(c.read(kUnknownTask, kTimeout, &value, nullptr), kInvalidTask);

    EXPECT_EQ(value, kHostValue);
    EXPECT_EQ(cleanupLog(), "");
    const auto records = CallLogView::lastCall();
    // The task name is missing because no task was found. That moves "*data" from index 3 to index
    // 2.
    ASSERT_EQ(records.size(), 6u);
    EXPECT_EQ(std::string(records[2].name), "*data");
    // The log reads the host's variable even though the read failed: 0x5A for a one-byte value,
    // 0x5A5A for two bytes.
    EXPECT_EQ(lowBytes(CallLogView::value<uint32_t>(records[2]), c.valueSize), lowBytes(kHostValue, c.valueSize));
}

// The row names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Exports, OneValueReadTable, testing::ValuesIn(kOneValueReads),
                         [](const testing::TestParamInfo<OneValueCase>& info) { return std::string(info.param.name); });

} // namespace

std::vector<testsupport::SampleRow> testsupport::oneValueReadRows()
{
    std::vector<SampleRow> rows;
    for (const OneValueCase& c : kOneValueReads) {
        // Capturing by reference works because the table is static and outlives the returned rows.
        rows.push_back({c.loggedName, nullptr, [&c](SampleExportTable& t) { readOneValue(t, c); }});
    }
    return rows;
}
