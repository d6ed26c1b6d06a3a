// Creating tasks through the exports, also as the host's automatic session callbacks: what reaches
// the plug-in and the host's sessions, the names generated or refused, and what the call log
// records.

#include "callLogView.h"
#include "taskLife.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

using testsupport::CallLogView;
using namespace testsupport::tasklife;

constexpr int32_t kNullPointer = -200604;
constexpr int32_t kDuplicateTask = -200089;
constexpr int32_t kNameStartsWithUnderscore = -200555;
constexpr int32_t kTaskRegistration = -224504;
constexpr int32_t kEmptyTaskOrChannels = -200429;

constexpr uint32_t kApplication = 3;
constexpr const char* kOfflineStorage = "ZU-Mivra.OfflineStorage";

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

} // namespace
