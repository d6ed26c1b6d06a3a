// The hand-written getters of single attributes through the DLL, as rows of the accessors' table
// and beyond it: the channel flag, which takes the host's list and is never logged, and the
// task's name, which the task answers itself.

#include "accessorTable.h"
#include "attributeCalls.h"
#include "callLogView.h"
#include "ownIdRefusal.h"
#include "taskExports.h"
#include "zuotai_tt_mbcs/attributes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testsupport::CallLogView;

constexpr int32_t kSpecifiedAttrNotValid = -200233;
constexpr int32_t kPluginError = -201234;
constexpr int32_t kPluginWarning = 201234;
constexpr int32_t kInvalidTask = -200088;
constexpr uint64_t kUnknownTask = 0xDEAD0;
constexpr uint32_t kChannelFlag = 0x2304;
constexpr uint32_t kTaskName = 0x1276;
constexpr int32_t kParam = kKivParam;
constexpr int32_t kReturn = kKivReturn;
constexpr int32_t kStatus = kKivFunctionReturn;
constexpr int32_t kEndParams = kKivEndParams;
constexpr int32_t kEndReturns = kKivEndReturns;

using testsupport::AccessorCase;
using testsupport::AccessorForm;
using testsupport::accessorRowName;
using testsupport::AccessorTable;
using testsupport::OwnIdRefusal;

// The name comes from the task, which fails only by its value here; the flag keeps no log.
constexpr AccessorForm kTaskAnswersItself{.taskName = false, .reachesPlugin = false};
constexpr AccessorForm kNotLogged{.logged = false};

const AccessorCase kRows[] = {
    {"get1276",
     "getTaskName",
     kTaskName,
     nullptr,
     testsupport::callTaskTextGetter(get1276),
     "",
     "AttrTask",
     "",
     {testsupport::getterIdParam(kTaskName)},
     {testsupport::textParam("taskNameValue", "AttrTask")},
     {testsupport::textParam("taskNameValue", "")},
     kTaskAnswersItself},
    {"get2304",
     "", // none
     kChannelFlag,
     testsupport::answerBool("getChannelAttributeBool", false),
     testsupport::callGetter<uint8_t>(get2304),
     R"(getChannelAttributeBool(task1,["ch1","ch2"],8964))",
     "0",
     "0",
     {},
     {},
     {},
     kNotLogged},
};

INSTANTIATE_TEST_SUITE_P(HandWritten, AccessorTable, testing::ValuesIn(kRows), accessorRowName);
INSTANTIATE_TEST_SUITE_P(HandWritten, OwnIdRefusal, testing::ValuesIn(kRows), accessorRowName);

class HandWrittenGetterTest : public testsupport::TaskExportTest {
protected:
    OtString errorInfo_ = nullptr;
    void SetUp() override
    {
        TaskExportTest::SetUp();
        errorInfo_ = text("untouched");
    }
};

// The task's own name, with no plug-in behind the task; the log leaves out "taskName".
TEST_F(HandWrittenGetterTest, TheTaskNameComesFromTheTaskItself)
{
    CallLogView::offer();
    const uint64_t task = createTask("NameTask", "");
    OtString name = text("old");
    EXPECT_EQ(get1276(task, kTaskName, &name, &errorInfo_), 0);
    EXPECT_EQ(textOf(name), "NameTask");
    EXPECT_TRUE(plugin().calls().empty());
    EXPECT_EQ(textOf(errorInfo_), "untouched");
    EXPECT_EQ(CallLogView::lastApiName(), "getTaskName");
    const std::vector<KivRecord> records = CallLogView::lastCall();
    CallLogView::expect(records, {{kParam, 0, "attributeID", 4, 4, 100},
                                  {kEndParams, 1, "", 0, 0, 0},
                                  {kReturn, 0, "taskNameValue", 1, 8, 79},
                                  {kReturn, 1, "extendedErrorInfoForKiv", 1, 0, 79},
                                  {kStatus, 2, "", 4, 4, 23},
                                  {kEndReturns, 3, "", 0, 0, 0}});
    EXPECT_EQ(CallLogView::value<uint32_t>(records[0]), kTaskName);
    EXPECT_EQ(CallLogView::text(records[2]), "NameTask");
}

