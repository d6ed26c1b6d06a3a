// The desired values as rows of the accessors' table, in their own call records (the host's error
// text as the call found it); and what the table does not show: any id reaches the plug-in, the
// null value pointer, a list the parser refuses, a task without channels.

#include "accessorTable.h"
#include "attributeCalls.h"
#include "callLogView.h"
#include "zuotai_tt_mbcs/attributes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace testsupport;

constexpr uint32_t kId = 0x1234;
constexpr double kPluginF64 = 5.5;
constexpr int64_t kPluginI32 = -7;
constexpr int64_t kLargestU32 = 4294967295;
constexpr AccessorForm kHostErrorText{.errorRecord = "extendedErrorInfoHdlPtr", .errorRecordIsHostText = true};

auto answerF64(const char* entry)
{
    return [entry](PluginStandin& p) { p.setResultF64(entry, kPluginF64); };
}

const AccessorCase kRows[] = {
    {"getChannelF64DesiredAP",
     "getChannelF64DesiredAP",
     kId,
     answerF64("getDesiredChannelAttributeF64"),
     callGetter<double>(getChannelF64DesiredAP),
     "getDesiredChannelAttributeF64(task1,[\"ch1\",\"ch2\"],4660)",
     "5.5",
     "0",
     {getterIdParam(kId), activeParam()}, // the id first, in this one
     {f64Param("*paramValue", kPluginF64)},
     {f64Param("*paramValue", 0)},
     kHostErrorText},
    {"getChannelI32DesiredAP",
     "getChannelI32DesiredAP",
     kId,
     answer("getDesiredChannelAttributeI32", kPluginI32),
     callGetter<int32_t>(getChannelI32DesiredAP),
     "getDesiredChannelAttributeI32(task1,[\"ch1\",\"ch2\"],4660)",
     "-7",
     "0",
     {activeParam(), getterIdParam(kId)},
     {wordParam(4, kLoggedI32, kPluginI32)},
     {wordParam(4, kLoggedI32, 0)},
     kHostErrorText},
    {"getChannelU32DesiredAP",
     "getChannelU32DesiredAP",
     kId,
     answer("getDesiredChannelAttributeU32", kLargestU32),
     callGetter<uint32_t>(getChannelU32DesiredAP),
     "getDesiredChannelAttributeU32(task1,[\"ch1\",\"ch2\"],4660)",
     "4294967295",
     "0",
     {activeParam(), getterIdParam(kId)},
     {wordParam(4, kLoggedU32, -1)},
     {wordParam(4, kLoggedU32, 0)},
     kHostErrorText},
    {"getTimingF64DesiredAP",
     "getTimingF64DesiredAP",
     kId,
     answerF64("getDesiredTimingAttributeF64"),
     callGetter<double>(getTimingF64DesiredAP),
     "getDesiredTimingAttributeF64(task1,[\"ch1\",\"ch2\"],4660)",
     "5.5",
     "0",
     {activeParam(), getterIdParam(kId)},
     {f64Param("*paramValue", kPluginF64)},
     {f64Param("*paramValue", 0)},
     kHostErrorText},
    {"getTimingU32DesiredAP",
     "getTimingU32DesiredAP",
     kId,
     answer("getDesiredTimingAttributeU32", kLargestU32),
     callGetter<uint32_t>(getTimingU32DesiredAP),
     "getDesiredTimingAttributeU32(task1,[\"ch1\",\"ch2\"],4660)",
     "4294967295",
     "0",
     {activeParam(), getterIdParam(kId)},
     {wordParam(4, kLoggedU32, -1)},
     {wordParam(4, kLoggedU32, 0)},
     kHostErrorText},
};

INSTANTIATE_TEST_SUITE_P(DesiredValues, AccessorTable, testing::ValuesIn(kRows), accessorRowName);

class DesiredValueTest : public TaskExportTest {
protected:
    static constexpr int32_t kNullPointer = -200604;
    static constexpr int32_t kMalformedRange = -200498;
    static constexpr int32_t kNoChannels = -200478;

    void SetUp() override
    {
        TaskExportTest::SetUp();
        errorInfo_ = text("untouched");
    }

    OtString errorInfo_ = nullptr;
};

TEST_F(DesiredValueTest, EveryIdReachesThePlugIn)
{
    const uint64_t task = createTask();
    for (const uint32_t id : {0u, 0xFFFFFFFFu}) {
        double value = kUntouched;
        EXPECT_EQ(getChannelF64DesiredAP(task, nullptr, id, &value, &errorInfo_), 0);
    }
    EXPECT_EQ(plugin().calls(), (std::vector<std::string>{"getDesiredChannelAttributeF64(task1,[],0)",
                                                          "getDesiredChannelAttributeF64(task1,[],4294967295)"}));
}

// The null pointer is refused before the list is read (this one is malformed); the log then
// records no value, and a null error pointer receives nothing.
TEST_F(DesiredValueTest, ANullValuePointerIsRefusedBeforeTheList)
{
    CallLogView::offer();
    const uint64_t task = createTask("DesiredTask");
    OtString list = text("ai1:");
    EXPECT_EQ(getChannelI32DesiredAP(task, &list, kId, nullptr, &errorInfo_), kNullPointer);
    EXPECT_TRUE(plugin().calls().empty());
    const std::vector<KivRecord> records = CallLogView::lastCall();
    ASSERT_EQ(records.size(), 7u);
    CallLogView::expect({records.begin() + 4, records.end()},
                        {{kKivReturn, 0, "extendedErrorInfoHdlPtr", 1, 9, kLoggedText},
                         {kKivFunctionReturn, 1, "", 4, 4, kLoggedStatus},
                         {kKivEndReturns, 2, "", 0, 0, 0}});
    EXPECT_EQ(CallLogView::text(records[4]), "untouched") << "what the host passed";

    EXPECT_EQ(getChannelI32DesiredAP(task, &list, kId, nullptr, nullptr), kNullPointer);
}

TEST_F(DesiredValueTest, AListTheParserRefusesOrATaskWithoutChannelsLeavesZero)
{
    const uint64_t task = createTask();
    OtString list = text("ai1:");
    uint32_t value = kUntouched;
    EXPECT_EQ(getTimingU32DesiredAP(task, &list, kId, &value, &errorInfo_), kMalformedRange);
    EXPECT_EQ(value, 0u);
    EXPECT_TRUE(plugin().calls().empty());

    const uint64_t empty = createTask("", "");
    double number = kUntouched;
    EXPECT_EQ(getTimingF64DesiredAP(empty, nullptr, kId, &number, &errorInfo_), kNoChannels);
    EXPECT_EQ(number, 0.0);
}

} // namespace
