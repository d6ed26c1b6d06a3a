// The attribute accessors' frame through the DLL, on the channel accessors of Booleans and
// doubles and on one accessor bound to its id: the active list, the failure value after an error,
// a warning, the order of the checks, and the call log's records where the table's rows do not
// reach them.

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
constexpr int32_t kSpecifiedAttrNotValid = -200233;
constexpr int32_t kMalformedRange = -200498;
constexpr int32_t kMoreThanOneTerminal = -200098;
constexpr int32_t kPluginError = -201234;
constexpr int32_t kPluginWarning = 201234;
constexpr uint64_t kUnknownTask = 0xDEAD0;
constexpr uint32_t kAttribute = 0x1234;
constexpr uint32_t kPhysicalChannelName = 0x18F5; // set18F5 takes no other id
constexpr const char* kMalformedList = "Dev1/ai0:x";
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

// The list is read through the block's own length, and recorded as the host's bytes stand.
TEST_F(AccessorFrameTest, AnEmptyOrBlankListANullHandleOrOneWithoutABlockGivesTheEmptyList)
{
    CallLogView::offer();
    const uint64_t task = createTask(kTaskName);
    OtString handles[] = {nullptr, text(""), text("ch1"), text(" , \t,")};
    *handles[2] = nullptr; // a handle of the host's without a block
    const struct {
        const char* name;
        OtString* list;
        std::string logged;
    } cases[] = {
        {"no pointer", nullptr, ""},
        {"no handle", &handles[0], ""},
        {"the empty text", &handles[1], ""},
        {"no block", &handles[2], ""},
        {"blanks and commas", &handles[3], " , \t,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        plugin().reset();
        double value = 0;
        EXPECT_EQ(getChannelF64AP(task, c.list, kAttribute, &value, &errorInfo_), 0);
        EXPECT_EQ(plugin().calls(), std::vector<std::string>{"getChannelAttributeF64(task1,[],4660)"});
        const std::vector<KivRecord> records = CallLogView::lastCall();
        ASSERT_GE(records.size(), 2u);
        EXPECT_EQ(records[1].name, std::string("activeProperty"));
        EXPECT_EQ(records[1].byteCount, c.logged.size());
        EXPECT_EQ(CallLogView::text(records[1]), c.logged);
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

// A last NUL of the list is no part of it: kept, it would name a channel "".
TEST_F(AccessorFrameTest, TheCallLogRecordsTheInputsTheValueAndTheTextOfAnError)
{
    CallLogView::offer();
    const uint64_t task = createTask(kTaskName);
    const std::string_view activeBytes("ch1,\0", 5);
    OtString active = text(activeBytes);
    const double sent = 1.5;
    ASSERT_EQ(setChannelF64AP(task, &active, kAttribute, &sent, &errorInfo_), 0);
    EXPECT_EQ(plugin().calls(), std::vector<std::string>{"setChannelAttributeF64(task1,[\"ch1\"],4660,1.5)"});
    EXPECT_EQ(CallLogView::lastApiName(), "setChannelF64AP");
    std::vector<KivRecord> records = CallLogView::lastCall();
    CallLogView::expect(records, {{kParam, 0, "taskName", 1, std::strlen(kTaskName), 79},
                                  {kParam, 1, "activeProperty", 1, activeBytes.size(), 79},
                                  {kParam, 2, "attributeID", 4, 4, 99},
                                  {kParam, 3, "*paramValue", 8, 8, 19},
                                  {kEndParams, 4, "", 0, 0, 0},
                                  {kReturn, 0, "extendedErrorInfoForKiv", 1, 0, 79},
                                  {kStatus, 1, "", 4, 4, 23},
                                  {kEndReturns, 2, "", 0, 0, 0}});
    EXPECT_EQ(CallLogView::text(records[1]), activeBytes) << "the host's bytes as they stand";
    EXPECT_EQ(CallLogView::value<double>(records[3]), sent);

    uint8_t flag = 1;
    ASSERT_EQ(getChannelBoolAP(kUnknownTask, &active, kAttribute, &flag, &errorInfo_), kInvalidTask);
    records = CallLogView::lastCall();
    ASSERT_EQ(records.size(), 7u);
    EXPECT_GT(records[4].byteCount, 0u) << "the error's text, formatted for the log";
    CallLogView::expect(records, {{kParam, 0, "activeProperty", 1, activeBytes.size(), 79},
                                  {kParam, 1, "attributeID", 4, 4, 100},
                                  {kEndParams, 2, "", 0, 0, 0},
                                  {kReturn, 0, "*paramValue", 1, 1, 21},
                                  {kReturn, 1, "extendedErrorInfoForKiv", 1, records[4].byteCount, 79},
                                  {kStatus, 2, "", 4, 4, 23},
                                  {kEndReturns, 3, "", 0, 0, 0}});
    EXPECT_EQ(CallLogView::value<uint8_t>(records[3]), 0) << "the failure value";
    EXPECT_EQ(records[5].flag, 0);
}

// A list the parser refuses is the call's error: no operation, the failure value, and the
// refused text in the host's error text.
TEST_F(AccessorFrameTest, AMalformedActiveListIsTheErrorOfTheCall)
{
    const uint64_t task = createTask();
    OtString list = text(kMalformedList);
    double value = 9;
    EXPECT_EQ(getChannelF64AP(task, &list, kAttribute, &value, &errorInfo_), kMalformedRange);
    EXPECT_EQ(value, 0.0);
    EXPECT_TRUE(plugin().calls().empty());
    EXPECT_NE(textOf(errorInfo_).find(std::string(R"("usage":"kUsageTypeInvalidString","value":")") + kMalformedList),
              std::string::npos)
        << textOf(errorInfo_);
}

// Each check stands before the next, so a call that fails them all reports the first: the lookup,
// the null value, the accessor's own id, the active list, the value.
TEST_F(AccessorFrameTest, TheChecksComeInTheirOrder)
{
    const uint64_t task = createTask();
    OtString wellFormed = text("ch1");
    OtString malformed = text(kMalformedList);
    const OtString twoTerminals = text("PFI0, PFI1");
    const uint32_t otherId = kPhysicalChannelName + 1;
    const struct {
        const char* first;
        uint64_t task;
        const OtString* value;
        OtString* list;
        uint32_t id;
        int32_t code;
    } cases[] = {
        {"lookup", kUnknownTask, nullptr, &malformed, otherId, kInvalidTask},
        {"null value", task, nullptr, &malformed, otherId, kNullPointer},
        {"id", task, &twoTerminals, &malformed, otherId, kSpecifiedAttrNotValid},
        {"list", task, &twoTerminals, &malformed, kPhysicalChannelName, kMalformedRange},
        {"value", task, &twoTerminals, &wellFormed, kPhysicalChannelName, kMoreThanOneTerminal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        errorInfo_ = text("untouched");
        EXPECT_EQ(set18F5(c.task, c.list, c.id, c.value, &errorInfo_), c.code);
        EXPECT_TRUE(holdsErrorText(errorInfo_));
    }
    EXPECT_TRUE(plugin().calls().empty());
}

} // namespace
