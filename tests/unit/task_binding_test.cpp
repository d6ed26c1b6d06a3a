// How a task comes to its plug-in: at construction, lazily at its first channel, and back again
// when a channel creation fails or a rollback leaves it without devices.

#include "support/pluginStandin.h"
#include "support/taskRig.h"
#include "zudynlib/AutoLibWithInterface.h"
#include "zuferry/cpp/ItemAdderAdapter.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

using namespace zumivraRedir;
using testsupport::PluginStandin;

// A voltage channel on the physical channels; the names the plug-in gave are appended to `names`.
void createVoltageChannel(ITask& task, const std::string& physical, zuerr::Status& status,
                          std::vector<std::string>* names = nullptr)
{
    std::vector<std::string> ignored;
    zuferry::ItemAdderAdapter adder(names != nullptr ? names : &ignored);
    task.createAIVoltageChannel(physical, "v", 10083, -10.0, 10.0, 10348, "", adder.adder(), &status);
}

// The recording plug-in's binding less the entries named here when the binding is made: the
// stand-in variants export either all lifecycle entries or none.
std::set<std::string>& entriesLeftOut()
{
    static std::set<std::string> names;
    return names;
}

template <std::size_t N> class BindingWithout {
public:
    BindingWithout(HMODULE module, const zudynlib::SymbolAffixes& affixes, const std::array<const char*, N>& names,
                   zuerr::Status& status)
    {
        zudynlib::resolveEntryPoints(module, affixes, names, entries_, status);
        for (std::size_t k = 0; k < N; ++k) {
            if (entriesLeftOut().contains(names[k])) entries_[k] = nullptr;
        }
    }
    void* entry(std::size_t k) const { return entries_[k]; }

private:
    std::array<void*, N> entries_{};
};

// Serves that binding under every plug-in name.
class ManagerWithout final : public IPluginManager {
public:
    using Library = zudynlib::AutoLibWithInterface<PluginFacade<BindingWithout>>;

    ManagerWithout(const std::string& entry, zuerr::Status& status)
    {
        entriesLeftOut() = {entry};
        const std::string path = getPluginPath(getPluginFolder(status), "zumivraRec", status);
        library_ = zuhtl::SharedPtr<Library>(new Library(path.c_str(), status, "zumivraRec_"), status);
    }
    PluginPtr getPlugin(const std::string&, zuerr::Status& status) override
    {
        if (status.isError()) return {};
        return PluginPtr(library_, static_cast<PluginInterface*>(&library_->facade()));
    }
    PluginPtr getPluginByPath(const std::string& path, zuerr::Status& status) override
    {
        return getPlugin(path, status);
    }
    void clear() override {}

private:
    zuhtl::SharedPtr<Library> library_;
};

// The entries of the record, without their arguments.
std::vector<std::string> entriesCalled(const PluginStandin& plugin)
{
    std::vector<std::string> entries;
    for (const std::string& call : plugin.calls()) entries.push_back(call.substr(0, call.find('(')));
    return entries;
}

// The "line" of a report.
int lineOf(const zuerr::Status& status)
{
    const std::string text = status.text() != nullptr ? status.text() : "";
    const size_t at = text.find(R"("line":)");
    return at == std::string::npos ? 0 : std::stoi(text.substr(at + 7));
}

class TaskBinding : public ::testing::Test {
protected:
    void SetUp() override
    {
        rec.reset();
        recB.reset();
        pal.reset();
        bare.reset();
    }

    testsupport::TaskRig rig;
    PluginStandin rec{"zumivraRec"};
    PluginStandin recB{"zumivraRecB"};
    PluginStandin pal{"zumivraPAL"};
    PluginStandin bare{"zumivraBare"};
};

TEST_F(TaskBinding, FirstChannelChoosesThePluginFromItsDevices)
{
    auto task = rig.makeTask();
    EXPECT_TRUE(rec.calls().empty());

    zuerr::Status status;
    std::vector<std::string> names;
    createVoltageChannel(*task, "Dev1/ai0:3, Dev1/ai7", status, &names);
    EXPECT_EQ(status.code, 0);
    const std::vector<std::string> calls = rec.calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0], R"(createContext(""))");
    EXPECT_EQ(calls[1], R"(createTask(ctx1,"rigTask","","",0))");
    EXPECT_EQ(calls[2].rfind(R"(createAIVoltageChannel(task1,"Dev1/ai0:3, Dev1/ai7","v",10083,-10,10,10348,"",@)", 0),
              0u);
    EXPECT_EQ(names, std::vector<std::string>{"v"});
    EXPECT_EQ(rig.selectorObject->deviceSelections, 1);

    // The same device in another case is no new device: nothing is asked or bound again.
    createVoltageChannel(*task, "dev1/ai4", status);
    EXPECT_EQ(status.code, 0);
    EXPECT_EQ(rig.selectorObject->deviceSelections, 1);
    EXPECT_EQ(testsupport::countCalls(rec, "createContext"), 1);
    EXPECT_EQ(testsupport::countCalls(rec, "createAIVoltageChannel"), 2);
}

