// Destroying tasks through the exports, also as the host's automatic session callback: the abort
// or not, the end of the host's session, the hand-over of task values that the library does not
// hold to the sibling library, the pool's lock while a task ends, and what the call log records.

#include "callLogView.h"
#include "taskLife.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace {

using testsupport::CallLogView;
using namespace testsupport::tasklife;

constexpr int32_t kTaskUnregistration = -224505;
constexpr uint32_t kStop = 1;

TEST_F(TaskLifeTest, KexDestroyTaskNeitherAbortsNorEndsTheSession)
{
    const uint64_t task = createUnder(kRefnum);
    OtString errorInfo = text("untouched");
    EXPECT_EQ(KexDestroyTask(task, errorInfo), 0);
    EXPECT_EQ(textOf(errorInfo), "untouched");
    EXPECT_EQ(plugin().calls(), (std::vector<std::string>{"destroyTask(task1)", "destroyContext(ctx1)"}));
    EXPECT_EQ(sessionCalls(), std::vector<std::string>{registration("Task1", task, kRefnum, 3)});
    EXPECT_EQ(sessionOf(kRefnum), task);
    EXPECT_TRUE(sibling().calls().empty());
}

// Once the pool no longer holds the value, the sibling answers for it.
TEST_F(TaskLifeTest, KexDestroyTaskOfAValueThePoolDoesNotHoldGoesToTheSibling)
{
    const uint64_t task = createUnder(kRefnum);
    ASSERT_EQ(KexDestroyTask(task, nullptr), 0);
    sibling().setResult("KexDestroyTask", -201003);
    OtString errorInfo = text("");
    EXPECT_EQ(KexDestroyTask(task, errorInfo), -201003);
    EXPECT_TRUE(holdsErrorText(errorInfo));
    EXPECT_EQ(sibling().calls(),
              std::vector<std::string>{"KexDestroyTask(" + std::to_string(task) + "," + pointerText(errorInfo) + ")"});
    // A null task value is nobody's.
    EXPECT_EQ(KexDestroyTask(0, nullptr), 0);
    EXPECT_EQ(KexAutoDestroyTask(0), 0);
    EXPECT_EQ(sibling().calls().size(), 1u);
}

TEST_F(TaskLifeTest, ATaskWhoseCreationFailedIsDestroyedAsAnyOther)
{
    for (auto destroy : {+[](uint64_t task) { return KexDestroyTask(task, nullptr); }, &KexAutoDestroyTask}) {
        const uint64_t task = failedTask();
        EXPECT_EQ(destroy(task), 0);
        // Gone: the value is now the sibling's.
        EXPECT_EQ(KexDestroyTask(task, nullptr), 0);
        ASSERT_EQ(sibling().calls().size(), 1u);
        sibling().reset();
    }
}

TEST_F(TaskLifeTest, KexDestroyTask110EndsTheSessionAndRemovesTheTaskWithoutAborting)
{
    const uint64_t task = createUnder(kRefnum);
    OtString errorInfo = text("untouched");
    EXPECT_EQ(KexDestroyTask110(kRefnum, errorInfo), 0);
    EXPECT_EQ(textOf(errorInfo), "untouched");
    EXPECT_EQ(plugin().calls(), (std::vector<std::string>{"destroyTask(task1)", "destroyContext(ctx1)"}));
    EXPECT_EQ(sessionCalls(),
              (std::vector<std::string>{registration("Task1", task, kRefnum, 3), unregistration(kRefnum)}));
    EXPECT_EQ(sessionOf(kRefnum), 0u);
    EXPECT_TRUE(sibling().calls().empty());
}

TEST_F(TaskLifeTest, KexDestroyTask110OfARefnumWithoutASessionIsRefused)
{
    OtString errorInfo = text("");
    EXPECT_EQ(KexDestroyTask110(kRefnum, errorInfo), kTaskUnregistration);
    EXPECT_TRUE(holdsErrorText(errorInfo));
    EXPECT_EQ(sessionCalls(), std::vector<std::string>{});
    EXPECT_TRUE(sibling().calls().empty());
}

