// The numeric writes through the exports: two-dimensional arrays reach their entries a row per
// channel, the one-dimensional F64 array a sample per channel, the one value as it is; and the
// course that every write takes when something fails, shown on the two-dimensional F64 write.

#include "sampleTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace testsupport;

class WriteNumericTest : public SampleWriteTest {};

constexpr double kValue = -0.75;

const WriteCase kWrites[] = {
    {"KexWriteNChanNSamp2DI16Unscaled",
     over(KexWriteNChanNSamp2DI16Unscaled, hostArray<int16_t>({2, 3}, {1, -2, 3, -4, 5, -6})),
     "writeBinaryVectorI16(task1,10102,{2x3:1,-2,3,-4,5,-6},{1,0},1,2.5)",
     {sizeLogged("data.size[0]", 2), sizeLogged("data.size[1]", 3), logged<int16_t>("data", 8, {1, -2, 3, -4, 5, -6})}},
    {"KexWriteNChanNSamp2DI32Unscaled",
     over(KexWriteNChanNSamp2DI32Unscaled, hostArray<int32_t>({1, 2}, {100000, -100000})),
     "writeBinaryVectorI32(task1,10102,{1x2:100000,-100000},{1,0},1,2.5)",
     {sizeLogged("data.size[0]", 1), sizeLogged("data.size[1]", 2), logged<int32_t>("data", 4, {100000, -100000})}},
    {"KexWriteNChanNSamp2DF64",
     over(KexWriteNChanNSamp2DF64,
          hostArray<double>({4, 3}, {0.5, 1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5, 9.5, 10.5, 11.5})),
     "writeScaledVectorF64(task1,10102,{4x3:0.5,1.5,2.5,3.5,4.5,5.5,6.5,7.5,...},{1,0},1,2.5)",
     {sizeLogged("data.size[0]", 4), sizeLogged("data.size[1]", 3),
      logged<double>("data", 20, {0.5, 1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5})}},
    {"KexWriteNChanNSamp2DU8Port",
     over(KexWriteNChanNSamp2DU8Port, hostArray<uint8_t>({2, 2}, {1, 2, 3, 255})),
     "writePortVectorU8(task1,10153,{2x2:1,2,3,255},{1,0},1,2.5)",
     {sizeLogged("data.size[0]", 2), sizeLogged("data.size[1]", 2), logged<uint8_t>("data", 10, {1, 2, 3, 255})}},
    {"KexWriteNChanNSamp2DU16Port",
     over(KexWriteNChanNSamp2DU16Port, hostArray<uint16_t>({3, 1}, {65535, 2, 3})),
     "writePortVectorU16(task1,10153,{3x1:65535,2,3},{1,0},1,2.5)",
     {sizeLogged("data.size[0]", 3), sizeLogged("data.size[1]", 1), logged<uint16_t>("data", 6, {65535, 2, 3})}},
    {"KexWriteNChanNSamp2DU32Port",
     over(KexWriteNChanNSamp2DU32Port, hostArray<uint32_t>({1, 3}, {4294967295u, 0, 7})),
     "writePortVectorU32(task1,10153,{1x3:4294967295,0,7},{1,0},1,2.5)",
     {sizeLogged("data.size[0]", 1), sizeLogged("data.size[1]", 3), logged<uint32_t>("data", 2, {4294967295u, 0, 7})}},
    {"KexWriteNChan1Samp1DF64",
     over(KexWriteNChan1Samp1DF64, hostArray<double>({4}, {0.5, -1.5, 2.25, 3})),
     "writeScaledVectorF64(task1,10102,{4x1:0.5,-1.5,2.25,3},{0,0},1,2.5)",
     {sizeLogged("data.size", 4), logged<double>("data", 20, {0.5, -1.5, 2.25, 3})}},
    {"KexWrite1Chan1SampF64",
     over(KexWrite1Chan1SampF64, pointerTo(kValue)),
     "writeScaledScalarF64(task1,10102,1,2.5,-0.75)",
     {logged<double>("*data", 19, {-0.75})}},
};