TEST_F(TaskBinding, EmptyPhysicalChannelsNeedDevicesAlreadyBound)
{
    auto unbound = rig.makeTask();
    zuerr::Status status;
    createVoltageChannel(*unbound, "", status);
    EXPECT_EQ(status.code, -200099);
    EXPECT_TRUE(rec.calls().empty());

    auto bound = rig.makeTask("Dev1/ai0");
    zuerr::Status again;
    createVoltageChannel(*bound, " , ", again);
    EXPECT_EQ(again.code, 0);
    EXPECT_EQ(testsupport::countCalls(rec, "createAIVoltageChannel"), 1);
}

TEST_F(TaskBinding, FailedCreationPutsTheTaskBackAndGivesTheHandlesBack)
{
    rig.selectorObject->defaultPlugin = "zumivraBare"; // lacks every channel creator
    auto task = rig.makeTask();
    zuerr::Status status;
    createVoltageChannel(*task, "Dev1/ai0", status);
    EXPECT_EQ(status.code, -52002);
    EXPECT_EQ(bare.calls(), (std::vector<std::string>{R"(createContext(""))", R"(createTask(ctx1,"rigTask","","",0))",
                                                      "destroyTask(task1)", "destroyContext(ctx1)"}));
    EXPECT_EQ(bare.liveTasks(), 0);
    EXPECT_EQ(bare.liveContexts(), 0);

    // Unbound again: its device is forgotten, so the next creation chooses and binds anew.
    zuerr::Status read;
    task->isTaskDone(&read);
    EXPECT_EQ(read.code, -52002);
    zuerr::Status second;
    createVoltageChannel(*task, "Dev1/ai0", second);
    EXPECT_EQ(rig.selectorObject->deviceSelections, 2);
    EXPECT_EQ(testsupport::countCalls(bare, "createContext"), 2);
}

TEST_F(TaskBinding, EntryErrorKeepsAnEarlierBinding)
{
    auto task = rig.makeTask("Dev1/ai0");
    rec.fail("createAIVoltageChannel", -201000);
    zuerr::Status status;
    createVoltageChannel(*task, "Dev1/ai1", status);
    EXPECT_EQ(status.code, -201000);
    EXPECT_EQ(rec.liveTasks(), 1);
    EXPECT_EQ(testsupport::countCalls(rec, "destroyTask"), 0);
}

TEST_F(TaskBinding, DevicesOfAnotherPluginChangeNothing)
{
    rig.selectorObject->pluginOf["Dev2"] = "zumivraRecB";
    auto task = rig.makeTask("Dev1/ai0");
    zuerr::Status status;
    createVoltageChannel(*task, "dev1/ai1, Dev2/ai0", status);
    EXPECT_EQ(status.code, -52002);
    EXPECT_TRUE(recB.calls().empty());
    EXPECT_EQ(rig.selectorObject->deviceSelections, 1);

    // Only Dev2 was taken back: Dev1, named in another case, is still the task's, so no new device.
    zuerr::Status same;
    createVoltageChannel(*task, "Dev1/ai2", same);
    EXPECT_EQ(same.code, 0);
    EXPECT_EQ(rig.selectorObject->deviceSelections, 1);

    // Dev2 was not kept: a later channel on Dev1's plug-in asks for Dev1 and Dev3 only.
    zuerr::Status later;
    createVoltageChannel(*task, "Dev3/ai0", later);
    EXPECT_EQ(later.code, 0);
    EXPECT_EQ(rig.selectorObject->deviceSelections, 2);
    EXPECT_EQ(testsupport::countCalls(rec, "createTask"), 1);
}

// While a debug session is on and not committed, a creation binds nothing and reaches nothing.
TEST_F(TaskBinding, UncommittedDebugSessionBindsNothing)
{
    auto task = rig.makeTask();
    zuerr::Status flag;
    task->setTaskAttributeBool(12705, 1, &flag);
    ASSERT_EQ(flag.code, 0);
    zuerr::Status status;
    createVoltageChannel(*task, "Dev1/ai0", status);
    EXPECT_EQ(status.code, -223804);
    EXPECT_EQ(rig.selectorObject->deviceSelections, 0);
    EXPECT_TRUE(rec.calls().empty());

    // Switched off, the next creation binds as a first one does.
    task->setTaskAttributeBool(12705, 0, &flag);
    zuerr::Status again;
    createVoltageChannel(*task, "Dev1/ai0", again);
    EXPECT_EQ(again.code, 0);
    EXPECT_EQ(entriesCalled(rec), (std::vector<std::string>{"createContext", "createTask", "createAIVoltageChannel"}));
}

