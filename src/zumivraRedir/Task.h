#pragma once
// The redirected task: it owns a plug-in task and forwards each operation to the plug-in chosen
// for it, under the task's recursive lock. Aborts reach the plug-in without that lock; every
// replacement of the plug-in pointers holds the task's semaphore, which running aborts hold.

#include "zuapal/protons/synchronization/tSemaphore.h"
#include "zuapal/quarks/synchronization.h"
#include "zuhtl/NonCopyableT.h"
#include "zumivraRedir/DebugSessionAttributes.h"
#include "zumivraRedir/EventCache.h"
#include "zumivraRedir/IPluginManager.h"
#include "zumivraRedir/IPluginSelector.h"
#include "zumivraRedir/ITask.h"
#include "zumivraRedir/deviceSet.h"
#include "zumivraRedir/pluginHandles.h"

#include <cstdint>
#include <source_location>
#include <string>
#include <type_traits>
#include <variant>

namespace zumivraRedir {

class PluginSnapshotGuard;

// What a frame answers: the entry's result, or nothing for an operation without one.
struct NoValue {};
template <class Result> using FrameValue = std::conditional_t<std::is_void_v<Result>, NoValue, Result>;

// The five ways of making a task, each with its own binding at construction.
namespace recipe {
struct CopyAndChannels { // bound only when a text is not empty
    std::string taskToCopy;
    std::string channelList;
    std::string name;
    uint32_t taskKind = 0; // 0 ordinary, 1 dummy, 2 assistant
};
struct AutoCreate { // bound only when the text is not empty
    std::string taskOrChannels;
    std::string name;
};
struct FromString {
    std::string name;
    uint32_t configLength = 0; // the text's format, handed on unchanged
    std::string configString;
};
struct WatchdogTimer {
    std::string device;
    std::string name;
};
struct SwitchScanlist {
    std::string name;
    std::string scanList;
};
} // namespace recipe
using TaskRecipe = std::variant<recipe::CopyAndChannels, recipe::AutoCreate, recipe::FromString, recipe::WatchdogTimer,
                                recipe::SwitchScanlist>;

// The abort protocol: the number of running aborts, the critical section that guards it, and
// the semaphore that the first of them takes and every replacement of the plug-in pointers waits for.
class TaskPluginStateLock {
public:
    explicit TaskPluginStateLock(zuerr::PlatformStatus& record) : lock(record), semaphore(record) {}

    uint32_t abortCount = 0;
    zuapal::tCriticalSection lock;
    zuapal::tSemaphore semaphore;
};

// The task's lock and its plug-in state lock, built through one platform record that is merged
// into the constructing status.
class TaskLocks {
public:
    explicit TaskLocks(zuerr::Status& status) : TaskLocks(zuerr::PlatformStatusAdapter(status)) {}

    zuapal::tCriticalSection task;
    TaskPluginStateLock pluginStateLock;

private:
    explicit TaskLocks(zuerr::PlatformStatusAdapter&& record) : task(record), pluginStateLock(record) {}
};

class Task final : public ITask, zuhtl::NonCopyableT {
public:
    Task(zuhtl::SharedPtr<IContext> context, zuhtl::SharedPtr<IPluginManager> pluginManager, const TaskRecipe& recipe,
         zuhtl::SharedPtr<IPluginSelector> pluginSelector, zuerr::Status& status);
    ~Task() override;

    void lock() override { locks_.task.enter(); }
    void unlock() override { locks_.task.leave(); }
    const std::string& getName() const override { return name_; }
    zuhtl::SharedPtr<IContext> getContext() override { return context_; }
    zuhtl::SharedPtr<const IContext> getContext() const override { return context_; }
    std::vector<uint64_t> getRegisteredEvents(int32_t eventType, zuerr::Status* status) const override;

    ZUMIVRA_TASK_SLOTS(ZUMIVRA_TASK_SLOT_OVERRIDE, override)

    // The task's plug-in, read under the task's lock (the timing-source factory needs it).
    PluginPtr plugin();

    // ---- Binding (used by the constructors and the channel-creation frame) ----
    void bindForTaskToCopyAndChannels(const std::string& taskToCopy, const std::string& channelList,
                                      zuerr::Status& status);
    void bindForTaskOrChannels(const std::string& taskOrChannels, zuerr::Status& status);
    void bindForConfigString(uint32_t configLength, const std::string& configString, zuerr::Status& status);
    bool selectPluginForDevice(const std::string& device, zuerr::Status& status);
    void bindPluginTaskForChannels(const std::string& physicalChannels, PluginSnapshotGuard* guard,
                                   zuerr::Status& status);
    bool selectPluginForChannels(const std::string& physicalChannels, PluginSnapshotGuard* guard,
                                 zuerr::Status& status);
    void ensurePluginContext(zuerr::Status& status);
    void ensurePluginTask(const std::string& taskToCopy, const std::string& channelList, zuerr::Status& status);
    void createPluginWatchdogTimerTask(const std::string& device, zuerr::Status& status);
    void createPluginSwitchScanlist(const std::string& scanList, zuerr::Status& status);
    void replacePlugin(const PluginPtr& plugin);
    void replacePluginTask(const PluginTaskPtr& pluginTask);
    // An uncommitted debug configuration refuses every forwarded operation. Inline: every
    // operation asks it.
    void checkDebugConfiguration(zuerr::Status& status) const
    {
        if (debugSession_.enabled && !debugSession_.committed && !status.isError()) {
            failDebugConfigurationNotCommitted(status);
        }
    }
    static void failDebugConfigurationNotCommitted(zuerr::Status& status);
    void bindDebugPlugin(zuerr::Status& status);

private:
    friend class PluginSnapshotGuard;

