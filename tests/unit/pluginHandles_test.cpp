// The plug-in's context, task and timing-source handles in their shared pointers: when each is
// given back, to which plug-in, and that the plug-in stays loaded until then.

#include "pluginStandin.h"
#include "reportText.h"
#include "taskRig.h"

#include "zuerr/errors.h"
#include "zumivraRedir/PluginManager.h"
#include "zumivraRedir/pluginHandles.h"
#include "zumivraRedir/pluginUtilities.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testsupport::PluginStandin;
using testsupport::textOf;
using zumivraRedir::PluginInterface;
using zumivraRedir::PluginManager;
using zumivraRedir::PluginPtr;

constexpr int32_t kPluginError = -200088;

// Each kind: how the plug-in makes a handle (from handles it makes first, which stay), how it is
// wrapped, and how the record names it and its release.
struct ContextKind {
    using Handle = zumivraPlugin_Context_undefined;
    static constexpr const char* kCreate = "createContext";
    static constexpr const char* kDestroyed = "destroyContext(ctx1)";
    static Handle* create(const PluginInterface& plugin, zuerr::Status& status)
    {
        return plugin.createContext("handleContext", &status);
    }
    static auto make(Handle* handle, const PluginPtr& plugin, zuerr::Status& status)
    {
        return zumivraRedir::makePluginContextHandle(handle, plugin, status);
    }
    static int32_t live(const PluginStandin& standin) { return standin.liveContexts(); }
};

struct TaskKind {
    using Handle = zumivraPlugin_Task_undefined;
    static constexpr const char* kCreate = "createTask";
    static constexpr const char* kDestroyed = "destroyTask(task1)";
    static Handle* create(const PluginInterface& plugin, zuerr::Status& status)
    {
        zuerr::Status scratch;
        return plugin.createTask(plugin.createContext("handleContext", &scratch), "handleTask", "", "", 0, &status);
    }
    static auto make(Handle* handle, const PluginPtr& plugin, zuerr::Status& status)
    {
        return zumivraRedir::makePluginTaskHandle(handle, plugin, status);
    }
    static int32_t live(const PluginStandin& standin) { return standin.liveTasks(); }
};

struct TimingSourceKind {
    using Handle = zumivraPlugin_TimingSource_undefined;
    static constexpr const char* kCreate = "createTimingSource";
    static constexpr const char* kDestroyed = "destroyTimingSource(ts1)";
    static Handle* create(const PluginInterface& plugin, zuerr::Status& status)
    {
        zuerr::Status scratch;
        return plugin.createTimingSource(TaskKind::create(plugin, scratch), &status);
    }
    static auto make(Handle* handle, const PluginPtr& plugin, zuerr::Status& status)
    {
        return zumivraRedir::makePluginTimingSourceHolder(handle, plugin, status);
    }
    static int32_t live(const PluginStandin& standin) { return standin.liveTimingSources(); }
};

template <class Kind> class PluginHandleTest : public testing::Test {
protected:
    PluginHandleTest()
        : manager_(zumivraRedir::getPluginFolder(status_), status_), plugin_(manager_.getPlugin("zumivraRec", status_))
    {}

    void SetUp() override { ASSERT_EQ(status_.code, 0) << textOf(status_); }

    // The releases of this kind that the record holds.
    std::vector<std::string> releases() const { return standin_.callsTo(destroyEntry()); }
    static std::string destroyEntry()
    {
        const std::string line = Kind::kDestroyed;
        return line.substr(0, line.find('('));
    }

    zuerr::Status status_;
    PluginManager manager_;
    PluginPtr plugin_;
    PluginStandin standin_{"zumivraRec"};
};

using Kinds = testing::Types<ContextKind, TaskKind, TimingSourceKind>;
TYPED_TEST_SUITE(PluginHandleTest, Kinds);

