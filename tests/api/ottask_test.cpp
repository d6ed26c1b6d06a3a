// Creating and destroying tasks through the exports, also as the host's automatic session
// callbacks: what reaches the plug-in and the host's sessions, what the call log records, and
// the hand-over of task values that the library does not hold to the sibling library.

#include "callLogView.h"
#include "machineKeys.h"
#include "taskExports.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <future>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using testsupport::CallLogView;

constexpr int32_t kNullPointer = -200604;
constexpr int32_t kDuplicateTask = -200089;
constexpr int32_t kNameStartsWithUnderscore = -200555;
constexpr int32_t kTaskRegistration = -224504;
constexpr int32_t kTaskUnregistration = -224505;
constexpr int32_t kEmptyTaskOrChannels = -200429;
constexpr int32_t kFeatureUnsupported = -52002;
constexpr int32_t kNoSharedDirectory = -52006;
constexpr int32_t kHostRefuses = -1;

constexpr uintptr_t kRefnum = 0x9000;
constexpr uint64_t kForeignTask = 0xF0F0'0000'1234ULL;
constexpr uint32_t kApplication = 3;
constexpr uint64_t kUntouched = 0xFFFF;
constexpr const char* kOfflineStorage = "ZU-Mivra.OfflineStorage";
constexpr uint32_t kStart = 0;
constexpr uint32_t kStop = 1;

// A pointer as the sibling stand-in records it.
std::string pointerText(const void* pointer)
{
    char text[32];
    std::snprintf(text, sizeof text, "%p", pointer);
    return text;
}

class TaskLifeTest : public testsupport::TaskExportTest {
protected:
    // Besides the fixture's default storage: a saved task, and ch1 in the storage of a remote
    // target and of an offline storage location.
    void SetUp() override
    {
        TaskExportTest::SetUp();
        storage_.addTask("", "saved", "ch1");
        for (const char* url : {"far", "offline"}) {
            storage_.addClass(url, "RecClass", kPlugin, 0);
            storage_.addDevice(url, "Dev1", "RecClass", 0);
            storage_.addChannel(url, "", "ch1", "Dev1");
        }
    }

    // The host's registrations and ends of sessions, as "register <name> <task value> <refnum>
    // kind <kind>" and "unregister <refnum>".
    std::vector<std::string> sessionCalls() const
    {
        std::vector<std::string> calls;
        std::istringstream log(testsupport::sessionLog(host_));
        for (std::string line; std::getline(log, line);) {
            if (line.rfind("UDUnregisterSesn(", 0) == 0) {
                calls.push_back("unregister " + line.substr(17, line.size() - 18));
            } else if (line.rfind("UDRegisterSesn", 0) == 0) {
                std::vector<std::string> fields;
                std::istringstream arguments(line.substr(line.find('(') + 1));
                for (std::string field; std::getline(arguments, field, '|');) fields.push_back(field);
                calls.push_back("register " + fields[0] + " " + fields[1] + " " + fields[5] + " kind " + fields[6]);
            }
        }
        return calls;
    }
    static std::string registration(const char* name, uint64_t task, uintptr_t refnum, int kind)
    {
        return "register " + std::string(name) + " " + std::to_string(task) + " " + std::to_string(refnum) + " kind " +
               std::to_string(kind);
    }
    static std::string unregistration(uintptr_t refnum) { return "unregister " + std::to_string(refnum); }

    // A task with the channel ch1 under the refnum, as KexCreateTask140 makes it; the plug-in's
    // record starts empty after it.
    uint64_t createUnder(uintptr_t refnum, const char* name = "Task1")
    {
        OtString errorInfo = text("");
        EXPECT_EQ(KexCreateTask140(nullptr, refnum, text(name), text(""), 0, text("ch1"), errorInfo), 0)
            << textOf(errorInfo);
        plugin().reset();
        return sessionOf(refnum);
    }

    // A task whose creation failed: an automatic session over a blank list.
    uint64_t failedTask()
    {
        OtString list = text(" ");
        uint64_t task = 0;
        EXPECT_EQ(KexAutoCreateSessionWithOTContext(&list, &task, nullptr), 0);
        EXPECT_NE(task, 0u);
        return task;
    }
};

