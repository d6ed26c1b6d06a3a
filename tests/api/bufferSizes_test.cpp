// The buffer sizes as rows of the accessors' table, each bound to its own id; and what the table
// does not show: a size the host cannot hold.

#include "accessorTable.h"
#include "attributeCalls.h"
#include "ownIdRefusal.h"
#include "zuotai_tt_mbcs/attributes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace testsupport;

constexpr uint32_t kInputBufferSize = 0x186C;
constexpr uint32_t kInputOnboardBufferSize = 0x230A;
constexpr uint32_t kOutputBufferSize = 0x186D;
constexpr uint32_t kOutputOnboardBufferSize = 0x230B;
constexpr int64_t kPluginSize = 4096;
constexpr uint32_t kLargestSize = 4294967295u; // handed on without sign
constexpr uint32_t kSentSize = 1000;

auto answerSize()
{
    return [](PluginStandin& p) { p.setResult("getBufferAttributeSize", kPluginSize); };
}

const AccessorCase kRows[] = {
    {"get186C",
     "getInput.BufSize",
     kInputBufferSize,
     answerSize(),
     callGetter<uint32_t>(get186C),
     "getBufferAttributeSize(task1,[],6252)",
     "4096",
     "0",
     {activeParam(), getterIdParam(kInputBufferSize)},
     {u32Param("*BufInputBufSizeValue", kPluginSize)},
     {u32Param("*BufInputBufSizeValue", 0)}},
    {"set186C",
     "setInput.BufSize",
     kInputBufferSize,
     nullptr,
     callSetter<uint32_t>(set186C, kLargestSize),
     "setBufferAttributeSize(task1,[],6252,4294967295)",
     "",
     "",
     {activeParam(), setterIdParam(kInputBufferSize), u32Param("*BufInputBufSizeValue", -1)}},
    {"reset186C",
     "resetInput.BufSize",
     kInputBufferSize,
     nullptr,
     callReset(reset186C),
     "resetBufferAttributeSize(task1,[],6252)",
     "",
     "",
     {activeParam(), setterIdParam(kInputBufferSize)}},
    {"get230A",
     "getInput.OnbrdBufSize",
     kInputOnboardBufferSize,
     answerSize(),
     callGetter<uint32_t>(get230A),
     "getBufferAttributeSize(task1,[],8970)",
     "4096",
     "0",
     {activeParam(), getterIdParam(kInputOnboardBufferSize)},
     {u32Param("*BufInputOnbrdBufSizeValue", kPluginSize)},
     {u32Param("*BufInputOnbrdBufSizeValue", 0)}},
    {"get186D",
     "getOutput.BufSize",
     kOutputBufferSize,
     answerSize(),
     callGetter<uint32_t>(get186D),
     "getBufferAttributeSize(task1,[],6253)",
     "4096",
     "0",
     {activeParam(), getterIdParam(kOutputBufferSize)},
     {u32Param("*BufOutputBufSizeValue", kPluginSize)},
     {u32Param("*BufOutputBufSizeValue", 0)}},
    {"set186D",
     "setOutput.BufSize",
     kOutputBufferSize,
     nullptr,
     callSetter<uint32_t>(set186D, kSentSize),
     "setBufferAttributeSize(task1,[],6253,1000)",
     "",
     "",
     {activeParam(), setterIdParam(kOutputBufferSize), u32Param("*BufOutputBufSizeValue", kSentSize)}},
    {"reset186D",
     "resetOutput.BufSize",
     kOutputBufferSize,
     nullptr,
     callReset(reset186D),
     "resetBufferAttributeSize(task1,[],6253)",
     "",
     "",
     {activeParam(), setterIdParam(kOutputBufferSize)}},
    {"get230B",
     "getOutput.OnbrdBufSize",
     kOutputOnboardBufferSize,
     answerSize(),
     callGetter<uint32_t>(get230B),
     "getBufferAttributeSize(task1,[],8971)",
     "4096",
     "0",
     {activeParam(), getterIdParam(kOutputOnboardBufferSize)},
     {u32Param("*BufOutputOnbrdBufSizeValue", kPluginSize)},
     {u32Param("*BufOutputOnbrdBufSizeValue", 0)}},
    {"set230B",
     "setOutput.OnbrdBufSize",
     kOutputOnboardBufferSize,
     nullptr,
     callSetter<uint32_t>(set230B, kSentSize),
     "setBufferAttributeSize(task1,[],8971,1000)",
     "",
     "",
     {activeParam(), setterIdParam(kOutputOnboardBufferSize), u32Param("*BufOutputOnbrdBufSizeValue", kSentSize)}},
    {"reset230B",
     "resetOutput.OnbrdBufSize",
     kOutputOnboardBufferSize,
     nullptr,
     callReset(reset230B),
     "resetBufferAttributeSize(task1,[],8971)",
     "",
     "",
     {activeParam(), setterIdParam(kOutputOnboardBufferSize)}},
};

INSTANTIATE_TEST_SUITE_P(BufferSizes, AccessorTable, testing::ValuesIn(kRows), accessorRowName);
INSTANTIATE_TEST_SUITE_P(BufferSizes, OwnIdRefusal, testing::ValuesIn(kRows), accessorRowName);

class BufferSizeTest : public TaskExportTest {
protected:
    static constexpr int32_t kCalculationOverflow = -50175;
};

// The largest size the host holds passes; one more is refused in the accessors' source, and the
// host keeps 0.
TEST_F(BufferSizeTest, ASizeBeyond32BitsIsAnOverflowWithZeroForTheHost)
{
    const uint64_t task = createTask();
    OtString errorInfo = text("untouched");
    uint32_t size = kUntouched;
    plugin().setResult("getBufferAttributeSize", int64_t{kLargestSize});
    EXPECT_EQ(get186C(task, nullptr, kInputBufferSize, &size, &errorInfo), 0);
    EXPECT_EQ(size, kLargestSize);

    plugin().setResult("getBufferAttributeSize", int64_t{kLargestSize} + 1);
    EXPECT_EQ(get186C(task, nullptr, kInputBufferSize, &size, &errorInfo), kCalculationOverflow);
    EXPECT_EQ(size, 0u);
}

} // namespace
