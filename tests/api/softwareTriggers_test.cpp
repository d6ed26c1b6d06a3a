// Software triggers through the exports: the identifier reaches the plug-in as the host passed
// it, the context converted from the host's code page and trimmed, and the log names the trigger.

#include "callLogView.h"
#include "taskExports.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testsupport::CallLogView;

constexpr int32_t kInvalidTask = -200088;
constexpr uint64_t kUnknownTask = 0xDEAD0;
constexpr int32_t kStartTrigger = 12491;

class SoftwareTriggerTest : public testsupport::TaskExportTest {};

TEST_F(SoftwareTriggerTest, TheTriggerAndItsContextReachThePlugin)
{
    struct Case {
        int32_t trigger;
        const char* context; // null: the plain export; "(null)": a null handle
        const char* line;
    };
    const Case cases[] = {
        {12491, nullptr, "sendSoftwareTrigger(task1,12491,\"\")"},
        {12492, nullptr, "sendSoftwareTrigger(task1,12492,\"\")"},
        {-1, nullptr, "sendSoftwareTrigger(task1,4294967295,\"\")"},
        {12488, " abc\r\n", "sendSoftwareTrigger(task1,12488,\"abc\")"},
        {12488, "\t two words \f\v", "sendSoftwareTrigger(task1,12488,\"two words\")"},
        {14656, " \t\r\n\f\v", "sendSoftwareTrigger(task1,14656,\"\")"},
        {14834, "caf\xE9", "sendSoftwareTrigger(task1,14834,\"caf\xC3\xA9\")"},
        {14834, "(null)", "sendSoftwareTrigger(task1,14834,\"\")"},
    };
    const uint64_t task = createTask();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        plugin().reset();
        OtString errorInfo = text("untouched");
        if (c.context == nullptr) {
            EXPECT_EQ(KexSendSoftwareTrigger(task, c.trigger, errorInfo), 0);
        } else {
            const OtString context = std::string(c.context) == "(null)" ? nullptr : text(c.context);
            EXPECT_EQ(KexSendSoftwareTriggerWithContext(task, c.trigger, context, errorInfo), 0);
        }
        EXPECT_EQ(plugin().calls(), std::vector<std::string>{c.line});
        EXPECT_EQ(textOf(errorInfo), "untouched");
    }
}

TEST_F(SoftwareTriggerTest, FailuresReachTheHostAndAnUnknownTaskSendsNothing)
{
    const uint64_t task = createTask();
    OtString errorInfo = text("");
    EXPECT_EQ(KexSendSoftwareTrigger(kUnknownTask, kStartTrigger, errorInfo), kInvalidTask);
    EXPECT_TRUE(holdsErrorText(errorInfo));
    errorInfo = text("");
    EXPECT_EQ(KexSendSoftwareTriggerWithContext(kUnknownTask, kStartTrigger, text("x"), errorInfo), kInvalidTask);
    EXPECT_TRUE(holdsErrorText(errorInfo));
    EXPECT_TRUE(plugin().calls().empty());

    plugin().fail("sendSoftwareTrigger", -200474);
    errorInfo = text("");
    EXPECT_EQ(KexSendSoftwareTriggerWithContext(task, kStartTrigger, text("x"), errorInfo), -200474);
    EXPECT_TRUE(holdsErrorText(errorInfo));
    plugin().fail("sendSoftwareTrigger", 200015);
    errorInfo = text("");
    EXPECT_EQ(KexSendSoftwareTrigger(task, kStartTrigger, errorInfo), 200015); // a warning writes no text
    EXPECT_EQ(textOf(errorInfo), "");
}

TEST_F(SoftwareTriggerTest, TheCallsAreRecordedWithTheTriggersName)
{
    CallLogView::offer();
    const uint64_t task = createTask("Trig");
    struct Case {
        int32_t trigger;
        const char* name;
    };
    const Case cases[] = {
        {12497, "SoftwareTriggerScriptTrigger"}, {14657, "SoftwareLevelTriggerArmReferenceTrigger"}, {12492, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trigger);
        EXPECT_EQ(KexSendSoftwareTrigger(task, c.trigger, nullptr), 0);
        const auto records = CallLogView::lastCall();
        const uint64_t nameLength = std::string(c.name).size();
        CallLogView::expect(records, {
                                         {kKivParam, 0, "taskName", 1, 4, 79},
                                         {kKivParam, 1, "softwareTrigger", 1, nameLength, 79},
                                         {kKivEndParams, 2, "", 0, 0, 0},
                                         {kKivReturn, 0, "extendedErrorInfoForKiv", 1, 0, 79},
                                         {kKivFunctionReturn, 1, "", 4, 4, 23},
                                         {kKivEndReturns, 2, "", 0, 0, 0},
                                     });
        EXPECT_EQ(CallLogView::text(records[1]), c.name);
    }

    // The context as the host passed it, blanks and all.
    EXPECT_EQ(KexSendSoftwareTriggerWithContext(task, kStartTrigger, text(" ctx\r\n"), nullptr), 0);
    const auto records = CallLogView::lastCall();
    CallLogView::expect(records, {
                                     {kKivParam, 0, "taskName", 1, 4, 79},
                                     {kKivParam, 1, "softwareTrigger", 1, 27, 79},
                                     {kKivParam, 2, "triggerContext", 1, 6, 79},
                                     {kKivEndParams, 3, "", 0, 0, 0},
                                     {kKivReturn, 0, "extendedErrorInfoForKiv", 1, 0, 79},
                                     {kKivFunctionReturn, 1, "", 4, 4, 23},
                                     {kKivEndReturns, 2, "", 0, 0, 0},
                                 });
    EXPECT_EQ(CallLogView::text(records[1]), "SoftwareTriggerStartTrigger");
    EXPECT_EQ(CallLogView::text(records[2]), " ctx\r\n");
}

} // namespace