// A binding step out of turn is a software fault of the task, each from a line of its own.
TEST_F(TaskBinding, StepOutOfTurnIsASoftwareFault)
{
    auto bound = rig.makeTask("Dev1/ai0");
    auto unbound = rig.makeTask();
    auto configured = rig.makeTask();
    struct Case {
        const char* what;
        std::function<void(zuerr::Status&)> run;
    };
    const Case cases[] = {
        {"both texts empty", [&](zuerr::Status& s) { unbound->bindForTaskToCopyAndChannels("", "", s); }},
        {"copy on a task with devices",
         [&](zuerr::Status& s) { bound->bindForTaskToCopyAndChannels("", "Dev1/ai1", s); }},
        {"channels on a task with devices", [&](zuerr::Status& s) { bound->bindForTaskOrChannels("Dev1/ai1", s); }},
        {"context without plug-in", [&](zuerr::Status& s) { unbound->ensurePluginContext(s); }},
        {"task without plug-in", [&](zuerr::Status& s) { unbound->ensurePluginTask("", "", s); }},
        {"watchdog task without plug-in", [&](zuerr::Status& s) { unbound->createPluginWatchdogTimerTask("Dev4", s); }},
        {"scan list without plug-in", [&](zuerr::Status& s) { unbound->createPluginSwitchScanlist("Dev1/port0", s); }},
        {"configuration text without context",
         [&](zuerr::Status& s) {
             rec.nullHandle("createContext");
             configured->bindForConfigString(0, "Dev1/ai0", s);
         }},
    };
    std::set<int> lines;
    for (const Case& c : cases) {
        zuerr::Status status;
        c.run(status);
        EXPECT_EQ(status.code, -50150) << c.what;
        ASSERT_NE(status.text(), nullptr) << c.what;
        EXPECT_NE(std::string(status.text()).find(R"("file":"zumivraRedir/Task")"), std::string::npos) << c.what;
        lines.insert(lineOf(status));
    }
    EXPECT_EQ(lines.size(), std::size(cases));
    EXPECT_EQ(testsupport::countCalls(rec, "createTask"), 1) << "only the bound task's own";
}

TEST_F(TaskBinding, HandlesOfOnePluginNeverReachAnother)
{
    zuerr::Status status;
    auto task = rig.makeTask(recipe::SwitchScanlist{"scan", "Dev1/port0->Dev1/port1"}, status);
    ASSERT_EQ(status.code, 0);
    EXPECT_EQ(pal.calls(), (std::vector<std::string>{R"(createContext(""))",
                                                     R"(createSwitchScanlist(ctx1,"scan","Dev1/port0->Dev1/port1"))"}));

    zuerr::Status creation;
    createVoltageChannel(*task, "Dev1/ai0", creation);
    EXPECT_EQ(creation.code, -52002);
    ASSERT_NE(creation.text(), nullptr);
    EXPECT_NE(std::string(creation.text()).find("Channel expansion across plugins not supported yet"),
              std::string::npos);
    EXPECT_TRUE(rec.calls().empty());
    EXPECT_EQ(testsupport::countCalls(pal, "createAIVoltageChannel"), 0);
}

struct ConstructionCase {
    const char* what;
    TaskRecipe recipe;
    const char* pluginTaskCall;
};

TEST_F(TaskBinding, EachConstructorBindsItsOwnWay)
{
    rig.selectorObject->savedTaskDevices["Saved"] = {"Dev1"};
    const ConstructionCase cases[] = {
        {"copy and channels", recipe::CopyAndChannels{"Saved", "Dev1/ai1", "t", 2},
         R"(createTask(ctx1,"t","Saved","Dev1/ai1",2))"},
        {"saved task", recipe::AutoCreate{"Saved", "t"}, R"(createTask(ctx1,"t","Saved","",0))"},
        {"channels", recipe::AutoCreate{"Dev1/ai0:1", "t"}, R"(createTask(ctx1,"t","","Dev1/ai0:1",0))"},
        {"configuration text", recipe::FromString{"t", 0, "Dev1/ai0"},
         R"(createTaskFromString(ctx1,"t",0,"Dev1/ai0"))"},
        {"watchdog", recipe::WatchdogTimer{"Dev4", "t"}, R"(createWatchdogTimerTask(ctx1,"t","Dev4"))"},
    };
    for (const auto& c : cases) {
        rec.reset();
        zuerr::Status status;
        auto task = rig.makeTask(c.recipe, status);
        EXPECT_EQ(status.code, 0) << c.what;
        EXPECT_EQ(rec.calls(), (std::vector<std::string>{R"(createContext(""))", c.pluginTaskCall})) << c.what;
    }
    // Destroying a task gives its task handle back before its context handle.
    EXPECT_EQ(rec.calls().back(), "destroyContext(ctx1)");
    EXPECT_EQ(rec.calls()[rec.calls().size() - 2], "destroyTask(task1)");
}

