/*
 * Lets a host timed loop drive a task: attaching puts an observer for the task's signal on the
 * plug-in's timing source and writes the observer's number into the task, and the control calls
 * pass an action code to the task. The observer number is the shared state: nonzero means
 * attached, which bars a second attach and tells the release whether there is something to stop
 * and detach. The operations called by the loop gather errors in a local status and report them to
 * the plug-in's source at the end. Releasing comes last, since it deletes the object.
 */
#include "OTTimingSource.h"

#include "foundation/host/hostFunctions.h"
#include "foundation/report/extendedErrorInfo.h"
#include "zuadeutils/nOTConvert.h"
#include "zuerr/PlatformStatus.h"
#include "zuerr/errors.h"
#include "zuotai/exception.h"
#include "zuotai_tt/frames/nameLists.h"

#include <source_location>
#include <string>
#include <utility>

namespace nZUOTAI100 {
namespace {

constexpr zuerr::ErrorCode kErrorInvalidTask{-200088, "nZUMSTS100::kErrorInvalidTask"};
// Raised when a loop attaches to a source that still has an observer.
constexpr zuerr::ErrorCode kErrorAlreadyAttached{-50150, "-50150"};
// What a commit or start refused because the task already runs becomes.
constexpr int32_t kTaskAlreadyRunning = -200479;

constexpr uint32_t kActionStart = 0;
constexpr uint32_t kActionStop = 1;
constexpr uint32_t kActionCommit = 3;
constexpr uint32_t kActionSeven = 7;

constexpr uint32_t kObservedSignalAttribute = 12399;
constexpr uint32_t kObserverAttribute = 8784;
// Written into the observer attribute on detaching. The member observer_ uses 0 for the same
// state, so the two must not be mixed up.
constexpr uint32_t kNoObserver = 0xFFFFFFFF;
// The signal observed when the task cannot tell.
constexpr uint32_t kDefaultSignal = 2;

// The flush flag that the control calls hand on; its value afterwards is not looked at.
void controlTask(zumivraRedir::ITask& task, uint32_t action, zuerr::Status& status)
{
    uint8_t flush = 1;
    task.controlTask(action, &flush, &status);
}

// A task that runs already when the loop would start it was started before the loop; the error
// is reported at the caller's line.
void reportStartedBeforeLoop(zuerr::Status& status, std::source_location where = std::source_location::current())
{
    // Other errors, and success, pass through unchanged. For -200479 the old error is cleared
    // first, so that the new one stands in its place and is not added to it.
    if (status.code != kTaskAlreadyRunning) return;
    status.clear();
    status.fail(zuerr::kErrorTimingSrcTaskStartedBeforeTimedLoop, where);
}

} // namespace

// A missing pointer is only noted in the status; the object exists all the same, and its creator
// has to look at the status before handing it out.
OTTimingSource::OTTimingSource(uint64_t taskRefnum, zuhtl::SharedPtr<zumivraRedir::ITask> task,
                               zuhtl::SharedPtr<zumivraRedir::ITimingSource> pluginTimingSource, bool autoCleanup,
                               UnregisterTaskFn unregisterTask, zuerr::Status& status)
    : taskRefnum_(taskRefnum), task_(std::move(task)), pluginTimingSource_(std::move(pluginTimingSource)),
      autoCleanup_(autoCleanup), unregisterTask_(unregisterTask)
{
    if (!task_ || !pluginTimingSource_) status.fail(zuerr::kErrorBadPointer);
}

// Frees only the text handle that reportError may have filled. It neither stops nor detaches the
// task; that is the work of release.
OTTimingSource::~OTTimingSource()
{
    if (errorText_ != nullptr) host::DSDisposeHandle(host::asHandle(errorText_));
}

// The returns inside the lambda leave the lambda only, so the object is deleted on each of these
// paths and the caller's pointer is dead afterwards. Without a host session the task is left
// alone. With auto-cleanup the unregister function takes over; otherwise an attached task is
// stopped and then detached.
void OTTimingSource::release() noexcept
{
    zuerr::Status status;
    guarded(status, [&] {
        uint64_t session = 0;
        // The host tells of no session by its result or by a session of 0.
        if (host::UDCookieToSesn(static_cast<uintptr_t>(taskRefnum_), &session) < 0 || session == 0) return;
        if (autoCleanup_) {
            if (unregisterTask_ == nullptr) {
                status.fail(zuerr::kErrorSoftwareFault);
                return;
            }
            unregisterTask_(static_cast<uintptr_t>(taskRefnum_), reinterpret_cast<uint64_t>(task_.get()), status);
            return;
        }
        if (!task_) {
            status.fail(kErrorInvalidTask);
            return;
        }
        // An observer of 0 means no attach succeeded, so the task is not stopped on behalf of a
        // loop that never held it.
        if (status.isError() || observer_ == 0) return;
        controlTask(*task_, kActionStop, status);
        detachInto(status);
    });
    // The release's own errors go nowhere.
    delete this;
}

// As it is noexcept, an exception that got out would end the process, so the work runs inside
// guarded.
void OTTimingSource::attach(void* schedulerAction) noexcept
{
    zuerr::Status status;
    guarded(status, [&] {
        if (!task_) {
            status.fail(kErrorInvalidTask);
            return;
        }
        // A status of its own, so that an unreadable attribute leads to signal 2 and does not fail
        // the attach.
        zuerr::Status unreadable;
        uint32_t signal =
            task_->getTimingAttributeU32(&frames::kEmptyChannelList, kObservedSignalAttribute, &unreadable);
        if (unreadable.isError()) signal = kDefaultSignal;
        // The action is set before the observer is added, so it is in place when the first signal
        // can arrive. If setting it fails, attachSignal returns at once.
        pluginTimingSource_->setSchedulerAction(schedulerAction, &status);
        attachSignal(signal, status);
    });
    reportError(status);
}

void OTTimingSource::commit() noexcept
{
    zuerr::Status status;
    guarded(status, [&] {
        if (!task_) {
            status.fail(kErrorInvalidTask);
            return;
        }
        controlTask(*task_, kActionCommit, status);
        reportStartedBeforeLoop(status);
    });
    reportError(status);
}

// Differs from stop in translating the "already running" refusal, as commit does too.
void OTTimingSource::start() noexcept
{
    zuerr::Status status;
    guarded(status, [&] {
        control(kActionStart, status);
        reportStartedBeforeLoop(status);
    });
    reportError(status);
}

void OTTimingSource::stop() noexcept
{
    zuerr::Status status;
    guarded(status, [&] { control(kActionStop, status); });
    reportError(status);
}

void OTTimingSource::sendAction7() noexcept
{
    zuerr::Status status;
    guarded(status, [&] { control(kActionSeven, status); });
    reportError(status);
}

// Both steps succeed or both are taken back. After a failure observer_ is 0 again, so a later
// attach is not refused with -50150.
void OTTimingSource::attachSignal(uint32_t signal, zuerr::Status& status)
{
    if (status.isError()) return;
    if (observer_ != 0) {
        status.fail(kErrorAlreadyAttached);
        return;
    }
    observer_ = pluginTimingSource_->addSignalEventObserver(signal, &status);
    task_->setTimingAttributeU32(&frames::kEmptyChannelList, kObserverAttribute, observer_, &status);
    if (!status.isError()) return;
    detachInto(status);
    observer_ = 0;
}

// The removal gets a fresh status, so it is attempted even when writing the attribute failed.
// observer_ keeps its value; a caller that goes on using the object resets it.
void OTTimingSource::detach(zuerr::Status& status)
{
    if (status.isError()) return;
    task_->setTimingAttributeU32(&frames::kEmptyChannelList, kObserverAttribute, kNoObserver, &status);
    zuerr::Status removal;
    pluginTimingSource_->removeSignalEventObserver(observer_, &removal);
    status.mergeFrom(removal);
}

// A detach of its own, whose outcome joins the status by the merge rule.
void OTTimingSource::detachInto(zuerr::Status& status)
{
    // detach does nothing on a status that already holds an error. Both callers may arrive with
    // one, from a failed stop or a failed attach, and the detach must still run.
    zuerr::Status own;
    detach(own);
    status.mergeFrom(own);
}

// Objects handed out always hold a task; the check keeps any other one from crashing the host.
void OTTimingSource::control(uint32_t action, zuerr::Status& status)
{
    if (!task_) {
        status.fail(kErrorInvalidTask);
        return;
    }
    controlTask(*task_, action, status);
}

// The text handle is a member, reused by later reports and freed in the destructor. Failures while
// formatting, copying or reporting stay in local statuses, so they do not lead to a further
// report.
void OTTimingSource::reportError(const zuerr::Status& status) noexcept
{
    if (!status.isError() || !pluginTimingSource_) return;
    zuerr::Status reporting;
    guarded(reporting, [&] {
        report::formatExtendedErrorInfo(status, &errorText_);
        std::string text;
        zuerr::PlatformStatus copying;
        zuadeutils::copyOtStringToStdString(errorText_, text, copying);
        pluginTimingSource_->reportError(status.code, text, 0, &reporting);
    });
}

} // namespace nZUOTAI100
