/*
 * Forwards the operations of a task's timing source to the plug-in that made its handle. The
 * constructor gets the handle through the task and wraps it in a holder bound to that plug-in.
 * Each operation then passes the same gates in order: a status already in error returns at once, a
 * missing handle reports -52002, a missing plug-in entry reports -52002 from its own line, and
 * only then is the plug-in called. Except for the removal of an observer, the task's lock is held
 * from before the handle test until the plug-in call has returned.
 */
#include "zumivraRedir/TimingSource.h"

#include "zuerr/errors.h"
#include "zumivraRedir/ITask.h"
#include "zumivraRedir/TaskLockScope.h"

#include <source_location>
#include <utility>

namespace zumivraRedir {
namespace {

// -52002 from the caller's line: each operation tells a missing plug-in or handle from a missing
// entry, and from the other operations, by the line of its report.
template <class Result = void>
Result unsupported(zuerr::Status& status, std::source_location where = std::source_location::current())
{
    // The location comes from the default argument, which is evaluated at the call, so the report
    // carries the line of the operation's return statement and not this one. Merging two such
    // returns into one would make their reports indistinguishable.
    status.fail(zuerr::kErrorFeatureUnsupported, where);
    // Gives nothing for void and 0 for uint32_t, so one return statement serves both kinds of
    // operation.
    return Result();
}

} // namespace

TimingSource::TimingSource(zuhtl::SharedPtr<ITask> task, PluginPtr plugin, zuerr::Status& status)
    : task_(std::move(task)), plugin_(std::move(plugin))
{
    // Tests the member because the parameter has already been moved from. Returning here leaves
    // the holder empty, so hasHandle() is false and later operations report -52002.
    if (status.isError() || !task_) return;
    PTimingSource handle = task_->createTimingSource(&status);
    // The raw handle goes into the holder together with its plug-in, which is what later gives it
    // back.
    timingSource_ = makePluginTimingSourceHolder(handle, plugin_, status);
}

void TimingSource::setSchedulerAction(void* action, zuerr::Status* status)
{
    // Checked before the lock, so a call with an earlier error neither waits for the task nor
    // changes the status.
    if (status->isError()) return;
    const TaskLockScope held = TaskLockScope::lock(task_);
    // The handle test must come first: it also covers a null plugin_, which the next line
    // dereferences.
    if (!hasHandle()) return unsupported(*status);
    if (!plugin_->hasSetSchedulerAction()) return unsupported(*status);
    plugin_->setSchedulerAction(timingSource_.get(), action, status);
}

uint32_t TimingSource::addSignalEventObserver(uint32_t observer, zuerr::Status* status)
{
    if (status->isError()) return 0;
    const TaskLockScope held = TaskLockScope::lock(task_);
    // The explicit uint32_t makes the failure return 0 in place of a cookie.
    if (!hasHandle()) return unsupported<uint32_t>(*status);
    if (!plugin_->hasAddSignalEventObserver()) return unsupported<uint32_t>(*status);
    return plugin_->addSignalEventObserver(timingSource_.get(), observer, status);
}

// Runs without the task's lock.
void TimingSource::removeSignalEventObserver(uint32_t cookie, zuerr::Status* status)
{
    if (status->isError()) return;
    // The order matters here as well: hasHandle() proves plugin_ is set before the entry test uses
    // it.
    if (!hasHandle()) return unsupported(*status);
    if (!plugin_->hasRemoveSignalEventObserver()) return unsupported(*status);
    plugin_->removeSignalEventObserver(timingSource_.get(), cookie, status);
}

void TimingSource::reportError(int32_t code, const std::string& message, int32_t value, zuerr::Status* status)
{
    if (status->isError()) return;
    const TaskLockScope held = TaskLockScope::lock(task_);
    if (!hasHandle()) return unsupported(*status);
    if (!plugin_->hasReportError()) return unsupported(*status);
    // The text is passed as a pointer into the caller's string, so it stays valid for this call
    // only as long as that string is left unchanged.
    plugin_->reportError(timingSource_.get(), code, message.c_str(), value, status);
}

} // namespace zumivraRedir
