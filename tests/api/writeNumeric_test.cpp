// The numeric writes through the exports: two-dimensional arrays reach their entries a row per
// channel, the one-dimensional F64 array a sample per channel, the one value as it is; and the
// course that every write takes when something fails, shown on the two-dimensional F64 write.

#include "callLogView.h"
#include "hostSessions.h"
#include "taskExports.h"
#include "zuotai_tt_mbcs/samples.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <thread>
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

class WriteNumericTest : public testsupport::TaskExportTest {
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

constexpr int32_t kInvalidTask = -200088;
constexpr int32_t kAbortRegistrationRefused = -50405;
constexpr uint64_t kUnknownTask = 0xDEAD0;

TEST_F(WriteNumericTest, EachNumericWriteHandsItsEntryTheDataInItsShapeAndRecordsIt)
{
    CallLogView::offer();
    const uint64_t task = createTask("numericWriter");
    const double value = -0.75;
    const WriteCase cases[] = {
        {"KexWriteNChanNSamp2DI16Unscaled",
         over(KexWriteNChanNSamp2DI16Unscaled, task, array<int16_t>({2, 3}, {1, -2, 3, -4, 5, -6})),
         "writeBinaryVectorI16(task1,10102,{2x3:1,-2,3,-4,5,-6},{1,0},1,2.5)",
         {sizeLogged("data.size[0]", 2), sizeLogged("data.size[1]", 3),
          logged<int16_t>("data", 8, {1, -2, 3, -4, 5, -6})}},
        {"KexWriteNChanNSamp2DI32Unscaled",
         over(KexWriteNChanNSamp2DI32Unscaled, task, array<int32_t>({1, 2}, {100000, -100000})),
         "writeBinaryVectorI32(task1,10102,{1x2:100000,-100000},{1,0},1,2.5)",
         {sizeLogged("data.size[0]", 1), sizeLogged("data.size[1]", 2), logged<int32_t>("data", 4, {100000, -100000})}},
        {"KexWriteNChanNSamp2DF64",
         over(KexWriteNChanNSamp2DF64, task,
              array<double>({4, 3}, {0.5, 1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5, 9.5, 10.5, 11.5})),
         "writeScaledVectorF64(task1,10102,{4x3:0.5,1.5,2.5,3.5,4.5,5.5,6.5,7.5,...},{1,0},1,2.5)",
         {sizeLogged("data.size[0]", 4), sizeLogged("data.size[1]", 3),
          logged<double>("data", 20, {0.5, 1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5})}},
        {"KexWriteNChanNSamp2DU8Port",
         over(KexWriteNChanNSamp2DU8Port, task, array<uint8_t>({2, 2}, {1, 2, 3, 255})),
         "writePortVectorU8(task1,10153,{2x2:1,2,3,255},{1,0},1,2.5)",
         {sizeLogged("data.size[0]", 2), sizeLogged("data.size[1]", 2), logged<uint8_t>("data", 10, {1, 2, 3, 255})}},
        {"KexWriteNChanNSamp2DU16Port",
         over(KexWriteNChanNSamp2DU16Port, task, array<uint16_t>({3, 1}, {65535, 2, 3})),
         "writePortVectorU16(task1,10153,{3x1:65535,2,3},{1,0},1,2.5)",
         {sizeLogged("data.size[0]", 3), sizeLogged("data.size[1]", 1), logged<uint16_t>("data", 6, {65535, 2, 3})}},
        {"KexWriteNChanNSamp2DU32Port",
         over(KexWriteNChanNSamp2DU32Port, task, array<uint32_t>({1, 3}, {4294967295u, 0, 7})),
         "writePortVectorU32(task1,10153,{1x3:4294967295,0,7},{1,0},1,2.5)",
         {sizeLogged("data.size[0]", 1), sizeLogged("data.size[1]", 3),
          logged<uint32_t>("data", 2, {4294967295u, 0, 7})}},
        {"KexWriteNChan1Samp1DF64",
         over(KexWriteNChan1Samp1DF64, task, array<double>({4}, {0.5, -1.5, 2.25, 3})),
         "writeScaledVectorF64(task1,10102,{4x1:0.5,-1.5,2.25,3},{0,0},1,2.5)",
         {sizeLogged("data.size", 4), logged<double>("data", 20, {0.5, -1.5, 2.25, 3})}},
        {"KexWrite1Chan1SampF64",
         over(KexWrite1Chan1SampF64, task, &value),
         "writeScaledScalarF64(task1,10102,1,2.5,-0.75)",
         {logged<double>("*data", 19, {-0.75})}},
    };
    for (const WriteCase& c : cases) expectWrite(c, "numericWriter");
    for (const WriteCase& c : cases) expectNullCountRefused(c);
}

// What the host gets when the write cannot be made or the entry fails.
TEST_F(WriteNumericTest, TheCountIsZeroUntilTheEntryIsReachedAndThenTheEntrysAlsoAfterItsError)
{
    const uint64_t task = createTask();
    const OtArray data = array<double>({1, 2}, {1.0, 2.0});
    struct Case {
        const char* what;
        uint64_t task;
        OtArray data;
        int32_t cleanupResult;
        int32_t pluginCode;
        int32_t code;
        int32_t written;
        bool reached;
        std::string cleanups;
    };
    const Case cases[] = {
        {"unknown task", kUnknownTask, data, 0, 0, kInvalidTask, 0, false, ""},
        {"null array", task, nullptr, 0, 0, kInvalidParameter, 0, false, registration(task) + kRemoval},
        {"abort button refused", task, data, 1, 0, kAbortRegistrationRefused, 0, false, registration(task)},
        {"the entry fails", task, data, 0, -200290, -200290, kHostCount, true, registration(task) + kRemoval},
        {"the entry warns", task, data, 0, 200015, 200015, kHostCount, true, registration(task) + kRemoval},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plugin().reset();
        plugin().setResult("writeScaledVectorF64", kPluginCount);
        plugin().fail("writeScaledVectorF64", c.pluginCode);
        testsupport::setCleanupResult(host_, c.cleanupResult);
        const std::string before = cleanupCalls();
        int32_t written = -1;
        OtString errorInfo = text("untouched");
        EXPECT_EQ(KexWriteNChanNSamp2DF64(c.task, 1.0, 1, c.data, &written, errorInfo), c.code);
        EXPECT_EQ(written, c.written);
        EXPECT_EQ(plugin().callsTo("writeScaledVectorF64").size(), c.reached ? 1u : 0u);
        EXPECT_EQ(cleanupCalls().substr(before.size()), c.cleanups);
        if (c.code < 0) {
            EXPECT_TRUE(holdsErrorText(errorInfo));
        } else {
            EXPECT_EQ(textOf(errorInfo), "untouched");
        }
    }
}

TEST_F(WriteNumericTest, ANullValueOfTheOneValueWriteIsRefusedBeforeTheLookup)
{
    CallLogView::offer();
    const uint64_t task = createTask();
    const std::string before = cleanupCalls();
    int32_t written = -1;
    OtString errorInfo = text("");
    EXPECT_EQ(KexWrite1Chan1SampF64(task, 1.0, 1, nullptr, &written, errorInfo), kInvalidParameter);
    EXPECT_EQ(written, -1);
    EXPECT_TRUE(holdsErrorText(errorInfo));
    EXPECT_TRUE(plugin().calls().empty());
    EXPECT_EQ(cleanupCalls(), before);
    const auto records = CallLogView::lastCall();
    ASSERT_EQ(records.size(), 8u);
    EXPECT_EQ(records[3].kind, kKivEndParams);
    EXPECT_EQ(std::string(records[4].name), "*numSamplesWritten");
    EXPECT_EQ(CallLogView::value<int32_t>(records[4]), -1);
}

TEST_F(WriteNumericTest, TheHostsAbortButtonEndsABlockedWrite)
{
    const uint64_t task = createTask();
    const OtArray data = array<double>({1, 1}, {1.0});
    plugin().block("writeScaledVectorF64");
    int32_t code = 1;
    int32_t written = -1;
    std::thread writer([&] { code = KexWriteNChanNSamp2DF64(task, -1.0, 1, data, &written, nullptr); });
    ASSERT_TRUE(plugin().waitUntilBlocked());
    EXPECT_EQ(host_.entry<int32_t()>("StandinRunCleanupProcedures")(), 1);
    writer.join();
    EXPECT_EQ(code, 0);
    EXPECT_EQ(written, 0);
    EXPECT_EQ(plugin().callsTo("abortTask"), std::vector<std::string>{"abortTask(task1)"});
    EXPECT_EQ(testsupport::liveCleanupProcedures(host_), 0);
}

} // namespace
