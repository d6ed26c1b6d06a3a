// The raw writes through the exports: each hands its entry a one-channel buffer over the host's
// array, the flag as 0 or 1 and the timeout; the host gets the low 32 bits of the entry's count;
// the log holds the array among the inputs, with the flag under its export's code.

#include "callLogView.h"
#include "hostSessions.h"
#include "taskExports.h"
#include "zuotai_tt_mbcs/samples.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using testsupport::CallLogView;
using testsupport::ExpectedRecord;

constexpr int32_t kInvalidParameter = -52005;
// Above 32 bits, so that the host's count shows which half it received.
constexpr int64_t kPluginCount = (int64_t{5} << 32) | 7;
constexpr int32_t kHostCount = 7;
constexpr double kTimeout = 2.5;
// Not 1, so that the entry's 1 shows the conversion; the log keeps the 2.
constexpr uint8_t kAutoStart = 2;
constexpr int32_t kBoolCode = 21;
constexpr int32_t kI32Code = 3;

// An input recorded after the flag: name, element size, type code and the bytes recorded.
struct Logged {
    std::string name;
    uint32_t elementSize;
    int32_t typeCode;
    std::string bytes;
};
template <class T> Logged logged(std::string name, int32_t typeCode, std::vector<T> values)
{
    return {std::move(name), sizeof(T), typeCode,
            std::string(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T))};
}
Logged sizeLogged(std::string name, int32_t size)
{
    return logged<int32_t>(std::move(name), kI32Code, {size});
}

// One export as the table drives it: the call (with the count's location), the entry's line,
// the inputs recorded after the flag.
struct WriteCase {
    const char* name;
    std::function<int32_t(int32_t* numSamplesWritten)> write;
    std::string line;
    std::vector<Logged> data;
    int32_t flagCode = kBoolCode;
};

class WriteRawTest : public testsupport::TaskExportTest {
protected:
    void TearDown() override
    {
        for (uint8_t** handle : arrays_) host_.entry<int32_t(uint8_t**)>("DSDisposeHandle")(handle);
        arrays_.clear();
        TaskExportTest::TearDown();
    }

    // A host array of the sizes: one dimension with the elements from offset 4 (8 for elements
    // of doubles), two from offset 8.
    template <class T> OtArray array(std::vector<int32_t> sizes, std::vector<T> values)
    {
        const size_t offset = sizes.size() == 2 || alignof(T) == 8 ? 8 : 4;
        uint8_t** handle = host_.entry<uint8_t**(size_t)>("DSNewHandle")(offset + values.size() * sizeof(T));
        std::memcpy(*handle, sizes.data(), sizes.size() * sizeof(int32_t));
        if (!values.empty()) std::memcpy(*handle + offset, values.data(), values.size() * sizeof(T));
        arrays_.push_back(handle);
        return reinterpret_cast<OtArray>(handle);
    }

    // The export over the task and its data, as a row calls it.
    template <class Data>
    std::function<int32_t(int32_t*)> over(int32_t (*write)(uint64_t, double, uint8_t, Data, int32_t*, OtString),
                                          uint64_t task, Data data)
    {
        return [=, this](int32_t* written) { return write(task, kTimeout, kAutoStart, data, written, text("")); };
    }

    std::string cleanupCalls() const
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
    std::string registration(uint64_t task) const
    {
        return "RTSetCleanupProc(" + testsupport::procedureText(&KexAbortTaskFromOTAbortButton) + "|" +
               std::to_string(task) + "|6)\n";
    }
    static constexpr const char* kRemoval = "RTSetCleanupProc(null|0|6)\n";

