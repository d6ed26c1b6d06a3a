// The digital line and port reads of arrays through the DLL: each export reaches its plug-in
// entry with the digital channel kind and the shape and count of its own, the plug-in sizes and
// fills the host's array through the adapter, and the call log records the inputs (never the
// count), the array and the log's own error text; then the paths that end a read early and the
// shape each 1-D read holds the plug-in to.

#include "digitalReads.h"
#include "sampleTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace testsupport;
using namespace testsupport::digitalreads;

// Runs one array read that succeeds and compares the same expected elements twice, first in the
// host's array and then in the bytes kept by the log.
void readArray(SampleExportTable& t, const ArrayCase& c)
{
    CallLogView::offer();
    const uint64_t task = t.createTask(kTaskName);
    fill(t.plugin(), c, c.fill);
    // The array starts empty with the rank of the read, so the sizes found afterwards were set
    // during the call.
    const OtArray data = t.emptyArray(static_cast<size_t>(c.rank));
    OtString errorInfo = t.text(kHostText);

    // The warning goes into the arguments of every row, but the log must show it only for reads
    // that take a status. The others record 0.
    EXPECT_EQ(c.read(arrayReadArgs(task, data, errorInfo, kIncomingWarning)), 0);

    EXPECT_EQ(t.pluginCalls(), std::vector<std::string>{c.pluginLine});
    EXPECT_EQ(t.cleanupLog(), t.registrationAndRemoval(task));
    EXPECT_EQ(sizesOf(data, c.rank), c.sizes);
    EXPECT_EQ(c.elements(data), c.filled);
    EXPECT_EQ(t.textOf(errorInfo), kHostText);

    EXPECT_EQ(CallLogView::lastApiName(), c.loggedName);
    // The expected records depend on the number of elements, which is taken here from the values
    // the host should receive.
    const std::vector<ExpectedRecord> expected = recordsOf(c, c.filled.size());
    const auto records = CallLogView::lastCall();
    CallLogView::expect(records, expected);
    ASSERT_EQ(records.size(), expected.size());

    EXPECT_EQ(CallLogView::text(records[0]), kTaskName);
    EXPECT_EQ(CallLogView::value<double>(records[1]), kTimeout);
    EXPECT_EQ(CallLogView::value<int32_t>(records[2]), c.takesIncomingStatus ? kIncomingWarning : 0);
    // The returns start after the task name, the timeout, the incoming status and the one record
    // that closes the inputs.
    constexpr size_t kFirstReturn = 4;
    for (size_t i = 0; i < c.sizes.size(); ++i) {
        EXPECT_EQ(CallLogView::value<int32_t>(records[kFirstReturn + i]), c.sizes[i]);
    }
    // The data record follows the sizes: index 5 for a one-dimensional read, index 6 for a
    // two-dimensional one.
    const KivRecord& logged = records[kFirstReturn + c.sizes.size()];
    // Both limits are needed: the log keeps at most kLoggedElements values, and a short array has
    // fewer than that.
    for (size_t i = 0; i < kLoggedElements && i < c.filled.size(); ++i) {
        int64_t value = 0; // little-endian: the low bytes of a wider value
        // Copying bytes avoids a misaligned access and works for each element size. The upper
        // bytes stay 0, so values are compared as unsigned.
        std::memcpy(&value, logged.data + i * c.elementSize, c.elementSize);
        EXPECT_EQ(value, c.filled[i]) << i;
    }
    // The result is the last record but one, whatever the number of sizes before it.
    EXPECT_EQ(CallLogView::value<int32_t>(records[records.size() - 2]), 0);
    EXPECT_EQ(records[records.size() - 2].flag, 1);
}

