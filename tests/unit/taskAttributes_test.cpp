// The task-class attribute operations: the debug-session values and the name that the task keeps
// itself, the answers of a task without plug-in task, the debug-configuration check, and the
// forwarding of every other id to the plug-in.

#include "support/hostLists.h"
#include "support/pluginStandin.h"
#include "support/taskRig.h"
#include "zuferry/cpp/ItemAdderAdapter.h"
#include "zuferry/cpp/StringAdapter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace zumivraRedir;
using testsupport::reportField;
using Standin = testsupport::PluginStandin;

constexpr uint32_t kForeignId = 4321;
constexpr int32_t kWarning = 200000;
constexpr int32_t kPluginError = -200300;
constexpr int32_t kNotCommitted = -223804;
constexpr int32_t kNotSupportedInTaskContext = -200452;

const char* const kNames[] = {"a", "b"};
const zuferry_StringList kTwoNames{kNames, 2};
const zuferry_StringList kNoChannels{nullptr, 0};

std::string address(const void* pointer)
{
    char text[32];
    std::snprintf(text, sizeof text, "@%llx", static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(pointer)));
    return text;
}

// Every task-class operation, with the arguments the fixture holds and the line the recording
// plug-in makes of them.
struct Operation {
    const char* name;
    std::function<int64_t(ITask&, uint32_t, zuerr::Status&)> run;
    std::string arguments; // after the handle and the id
};

class TaskAttributes : public ::testing::Test {
protected:
    void SetUp() override
    {
        rec.reset();
        bare.reset();
    }

    std::vector<Operation> operations()
    {
        zuferry_IString* string = zuferry::makeStringAdapter(stringStorage, &text);
        zuferry_IItemAdderString* adder = names.adder();
        return {
            {"getTaskAttributeBool",
             [](ITask& t, uint32_t id, zuerr::Status& s) { return t.getTaskAttributeBool(id, &s); }, ""},
            {"getTaskAttributeI32",
             [](ITask& t, uint32_t id, zuerr::Status& s) { return t.getTaskAttributeI32(id, &s); }, ""},
            {"getTaskAttributeU32",
             [](ITask& t, uint32_t id, zuerr::Status& s) { return t.getTaskAttributeU32(id, &s); }, ""},
            {"getTaskAttributeString",
             [=](ITask& t, uint32_t id, zuerr::Status& s) { return t.getTaskAttributeString(id, string, &s), 0; },
             "," + address(string)},
            {"getTaskAttributeStringVtr",
             [=](ITask& t, uint32_t id, zuerr::Status& s) { return t.getTaskAttributeStringVtr(id, adder, &s), 0; },
             "," + address(adder)},
            {"resetTaskAttributeBool",
             [](ITask& t, uint32_t id, zuerr::Status& s) { return t.resetTaskAttributeBool(id, &s), 0; }, ""},
            {"resetTaskAttributeI32",
             [](ITask& t, uint32_t id, zuerr::Status& s) { return t.resetTaskAttributeI32(id, &s), 0; }, ""},
            {"resetTaskAttributeString",
             [](ITask& t, uint32_t id, zuerr::Status& s) { return t.resetTaskAttributeString(id, &s), 0; }, ""},
            {"resetTaskAttributeStringVtr",
             [](ITask& t, uint32_t id, zuerr::Status& s) { return t.resetTaskAttributeStringVtr(id, &s), 0; }, ""},
            {"setTaskAttributeBool",
             [](ITask& t, uint32_t id, zuerr::Status& s) { return t.setTaskAttributeBool(id, 1, &s), 0; }, ",1"},
            {"setTaskAttributeI32",
             [](ITask& t, uint32_t id, zuerr::Status& s) { return t.setTaskAttributeI32(id, -7, &s), 0; }, ",-7"},
            {"setTaskAttributeString",
             [](ITask& t, uint32_t id, zuerr::Status& s) { return t.setTaskAttributeString(id, "text", &s), 0; },
             R"(,"text")"},
            {"setTaskAttributeStringVtr",
             [](ITask& t, uint32_t id, zuerr::Status& s) { return t.setTaskAttributeStringVtr(id, &kTwoNames, &s), 0; },
             R"(,["a","b"])"},
        };
    }

    // The record's lines of the task-attribute entries.
    static std::vector<std::string> attributeCalls(const Standin& plugin)
    {
        std::vector<std::string> lines;
        for (const std::string& line : plugin.calls()) {
            if (line.find("TaskAttribute") != std::string::npos) lines.push_back(line);
        }
        return lines;
    }

