#pragma once
// What the tests of the writes share: a table's row, one write with its entry's line and the
// inputs it records after the flag, and the checks that each row passes with the log on: the
// write that reaches its entry, and the null count location refused before anything else.

#include "sampleExports.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Above 32 bits, so that the host's count shows which half it received.
constexpr int64_t kPluginCount = (int64_t{5} << 32) | 7;
constexpr int32_t kHostCount = 7;
// Not 1, so that the entry's 1 shows the conversion; the log keeps the 2.
constexpr uint8_t kAutoStart = 2;

// An input recorded after the flag: name, element size, type code and the bytes recorded.
struct LoggedInput {
    std::string name;
    uint32_t elementSize;
    int32_t typeCode;
    std::string bytes;
};
template <class T> LoggedInput logged(std::string name, int32_t typeCode, std::vector<T> values)
{
    return {std::move(name), sizeof(T), typeCode,
            std::string(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T))};
}
inline LoggedInput sizeLogged(std::string name, int32_t size)
{
    return logged<int32_t>(std::move(name), kLoggedI32, {size});
}

class SampleWriteTest;

// A write as a row calls it, with the count's location; and how the row makes it over its task
// once the fixture is there.
using Write = std::function<int32_t(int32_t* numSamplesWritten)>;
using MakeWrite = std::function<Write(SampleWriteTest& fixture, uint64_t task)>;

// One export as a table drives it: the call, the entry's line, the inputs recorded after the flag,
// and the flag's type code; a second row of an export names its form.
struct WriteCase {
    const char* name;
    MakeWrite write;
    std::string line;
    std::vector<LoggedInput> data;
    int32_t flagCode = kLoggedBool;
    const char* form = nullptr;
};

// A write of an array in one signature.
using ArrayWrite = int32_t (*)(uint64_t task, double timeout, uint8_t autoStart, OtArray data,
                               int32_t* numSamplesWritten, OtString errorInfo);

class SampleWriteTest : public SampleExportTest {
public:
    // A row of a write table over a task of that name: the write that reaches its entry, then the
    // null count location refused.
    void expectWriteRow(const WriteCase& c, const std::string& taskName)
    {
        CallLogView::offer();
        const Write write = c.write(*this, createTask(taskName));
        expectWrite(c, write, taskName);
        expectNullCountRefused(c, write);
    }

protected:
    // The write with the log on, over a task of that name: the entry's line, the low half of its
    // count, the records.
    void expectWrite(const WriteCase& c, const Write& write, const std::string& taskName)
    {
        SCOPED_TRACE(c.name);
        plugin().reset();
        plugin().setResult(c.line.substr(0, c.line.find('(')).c_str(), kPluginCount);
        int32_t written = -1;
        EXPECT_EQ(write(&written), 0);
        EXPECT_EQ(written, kHostCount);
        EXPECT_EQ(plugin().calls(), std::vector<std::string>{c.line});

        EXPECT_EQ(CallLogView::lastApiName(), c.name);
        const auto records = CallLogView::lastCall();
        std::vector<ExpectedRecord> expected = {
            {kKivParam, 0, "taskName", 1, taskName.size(), kLoggedText},
            {kKivParam, 1, "timeout", 8, 8, kLoggedF64},
            {kKivParam, 2, "autoStart", 1, 1, c.flagCode},
        };
        for (const LoggedInput& data : c.data) {
            expected.push_back(
                {kKivParam, uint32_t(expected.size()), data.name, data.elementSize, data.bytes.size(), data.typeCode});
        }
        const auto params = uint32_t(expected.size());
        expected.push_back({kKivEndParams, params, "", 0, 0, 0});
        expected.push_back({kKivReturn, 0, "*numSamplesWritten", 4, 4, kLoggedU32});
        expected = joined({expected, closingReturns(1, kLogTextRecord, 0)});
        CallLogView::expect(records, expected);
        if (records.size() != expected.size()) return;
        EXPECT_EQ(CallLogView::text(records[0]), taskName);
        EXPECT_EQ(CallLogView::value<double>(records[1]), kTimeout);
        EXPECT_EQ(CallLogView::value<uint8_t>(records[2]), kAutoStart);
        for (size_t i = 0; i < c.data.size(); ++i) {
            EXPECT_EQ(CallLogView::text(records[3 + i]), c.data[i].bytes) << c.data[i].name;
        }
        EXPECT_EQ(CallLogView::value<int32_t>(records[params + 1]), kHostCount);
        EXPECT_EQ(records[params + 3].flag, 1);
    }

    // With the log on, a null count location is refused before the task is looked up, and the
    // returns leave it out instead of reading it.
    void expectNullCountRefused(const WriteCase& c, const Write& write)
    {
        SCOPED_TRACE(c.name);
        plugin().reset();
        const std::string cleanups = cleanupLog();
        EXPECT_EQ(write(nullptr), kInvalidParameter);
        EXPECT_TRUE(plugin().calls().empty());
        EXPECT_EQ(cleanupLog(), cleanups);
        const auto records = CallLogView::lastCall();
        const uint32_t params = 3 + uint32_t(c.data.size());
        ASSERT_EQ(records.size(), params + 4);
        const std::vector<KivRecord> returns(records.end() - 3, records.end());
        CallLogView::expect(returns, closingReturns(0, kLogTextRecord, returns[0].byteCount));
        EXPECT_EQ(CallLogView::text(returns[0]).rfind("<append>", 0), 0u);
        EXPECT_EQ(CallLogView::value<int32_t>(returns[1]), kInvalidParameter);
    }

    // Each array write builds its buffer inside the abort registration; a null array fails there.
    void expectNullArraysFailInTheirBuffers(uint64_t task, const std::vector<ArrayWrite>& writes)
    {
        for (const ArrayWrite write : writes) {
            const std::string before = cleanupLog();
            int32_t written = -1;
            OtString errorInfo = text("");
            EXPECT_EQ(write(task, 1.0, 1, nullptr, &written, errorInfo), kInvalidParameter);
            EXPECT_EQ(written, 0);
            EXPECT_TRUE(holdsErrorText(errorInfo));
            EXPECT_EQ(cleanupLog().substr(before.size()), registrationAndRemoval(task));
        }
        EXPECT_TRUE(plugin().calls().empty());
    }
};

// A row's call: the export over the task and the data that `data` makes in the fixture.
template <class Data, class MakeData>
MakeWrite over(int32_t (*write)(uint64_t, double, uint8_t, Data, int32_t*, OtString), MakeData data)
{
    return [=](SampleWriteTest& fixture, uint64_t task) -> Write {
        const Data made = data(fixture);
        return [=, &fixture](int32_t* written) {
            return write(task, kTimeout, kAutoStart, made, written, fixture.text(""));
        };
    };
}

// A row's data: a host array of these sizes and values, or the value behind a pointer.
template <class T> auto hostArray(std::vector<int32_t> sizes, std::vector<T> values)
{
    return [=](SampleWriteTest& fixture) { return fixture.array<T>(sizes, values); };
}
template <class T> auto pointerTo(const T& value)
{
    return [&value](SampleWriteTest&) { return &value; };
}

} // namespace testsupport
