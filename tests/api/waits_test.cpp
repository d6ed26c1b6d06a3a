// Waiting on a task through the exports: each wait reaches the plug-in, the blocking ones with the
// host's abort button registered around them, which ends them; the done flag, the late flag and
// the timestamp reach the host, also when no wait could be made.

#include "callLogView.h"
#include "taskExports.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <regex>
#include <string>
#include <thread>
#include <utility>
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

    // The cleanup calls that the work makes.
    template <class Work> std::string cleanupCallsOf(Work&& work) const
    {
        const std::string before = cleanupLog();
        work();
        return cleanupLog().substr(before.size());
    }
    // The plug-in's record with the addresses of outputs left out: "@1a2b" becomes "@".
    std::vector<std::string> callsWithoutAddresses()
    {
        std::vector<std::string> lines = plugin().calls();
        for (std::string& line : lines) line = std::regex_replace(line, std::regex("@[0-9a-f]+"), "@");
        return lines;
    }
};

constexpr uint8_t kUnwritten = 0xAA;
constexpr OtAbsoluteTime kUnwrittenTime{0xAAAAAAAA, 0xAAAAAAAA, 0xAAAAAAAA, -1};
constexpr OtAbsoluteTime kPluginTime{1, 2, 3, -4};

std::array<int64_t, 4> wordsOf(const OtAbsoluteTime& time)
{
    return {time.t1, time.t2, time.t3, time.t4};
}

TEST_F(WaitTest, TheWaitReachesThePluginWithTheAbortButtonRegisteredAroundIt)
{
    const uint64_t task = createTask();
    OtString errorInfo = text("untouched");
    EXPECT_EQ(KexWaitUntilDone(task, 2.5, errorInfo), 0);
    EXPECT_EQ(plugin().calls(), std::vector<std::string>{"waitUntilTaskDone(task1,2.5)"});
    EXPECT_EQ(cleanupLog(), registration(task) + kRemoval);
    EXPECT_EQ(textOf(errorInfo), "untouched");
}