    static void setFlag(ITask& task, uint8_t on)
    {
        zuerr::Status status;
        task.setTaskAttributeBool(12705, on, &status);
        ASSERT_EQ(status.code, 0);
    }

    testsupport::TaskRig rig;
    Standin rec{"zumivraRec"};
    Standin bare{"zumivraBare"};
    std::string text = "untouched";
    zuferry::StringAdapter stringStorage{};
    std::vector<std::string> kept{"untouched"};
    zuferry::ItemAdderAdapter names{&kept};
};

std::string textOf(ITask& task, uint32_t id, zuerr::Status& status)
{
    std::string out;
    zuferry::StringAdapter storage;
    task.getTaskAttributeString(id, zuferry::makeStringAdapter(storage, &out), &status);
    return out;
}

std::vector<std::string> listOf(ITask& task, uint32_t id, zuerr::Status& status)
{
    std::vector<std::string> out;
    zuferry::ItemAdderAdapter adder(&out);
    task.getTaskAttributeStringVtr(id, adder.adder(), &status);
    return out;
}

TEST_F(TaskAttributes, DebugSessionValuesStayInTheTaskWhileTheSessionIsOn)
{
    auto unbound = rig.makeTask();
    auto bound = rig.makeTask("Dev1/ai0");
    for (Task* task : {unbound.get(), bound.get()}) {
        zuerr::Status status;
        task->setTaskAttributeBool(12705, 1, &status);
        task->setTaskAttributeI32(12706, -3, &status);
        task->setTaskAttributeI32(12707, 9, &status);
        task->setTaskAttributeString(12708, "eight", &status);
        task->setTaskAttributeString(12713, "", &status);
        const char* three[] = {"x", "y", "z"};
        const zuferry_StringList list{three, 3};
        task->setTaskAttributeStringVtr(12709, &list, &status);
        task->setTaskAttributeStringVtr(12710, &kTwoNames, &status);
        EXPECT_EQ(task->getTaskAttributeBool(12705, &status), 1);
        EXPECT_EQ(task->getTaskAttributeI32(12706, &status), -3);
        EXPECT_EQ(task->getTaskAttributeI32(12707, &status), 9);
        EXPECT_EQ(textOf(*task, 12708, status), "eight");
        EXPECT_EQ(textOf(*task, 12713, status), "");
        EXPECT_EQ(listOf(*task, 12709, status), (std::vector<std::string>{"x", "y", "z"}));
        task->setTaskAttributeStringVtr(12709, &kNoChannels, &status);
        EXPECT_TRUE(listOf(*task, 12709, status).empty());

        task->resetTaskAttributeI32(12706, &status);
        task->resetTaskAttributeString(12708, &status);
        task->resetTaskAttributeStringVtr(12710, &status);
        EXPECT_EQ(task->getTaskAttributeI32(12706, &status), 0);
        EXPECT_EQ(task->getTaskAttributeI32(12707, &status), 9);
        EXPECT_EQ(textOf(*task, 12708, status), "");
        EXPECT_TRUE(listOf(*task, 12710, status).empty());
        task->resetTaskAttributeBool(12705, &status);
        EXPECT_EQ(task->getTaskAttributeBool(12705, &status), 0);
        EXPECT_EQ(status.code, 0);
    }
    EXPECT_TRUE(attributeCalls(rec).empty());
}

