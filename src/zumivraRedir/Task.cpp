#include "zumivraRedir/Task.h"
#include "zumivraRedir/taskAttributeIds.h"

#include "zuerr/debugData.h"
#include "zuerr/errors.h"
#include "zuferry/cpp/ItemAdderAdapter.h"
#include "zumivraRedir/PluginSnapshotGuard.h"
#include "zustrand/nParseUtilities.h"

#include <utility>

namespace zumivraRedir {
namespace {

constexpr const char* kSwitchScanlistPlugin = "zumivraPAL";
constexpr const char* kDebugSessionPlugin = "zumivraDebug";
constexpr const char* kAcrossPluginsComment = "Channel expansion across plugins not supported yet";

uint32_t taskKindOf(const TaskRecipe& recipe)
{
    const auto* ordinary = std::get_if<recipe::CopyAndChannels>(&recipe);
    return ordinary != nullptr ? ordinary->taskKind : 0;
}

const std::string& nameOf(const TaskRecipe& recipe)
{
    return std::visit([](const auto& r) -> const std::string& { return r.name; }, recipe);
}

// The device part of each physical channel: the text before its first "/".
DeviceSet devicesOfChannels(const std::string& physicalChannels, zuerr::Status& status)
{
    std::vector<std::string> channels;
    zustrand::parseList(physicalChannels, ",", channels, status);
    DeviceSet devices;
    zuerr::PlatformStatusAdapter record(status);
    for (const std::string& channel : channels) {
        std::string device;
        std::string rest;
        zustrand::splitAtSlash(channel, device, rest, record);
        devices.insert(std::move(device));
    }
    return devices;
}

} // namespace

Task::Task(zuhtl::SharedPtr<IContext> context, zuhtl::SharedPtr<IPluginManager> pluginManager, const TaskRecipe& recipe,
           zuhtl::SharedPtr<IPluginSelector> pluginSelector, zuerr::Status& status)
    : context_(std::move(context)), taskKind_(taskKindOf(recipe)), pluginManager_(std::move(pluginManager)),
      pluginSelector_(std::move(pluginSelector)), name_(nameOf(recipe)), locks_(status), eventCache_(status)
{
    if (status.isError()) return;
    std::visit([&](const auto& r) { bindAtConstruction(r, status); }, recipe);
}

Task::~Task() = default;

void Task::bindAtConstruction(const recipe::CopyAndChannels& r, zuerr::Status& status)
{
    if (!r.taskToCopy.empty() || !r.channelList.empty())
        bindForTaskToCopyAndChannels(r.taskToCopy, r.channelList, status);
}

void Task::bindAtConstruction(const recipe::AutoCreate& r, zuerr::Status& status)
{
    if (!r.taskOrChannels.empty()) bindForTaskOrChannels(r.taskOrChannels, status);
}

void Task::bindAtConstruction(const recipe::FromString& r, zuerr::Status& status)
{
    bindForConfigString(r.configLength, r.configString, status);
}

void Task::bindAtConstruction(const recipe::WatchdogTimer& r, zuerr::Status& status)
{
    selectPluginForDevice(r.device, status);
    ensurePluginContext(status);
    createPluginWatchdogTimerTask(r.device, status);
}

void Task::bindAtConstruction(const recipe::SwitchScanlist& r, zuerr::Status& status)
{
    if (status.isError()) return;
    replacePlugin(pluginManager_->getPlugin(kSwitchScanlistPlugin, status));
    ensurePluginContext(status);
    createPluginSwitchScanlist(r.scanList, status);
}

std::vector<uint64_t> Task::getRegisteredEvents(int32_t eventType, zuerr::Status* status) const
{
    return eventCache_.getRegisteredEvents(eventType, *status);
}

PluginPtr Task::plugin()
{
    zuapal::tCriticalSectionLock held(locks_.task);
    return plugin_;
}

// ---- The frames' reports ----

void Task::failUnbound(const zuerr::ErrorCode& error, zuerr::Status& status)
{
    status.fail(error);
}

void Task::failMissingEntry(zuerr::Status& status)
{
    status.fail(zuerr::kErrorFeatureUnsupported);
}

void Task::failDebugConfigurationNotCommitted(zuerr::Status& status)
{
    status.fail(zuerr::kErrorDebugConfigurationNotCommitted);
}

// ---- Replacing the plug-in pointers ----

void Task::replacePlugin(const PluginPtr& plugin)
{
    zuapal::tSemaphoreLock held(locks_.pluginStateLock.semaphore);
    plugin_ = plugin;
}

void Task::replacePluginTask(const PluginTaskPtr& pluginTask)
{
    zuapal::tSemaphoreLock held(locks_.pluginStateLock.semaphore);
    setPluginTask(pluginTask);
}

void Task::writeBack(const PluginPtr& plugin, const PluginContextPtr& pluginContext, const PluginTaskPtr& pluginTask)
{
    zuapal::tSemaphoreLock held(locks_.pluginStateLock.semaphore);
    setPluginTask(pluginTask);
    pluginContext_ = pluginContext;
    plugin_ = plugin;
}

// The event cache holds the handles of the current plug-in task only: another plug-in task
// neither knows them nor may receive them.
void Task::setPluginTask(const PluginTaskPtr& pluginTask)
{
    if (pluginTask.get() != pluginTask_.get()) eventCache_.clear();
    pluginTask_ = pluginTask;
}

// ---- Making the plug-in's context and task ----

void Task::ensurePluginContext(zuerr::Status& status)
{
    if (status.isError()) return;
    if (!plugin_) {
        status.fail(zuerr::kErrorSoftwareFault);
        return;
    }
    if (pluginContext_) return;
    if (!plugin_->hasCreateContext()) {
        failMissingEntry(status);
        return;
    }
    PluginContextPtr context =
        makePluginContextHandle(plugin_->createContext(context_->getName().c_str(), &status), plugin_, status);
    if (!context) return;
    zuapal::tSemaphoreLock held(locks_.pluginStateLock.semaphore);
    pluginContext_ = context;
}

// The four ways of making the plug-in task share their steps; `where` is the caller's place, so
// that each way reports a missing plug-in or context from its own line.
template <class Create>
void Task::makePluginTask(bool (PluginInterface::*has)() const, Create create, zuerr::Status& status,
                          std::source_location where)
{
    if (status.isError()) return;
    if (!plugin_ || !pluginContext_) {
        status.fail(zuerr::kErrorSoftwareFault, where);
        return;
    }
    if (pluginTask_) return;
    if (!((*plugin_).*has)()) {
        failMissingEntry(status);
        return;
    }
    PluginTaskPtr pluginTask = makePluginTaskHandle(create(*plugin_, pluginContext_.get()), plugin_, status);
    if (pluginTask) replacePluginTask(pluginTask);
}

void Task::ensurePluginTask(const std::string& taskToCopy, const std::string& channelList, zuerr::Status& status)
{
    makePluginTask(
        &PluginInterface::hasCreateTask,
        [&](PluginInterface& plugin, PContext context) {
            return plugin.createTask(context, name_.c_str(), taskToCopy.c_str(), channelList.c_str(), taskKind_,
                                     &status);
        },
        status);
}

void Task::createPluginWatchdogTimerTask(const std::string& device, zuerr::Status& status)
{
    makePluginTask(
        &PluginInterface::hasCreateWatchdogTimerTask,
        [&](PluginInterface& plugin, PContext context) {
            return plugin.createWatchdogTimerTask(context, name_.c_str(), device.c_str(), &status);
        },
        status);
}

void Task::createPluginSwitchScanlist(const std::string& scanList, zuerr::Status& status)
{
    makePluginTask(
        &PluginInterface::hasCreateSwitchScanlist,
        [&](PluginInterface& plugin, PContext context) {
            return plugin.createSwitchScanlist(context, name_.c_str(), scanList.c_str(), &status);
        },
        status);
}

// ---- Bindings ----

void Task::bindForTaskToCopyAndChannels(const std::string& taskToCopy, const std::string& channelList,
                                        zuerr::Status& status)
{
    if (status.isError()) return;
    if (taskToCopy.empty() && channelList.empty()) {
        status.fail(zuerr::kErrorSoftwareFault);
        return;
    }
    zuapal::tCriticalSectionLock held(locks_.task);
    if (!deviceNames_.empty()) {
        status.fail(zuerr::kErrorSoftwareFault);
        return;
    }
    DeviceSet devices;
    std::string pluginName;
    pluginSelector_->selectForTaskToCopyAndChannels(taskToCopy, channelList, context_->getName(), pluginName, devices,
                                                    status);
    adoptSelection(devices, pluginName, status);
    ensurePluginTask(taskToCopy, channelList, status);
}

void Task::bindForTaskOrChannels(const std::string& taskOrChannels, zuerr::Status& status)
{
    if (status.isError()) return;
    zuapal::tCriticalSectionLock held(locks_.task);
    if (!deviceNames_.empty()) {
        status.fail(zuerr::kErrorSoftwareFault);
        return;
    }
    DeviceSet devices;
    std::string pluginName;
    const bool namesSavedTask =
        pluginSelector_->selectForTaskOrChannels(taskOrChannels, context_->getName(), pluginName, devices, status);
    adoptSelection(devices, pluginName, status);
    if (namesSavedTask) {
        ensurePluginTask(taskOrChannels, "", status);
    } else {
        ensurePluginTask("", taskOrChannels, status);
    }
}

// Runs only inside the constructor, before the task is published.
void Task::bindForConfigString(uint32_t configLength, const std::string& configString, zuerr::Status& status)
{
    if (status.isError()) return;
    DeviceSet devices;
    std::string pluginName;
    pluginSelector_->selectForConfigString(configLength, configString, pluginName, devices, status);
    adoptSelection(devices, pluginName, status);
    makePluginTask(
        &PluginInterface::hasCreateTaskFromString,
        [&](PluginInterface& plugin, PContext context) {
            return plugin.createTaskFromString(context, name_.c_str(), configLength, configString.c_str(), &status);
        },
        status);
}

// The selector's answer at construction: its devices, its plug-in (even an empty name is asked
// for) and the plug-in's context.
void Task::adoptSelection(DeviceSet& devices, const std::string& pluginName, zuerr::Status& status)
{
    if (status.isError()) return;
    deviceNames_.swap(devices);
    replacePlugin(pluginManager_->getPlugin(pluginName, status));
    ensurePluginContext(status);
}

bool Task::selectPluginForDevice(const std::string& device, zuerr::Status& status)
{
    if (status.isError() || deviceNames_.contains(device)) return false;
    deviceNames_.insert(device);
    return choosePluginForDevices(status);
}

bool Task::selectPluginForChannels(const std::string& physicalChannels, PluginSnapshotGuard* guard,
                                   zuerr::Status& status)
{
    if (status.isError()) return false;
    DeviceSet named = devicesOfChannels(physicalChannels, status);
    if (status.isError()) return false;
    DeviceSet added;
    for (const std::string& device : named) {
        if (!deviceNames_.contains(device)) added.insert(device);
    }
    if (added.empty()) {
        if (deviceNames_.empty()) status.fail(zuerr::kErrorPhysicalChannelNotSpecified);
        return false;
    }
    for (const std::string& device : added) {
        if (guard != nullptr) guard->recordAddedDevice(device);
        deviceNames_.insert(device);
    }
    return choosePluginForDevices(status);
}

// Asks the selector for the whole device set; true when the task's plug-in was replaced.
bool Task::choosePluginForDevices(zuerr::Status& status)
{
    std::string pluginName;
    pluginSelector_->selectForDevices(deviceNames_, context_->getName(), pluginName, status);
    if (status.isError()) return false;
    PluginPtr plugin;
    if (!pluginName.empty()) {
        plugin = pluginManager_->getPlugin(pluginName, status);
        if (status.isError()) return false;
    }
    if (plugin.get() == plugin_.get() || refusesOtherPlugin(plugin, status)) return false;
    replacePlugin(plugin);
    return true;
}

// Handles made by one plug-in never go to another: a task that holds a context or a task of its
// plug-in keeps that plug-in.
bool Task::refusesOtherPlugin(const PluginPtr& plugin, zuerr::Status& status) const
{
    if (plugin.get() == plugin_.get() || (!pluginContext_ && !pluginTask_)) return false;
    if (status.fail(zuerr::kErrorFeatureUnsupported)) {
        zuerr::addCommentItem(zuerr::openStatusDebugData(status), kAcrossPluginsComment);
    }
    return true;
}

void Task::bindDebugPlugin(zuerr::Status& status)
{
    if (status.isError()) return;
    zuapal::tCriticalSectionLock held(locks_.task);
    if (!debugSession_.enabled) {
        status.fail(zuerr::kErrorSoftwareFault);
        return;
    }
    PluginPtr debugPlugin = pluginManager_->getPlugin(kDebugSessionPlugin, status);
    if (status.isError() || refusesOtherPlugin(debugPlugin, status)) return;
    replacePlugin(debugPlugin);
    ensurePluginContext(status);
    ensurePluginTask("", "", status);
}

void Task::bindPluginTaskForChannels(const std::string& physicalChannels, PluginSnapshotGuard* guard,
                                     zuerr::Status& status)
{
    zuapal::tCriticalSectionLock held(locks_.task);
    if (selectPluginForChannels(physicalChannels, guard, status)) {
        ensurePluginContext(status);
        ensurePluginTask("", "", status);
    }
}

// ---- The snapshot guard ----

PluginSnapshotGuard::PluginSnapshotGuard(Task& task) : task_(task)
{
    zuapal::tCriticalSectionLock held(task_.locks_.task);
    plugin_ = task_.plugin_;
    pluginContext_ = task_.pluginContext_;
    pluginTask_ = task_.pluginTask_;
}

PluginSnapshotGuard::~PluginSnapshotGuard()
{
    if (dismissed_) return;
    zuapal::tCriticalSectionLock held(task_.locks_.task);
    for (const std::string& device : addedDevices_) task_.deviceNames_.erase(device);
    task_.writeBack(plugin_, pluginContext_, pluginTask_);
}

// ---- Abort ----

void Task::abortTask(zuerr::Status* status)
{
    if (status->isError()) return;
    AbortScope running(*this);
    PluginInterface* plugin = plugin_.get();
    PTask pluginTask = pluginTask_.get();
    if (plugin == nullptr || pluginTask == nullptr) return;
    if (plugin->hasAbortTask()) {
        plugin->abortTask(pluginTask, status);
    } else {
        status->fail(zuerr::kErrorFeatureUnsupported);
    }
}

Task::AbortScope::AbortScope(Task& task) : state_(task.locks_.pluginStateLock)
{
    zuapal::tCriticalSectionLock held(state_.lock);
    if (++state_.abortCount == 1) state_.semaphore.acquire();
}

Task::AbortScope::~AbortScope()
{
    zuapal::tCriticalSectionLock held(state_.lock);
    if (--state_.abortCount == 0) state_.semaphore.release();
}

// ---- Rollback of failed channel creations ----

// The common frame, then, under the same hold of the lock, the task's devices brought in line with
// what the plug-in still reports; a status without error after the frame means the entry ran.
void Task::rollbackFailedChannelCreations(const std::string& channelNames, zuerr::Status* status)
{
    if (status->isError()) return;
    zuapal::tCriticalSectionLock held(locks_.task);
    forward<void>(zuerr::kErrorFeatureUnsupported, status, &PluginInterface::hasRollbackFailedChannelCreations,
                  [&](PluginInterface& plugin, PTask pluginTask) {
                      plugin.rollbackFailedChannelCreations(pluginTask, channelNames.c_str(), status);
                  });
    if (status->isError()) return;

    std::vector<std::string> devices;
    zuferry::ItemAdderAdapter adder(&devices);
    getTaskAttributeStringVtr(kAttributeTaskDevices, adder.adder(), status);
    if (status->isError()) return;
    DeviceSet reported(devices.begin(), devices.end());
    deviceNames_.swap(reported);
    if (deviceNames_.empty()) writeBack({}, {}, {});
}

} // namespace zumivraRedir