TEST_F(TaskBinding, PluginTaskThatComesWithAnErrorIsGivenBack)
{
    rec.fail("createTask", -200220);
    auto task = rig.makeTask();
    zuerr::Status status;
    createVoltageChannel(*task, "Dev1/ai0", status);
    EXPECT_EQ(status.code, -200220);
    EXPECT_EQ(testsupport::countCalls(rec, "destroyTask(task1)"), 1);
    EXPECT_EQ(testsupport::countCalls(rec, "createAIVoltageChannel"), 0);
    EXPECT_EQ(rec.liveTasks(), 0);
    EXPECT_EQ(rec.liveContexts(), 0);
}

TEST_F(TaskBinding, NullContextIsNeitherKeptNorGivenBack)
{
    rec.nullHandle("createContext");
    auto task = rig.makeTask();
    zuerr::Status status;
    createVoltageChannel(*task, "Dev1/ai0", status);
    EXPECT_EQ(status.code, -50150);
    EXPECT_EQ(testsupport::countCalls(rec, "destroyContext"), 0);
    EXPECT_EQ(testsupport::countCalls(rec, "createTask"), 0);
}

TEST_F(TaskBinding, PluginWithoutLifecycleEntriesFailsInsteadOfCallingNothing)
{
    rig.selectorObject->defaultPlugin = "zumivraNone";
    auto task = rig.makeTask();
    zuerr::Status status;
    createVoltageChannel(*task, "Dev1/ai0", status);
    EXPECT_EQ(status.code, -52002);
}

TEST_F(TaskBinding, RollbackFollowsTheDevicesThePluginReports)
{
    auto task = rig.makeTask("Dev1/ai0");
    rec.setDevices("dev1,Dev1");
    zuerr::Status status;
    task->rollbackFailedChannelCreations("v", &status);
    EXPECT_EQ(status.code, 0);
    EXPECT_EQ(rec.liveTasks(), 1);

    // No device left: the task lets its plug-in task go and binds anew at its next channel.
    rec.setDevices("");
    task->rollbackFailedChannelCreations("v", &status);
    EXPECT_EQ(status.code, 0);
    EXPECT_EQ(rec.liveTasks(), 0);
    EXPECT_EQ(rec.liveContexts(), 0);
    createVoltageChannel(*task, "Dev1/ai0", status);
    EXPECT_EQ(status.code, 0);
    EXPECT_EQ(testsupport::countCalls(rec, "createTask"), 2);

    auto unbound = rig.makeTask();
    zuerr::Status refused;
    unbound->rollbackFailedChannelCreations("v", &refused);
    EXPECT_EQ(refused.code, -52002);
}

// A plug-in that lacks a lifecycle entry still loads: a task-making entry it lacks fails the
// binding with -52002 before anything is called, and a release it lacks is skipped.
TEST_F(TaskBinding, LifecycleEntryThatThePluginLacks)
{
    const TaskRecipe channels = recipe::CopyAndChannels{"", "Dev1/ai0", "t", 0};
    struct Case {
        const char* leftOut;
        TaskRecipe recipe;
        int32_t code;
        std::vector<std::string> calls; // until the task is gone
    };
    const Case cases[] = {
        {"createTask", channels, -52002, {"createContext", "destroyContext"}},
        {"createTaskFromString", recipe::FromString{"t", 0, "Dev1/ai0"}, -52002, {"createContext", "destroyContext"}},
        {"createWatchdogTimerTask", recipe::WatchdogTimer{"Dev4", "t"}, -52002, {"createContext", "destroyContext"}},
        {"createSwitchScanlist",
         recipe::SwitchScanlist{"t", "Dev1/port0"},
         -52002,
         {"createContext", "destroyContext"}},
        {"destroyContext", channels, 0, {"createContext", "createTask", "destroyTask"}},
        {"destroyTask", channels, 0, {"createContext", "createTask", "destroyContext"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leftOut);
        rec.reset();
        zuerr::Status status;
        zuhtl::SharedPtr<IPluginManager> manager(new ManagerWithout(c.leftOut, status), status);
        ASSERT_EQ(status.code, 0);
        {
            zuhtl::SharedPtr<Task> task(new Task(rig.context, manager, c.recipe, rig.selector, status), status);
            EXPECT_EQ(status.code, c.code);
            if (c.code != 0) {
                ASSERT_NE(status.text(), nullptr);
                EXPECT_NE(std::string(status.text()).find(R"("file":"zumivraRedir/Task")"), std::string::npos);
            }
        }
        EXPECT_EQ(entriesCalled(rec), c.calls);
    }
}

} // namespace
