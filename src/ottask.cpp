// The exports that create, destroy, control and abort tasks, and the hand-over of a task that
// this library does not hold to the sibling library.

#include "ottask.h"

#include "foundation/host/hostFunctions.h"
#include "foundation/report/namedValues.h"
#include "foundation/startup/sharedObjects.h"
#include "taskLookup.h"
#include "zuerr/PlatformStatus.h"
#include "zuerr/StatusHolder.h"
#include "zuerr/errors.h"
#include "zumivraRedir/TaskLockScope.h"
#include "zuotai/otutility.h"
#include "zuotai_tt/frames/hostTexts.h"
#include "zuotai_tt/frames/taskCall.h"
#include "zuotai_tt/taskCreation.h"
#include "zuotai_tt_mbcs/tasks.h"

#include <optional>
#include <string>
#include <string_view>

namespace nZUOTAI100 {
namespace {

// The symbolic constant of a code that the sibling returned.
constexpr const char* kSiblingResultConstant = "result";

// Control actions; 7 has no name: the host timing source sends it to stop.
enum ControlAction : uint32_t {
    kStart = 0,
    kStop = 1,
    kVerify = 2,
    kCommit = 3,
    kReserve = 4,
    kUnreserve = 5,
    kAbort = 6,
    kTimingSourceStop = 7,
};
constexpr calllog::NamedValue kControlActionNames[] = {
    {kStart, "Start"},     {kStop, "Stop"},           {kVerify, "Verify"}, {kCommit, "Commit"},
    {kReserve, "Reserve"}, {kUnreserve, "Unreserve"}, {kAbort, "Abort"},
};

// The call log's name of an action; the empty text for one without a name.
std::string_view controlActionName(uint32_t action)
{
    return calllog::nameOf(kControlActionNames, action);
}

// The actions that run despite an incoming error and let the host deliver the task's events.
bool isStopAction(uint32_t action)
{
    return action == kStop || action == kUnreserve || action == kTimingSourceStop;
}

// Aborts without the task's lock, so that the abort reaches a call that blocks holding it; then
// the host delivers the events that are pending for the task's session.
void runAbortSteps(zumivraRedir::ITask& task, uint64_t taskValue, zuerr::Status& status)
{
    task.abortTask(&status);
    if (areHostEventsSupported() == 0) return;
    zuerr::PlatformStatusAdapter adapter(status);
    flushHostEvents(taskValue, adapter);
}

// One control action under the task's lock. Aborting is not a control action here: the
// plug-in's flush flag says whether a stop is followed by the host's pending events.
void runControl(const TaskPtr& task, uint32_t action, int32_t incomingStatus, zuerr::Status& status)
{
    if (action == kAbort) {
        status.fail(zuerr::kErrorSoftwareFault);
        return;
    }
    if (incomingStatus < 0 && !isStopAction(action)) return;
    const zumivraRedir::TaskLockScope held = zumivraRedir::TaskLockScope::lock(task);
    uint8_t flush = 1;
    task->controlTask(action, &flush, &status);
    if (flush == 0 || !isStopAction(action) || areHostEventsSupported() == 0) return;
    zuerr::PlatformStatusAdapter adapter(status);
    flushHostEvents(taskValueOf(task.get()), adapter);
}

// What a creation export asks for, read from its host texts in their order: the name converted
// from the host's code page, the others copied byte for byte, all trimmed.
struct HostCreation {
    TaskRequest request;
    std::string taskToCopy;
    std::string channelList;
    std::string remoteTarget;
};

HostCreation readCreation(OtString name, OtString taskToCopy, OtString channelList, OtString remoteTarget,
                          zuerr::Status& status)
{
    HostCreation creation;
    creation.request.name = frames::trimmedText(name, status);
    creation.taskToCopy = frames::trimmedText(taskToCopy, status, frames::TextForm::copied);
    creation.channelList = frames::trimmedText(channelList, status, frames::TextForm::copied);
    creation.remoteTarget = frames::trimmedText(remoteTarget, status, frames::TextForm::copied);
    return creation;
}

void create(const HostCreation& creation, zuerr::Status& status)
{
    createTask(creation.request, creation.taskToCopy, creation.channelList, creation.remoteTarget,
               TaskKind::kOrdinaryTask, status);
}

// A creation under the host's refnum; an export with a remote target records it last.
int32_t createUnderRefnum(const char* loggedName, uintptr_t refObjPtr, OtString newTaskName, OtString taskToCopy,
                          uint8_t autoCleanup, OtString channelList, std::optional<OtString> remoteTarget,
                          OtString errorInfo)
{
    frames::ExportCall call(loggedName);
    call.params([&](calllog::Records& in) {
        in.value("refObjPtr", refObjPtr, calllog::kPointer);
        in.hostText("newTaskName", newTaskName);
        in.hostText("taskToCopy", taskToCopy);
        in.value("autoCleanup", autoCleanup, calllog::kBool);
        in.hostText("channelList", channelList);
        if (remoteTarget) in.hostText("remoteTarget", *remoteTarget);
    });
    call.initialise();
    call.run([&](zuerr::Status& status) {
        auto creation = readCreation(newTaskName, taskToCopy, channelList, remoteTarget.value_or(nullptr), status);
        creation.request.hostRefnum = refObjPtr;
        creation.request.autoCleanup = autoCleanup != 0;
        create(creation, status);
    });
    return call.finish(errorInfo);
}

// Whether the destroy exports abort the task before they remove it.
enum class AbortFirst : uint8_t { no, yes };

// Removes the task of the value, also a failed one, from the pool; each step reports into a
// status of its own, merged into the caller's. False when the pool holds no such task. The task
// itself ends with its last reference, here or in another thread, never under the pool's lock.
bool removeFromPool(ITaskPool& pool, uint64_t taskValue, AbortFirst abort, zuerr::Status& status)
{
    TaskPtr task = pool.find(taskValue, true);
    if (!task) return false;
    if (abort == AbortFirst::yes) {
        zuerr::StatusHolder aborting(&status);
        task->abortTask(&aborting.status());
    }
    zuerr::StatusHolder removal(&status);
    pool.remove(task, removal.status());
    return true;
}

// The task value that the host holds for a refnum, 0 for none.
uint64_t sessionOf(uintptr_t refnum)
{
    uint64_t session = 0;
    host::UDCookieToSesn(refnum, &session);
    return session;
}

// A task with a generated name over the channel list of the handle; an empty list still makes
// one, which reports -200429 at every use. Its value, 0 when none was made.
uint64_t autoCreateSession(OtString channelList, const uint32_t* applicationInstance, zuerr::Status& status)
{
    const std::string channels = frames::trimmedText(channelList, status, frames::TextForm::copied);
    zuerr::Status creationStatus;
    if (channels.empty()) creationStatus.fail(zuerr::kErrorEmptySessionChannels);
    uint64_t created = 0;
    TaskRequest request;
    request.applicationInstance = applicationInstance;
    request.taskValueOut = &created;
    autoCreateAndRegisterTask(request, channels, creationStatus, status);
    return created;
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

bool isForeignTask(const zumivraRedir::ITask* found, uint64_t taskValue, const zuerr::Status& status)
{
    if (found != nullptr || status.code != zuerr::kErrorInvalidTask.code) return false;
    zuerr::Status own;
    const auto pool = foundation::startup::getTaskPool(own);
    return !pool || !pool->find(taskValue, true);
}

} // namespace nZUOTAI100

using nZUOTAI100::LazyOTTask;
using nZUOTAI100::SiblingMissing;

// ---- Creation ----

KEX_EXPORT int32_t KexCreateTask(OtString taskName, OtString taskToCopy, uint64_t* taskValueOut, OtString channels,
                                 OtString errorInfo)
{
    frames::ExportCall call("KexCreateTask");
    call.params([&](calllog::Records& in) {
        in.hostText("ottask", taskName);
        in.hostText("taskToCopy", taskToCopy);
        in.hostText("channels", channels);
    });
    call.initialise();
    call.run([&](zuerr::Status& status) {
        auto creation = nZUOTAI100::readCreation(taskName, taskToCopy, channels, nullptr, status);
        if (taskValueOut == nullptr) {
            status.fail(zuerr::kErrorNullPointer);
            return;
        }
        creation.request.taskValueOut = taskValueOut;
        nZUOTAI100::create(creation, status);
    });
    return call.finish(errorInfo, [&](calllog::Records& out) { out.valueAt("*taskID", taskValueOut, calllog::kU32); });
}

KEX_EXPORT int32_t KexCreateTask110(uintptr_t refObjPtr, OtString newTaskName, OtString taskToCopy, uint8_t autoCleanup,
                                    OtString channelList, OtString errorInfo)
{
    return nZUOTAI100::createUnderRefnum("KexCreateTask110", refObjPtr, newTaskName, taskToCopy, autoCleanup,
                                         channelList, std::nullopt, errorInfo);
}

KEX_EXPORT int32_t KexCreateTask120(uintptr_t refObjPtr, OtString newTaskName, OtString taskToCopy, uint8_t autoCleanup,
                                    OtString channelList, OtString remoteTarget, OtString errorInfo)
{
    return nZUOTAI100::createUnderRefnum("KexCreateTask120", refObjPtr, newTaskName, taskToCopy, autoCleanup,
                                         channelList, remoteTarget, errorInfo);
}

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
        auto creation = nZUOTAI100::readCreation(newTaskName, taskToCopy, channelList, nullptr, status);
        creation.request.applicationInstance = applicationInstance;
        creation.request.hostRefnum = taskRefnum;
        creation.request.autoCleanup = autoCleanup != 0;
        nZUOTAI100::create(creation, status);
    });
    return call.finish(errorInfo, [&](calllog::Records& out) { out.hostText("newTaskName", newTaskName); });
}

