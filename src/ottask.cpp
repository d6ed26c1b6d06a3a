// The exports that create, destroy, control and abort tasks, and the hand-over of a task that
// this library does not hold to the sibling library.

#include "ottask.h"

#include "foundation/startup/sharedObjects.h"
#include "zuerr/PlatformStatus.h"
#include "zuerr/errors.h"
#include "zuotai/otutility.h"
#include "zuotai_tt/frames/hostTexts.h"
#include "zuotai_tt/frames/taskCall.h"
#include "zuotai_tt/taskCreation.h"
#include "zuotai_tt_mbcs/tasks.h"

#include <string>

namespace nZUOTAI100 {
namespace {

// The symbolic constant of a code that the sibling returned.
constexpr const char* kSiblingResultConstant = "result";

// Task kinds as the plug-ins make them.
constexpr uint32_t kOrdinaryTask = 0;

// Aborts without the task's lock, so that the abort reaches a call that blocks holding it; then
// the host delivers the events that are pending for the task's session.
void runAbortSteps(zumivraRedir::ITask& task, uint64_t taskValue, zuerr::Status& status)
{
    task.abortTask(&status);
    if (areHostEventsSupported() == 0) return;
    zuerr::PlatformStatusAdapter adapter(status);
    flushHostEvents(taskValue, adapter);
}

} // namespace

void clearInvalidTask(zuerr::Status& status)
{
    if (status.code == zuerr::kErrorInvalidTask.code) status.clear();
}

void mergeSiblingResult(zuerr::Status& status, int32_t result, const std::source_location& where)
{
    status.fail({result, kSiblingResultConstant}, where);
}

void reportSiblingMissing(zuerr::Status& status, const std::source_location& where)
{
    status.fail(zuerr::kErrorFeatureUnsupported, where);
}

bool isForeignTask(uint64_t taskValue, const zuerr::Status& status)
{
    if (status.code != zuerr::kErrorInvalidTask.code) return false;
    zuerr::Status own;
    const auto pool = foundation::startup::getTaskPool(own);
    return !pool || !pool->find(taskValue, true);
}

} // namespace nZUOTAI100

using nZUOTAI100::LazyOTTask;

KEX_EXPORT int32_t KexCreateTask140(const uint32_t* applicationInstance, uintptr_t taskRefnum, OtString newTaskName,
                                    OtString taskToCopy, uint8_t autoCleanup, OtString channelList, OtString errorInfo)
{
    frames::ExportCall call("KexCreateTask140");
    call.params([&](calllog::Records& in) {
        in.value("taskRefObjPtr", taskRefnum, calllog::kPointer);
        in.hostText("newTaskName", newTaskName);
        in.hostText("taskToCopy", taskToCopy);
        in.value("autoCleanup", autoCleanup, calllog::kBool);
        in.hostText("channelList", channelList);
    });
    call.initialise();
    call.run([&](zuerr::Status& status) {
        nZUOTAI100::TaskRequest request;
        request.applicationInstance = applicationInstance;
        request.hostRefnum = taskRefnum;
        request.name = frames::trimmedText(newTaskName, status);
        request.autoCleanup = autoCleanup != 0;
        const std::string copy = frames::trimmedText(taskToCopy, status, frames::TextForm::copied);
        const std::string channels = frames::trimmedText(channelList, status, frames::TextForm::copied);
        nZUOTAI100::createTask(request, copy, channels, {}, nZUOTAI100::kOrdinaryTask, status);
    });
    return call.finish(errorInfo, [&](calllog::Records& out) { out.hostText("newTaskName", newTaskName); });
}

KEX_EXPORT int32_t KexCreateTask130(const uint32_t* applicationInstance, uintptr_t taskRefnum, OtString newTaskName,
                                    OtString taskToCopy, uint8_t autoCleanup, OtString channelList, OtString errorInfo)
{
    return KexCreateTask140(applicationInstance, taskRefnum, newTaskName, taskToCopy, autoCleanup, channelList,
                            errorInfo);
}

KEX_EXPORT int32_t KexAbortTaskFromOTAbortButton(uint64_t task)
{
    frames::TaskCall call("KexAbortTaskFromOTAbortButton", task);
    call.recordNoParams();
    call.lookUp();
    call.onTask(
        [&](zumivraRedir::ITask& found, zuerr::Status& status) { nZUOTAI100::runAbortSteps(found, task, status); });
    call.run([&](zuerr::Status& status) {
        if (!nZUOTAI100::isForeignTask(task, status)) return;
        nZUOTAI100::fallBackToSibling<LazyOTTask::kKexAbortTaskFromOTAbortButton>({status}, task);
    });
    return call.finishWithoutErrorInfo();
}
static_assert(
    nZUOTAI100::matchesSiblingEntry<LazyOTTask::kKexAbortTaskFromOTAbortButton>(&KexAbortTaskFromOTAbortButton));