    // The common frame: status test, lock, `own` (the task's own answers; true ends the
    // operation), debug-configuration check, then `call(plugin, pluginTask)` when the plug-in
    // task is bound and the entry present. `unbound` answers a task without plug-in task.
    // `has` is the presence operation or the entry's slot (see isPresent).
    template <class Result, class Has, class Own, class Unbound, class Call>
    FrameValue<Result> run(zuerr::Status* status, Has has, Own own, Unbound unbound, Call call);
    template <class Result, class Has, class Call>
    Result forward(const zuerr::ErrorCode& unboundError, zuerr::Status* status, Has has, Call call);
    // The channel-creation frame: the lazy binding for `physicalChannels` under a snapshot guard.
    template <class Call>
    void create(const std::string& physicalChannels, zuerr::Status* status, bool (PluginInterface::*has)() const,
                Call call);

    // The two reports of the frames, out of line.
    static void failUnbound(const zuerr::ErrorCode& error, zuerr::Status& status);
    static void failMissingEntry(zuerr::Status& status);

    void bindAtConstruction(const recipe::CopyAndChannels& r, zuerr::Status& status);
    void bindAtConstruction(const recipe::AutoCreate& r, zuerr::Status& status);
    void bindAtConstruction(const recipe::FromString& r, zuerr::Status& status);
    void bindAtConstruction(const recipe::WatchdogTimer& r, zuerr::Status& status);
    void bindAtConstruction(const recipe::SwitchScanlist& r, zuerr::Status& status);
    void adoptSelection(DeviceSet& devices, const std::string& pluginName, zuerr::Status& status);
    bool choosePluginForDevices(zuerr::Status& status);
    bool refusesOtherPlugin(const PluginPtr& plugin, zuerr::Status& status) const;
    template <class Create>
    void makePluginTask(bool (PluginInterface::*has)() const, Create create, zuerr::Status& status,
                        std::source_location where = std::source_location::current());

    // Every replacement holds the semaphore, so a running abort never sees a pointer change.
    void writeBack(const PluginPtr& plugin, const PluginContextPtr& pluginContext, const PluginTaskPtr& pluginTask);
    void setPluginTask(const PluginTaskPtr& pluginTask);

    // One running abort: the first of overlapping aborts takes the semaphore, the last gives it back.
    class AbortScope : zuhtl::NonCopyableT {
    public:
        explicit AbortScope(Task& task);
        ~AbortScope();

    private:
        TaskPluginStateLock& state_;
    };

    zuhtl::SharedPtr<IContext> context_;
    uint32_t taskKind_;
    zuhtl::SharedPtr<IPluginManager> pluginManager_;
    zuhtl::SharedPtr<IPluginSelector> pluginSelector_;
    std::string name_;
    TaskLocks locks_;
    PluginPtr plugin_;
    PluginContextPtr pluginContext_;
    PluginTaskPtr pluginTask_;
    EventCache eventCache_;
    DeviceSet deviceNames_;
    DebugSessionAttributes debugSession_;
};

// ---- The frames ----

template <class Result, class Has, class Own, class Unbound, class Call>
FrameValue<Result> Task::run(zuerr::Status* status, Has has, Own own, Unbound unbound, Call call)
{
    FrameValue<Result> result{};
    if (status->isError()) return result;
    zuapal::tCriticalSectionLock held(locks_.task);
    if (own(result)) return result;
    checkDebugConfiguration(*status);
    if (status->isError()) return result;
    if (!plugin_ || !pluginTask_) return unbound();
    if (!isPresent(*plugin_, has)) {
        failMissingEntry(*status);
        return result;
    }
    if constexpr (std::is_void_v<Result>) {
        call(*plugin_, pluginTask_.get());
        return result;
    } else {
        return call(*plugin_, pluginTask_.get());
    }
}

template <class Result, class Has, class Call>
Result Task::forward(const zuerr::ErrorCode& unboundError, zuerr::Status* status, Has has, Call call)
{
    return static_cast<Result>(run<Result>(
        status, has, [](FrameValue<Result>&) { return false; },
        [&] {
            failUnbound(unboundError, *status);
            return FrameValue<Result>{};
        },
        call));
}

} // namespace zumivraRedir
