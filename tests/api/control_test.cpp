// Controlling and aborting tasks through the exports: the actions that reach the plug-in, the
// host's pending events after a stop or an abort, the incoming status of the newer control, the
// extended error text of a task that is not done, and the hand-over to the sibling library of
// the values that neither the pool nor its failed tasks hold.

#include "callLogView.h"
#include "machineKeys.h"
#include "taskExports.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace {

using testsupport::CallLogView;

constexpr int32_t kInvalidTask = -200088;
constexpr int32_t kSoftwareFault = -50150;
constexpr int32_t kNotDone = 200052;
constexpr int32_t kOtherWarning = 200010;
constexpr int32_t kIncomingError = -200279;
constexpr int32_t kFeatureUnsupported = -52002;
constexpr uint64_t kForeignTask = 0xF0F0'0000'1234ULL;

enum Action : uint32_t {
    kStart = 0,
    kStop = 1,
    kVerify = 2,
    kCommit = 3,
    kReserve = 4,
    kUnreserve = 5,
    kAbort = 6,
    kTimingSourceStop = 7,
    kUnnamed = 8,
    kUnnamedToo = 9,
};

std::string pointerText(const void* pointer)
{
    char text[32];
    std::snprintf(text, sizeof text, "%p", pointer);
    return text;
}

// One control or abort export with the arguments that do not vary.
using ControlCall = std::function<int32_t(uint64_t task, OtString errorInfo)>;

class ControlTest : public testsupport::TaskExportTest {
protected:
    using TaskExportTest::TaskExportTest;

    // The plug-in's record with the address of the flush flag left out.
    std::vector<std::string> pluginCalls()
    {
        static const std::regex address("@[0-9a-f]+");
        std::vector<std::string> calls = plugin().calls();
        for (std::string& call : calls) call = std::regex_replace(call, address, "@");
        return calls;
    }

    // Makes the plug-in's control entry clear the flush flag.
    void clearFlushFlag()
    {
        using SetOutput = void (*)(const char*, const void*, uint32_t);
        auto* set = reinterpret_cast<SetOutput>(
            reinterpret_cast<void (*)()>(GetProcAddress(plugin().module(), "StandinPlugin_setOutput")));
        ASSERT_NE(set, nullptr);
        const uint8_t cleared = 0;
        set("controlTask", &cleared, 1);
    }
};

// ---- What reaches the plug-in ----

struct WiringCase {
    const char* name;
    ControlCall call;
    int32_t code;
    std::vector<std::string> pluginCalls;
    int64_t flushes; // of the host's pending events
};

void PrintTo(const WiringCase& c, std::ostream* out)
{
    *out << c.name;
}

class ControlWiring : public ControlTest, public testing::WithParamInterface<WiringCase> {};

TEST_P(ControlWiring, EachActionReachesThePlugin)
{
    const WiringCase& c = GetParam();
    const uint64_t task = createTask();
    OtString errorInfo = text("untouched");
    EXPECT_EQ(c.call(task, errorInfo), c.code);
    EXPECT_EQ(pluginCalls(), c.pluginCalls);
    EXPECT_EQ(host_.flushes(), c.flushes);
    if (c.flushes != 0) {
        EXPECT_EQ(host_.lastFlush().session, task);
    }
    EXPECT_EQ(holdsErrorText(errorInfo), c.code < 0);
    EXPECT_TRUE(sibling().calls().empty());
}

ControlCall control(uint32_t action)
{
    return [action](uint64_t task, OtString errorInfo) { return KexControl(task, action, errorInfo); };
}
ControlCall control1620(uint32_t action, int32_t incoming = 0)
{
    return [action, incoming](uint64_t task, OtString errorInfo) {
        return KexControl1620(task, action, incoming, errorInfo);
    };
}

