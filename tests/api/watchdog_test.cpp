// Watchdog timer tasks through the exports: creation for one device with its rollback, the
// control of the timer, the expiration states of the outputs, and what the call log records.

#include "callLogView.h"
#include "hostInputArrays.h"
#include "taskExports.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using testsupport::CallLogView;

constexpr int32_t kInvalidParameter = -52005;
constexpr int32_t kInvalidTask = -200088;
constexpr int32_t kDuplicateTask = -200089;
constexpr int32_t kMismatchedArraySizes = -200672;
constexpr int32_t kRegistrationRefused = -224504;
constexpr int32_t kPluginError = -201003;
constexpr int32_t kInvalidDevice = -200220;
constexpr uint64_t kUnknownTask = 0xDEAD0;

class WatchdogTest : public testsupport::TaskExportTest {
protected:
    static constexpr uintptr_t kFirstWatchdogRefnum = 0x9000;

    void TearDown() override
    {
        arrays_.disposeAll();
        TaskExportTest::TearDown();
    }

    uintptr_t nextRefnum() { return kFirstWatchdogRefnum + refnums_++; }

    // A watchdog timer task for Dev1 under a new refnum; its value. The plug-in's record starts
    // empty after it.
    uint64_t createWatchdogTask(std::string_view name = "wd")
    {
        const uintptr_t refnum = nextRefnum();
        OtString errorInfo = text("");
        EXPECT_EQ(KexCreateWatchdogTimerTask(refnum, text(name), text("Dev1"), 1, errorInfo), 0) << textOf(errorInfo);
        const uint64_t task = sessionOf(refnum);
        EXPECT_NE(task, 0u);
        plugin().reset();
        return task;
    }

    // Whether the pool holds a live task of the name: a second one of that name is refused.
    bool nameTaken(std::string_view name)
    {
        OtString errorInfo = text("");
        const int32_t code = KexCreateWatchdogTimerTask(0, text(name), text("Dev1"), 0, errorInfo);
        EXPECT_TRUE(code == 0 || code == kDuplicateTask) << code << " " << textOf(errorInfo);
        return code == kDuplicateTask;
    }

    std::string log() const { return testsupport::sessionLog(host_); }

    testsupport::HostInputArrays arrays_{host_};

private:
    uintptr_t refnums_ = 0;
};

TEST_F(WatchdogTest, CreationTrimsTheTextsAndRegistersTheTaskUnderItsRefnum)
{
    const uintptr_t refnum = nextRefnum();
    OtString errorInfo = text("untouched");
    EXPECT_EQ(KexCreateWatchdogTimerTask(refnum, text(" \twd\r\n"), text(" Dev1 "), 1, errorInfo), 0);
    EXPECT_EQ(textOf(errorInfo), "untouched");
    EXPECT_EQ(plugin().callsTo("createWatchdogTimerTask"),
              std::vector<std::string>{"createWatchdogTimerTask(ctx1,\"wd\",\"Dev1\")"});
    const uint64_t task = sessionOf(refnum);
    EXPECT_NE(task, 0u);
    // Under the trimmed name, the refnum and kind 2 (the host may destroy it).
    EXPECT_EQ(log().rfind("UDRegisterSesnKind4(wd|" + std::to_string(task) + "|ZUKex|Task|", 0), 0u) << log();
    EXPECT_NE(log().find("|" + std::to_string(refnum) + "|2|"), std::string::npos) << log();
    EXPECT_TRUE(nameTaken("WD"));
}

TEST_F(WatchdogTest, ABlankNameIsGeneratedAndANullRefnumRegistersNothing)
{
    for (const char* blank : {"", " \t\r\n\f\v"}) {
        SCOPED_TRACE(blank);
        plugin().reset();
        EXPECT_EQ(KexCreateWatchdogTimerTask(0, text(blank), text("Dev1"), 0, nullptr), 0);
        const auto created = plugin().callsTo("createWatchdogTimerTask");
        ASSERT_EQ(created.size(), 1u);
        EXPECT_EQ(created[0].rfind("createWatchdogTimerTask(ctx1,\"_unnamedTask<", 0), 0u) << created[0];
    }
    EXPECT_EQ(testsupport::liveSessions(host_), 0);
    EXPECT_EQ(log(), "");
    EXPECT_EQ(plugin().liveTasks(), 2);
}