// After an error the host's text is empty, and the log still records it in its place.
TEST_F(HandWrittenGetterTest, AfterAnErrorTheTaskNameIsTheEmptyText)
{
    CallLogView::offer();
    const uint64_t task = createTask("NameTask");
    OtString name = text("old");
    EXPECT_EQ(get1276(task, 0x1273, &name, &errorInfo_), kSpecifiedAttrNotValid);
    EXPECT_EQ(textOf(name), "");
    EXPECT_TRUE(holdsErrorText(errorInfo_));
    std::vector<KivRecord> records = CallLogView::lastCall();
    ASSERT_EQ(records.size(), 6u);
    CallLogView::expect(records, {{kParam, 0, "attributeID", 4, 4, 100},
                                  {kEndParams, 1, "", 0, 0, 0},
                                  {kReturn, 0, "taskNameValue", 1, 0, 79},
                                  {kReturn, 1, "extendedErrorInfoForKiv", 1, records[3].byteCount, 79},
                                  {kStatus, 2, "", 4, 4, 23},
                                  {kEndReturns, 3, "", 0, 0, 0}});
    EXPECT_GT(records[3].byteCount, 0u);

    name = text("old");
    EXPECT_EQ(get1276(kUnknownTask, kTaskName, &name, &errorInfo_), kInvalidTask);
    EXPECT_EQ(textOf(name), "");
    records = CallLogView::lastCall();
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records[0].name, std::string("attributeID")) << "no task name, whatever the task value";
}

// A null handle is given a new one, which the host then owns; a null pointer receives nothing.
TEST_F(HandWrittenGetterTest, ANullHandleIsGivenOneAndANullPointerNothing)
{
    const uint64_t task = createTask("NameTask");
    OtString name = nullptr;
    EXPECT_EQ(get1276(task, kTaskName, &name, &errorInfo_), 0);
    EXPECT_EQ(textOf(name), "NameTask");
    host_.entry<int32_t(OtString)>("DSDisposeHandle")(name);
    EXPECT_EQ(get1276(task, kTaskName, nullptr, &errorInfo_), 0);
    EXPECT_EQ(get1276(task, 0x1273, nullptr, &errorInfo_), kSpecifiedAttrNotValid);
}

TEST_F(HandWrittenGetterTest, HandsThePlugInTheNamedChannelsAndRecordsNothing)
{
    CallLogView::offer();
    const uint64_t task = createTask("FlagTask");
    const int32_t cookies = CallLogView::cookieRequests();
    plugin().setResult("getChannelAttributeBool", 1);
    OtString active = text("Dev1/ai0:2");
    uint8_t flag = 7;
    EXPECT_EQ(get2304(task, &active, kChannelFlag, &flag, &errorInfo_), 0);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(plugin().calls(),
              std::vector<std::string>{R"(getChannelAttributeBool(task1,["Dev1/ai0","Dev1/ai1","Dev1/ai2"],8964))"});
    EXPECT_EQ(CallLogView::cookieRequests(), cookies) << "not even a cookie is asked for";
    EXPECT_EQ(textOf(errorInfo_), "untouched");

    plugin().reset();
    EXPECT_EQ(get2304(task, nullptr, kChannelFlag, &flag, &errorInfo_), 0);
    EXPECT_EQ(plugin().calls(), std::vector<std::string>{"getChannelAttributeBool(task1,[],8964)"})
        << "no list is the empty list";
}

TEST_F(HandWrittenGetterTest, AnotherIdIsRefusedBeforeThePlugInAndLeavesFalse)
{
    const uint64_t task = createTask();
    uint8_t flag = 1;
    EXPECT_EQ(get2304(task, nullptr, kChannelFlag - 1, &flag, &errorInfo_), kSpecifiedAttrNotValid);
    EXPECT_EQ(flag, 0);
    EXPECT_TRUE(holdsErrorText(errorInfo_));
    EXPECT_TRUE(plugin().calls().empty());
}

// A null value pointer is no error: the plug-in is asked, and its status is the answer.
TEST_F(HandWrittenGetterTest, ANullValuePointerStillAsksThePlugIn)
{
    const uint64_t task = createTask();
    plugin().fail("getChannelAttributeBool", kPluginWarning);
    EXPECT_EQ(get2304(task, nullptr, kChannelFlag, nullptr, &errorInfo_), kPluginWarning);
    EXPECT_EQ(plugin().calls().size(), 1u);
    EXPECT_EQ(textOf(errorInfo_), "untouched");
}

TEST_F(HandWrittenGetterTest, TrueWithAnErrorLeavesFalse)
{
    const uint64_t task = createTask();
    plugin().setResult("getChannelAttributeBool", 1);
    plugin().fail("getChannelAttributeBool", kPluginError);
    uint8_t flag = 1;
    EXPECT_EQ(get2304(task, nullptr, kChannelFlag, &flag, &errorInfo_), kPluginError);
    EXPECT_EQ(flag, 0);
    EXPECT_TRUE(holdsErrorText(errorInfo_));
}

} // namespace