// ---- Creation ----

class CreationWiring;

struct CreationCase {
    const char* name;
    // Creates "Task1" with ch1 and gives its task value.
    std::function<uint64_t(CreationWiring&, OtString errorInfo)> create;
    std::vector<std::string> pluginCalls;
    int sessionKind; // 0: no session
};

void PrintTo(const CreationCase& c, std::ostream* out)
{
    *out << c.name;
}

class CreationWiring : public TaskLifeTest, public testing::WithParamInterface<CreationCase> {
public:
    // The fixture's texts and host for the cases.
    using TaskLifeTest::host_;
    using TaskLifeTest::sessionOf;
    using TaskLifeTest::text;
};

TEST_P(CreationWiring, TheTrimmedTextsReachThePluginAndTheTaskItsSession)
{
    const CreationCase& c = GetParam();
    plugin();
    OtString errorInfo = text("untouched");
    const uint64_t task = c.create(*this, errorInfo);
    EXPECT_EQ(textOf(errorInfo), "untouched");
    EXPECT_NE(task, 0u);
    EXPECT_EQ(plugin().calls(), c.pluginCalls);
    std::vector<std::string> sessions;
    if (c.sessionKind != 0) sessions.push_back(registration("Task1", task, kRefnum, c.sessionKind));
    EXPECT_EQ(sessionCalls(), sessions);
}

// Creation in the context of the offline storage that the host gives for the application.
uint64_t createWith140Form(CreationWiring& t, OtString errorInfo, decltype(&KexCreateTask140) create)
{
    t.host_.setConfigSetting(kOfflineStorage, "offline");
    const uint32_t application = kApplication;
    EXPECT_EQ(create(&application, kRefnum, t.text(std::string_view("Task1\0", 6)), t.text(""), 1, t.text(" ch1 "),
                     errorInfo),
              0);
    EXPECT_EQ(t.host_.lastConfigInstance(), kApplication);
    return t.sessionOf(kRefnum);
}

