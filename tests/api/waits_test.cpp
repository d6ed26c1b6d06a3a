// Waiting on a task through the exports: the wait reaches the plug-in with the host's abort
// button registered around it, and the button ends it.

#include "callLogView.h"
#include "taskExports.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using testsupport::CallLogView;

constexpr int32_t kInvalidTask = -200088;
constexpr int32_t kAbortRegistrationRefused = -50405;
constexpr uint64_t kUnknownTask = 0xDEAD0;

class WaitTest : public testsupport::TaskExportTest {
protected:
    std::string cleanupLog() const
    {
        std::string log = testsupport::sessionLog(host_);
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
};

TEST_F(WaitTest, TheWaitReachesThePluginWithTheAbortButtonRegisteredAroundIt)
{
    const uint64_t task = createTask();
    OtString errorInfo = text("untouched");
    EXPECT_EQ(KexWaitUntilDone(task, 2.5, errorInfo), 0);
    EXPECT_EQ(plugin().calls(), std::vector<std::string>{"waitUntilTaskDone(task1,2.5)"});
    EXPECT_EQ(cleanupLog(), registration(task) + kRemoval);
    EXPECT_EQ(textOf(errorInfo), "untouched");
}

TEST_F(WaitTest, AnUnknownTaskIsReportedWithoutRegistering)
{
    createTask();
    OtString errorInfo = text("");
    EXPECT_EQ(KexWaitUntilDone(kUnknownTask, 1.0, errorInfo), kInvalidTask);
    EXPECT_TRUE(holdsErrorText(errorInfo));
    EXPECT_TRUE(plugin().calls().empty());
    EXPECT_EQ(cleanupLog(), "");
}

TEST_F(WaitTest, ARefusedRegistrationSkipsTheWaitAndRemovesNothing)
{
    const uint64_t task = createTask();
    testsupport::setCleanupResult(host_, 1);
    EXPECT_EQ(KexWaitUntilDone(task, 1.0, text("")), kAbortRegistrationRefused);
    EXPECT_TRUE(plugin().calls().empty());
    EXPECT_EQ(cleanupLog(), registration(task));
}

TEST_F(WaitTest, ThePluginsErrorAndTextReachTheHost)
{
    const uint64_t task = createTask();
    plugin().fail("waitUntilTaskDone", -200560);
    OtString errorInfo = text("");
    EXPECT_EQ(KexWaitUntilDone(task, 1.0, errorInfo), -200560);
    EXPECT_TRUE(holdsErrorText(errorInfo));
    EXPECT_EQ(cleanupLog(), registration(task) + kRemoval);
}

TEST_F(WaitTest, TheHostsAbortButtonEndsABlockedWait)
{
    const uint64_t task = createTask();
    plugin().block("waitUntilTaskDone");
    int32_t waited = 1;
    std::thread waiter([&] { waited = KexWaitUntilDone(task, -1.0, nullptr); });
    ASSERT_TRUE(plugin().waitUntilBlocked());
    // The host runs the procedure that the blocked call registered, from another thread.
    EXPECT_EQ(host_.entry<int32_t()>("StandinRunCleanupProcedures")(), 1);
    waiter.join();
    EXPECT_EQ(waited, 0);
    EXPECT_EQ(plugin().callsTo("abortTask"), std::vector<std::string>{"abortTask(task1)"});
    EXPECT_EQ(testsupport::liveCleanupProcedures(host_), 0);
}

TEST_F(WaitTest, TheCallIsRecordedWithTheTasksNameAndTheFunctionStatus)
{
    CallLogView::offer();
    EXPECT_EQ(KexWaitUntilDone(0, 4.0, nullptr), kInvalidTask);
    const auto records = CallLogView::lastCall();
    ASSERT_EQ(records.size(), 6u);
    CallLogView::expect(records, {
                                     {kKivParam, 0, "taskName", 1, 12, 79},
                                     {kKivParam, 1, "timeoutInSec", 8, 8, 19},
                                     {kKivEndParams, 2, "", 0, 0, 0},
                                     {kKivReturn, 0, "extendedErrorInfoForKiv", 1, records[3].byteCount, 79},
                                     {kKivFunctionReturn, 1, "", 4, 4, 23},
                                     {kKivEndReturns, 2, "", 0, 0, 0},
                                 });
    EXPECT_EQ(CallLogView::text(records[0]), "_invalidTask");
    EXPECT_EQ(CallLogView::value<double>(records[1]), 4.0);
    EXPECT_EQ(CallLogView::text(records[3]).rfind("<append>", 0), 0u);
    EXPECT_EQ(CallLogView::value<int32_t>(records[4]), kInvalidTask);
    EXPECT_EQ(records[4].flag, 0);
}

} // namespace
