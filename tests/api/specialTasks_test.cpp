// Tasks of special kinds through the exports: dummy and assistant tasks, tasks from configuration
// text and switch scan-list tasks reach the plug-in with their kind, context and texts, register
// with the host as asked, and leave nothing behind when they fail.

#include "callLogView.h"
#include "taskExports.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using testsupport::CallLogView;
using testsupport::ExpectedRecord;
using testsupport::PluginStandin;

constexpr int32_t kDuplicateTask = -200089;
constexpr int32_t kNameStartsWithUnderscore = -200555;
constexpr int32_t kRegistrationRefused = -224504;
constexpr int32_t kIllegalNumberOfTasks = -224514;
constexpr int32_t kPluginError = -200220;
constexpr int32_t kNoError = 0;
constexpr const char* kSwitchPlugin = "zumivraPAL";
constexpr const char* kRemote = "Remote1";
constexpr const char* kLocal = "127.0.0.1";
constexpr uint32_t kApplication = 42;
constexpr uint64_t kUntouched = 0x5A5A5A5A;
// One task with one channel on Dev1, as the saving calls write it.
constexpr const char* kConfiguration = "task T1\nchannel c1 Dev1";
// The host's session kinds as its log shows them: destroyed with the refnum, or by the program.
constexpr const char* kAutoCleanup = "2";
constexpr const char* kManual = "3";

class SpecialTaskTest : public testsupport::TaskExportTest {
public:
    // For the calls of the case tables.
    using TaskExportTest::text;
    uint64_t taskOutput = 0;

protected:
    static constexpr uintptr_t kRefnum = 0x9100;

    void SetUp() override
    {
        TaskExportTest::SetUp();
        // A global channel and, in the remote target's configuration, a saved task whose names
        // are not plain ASCII.
        storage_.addChannel("", "", "c\xC3\xA9", "Dev1");
        storage_.addClass(kRemote, "RecClass", kPlugin, 0);
        storage_.addDevice(kRemote, "Dev1", "RecClass", 0);
        storage_.addChannel(kRemote, "", "ch1", "Dev1");
        storage_.addTask(kRemote, "Saved\xE9", "c1");
        storage_.addChannel(kRemote, "Saved\xE9", "c1", "Dev1");
        // Configuration text names its devices; their plug-ins come from the local configuration.
        storage_.addClass(kLocal, "RecClass", kPlugin, 0);
        storage_.addDevice(kLocal, "Dev1", "RecClass", 0);
    }

    // The name and kind under which the host registered the refnum's session, "" for none.
    std::string registrationOf(uintptr_t refnum) const
    {
        const std::string log = testsupport::sessionLog(host_);
        const std::string refnumField = "|" + std::to_string(refnum) + "|";
        for (size_t at = log.find("UDRegisterSesnKind4("); at != std::string::npos;
             at = log.find("UDRegisterSesnKind4(", at + 1)) {
            const std::string line = log.substr(at, log.find('\n', at) - at);
            const size_t refnumAt = line.find(refnumField);
            if (refnumAt == std::string::npos) continue;
            const size_t nameStart = line.find('(') + 1;
            const std::string name = line.substr(nameStart, line.find('|') - nameStart);
            const size_t kindStart = refnumAt + refnumField.size();
            return name + "|" + line.substr(kindStart, line.find('|', kindStart) - kindStart);
        }
        return "";
    }

    PluginStandin& switchPlugin()
    {
        if (!switchPlugin_) switchPlugin_ = std::make_unique<PluginStandin>(kSwitchPlugin);
        return *switchPlugin_;
    }

    void TearDown() override
    {
        switchPlugin_.reset();
        TaskExportTest::TearDown();
    }

private:
    std::unique_ptr<PluginStandin> switchPlugin_;
};

// ---- Wiring ----

struct WiringCase {
    const char* name;
    std::function<int32_t(SpecialTaskTest&, uintptr_t refnum, OtString errorInfo)> call;
    const char* plugin;
    std::vector<std::string> pluginCalls;
    std::string registration; // name|kind
    uint32_t configInstance;  // the application whose storage settings were read
};