// The sibling, which exports the wait too, is not asked either.
TEST_F(WaitTest, AnUnknownTaskIsReportedWithoutRegistering)
{
    createTask();
    sibling().reset();
    OtString errorInfo = text("");
    EXPECT_EQ(KexWaitUntilDone(kUnknownTask, 1.0, errorInfo), kInvalidTask);
    EXPECT_TRUE(holdsErrorText(errorInfo));
    EXPECT_TRUE(plugin().calls().empty());
    EXPECT_EQ(sibling().calls(), std::vector<std::string>{});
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

TEST_F(WaitTest, EachWaitReachesItsEntryAndOnlyTheBlockingOnesRegisterTheAbortButton)
{
    const uint64_t task = createTask();
    uint8_t flag = 0;
    OtAbsoluteTime time{};
    struct Case {
        const char* what;
        std::function<int32_t()> call;
        std::string line;
        bool registers;
    };
    const Case cases[] = {
        {"until done", [&] { return KexWaitUntilDone(task, 2.5, nullptr); }, "waitUntilTaskDone(task1,2.5)", true},
        {"is done", [&] { return KexIsTaskDone(task, 0, &flag, nullptr); }, "isTaskDone(task1)", false},
        {"next sample clock", [&] { return KexWaitForNextSampleClock(task, 0.125, &flag, nullptr); },
         "waitForNextSampleClock(task1,0.125,@)", false},
        {"valid timestamp", [&] { return KexWaitForValidTimestamp(task, 12491, 3.5, &time, nullptr); },
         "waitForValidTimestamp(task1,12491,3.5,@)", true},
        {"timestamp of an event without name", [&] { return KexWaitForValidTimestamp(task, -7, 0.0, &time, nullptr); },
         "waitForValidTimestamp(task1,4294967289,0,@)", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plugin().reset();
        int32_t code = 1;
        const std::string cleanups = cleanupCallsOf([&] { code = c.call(); });
        EXPECT_EQ(code, 0);
        EXPECT_EQ(callsWithoutAddresses(), std::vector<std::string>{c.line});
        EXPECT_EQ(cleanups, c.registers ? registration(task) + kRemoval : "");
    }
}

TEST_F(WaitTest, TheDoneFlagIsTheTasksAnswerOrOneAfterAnIncomingError)
{
    const uint64_t task = createTask();
    struct Case {
        const char* what;
        uint64_t task;
        int32_t incoming;
        int64_t answer;
        int32_t pluginCode;
        int32_t code;
        uint8_t flag;
        bool asked;
    };
    // The plug-in's answer counts by its low byte alone.
    constexpr int64_t kTrue = testsupport::PluginStandin::kTrueWithHighBits;
    constexpr int64_t kFalse = testsupport::PluginStandin::kFalseWithHighBits;
    const Case cases[] = {
        {"done", task, 0, kTrue, 0, 0, 1, true},
        {"running", task, 0, kFalse, 0, 0, 0, true},
        {"a warning coming in", task, 200010, kTrue, 0, 0, 1, true},
        {"an error coming in", task, -200279, 0, 0, 0, 1, false},
        {"the answer fails", task, 0, 1, -200279, -200279, 0, true},
        {"unknown task", kUnknownTask, 0, 1, 0, kInvalidTask, 0, false},
        {"unknown task, an error coming in", kUnknownTask, -1, 0, 0, kInvalidTask, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plugin().reset();
        plugin().setResult("isTaskDone", c.answer);
        plugin().fail("isTaskDone", c.pluginCode);
        uint8_t done = kUnwritten;
        OtString errorInfo = text("");
        EXPECT_EQ(KexIsTaskDone(c.task, c.incoming, &done, errorInfo), c.code);
        EXPECT_EQ(done, c.flag);
        EXPECT_EQ(plugin().callsTo("isTaskDone").size(), c.asked ? 1u : 0u);
        EXPECT_EQ(holdsErrorText(errorInfo), c.code < 0) << textOf(errorInfo);
    }
}

TEST_F(WaitTest, TheLateFlagIsWhatThePluginLeftAlsoAfterAFailure)
{
    const uint64_t task = createTask();
    struct Case {
        const char* what;
        uint64_t task;
        uint8_t pluginFlag;
        int32_t pluginCode;
        int32_t code;
        uint8_t flag;
    };
    const Case cases[] = {
        {"in time", task, 0, 0, 0, 0},
        {"late", task, 1, 0, 0, 1},
        {"any non-zero byte is late", task, 0x80, 0, 0, 1},
        {"late and failed", task, 1, -209802, -209802, 1},
        {"unknown task", kUnknownTask, 1, 0, kInvalidTask, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plugin().reset();
        plugin().setOutput("waitForNextSampleClock", c.pluginFlag);
        plugin().fail("waitForNextSampleClock", c.pluginCode);
        uint8_t late = kUnwritten;
        OtString errorInfo = text("");
        EXPECT_EQ(KexWaitForNextSampleClock(c.task, 1.0, &late, errorInfo), c.code);
        EXPECT_EQ(late, c.flag);
        EXPECT_EQ(holdsErrorText(errorInfo), c.code < 0);
    }
}

TEST_F(WaitTest, TheTimestampIsThePluginsAndZeroWhenNoWaitWasMade)
{
    const uint64_t task = createTask();
    struct Case {
        const char* what;
        uint64_t task;
        int32_t pluginCode;
        int32_t cleanupResult;
        int32_t code;
        OtAbsoluteTime time;
    };
    const Case cases[] = {
        {"valid", task, 0, 0, 0, kPluginTime},
        {"the wait fails", task, -200474, 0, -200474, kPluginTime},
        {"unknown task", kUnknownTask, 0, 0, kInvalidTask, {}},
        {"the abort button refused", task, 0, 1, kAbortRegistrationRefused, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plugin().reset();
        plugin().setOutput("waitForValidTimestamp", kPluginTime);
        plugin().fail("waitForValidTimestamp", c.pluginCode);
        testsupport::setCleanupResult(host_, c.cleanupResult);
        OtAbsoluteTime time = kUnwrittenTime;
        EXPECT_EQ(KexWaitForValidTimestamp(c.task, 16130, 1.0, &time, nullptr), c.code);
        EXPECT_EQ(wordsOf(time), wordsOf(c.time));
    }
}

TEST_F(WaitTest, NullOutputsAreSkipped)
{
    const uint64_t task = createTask();
    EXPECT_EQ(KexIsTaskDone(task, 0, nullptr, nullptr), 0);
    EXPECT_EQ(KexIsTaskDone(task, -1, nullptr, nullptr), 0);
    EXPECT_EQ(KexWaitForNextSampleClock(task, 1.0, nullptr, nullptr), 0);
    EXPECT_EQ(KexWaitForValidTimestamp(task, 12490, 1.0, nullptr, nullptr), 0);
    EXPECT_EQ(callsWithoutAddresses(),
              (std::vector<std::string>{"isTaskDone(task1)", "waitForNextSampleClock(task1,1,@)",
                                        "waitForValidTimestamp(task1,12490,1,@)"}));
}

TEST_F(WaitTest, TheDoneAndLateFlagsAreRecordedAsBytesAmongTheReturns)
{
    CallLogView::offer();
    const uint64_t task = createTask("waitedTask");
    uint8_t flag = 0;
    EXPECT_EQ(KexIsTaskDone(task, -5, &flag, nullptr), 0);
    auto records = CallLogView::lastCall();
    CallLogView::expect(records, {
                                     {kKivParam, 0, "taskName", 1, 10, 79},
                                     {kKivParam, 1, "incomingStatus", 4, 4, 3},
                                     {kKivEndParams, 2, "", 0, 0, 0},
                                     {kKivReturn, 0, "*isDoneValue", 1, 1, 9},
                                     {kKivReturn, 1, "extendedErrorInfoForKiv", 1, 0, 79},
                                     {kKivFunctionReturn, 2, "", 4, 4, 23},
                                     {kKivEndReturns, 3, "", 0, 0, 0},
                                 });
    EXPECT_EQ(CallLogView::text(records[0]), "waitedTask");
    EXPECT_EQ(CallLogView::value<int32_t>(records[1]), -5);
    EXPECT_EQ(CallLogView::value<uint8_t>(records[3]), 1);

    plugin().setOutput("waitForNextSampleClock", uint8_t{1});
    EXPECT_EQ(KexWaitForNextSampleClock(task, 0.5, &flag, nullptr), 0);
    records = CallLogView::lastCall();
    CallLogView::expect(records, {
                                     {kKivParam, 0, "taskName", 1, 10, 79},
                                     {kKivParam, 1, "timeoutInSec", 8, 8, 19},
                                     {kKivEndParams, 2, "", 0, 0, 0},
                                     {kKivReturn, 0, "*isLateValue", 1, 1, 9},
                                     {kKivReturn, 1, "extendedErrorInfoForKiv", 1, 0, 79},
                                     {kKivFunctionReturn, 2, "", 4, 4, 23},
                                     {kKivEndReturns, 3, "", 0, 0, 0},
                                 });
    EXPECT_EQ(CallLogView::value<double>(records[1]), 0.5);
    EXPECT_EQ(CallLogView::value<uint8_t>(records[3]), 1);

    // A null output makes no record.
    EXPECT_EQ(KexWaitForNextSampleClock(task, 0.5, nullptr, nullptr), 0);
    records = CallLogView::lastCall();
    ASSERT_EQ(records.size(), 6u);
    EXPECT_EQ(std::string(records[3].name), "extendedErrorInfoForKiv");
    EXPECT_EQ(records[3].index, 0u);
}

TEST_F(WaitTest, TheTimestampWaitRecordsTheEventsNameAndTheFourWords)
{
    CallLogView::offer();
    const uint64_t task = createTask("stamped");
    plugin().setOutput("waitForValidTimestamp", kPluginTime);
    OtAbsoluteTime time{};
    EXPECT_EQ(KexWaitForValidTimestamp(task, 12490, 2.0, &time, nullptr), 0);
    auto records = CallLogView::lastCall();
    CallLogView::expect(records, {
                                     {kKivParam, 0, "taskName", 1, 7, 79},
                                     {kKivParam, 1, "timestampEventStr", 1, 16, 79},
                                     {kKivParam, 2, "timeout", 8, 8, 19},
                                     {kKivEndParams, 3, "", 0, 0, 0},
                                     {kKivReturn, 0, "absoluteTime.t1", 4, 4, 3},
                                     {kKivReturn, 1, "absoluteTime.t2", 4, 4, 3},
                                     {kKivReturn, 2, "absoluteTime.t3", 4, 4, 3},
                                     {kKivReturn, 3, "absoluteTime.t4", 4, 4, 3},
                                     {kKivReturn, 4, "extendedErrorInfoForKiv", 1, 0, 79},
                                     {kKivFunctionReturn, 5, "", 4, 4, 23},
                                     {kKivEndReturns, 6, "", 0, 0, 0},
                                 });
    EXPECT_EQ(CallLogView::value<double>(records[2]), 2.0);
    EXPECT_EQ(CallLogView::value<uint32_t>(records[4]), 1u);
    EXPECT_EQ(CallLogView::value<uint32_t>(records[5]), 2u);
    EXPECT_EQ(CallLogView::value<uint32_t>(records[6]), 3u);
    EXPECT_EQ(CallLogView::value<int32_t>(records[7]), -4);

    const std::pair<int32_t, const char*> names[] = {
        {12490, "ReferenceTrigger"},
        {12491, "StartTrigger"},
        {14641, "ArmStartTrigger"},
        {16130, "FirstSample"},
        {12492, ""},
    };
    for (const auto& [event, name] : names) {
        SCOPED_TRACE(event);
        EXPECT_EQ(KexWaitForValidTimestamp(task, event, 2.0, nullptr, nullptr), 0);
        records = CallLogView::lastCall();
        ASSERT_EQ(records.size(), 7u);
        EXPECT_EQ(std::string(records[1].name), "timestampEventStr");
        EXPECT_EQ(records[1].byteCount, std::strlen(name));
        EXPECT_EQ(CallLogView::text(records[1]), name);
        EXPECT_EQ(std::string(records[4].name), "extendedErrorInfoForKiv");
    }
}

} // namespace
