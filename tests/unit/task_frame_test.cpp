// The common frame of the task operations: the incoming status, the task without plug-in task,
// the missing entry, and the plug-in's own report. The null task answers with its saved error.

#include "support/pluginStandin.h"
#include "support/pluginWithout.h"
#include "support/taskRig.h"
#include "zumivraRedir/NullTask.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>

namespace {

using namespace zumivraRedir;
using testsupport::PluginStandin;

const zuferry_StringList kNoChannels{nullptr, 0};

// Hands out each loaded plug-in behind one decorator that lacks the given entries.
class LackingManager final : public IPluginManager {
public:
    LackingManager(zuhtl::SharedPtr<IPluginManager> loaded, std::set<std::string> lacking)
        : loaded_(std::move(loaded)), lacking_(std::move(lacking))
    {}
    PluginPtr getPlugin(const std::string& name, zuerr::Status& status) override
    {
        return decorated(loaded_->getPlugin(name, status), status);
    }
    PluginPtr getPluginByPath(const std::string& path, zuerr::Status& status) override
    {
        return decorated(loaded_->getPluginByPath(path, status), status);
    }
    void clear() override { loaded_->clear(); }

private:
    PluginPtr decorated(const PluginPtr& plugin, zuerr::Status& status)
    {
        if (!plugin) return plugin;
        PluginPtr& made = made_[plugin.get()];
        if (!made) made = PluginPtr(new testplugins::PluginWithout(plugin, lacking_), status);
        return made;
    }

    zuhtl::SharedPtr<IPluginManager> loaded_;
    std::set<std::string> lacking_;
    std::map<const PluginInterface*, PluginPtr> made_;
};

class TaskFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        rec.reset();
        bare.reset();
    }

    testsupport::TaskRig rig;
    PluginStandin rec{"zumivraRec"};
    PluginStandin bare{"zumivraBare"};
};

TEST_F(TaskFrame, IncomingErrorIsLeftAsItIsAndNothingRuns)
{
    auto bound = rig.makeTask("Dev1/ai0");
    auto unbound = rig.makeTask();
    rec.reset();
    for (ITask* task : {static_cast<ITask*>(bound.get()), static_cast<ITask*>(unbound.get())}) {
        zuerr::Status status;
        status.fail(zuerr::kErrorBadPointer);
        const std::string before = status.text();
        double value = 7.0;
        task->readScaledScalarF64(10100, 1.0, &value, &status);
        EXPECT_EQ(task->isTaskDone(&status), 0);
        EXPECT_EQ(task->getChannelAttributeF64(&kNoChannels, 6, &status), 0.0);
        task->abortTask(&status);
        EXPECT_EQ(status.code, -50004);
        EXPECT_EQ(status.text(), before);
        EXPECT_EQ(value, 7.0);
    }
    EXPECT_TRUE(rec.calls().empty());
}

TEST_F(TaskFrame, TaskWithoutPluginTaskFailsWithItsFamilysError)
{
    auto task = rig.makeTask();
    struct Case {
        const char* what;
        int32_t code;
        std::function<void(zuerr::Status&)> run;
    };
    const Case cases[] = {
        {"read", -52002,
         [&](zuerr::Status& s) { EXPECT_EQ(task->readRawI16(10100, nullptr, 10, 1.0, nullptr, &s), 0); }},
        {"timing", -52002,
         [&](zuerr::Status& s) { task->configureSampleClockTiming("", 1000.0, 10280, 10178, 100, &s); }},
        {"CJC", -52002, [&](zuerr::Status& s) { task->setCJCParameters(&kNoChannels, 10200, "", &s); }},
        {"channel attribute", -200478,
         [&](zuerr::Status& s) { EXPECT_EQ(task->getChannelAttributeF64(&kNoChannels, 6, &s), 0.0); }},
        {"custom waveform attribute", -200478,
         [&](zuerr::Status& s) { task->setCustomWaveformAttributeF64(&kNoChannels, "gain", 2.0, &s); }},
        {"abort", 0, [&](zuerr::Status& s) { task->abortTask(&s); }},
    };
    for (const Case& c : cases) {
        zuerr::Status status;
        c.run(status);
        EXPECT_EQ(status.code, c.code) << c.what;
    }
    EXPECT_TRUE(rec.calls().empty());
}

