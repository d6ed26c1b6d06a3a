// Sizing a task's buffers and asking for its states through the exports: what reaches the plug-in,
// what the state reads back, a state with nowhere to go, and the call log of each kind.

#include "callLogView.h"
#include "taskExports.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using testsupport::CallLogView;

constexpr int32_t kInvalidTask = -200088;
constexpr int32_t kNullPointer = -200604;
constexpr int32_t kNoChannels = -200478;
constexpr int32_t kFeatureUnsupported = -52002;
constexpr uint64_t kUnknownTask = 0xDEAD0;
constexpr int32_t kUnwritten = 0x5A5A5A5A;

using StateQuery = int32_t (*)(uint64_t, int32_t*);
struct Query {
    const char* name;
    StateQuery query;
    uint32_t attributeId;
    int32_t emptyTaskAnswer;
};
const Query kQueries[] = {
    {"KexGetTaskState", &KexGetTaskState, 12698, 0},
    {"KexGetAttributeState", &KexGetAttributeState, 12697, 1},
    {"KexGetRuntimeState", &KexGetRuntimeState, 12699, 0},
};

using BufferConfig = int32_t (*)(uint64_t, uint32_t, OtString);
struct Buffer {
    const char* name;
    BufferConfig configure;
};
const Buffer kBuffers[] = {
    {"KexInputBufferConfig", &KexInputBufferConfig},
    {"KexOutputBufferConfig", &KexOutputBufferConfig},
};

class TaskStateTest : public testsupport::TaskExportTest {
protected:
    void SetUp() override
    {
        TaskExportTest::SetUp();
        // A device whose plug-in has none of the operations.
        storage_.addClass("", "BareClass", "zumivraBare", 0);
        storage_.addDevice("", "Dev3", "BareClass", 0);
        storage_.addChannel("", "", "ch3", "Dev3");
    }
};

TEST_F(TaskStateTest, EachExportReachesItsEntryWithItsAttribute)
{
    const uint64_t task = createTask();
    struct Case {
        const char* what;
        std::function<int32_t()> call;
        std::string line;
    };
    int32_t state = 0;
    const Case cases[] = {
        {"input buffer", [&] { return KexInputBufferConfig(task, 4096, nullptr); },
         "setBufferAttributeSize(task1,[],6252,4096)"},
        {"output buffer of 0", [&] { return KexOutputBufferConfig(task, 0, nullptr); },
         "setBufferAttributeSize(task1,[],6253,0)"},
        {"the largest output buffer", [&] { return KexOutputBufferConfig(task, 0xFFFFFFFFu, nullptr); },
         "setBufferAttributeSize(task1,[],6253,4294967295)"},
        {"task state", [&] { return KexGetTaskState(task, &state); }, "getTaskAttributeI32(task1,12698)"},
        {"attribute state", [&] { return KexGetAttributeState(task, &state); }, "getTaskAttributeI32(task1,12697)"},
        {"runtime state", [&] { return KexGetRuntimeState(task, &state); }, "getTaskAttributeI32(task1,12699)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plugin().reset();
        EXPECT_EQ(c.call(), 0);
        EXPECT_EQ(plugin().calls(), std::vector<std::string>{c.line});
    }
}

TEST_F(TaskStateTest, AStateIsThePluginsAnswerAlsoWithAnErrorAndNeedsSomewhereToGo)
{
    const uint64_t task = createTask();
    struct Case {
        const char* what;
        uint64_t task;
        bool nullState;
        int32_t pluginCode;
        int32_t code;
        int32_t state;
        bool asked;
    };
    const Case cases[] = {
        {"answered", task, false, 0, 0, 5, true},
        {"answered with an error", task, false, -200279, -200279, 5, true},
        {"answered with a warning", task, false, 200010, 200010, 5, true},
        {"unknown task", kUnknownTask, false, 0, kInvalidTask, kUnwritten, false},
        {"no state", task, true, 0, kNullPointer, kUnwritten, false},
        {"no state, unknown task", kUnknownTask, true, 0, kInvalidTask, kUnwritten, false},
    };
    for (const Query& query : kQueries) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(query.name) + ": " + c.what);
            plugin().reset();
            plugin().setResult("getTaskAttributeI32", 5);
            plugin().fail("getTaskAttributeI32", c.pluginCode);
            int32_t state = kUnwritten;
            EXPECT_EQ(query.query(c.task, c.nullState ? nullptr : &state), c.code);
            EXPECT_EQ(state, c.state);
            EXPECT_EQ(plugin().callsTo("getTaskAttributeI32").size(), c.asked ? 1u : 0u);
        }
    }
}