TYPED_TEST(PluginHandleTest, LastReferenceGivesTheHandleBackOnce)
{
    zuerr::Status status;
    auto* handle = TypeParam::create(*this->plugin_, status);
    auto held = TypeParam::make(handle, this->plugin_, status);
    ASSERT_EQ(status.code, 0) << textOf(status);
    ASSERT_EQ(held.get(), handle);

    auto copy = held;
    held.release();
    EXPECT_THAT(this->releases(), IsEmpty());
    // What the plug-in reports from the release goes nowhere.
    this->standin_.fail(this->destroyEntry().c_str(), kPluginError);
    copy.release();
    EXPECT_THAT(this->releases(), ElementsAre(TypeParam::kDestroyed));
    EXPECT_EQ(TypeParam::live(this->standin_), 0);
}

// A handle that comes with an error is never kept: the plug-in gets it back at once.
TYPED_TEST(PluginHandleTest, HandleWithAnErrorIsGivenBackAtOnce)
{
    this->standin_.fail(TypeParam::kCreate, kPluginError);
    zuerr::Status status;
    auto* handle = TypeParam::create(*this->plugin_, status);
    ASSERT_NE(handle, nullptr);
    ASSERT_EQ(status.code, kPluginError);
    EXPECT_FALSE(TypeParam::make(handle, this->plugin_, status));
    EXPECT_THAT(this->releases(), ElementsAre(TypeParam::kDestroyed));
    EXPECT_EQ(TypeParam::live(this->standin_), 0);
    EXPECT_EQ(status.code, kPluginError) << "the plug-in's report stays";
}

TYPED_TEST(PluginHandleTest, NullHandleIsNeverGivenBack)
{
    this->standin_.nullHandle(TypeParam::kCreate);
    for (const int32_t code : {0, kPluginError}) {
        zuerr::Status status;
        status.setCode(code);
        EXPECT_FALSE(TypeParam::make(TypeParam::create(*this->plugin_, status), this->plugin_, status));
    }
    EXPECT_THAT(this->releases(), IsEmpty());
}

// A plug-in without the destroy entry only loses the handle.
TYPED_TEST(PluginHandleTest, PluginWithoutTheDestroyEntryDropsTheHandle)
{
    zuerr::Status status;
    const PluginPtr none = this->manager_.getPlugin("zumivraNone", status);
    ASSERT_TRUE(none);
    int opaque = 0;
    auto held = TypeParam::make(reinterpret_cast<typename TypeParam::Handle*>(&opaque), none, status);
    EXPECT_TRUE(held);
    held.release();
    EXPECT_EQ(status.code, 0) << textOf(status);
}

// The handle's deleter holds its plug-in: the library stays after the manager and every binding
// let it go, until the handle goes.
TEST(PluginHandle, KeepsItsPluginLoaded)
{
    zuerr::Status status;
    zumivraRedir::PluginContextPtr context;
    {
        PluginManager manager(zumivraRedir::getPluginFolder(status), status);
        const PluginPtr plugin = manager.getPlugin("zumivraRecB", status);
        context = zumivraRedir::makePluginContextHandle(plugin->createContext("kept", &status), plugin, status);
        ASSERT_EQ(status.code, 0) << textOf(status);
        ASSERT_TRUE(context);
    }
    EXPECT_TRUE(PluginStandin::isLoaded("zumivraRecB"));
    context.release();
    EXPECT_FALSE(PluginStandin::isLoaded("zumivraRecB"));
}

// A task gives its plug-in task back before the context that it was made in.
TEST(PluginHandle, TaskGivesItsTaskBackBeforeItsContext)
{
    testsupport::TaskRig rig;
    auto task = rig.makeTask("Dev1/ai0");
    ASSERT_TRUE(task);
    PluginStandin standin("zumivraRec");
    ASSERT_EQ(standin.liveTasks(), 1);
    task.release();
    std::vector<std::string> calls = standin.calls();
    ASSERT_GE(calls.size(), 2u);
    calls.erase(calls.begin(), calls.end() - 2);
    EXPECT_THAT(calls, ElementsAre("destroyTask(task1)", "destroyContext(ctx1)"));
    EXPECT_EQ(standin.liveContexts(), 0);
}

} // namespace
