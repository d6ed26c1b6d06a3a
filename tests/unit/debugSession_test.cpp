// The debug-session record of a task: its answers through the caller's string and adder, the
// copy of a list it keeps, its hand-over to the debug plug-in, and the commit that binds the
// debug plug-in only for the time of the call.

#include "support/hostLists.h"
#include "support/pluginStandin.h"
#include "support/taskRig.h"
#include "zuferry/cpp/ItemAdderProxy.h"
#include "zuferry/cpp/StringAdapter.h"
#include "zumivraRedir/DebugSessionAttributes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace zumivraRedir;
using testsupport::reportField;
using Standin = testsupport::PluginStandin;

constexpr const char* kDebugPlugin = "zumivraDebug";
constexpr int32_t kSoftwareFault = -50150;
constexpr int32_t kFeatureUnsupported = -52002;
constexpr int32_t kInvalidParameter = -52005;
constexpr int32_t kPluginError = -200300;

void expectReport(const zuerr::Status& status, int32_t code, const char* constant, const char* file)
{
    EXPECT_EQ(status.code, code);
    EXPECT_EQ(reportField(status, "error_constant"), constant);
    EXPECT_EQ(reportField(status, "file"), file);
}

int lineOf(const zuerr::Status& status)
{
    const std::string text = status.text() != nullptr ? status.text() : "";
    const size_t at = text.find("\"line\":");
    return at == std::string::npos ? 0 : std::stoi(text.substr(at + 7));
}

// An item adder that records each operation it receives and can fail addItem.
template <class Adder> struct RecordingAdder {
    using Item = typename Adder::ItemType;

    RecordingAdder() : adder{&kTable, this} {}

    static RecordingAdder& of(Adder* adder) { return *static_cast<RecordingAdder*>(adder->self); }
    static std::string text(Item item)
    {
        if constexpr (std::is_same_v<Item, const char*>) {
            return item;
        } else {
            return std::to_string(item);
        }
    }
    static constexpr typename Adder::Table kTable{
        [](Adder* a, uint64_t count, zuerr::Status*) {
            of(a).log.push_back("reserveMore(" + std::to_string(count) + ")");
        },
        [](Adder* a, zuerr::Status*) { of(a).log.push_back("clear()"); },
        [](Adder* a, Item item, zuerr::Status* status) {
            of(a).log.push_back("addItem(" + text(item) + ")");
            if (of(a).failAddItem) status->setCode(kPluginError);
        },
        [](Adder* a, const Item*, uint64_t count, zuerr::Status*) {
            of(a).log.push_back("addItems(" + std::to_string(count) + ")");
        },
    };

    Adder adder;
    std::vector<std::string> log;
    bool failAddItem = false;
};

// ---- The item adder proxy ----

TEST(ItemAdderProxy, ReachesTheAdderOnlyWithAClearStatus)
{
    RecordingAdder<zuferry_IItemAdderF64> numbers;
    zuerr::Status status;
    const zuferry::ItemAdderProxy proxy(&numbers.adder, status);
    const double items[] = {1.5, 2.5};
    proxy.reserveMore(2, status);
    proxy.addItem(4.0, status);
    proxy.addItems(items, 2, status);
    proxy.clear(status);
    EXPECT_EQ(status.code, 0);
    EXPECT_EQ(numbers.log, (std::vector<std::string>{"reserveMore(2)", "addItem(4.000000)", "addItems(2)", "clear()"}));

    status.setCode(kPluginError);
    proxy.addItem(5.0, status);
    EXPECT_EQ(numbers.log.size(), 4u);
}

TEST(ItemAdderProxy, NullAdderIsAnInvalidParameterUnlessAnErrorStands)
{
    zuerr::Status status;
    const zuferry::ItemAdderProxy<zuferry_IItemAdderString> proxy(nullptr, status);
    expectReport(status, kInvalidParameter, "zuapalerr_invalidParameter", "zuferry/cpp/ItemAdderProxy");
    proxy.addItem("ignored", status);

    zuerr::Status earlier;
    earlier.fail(zuerr::kErrorBadPointer);
    const zuferry::ItemAdderProxy<zuferry_IItemAdderI32> other(nullptr, earlier);
    EXPECT_EQ(earlier.code, -50004);
}