KEX_EXPORT int32_t KexCreateTask130(const uint32_t* applicationInstance, uintptr_t taskRefnum, OtString newTaskName,
                                    OtString taskToCopy, uint8_t autoCleanup, OtString channelList, OtString errorInfo)
{
    return KexCreateTask140(applicationInstance, taskRefnum, newTaskName, taskToCopy, autoCleanup, channelList,
                            errorInfo);
}

// ---- Destruction and automatic sessions ----

KEX_EXPORT int32_t KexDestroyTask(uint64_t task, OtString errorInfo)
{
    frames::ExportCall call("KexDestroyTask");
    call.recordNoParams();
    call.run([&](zuerr::Status& status) {
        const auto pool = foundation::startup::getTaskPool(status);
        if (task == 0 || !pool) return;
        if (nZUOTAI100::removeFromPool(*pool, task, nZUOTAI100::AbortFirst::no, status)) return;
        nZUOTAI100::fallBackToSibling<LazyOTTask::kKexDestroyTask>({status}, task, errorInfo);
    });
    return call.finish(errorInfo);
}
static_assert(nZUOTAI100::matchesSiblingEntry<LazyOTTask::kKexDestroyTask>(&KexDestroyTask));

KEX_EXPORT int32_t KexDestroyTask110(uintptr_t taskRefnum, OtString errorInfo)
{
    frames::ExportCall call("KexDestroyTask110");
    call.params([&](calllog::Records& in) {
        std::string name;
        nZUOTAI100::taskNameForLog(nZUOTAI100::sessionOf(taskRefnum), name);
        in.taskName(name);
    });
    call.run([&](zuerr::Status& status) {
        uint64_t session = 0;
        if (host::UDCookieToSesn(taskRefnum, &session) < 0) status.fail(zuerr::kErrorTaskUnregistration);
        if (status.isError() || session == 0) return;
        if (nZUOTAI100::unregisterTask(taskRefnum, session, status)) return;
        nZUOTAI100::fallBackToSibling<LazyOTTask::kKexDestroyTask110>({status, SiblingMissing::silent}, taskRefnum,
                                                                      errorInfo);
    });
    return call.finish(errorInfo);
}
static_assert(nZUOTAI100::matchesSiblingEntry<LazyOTTask::kKexDestroyTask110>(&KexDestroyTask110));