// A session that the host holds under the task value 0 is nobody's task: nothing is ended.
TEST_F(TaskLifeTest, KexDestroyTask110OfASessionOfValueZeroDoesNothing)
{
    using Register =
        int32_t(OtString, uint64_t, OtString, OtString, uintptr_t, int32_t, OtString, int32_t, OtString, OtString);
    ASSERT_EQ(
        host_.entry<Register>("UDRegisterSesn")(nullptr, 0, nullptr, nullptr, kRefnum, 3, nullptr, 1, nullptr, nullptr),
        0);
    OtString errorInfo = text("untouched");
    EXPECT_EQ(KexDestroyTask110(kRefnum, errorInfo), 0);
    EXPECT_EQ(textOf(errorInfo), "untouched");
    EXPECT_EQ(sessionCalls().size(), 1u);
    EXPECT_TRUE(sibling().calls().empty());
    host_.entry<int32_t(uintptr_t)>("UDUnregisterSesn")(kRefnum);
}

// The host still holds the session of a task that the pool no longer holds.
TEST_F(TaskLifeTest, KexDestroyTask110OfAForeignSessionEndsItAndGoesToTheSibling)
{
    const uint64_t task = createUnder(kRefnum);
    ASSERT_EQ(KexDestroyTask(task, nullptr), 0);
    sibling().setResult("KexDestroyTask110", 200011);
    OtString errorInfo = text("untouched");
    EXPECT_EQ(KexDestroyTask110(kRefnum, errorInfo), 200011);
    EXPECT_EQ(textOf(errorInfo), "untouched");
    EXPECT_EQ(sessionCalls().back(), unregistration(kRefnum));
    EXPECT_EQ(sibling().calls(), std::vector<std::string>{"KexDestroyTask110(" + std::to_string(kRefnum) + "," +
                                                          pointerText(errorInfo) + ")"});
}

TEST_F(TaskLifeTest, ARefusedEndOfTheSessionIsReportedAndTheTaskStillGoes)
{
    createUnder(kRefnum);
    testsupport::setUnregistrationResult(host_, kHostRefuses);
    OtString errorInfo = text("");
    EXPECT_EQ(KexDestroyTask110(kRefnum, errorInfo), kTaskUnregistration);
    EXPECT_TRUE(holdsErrorText(errorInfo));
    EXPECT_EQ(plugin().callsTo("destroyTask"), std::vector<std::string>{"destroyTask(task1)"});
    EXPECT_TRUE(sibling().calls().empty());
}

// The host may call back into the library while it ends a session: no lock of the library is
// held across that call.
TEST_F(TaskLifeTest, TheHostMayCallBackWhileItEndsTheSession)
{
    struct Callback {
        uint64_t task;
        int32_t result = 1;
    } callback{createUnder(kRefnum)};
    auto onUnregister = host_.entry<void(void (*)(void*, uintptr_t), void*)>("StandinOnUnregister");
    onUnregister(
        [](void* context, uintptr_t) {
            auto* c = static_cast<Callback*>(context);
            c->result = KexControl(c->task, kStop, nullptr);
        },
        &callback);
    EXPECT_EQ(KexDestroyTask110(kRefnum, nullptr), 0);
    onUnregister(nullptr, nullptr);
    EXPECT_EQ(callback.result, 0);
    const std::vector<std::string> calls = plugin().calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].rfind("controlTask(task1,1,@", 0), 0u) << calls[0];
    EXPECT_EQ(calls[1], "destroyTask(task1)");
}

// While the plug-in destroys one task, the pool serves the others, whichever export ends it.
TEST_F(TaskLifeTest, ATaskEndsOutsideThePoolsLock)
{
    struct Destroy {
        const char* name;
        std::function<int32_t(uint64_t task, uintptr_t refnum)> call;
    };
    const Destroy destroys[] = {
        {"KexDestroyTask", [](uint64_t task, uintptr_t) { return KexDestroyTask(task, nullptr); }},
        {"KexDestroyTask110", [](uint64_t, uintptr_t refnum) { return KexDestroyTask110(refnum, nullptr); }},
        {"KexAutoDestroyTask", [](uint64_t task, uintptr_t) { return KexAutoDestroyTask(task); }},
    };
    const uint64_t other = createUnder(kRefnum, "Other");
    uintptr_t refnum = kFirstRefnum;
    for (const Destroy& destroy : destroys) {
        SCOPED_TRACE(destroy.name);
        ++refnum;
        const uint64_t ending = createUnder(refnum, "Ending");
        plugin().block("destroyTask");
        std::thread destroying([&] { EXPECT_EQ(destroy.call(ending, refnum), 0); });
        const bool blocked = plugin().waitUntilBlocked();
        EXPECT_TRUE(blocked);
        auto control = std::async(std::launch::async, [&] { return KexControl(other, kStart, nullptr); });
        const bool served = control.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        plugin().unblock();
        destroying.join();
        EXPECT_TRUE(served);
        EXPECT_EQ(control.get(), 0);
        EXPECT_EQ(plugin().liveTasks(), 1);
    }
}