// ---- The record's answers ----

class Record : public ::testing::Test {
protected:
    Record()
    {
        record.text12708 = "eight";
        record.text12713 = "thirteen";
        record.list12709 = {"a", "b", "c"};
    }

    DebugSessionAttributes record;
};

TEST_F(Record, StringAnswersOnlyItsTwoIds)
{
    for (const auto& [id, expected] : {std::pair{12708u, "eight"}, std::pair{12713u, "thirteen"}}) {
        std::string out = "before";
        zuferry::StringAdapter storage;
        zuerr::Status status;
        EXPECT_TRUE(record.getString(id, zuferry::makeStringAdapter(storage, &out), status));
        EXPECT_EQ(out, expected);
        EXPECT_EQ(status.code, 0);
    }
    for (uint32_t id : {12705u, 12709u, 4726u}) {
        std::string out = "before";
        zuferry::StringAdapter storage;
        zuerr::Status status;
        EXPECT_FALSE(record.getString(id, zuferry::makeStringAdapter(storage, &out), status)) << id;
        EXPECT_EQ(out, "before");
        EXPECT_EQ(status.code, 0);
    }
    zuerr::Status status;
    EXPECT_TRUE(record.getString(12708, nullptr, status));
    expectReport(status, kInvalidParameter, "zuapalerr_invalidParameter", "zuferry/cpp/StringProxy");
}

TEST_F(Record, StringVectorReservesThenAddsInOrder)
{
    RecordingAdder<zuferry_IItemAdderString> adder;
    zuerr::Status status;
    EXPECT_TRUE(record.getStringVector(12709, &adder.adder, status));
    EXPECT_EQ(adder.log, (std::vector<std::string>{"reserveMore(3)", "addItem(a)", "addItem(b)", "addItem(c)"}));
    EXPECT_EQ(status.code, 0);

    // An empty list touches nothing; an id not the record's is not answered.
    RecordingAdder<zuferry_IItemAdderString> untouched;
    EXPECT_TRUE(record.getStringVector(12710, &untouched.adder, status));
    EXPECT_FALSE(record.getStringVector(8974, &untouched.adder, status));
    EXPECT_TRUE(untouched.log.empty());
}

TEST_F(Record, StringVectorStopsAtTheAddersError)
{
    RecordingAdder<zuferry_IItemAdderString> adder;
    adder.failAddItem = true;
    zuerr::Status status;
    EXPECT_TRUE(record.getStringVector(12709, &adder.adder, status));
    EXPECT_EQ(adder.log, (std::vector<std::string>{"reserveMore(3)", "addItem(a)"}));
    EXPECT_EQ(status.code, kPluginError);

    zuerr::Status nullAdder;
    EXPECT_TRUE(record.getStringVector(12709, nullptr, nullAdder));
    expectReport(nullAdder, kInvalidParameter, "zuapalerr_invalidParameter", "zuferry/cpp/ItemAdderProxy");
}

// ---- The kept copy of a list ----

struct ListCase {
    const char* what;
    std::vector<const char*> items;
    std::vector<std::string> expected;
    int32_t code;
};

TEST(ToStringVector, CopiesUntilANullText)
{
    const ListCase cases[] = {
        {"three texts", {"x", "", "z"}, {"x", "", "z"}, 0},
        {"no texts", {}, {}, 0},
        {"null second text", {"x", nullptr, "z"}, {"x", "old1", "old2"}, kSoftwareFault},
        {"null first text", {nullptr}, {"old0"}, kSoftwareFault},
    };
    for (const ListCase& c : cases) {
        std::vector<std::string> out{"old0", "old1", "old2", "old3"};
        const zuferry_StringList list{c.items.empty() ? nullptr : c.items.data(), c.items.size()};
        zuerr::Status status;
        toStringVector(&list, out, status);
        EXPECT_EQ(out, c.expected) << c.what;
        EXPECT_EQ(status.code, c.code) << c.what;
        if (c.code != 0) {
            expectReport(status, c.code, "zupalerr_softwareFault", "zumivraRedir/DebugSessionAttributes");
        }
    }
}

