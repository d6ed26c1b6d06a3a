// The attribute accessors' frame through the DLL, on the channel accessors of Booleans and
// doubles: the active list, the failure value after an error, a warning, the order of the
// checks, and the call log's records where the table's rows do not reach them.

#include "callLogView.h"
#include "taskExports.h"
#include "zuotai_tt_mbcs/attributes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

using testsupport::CallLogView;

constexpr int32_t kInvalidTask = -200088;
constexpr int32_t kNullPointer = -200604;
constexpr int32_t kPluginError = -201234;
constexpr int32_t kPluginWarning = 201234;
constexpr uint64_t kUnknownTask = 0xDEAD0;
constexpr uint32_t kAttribute = 0x1234;
constexpr int32_t kParam = kKivParam;
constexpr int32_t kReturn = kKivReturn;
constexpr int32_t kStatus = kKivFunctionReturn;
constexpr int32_t kEndParams = kKivEndParams;
constexpr int32_t kEndReturns = kKivEndReturns;
constexpr const char* kTaskName = "AttrTask";

class AccessorFrameTest : public testsupport::TaskExportTest {
protected:
    OtString errorInfo_ = nullptr;
    void SetUp() override
    {
        TaskExportTest::SetUp();
        errorInfo_ = text("untouched");
    }
};

TEST_F(AccessorFrameTest, AnEmptyOrBlankListOrANullHandleGivesTheEmptyList)
{
    const uint64_t task = createTask();
    OtString handles[] = {nullptr, text(""), text(" , \t,")};
    OtString* const lists[] = {nullptr, &handles[0], &handles[1], &handles[2]};
    for (OtString* list : lists) {
        plugin().reset();
        double value = 0;
        EXPECT_EQ(getChannelF64AP(task, list, kAttribute, &value, &errorInfo_), 0);
        EXPECT_EQ(plugin().calls(), std::vector<std::string>{"getChannelAttributeF64(task1,[],4660)"});
    }
}

TEST_F(AccessorFrameTest, AfterAnErrorAGetterLeavesItsFailureValueAndTheHostGetsTheText)
{
    const uint64_t task = createTask();
    plugin().fail("getChannelAttributeBool", kPluginError);
    plugin().fail("getChannelAttributeF64", kPluginError);
    uint8_t flag = 1;
    EXPECT_EQ(getChannelBoolAP(task, nullptr, kAttribute, &flag, &errorInfo_), kPluginError);
    EXPECT_EQ(flag, 0);
    EXPECT_TRUE(holdsErrorText(errorInfo_));
    double value = 9;
    EXPECT_EQ(getChannelF64AP(kUnknownTask, nullptr, kAttribute, &value, &errorInfo_), kInvalidTask);
    EXPECT_EQ(value, 0.0);
    EXPECT_TRUE(plugin().callsTo("getChannelAttributeF64").empty()) << "the unknown task reaches no plug-in";
}

TEST_F(AccessorFrameTest, AWarningKeepsTheValueAndLeavesTheHostsTextAlone)
{
    const uint64_t task = createTask();
    plugin().fail("getChannelAttributeF64", kPluginWarning);
    plugin().setResultF64("getChannelAttributeF64", 4.0);
    double value = 0;
    EXPECT_EQ(getChannelF64AP(task, nullptr, kAttribute, &value, &errorInfo_), kPluginWarning);
    EXPECT_EQ(value, 4.0);
    EXPECT_EQ(textOf(errorInfo_), "untouched");
}

TEST_F(AccessorFrameTest, ANullValuePointerIsRefusedAfterTheLookupWithoutAnOperation)
{
    const uint64_t task = createTask();
    EXPECT_EQ(getChannelBoolAP(task, nullptr, kAttribute, nullptr, &errorInfo_), kNullPointer);
    EXPECT_EQ(setChannelF64AP(task, nullptr, kAttribute, nullptr, &errorInfo_), kNullPointer);
    EXPECT_EQ(getChannelF64AP(kUnknownTask, nullptr, kAttribute, nullptr, &errorInfo_), kInvalidTask);
    EXPECT_TRUE(plugin().calls().empty());
    EXPECT_EQ(getChannelF64AP(task, nullptr, kAttribute, nullptr, nullptr), kNullPointer)
        << "a null error pointer receives nothing";
}

TEST_F(AccessorFrameTest, TheCallLogRecordsTheInputsTheValueAndTheTextOfAnError)
{
    CallLogView::offer();
    const uint64_t task = createTask(kTaskName);
    OtString active = text(std::string_view("ch1\0", 4));
    const double sent = 1.5;
    ASSERT_EQ(setChannelF64AP(task, &active, kAttribute, &sent, &errorInfo_), 0);
    EXPECT_EQ(CallLogView::lastApiName(), "setChannelF64AP");
    std::vector<KivRecord> records = CallLogView::lastCall();
    CallLogView::expect(records, {{kParam, 0, "taskName", 1, std::strlen(kTaskName), 79},
                                  {kParam, 1, "activeProperty", 1, 4, 79},
                                  {kParam, 2, "attributeID", 4, 4, 99},
                                  {kParam, 3, "*paramValue", 8, 8, 19},
                                  {kEndParams, 4, "", 0, 0, 0},
                                  {kReturn, 0, "extendedErrorInfoForKiv", 1, 0, 79},
                                  {kStatus, 1, "", 4, 4, 23},
                                  {kEndReturns, 2, "", 0, 0, 0}});
    EXPECT_EQ(CallLogView::text(records[1]), std::string("ch1\0", 4)) << "the host's bytes as they stand";
    EXPECT_EQ(CallLogView::value<double>(records[3]), sent);

    uint8_t flag = 1;
    ASSERT_EQ(getChannelBoolAP(kUnknownTask, &active, kAttribute, &flag, &errorInfo_), kInvalidTask);
    records = CallLogView::lastCall();
    ASSERT_EQ(records.size(), 7u);
    EXPECT_GT(records[4].byteCount, 0u) << "the error's text, formatted for the log";
    CallLogView::expect(records, {{kParam, 0, "activeProperty", 1, 4, 79},
                                  {kParam, 1, "attributeID", 4, 4, 100},
                                  {kEndParams, 2, "", 0, 0, 0},
                                  {kReturn, 0, "*paramValue", 1, 1, 21},
                                  {kReturn, 1, "extendedErrorInfoForKiv", 1, records[4].byteCount, 79},
                                  {kStatus, 2, "", 4, 4, 23},
                                  {kEndReturns, 3, "", 0, 0, 0}});
    EXPECT_EQ(CallLogView::value<uint8_t>(records[3]), 0) << "the failure value";
    EXPECT_EQ(records[5].flag, 0);
}

} // namespace