// Every kind of write hands its entry an auto-start flag of 0 as 0.
TEST_F(WriteNumericTest, AnAutoStartOfZeroReachesEachKindOfEntryAsZero)
{
    const uint64_t task = createTask();
    const double value = 0.5;
    const uint8_t line = 1;
    const uint16_t port = 7;
    const OtArray one = array<double>({1, 1}, {0.5});
    const OtArray raw = array<int16_t>({1}, {5});
    struct Case {
        std::function<int32_t(int32_t*)> write;
        std::string line;
    };
    const Case cases[] = {
        {[&](int32_t* n) { return KexWriteRawI16Array(task, kTimeout, 0, raw, n, text("")); },
         "writeRawI16(task1,10102,{1x1:5},0,2.5)"},
        {[&](int32_t* n) { return KexWriteNChanNSamp2DF64(task, kTimeout, 0, one, n, text("")); },
         "writeScaledVectorF64(task1,10102,{1x1:0.5},{1,0},0,2.5)"},
        {[&](int32_t* n) { return KexWrite1Chan1SampF64(task, kTimeout, 0, &value, n, text("")); },
         "writeScaledScalarF64(task1,10102,0,2.5,0.5)"},
        {[&](int32_t* n) { return KexWrite1Chan1Samp1LineBool(task, kTimeout, 0, &line, n, text("")); },
         "writeLineScalarU8(task1,10153,0,2.5,1)"},
        {[&](int32_t* n) { return KexWrite1Chan1SampU16Port(task, kTimeout, 0, &port, n, text("")); },
         "writePortScalarU16(task1,10153,0,2.5,7)"},
        {[&](int32_t* n) { return KexWrite1Chan1SampCtrTicks(task, kTimeout, 0, 3, 5, n, text("")); },
         "writeScalarCounterHighAndLowTicksU32(task1,10132,0,2.5,{3,5})"},
    };
    for (const Case& c : cases) {
        plugin().reset();
        int32_t written = -1;
        EXPECT_EQ(c.write(&written), 0) << c.line;
        EXPECT_EQ(plugin().calls(), std::vector<std::string>{c.line});
    }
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
        {"abort button refused", task, data, 1, 0, kRegistrationRefused, 0, false, registration(task)},
        {"the entry fails", task, data, 0, -200290, -200290, kHostCount, true, registration(task) + kRemoval},
        {"the entry warns", task, data, 0, 200015, 200015, kHostCount, true, registration(task) + kRemoval},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plugin().reset();
        plugin().setResult("writeScaledVectorF64", kPluginCount);
        plugin().fail("writeScaledVectorF64", c.pluginCode);
        testsupport::setCleanupResult(host_, c.cleanupResult);
        const std::string before = cleanupLog();
        int32_t written = -1;
        OtString errorInfo = text("untouched");
        EXPECT_EQ(KexWriteNChanNSamp2DF64(c.task, 1.0, 1, c.data, &written, errorInfo), c.code);
        EXPECT_EQ(written, c.written);
        EXPECT_EQ(plugin().callsTo("writeScaledVectorF64").size(), c.reached ? 1u : 0u);
        EXPECT_EQ(cleanupLog().substr(before.size()), c.cleanups);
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
    const std::string before = cleanupLog();
    int32_t written = -1;
    OtString errorInfo = text("");
    EXPECT_EQ(KexWrite1Chan1SampF64(task, 1.0, 1, nullptr, &written, errorInfo), kInvalidParameter);
    EXPECT_EQ(written, -1);
    EXPECT_TRUE(holdsErrorText(errorInfo));
    EXPECT_TRUE(plugin().calls().empty());
    EXPECT_EQ(cleanupLog(), before);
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

std::vector<testsupport::SampleRow> testsupport::numericWriteRows()
{
    std::vector<SampleRow> rows;
    for (const WriteCase& c : kWrites) {
        rows.push_back({c.name, c.form, [&c](SampleExportTable& t) { t.expectWriteRow(c, "numericWriter"); }});
    }
    return rows;
}