TEST(ToStringVector, NullListLeavesTheVectorAlone)
{
    std::vector<std::string> out{"kept"};
    zuerr::Status status;
    toStringVector(nullptr, out, status);
    EXPECT_EQ(out, std::vector<std::string>{"kept"});
    expectReport(status, kSoftwareFault, "zupalerr_softwareFault", "zumivraRedir/DebugSessionAttributes");

    // The null list and the null text are told apart by their lines.
    const char* items[] = {nullptr};
    const zuferry_StringList list{items, 1};
    zuerr::Status nullText;
    toStringVector(&list, out, nullText);
    EXPECT_NE(lineOf(nullText), lineOf(status));

    const zuferry_StringList noArray{nullptr, 2};
    zuerr::Status countWithoutArray;
    toStringVector(&noArray, out, countWithoutArray);
    EXPECT_EQ(countWithoutArray.code, kSoftwareFault);
    EXPECT_EQ(out, (std::vector<std::string>{"kept", ""}));
}

// ---- The hand-over without a plug-in task ----

TEST(RecordSets, WithoutPluginTaskEachFailsFromItsOwnLine)
{
    testsupport::TaskRig rig;
    zuerr::Status loading;
    const PluginPtr debug = rig.manager->getPlugin(kDebugPlugin, loading);
    ASSERT_EQ(loading.code, 0);
    Standin debugStandin{kDebugPlugin};
    debugStandin.reset();

    const DebugSessionAttributes record;
    const std::vector<std::function<void(const PluginPtr&, zuerr::Status&)>> sets = {
        [&](const PluginPtr& p, zuerr::Status& s) { record.setBoolAttribute(p, {}, true, s); },
        [&](const PluginPtr& p, zuerr::Status& s) { record.setI32Attribute(p, {}, 12706, 1, s); },
        [&](const PluginPtr& p, zuerr::Status& s) { record.setStringAttribute(p, {}, 12708, "t", s); },
        [&](const PluginPtr& p, zuerr::Status& s) { record.setStringListAttribute(p, {}, 12709, {"l"}, s); },
        [&](const PluginPtr& p, zuerr::Status& s) { record.fillAttributeList(p, {}, s); },
    };
    std::set<int> lines;
    for (const auto& set : sets) {
        for (const PluginPtr& plugin : {PluginPtr{}, debug}) {
            zuerr::Status status;
            set(plugin, status);
            expectReport(status, kSoftwareFault, "zupalerr_softwareFault", "zumivraRedir/DebugSessionAttributes");
            lines.insert(lineOf(status));
        }
        zuerr::Status earlier;
        earlier.fail(zuerr::kErrorBadPointer);
        set(debug, earlier);
        EXPECT_EQ(earlier.code, -50004);
    }
    EXPECT_EQ(lines.size(), sets.size());
    EXPECT_TRUE(debugStandin.calls().empty());
}

// ---- The commit ----

// Serves the debug plug-in's name with another stand-in variant, so that a commit can meet a
// debug plug-in that lacks entries or does not load.
class SubstitutingManager final : public IPluginManager {
public:
    SubstitutingManager(zuhtl::SharedPtr<IPluginManager> inner, std::string debugVariant)
        : inner_(std::move(inner)), debugVariant_(std::move(debugVariant))
    {}
    PluginPtr getPlugin(const std::string& name, zuerr::Status& status) override
    {
        return inner_->getPlugin(name == kDebugPlugin ? debugVariant_ : name, status);
    }
    PluginPtr getPluginByPath(const std::string& path, zuerr::Status& status) override
    {
        return inner_->getPluginByPath(path, status);
    }
    void clear() override { inner_->clear(); }

private:
    zuhtl::SharedPtr<IPluginManager> inner_;
    std::string debugVariant_;
};

