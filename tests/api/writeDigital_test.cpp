// The digital writes of one sample through the exports: line states and port values reach their
// entries as line buffers and buffers of the host's arrays, or as the one value behind the host's
// pointer, which is checked with the count's location.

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

class WriteDigitalTest : public testsupport::TaskExportTest {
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

TEST_F(WriteDigitalTest, EachDigitalWriteHandsItsEntryTheSampleAndRecordsIt)
{
    CallLogView::offer();
    const uint64_t task = createTask("digitalWriter");
    const uint8_t line = 2;
    const uint8_t port8 = 200;
    const uint16_t port16 = 65535;
    const uint32_t port32 = 4294967295u;
    const WriteCase cases[] = {
        {"KexWrite1Chan1Samp1LineBool",
         over(KexWrite1Chan1Samp1LineBool, task, &line),
         "writeLineScalarU8(task1,10153,1,2.5,2)",
         {logged<uint8_t>("*data", 21, {2})}},
        {"KexWrite1Chan1SampNLine1DBool",
         over(KexWrite1Chan1SampNLine1DBool, task, array<uint8_t>({4}, {1, 0, 2, 1})),
         "writeLineVectorU8(task1,10153,{1x1x4:1,0,2,1},{0,0},1,2.5)",
         {sizeLogged("data.size", 4), logged<uint8_t>("data", 10, {1, 0, 2, 1})}},
        {"KexWrite1Chan1SampNLine1DBool",
         over(KexWrite1Chan1SampNLine1DBool, task, array<uint8_t>({0}, {})),
         "writeLineVectorU8(task1,10153,{0x0x0:},{0,0},1,2.5)",
         {sizeLogged("data.size", 0), logged<uint8_t>("data", 10, {})}},
        {"KexWriteNChan1Samp1Line1DBool",
         over(KexWriteNChan1Samp1Line1DBool, task, array<uint8_t>({3}, {1, 0, 1})),
         "writeLineVectorU8(task1,10153,{3x1x1:1,0,1},{0,0},1,2.5)",
         {sizeLogged("data.size", 3), logged<uint8_t>("data", 10, {1, 0, 1})}},
        {"KexWriteNChan1SampNLine2DBool",
         over(KexWriteNChan1SampNLine2DBool, task, array<uint8_t>({2, 5}, {1, 0, 1, 0, 0, 1, 0, 1, 1, 1})),
         "writeLineVectorU8(task1,10153,{2x1x5:1,0,1,0,0,1,0,1,...},{1,0},1,2.5)",
         {sizeLogged("data.size[0]", 2), sizeLogged("data.size[1]", 5),
          logged<uint8_t>("data", 10, {1, 0, 1, 0, 0, 1, 0, 1})}},
        {"KexWriteNChan1Samp1DU8Port",
         over(KexWriteNChan1Samp1DU8Port, task, array<uint8_t>({3}, {1, 2, 255})),
         "writePortVectorU8(task1,10153,{3x1:1,2,255},{0,0},1,2.5)",
         {sizeLogged("data.size", 3), logged<uint8_t>("data", 10, {1, 2, 255})}},
        {"KexWrite1Chan1SampU8Port",
         over(KexWrite1Chan1SampU8Port, task, &port8),
         "writePortScalarU8(task1,10153,1,2.5,200)",
         {logged<uint8_t>("*data", 9, {200})}},
        {"KexWriteNChan1Samp1DU16Port",
         over(KexWriteNChan1Samp1DU16Port, task, array<uint16_t>({3}, {1, 2, 3})),
         "writePortVectorU16(task1,10153,{3x1:1,2,3},{0,0},1,2.5)",
         {sizeLogged("data.size", 3), logged<uint16_t>("data", 6, {1, 2, 3})}},
        {"KexWrite1Chan1SampU16Port",
         over(KexWrite1Chan1SampU16Port, task, &port16),
         "writePortScalarU16(task1,10153,1,2.5,65535)",
         {logged<uint16_t>("*data", 5, {65535})}},
        {"KexWriteNChan1Samp1DU32Port",
         over(KexWriteNChan1Samp1DU32Port, task, array<uint32_t>({10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10})),
         "writePortVectorU32(task1,10153,{10x1:1,2,3,4,5,6,7,8,...},{0,0},1,2.5)",
         {sizeLogged("data.size", 10), logged<uint32_t>("data", 2, {1, 2, 3, 4, 5, 6, 7, 8})}},
        {"KexWrite1Chan1SampU32Port",
         over(KexWrite1Chan1SampU32Port, task, &port32),
         "writePortScalarU32(task1,10153,1,2.5,4294967295)",
         {logged<uint32_t>("*data", 1, {4294967295u})}},
    };
    for (const WriteCase& c : cases) expectWrite(c, "digitalWriter");
    for (const WriteCase& c : cases) expectNullCountRefused(c);
}

// The value is checked with the count's location: nothing is looked up and the count stays.
TEST_F(WriteDigitalTest, ANullValueIsRefusedBeforeTheLookupAndLeftOutOfTheLog)
{
    CallLogView::offer();
    const uint64_t task = createTask();
    int32_t written = -1;
    const std::function<int32_t()> writes[] = {
        [&] { return KexWrite1Chan1Samp1LineBool(task, 1.0, 1, nullptr, &written, text("")); },
        [&] { return KexWrite1Chan1SampU8Port(task, 1.0, 1, nullptr, &written, text("")); },
        [&] { return KexWrite1Chan1SampU16Port(task, 1.0, 1, nullptr, &written, text("")); },
        [&] { return KexWrite1Chan1SampU32Port(task, 1.0, 1, nullptr, &written, text("")); },
    };
    const std::string cleanups = cleanupCalls();
    for (const auto& write : writes) {
        EXPECT_EQ(write(), kInvalidParameter);
        EXPECT_EQ(written, -1);
        const auto records = CallLogView::lastCall();
        ASSERT_EQ(records.size(), 8u);
        EXPECT_EQ(records[3].kind, kKivEndParams);
        EXPECT_EQ(std::string(records[4].name), "*numSamplesWritten");
    }
    EXPECT_TRUE(plugin().calls().empty());
    EXPECT_EQ(cleanupCalls(), cleanups);
}

// Each array write builds its buffer inside the abort registration; a null array fails there.
TEST_F(WriteDigitalTest, ANullArrayFailsInItsBufferWithTheAbortButtonRegistered)
{
    const uint64_t task = createTask();
    using ArrayWrite = int32_t (*)(uint64_t, double, uint8_t, OtArray, int32_t*, OtString);
    const ArrayWrite writes[] = {KexWrite1Chan1SampNLine1DBool, KexWriteNChan1Samp1Line1DBool,
                                 KexWriteNChan1SampNLine2DBool, KexWriteNChan1Samp1DU8Port,
                                 KexWriteNChan1Samp1DU16Port,   KexWriteNChan1Samp1DU32Port};
    for (const ArrayWrite write : writes) {
        const std::string before = cleanupCalls();
        int32_t written = -1;
        OtString errorInfo = text("");
        EXPECT_EQ(write(task, 1.0, 1, nullptr, &written, errorInfo), kInvalidParameter);
        EXPECT_EQ(written, 0);
        EXPECT_TRUE(holdsErrorText(errorInfo));
        EXPECT_EQ(cleanupCalls().substr(before.size()), registration(task) + kRemoval);
    }
    EXPECT_TRUE(plugin().calls().empty());
}

} // namespace