INSTANTIATE_TEST_SUITE_P(
    Exports, ControlWiring,
    testing::Values(WiringCase{"Start", control(kStart), 0, {"controlTask(task1,0,@)"}, 0},
                    WiringCase{"Stop", control(kStop), 0, {"controlTask(task1,1,@)"}, 1},
                    WiringCase{"Verify", control(kVerify), 0, {"controlTask(task1,2,@)"}, 0},
                    WiringCase{"Commit", control(kCommit), 0, {"controlTask(task1,3,@)"}, 0},
                    WiringCase{"Reserve", control(kReserve), 0, {"controlTask(task1,4,@)"}, 0},
                    WiringCase{"Unreserve", control(kUnreserve), 0, {"controlTask(task1,5,@)"}, 1},
                    WiringCase{"AbortIsNoControlAction", control(kAbort), kSoftwareFault, {}, 0},
                    WiringCase{"TimingSourceStop", control(kTimingSourceStop), 0, {"controlTask(task1,7,@)"}, 1},
                    WiringCase{"Unnamed", control(kUnnamedToo), 0, {"controlTask(task1,9,@)"}, 0},
                    WiringCase{"Control1620Commit", control1620(kCommit), 0, {"controlTask(task1,3,@)"}, 0},
                    WiringCase{"Control1620Stop", control1620(kStop), 0, {"controlTask(task1,1,@)"}, 1},
                    WiringCase{"Control1620Aborts", control1620(kAbort), 0, {"abortTask(task1)"}, 1},
                    WiringCase{"Abort",
                               [](uint64_t task, OtString errorInfo) { return KexAbort(task, kCommit, errorInfo); },
                               0,
                               {"abortTask(task1)"},
                               1},
                    WiringCase{"AbortButton",
                               [](uint64_t task, OtString) { return KexAbortTaskFromOTAbortButton(task); }, 0,
                               std::vector<std::string>{"abortTask(task1)"}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct IncomingCase {
    uint32_t action;
    std::vector<std::string> pluginCalls;
};

void PrintTo(const IncomingCase& c, std::ostream* out)
{
    *out << "action " << c.action;
}

class IncomingError : public ControlTest, public testing::WithParamInterface<IncomingCase> {};

// Only the stops and the abort run after an incoming error; the export's own status stands.
TEST_P(IncomingError, LeavesOnlyTheStopsAndTheAbort)
{
    const uint64_t task = createTask();
    OtString errorInfo = text("untouched");
    EXPECT_EQ(KexControl1620(task, GetParam().action, kIncomingError, errorInfo), 0);
    EXPECT_EQ(pluginCalls(), GetParam().pluginCalls);
    EXPECT_EQ(textOf(errorInfo), "untouched");
}

INSTANTIATE_TEST_SUITE_P(
    Actions, IncomingError,
    testing::Values(IncomingCase{kStart, {}}, IncomingCase{kStop, {"controlTask(task1,1,@)"}},
                    IncomingCase{kVerify, {}}, IncomingCase{kCommit, {}}, IncomingCase{kReserve, {}},
                    IncomingCase{kUnreserve, {"controlTask(task1,5,@)"}}, IncomingCase{kAbort, {"abortTask(task1)"}},
                    IncomingCase{kTimingSourceStop, {"controlTask(task1,7,@)"}}, IncomingCase{kUnnamed, {}}),
    [](const auto& info) { return "Action" + std::to_string(info.param.action); });

// ---- The host's pending events ----

TEST_F(ControlTest, AStopThatThePluginAsksNotToFlushFlushesNothing)
{
    const uint64_t task = createTask();
    clearFlushFlag();
    EXPECT_EQ(KexControl(task, kStop, nullptr), 0);
    EXPECT_EQ(host_.flushes(), 0);
    // The abort has no flag: it flushes whenever the host can.
    EXPECT_EQ(KexAbort(task, kStop, nullptr), 0);
    EXPECT_EQ(host_.flushes(), 1);
}

class HostWithoutFlush : public ControlTest {
protected:
    HostWithoutFlush() : ControlTest("otrt_noflush.dll") {}
};

TEST_F(HostWithoutFlush, StopAndAbortAskForNoFlush)
{
    const uint64_t task = createTask();
    for (const ControlCall& call :
         {control(kStop), control1620(kAbort), ControlCall{[](uint64_t t, OtString e) { return KexAbort(t, 0, e); }}}) {
        OtString errorInfo = text("untouched");
        EXPECT_EQ(call(task, errorInfo), 0);
        EXPECT_EQ(textOf(errorInfo), "untouched");
    }
    EXPECT_EQ(pluginCalls(),
              (std::vector<std::string>{"controlTask(task1,1,@)", "abortTask(task1)", "abortTask(task1)"}));
}

// ---- Warnings and the extended error text ----

TEST_F(ControlTest, TheControlExportsAlsoReportATaskThatIsNotDone)
{
    const uint64_t task = createTask();
    plugin().fail("controlTask", kNotDone);
    plugin().fail("abortTask", kNotDone);
    OtString errorInfo = text("");
    EXPECT_EQ(KexControl(task, kStart, errorInfo), kNotDone);
    EXPECT_TRUE(holdsErrorText(errorInfo));
    errorInfo = text("");
    EXPECT_EQ(KexControl1620(task, kCommit, 0, errorInfo), kNotDone);
    EXPECT_TRUE(holdsErrorText(errorInfo));
    // The abort reports errors only.
    errorInfo = text("untouched");
    EXPECT_EQ(KexAbort(task, 0, errorInfo), kNotDone);
    EXPECT_EQ(textOf(errorInfo), "untouched");
    // Another warning is not reported.
    plugin().fail("controlTask", kOtherWarning);
    EXPECT_EQ(KexControl(task, kStart, errorInfo), kOtherWarning);
    EXPECT_EQ(textOf(errorInfo), "untouched");
}

// ---- Abort without the task's lock ----

class AbortDuringAWait : public ControlTest, public testing::WithParamInterface<const char*> {};

TEST_P(AbortDuringAWait, EndsTheWait)
{
    const uint64_t task = createTask();
    plugin().block("waitUntilTaskDone");
    int32_t waited = 1;
    std::thread waiter([&] { waited = KexWaitUntilDone(task, -1.0, nullptr); });
    ASSERT_TRUE(plugin().waitUntilBlocked());
    const std::string exportName = GetParam();
    EXPECT_EQ(exportName == "KexAbort" ? KexAbort(task, 0, nullptr) : KexControl1620(task, kAbort, 0, nullptr), 0);
    waiter.join();
    EXPECT_EQ(waited, 0);
    EXPECT_EQ(plugin().callsTo("abortTask"), std::vector<std::string>{"abortTask(task1)"});
}

INSTANTIATE_TEST_SUITE_P(Exports, AbortDuringAWait, testing::Values("KexAbort", "KexControl1620"),
                         [](const auto& info) { return std::string(info.param); });

// ---- The sibling library ----

struct ForeignCase {
    const char* name;
    ControlCall call;
    const char* entry;
    std::function<std::string(uint64_t task, OtString errorInfo)> siblingCall;
    bool takesErrorInfo = true;
};

void PrintTo(const ForeignCase& c, std::ostream* out)
{
    *out << c.name;
}

const ForeignCase kForeignCases[] = {
    {"Control", control(kVerify), "KexControl",
     [](uint64_t task, OtString errorInfo) {
         return "KexControl(" + std::to_string(task) + ",2," + pointerText(errorInfo) + ")";
     }},
    {"Control1620", control1620(kStop, kIncomingError), "KexControl1620",
     [](uint64_t task, OtString errorInfo) {
         return "KexControl1620(" + std::to_string(task) + ",1," + std::to_string(kIncomingError) + "," +
                pointerText(errorInfo) + ")";
     }},
    {"Abort", [](uint64_t task, OtString errorInfo) { return KexAbort(task, kReserve, errorInfo); }, "KexAbort",
     [](uint64_t task, OtString errorInfo) {
         return "KexAbort(" + std::to_string(task) + ",4," + pointerText(errorInfo) + ")";
     }},
    {"AbortButton", [](uint64_t task, OtString) { return KexAbortTaskFromOTAbortButton(task); },
     "KexAbortTaskFromOTAbortButton",
     [](uint64_t task, OtString) { return "KexAbortTaskFromOTAbortButton(" + std::to_string(task) + ")"; }, false},
};

class ForeignTask : public ControlTest, public testing::WithParamInterface<ForeignCase> {};

// The sibling's answer replaces the -200088 of a value that the pool does not hold.
TEST_P(ForeignTask, GoesToTheSiblingWithTheExportsOwnArguments)
{
    const ForeignCase& c = GetParam();
    createTask();
    sibling().setResult(c.entry, -201003);
    OtString errorInfo = text("");
    EXPECT_EQ(c.call(kForeignTask, errorInfo), -201003);
    EXPECT_EQ(sibling().calls(), std::vector<std::string>{c.siblingCall(kForeignTask, errorInfo)});
    EXPECT_TRUE(plugin().calls().empty());
}

// A -200088 of one of the library's own tasks stays with it: the plug-in's own, and the saved
// creation status of a task whose creation failed.
TEST_P(ForeignTask, IsNoTaskOfThePoolNorAFailedOne)
{
    const ForeignCase& c = GetParam();
    const uint64_t live = createTask();
    plugin().fail("controlTask", kInvalidTask);
    plugin().fail("abortTask", kInvalidTask);
    EXPECT_EQ(c.call(live, text("")), kInvalidTask);
    EXPECT_EQ(plugin().calls().size(), 1u);

    plugin().fail("createTask", kInvalidTask);
    OtString list = text("ch2");
    uint64_t failed = 0;
    ASSERT_EQ(KexAutoCreateSessionWithOTContext(&list, &failed, nullptr), 0);
    ASSERT_NE(failed, 0u);
    plugin().reset();
    EXPECT_EQ(c.call(failed, text("")), kInvalidTask);
    EXPECT_TRUE(plugin().calls().empty());
    EXPECT_TRUE(sibling().calls().empty());
}

// The plug-in's -200088 stays the task's own also when the task leaves the pool while the call
// runs: only a value that the lookup did not find goes to the sibling.
TEST_P(ForeignTask, IsNoTaskThatLeftThePoolDuringTheCall)
{
    const ForeignCase& c = GetParam();
    const uint64_t task = createTask();
    for (const char* entry : {"controlTask", "abortTask"}) {
        plugin().fail(entry, kInvalidTask);
        plugin().block(entry);
    }
    int32_t code = 0;
    std::thread calling([&] { code = c.call(task, nullptr); });
    const bool blocked = plugin().waitUntilBlocked();
    EXPECT_TRUE(blocked);
    if (blocked) {
        EXPECT_EQ(KexDestroyTask(task, nullptr), 0);
    }
    plugin().unblock();
    calling.join();
    EXPECT_EQ(code, kInvalidTask);
    EXPECT_TRUE(sibling().calls().empty());
    EXPECT_EQ(plugin().liveTasks(), 0);
}

INSTANTIATE_TEST_SUITE_P(Exports, ForeignTask, testing::ValuesIn(kForeignCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The bare sibling, which has no task export at all, in a shared directory of its own.
class BareSibling : public ControlTest {
protected:
    testsupport::MachineKeysReplaced keys_{"shared-sibling-bare"};
};

TEST_F(BareSibling, EachExportReportsThatTheSiblingLacksIt)
{
    for (const ForeignCase& c : kForeignCases) {
        SCOPED_TRACE(c.name);
        OtString errorInfo = text("");
        EXPECT_EQ(c.call(kForeignTask, errorInfo), kFeatureUnsupported);
        EXPECT_EQ(holdsErrorText(errorInfo), c.takesErrorInfo);
    }
}

TEST_F(ControlTest, ASiblingsWarningIsReturnedAndReportedAsTheExportsOwn)
{
    sibling().setResult("KexControl", kNotDone);
    OtString errorInfo = text("");
    EXPECT_EQ(KexControl(kForeignTask, kStart, errorInfo), kNotDone);
    EXPECT_TRUE(holdsErrorText(errorInfo));
}

// ---- The call log ----

struct RecordsCase {
    const char* name;
    ControlCall call;
    const char* apiName;
    std::vector<testsupport::ExpectedRecord> records;
    std::vector<std::string> texts; // of the input records after the task's name
};

void PrintTo(const RecordsCase& c, std::ostream* out)
{
    *out << c.name;
}

class ControlRecords : public ControlTest, public testing::WithParamInterface<RecordsCase> {};

TEST_P(ControlRecords, NameTheTaskAndTheActionThenTheReturns)
{
    const RecordsCase& c = GetParam();
    CallLogView::offer();
    const uint64_t task = createTask("Task1");
    EXPECT_EQ(c.call(task, text("")), 0);
    EXPECT_EQ(CallLogView::lastApiName(), c.apiName);
    const auto records = CallLogView::lastCall();
    CallLogView::expect(records, c.records);
    for (size_t i = 0; i < c.texts.size() && i + 1 < records.size(); ++i) {
        EXPECT_EQ(CallLogView::text(records[i]), c.texts[i]) << i;
    }
    if (c.records.size() > 2 && c.records[2].name == "incomingStatus") {
        EXPECT_EQ(CallLogView::value<int32_t>(records[2]), kIncomingError);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Exports, ControlRecords,
    testing::Values(RecordsCase{"Control",
                                control(kStop),
                                "KexControl",
                                {{kKivParam, 0, "taskName", 1, 5, 79},
                                 {kKivParam, 1, "controlMode", 1, 4, 79},
                                 {kKivEndParams, 2, "", 0, 0, 0},
                                 {kKivReturn, 0, "extendedErrorInfoForKiv", 1, 0, 79},
                                 {kKivFunctionReturn, 1, "", 4, 4, 23},
                                 {kKivEndReturns, 2, "", 0, 0, 0}},
                                {"Task1", "Stop"}},
                    RecordsCase{"ControlUnnamed",
                                control(kUnnamedToo),
                                "KexControl",
                                {{kKivParam, 0, "taskName", 1, 5, 79},
                                 {kKivParam, 1, "controlMode", 1, 0, 79},
                                 {kKivEndParams, 2, "", 0, 0, 0},
                                 {kKivReturn, 0, "extendedErrorInfoForKiv", 1, 0, 79},
                                 {kKivFunctionReturn, 1, "", 4, 4, 23},
                                 {kKivEndReturns, 2, "", 0, 0, 0}},
                                {"Task1", ""}},
                    RecordsCase{"Control1620",
                                control1620(kUnreserve, kIncomingError),
                                "KexControl",
                                {{kKivParam, 0, "taskName", 1, 5, 79},
                                 {kKivParam, 1, "controlMode", 1, 9, 79},
                                 {kKivParam, 2, "incomingStatus", 4, 4, 3},
                                 {kKivEndParams, 3, "", 0, 0, 0},
                                 {kKivReturn, 0, "extendedErrorInfoForKiv", 1, 0, 79},
                                 {kKivFunctionReturn, 1, "", 4, 4, 23},
                                 {kKivEndReturns, 2, "", 0, 0, 0}},
                                {"Task1", "Unreserve"}},
                    RecordsCase{"Abort",
                                [](uint64_t task, OtString errorInfo) { return KexAbort(task, kCommit, errorInfo); },
                                "KexAbort",
                                {{kKivParam, 0, "taskName", 1, 5, 79},
                                 {kKivParam, 1, "controlMode", 1, 6, 79},
                                 {kKivEndParams, 2, "", 0, 0, 0},
                                 {kKivReturn, 0, "extendedErrorInfoForKiv", 1, 0, 79},
                                 {kKivFunctionReturn, 1, "", 4, 4, 23},
                                 {kKivEndReturns, 2, "", 0, 0, 0}},
                                {"Task1", "Commit"}},
                    RecordsCase{"AbortButton",
                                [](uint64_t task, OtString) { return KexAbortTaskFromOTAbortButton(task); },
                                "KexAbortTaskFromOTAbortButton",
                                {{kKivEndParams, 0, "", 0, 0, 0},
                                 {kKivFunctionReturn, 0, "", 4, 4, 23},
                                 {kKivEndReturns, 1, "", 0, 0, 0}},
                                {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