TEST_F(WatchdogTest, ANameThatDiffersOnlyInCaseIsRefusedAndLeavesOnlyTheFirstTask)
{
    EXPECT_EQ(KexCreateWatchdogTimerTask(0, text("Guard"), text("Dev1"), 0, nullptr), 0);
    const uintptr_t refnum = nextRefnum();
    OtString errorInfo = text("");
    EXPECT_EQ(KexCreateWatchdogTimerTask(refnum, text("gUARD"), text("Dev1"), 1, errorInfo), kDuplicateTask);
    EXPECT_TRUE(holdsErrorText(errorInfo));
    EXPECT_EQ(sessionOf(refnum), 0u);
    EXPECT_EQ(log(), "");
    EXPECT_EQ(plugin().liveTasks(), 1);
}

// Whatever step of the creation fails, nothing of the task remains: no plug-in task, no host
// session, no pool entry (the name is free again).
TEST_F(WatchdogTest, AFailedCreationLeavesNothingBehind)
{
    struct Case {
        const char* name;
        const char* taskName;
        const char* device;
        std::function<void()> arrange;
        int32_t code;
    };
    const std::vector<Case> cases = {
        {"the plug-in refuses the task", "wd1", "Dev1", [&] { plugin().fail("createWatchdogTimerTask", kPluginError); },
         kPluginError},
        {"the host refuses the session", "wd2", "Dev1", [&] { testsupport::setRegistrationResult(host_, -1); },
         kRegistrationRefused},
        {"the storage holds no such device", "wd3", "Dev9", [] {}, kInvalidDevice},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t liveTasks = plugin().liveTasks();
        c.arrange();
        const uintptr_t refnum = nextRefnum();
        OtString errorInfo = text("");
        EXPECT_EQ(KexCreateWatchdogTimerTask(refnum, text(c.taskName), text(c.device), 1, errorInfo), c.code);
        EXPECT_TRUE(holdsErrorText(errorInfo));
        EXPECT_EQ(sessionOf(refnum), 0u);
        EXPECT_EQ(plugin().liveTasks(), liveTasks);
        plugin().reset();
        testsupport::setRegistrationResult(host_, 0);
        EXPECT_FALSE(nameTaken(c.taskName));
    }
}

TEST_F(WatchdogTest, TheNewerCreationSetsTheTimeoutThenTheDigitalExpirationStates)
{
    struct Case {
        const char* name;
        OtStringArray chans;
        OtArray states;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"two entries",
         arrays_.texts({"port0/line0:1", "port1/line3"}),
         arrays_.i32({1, 2}),
         {"createContext(\"\")", "createWatchdogTimerTask(ctx1,\"wd1\",\"Dev1\")",
          "setDeviceAttributeF64(task1,[],8617,2.5)",
          "setDeviceAttributeI32(task1,[\"port0/line0\",\"port0/line1\"],8615,1)",
          "setDeviceAttributeI32(task1,[\"port1/line3\"],8615,2)"}},
        {"null handles, empty arrays",
         nullptr,
         nullptr,
         {"createContext(\"\")", "createWatchdogTimerTask(ctx1,\"wd2\",\"Dev1\")",
          "setDeviceAttributeF64(task1,[],8617,2.5)"}},
    };
    int32_t made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plugin().reset();
        const uintptr_t refnum = nextRefnum();
        const std::string name = "wd" + std::to_string(++made);
        EXPECT_EQ(
            KexCreateWatchdogTimerTask1620(refnum, text(name), text("Dev1"), 1, 2.5, &c.chans, &c.states, nullptr), 0);
        EXPECT_EQ(plugin().calls(), c.lines);
        EXPECT_NE(sessionOf(refnum), 0u);
        EXPECT_TRUE(nameTaken(name));
    }
}