void PrintTo(const WiringCase& c, std::ostream* os)
{
    *os << c.name;
}

class SpecialTaskWiring : public SpecialTaskTest, public testing::WithParamInterface<WiringCase> {};

TEST_P(SpecialTaskWiring, ReachesThePluginWithItsKindContextAndTexts)
{
    const WiringCase& c = GetParam();
    OtString errorInfo = text("untouched");
    EXPECT_EQ(c.call(*this, kRefnum, errorInfo), kNoError);
    EXPECT_EQ(textOf(errorInfo), "untouched");
    PluginStandin reached(c.plugin);
    EXPECT_EQ(reached.calls(), c.pluginCalls);
    EXPECT_EQ(registrationOf(kRefnum), c.registration);
    EXPECT_NE(sessionOf(kRefnum), 0u);
    EXPECT_EQ(host_.lastConfigInstance(), c.configInstance);
}

INSTANTIATE_TEST_SUITE_P(
    Exports, SpecialTaskWiring,
    testing::Values(
        // The name is converted from the host's code page; the channel list is taken as it stands,
        // so a host that passes UTF-8 there is understood.
        // The application's storage settings are asked for.
        WiringCase{"Dummy",
                   [](SpecialTaskTest& t, uintptr_t refnum, OtString errorInfo) {
                       return KexCreateDummyTask(&kApplication, refnum, t.text(" D\xE9 \t"), t.text(""), 0,
                                                 t.text(" c\xC3\xA9\n"), errorInfo);
                   },
                   "zumivraRec",
                   {R"(createContext(""))", "createTask(ctx1,\"D\xC3\xA9\",\"\",\"c\xC3\xA9\",1)"},
                   std::string("D\xE9|") + kManual, // the host has the name in its own code page
                   kApplication},
        // The remote target names the context byte for byte.
        WiringCase{"RemoteDummy",
                   [](SpecialTaskTest& t, uintptr_t refnum, OtString errorInfo) {
                       return KexCreateRemoteDummyTask(refnum, t.text("Dummy2"), t.text(""), 1, t.text("ch1"),
                                                       t.text(" Remote1 "), errorInfo);
                   },
                   "zumivraRec",
                   {R"(createContext("Remote1"))", R"(createTask(ctx1,"Dummy2","","ch1",1))"},
                   std::string("Dummy2|") + kAutoCleanup,
                   0},
        // The saved task is named byte for byte; the fifth argument is the remote target.
        WiringCase{"Assistant",
                   [](SpecialTaskTest& t, uintptr_t refnum, OtString errorInfo) {
                       return KexCreateAssistantTask(refnum, t.text("Guide1 "), t.text(" Saved\xE9"), 1,
                                                     t.text("Remote1"), errorInfo);
                   },
                   "zumivraRec",
                   {R"(createContext("Remote1"))", "createTask(ctx1,\"Guide1\",\"Saved\xE9\",\"\",2)"},
                   std::string("Guide1|") + kAutoCleanup,
                   0},
        WiringCase{"FromString",
                   [](SpecialTaskTest& t, uintptr_t refnum, OtString errorInfo) {
                       return KexCreateTaskFromString(refnum, t.text(" Loaded"), 7,
                                                      t.text("\ttask T1\nchannel c1 Dev1\n\n"), 0, errorInfo);
                   },
                   "zumivraRec",
                   {R"(createContext(""))", "createTaskFromString(ctx1,\"Loaded\",7,\"task T1\nchannel c1 Dev1\")"},
                   std::string("Loaded|") + kManual,
                   0},
        WiringCase{
            "FromINI",
            [](SpecialTaskTest& t, uintptr_t refnum, OtString) {
                return KexCreateTaskFromINI(refnum, t.text("Hint"), t.text("task T\xE9\nchannel c1 Dev1"));
            },
            "zumivraRec",
            {R"(createContext(""))", "createTaskFromString(ctx1,\"Hint\",0,\"task T\xC3\xA9\nchannel c1 Dev1\")"},
            std::string("Hint|") + kAutoCleanup,
            0},
        // The scan list is the plug-in's to read: only its ends lose their blanks.
        WiringCase{"Scanlist110",
                   [](SpecialTaskTest& t, uintptr_t refnum, OtString errorInfo) {
                       return KexCreateSwitchScanlist110(refnum, t.text(" Scan1 "),
                                                         t.text(" ch0->com0;  ch1->com1\r\n"), 1, errorInfo);
                   },
                   kSwitchPlugin,
                   {R"(createContext(""))", R"(createSwitchScanlist(ctx1,"Scan1","ch0->com0;  ch1->com1"))"},
                   std::string("Scan1|") + kAutoCleanup,
                   0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpecialTaskTest, AScanListTaskWithoutARefnumReturnsItsValueAndServesLaterCalls)
{
    uint64_t task = kUntouched;
    EXPECT_EQ(KexCreateSwitchScanlist(text("Scan1"), text("ch0->com0"), &task, nullptr), kNoError);
    EXPECT_EQ(switchPlugin().calls(),
              (std::vector<std::string>{R"(createContext(""))", R"(createSwitchScanlist(ctx1,"Scan1","ch0->com0"))"}));
    EXPECT_EQ(testsupport::sessionLog(host_), "");
    switchPlugin().reset();
    EXPECT_EQ(KexWaitUntilDone(task, 1.0, nullptr), kNoError);
    EXPECT_EQ(switchPlugin().calls(), std::vector<std::string>{"waitUntilTaskDone(task1,1)"});
}

TEST_F(SpecialTaskTest, ABlankOrMissingNameIsGenerated)
{
    EXPECT_EQ(KexCreateSwitchScanlist(text(" \t"), text("a"), nullptr, nullptr), kNoError);
    EXPECT_EQ(KexCreateSwitchScanlist110(kRefnum, nullptr, text("b"), 1, nullptr), kNoError);
    const auto made = switchPlugin().callsTo("createSwitchScanlist");
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0].rfind(R"(createSwitchScanlist(ctx1,"_unnamedTask<)", 0), 0u) << made[0];
    EXPECT_EQ(made[1].rfind(R"(createSwitchScanlist(ctx2,"_unnamedTask<)", 0), 0u) << made[1];
    EXPECT_NE(made[0], made[1]);
    EXPECT_EQ(registrationOf(kRefnum).rfind("_unnamedTask<", 0), 0u) << registrationOf(kRefnum);
}

TEST_F(SpecialTaskTest, WithoutAnOutputOrARefnumTheTaskIsStillKept)
{
    EXPECT_EQ(KexCreateSwitchScanlist(text("A"), text("a"), nullptr, nullptr), kNoError);
    EXPECT_EQ(KexCreateSwitchScanlist110(0, text("B"), text("b"), 1, nullptr), kNoError);
    EXPECT_EQ(KexCreateDummyTask(nullptr, 0, text("C"), text(""), 0, text(""), nullptr), kNoError);
    EXPECT_EQ(testsupport::sessionLog(host_), "");
    // The pool holds each of them: their names are taken.
    for (const char* name : {"a", "b", "c"}) {
        EXPECT_EQ(KexCreateSwitchScanlist(text(name), text("x"), nullptr, nullptr), kDuplicateTask) << name;
    }
}

// ---- Failures ----

TEST_F(SpecialTaskTest, AScanListFailureFromTheNameCheckOnReturnsZeroAndKeepsNothing)
{
    ASSERT_EQ(KexCreateSwitchScanlist(text("Taken"), text("x"), nullptr, nullptr), kNoError);
    struct Case {
        const char* name;
        int32_t pluginCode;
        int32_t expected;
    };
    for (const Case& c : {Case{"_Hidden", kNoError, kNameStartsWithUnderscore}, Case{"TAKEN", kNoError, kDuplicateTask},
                          Case{"Refused", kPluginError, kPluginError}}) {
        SCOPED_TRACE(c.name);
        switchPlugin().reset();
        switchPlugin().fail("createSwitchScanlist", c.pluginCode);
        uint64_t task = kUntouched;
        OtString errorInfo = text("");
        EXPECT_EQ(KexCreateSwitchScanlist(text(c.name), text("x"), &task, errorInfo), c.expected);
        EXPECT_EQ(task, 0u);
        EXPECT_TRUE(holdsErrorText(errorInfo));
        EXPECT_EQ(switchPlugin().liveTasks(), 1) << "only the first task's plug-in task lives";
    }
    // The refused task was not kept under its name.
    switchPlugin().reset();
    EXPECT_EQ(KexCreateSwitchScanlist(text("Refused"), text("x"), nullptr, nullptr), kNoError);
}

TEST_F(SpecialTaskTest, ARefusedSessionUndoesTheCreation)
{
    testsupport::setRegistrationResult(host_, -1);
    OtString errorInfo = text("");
    EXPECT_EQ(KexCreateSwitchScanlist110(kRefnum, text("Scan1"), text("x"), 1, errorInfo), kRegistrationRefused);
    EXPECT_TRUE(holdsErrorText(errorInfo));
    EXPECT_EQ(switchPlugin().liveTasks(), 0);
    EXPECT_EQ(KexCreateTaskFromINI(kRefnum, text("Ini1"), text(kConfiguration)), kRegistrationRefused);
    EXPECT_EQ(plugin().liveTasks(), 0);
    EXPECT_EQ(KexCreateDummyTask(nullptr, kRefnum, text("Dummy1"), text(""), 0, text("ch1"), nullptr),
              kRegistrationRefused);
    EXPECT_EQ(plugin().liveTasks(), 0);

    testsupport::setRegistrationResult(host_, 0);
    EXPECT_EQ(KexCreateSwitchScanlist(text("Scan1"), text("x"), nullptr, nullptr), kNoError);
    EXPECT_EQ(KexCreateSwitchScanlist(text("Ini1"), text("x"), nullptr, nullptr), kNoError);
    EXPECT_EQ(KexCreateSwitchScanlist(text("Dummy1"), text("x"), nullptr, nullptr), kNoError);
    EXPECT_EQ(testsupport::liveSessions(host_), 0);
}

TEST_F(SpecialTaskTest, TextThatMakesNoTaskSucceedsAndTheTaskReportsWhyAtItsFirstUse)
{
    OtString errorInfo = text("untouched");
    EXPECT_EQ(KexCreateTaskFromString(kRefnum, text("Broken"), 0, text("task A\ntask B"), 1, errorInfo), kNoError);
    EXPECT_EQ(textOf(errorInfo), "untouched");
    EXPECT_EQ(registrationOf(kRefnum), std::string("Broken|") + kAutoCleanup);
    const uint64_t task = sessionOf(kRefnum);
    ASSERT_NE(task, 0u);
    EXPECT_EQ(KexWaitUntilDone(task, 1.0, nullptr), kIllegalNumberOfTasks);
    EXPECT_TRUE(plugin().calls().empty());
}

// Errors fill the host's text under every report condition of these exports; a call without a
// text handle has nothing to fill.
TEST_F(SpecialTaskTest, ErrorsReachTheHostsText)
{
    ASSERT_EQ(KexCreateSwitchScanlist(text("Taken"), text("x"), nullptr, nullptr), kNoError);
    const std::vector<std::function<int32_t(OtString)>> calls = {
        [&](OtString e) { return KexCreateDummyTask(nullptr, 0, text("Taken"), text(""), 0, text(""), e); },
        [&](OtString e) { return KexCreateRemoteDummyTask(0, text("Taken"), text(""), 0, text(""), text(""), e); },
        [&](OtString e) { return KexCreateAssistantTask(0, text("Taken"), text(""), 0, text(""), e); },
        [&](OtString e) { return KexCreateTaskFromString(0, text("Taken"), 0, text(kConfiguration), 0, e); },
        [&](OtString e) { return KexCreateSwitchScanlist110(0, text("Taken"), text("x"), 0, e); },
    };
    for (size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(i);
        OtString errorInfo = text("");
        EXPECT_EQ(calls[i](errorInfo), kDuplicateTask);
        EXPECT_TRUE(holdsErrorText(errorInfo));
    }
    EXPECT_EQ(KexCreateTaskFromINI(0, text("Taken"), text(kConfiguration)), kDuplicateTask);
}

// ---- Call log ----

struct LogCase {
    const char* name;
    std::function<int32_t(SpecialTaskTest&)> call;
    std::vector<ExpectedRecord> records;
    std::vector<std::string> texts; // the text records' bytes, in order
};

void PrintTo(const LogCase& c, std::ostream* os)
{
    *os << c.name;
}

class SpecialTaskLog : public SpecialTaskTest, public testing::WithParamInterface<LogCase> {};

TEST_P(SpecialTaskLog, RecordsItsInputsAndReturns)
{
    const LogCase& c = GetParam();
    CallLogView::offer();
    EXPECT_EQ(c.call(*this), kNoError);
    const std::vector<KivRecord> records = CallLogView::lastCall();
    std::vector<std::string> texts;
    for (const KivRecord& record : records) {
        if (record.typeCode == 79) texts.push_back(CallLogView::text(record));
    }
    CallLogView::expect(records, c.records);
    EXPECT_EQ(texts, c.texts);
}

INSTANTIATE_TEST_SUITE_P(
    Exports, SpecialTaskLog,
    testing::Values(
        LogCase{"Assistant",
                [](SpecialTaskTest& t) {
                    return KexCreateAssistantTask(0x77, t.text(" Guide1"), t.text(""), 1, t.text(kRemote), nullptr);
                },
                {{kKivParam, 0, "newTaskName", 1, 7, 79},
                 {kKivParam, 1, "taskToCopy", 1, 0, 79},
                 {kKivParam, 2, "autoCleanup", 1, 1, 21},
                 {kKivEndParams, 3, "", 0, 0, 0},
                 {kKivReturn, 0, "newTaskName", 1, 7, 79},
                 {kKivReturn, 1, "extendedErrorInfoForKiv", 1, 0, 79},
                 {kKivFunctionReturn, 2, "", 4, 4, 23},
                 {kKivEndReturns, 3, "", 0, 0, 0}},
                {" Guide1", "", " Guide1", ""}},
        LogCase{"FromString",
                [](SpecialTaskTest& t) {
                    return KexCreateTaskFromString(0x77, t.text("Loaded"), 0, t.text(kConfiguration), 1, nullptr);
                },
                {{kKivParam, 0, "newTaskName", 1, 6, 79},
                 {kKivEndParams, 1, "", 0, 0, 0},
                 {kKivReturn, 0, "extendedErrorInfoForKiv", 1, 0, 79},
                 {kKivFunctionReturn, 1, "", 4, 4, 23},
                 {kKivEndReturns, 2, "", 0, 0, 0}},
                {"Loaded", ""}},
        LogCase{"FromINI",
                [](SpecialTaskTest& t) { return KexCreateTaskFromINI(0x77, t.text("Hint"), t.text(kConfiguration)); },
                {{kKivParam, 0, "taskNameHint", 1, 4, 79},
                 {kKivEndParams, 1, "", 0, 0, 0},
                 {kKivFunctionReturn, 0, "", 4, 4, 23},
                 {kKivEndReturns, 1, "", 0, 0, 0}},
                {"Hint"}},
        // The empty name is recorded as the host passed it, not as generated.
        LogCase{"Scanlist",
                [](SpecialTaskTest& t) {
                    return KexCreateSwitchScanlist(t.text(""), t.text(" list "), &t.taskOutput, nullptr);
                },
                {{kKivParam, 0, "taskName", 1, 0, 79},
                 {kKivParam, 1, "otScanlist", 1, 6, 79},
                 {kKivEndParams, 2, "", 0, 0, 0},
                 {kKivReturn, 0, "taskName", 1, 0, 79},
                 {kKivReturn, 1, "*deviceTaskID", 8, 8, 1},
                 {kKivReturn, 2, "extendedErrorInfoForKiv", 1, 0, 79},
                 {kKivFunctionReturn, 3, "", 4, 4, 23},
                 {kKivEndReturns, 4, "", 0, 0, 0}},
                {"", " list ", "", ""}},
        LogCase{"ScanlistWithoutOutput",
                [](SpecialTaskTest& t) { return KexCreateSwitchScanlist(t.text("S"), t.text("l"), nullptr, nullptr); },
                {{kKivParam, 0, "taskName", 1, 1, 79},
                 {kKivParam, 1, "otScanlist", 1, 1, 79},
                 {kKivEndParams, 2, "", 0, 0, 0},
                 {kKivReturn, 0, "taskName", 1, 1, 79},
                 {kKivReturn, 1, "extendedErrorInfoForKiv", 1, 0, 79},
                 {kKivFunctionReturn, 2, "", 4, 4, 23},
                 {kKivEndReturns, 3, "", 0, 0, 0}},
                {"S", "l", "S", ""}},
        LogCase{
            "Scanlist110",
            [](SpecialTaskTest& t) { return KexCreateSwitchScanlist110(0x77, t.text("S "), t.text("l"), 1, nullptr); },
            {{kKivParam, 0, "taskRefObjPtr", 8, 8, 15},
             {kKivParam, 1, "taskName", 1, 2, 79},
             {kKivParam, 2, "otScanlist", 1, 1, 79},
             {kKivParam, 3, "autoCleanup", 1, 1, 21},
             {kKivEndParams, 4, "", 0, 0, 0},
             {kKivReturn, 0, "extendedErrorInfoForKiv", 1, 0, 79},
             {kKivFunctionReturn, 1, "", 4, 4, 23},
             {kKivEndReturns, 2, "", 0, 0, 0}},
            {"S ", "l", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpecialTaskTest, TheOutputsAreRecordedAsWritten)
{
    CallLogView::offer();
    uint64_t task = kUntouched;
    ASSERT_EQ(KexCreateSwitchScanlist(text("S"), text("l"), &task, nullptr), kNoError);
    const auto records = CallLogView::lastCall();
    ASSERT_EQ(records.size(), 8u);
    EXPECT_EQ(CallLogView::value<uint64_t>(records[4]), task);
    EXPECT_NE(task, kUntouched);

    ASSERT_EQ(KexCreateSwitchScanlist110(0x77, text("T"), text("l"), 0, nullptr), kNoError);
    const auto refnumRecords = CallLogView::lastCall();
    EXPECT_EQ(CallLogView::value<uintptr_t>(refnumRecords[0]), 0x77u);
    EXPECT_EQ(CallLogView::value<uint8_t>(refnumRecords[3]), 0u);
}

TEST_F(SpecialTaskTest, TheDummyTasksLeaveNoTraceInTheCallLog)
{
    CallLogView::offer();
    ASSERT_EQ(KexCreateSwitchScanlist(text("S"), text("l"), nullptr, nullptr), kNoError);
    const size_t before = CallLogView::records().size();
    EXPECT_EQ(KexCreateDummyTask(nullptr, kRefnum, text("D1"), text(""), 1, text("ch1"), nullptr), kNoError);
    EXPECT_EQ(KexCreateRemoteDummyTask(kRefnum + 1, text("D2"), text(""), 1, text("ch1"), text(""), nullptr), kNoError);
    EXPECT_EQ(KexCreateDummyTask(nullptr, 0, text("S"), text(""), 1, text(""), text("")), kDuplicateTask);
    EXPECT_EQ(CallLogView::records().size(), before);
}

} // namespace
