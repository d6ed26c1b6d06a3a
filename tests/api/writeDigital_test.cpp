// The digital writes of one sample through the exports: line states and port values reach their
// entries as line buffers and buffers of the host's arrays, or as the one value behind the host's
// pointer, which is checked with the count's location.

#include "sampleTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace testsupport;

// Checks the one-sample digital writes, for lines and for ports of three widths. A table pairs
// each export with the plug-in call and the log values it should produce, and is handed out as
// rows for a shared check. The tests kept here cover what the table does not: a null value
// pointer, a null array, and the line counts that a line buffer reports to the plug-in. They run
// on a task of their own.
class WriteDigitalTest : public SampleWriteTest {};

// Neither 0 nor 1, so the row shows that the byte reaches the plug-in and the log as it is, not
// reduced to a truth value.
constexpr uint8_t kLine = 2;
// Above 127, so a signed reading would show up as -56. The two wider port values are the maximum
// of their types and would show as -1.
constexpr uint8_t kPort8 = 200;
constexpr uint16_t kPort16 = 65535;
constexpr uint32_t kPort32 = 4294967295u;

// Line buffers are expected with three extents, channels x samples x lines, and port buffers with
// two. Four lines of one channel are thus 1x1x4, while one line on each of three channels is
// 3x1x1. The 2x5 array becomes 2x1x5, logs both of its sizes, and is the one row that expects
// {1,0} after the buffer. Call text and log both stop after eight values. The line value and the
// 8-bit port value share a C++ type but log under different codes, 21 and 9.
const WriteCase kWrites[] = {
    {"KexWrite1Chan1Samp1LineBool",
     over(KexWrite1Chan1Samp1LineBool, pointerTo(kLine)),
     "writeLineScalarU8(task1,10153,1,2.5,2)",
     {logged<uint8_t>("*data", 21, {2})}},
    {"KexWrite1Chan1SampNLine1DBool",
     over(KexWrite1Chan1SampNLine1DBool, hostArray<uint8_t>({4}, {1, 0, 2, 1})),
     "writeLineVectorU8(task1,10153,{1x1x4:1,0,2,1},{0,0},1,2.5)",
     {sizeLogged("data.size", 4), logged<uint8_t>("data", 10, {1, 0, 2, 1})}},
    {"KexWrite1Chan1SampNLine1DBool",
     over(KexWrite1Chan1SampNLine1DBool, hostArray<uint8_t>({0}, {})),
     "writeLineVectorU8(task1,10153,{0x0x0:},{0,0},1,2.5)",
     {sizeLogged("data.size", 0), logged<uint8_t>("data", 10, {})},
     kLoggedBool,
     "empty"},
    {"KexWriteNChan1Samp1Line1DBool",
     over(KexWriteNChan1Samp1Line1DBool, hostArray<uint8_t>({3}, {1, 0, 1})),
     "writeLineVectorU8(task1,10153,{3x1x1:1,0,1},{0,0},1,2.5)",
     {sizeLogged("data.size", 3), logged<uint8_t>("data", 10, {1, 0, 1})}},
    {"KexWriteNChan1SampNLine2DBool",
     over(KexWriteNChan1SampNLine2DBool, hostArray<uint8_t>({2, 5}, {1, 0, 1, 0, 0, 1, 0, 1, 1, 1})),
     "writeLineVectorU8(task1,10153,{2x1x5:1,0,1,0,0,1,0,1,...},{1,0},1,2.5)",
     {sizeLogged("data.size[0]", 2), sizeLogged("data.size[1]", 5),
      logged<uint8_t>("data", 10, {1, 0, 1, 0, 0, 1, 0, 1})}},
    {"KexWriteNChan1Samp1DU8Port",
     over(KexWriteNChan1Samp1DU8Port, hostArray<uint8_t>({3}, {1, 2, 255})),
     "writePortVectorU8(task1,10153,{3x1:1,2,255},{0,0},1,2.5)",
     {sizeLogged("data.size", 3), logged<uint8_t>("data", 10, {1, 2, 255})}},
    {"KexWrite1Chan1SampU8Port",
     over(KexWrite1Chan1SampU8Port, pointerTo(kPort8)),
     "writePortScalarU8(task1,10153,1,2.5,200)",
     {logged<uint8_t>("*data", 9, {200})}},
    {"KexWriteNChan1Samp1DU16Port",
     over(KexWriteNChan1Samp1DU16Port, hostArray<uint16_t>({3}, {1, 2, 3})),
     "writePortVectorU16(task1,10153,{3x1:1,2,3},{0,0},1,2.5)",
     {sizeLogged("data.size", 3), logged<uint16_t>("data", 6, {1, 2, 3})}},
    {"KexWrite1Chan1SampU16Port",
     over(KexWrite1Chan1SampU16Port, pointerTo(kPort16)),
     "writePortScalarU16(task1,10153,1,2.5,65535)",
     {logged<uint16_t>("*data", 5, {65535})}},
    {"KexWriteNChan1Samp1DU32Port",
     over(KexWriteNChan1Samp1DU32Port, hostArray<uint32_t>({10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10})),
     "writePortVectorU32(task1,10153,{10x1:1,2,3,4,5,6,7,8,...},{0,0},1,2.5)",
     {sizeLogged("data.size", 10), logged<uint32_t>("data", 2, {1, 2, 3, 4, 5, 6, 7, 8})}},
    {"KexWrite1Chan1SampU32Port",
     over(KexWrite1Chan1SampU32Port, pointerTo(kPort32)),
     "writePortScalarU32(task1,10153,1,2.5,4294967295)",
     {logged<uint32_t>("*data", 1, {4294967295u})}},
};