TEST_F(TaskLifeTest, KexAutoDestroyTaskAbortsThenRemoves)
{
    const uint64_t task = createUnder(kRefnum);
    EXPECT_EQ(KexAutoDestroyTask(task), 0);
    EXPECT_EQ(plugin().calls(),
              (std::vector<std::string>{"abortTask(task1)", "destroyTask(task1)", "destroyContext(ctx1)"}));
    // The host ends the session itself.
    EXPECT_EQ(sessionCalls().size(), 1u);
    EXPECT_TRUE(sibling().calls().empty());
}

TEST_F(TaskLifeTest, KexAutoDestroyTaskRemovesAlsoWhenTheAbortFails)
{
    const uint64_t task = createUnder(kRefnum);
    plugin().fail("abortTask", -200010);
    EXPECT_EQ(KexAutoDestroyTask(task), -200010);
    EXPECT_EQ(plugin().callsTo("destroyTask"), std::vector<std::string>{"destroyTask(task1)"});
}

// The abort does not wait for the task's lock, which the blocked wait holds.
TEST_F(TaskLifeTest, KexAutoDestroyTaskEndsAWaitThatBlocks)
{
    const uint64_t task = createUnder(kRefnum);
    plugin().block("waitUntilTaskDone");
    int32_t waited = 1;
    std::thread waiter([&] { waited = KexWaitUntilDone(task, -1.0, nullptr); });
    ASSERT_TRUE(plugin().waitUntilBlocked());
    EXPECT_EQ(KexAutoDestroyTask(task), 0);
    waiter.join();
    EXPECT_EQ(waited, 0);
    EXPECT_EQ(plugin().calls(), (std::vector<std::string>{"waitUntilTaskDone(task1,-1)", "abortTask(task1)",
                                                          "destroyTask(task1)", "destroyContext(ctx1)"}));
}

TEST_F(TaskLifeTest, KexAutoDestroyTaskOfAValueThePoolDoesNotHoldGoesToTheSibling)
{
    sibling().setResult("KexAutoDestroyTask", -201003);
    EXPECT_EQ(KexAutoDestroyTask(kForeignTask), -201003);
    EXPECT_EQ(sibling().calls(), std::vector<std::string>{"KexAutoDestroyTask(" + std::to_string(kForeignTask) + ")"});
}

TEST_F(TaskLifeTest, TheDestroyCallsAreRecorded)
{
    CallLogView::offer();
    createUnder(kRefnum);
    EXPECT_EQ(KexDestroyTask110(kRefnum, nullptr), 0);
    EXPECT_EQ(CallLogView::lastApiName(), "KexDestroyTask110");
    auto records = CallLogView::lastCall();
    CallLogView::expect(records, {
                                     {kKivParam, 0, "taskName", 1, 5, 79},
                                     {kKivEndParams, 1, "", 0, 0, 0},
                                     {kKivReturn, 0, "extendedErrorInfoForKiv", 1, 0, 79},
                                     {kKivFunctionReturn, 1, "", 4, 4, 23},
                                     {kKivEndReturns, 2, "", 0, 0, 0},
                                 });
    EXPECT_EQ(CallLogView::text(records[0]), "Task1");

    EXPECT_EQ(KexDestroyTask(kForeignTask, nullptr), 0);
    EXPECT_EQ(CallLogView::lastApiName(), "KexDestroyTask");
    CallLogView::expect(CallLogView::lastCall(), {
                                                     {kKivEndParams, 0, "", 0, 0, 0},
                                                     {kKivReturn, 0, "extendedErrorInfoForKiv", 1, 0, 79},
                                                     {kKivFunctionReturn, 1, "", 4, 4, 23},
                                                     {kKivEndReturns, 2, "", 0, 0, 0},
                                                 });

    const uint64_t second = createUnder(kFirstRefnum, "Task2");
    EXPECT_EQ(KexAutoDestroyTask(second), 0);
    EXPECT_EQ(CallLogView::lastApiName(), "KexAutoDestroyTask");
    records = CallLogView::lastCall();
    CallLogView::expect(records, {
                                     {kKivParam, 0, "taskName", 1, 5, 79},
                                     {kKivEndParams, 1, "", 0, 0, 0},
                                     {kKivFunctionReturn, 0, "", 4, 4, 23},
                                     {kKivEndReturns, 1, "", 0, 0, 0},
                                 });
    EXPECT_EQ(CallLogView::text(records[0]), "Task2");
}

} // namespace