class Commit : public ::testing::Test {
protected:
    void SetUp() override { rec.reset(); }

    // A task created empty whose debug plug-in is the variant.
    zuhtl::SharedPtr<Task> makeTaskWithDebugPlugin(const std::string& variant)
    {
        zuerr::Status status;
        zuhtl::SharedPtr<IPluginManager> manager(new SubstitutingManager(rig.manager, variant), status);
        zuhtl::SharedPtr<Task> task(
            new Task(rig.context, manager, recipe::CopyAndChannels{"", "", "debugged", 0}, rig.selector, status),
            status);
        EXPECT_EQ(status.code, 0);
        return task;
    }

    static void switchOn(Task& task)
    {
        zuerr::Status status;
        task.setTaskAttributeBool(12705, 1, &status);
        ASSERT_EQ(status.code, 0);
    }

    testsupport::TaskRig rig;
    Standin rec{"zumivraRec"};
};

TEST_F(Commit, SessionOffIsASoftwareFaultAndLoadsNothing)
{
    auto task = rig.makeTask();
    zuerr::Status status;
    task->commitDebugSessionConfiguration(&status);
    expectReport(status, kSoftwareFault, "zupalerr_softwareFault", "zumivraRedir/Task");
    EXPECT_FALSE(Standin::isLoaded(kDebugPlugin));
}

TEST_F(Commit, HandsTheSevenValuesToAPluginTaskOfItsOwnAndGivesItBack)
{
    auto task = rig.makeTask();
    switchOn(*task);
    zuerr::Status status;
    task->setTaskAttributeI32(12706, -5, &status);
    task->setTaskAttributeI32(12707, 7, &status);
    task->setTaskAttributeString(12713, "thirteen", &status);
    task->setTaskAttributeString(12708, "eight", &status);
    const char* names[] = {"a", "b"};
    const zuferry_StringList list{names, 2};
    task->setTaskAttributeStringVtr(12709, &list, &status);
    ASSERT_EQ(status.code, 0);

    task->commitDebugSessionConfiguration(&status);
    EXPECT_EQ(status.code, 0);
    Standin debug{kDebugPlugin};
    EXPECT_EQ(debug.calls(), (std::vector<std::string>{
                                 R"(createContext(""))",
                                 R"(createTask(ctx1,"rigTask","","",0))",
                                 "setTaskAttributeBool(task1,12705,1)",
                                 "setTaskAttributeI32(task1,12706,-5)",
                                 "setTaskAttributeI32(task1,12707,7)",
                                 R"(setTaskAttributeString(task1,12713,"thirteen"))",
                                 R"(setTaskAttributeString(task1,12708,"eight"))",
                                 R"(setTaskAttributeStringVtr(task1,12709,["a","b"]))",
                                 "setTaskAttributeStringVtr(task1,12710,[])",
                                 "commitDebugSessionConfiguration(task1)",
                                 "destroyTask(task1)",
                                 "destroyContext(ctx1)",
                             }));
    EXPECT_EQ(debug.liveTasks(), 0);
    EXPECT_EQ(debug.liveContexts(), 0);

    // Unbound again: with the session off the task answers as a task without channels, and the
    // check still fails while it is on, since nothing marks the configuration committed.
    zuerr::Status check;
    EXPECT_EQ(task->getTaskAttributeU32(8577, &check), 0u);
    EXPECT_EQ(check.code, -223804);
    zuerr::Status off;
    task->setTaskAttributeBool(12705, 0, &off);
    EXPECT_EQ(task->getTaskAttributeBool(4724, &off), 1);
    EXPECT_EQ(off.code, 0);
}