// A configuration that fails after the task was made, added and registered takes all of that
// back, and its first error is the result.
TEST_F(WatchdogTest, AFailedConfigurationUndoesTheNewerCreation)
{
    OtStringArrayBlock* noBlock = nullptr;
    struct Case {
        const char* name;
        const OtStringArray* chans;
        const OtArray* states;
        const char* failingEntry;
        int32_t code;
    };
    OtStringArray twoNames = arrays_.texts({"line0", "line1"});
    OtStringArray oneName = arrays_.texts({"line0"});
    OtStringArray missingBlock = &noBlock;
    OtArray threeStates = arrays_.i32({1, 2, 3});
    OtArray oneState = arrays_.i32({1});
    const std::vector<Case> cases = {
        {"two names, three states", &twoNames, &threeStates, nullptr, kMismatchedArraySizes},
        {"no names pointer", nullptr, &oneState, nullptr, kInvalidParameter},
        {"no states pointer", &oneName, nullptr, nullptr, kInvalidParameter},
        {"a names handle without its block", &missingBlock, &oneState, nullptr, kInvalidParameter},
        {"the plug-in refuses the timeout", &oneName, &oneState, "setDeviceAttributeF64", kPluginError},
        {"the plug-in refuses a state", &oneName, &oneState, "setDeviceAttributeI32", kPluginError},
    };
    int32_t made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plugin().reset();
        if (c.failingEntry != nullptr) plugin().fail(c.failingEntry, kPluginError);
        const int32_t liveTasks = plugin().liveTasks();
        const uintptr_t refnum = nextRefnum();
        const std::string name = "wd" + std::to_string(++made);
        OtString errorInfo = text("");
        EXPECT_EQ(
            KexCreateWatchdogTimerTask1620(refnum, text(name), text("Dev1"), 1, 2.5, c.chans, c.states, errorInfo),
            c.code);
        EXPECT_TRUE(holdsErrorText(errorInfo));
        EXPECT_EQ(plugin().callsTo("setDeviceAttributeF64").size(), 1u);
        EXPECT_EQ(sessionOf(refnum), 0u);
        EXPECT_NE(log().find("UDUnregisterSesn(" + std::to_string(refnum) + ")"), std::string::npos) << log();
        EXPECT_EQ(plugin().liveTasks(), liveTasks);
        plugin().reset();
        EXPECT_FALSE(nameTaken(name));
    }
}

