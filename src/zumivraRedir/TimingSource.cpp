#include "zumivraRedir/TimingSource.h"

#include "zuerr/errors.h"
#include "zumivraRedir/ITask.h"
#include "zumivraRedir/TaskLockScope.h"

#include <utility>

namespace zumivraRedir {
namespace {

// Two raising places, so that a report's line tells a missing handle from a missing entry.
void failWithoutTimingSource(zuerr::Status& status)
{
    status.fail(zuerr::kErrorFeatureUnsupported);
}

void failMissingEntry(zuerr::Status& status)
{
    status.fail(zuerr::kErrorFeatureUnsupported);
}

} // namespace

TimingSource::TimingSource(zuhtl::SharedPtr<ITask> task, PluginPtr plugin, zuerr::Status& status)
    : task_(std::move(task)), plugin_(std::move(plugin))
{
    if (status.isError() || !task_) return;
    PTimingSource handle = task_->createTimingSource(&status);
    timingSource_ = makePluginTimingSourceHolder(handle, plugin_, status);
}

template <class Result, class Call>
Result TimingSource::callEntry(bool (PluginInterface::*has)() const, zuerr::Status& status, Call call) const
{
    if (!plugin_ || !timingSource_) {
        failWithoutTimingSource(status);
        return Result();
    }
    if (!((*plugin_).*has)()) {
        failMissingEntry(status);
        return Result();
    }
    return call(*plugin_, timingSource_.get());
}

void TimingSource::setSchedulerAction(void* action, zuerr::Status* status)
{
    if (status->isError()) return;
    const TaskLockScope held(task_);
    callEntry<void>(&PluginInterface::hasSetSchedulerAction, *status,
                    [&](PluginInterface& plugin, PTimingSource ts) { plugin.setSchedulerAction(ts, action, status); });
}

uint32_t TimingSource::addSignalEventObserver(uint32_t observer, zuerr::Status* status)
{
    if (status->isError()) return 0;
    const TaskLockScope held(task_);
    return callEntry<uint32_t>(
        &PluginInterface::hasAddSignalEventObserver, *status,
        [&](PluginInterface& plugin, PTimingSource ts) { return plugin.addSignalEventObserver(ts, observer, status); });
}

// Runs without the task's lock.
void TimingSource::removeSignalEventObserver(uint32_t cookie, zuerr::Status* status)
{
    if (status->isError()) return;
    callEntry<void>(
        &PluginInterface::hasRemoveSignalEventObserver, *status,
        [&](PluginInterface& plugin, PTimingSource ts) { plugin.removeSignalEventObserver(ts, cookie, status); });
}

void TimingSource::reportError(int32_t code, const std::string& message, int32_t value, zuerr::Status* status)
{
    if (status->isError()) return;
    const TaskLockScope held(task_);
    callEntry<void>(&PluginInterface::hasReportError, *status, [&](PluginInterface& plugin, PTimingSource ts) {
        plugin.reportError(ts, code, message.c_str(), value, status);
    });
}

} // namespace zumivraRedir