TEST_F(TaskStateTest, ATaskWithoutChannelsHasItsStatesButNoBuffers)
{
    const uint64_t task = createTask("", "");
    for (const Query& query : kQueries) {
        SCOPED_TRACE(query.name);
        int32_t state = kUnwritten;
        EXPECT_EQ(query.query(task, &state), 0);
        EXPECT_EQ(state, query.emptyTaskAnswer);
    }
    for (const Buffer& buffer : kBuffers) {
        SCOPED_TRACE(buffer.name);
        OtString errorInfo = text("");
        EXPECT_EQ(buffer.configure(task, 100, errorInfo), kNoChannels);
        EXPECT_TRUE(holdsErrorText(errorInfo));
    }
    EXPECT_TRUE(plugin().calls().empty());
}

TEST_F(TaskStateTest, APluginWithoutTheEntriesAnswersZeroAndReportsIt)
{
    const uint64_t task = createTask("", "ch3");
    for (const Query& query : kQueries) {
        SCOPED_TRACE(query.name);
        int32_t state = kUnwritten;
        EXPECT_EQ(query.query(task, &state), kFeatureUnsupported);
        EXPECT_EQ(state, 0);
    }
    for (const Buffer& buffer : kBuffers) {
        SCOPED_TRACE(buffer.name);
        OtString errorInfo = text("");
        EXPECT_EQ(buffer.configure(task, 100, errorInfo), kFeatureUnsupported);
        EXPECT_TRUE(holdsErrorText(errorInfo));
    }
}

TEST_F(TaskStateTest, ABufferErrorReachesTheHostWithItsText)
{
    const uint64_t task = createTask();
    plugin().fail("setBufferAttributeSize", -200279);
    for (const Buffer& buffer : kBuffers) {
        SCOPED_TRACE(buffer.name);
        OtString errorInfo = text("");
        EXPECT_EQ(buffer.configure(kUnknownTask, 100, errorInfo), kInvalidTask);
        EXPECT_TRUE(holdsErrorText(errorInfo));
        errorInfo = text("");
        EXPECT_EQ(buffer.configure(task, 100, errorInfo), -200279);
        EXPECT_TRUE(holdsErrorText(errorInfo));
    }
}

TEST_F(TaskStateTest, TheTaskStateRecordsTheAddressAndTheValueWrittenAndTheOtherQueriesNothing)
{
    CallLogView::offer();
    const uint64_t task = createTask("stateTask");
    plugin().setResult("getTaskAttributeI32", -3);
    int32_t state = 0;
    EXPECT_EQ(KexGetTaskState(task, &state), 0);
    auto records = CallLogView::lastCall();
    CallLogView::expect(records, {
                                     {kKivParam, 0, "taskName", 1, 9, 79},
                                     {kKivParam, 1, "state", 8, 8, 15},
                                     {kKivEndParams, 2, "", 0, 0, 0},
                                     {kKivReturn, 0, "*state", 4, 4, 3},
                                     {kKivFunctionReturn, 1, "", 4, 4, 23},
                                     {kKivEndReturns, 2, "", 0, 0, 0},
                                 });
    EXPECT_EQ(CallLogView::text(records[0]), "stateTask");
    EXPECT_EQ(CallLogView::value<int32_t*>(records[1]), &state);
    EXPECT_EQ(CallLogView::value<int32_t>(records[3]), -3);

    EXPECT_EQ(KexGetTaskState(task, nullptr), kNullPointer);
    records = CallLogView::lastCall();
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(CallLogView::value<int32_t*>(records[1]), nullptr);
    EXPECT_EQ(records[3].kind, kKivFunctionReturn);
    EXPECT_EQ(records[3].index, 0u);
    EXPECT_EQ(CallLogView::value<int32_t>(records[3]), kNullPointer);

    const int32_t cookies = CallLogView::cookieRequests();
    const size_t recorded = CallLogView::records().size();
    EXPECT_EQ(KexGetAttributeState(task, &state), 0);
    EXPECT_EQ(KexGetRuntimeState(kUnknownTask, &state), kInvalidTask);
    EXPECT_EQ(CallLogView::cookieRequests(), cookies);
    EXPECT_EQ(CallLogView::records().size(), recorded);
}

TEST_F(TaskStateTest, TheBufferSizeIsRecordedAsAnUnsignedValue)
{
    CallLogView::offer();
    const uint64_t task = createTask("bufferTask");
    for (const Buffer& buffer : kBuffers) {
        SCOPED_TRACE(buffer.name);
        EXPECT_EQ(buffer.configure(task, 0x80000000u, nullptr), 0);
        const auto records = CallLogView::lastCall();
        CallLogView::expect(records, {
                                         {kKivParam, 0, "taskName", 1, 10, 79},
                                         {kKivParam, 1, "bufferSize", 4, 4, 1},
                                         {kKivEndParams, 2, "", 0, 0, 0},
                                         {kKivReturn, 0, "extendedErrorInfoForKiv", 1, 0, 79},
                                         {kKivFunctionReturn, 1, "", 4, 4, 23},
                                         {kKivEndReturns, 2, "", 0, 0, 0},
                                     });
        EXPECT_EQ(CallLogView::lastApiName(), buffer.name);
        EXPECT_EQ(CallLogView::value<uint32_t>(records[1]), 0x80000000u);
    }
}

} // namespace