KEX_EXPORT int32_t KexAutoDestroyTask(uint64_t task)
{
    frames::TaskCall call("KexAutoDestroyTask", task);
    call.params();
    call.run([&](zuerr::Status& status) {
        const auto pool = foundation::startup::getTaskPool(status);
        if (task == 0 || !pool) return;
        if (nZUOTAI100::removeFromPool(*pool, task, nZUOTAI100::AbortFirst::yes, status)) return;
        nZUOTAI100::fallBackToSibling<LazyOTTask::kKexAutoDestroyTask>({status, SiblingMissing::silent}, task);
    });
    return call.finishWithoutErrorInfo();
}
static_assert(nZUOTAI100::matchesSiblingEntry<LazyOTTask::kKexAutoDestroyTask>(&KexAutoDestroyTask));

KEX_EXPORT int32_t KexAutoCreateSessionWithOTContext(OtString* channelList, uint64_t* sessionValue,
                                                     const uint32_t* applicationInstance)
{
    frames::ExportCall call("KexAutoCreateSessionWithOTContext");
    call.params([&](calllog::Records& in) {
        in.hostText("channelList", channelList);
        in.value("otAppRef", applicationInstance, calllog::kPointer);
    });
    call.initialise();
    uint64_t created = 0;
    bool siblingCalled = false;
    call.run([&](zuerr::Status& status) {
        if (channelList != nullptr) {
            created = nZUOTAI100::autoCreateSession(*channelList, applicationInstance, status);
            return;
        }
        siblingCalled = nZUOTAI100::fallBackToSibling<LazyOTTask::kKexAutoCreateSessionWithOTContext>(
            {status}, channelList, sessionValue, applicationInstance);
    });
    // The sibling answers for its own session; otherwise the host always learns what was made.
    if (sessionValue != nullptr && !siblingCalled) *sessionValue = created;
    // The host's callback has no use for a status: the export answers 0 whatever happened.
    call.status().release();
    return call.finishWithoutErrorInfo(
        [&](calllog::Records& out) { out.valueAt("*sessionID", sessionValue, calllog::kU32); });
}
static_assert(nZUOTAI100::matchesSiblingEntry<LazyOTTask::kKexAutoCreateSessionWithOTContext>(
    &KexAutoCreateSessionWithOTContext));