TEST_F(TaskAttributes, UnboundTaskAnswersAsATaskWithoutChannels)
{
    auto task = rig.makeTask();
    zuerr::Status status;
    EXPECT_EQ(task->getTaskAttributeBool(4724, &status), 1);
    EXPECT_EQ(task->getTaskAttributeI32(12697, &status), 1);
    EXPECT_EQ(task->getTaskAttributeI32(12698, &status), 0);
    EXPECT_EQ(task->getTaskAttributeI32(12699, &status), 0);
    EXPECT_EQ(task->getTaskAttributeU32(8577, &status), 0u);
    EXPECT_EQ(task->getTaskAttributeU32(10682, &status), 0u);
    task->getTaskAttributeStringVtr(4723, names.adder(), &status);
    task->getTaskAttributeStringVtr(8974, names.adder(), &status);
    EXPECT_EQ(kept, std::vector<std::string>{"untouched"});
    EXPECT_EQ(status.code, 0);

    // Every other id, and each fixed id under another operation, is not supported.
    for (const Operation& operation : operations()) {
        for (uint32_t id : {kForeignId, 4724u, 12698u, 8577u, 4723u}) {
            if (id == 4724 && std::string(operation.name) == "getTaskAttributeBool") continue;
            if (id == 12698 && std::string(operation.name) == "getTaskAttributeI32") continue;
            if (id == 8577 && std::string(operation.name) == "getTaskAttributeU32") continue;
            if (id == 4723 && std::string(operation.name) == "getTaskAttributeStringVtr") continue;
            zuerr::Status unsupported;
            EXPECT_EQ(operation.run(*task, id, unsupported), 0) << operation.name << " " << id;
            EXPECT_EQ(unsupported.code, kNotSupportedInTaskContext) << operation.name << " " << id;
            EXPECT_EQ(reportField(unsupported, "error_constant"), "nZUMSTS::kErrorAttributeNotSupportedInTaskContext");
            EXPECT_EQ(reportField(unsupported, "file"), "zumivraRedir/Task");
        }
    }
    EXPECT_EQ(text, "untouched");
    EXPECT_EQ(kept, std::vector<std::string>{"untouched"});

    zuerr::Status channel;
    EXPECT_EQ(task->getChannelAttributeF64(&kNoChannels, 6, &channel), 0.0);
    EXPECT_EQ(channel.code, -200478);
}

TEST_F(TaskAttributes, NameIsTheTasksOwnAnswer)
{
    auto unbound = rig.makeTask();
    auto bound = rig.makeTask("Dev1/ai0");
    setFlag(*bound, 1);
    for (Task* task : {unbound.get(), bound.get()}) {
        zuerr::Status status;
        EXPECT_EQ(textOf(*task, 4726, status), "rigTask");
        EXPECT_EQ(status.code, 0);
        task->getTaskAttributeString(4726, nullptr, &status);
        EXPECT_EQ(status.code, -52005);
        EXPECT_EQ(reportField(status, "file"), "zuferry/cpp/StringProxy");
    }
    EXPECT_TRUE(attributeCalls(rec).empty());
}

TEST_F(TaskAttributes, SessionOnFailsEveryOtherIdWithoutReachingThePlugin)
{
    auto bound = rig.makeTask("Dev1/ai0");
    auto unbound = rig.makeTask();
    for (Task* task : {bound.get(), unbound.get()}) {
        setFlag(*task, 1);
        for (const Operation& operation : operations()) {
            for (uint32_t id : {kForeignId, 4724u}) {
                zuerr::Status status;
                EXPECT_EQ(operation.run(*task, id, status), 0) << operation.name;
                EXPECT_EQ(status.code, kNotCommitted) << operation.name;
                EXPECT_EQ(reportField(status, "file"), "zumivraRedir/Task");
            }
        }
    }
    EXPECT_TRUE(attributeCalls(rec).empty());
}

TEST_F(TaskAttributes, SwitchingTheSessionOffLiftsTheCheck)
{
    auto task = rig.makeTask("Dev1/ai0");
    std::vector<std::string> channelNames;
    zuferry::ItemAdderAdapter created(&channelNames);
    // A read and a channel creation, each with a status of its own; the worse code.
    auto operate = [&] {
        zuerr::Status read;
        double value = 0.0;
        task->readScaledScalarF64(10100, 1.0, &value, &read);
        zuerr::Status creation;
        task->createAIVoltageChannel("Dev1/ai1", "v", 10083, -10.0, 10.0, 10348, "", created.adder(), &creation);
        EXPECT_EQ(read.code, creation.code);
        return read.code;
    };
    const std::function<void(ITask&, zuerr::Status&)> switchesOff[] = {
        [](ITask& t, zuerr::Status& s) { t.setTaskAttributeBool(12705, 0, &s); },
        [](ITask& t, zuerr::Status& s) { t.resetTaskAttributeBool(12705, &s); },
    };
    for (const auto& switchOff : switchesOff) {
        setFlag(*task, 1);
        EXPECT_EQ(operate(), kNotCommitted);
        zuerr::Status status;
        switchOff(*task, status);
        EXPECT_EQ(status.code, 0);
        EXPECT_EQ(operate(), 0);
    }
    EXPECT_EQ(rec.callsTo("readScaledScalarF64").size(), 2u);
    EXPECT_EQ(rec.callsTo("createAIVoltageChannel").size(), 2u);
}