// The exports on a task, each with the plug-in lines it makes, written out by hand.
TEST_F(WatchdogTest, EachTaskExportReachesItsPluginEntry)
{
    const uint64_t task = createWatchdogTask();
    OtStringArray aoChans = arrays_.texts({"ao0", "ao1:2"});
    OtArray aoValues = arrays_.f64({1.5, -2});
    OtArray aoStates = arrays_.i32({10, 11});
    OtStringArray coChans = arrays_.texts({"ctr0"});
    OtArray coStates = arrays_.i32({3});
    OtStringArray doChans = arrays_.texts({"port0/line0:1"});
    OtArray doStates = arrays_.i32({4});
    OtStringArray noChans = nullptr;
    OtArray noStates = nullptr;
    struct Case {
        const char* name;
        std::function<int32_t()> call;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"reset the timer", [&] { return KexWatchdogControl(task, 0, nullptr); }, {"controlWatchdogTask(task1,0)"}},
        {"an action without a name",
         [&] { return KexWatchdogControl(task, 7, nullptr); },
         {"controlWatchdogTask(task1,7)"}},
        {"1620: reset the timer",
         [&] { return KexWatchdogControl1620(task, 0, 0, nullptr); },
         {"controlWatchdogTask(task1,0)"}},
        {"1620: reset after a warning",
         [&] { return KexWatchdogControl1620(task, 0, 1, nullptr); },
         {"controlWatchdogTask(task1,0)"}},
        {"1620: reset after an error", [&] { return KexWatchdogControl1620(task, 0, -1, nullptr); }, {}},
        {"1620: clear the expiration after an error",
         [&] { return KexWatchdogControl1620(task, 1, -1, nullptr); },
         {"controlWatchdogTask(task1,1)"}},
        {"analog outputs",
         [&] { return KexCfgWatchdogAOExpirStates(task, &aoChans, &aoValues, &aoStates, nullptr); },
         {"setDeviceAttributeI32(task1,[\"ao0\"],12382,10)", "setDeviceAttributeF64(task1,[\"ao0\"],12383,1.5)",
          "setDeviceAttributeI32(task1,[\"ao1\",\"ao2\"],12382,11)",
          "setDeviceAttributeF64(task1,[\"ao1\",\"ao2\"],12383,-2)"}},
        {"counter outputs",
         [&] { return KexCfgWatchdogCOExpirStates(task, &coChans, &coStates, nullptr); },
         {"setDeviceAttributeI32(task1,[\"ctr0\"],12384,3)"}},
        {"digital outputs",
         [&] { return KexCfgWatchdogDOExpirStates(task, &doChans, &doStates, nullptr); },
         {"setDeviceAttributeI32(task1,[\"port0/line0\",\"port0/line1\"],8615,4)"}},
        {"empty arrays", [&] { return KexCfgWatchdogDOExpirStates(task, &noChans, &noStates, nullptr); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plugin().reset();
        EXPECT_EQ(c.call(), 0);
        EXPECT_EQ(plugin().calls(), c.lines);
    }
}

// Inputs that are refused before the plug-in: an unknown task (whatever the incoming status
// holds, and with no hand-over to the sibling), and arrays that cannot be read.
TEST_F(WatchdogTest, RefusedInputsReachNoPluginAndAreReported)
{
    const uint64_t task = createWatchdogTask();
    OtStringArrayBlock* noBlock = nullptr;
    OtStringArray twoChans = arrays_.texts({"ao0", "ao1"});
    OtStringArray threeChans = arrays_.texts({"ao0", "ao1", "ao2"});
    OtStringArray missingBlock = &noBlock;
    OtArray twoStates = arrays_.i32({1, 2});
    OtArray threeValues = arrays_.f64({1, 2, 3});
    OtArray negativeCount = arrays_.counted<OtArray>(-1);
    struct Case {
        const char* name;
        std::function<int32_t(OtString)> call;
        int32_t code;
    };
    const std::vector<Case> cases = {
        {"control of an unknown task", [&](OtString e) { return KexWatchdogControl(kUnknownTask, 0, e); },
         kInvalidTask},
        {"1620 control of an unknown task after an error",
         [&](OtString e) { return KexWatchdogControl1620(kUnknownTask, 0, -1, e); }, kInvalidTask},
        {"states of an unknown task",
         [&](OtString e) { return KexCfgWatchdogCOExpirStates(kUnknownTask, &twoChans, &twoStates, e); }, kInvalidTask},
        {"no names pointer", [&](OtString e) { return KexCfgWatchdogDOExpirStates(task, nullptr, &twoStates, e); },
         kInvalidParameter},
        {"a names handle without its block",
         [&](OtString e) { return KexCfgWatchdogCOExpirStates(task, &missingBlock, &twoStates, e); },
         kInvalidParameter},
        {"a negative count",
         [&](OtString e) { return KexCfgWatchdogDOExpirStates(task, &twoChans, &negativeCount, e); },
         kInvalidParameter},
        {"no values pointer",
         [&](OtString e) { return KexCfgWatchdogAOExpirStates(task, &twoChans, nullptr, &twoStates, e); },
         kInvalidParameter},
        {"three names and values, two states",
         [&](OtString e) { return KexCfgWatchdogAOExpirStates(task, &threeChans, &threeValues, &twoStates, e); },
         kMismatchedArraySizes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sibling().reset();
        OtString errorInfo = text("");
        EXPECT_EQ(c.call(errorInfo), c.code);
        EXPECT_TRUE(holdsErrorText(errorInfo));
        EXPECT_EQ(plugin().calls(), std::vector<std::string>{});
        EXPECT_EQ(sibling().calls(), std::vector<std::string>{});
    }
}

TEST_F(WatchdogTest, ThePluginsAnswerToTheControlIsReturned)
{
    const uint64_t task = createWatchdogTask();
    plugin().fail("controlWatchdogTask", kPluginError);
    OtString errorInfo = text("");
    EXPECT_EQ(KexWatchdogControl1620(task, 1, -1, errorInfo), kPluginError);
    EXPECT_TRUE(holdsErrorText(errorInfo));
    plugin().fail("controlWatchdogTask", 1);
    errorInfo = text("untouched");
    EXPECT_EQ(KexWatchdogControl(task, 0, errorInfo), 1);
    EXPECT_EQ(textOf(errorInfo), "untouched");
}

TEST_F(WatchdogTest, TheCreationIsRecordedWithTheTextsAsTheHostPassedThem)
{
    CallLogView::offer();
    const uintptr_t refnum = nextRefnum();
    EXPECT_EQ(KexCreateWatchdogTimerTask(refnum, text(" wd "), text("Dev1"), 1, nullptr), 0);
    EXPECT_EQ(CallLogView::lastApiName(), "KexCreateWatchdogTimerTask");
    const auto records = CallLogView::lastCall();
    CallLogView::expect(records, {
                                     {kKivParam, 0, "taskRefObjPtr", 8, 8, 15},
                                     {kKivParam, 1, "taskName", 1, 4, 79},
                                     {kKivParam, 2, "device", 1, 4, 79},
                                     {kKivParam, 3, "autoCleanup", 1, 1, 21},
                                     {kKivEndParams, 4, "", 0, 0, 0},
                                     {kKivReturn, 0, "extendedErrorInfoForKiv", 1, 0, 79},
                                     {kKivFunctionReturn, 1, "", 4, 4, 23},
                                     {kKivEndReturns, 2, "", 0, 0, 0},
                                 });
    EXPECT_EQ(CallLogView::value<uintptr_t>(records[0]), refnum);
    EXPECT_EQ(CallLogView::text(records[1]), " wd ");
    EXPECT_EQ(CallLogView::text(records[2]), "Dev1");
    EXPECT_EQ(CallLogView::value<uint8_t>(records[3]), 1);
    EXPECT_EQ(records[6].flag, 1);
}

// Six names, one of them a missing handle, and nine states: the sizes in full, the first five
// names and the first eight states.
TEST_F(WatchdogTest, TheNewerCreationRecordsThePartsOfItsArrays)
{
    CallLogView::offer();
    OtStringArray chans = arrays_.texts({"l0", "l1", nullptr, "l3", "l4", "l5"});
    OtArray states = arrays_.i32({1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_EQ(KexCreateWatchdogTimerTask1620(0, text("wd"), text("Dev1"), 1, 0.5, &chans, &states, nullptr),
              kMismatchedArraySizes);
    EXPECT_EQ(CallLogView::lastApiName(), "KexCreateWatchdogTimerTask");
    const auto records = CallLogView::lastCall();
    ASSERT_EQ(records.size(), 17u);
    CallLogView::expect(records, {
                                     {kKivParam, 0, "taskRefObjPtr", 8, 8, 15},
                                     {kKivParam, 1, "taskName", 1, 2, 79},
                                     {kKivParam, 2, "device", 1, 4, 79},
                                     {kKivParam, 3, "autoCleanup", 4, 4, 21},
                                     {kKivParam, 4, "timeout", 8, 8, 81},
                                     {kKivParam, 5, "doExpirChans.size", 4, 4, 3},
                                     {kKivParam, 6, "doExpirChans[0]", 1, 2, 79},
                                     {kKivParam, 7, "doExpirChans[1]", 1, 2, 79},
                                     {kKivParam, 8, "doExpirChans[2]", 1, 0, 79},
                                     {kKivParam, 9, "doExpirChans[3]", 1, 2, 79},
                                     {kKivParam, 10, "doExpirChans[4]", 1, 2, 79},
                                     {kKivParam, 11, "doExpirStates.size", 4, 4, 3},
                                     {kKivParam, 12, "doExpirStates", 4, 32, 4},
                                     {kKivEndParams, 13, "", 0, 0, 0},
                                     {kKivReturn, 0, "extendedErrorInfoForKiv", 1, records[14].byteCount, 79},
                                     {kKivFunctionReturn, 1, "", 4, 4, 23},
                                     {kKivEndReturns, 2, "", 0, 0, 0},
                                 });
    EXPECT_EQ(CallLogView::value<int32_t>(records[3]), 1);
    EXPECT_EQ(CallLogView::value<double>(records[4]), 0.5);
    EXPECT_EQ(CallLogView::value<int32_t>(records[5]), 6);
    EXPECT_EQ(CallLogView::text(records[10]), "l4");
    EXPECT_EQ(CallLogView::value<int32_t>(records[11]), 9);
    EXPECT_EQ(CallLogView::value<int32_t>(records[12], 0), 1);
    EXPECT_EQ(CallLogView::value<int32_t>(records[12], 28), 8);
    EXPECT_EQ(CallLogView::text(records[14]).rfind("<append>", 0), 0u);
    EXPECT_EQ(CallLogView::value<int32_t>(records[15]), kMismatchedArraySizes);
}

TEST_F(WatchdogTest, TheControlsRecordTheActionByItsName)
{
    CallLogView::offer();
    const uint64_t task = createWatchdogTask("dog");
    struct Case {
        const char* name;
        std::function<int32_t()> call;
        std::string action;
        std::vector<testsupport::ExpectedRecord> params;
    };
    const std::vector<Case> cases = {
        {"KexWatchdogControl",
         [&] { return KexWatchdogControl(task, 1, nullptr); },
         "ClearExpiration",
         {{kKivParam, 0, "taskName", 1, 3, 79},
          {kKivParam, 1, "watchdogAction", 1, 15, 79},
          {kKivEndParams, 2, "", 0, 0, 0}}},
        {"KexWatchdogControl1620",
         [&] { return KexWatchdogControl1620(task, 7, -3, nullptr); },
         "",
         {{kKivParam, 0, "taskName", 1, 3, 79},
          {kKivParam, 1, "watchdogAction", 1, 0, 79},
          {kKivParam, 2, "incomingStatus", 4, 4, 3},
          {kKivEndParams, 3, "", 0, 0, 0}}},
        {"ResetTimer of an unknown task",
         [&] { return KexWatchdogControl(kUnknownTask, 0, nullptr); },
         "ResetTimer",
         {{kKivParam, 0, "watchdogAction", 1, 10, 79}, {kKivEndParams, 1, "", 0, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.call();
        EXPECT_EQ(CallLogView::lastApiName(), "KexWatchdogControl");
        auto records = CallLogView::lastCall();
        ASSERT_EQ(records.size(), c.params.size() + 3);
        records.resize(c.params.size());
        CallLogView::expect(records, c.params);
        const size_t action = c.params.size() == 2 ? 0 : 1;
        EXPECT_EQ(CallLogView::text(records[action]), c.action);
        if (action == 1) {
            EXPECT_EQ(CallLogView::text(records[0]), "dog");
        }
    }
}

// The analog export with every array; a missing handle, and a task the pool does not hold, leave
// their records out and the later ones move up.
TEST_F(WatchdogTest, TheExpirationStatesAreRecordedArrayByArray)
{
    CallLogView::offer();
    const uint64_t task = createWatchdogTask("dog");
    OtStringArray chans = arrays_.texts({"ao0", "ao1"});
    OtArray values = arrays_.f64({0.25, -1});
    OtArray states = arrays_.i32({5, 6});
    EXPECT_EQ(KexCfgWatchdogAOExpirStates(task, &chans, &values, &states, nullptr), 0);
    EXPECT_EQ(CallLogView::lastApiName(), "KexCfgWatchdogAOExpirStates");
    auto records = CallLogView::lastCall();
    CallLogView::expect(records, {
                                     {kKivParam, 0, "taskName", 1, 3, 79},
                                     {kKivParam, 1, "aoExpirChans.size", 4, 4, 3},
                                     {kKivParam, 2, "aoExpirChans[0]", 1, 3, 79},
                                     {kKivParam, 3, "aoExpirChans[1]", 1, 3, 79},
                                     {kKivParam, 4, "aoExpirValues.size", 4, 4, 3},
                                     {kKivParam, 5, "aoExpirValues", 8, 16, 20},
                                     {kKivParam, 6, "aoExpirStates.size", 4, 4, 3},
                                     {kKivParam, 7, "aoExpirStates", 4, 8, 4},
                                     {kKivEndParams, 8, "", 0, 0, 0},
                                     {kKivReturn, 0, "extendedErrorInfoForKiv", 1, 0, 79},
                                     {kKivFunctionReturn, 1, "", 4, 4, 23},
                                     {kKivEndReturns, 2, "", 0, 0, 0},
                                 });
    EXPECT_EQ(CallLogView::text(records[3]), "ao1");
    EXPECT_EQ(CallLogView::value<double>(records[5], 8), -1);
    EXPECT_EQ(CallLogView::value<int32_t>(records[7], 4), 6);

    OtStringArray noChans = nullptr;
    EXPECT_EQ(KexCfgWatchdogDOExpirStates(kUnknownTask, &noChans, &states, nullptr), kInvalidTask);
    EXPECT_EQ(CallLogView::lastApiName(), "KexCfgWatchdogDOExpirStates");
    records = CallLogView::lastCall();
    ASSERT_EQ(records.size(), 6u);
    records.resize(3);
    CallLogView::expect(records, {
                                     {kKivParam, 0, "doExpirStates.size", 4, 4, 3},
                                     {kKivParam, 1, "doExpirStates", 4, 8, 4},
                                     {kKivEndParams, 2, "", 0, 0, 0},
                                 });
}

} // namespace