INSTANTIATE_TEST_SUITE_P(
    Exports, CreationWiring,
    testing::Values(CreationCase{"CreateTask",
                                 [](CreationWiring& t, OtString errorInfo) {
                                     uint64_t task = kUntouched;
                                     EXPECT_EQ(KexCreateTask(t.text(" Task1\t"), t.text(" saved "), &task,
                                                             t.text("\nch1 "), errorInfo),
                                               0);
                                     return task;
                                 },
                                 {R"(createContext(""))", R"(createTask(ctx1,"Task1","saved","ch1",0))"},
                                 0},
                    CreationCase{"CreateTask110",
                                 [](CreationWiring& t, OtString errorInfo) {
                                     EXPECT_EQ(KexCreateTask110(kRefnum, t.text("Task1 "), t.text("\vsaved"), 0,
                                                                t.text("ch1\f"), errorInfo),
                                               0);
                                     return t.sessionOf(kRefnum);
                                 },
                                 {R"(createContext(""))", R"(createTask(ctx1,"Task1","saved","ch1",0))"},
                                 3},
                    CreationCase{"CreateTask120",
                                 [](CreationWiring& t, OtString errorInfo) {
                                     EXPECT_EQ(KexCreateTask120(kRefnum, t.text("Task1"), t.text(""), 1, t.text("ch1"),
                                                                t.text(" far\r\n"), errorInfo),
                                               0);
                                     return t.sessionOf(kRefnum);
                                 },
                                 {R"(createContext("far"))", R"(createTask(ctx1,"Task1","","ch1",0))"},
                                 2},
                    CreationCase{"CreateTask140",
                                 [](CreationWiring& t, OtString errorInfo) {
                                     return createWith140Form(t, errorInfo, &KexCreateTask140);
                                 },
                                 {R"(createContext("offline"))", R"(createTask(ctx1,"Task1","","ch1",0))"},
                                 2},
                    CreationCase{"CreateTask130",
                                 [](CreationWiring& t, OtString errorInfo) {
                                     return createWith140Form(t, errorInfo, &KexCreateTask130);
                                 },
                                 {R"(createContext("offline"))", R"(createTask(ctx1,"Task1","","ch1",0))"},
                                 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TaskLifeTest, KexCreateTaskWithoutAnOutputCreatesNothing)
{
    plugin();
    CallLogView::offer();
    OtString errorInfo = text("");
    EXPECT_EQ(KexCreateTask(text("Task1"), text("saved"), nullptr, text("ch1"), errorInfo), kNullPointer);
    EXPECT_TRUE(holdsErrorText(errorInfo));
    EXPECT_TRUE(plugin().calls().empty());
    const auto records = CallLogView::lastCall();
    ASSERT_EQ(records.size(), 7u);
    CallLogView::expect(records, {
                                     {kKivParam, 0, "ottask", 1, 5, 79},
                                     {kKivParam, 1, "taskToCopy", 1, 5, 79},
                                     {kKivParam, 2, "channels", 1, 3, 79},
                                     {kKivEndParams, 3, "", 0, 0, 0},
                                     {kKivReturn, 0, "extendedErrorInfoForKiv", 1, records[4].byteCount, 79},
                                     {kKivFunctionReturn, 1, "", 4, 4, 23},
                                     {kKivEndReturns, 2, "", 0, 0, 0},
                                 });
    EXPECT_EQ(CallLogView::value<int32_t>(records[5]), kNullPointer);
}

// A blank, empty or missing name is made by the generator, and the host's session takes it, while
// the call log repeats the host's text; a name against the rules makes nothing.
TEST_F(TaskLifeTest, ABlankOrMissingNameIsGeneratedAndABadOneRefused)
{
    plugin();
    CallLogView::offer();
    uintptr_t refnum = kRefnum;
    for (OtString name : {text(" \t\r\n"), text(""), OtString{nullptr}}) {
        OtString errorInfo = text("");
        EXPECT_EQ(KexCreateTask140(nullptr, refnum++, name, text(""), 1, text("ch1"), errorInfo), 0)
            << textOf(errorInfo);
        const auto records = CallLogView::lastCall();
        ASSERT_EQ(records.size(), 10u);
        EXPECT_EQ(CallLogView::text(records[6]), textOf(name));
    }
    const auto made = plugin().callsTo("createTask");
    ASSERT_EQ(made.size(), 3u);
    const auto sessions = sessionCalls();
    ASSERT_EQ(sessions.size(), 3u);
    for (size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(made[i].find(R"(,"_unnamedTask<)"), std::string::npos) << made[i];
        EXPECT_EQ(sessions[i].rfind("register _unnamedTask<", 0), 0u) << sessions[i];
    }
    EXPECT_NE(made[0], made[1]);
    EXPECT_NE(made[1], made[2]);

    uint64_t task = kUntouched;
    OtString errorInfo = text("");
    EXPECT_EQ(KexCreateTask(text(" _Hidden"), text(""), &task, text("ch1"), errorInfo), kNameStartsWithUnderscore);
    EXPECT_EQ(task, 0u);
    EXPECT_TRUE(holdsErrorText(errorInfo));
    EXPECT_EQ(plugin().callsTo("createTask").size(), 3u);
}

TEST_F(TaskLifeTest, ADuplicateNameLeavesTheOutputAtZeroAndNoSession)
{
    createUnder(kFirstRefnum, "Task1");
    uint64_t task = kUntouched;
    OtString errorInfo = text("");
    EXPECT_EQ(KexCreateTask(text("TASK1"), text(""), &task, text("ch1"), errorInfo), kDuplicateTask);
    EXPECT_EQ(task, 0u);
    EXPECT_TRUE(holdsErrorText(errorInfo));
    EXPECT_EQ(KexCreateTask110(kRefnum, text("task1"), text(""), 1, text("ch1"), nullptr), kDuplicateTask);
    EXPECT_EQ(sessionOf(kRefnum), 0u);
    EXPECT_EQ(plugin().liveTasks(), 1);
}

TEST_F(TaskLifeTest, ARefusedSessionTakesTheTaskAwayAgain)
{
    plugin();
    testsupport::setRegistrationResult(host_, kHostRefuses);
    OtString errorInfo = text("");
    EXPECT_EQ(KexCreateTask120(kRefnum, text("Task1"), text(""), 1, text("ch1"), text(""), errorInfo),
              kTaskRegistration);
    EXPECT_TRUE(holdsErrorText(errorInfo));
    EXPECT_EQ(plugin().liveTasks(), 0);
    // The name is free again.
    testsupport::setRegistrationResult(host_, 0);
    EXPECT_NE(createUnder(kRefnum, "Task1"), 0u);
}

class CreationRecords;

struct CreationRecordsCase {
    const char* name;
    std::function<int32_t(CreationRecords&)> create;
    const char* apiName;
    std::vector<testsupport::ExpectedRecord> records;
};

void PrintTo(const CreationRecordsCase& c, std::ostream* out)
{
    *out << c.name;
}

class CreationRecords : public TaskLifeTest, public testing::WithParamInterface<CreationRecordsCase> {
public:
    using TaskLifeTest::text;
};

TEST_P(CreationRecords, AreTheInputsInOrderThenTheReturns)
{
    const CreationRecordsCase& c = GetParam();
    CallLogView::offer();
    EXPECT_EQ(c.create(*this), 0);
    EXPECT_EQ(CallLogView::lastApiName(), c.apiName);
    const auto records = CallLogView::lastCall();
    CallLogView::expect(records, c.records);
    // The values that every case passes: the texts as the host gave them.
    const std::map<std::string, std::string> texts{{"ottask", " Task1 "},  {"newTaskName", " Task1 "},
                                                   {"taskToCopy", ""},     {"channels", "ch1"},
                                                   {"channelList", "ch1"}, {"remoteTarget", "far"}};
    for (const KivRecord& record : records) {
        SCOPED_TRACE(record.name);
        if (texts.contains(record.name)) {
            EXPECT_EQ(CallLogView::text(record), texts.at(record.name));
        } else if (record.typeCode == 15) {
            EXPECT_EQ(CallLogView::value<uintptr_t>(record), kRefnum);
        } else if (record.typeCode == 21) {
            EXPECT_EQ(CallLogView::value<uint8_t>(record), 1);
        } else if (record.typeCode == 1) {
            EXPECT_NE(CallLogView::value<uint64_t>(record), 0u);
        }
    }
}

// The records of an export of the 140 form.
std::vector<testsupport::ExpectedRecord> recordsOf140Form()
{
    return {
        {kKivParam, 0, "taskRefObjPtr", 8, 8, 15}, {kKivParam, 1, "newTaskName", 1, 7, 79},
        {kKivParam, 2, "taskToCopy", 1, 0, 79},    {kKivParam, 3, "autoCleanup", 1, 1, 21},
        {kKivParam, 4, "channelList", 1, 3, 79},   {kKivEndParams, 5, "", 0, 0, 0},
        {kKivReturn, 0, "newTaskName", 1, 7, 79},  {kKivReturn, 1, "extendedErrorInfoForKiv", 1, 0, 79},
        {kKivFunctionReturn, 2, "", 4, 4, 23},     {kKivEndReturns, 3, "", 0, 0, 0},
    };
}

INSTANTIATE_TEST_SUITE_P(
    Exports, CreationRecords,
    testing::Values(CreationRecordsCase{"CreateTask",
                                        [](CreationRecords& t) {
                                            uint64_t task = 0;
                                            return KexCreateTask(t.text(" Task1 "), t.text(""), &task, t.text("ch1"),
                                                                 t.text(""));
                                        },
                                        "KexCreateTask",
                                        {{kKivParam, 0, "ottask", 1, 7, 79},
                                         {kKivParam, 1, "taskToCopy", 1, 0, 79},
                                         {kKivParam, 2, "channels", 1, 3, 79},
                                         {kKivEndParams, 3, "", 0, 0, 0},
                                         {kKivReturn, 0, "*taskID", 8, 8, 1},
                                         {kKivReturn, 1, "extendedErrorInfoForKiv", 1, 0, 79},
                                         {kKivFunctionReturn, 2, "", 4, 4, 23},
                                         {kKivEndReturns, 3, "", 0, 0, 0}}},
                    CreationRecordsCase{"CreateTask110",
                                        [](CreationRecords& t) {
                                            return KexCreateTask110(kRefnum, t.text(" Task1 "), t.text(""), 1,
                                                                    t.text("ch1"), t.text(""));
                                        },
                                        "KexCreateTask110",
                                        {{kKivParam, 0, "refObjPtr", 8, 8, 15},
                                         {kKivParam, 1, "newTaskName", 1, 7, 79},
                                         {kKivParam, 2, "taskToCopy", 1, 0, 79},
                                         {kKivParam, 3, "autoCleanup", 1, 1, 21},
                                         {kKivParam, 4, "channelList", 1, 3, 79},
                                         {kKivEndParams, 5, "", 0, 0, 0},
                                         {kKivReturn, 0, "extendedErrorInfoForKiv", 1, 0, 79},
                                         {kKivFunctionReturn, 1, "", 4, 4, 23},
                                         {kKivEndReturns, 2, "", 0, 0, 0}}},
                    CreationRecordsCase{"CreateTask120",
                                        [](CreationRecords& t) {
                                            return KexCreateTask120(kRefnum, t.text(" Task1 "), t.text(""), 1,
                                                                    t.text("ch1"), t.text("far"), t.text(""));
                                        },
                                        "KexCreateTask120",
                                        {{kKivParam, 0, "refObjPtr", 8, 8, 15},
                                         {kKivParam, 1, "newTaskName", 1, 7, 79},
                                         {kKivParam, 2, "taskToCopy", 1, 0, 79},
                                         {kKivParam, 3, "autoCleanup", 1, 1, 21},
                                         {kKivParam, 4, "channelList", 1, 3, 79},
                                         {kKivParam, 5, "remoteTarget", 1, 3, 79},
                                         {kKivEndParams, 6, "", 0, 0, 0},
                                         {kKivReturn, 0, "extendedErrorInfoForKiv", 1, 0, 79},
                                         {kKivFunctionReturn, 1, "", 4, 4, 23},
                                         {kKivEndReturns, 2, "", 0, 0, 0}}},
                    CreationRecordsCase{"CreateTask140",
                                        [](CreationRecords& t) {
                                            return KexCreateTask140(nullptr, kRefnum, t.text(" Task1 "), t.text(""), 1,
                                                                    t.text("ch1"), t.text(""));
                                        },
                                        "KexCreateTask140", recordsOf140Form()},
                    CreationRecordsCase{"CreateTask130",
                                        [](CreationRecords& t) {
                                            return KexCreateTask130(nullptr, kRefnum, t.text(" Task1 "), t.text(""), 1,
                                                                    t.text("ch1"), t.text(""));
                                        },
                                        "KexCreateTask140", recordsOf140Form()}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- A failed start-up ----

// Each export reports the start-up's failure, and a later call starts up once the shared
// directory can be read again.
TEST_F(TaskLifeTest, AFailedStartUpIsReportedAndRunAgain)
{
    testsupport::MachineKeysReplaced hidden;
    uint64_t task = kUntouched;
    OtString errorInfo = text("");
    EXPECT_EQ(KexCreateTask(text("Task1"), text(""), &task, text("ch1"), errorInfo), kNoSharedDirectory);
    EXPECT_EQ(task, kUntouched);
    EXPECT_TRUE(holdsErrorText(errorInfo));
    EXPECT_EQ(KexCreateTask110(kRefnum, text("Task1"), text(""), 1, text("ch1"), nullptr), kNoSharedDirectory);
    EXPECT_EQ(KexCreateTask120(kRefnum, text("Task1"), text(""), 1, text("ch1"), text(""), nullptr),
              kNoSharedDirectory);
    EXPECT_EQ(KexCreateTask140(nullptr, kRefnum, text("Task1"), text(""), 1, text("ch1"), nullptr), kNoSharedDirectory);
    EXPECT_EQ(KexDestroyTask(kForeignTask, nullptr), kNoSharedDirectory);
    EXPECT_EQ(KexAutoDestroyTask(kForeignTask), kNoSharedDirectory);
    // The host's callback answers 0 and learns that no task was made.
    OtString list = text("ch1");
    EXPECT_EQ(KexAutoCreateSessionWithOTContext(&list, &task, nullptr), 0);
    EXPECT_EQ(task, 0u);
    task = kUntouched;
    EXPECT_EQ(KexAutoCreateSessionWithOTContext(nullptr, &task, nullptr), 0);
    EXPECT_EQ(task, 0u);
    EXPECT_EQ(sessionCalls(), std::vector<std::string>{});

    hidden.restore();
    EXPECT_NE(createUnder(kRefnum), 0u);
}

// ---- Destruction ----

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

// ---- Automatic sessions ----

struct AutomaticCase {
    const char* name;
    std::function<int32_t(OtString* list, uint64_t* task)> create;
    uint32_t configInstance; // the application whose storage location was asked for
};

void PrintTo(const AutomaticCase& c, std::ostream* out)
{
    *out << c.name;
}

class AutomaticSession : public TaskLifeTest, public testing::WithParamInterface<AutomaticCase> {};

// A task with a generated name in the application's storage location, and no session of its
// own: the host holds the session it asked for.
TEST_P(AutomaticSession, GetsATaskWithAGeneratedName)
{
    const AutomaticCase& c = GetParam();
    plugin();
    host_.setConfigSetting(kOfflineStorage, "offline");
    OtString list = text(" ch1\t");
    uint64_t task = kUntouched;
    EXPECT_EQ(c.create(&list, &task), 0);
    EXPECT_NE(task, kUntouched);
    EXPECT_EQ(host_.lastConfigInstance(), c.configInstance);
    EXPECT_EQ(plugin().calls(), (std::vector<std::string>{R"(createContext("offline"))",
                                                          R"(createTask(ctx1,"_unnamedTask<0>","","ch1",0))"}));
    EXPECT_EQ(sessionCalls(), std::vector<std::string>{});
    EXPECT_EQ(KexAutoDestroyTask(task), 0);
    EXPECT_TRUE(sibling().calls().empty());
}

INSTANTIATE_TEST_SUITE_P(Exports, AutomaticSession,
                         testing::Values(AutomaticCase{"WithOTContext",
                                                       [](OtString* list, uint64_t* task) {
                                                           static const uint32_t application = kApplication;
                                                           return KexAutoCreateSessionWithOTContext(list, task,
                                                                                                    &application);
                                                       },
                                                       kApplication},
                                         AutomaticCase{"WithoutContext", &KexAutoCreateTask, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A list that names nothing still makes a task, which reports -200429 at every use.
TEST_F(TaskLifeTest, ABlankListMakesATaskThatReportsItAtEachUse)
{
    plugin();
    for (OtString list : {text(" \t\r\n"), text(""), OtString{nullptr}}) {
        uint64_t task = kUntouched;
        EXPECT_EQ(KexAutoCreateSessionWithOTContext(&list, &task, nullptr), 0);
        ASSERT_NE(task, kUntouched);
        ASSERT_NE(task, 0u);
        OtString errorInfo = text("");
        EXPECT_EQ(KexControl(task, kStart, errorInfo), kEmptyTaskOrChannels);
        EXPECT_TRUE(holdsErrorText(errorInfo));
    }
    EXPECT_TRUE(plugin().calls().empty());
    EXPECT_TRUE(sibling().calls().empty());
}

// Without a list the sibling makes the session; the host's callback answers 0 whatever the
// sibling answers.
TEST_F(TaskLifeTest, WithoutAListTheSiblingMakesTheSession)
{
    CallLogView::offer();
    sibling().setSessionValue(0x5555);
    sibling().setResult("KexAutoCreateSessionWithOTContext", -201003);
    uint64_t task = kUntouched;
    EXPECT_EQ(KexAutoCreateTask(nullptr, &task), 0);
    EXPECT_EQ(task, 0x5555u);
    EXPECT_EQ(sibling().calls(), std::vector<std::string>{"KexAutoCreateSessionWithOTContext(" + pointerText(nullptr) +
                                                          "," + pointerText(&task) + "," + pointerText(nullptr) + ")"});
    EXPECT_EQ(CallLogView::lastApiName(), "KexAutoCreateSessionWithOTContext");
    const auto records = CallLogView::lastCall();
    CallLogView::expect(records, {
                                     {kKivParam, 0, "channelList", 1, 0, 79},
                                     {kKivParam, 1, "otAppRef", 8, 8, 15},
                                     {kKivEndParams, 2, "", 0, 0, 0},
                                     {kKivReturn, 0, "*sessionID", 8, 8, 1},
                                     {kKivFunctionReturn, 1, "", 4, 4, 23},
                                     {kKivEndReturns, 2, "", 0, 0, 0},
                                 });
    EXPECT_EQ(CallLogView::value<uintptr_t>(records[1]), 0u);
    EXPECT_EQ(CallLogView::value<uint64_t>(records[3]), 0x5555u);
    EXPECT_EQ(CallLogView::value<int32_t>(records[4]), 0);
    EXPECT_EQ(records[4].flag, 1);
}

// ---- A sibling that lacks exports ----

// The lacking sibling in a shared directory of its own, which holds no plug-in: tasks without
// channels need none.
class LackingSiblingTest : public TaskLifeTest {
protected:
    testsupport::MachineKeysReplaced keys_{"shared-sibling-lacking"};
};

TEST_F(LackingSiblingTest, EachExportReportsTheMissingExportAsItsOwn)
{
    // The automatic session: nothing made, and the host learns so.
    uint64_t task = kUntouched;
    EXPECT_EQ(KexAutoCreateSessionWithOTContext(nullptr, &task, nullptr), 0);
    EXPECT_EQ(task, 0u);

    OtString errorInfo = text("");
    EXPECT_EQ(KexAbort(kForeignTask, 0, errorInfo), kFeatureUnsupported);
    EXPECT_TRUE(holdsErrorText(errorInfo));

    // A foreign session's end reports nothing.
    ASSERT_EQ(KexCreateTask140(nullptr, kRefnum, text("Task1"), text(""), 0, text(""), nullptr), 0);
    ASSERT_EQ(KexDestroyTask(sessionOf(kRefnum), nullptr), 0);
    errorInfo = text("untouched");
    EXPECT_EQ(KexDestroyTask110(kRefnum, errorInfo), 0);
    EXPECT_EQ(textOf(errorInfo), "untouched");
    EXPECT_EQ(sessionCalls().back(), unregistration(kRefnum));
    EXPECT_TRUE(sibling().calls().empty());
}

// The bare sibling, which has no task export at all, in a shared directory of its own.
class BareSiblingTest : public TaskLifeTest {
protected:
    testsupport::MachineKeysReplaced keys_{"shared-sibling-bare"};
};

// A value destroyed once is the sibling's: the explicit destroy reports that the sibling lacks
// its export, the host's automatic one says nothing.
TEST_F(BareSiblingTest, OnlyTheExplicitDestroyReportsTheMissingExport)
{
    ASSERT_EQ(KexCreateTask140(nullptr, kRefnum, text("Task1"), text(""), 0, text(""), nullptr), 0);
    const uint64_t task = sessionOf(kRefnum);
    ASSERT_EQ(KexDestroyTask(task, nullptr), 0);

    OtString errorInfo = text("");
    EXPECT_EQ(KexDestroyTask(task, errorInfo), kFeatureUnsupported);
    EXPECT_TRUE(holdsErrorText(errorInfo));
    EXPECT_EQ(KexAutoDestroyTask(task), 0);
    errorInfo = text("untouched");
    EXPECT_EQ(KexDestroyTask110(kRefnum, errorInfo), 0);
    EXPECT_EQ(textOf(errorInfo), "untouched");
    EXPECT_EQ(sessionCalls().back(), unregistration(kRefnum));
    uint64_t session = kUntouched;
    EXPECT_EQ(KexAutoCreateSessionWithOTContext(nullptr, &session, nullptr), 0);
    EXPECT_EQ(session, 0u);
}

} // namespace