// The value is checked with the count's location: nothing is looked up and the count stays.
TEST_F(WriteDigitalTest, ANullValueIsRefusedBeforeTheLookupAndLeftOutOfTheLog)
{
    CallLogView::offer();
    const uint64_t task = createTask();
    // A value no successful count would have, so any store through the pointer shows.
    int32_t written = -1;
    const std::function<int32_t()> writes[] = {
        [&] { return KexWrite1Chan1Samp1LineBool(task, 1.0, 1, nullptr, &written, text("")); },
        [&] { return KexWrite1Chan1SampU8Port(task, 1.0, 1, nullptr, &written, text("")); },
        [&] { return KexWrite1Chan1SampU16Port(task, 1.0, 1, nullptr, &written, text("")); },
        [&] { return KexWrite1Chan1SampU32Port(task, 1.0, 1, nullptr, &written, text("")); },
    };
    // Taken after the task is created, so that the comparison at the end covers the refused writes
    // alone.
    const std::string cleanups = cleanupLog();
    for (const auto& write : writes) {
        EXPECT_EQ(write(), kInvalidParameter);
        EXPECT_EQ(written, -1);
        const auto records = CallLogView::lastCall();
        // An assertion that ends the test, because the next checks index into the records. Record
        // 3 closes the parameters and record 4 is already the count, so no record for the value
        // stands between them.
        ASSERT_EQ(records.size(), 8u);
        EXPECT_EQ(records[3].kind, kKivEndParams);
        EXPECT_EQ(std::string(records[4].name), "*numSamplesWritten");
    }
    EXPECT_TRUE(plugin().calls().empty());
    EXPECT_EQ(cleanupLog(), cleanups);
}

// The line counts the plug-in can ask of a line write's buffer: one channel's own count, or a
// count common to every channel, as the host's array gives them.
TEST_F(WriteDigitalTest, EachLineWritePresentsItsLinesInItsLayout)
{
    const uint64_t task = createTask();
    // Expected wherever the buffer has no count of that kind to give. It is the largest 32-bit
    // value, held in 64 bits to match the pair it is compared with.
    constexpr uint64_t kNoCount = 4294967295u;
    struct Case {
        const char* name;
        ArrayWrite write;
        OtArray data;
        uint64_t common;
        uint64_t ofChannel0;
    };
    // Each case has a count of one kind only. One channel's four lines belong to channel 0,
    // whereas the other layouts give a common count: 1 for a line per channel, 4 for rows of four.
    // Without channels the common count is 0, even for {0, 3}, whose rows would be three long.
    const Case cases[] = {
        {"one channel's lines", KexWrite1Chan1SampNLine1DBool, array<uint8_t>({4}, {1, 0, 1, 1}), kNoCount, 4},
        {"a line per channel", KexWriteNChan1Samp1Line1DBool, array<uint8_t>({3}, {1, 0, 1}), 1, kNoCount},
        {"no channel of a line", KexWriteNChan1Samp1Line1DBool, array<uint8_t>({0}, {}), 0, kNoCount},
        {"a row per channel", KexWriteNChan1SampNLine2DBool, array<uint8_t>({2, 4}, {1, 0, 1, 0, 0, 1, 0, 1}), 4,
         kNoCount},
        {"no row", KexWriteNChan1SampNLine2DBool, array<uint8_t>({0, 3}, {}), 0, kNoCount},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every pass starts from a reset plug-in, as the check below expects exactly one call. The
        // request for line counts comes after the reset and before the write, during which the
        // counts are taken.
        plugin().reset();
        plugin().askLineCounts("writeLineVectorU8");
        int32_t written = -1;
        EXPECT_EQ(c.write(task, kTimeout, 1, c.data, &written, text("")), 0);
        EXPECT_EQ(plugin().callsTo("writeLineVectorU8").size(), 1u);
        EXPECT_EQ(plugin().lastLineCounts(), std::make_pair(c.common, c.ofChannel0));
    }
}

// These exports wrap an array in a buffer, so a null is met there, unlike the single-value exports
// above, which refuse it before any lookup.
TEST_F(WriteDigitalTest, ANullArrayFailsInItsBufferWithTheAbortButtonRegistered)
{
    const uint64_t task = createTask();
    expectNullArraysFailInTheirBuffers(task, {KexWrite1Chan1SampNLine1DBool, KexWriteNChan1Samp1Line1DBool,
                                              KexWriteNChan1SampNLine2DBool, KexWriteNChan1Samp1DU8Port,
                                              KexWriteNChan1Samp1DU16Port, KexWriteNChan1Samp1DU32Port});
}

} // namespace

// Defined outside the unnamed namespace so that other files can link to it, while still reading
// this file's own kWrites. Call it after static initialisation, when the table has been built.
std::vector<testsupport::SampleRow> testsupport::digitalWriteRows()
{
    std::vector<SampleRow> rows;
    for (const WriteCase& c : kWrites) {
        // Holds a reference to the static table's element, so the loop variable must remain a
        // reference and not become a copy.
        rows.push_back({c.name, c.form, [&c](SampleExportTable& t) { t.expectWriteRow(c, "digitalWriter"); }});
    }
    return rows;
}