TEST_F(Commit, ATaskBoundToAnotherPluginIsRefusedAndKeepsItsBinding)
{
    auto task = rig.makeTask("Dev1/ai0");
    switchOn(*task);
    zuerr::Status status;
    task->commitDebugSessionConfiguration(&status);
    EXPECT_EQ(status.code, kFeatureUnsupported);
    EXPECT_NE(std::string(status.text()).find("Channel expansion across plugins not supported yet"), std::string::npos);
    EXPECT_TRUE(rec.callsTo("commitDebugSessionConfiguration").empty());
    EXPECT_TRUE(rec.callsTo("destroyTask").empty());
    Standin debug{kDebugPlugin};
    EXPECT_TRUE(debug.calls().empty());

    zuerr::Status off;
    task->setTaskAttributeBool(12705, 0, &off);
    task->getTaskAttributeU32(8577, &off);
    EXPECT_EQ(off.code, 0);
    EXPECT_EQ(rec.callsTo("getTaskAttributeU32"), std::vector<std::string>{"getTaskAttributeU32(task1,8577)"});
}

TEST_F(Commit, RefusedValueStopsTheHandOverButReachesTheCommit)
{
    auto task = rig.makeTask();
    switchOn(*task);
    Standin debug{kDebugPlugin};
    debug.reset();
    debug.fail("setTaskAttributeI32", kPluginError);
    zuerr::Status status;
    task->commitDebugSessionConfiguration(&status);
    EXPECT_EQ(status.code, kPluginError);
    EXPECT_EQ(debug.calls(), (std::vector<std::string>{
                                 R"(createContext(""))",
                                 R"(createTask(ctx1,"rigTask","","",0))",
                                 "setTaskAttributeBool(task1,12705,1)",
                                 "setTaskAttributeI32(task1,12706,0)",
                                 "commitDebugSessionConfiguration(task1)",
                                 "destroyTask(task1)",
                                 "destroyContext(ctx1)",
                             }));
}

TEST_F(Commit, FailedBindingEndsTheCommitAndGivesTheContextBack)
{
    auto task = rig.makeTask();
    switchOn(*task);
    Standin debug{kDebugPlugin};
    debug.reset();
    debug.fail("createTask", kPluginError);
    zuerr::Status status;
    task->commitDebugSessionConfiguration(&status);
    EXPECT_EQ(status.code, kPluginError);
    EXPECT_EQ(debug.calls(), (std::vector<std::string>{R"(createContext(""))", R"(createTask(ctx1,"rigTask","","",0))",
                                                       "destroyTask(task1)", "destroyContext(ctx1)"}));
    EXPECT_EQ(debug.liveContexts(), 0);
}

TEST_F(Commit, DebugPluginWithoutTheSetEntriesIsUnsupported)
{
    auto task = makeTaskWithDebugPlugin("zumivraBare");
    switchOn(*task);
    Standin bare{"zumivraBare"};
    bare.reset();
    zuerr::Status status;
    task->commitDebugSessionConfiguration(&status);
    expectReport(status, kFeatureUnsupported, "zuapalerr_featureUnsupported", "zumivraRedir/DebugSessionAttributes");
    EXPECT_EQ(bare.calls(), (std::vector<std::string>{R"(createContext(""))", R"(createTask(ctx1,"debugged","","",0))",
                                                      "destroyTask(task1)", "destroyContext(ctx1)"}));
}

TEST_F(Commit, DebugPluginThatDoesNotLoadLeavesTheTaskAlone)
{
    auto task = makeTaskWithDebugPlugin("zumivraMissing");
    switchOn(*task);
    zuerr::Status status;
    task->commitDebugSessionConfiguration(&status);
    EXPECT_TRUE(status.isError());
    zuerr::Status off;
    task->setTaskAttributeBool(12705, 0, &off);
    EXPECT_EQ(task->getTaskAttributeBool(4724, &off), 1);
    EXPECT_EQ(off.code, 0);
}

TEST_F(Commit, IncomingErrorDoesNothing)
{
    auto task = rig.makeTask();
    switchOn(*task);
    zuerr::Status status;
    status.fail(zuerr::kErrorBadPointer);
    task->commitDebugSessionConfiguration(&status);
    EXPECT_EQ(status.code, -50004);
    EXPECT_FALSE(Standin::isLoaded(kDebugPlugin));
}

} // namespace