    // The write with the log on, over a task of that name: the entry's line, the low half of its
    // count, the records.
    void expectWrite(const WriteCase& c, const std::string& taskName)
    {
        SCOPED_TRACE(c.name);
        plugin().reset();
        plugin().setResult(c.line.substr(0, c.line.find('(')).c_str(), kPluginCount);
        int32_t written = -1;
        EXPECT_EQ(c.write(&written), 0);
        EXPECT_EQ(written, kHostCount);
        EXPECT_EQ(plugin().calls(), std::vector<std::string>{c.line});

        EXPECT_EQ(CallLogView::lastApiName(), c.name);
        const auto records = CallLogView::lastCall();
        std::vector<ExpectedRecord> expected = {
            {kKivParam, 0, "taskName", 1, taskName.size(), 79},
            {kKivParam, 1, "timeout", 8, 8, 19},
            {kKivParam, 2, "autoStart", 1, 1, c.flagCode},
        };
        for (const Logged& data : c.data) {
            expected.push_back(
                {kKivParam, uint32_t(expected.size()), data.name, data.elementSize, data.bytes.size(), data.typeCode});
        }
        const auto params = uint32_t(expected.size());
        expected.insert(expected.end(), {
                                            {kKivEndParams, params, "", 0, 0, 0},
                                            {kKivReturn, 0, "*numSamplesWritten", 4, 4, 1},
                                            {kKivReturn, 1, "extendedErrorInfoForKiv", 1, 0, 79},
                                            {kKivFunctionReturn, 2, "", 4, 4, 23},
                                            {kKivEndReturns, 3, "", 0, 0, 0},
                                        });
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
    void expectNullCountRefused(const WriteCase& c)
    {
        SCOPED_TRACE(c.name);
        plugin().reset();
        const std::string cleanups = cleanupCalls();
        EXPECT_EQ(c.write(nullptr), kInvalidParameter);
        EXPECT_TRUE(plugin().calls().empty());
        EXPECT_EQ(cleanupCalls(), cleanups);
        const auto records = CallLogView::lastCall();
        const uint32_t params = 3 + uint32_t(c.data.size());
        ASSERT_EQ(records.size(), params + 4);
        const std::vector<KivRecord> returns(records.end() - 3, records.end());
        CallLogView::expect(returns, {
                                         {kKivReturn, 0, "extendedErrorInfoForKiv", 1, returns[0].byteCount, 79},
                                         {kKivFunctionReturn, 1, "", 4, 4, 23},
                                         {kKivEndReturns, 2, "", 0, 0, 0},
                                     });
        EXPECT_EQ(CallLogView::text(returns[0]).rfind("<append>", 0), 0u);
        EXPECT_EQ(CallLogView::value<int32_t>(returns[1]), kInvalidParameter);
    }

private:
    std::vector<uint8_t**> arrays_;
};

constexpr int32_t kU8Code = 9;

TEST_F(WriteRawTest, EachRawWriteHandsItsEntryTheArrayAndRecordsIt)
{
    CallLogView::offer();
    const uint64_t task = createTask("rawWriter");
    const WriteCase cases[] = {
        {"KexWriteRawI8Array",
         over(KexWriteRawI8Array, task, array<int8_t>({3}, {-1, 2, -3})),
         "writeRawI8(task1,10102,{1x3:-1,2,-3},1,2.5)",
         {sizeLogged("data.size", 3), logged<int8_t>("data", 12, {-1, 2, -3})}},
        {"KexWriteRawU8Array",
         over(KexWriteRawU8Array, task, array<uint8_t>({10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10})),
         "writeRawU8(task1,10102,{1x10:1,2,3,4,5,6,7,8,...},1,2.5)",
         {sizeLogged("data.size", 10), logged<uint8_t>("data", 10, {1, 2, 3, 4, 5, 6, 7, 8})},
         kU8Code},
        {"KexWriteRawI16Array",
         over(KexWriteRawI16Array, task, array<int16_t>({2}, {-300, 400})),
         "writeRawI16(task1,10102,{1x2:-300,400},1,2.5)",
         {sizeLogged("data.size", 2), logged<int16_t>("data", 8, {-300, 400})}},
        {"KexWriteRawU16Array",
         over(KexWriteRawU16Array, task, array<uint16_t>({9}, {65535, 1, 2, 3, 4, 5, 6, 7, 8})),
         "writeRawU16(task1,10102,{1x9:65535,1,2,3,4,5,6,7,...},1,2.5)",
         {sizeLogged("data.size", 9), logged<uint16_t>("data", 6, {65535, 1, 2, 3, 4, 5, 6, 7})},
         kU8Code},
        {"KexWriteRawI32Array",
         over(KexWriteRawI32Array, task, array<int32_t>({1}, {-70000})),
         "writeRawI32(task1,10102,{1x1:-70000},1,2.5)",
         {sizeLogged("data.size", 1), logged<int32_t>("data", 4, {-70000})}},
        {"KexWriteRawU32Array",
         over(KexWriteRawU32Array, task, array<uint32_t>({2}, {4000000000u, 5})),
         "writeRawU32(task1,10102,{1x2:4000000000,5},1,2.5)",
         {sizeLogged("data.size", 2), logged<uint32_t>("data", 2, {4000000000u, 5})},
         kU8Code},
        {"KexWriteRawI16Array",
         over(KexWriteRawI16Array, task, array<int16_t>({0}, {})),
         "writeRawI16(task1,10102,{0x0:},1,2.5)",
         {sizeLogged("data.size", 0), logged<int16_t>("data", 8, {})}},
    };
    for (const WriteCase& c : cases) expectWrite(c, "rawWriter");
    for (const WriteCase& c : cases) expectNullCountRefused(c);
}

} // namespace