TEST_F(TaskAttributes, BoundTaskForwardsOtherIdsAsTheyCome)
{
    auto task = rig.makeTask("Dev1/ai0");
    rec.setResult("getTaskAttributeBool", 1);
    rec.setResult("getTaskAttributeI32", -12);
    rec.setResult("getTaskAttributeU32", 4000000000);
    const std::vector<int64_t> results = {1, -12, 4000000000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    std::vector<std::string> expected;
    size_t index = 0;
    for (const Operation& operation : operations()) {
        zuerr::Status status;
        EXPECT_EQ(operation.run(*task, kForeignId, status), results[index++]) << operation.name;
        EXPECT_EQ(status.code, 0);
        expected.push_back(std::string(operation.name) + "(task1," + std::to_string(kForeignId) + operation.arguments +
                           ")");
    }
    EXPECT_EQ(attributeCalls(rec), expected);

    // The fixed answers of an unbound task are the plug-in's once it is bound.
    rec.reset();
    zuerr::Status status;
    EXPECT_EQ(task->getTaskAttributeU32(8577, &status), 0u);
    EXPECT_EQ(attributeCalls(rec), std::vector<std::string>{"getTaskAttributeU32(task1,8577)"});
}

TEST_F(TaskAttributes, PluginReportStaysWithTheEntrysResult)
{
    auto task = rig.makeTask("Dev1/ai0");
    rec.setResult("getTaskAttributeI32", 5);
    rec.fail("getTaskAttributeI32", kPluginError);
    zuerr::Status status;
    EXPECT_EQ(task->getTaskAttributeI32(kForeignId, &status), 5);
    EXPECT_EQ(status.code, kPluginError);
}

TEST_F(TaskAttributes, MissingEntryReplacesAWarningButKeptValuesDoNot)
{
    rig.selectorObject->defaultPlugin = "zumivraBare";
    auto task = rig.makeTask("Dev1/ai0");
    for (const Operation& operation : operations()) {
        zuerr::Status status;
        status.setCode(kWarning);
        EXPECT_EQ(operation.run(*task, kForeignId, status), 0) << operation.name;
        EXPECT_EQ(status.code, -52002) << operation.name;
        EXPECT_EQ(reportField(status, "file"), "zumivraRedir/Task");
    }
    zuerr::Status warning;
    warning.setCode(kWarning);
    task->setTaskAttributeI32(12707, 4, &warning);
    EXPECT_EQ(task->getTaskAttributeI32(12707, &warning), 4);
    EXPECT_EQ(warning.code, kWarning);
}

TEST_F(TaskAttributes, IncomingErrorKeepsEveryValue)
{
    auto task = rig.makeTask("Dev1/ai0");
    setFlag(*task, 1);
    zuerr::Status status;
    status.fail(zuerr::kErrorBadPointer);
    const std::string before = status.text();
    task->resetTaskAttributeBool(12705, &status);
    task->setTaskAttributeI32(12706, 3, &status);
    task->setTaskAttributeStringVtr(12709, nullptr, &status);
    EXPECT_EQ(task->getTaskAttributeBool(12705, &status), 0);
    EXPECT_EQ(task->getTaskAttributeI32(12706, &status), 0);
    EXPECT_EQ(status.text(), before);

    zuerr::Status clear;
    EXPECT_EQ(task->getTaskAttributeBool(12705, &clear), 1);
    EXPECT_EQ(task->getTaskAttributeI32(12706, &clear), 0);
    EXPECT_EQ(clear.code, 0);
    EXPECT_TRUE(attributeCalls(rec).empty());
}

TEST_F(TaskAttributes, NullListOrTextIsASoftwareFault)
{
    auto task = rig.makeTask();
    zuerr::Status nullList;
    task->setTaskAttributeStringVtr(12709, nullptr, &nullList);
    EXPECT_EQ(nullList.code, -50150);
    EXPECT_EQ(reportField(nullList, "file"), "zumivraRedir/DebugSessionAttributes");

    zuerr::Status status;
    task->setTaskAttributeStringVtr(12710, &kTwoNames, &status);
    const char* withNull[] = {"first", nullptr, "third"};
    const zuferry_StringList list{withNull, 3};
    task->setTaskAttributeStringVtr(12710, &list, &status);
    EXPECT_EQ(status.code, -50150);
    zuerr::Status read;
    EXPECT_EQ(listOf(*task, 12710, read), (std::vector<std::string>{"first", "b", ""}));
}

} // namespace
