// The 32-bit accessors of read and write attributes on an attribute that only a 64-bit twin
// serves: the plug-in answers the 32-bit entry with -89000, and the accessor asks the twin once.
// Each case: the entries' answers, the status and value the host receives, the entries reached.

#include "attributeCalls.h"
#include "zuotai_tt_mbcs/attributes.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace testsupport;

constexpr uint32_t kId = 0x1234;
constexpr int32_t kUseTheTwin = -89000;
constexpr int32_t kOverflow = -50175;
constexpr int32_t kNoPluginTask = -200478;
constexpr int32_t kWarning = 201234;

struct FallbackCase {
    const char* name;
    std::function<int32_t(const AccessorArgs&, std::string&)> call;
    const char* first; // the 32-bit entry
    int32_t firstCode;
    const char* twin;
    std::optional<int64_t> twinResult = {};
    int32_t twinCode = 0;
    int32_t status = 0;
    std::string value = "";
    std::vector<std::string> calls = {};
};

void PrintTo(const FallbackCase& row, std::ostream* out)
{
    *out << row.name;
}

class AttributeFallback : public TaskExportTest, public testing::WithParamInterface<FallbackCase> {};

// What the 32-bit entry returns with its answer.
constexpr int64_t kFirstResult = 3;

// One case each: a narrow value or a wide one, a warning, another error, -89000 from the twin.
const FallbackCase kCases[] = {
    {"getReaderI32GetsTheTwinsValue",
     callGetter<int32_t>(&getReaderI32AP),
     "getReadAttributeI32",
     kUseTheTwin,
     "getReadAttributeOffset",
     5,
     0,
     0,
     "5",
     {"getReadAttributeI32(task1,[],4660)", "getReadAttributeOffset(task1,[],4660)"}},
    {"getReaderI32TakesTheLowestI32", callGetter<int32_t>(&getReaderI32AP), "getReadAttributeI32", kUseTheTwin,
     "getReadAttributeOffset", INT32_MIN, 0, 0, "-2147483648"},
    {"getReaderI32TakesTheHighestI32", callGetter<int32_t>(&getReaderI32AP), "getReadAttributeI32", kUseTheTwin,
     "getReadAttributeOffset", INT32_MAX, 0, 0, "2147483647"},
    {"getReaderI32RefusesAValueAboveI32", callGetter<int32_t>(&getReaderI32AP), "getReadAttributeI32", kUseTheTwin,
     "getReadAttributeOffset", int64_t{INT32_MAX} + 1, 0, kOverflow, "0"},
    {"getReaderI32RefusesAValueBelowI32", callGetter<int32_t>(&getReaderI32AP), "getReadAttributeI32", kUseTheTwin,
     "getReadAttributeOffset", int64_t{INT32_MIN} - 1, 0, kOverflow, "0"},
    {"getReaderU32TakesTheHighestU32",
     callGetter<uint32_t>(&getReaderU32AP),
     "getReadAttributeU32",
     kUseTheTwin,
     "getReadAttributeSize",
     UINT32_MAX,
     0,
     0,
     "4294967295",
     {"getReadAttributeU32(task1,[],4660)", "getReadAttributeSize(task1,[],4660)"}},
    {"getReaderU32RefusesAValueAboveU32", callGetter<uint32_t>(&getReaderU32AP), "getReadAttributeU32", kUseTheTwin,
     "getReadAttributeSize", int64_t{UINT32_MAX} + 1, 0, kOverflow, "0"},
    {"aTwinsWarningStaysWithItsValue", callGetter<uint32_t>(&getReaderU32AP), "getReadAttributeU32", kUseTheTwin,
     "getReadAttributeSize", 7, kWarning, kWarning, "7"},
    {"anOverflowReplacesTheTwinsWarning", callGetter<uint32_t>(&getReaderU32AP), "getReadAttributeU32", kUseTheTwin,
     "getReadAttributeSize", int64_t{UINT32_MAX} + 1, kWarning, kOverflow, "0"},
    {"aTwinsMinus89000IsReturned",
     callGetter<int32_t>(&getReaderI32AP),
     "getReadAttributeI32",
     kUseTheTwin,
     "getReadAttributeOffset",
     5,
     kUseTheTwin,
     kUseTheTwin,
     "0",
     {"getReadAttributeI32(task1,[],4660)", "getReadAttributeOffset(task1,[],4660)"}},
    {"anotherErrorAsksNoTwin",
     callGetter<int32_t>(&getReaderI32AP),
     "getReadAttributeI32",
     kNoPluginTask,
     "getReadAttributeOffset",
     5,
     0,
     kNoPluginTask,
     "0",
     {"getReadAttributeI32(task1,[],4660)"}},
    {"aWarningAsksNoTwin",
     callGetter<uint32_t>(&getReaderU32AP),
     "getReadAttributeU32",
     kWarning,
     "getReadAttributeSize",
     5,
     0,
     kWarning,
     "3",
     {"getReadAttributeU32(task1,[],4660)"}},
    {"anEnumerationHasNoTwin",
     callGetter<int32_t>(&getReaderI32EnumAP),
     "getReadAttributeI32",
     kUseTheTwin,
     "getReadAttributeOffset",
     5,
     0,
     kUseTheTwin,
     "-1",
     {"getReadAttributeI32(task1,[],4660)"}},
    {"setReaderI32WidensWithTheSign",
     callSetter<int32_t>(&setReaderI32AP, -1),
     "setReadAttributeI32",
     kUseTheTwin,
     "setReadAttributeOffset",
     {},
     0,
     0,
     "",
     {"setReadAttributeI32(task1,[],4660,-1)", "setReadAttributeOffset(task1,[],4660,-1)"}},
    {"setReaderU32WidensWithoutSign",
     callSetter<uint32_t>(&setReaderU32AP, UINT32_MAX),
     "setReadAttributeU32",
     kUseTheTwin,
     "setReadAttributeSize",
     {},
     0,
     0,
     "",
     {"setReadAttributeU32(task1,[],4660,4294967295)", "setReadAttributeSize(task1,[],4660,4294967295)"}},
    {"resetReaderI32ResetsTheTwin",
     callReset(&resetReaderI32AP),
     "resetReadAttributeI32",
     kUseTheTwin,
     "resetReadAttributeOffset",
     {},
     0,
     0,
     "",
     {"resetReadAttributeI32(task1,[],4660)", "resetReadAttributeOffset(task1,[],4660)"}},
    {"resetReaderU32ResetsTheTwin",
     callReset(&resetReaderU32AP),
     "resetReadAttributeU32",
     kUseTheTwin,
     "resetReadAttributeSize",
     {},
     0,
     0,
     "",
     {"resetReadAttributeU32(task1,[],4660)", "resetReadAttributeSize(task1,[],4660)"}},
    {"getWriterI32GetsTheTwinsValue",
     callGetter<int32_t>(&getWriterI32AP),
     "getWriteAttributeI32",
     kUseTheTwin,
     "getWriteAttributeOffset",
     -5,
     0,
     0,
     "-5",
     {"getWriteAttributeI32(task1,[],4660)", "getWriteAttributeOffset(task1,[],4660)"}},
    {"getWriterI32RefusesAValueAboveI32", callGetter<int32_t>(&getWriterI32AP), "getWriteAttributeI32", kUseTheTwin,
     "getWriteAttributeOffset", int64_t{INT32_MAX} + 1, 0, kOverflow, "0"},
    {"setWriterI32WidensWithTheSign",
     callSetter<int32_t>(&setWriterI32AP, INT32_MIN),
     "setWriteAttributeI32",
     kUseTheTwin,
     "setWriteAttributeOffset",
     {},
     0,
     0,
     "",
     {"setWriteAttributeI32(task1,[],4660,-2147483648)", "setWriteAttributeOffset(task1,[],4660,-2147483648)"}},
    {"resetWriterI32ResetsTheTwin",
     callReset(&resetWriterI32AP),
     "resetWriteAttributeI32",
     kUseTheTwin,
     "resetWriteAttributeOffset",
     {},
     0,
     0,
     "",
     {"resetWriteAttributeI32(task1,[],4660)", "resetWriteAttributeOffset(task1,[],4660)"}},
    {"getWriterU32GetsTheTwinsValue",
     callGetter<uint32_t>(&getWriterU32AP),
     "getWriteAttributeU32",
     kUseTheTwin,
     "getWriteAttributeSize",
     UINT32_MAX,
     0,
     0,
     "4294967295",
     {"getWriteAttributeU32(task1,[],4660)", "getWriteAttributeSize(task1,[],4660)"}},
    {"getWriterU32RefusesAValueAboveU32", callGetter<uint32_t>(&getWriterU32AP), "getWriteAttributeU32", kUseTheTwin,
     "getWriteAttributeSize", int64_t{UINT32_MAX} + 1, 0, kOverflow, "0"},
    {"aWriterEnumerationHasNoTwin",
     callGetter<int32_t>(&getWriterI32EnumAP),
     "getWriteAttributeI32",
     kUseTheTwin,
     "getWriteAttributeOffset",
     5,
     0,
     kUseTheTwin,
     "-1",
     {"getWriteAttributeI32(task1,[],4660)"}},
    {"aWriterEnumerationSetterHasNoTwin",
     callSetter<int32_t>(&setWriterI32EnumAP, 3),
     "setWriteAttributeI32",
     kUseTheTwin,
     "setWriteAttributeOffset",
     {},
     0,
     kUseTheTwin,
     "",
     {"setWriteAttributeI32(task1,[],4660,3)"}},
};

TEST_P(AttributeFallback, TheTwinAnswersOnceForTheRefused32BitEntry)
{
    const FallbackCase& c = GetParam();
    const uint64_t task = createTask("AttrTask", "ch1, ch2");
    OtString active = text(" ch1 , ch2");
    OtString errorInfo = text("untouched");
    plugin().fail(c.first, c.firstCode);
    plugin().setResult(c.first, kFirstResult);
    if (c.twinResult) plugin().setResult(c.twin, *c.twinResult);
    plugin().fail(c.twin, c.twinCode);
    const AccessorArgs call{task, &active, kId, &errorInfo, [this](std::string_view bytes) { return text(bytes); }};
    std::string value;
    EXPECT_EQ(c.call(call, value), c.status);
    EXPECT_EQ(value, c.value);
    if (!c.calls.empty()) {
        EXPECT_EQ(plugin().calls(), c.calls);
    }
    EXPECT_EQ(holdsErrorText(errorInfo), c.status < 0) << "nothing remains of a -89000 that the twin answered";
}

INSTANTIATE_TEST_SUITE_P(ReadAndWrite, AttributeFallback, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<FallbackCase>& info) { return info.param.name; });

} // namespace
