// How a task comes to its plug-in: at construction, lazily at its first channel, and back again
// when a channel creation fails or a rollback leaves it without devices.

#include "support/pluginStandin.h"
#include "support/taskRig.h"
#include "zuferry/cpp/ItemAdderAdapter.h"

#include <gtest/gtest.h>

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
    createVoltageChannel(*task, "Dev2/ai0", status);
    EXPECT_EQ(status.code, -52002);
    EXPECT_TRUE(recB.calls().empty());

    // Dev2 was not kept: a later channel on Dev1's plug-in asks for Dev1 and Dev3 only.
    zuerr::Status later;
    createVoltageChannel(*task, "Dev3/ai0", later);
    EXPECT_EQ(later.code, 0);
    EXPECT_EQ(testsupport::countCalls(rec, "createTask"), 1);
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

} // namespace