KEX_EXPORT int32_t KexAutoCreateTask(OtString* channelList, uint64_t* sessionValue)
{
    return KexAutoCreateSessionWithOTContext(channelList, sessionValue, nullptr);
}

// ---- Control and abort ----

KEX_EXPORT int32_t KexControl(uint64_t task, uint32_t controlMode, OtString errorInfo)
{
    frames::TaskCall call("KexControl", task, frames::Report::errorsAndNotDone);
    call.params([&](calllog::Records& in) { in.text("controlMode", nZUOTAI100::controlActionName(controlMode)); });
    call.lookUp();
    call.onTask([&](zumivraRedir::ITask&, zuerr::Status& status) {
        nZUOTAI100::runControl(call.taskReference(), controlMode, 0, status);
    });
    call.run([&](zuerr::Status& status) {
        if (!nZUOTAI100::isForeignTask(call.task(), task, status)) return;
        nZUOTAI100::fallBackToSibling<LazyOTTask::kKexControl>({status}, task, controlMode, errorInfo);
    });
    return call.finish(errorInfo);
}
static_assert(nZUOTAI100::matchesSiblingEntry<LazyOTTask::kKexControl>(&KexControl));

KEX_EXPORT int32_t KexControl1620(uint64_t task, uint32_t controlMode, int32_t incomingStatus, OtString errorInfo)
{
    frames::TaskCall call("KexControl", task, frames::Report::errorsAndNotDone);
    call.params([&](calllog::Records& in) {
        in.text("controlMode", nZUOTAI100::controlActionName(controlMode));
        in.value("incomingStatus", incomingStatus, calllog::kI32);
    });
    call.lookUp();
    call.onTask([&](zumivraRedir::ITask& found, zuerr::Status& status) {
        if (controlMode == nZUOTAI100::kAbort) {
            nZUOTAI100::runAbortSteps(found, task, status);
        } else {
            nZUOTAI100::runControl(call.taskReference(), controlMode, incomingStatus, status);
        }
    });
    call.run([&](zuerr::Status& status) {
        if (!nZUOTAI100::isForeignTask(call.task(), task, status)) return;
        nZUOTAI100::fallBackToSibling<LazyOTTask::kKexControl1620>({status}, task, controlMode, incomingStatus,
                                                                   errorInfo);
    });
    return call.finish(errorInfo);
}
static_assert(nZUOTAI100::matchesSiblingEntry<LazyOTTask::kKexControl1620>(&KexControl1620));

KEX_EXPORT int32_t KexAbort(uint64_t task, uint32_t controlMode, OtString errorInfo)
{
    frames::TaskCall call("KexAbort", task);
    call.params([&](calllog::Records& in) { in.text("controlMode", nZUOTAI100::controlActionName(controlMode)); });
    call.lookUp();
    call.onTask(
        [&](zumivraRedir::ITask& found, zuerr::Status& status) { nZUOTAI100::runAbortSteps(found, task, status); });
    call.run([&](zuerr::Status& status) {
        if (!nZUOTAI100::isForeignTask(call.task(), task, status)) return;
        nZUOTAI100::fallBackToSibling<LazyOTTask::kKexAbort>({status}, task, controlMode, errorInfo);
    });
    return call.finish(errorInfo);
}
static_assert(nZUOTAI100::matchesSiblingEntry<LazyOTTask::kKexAbort>(&KexAbort));

KEX_EXPORT int32_t KexAbortTaskFromOTAbortButton(uint64_t task)
{
    frames::TaskCall call("KexAbortTaskFromOTAbortButton", task);
    call.recordNoParams();
    call.lookUp();
    call.onTask(
        [&](zumivraRedir::ITask& found, zuerr::Status& status) { nZUOTAI100::runAbortSteps(found, task, status); });
    call.run([&](zuerr::Status& status) {
        if (!nZUOTAI100::isForeignTask(call.task(), task, status)) return;
        nZUOTAI100::fallBackToSibling<LazyOTTask::kKexAbortTaskFromOTAbortButton>({status}, task);
    });
    return call.finishWithoutErrorInfo();
}
static_assert(
    nZUOTAI100::matchesSiblingEntry<LazyOTTask::kKexAbortTaskFromOTAbortButton>(&KexAbortTaskFromOTAbortButton));