// A negative incoming status means that an earlier step failed. The read then hands back an empty
// array and success, and leaves the host's error text to that earlier step.
TEST_F(DigitalReadTest, AnIncomingErrorEmptiesEachArrayInPlaceAndReadsNothing)
{
    CallLogView::offer();
    const uint64_t task = createTask(kTaskName);
    for (const ArrayCase& c : kArrayReads) {
        if (!c.takesIncomingStatus) continue;
        SCOPED_TRACE(c.name);
        // The array starts with 100 elements in either rank, so emptying it is a visible change.
        const OtArray data = c.rank == 2 ? array({2, 50}, 100 * 4) : array({100}, 100 * 4);
        // The block's address is kept to prove that the array is emptied where it is and not
        // replaced by a new one.
        const OtArrayBlock* block = *data;
        OtString errorInfo = text(kHostText);

        EXPECT_EQ(c.read(arrayReadArgs(task, data, errorInfo, -1)), 0);

        expectEmptiedInPlace(data, c.rank, block, errorInfo);
        // With zero elements the expected records still include the sizes and the data; only their
        // contents shrink.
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
        // The sizes are set beforehand so that the check below can tell an untouched array from an
        // emptied one.
        const OtArray data = c.rank == 2 ? array({2, 3}, 6 * 4) : array({3}, 3 * 4);
        OtString errorInfo = text("");

        EXPECT_EQ(c.read(arrayReadArgs(kUnknownTask, data, errorInfo)), kInvalidTask);

        EXPECT_TRUE(holdsErrorText(errorInfo));
        // The lookup fails before the abort button is registered, so there is nothing to remove
        // either.
        EXPECT_EQ(cleanupLog(), "");
        EXPECT_TRUE(plugin().calls().empty());
        EXPECT_EQ(sizesOf(data, c.rank), (c.rank == 2 ? std::vector<int32_t>{2, 3} : std::vector<int32_t>{3}));
        const auto records = CallLogView::lastCall();
        ASSERT_GE(records.size(), 3u);
        // The pool holds no task of the value, so the log has no name for it.
        EXPECT_EQ(std::string(records[0].name), "timeout");
        // Counting from the end finds the error text whatever the rank, since the number of size
        // records before it varies.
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
        // The plug-in's calls are cleared for each row. The cleanup log keeps growing, so its
        // length is noted below and just the new part is compared.
        plugin().reset();
        const std::string cleanupsBefore = cleanupLog();
        OtString errorInfo = text("");

        EXPECT_EQ(c.read(arrayReadArgs(task, nullptr, errorInfo)), kInvalidParameter);

        EXPECT_TRUE(holdsErrorText(errorInfo));
        // Unlike an unknown task, a null array is noticed after the registration, so the removal
        // must still happen on this error path.
        EXPECT_EQ(cleanupLog().substr(cleanupsBefore.size()), registrationAndRemoval(task));
        EXPECT_TRUE(plugin().calls().empty());
        const auto records = CallLogView::lastCall();
        // Four input records and three closing ones: a null array leaves neither size nor data
        // records.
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
    // The fill gives channels, samples per channel and lines, with 0 lines for port reads. For one
    // line per channel, {4, 1, 2} is refused because of its second line, while {4, 1, 1} fits and
    // gives four elements.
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
        // A refused shape leaves the array empty. Otherwise the size is the product of the fill,
        // where 0 lines count as 1: {5, 1, 0} gives 5.
        EXPECT_EQ(sizesOf(data, 1)[0], shape.code != 0 ? 0
                                                       : int32_t(shape.fill.channels * shape.fill.samplesPerChannel *
                                                                 (shape.fill.lines == 0 ? 1 : shape.fill.lines)));
        // The plug-in is reached even when the shape is refused, so the refusal comes during its
        // call and not before it.
        EXPECT_EQ(plugin().callsTo(c.entry()).size(), 1u);
    }
}

// Before it sizes the array the plug-in sees the line layout of the read: one line of each
// channel fixed for the read of one line per channel, no fixed count for the others.
TEST_F(DigitalReadTest, EachBooleanReadShowsThePluginItsLineLayout)
{
    // Held in 64 bits this is 4294967295, not -1, so a count that was sign-extended on the way
    // would not match.
    constexpr uint64_t kNotFixed = 0xFFFFFFFF;
    struct Case {
        const char* row;
        // The first number is the count common to the channels, the second that of channel 0. The
        // read of one line per channel fixes the common count alone.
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
        // The request must precede the read, because the counts are taken while the plug-in's
        // entry runs.
        plugin().askLineCounts("readLineVectorU8");
        EXPECT_EQ(c.read(arrayReadArgs(task, emptyArray(c), nullptr)), 0);
        EXPECT_EQ(plugin().lastLineCounts(), layout.commonAndChannel0);
    }
}

} // namespace

std::vector<testsupport::SampleRow> testsupport::digitalReadRows()
{
    std::vector<SampleRow> rows;
    for (const ArrayCase& c : kArrayReads) {
        // The lambda refers to the static row, so the returned list may outlive this function.
        rows.push_back(
            {arrayReadExport(c.name, c.loggedName), nullptr, [&c](SampleExportTable& t) { readArray(t, c); }});
    }
    return rows;
}