TEST_F(TaskFrame, MissingEntryReplacesAWarningAndAnswersZero)
{
    rig.selectorObject->defaultPlugin = "zumivraBare";
    zuerr::Status creation;
    auto task = rig.makeTask(recipe::CopyAndChannels{"", "Dev1/ai0", "bare", 0}, creation);
    ASSERT_EQ(creation.code, 0);

    zuerr::Status status;
    status.setCode(200000);
    EXPECT_EQ(task->isTaskDone(&status), 0);
    EXPECT_EQ(status.code, -52002);

    zuerr::Status get;
    EXPECT_EQ(task->getReadAttributeOffset(&kNoChannels, 6, &get), 0);
    EXPECT_EQ(get.code, -52002);
    zuerr::Status abort;
    task->abortTask(&abort);
    EXPECT_EQ(abort.code, -52002);
}

TEST_F(TaskFrame, PluginWithoutBoundTableIsAskedAndCalledThroughItsInterface)
{
    zuerr::Status made;
    rig.manager = zuhtl::SharedPtr<IPluginManager>(new LackingManager(rig.manager, {"readScaledScalarF64"}), made);
    auto task = rig.makeTask("Dev1/ai0");
    rec.reset();

    double value = 7.0;
    zuerr::Status lacking;
    task->readScaledScalarF64(10100, 1.0, &value, &lacking);
    EXPECT_EQ(lacking.code, -52002);
    EXPECT_EQ(value, 7.0);

    rec.setResult("getReadAttributeOffset", 5);
    zuerr::Status present;
    EXPECT_EQ(task->getReadAttributeOffset(&kNoChannels, 6, &present), 5);
    EXPECT_EQ(present.code, 0);
    EXPECT_EQ(rec.callsTo("readScaledScalarF64").size(), 0u);
    EXPECT_EQ(rec.callsTo("getReadAttributeOffset").size(), 1u);
}

TEST_F(TaskFrame, PluginReportAndResultPassThrough)
{
    auto task = rig.makeTask("Dev1/ai0");
    rec.fail("waitUntilTaskDone", -200560);
    zuerr::Status status;
    task->waitUntilTaskDone(10.0, &status);
    EXPECT_EQ(status.code, -200560);
    ASSERT_NE(status.text(), nullptr);
    EXPECT_NE(std::strstr(status.text(), "waitUntilTaskDone"), nullptr);

    rec.setResult("getReadAttributeOffset", -1);
    rec.setResult("getBufferAttributeSize", int64_t{1} << 32);
    zuerr::Status get;
    EXPECT_EQ(task->getReadAttributeOffset(&kNoChannels, 6, &get), -1);
    EXPECT_EQ(task->getBufferAttributeSize(&kNoChannels, 6, &get), uint64_t{1} << 32);
    EXPECT_EQ(get.code, 0);
}

TEST(NullTask, AnswersWithTheSavedErrorExceptForItsOwnOperations)
{
    zuerr::Status saved;
    saved.fail(zuerr::kErrorInvalidTask);
    zuerr::Status construction;
    NullTask task(zuhtl::SharedPtr<IContext>(), "lost", saved, construction);
    ASSERT_EQ(construction.code, 0);
    EXPECT_EQ(task.getName(), "lost");

    zuerr::Status warning;
    warning.setCode(1);
    double value = 3.0;
    task.readScaledScalarF64(10100, 1.0, &value, &warning);
    EXPECT_EQ(warning.code, -200088);
    EXPECT_STREQ(warning.text(), saved.text());
    EXPECT_EQ(value, 3.0);

    zuerr::Status other;
    other.fail(zuerr::kErrorBadPointer);
    EXPECT_EQ(task.getTaskAttributeU32(8577, &other), 0u);
    EXPECT_EQ(other.code, -50004);

    zuerr::Status fine;
    task.abortTask(&fine);
    EXPECT_EQ(fine.code, 0);
    EXPECT_TRUE(task.getRegisteredEvents(12576, &other).empty());
}

} // namespace
