/*
 * Turns a host request for a task event into an adapter object handed to that task's register
 * operation, and takes the first such registration back on request. An export opens a TaskCall,
 * records its arguments, looks the task up and runs the matching worker on the task found.
 * Registering and unregistering both read the task's present registrations under the task's own
 * lock and act on them before letting go. Success or failure travels through one status, from
 * which the call's finish makes the returned code.
 */
#include "MivraEventRegistration.h"

#include "zuerr/errors.h"
#include "zuferry/ot/OTEventDoneAdapter.h"
#include "zuferry/ot/OTEventEveryNSamplesAdapter.h"
#include "zuferry/ot/OTEventSignalAdapter.h"
#include "zuotai/ITaskPool.h"
#include "zuotai/otutility.h"
#include "zuotai_tt/frames/taskCall.h"
#include "zuotai_tt_mbcs/tasks.h"

#include <mutex>
#include <new>
#include <vector>

namespace nZUOTAI100 {
namespace {

using zuferry::ot::EventObjectReference;
using zuferry::ot::HostEventTarget;

// What the plug-ins receive as the options flag of every registration.
constexpr zumivraRedir::Flag kRegisterOptions = 0;

// Ties an event identifier to the error for registering it twice and to its name in the call log.
// A new event needs a row here and a case in registerEvent: with the row alone it would be logged
// by name and still be refused as a bad selector.
struct EventKind {
    int32_t eventType;
    int32_t alreadyRegisteredCode;
    const char* logName;
};

constexpr EventKind kEventKinds[] = {
    {zuferry::ot::kHostEventSignal, -50003, "Signal"},
    {zuferry::ot::kHostEventDone, -200950, "DoneStatus"},
    {zuferry::ot::kHostEventAcquiredIntoBuffer, -200966, "EveryNSamplesAcqIntoBuffer"},
    {zuferry::ot::kHostEventTransferredFromBuffer, -200967, "EveryNSamplesTransferredFromBuffer"},
};
// The same number as in the signal row, so the code alone does not tell an unlisted event from a
// signal event registered twice.
constexpr int32_t kUnknownEventAlreadyRegistered = -50003;
constexpr const char* kAlreadyRegisteredConstant = "s_getEventAlreadyRegisteredErrorCode(eventType)";

// The pointer leads into the static table, so it stays valid and is not to be freed. Null means an
// unlisted type, for which both callers have a fallback.
const EventKind* findKind(int32_t eventType)
{
    for (const EventKind& kind : kEventKinds) {
        if (kind.eventType == eventType) return &kind;
    }
    return nullptr;
}

// A second done event gives -200950, for example, and an unlisted type gives -50003. The
// constant's text is the same in both cases, because it spells the expression and not the event.
zuerr::ErrorCode alreadyRegistered(int32_t eventType)
{
    const EventKind* kind = findKind(eventType);
    return {kind != nullptr ? kind->alreadyRegisteredCode : kUnknownEventAlreadyRegistered, kAlreadyRegisteredConstant};
}

// The host's session of a task is the task value, the task object's address.
HostEventTarget targetOf(const zumivraRedir::ITask& task, const zuerr::Status& status)
{
    return zuferry::ot::hostEventTarget(taskValueOf(&task), status);
}

// The task's own lock, held from the look at its registrations to the change, so that two
// threads cannot both find an event free and both register it.
using TaskHold = std::lock_guard<zumivraRedir::ILockable>;

// The u32 that the first parameter points to; -52005 when the host passed none.
bool readFirstParameter(int32_t nParams, void* const* params, uint32_t& value, zuerr::Status& status)
{
    // The order of the tests matters: params[0] may be read only once the count is at least 1 and
    // the array is known to exist.
    if (nParams < 1 || params == nullptr || params[0] == nullptr) {
        status.fail(zuerr::kErrorInvalidParameter);
        return false;
    }
    value = *static_cast<const uint32_t*>(params[0]);
    return true;
}

// Serves both buffer events; the type given to the adapter and to the task tells them apart. The
// interval is read first, so a missing parameter ends the call before an adapter exists.
void registerEveryNSamples(zumivraRedir::ITask& task, int32_t eventType, int32_t nParams, void* const* params,
                           zuerr::Status& status)
{
    uint32_t sampleInterval = 0;
    if (!readFirstParameter(nParams, params, sampleInterval, status)) return;
    auto* adapter = new (std::nothrow)
        zuferry::ot::OTEventEveryNSamplesAdapter(targetOf(task, status), static_cast<uint32_t>(eventType), status);
    // The nothrow form yields null instead of throwing, and no constructor has run then, so there
    // is nothing to undo.
    if (adapter == nullptr) {
        status.fail(zuerr::kErrorMemoryFull);
        return;
    }
    // Lives until the function returns, so the event object stays referenced during the whole
    // register call, whether that succeeds or fails.
    const EventObjectReference held(adapter->event());
    task.registerEveryNSamplesEvent(static_cast<uint32_t>(eventType), sampleInterval, kRegisterOptions, held.get(),
                                    &status);
}

// The done event has no parameter, so whatever count and array the host passed are not looked at.
void registerDone(zumivraRedir::ITask& task, zuerr::Status& status)
{
    auto* adapter = new (std::nothrow) zuferry::ot::OTEventDoneAdapter(targetOf(task, status), status);
    if (adapter == nullptr) {
        status.fail(zuerr::kErrorMemoryFull);
        return;
    }
    const EventObjectReference held(adapter->event());
    task.registerDoneEvent(kRegisterOptions, held.get(), &status);
}

// The signal identifier goes to the task's register operation only; the adapter is built from its
// target and the status alone.
void registerSignal(zumivraRedir::ITask& task, int32_t nParams, void* const* params, zuerr::Status& status)
{
    uint32_t signalId = 0;
    if (!readFirstParameter(nParams, params, signalId, status)) return;
    auto* adapter = new (std::nothrow) zuferry::ot::OTEventSignalAdapter(targetOf(task, status), status);
    if (adapter == nullptr) {
        status.fail(zuerr::kErrorMemoryFull);
        return;
    }
    const EventObjectReference held(adapter->event());
    task.registerSignalEvent(signalId, kRegisterOptions, held.get(), &status);
}

} // namespace

// Never null, so the exports can put the result into the log without a test.
const char* eventNameForLog(int32_t eventType)
{
    const EventKind* kind = findKind(eventType);
    return kind != nullptr ? kind->logName : "";
}

// The support check comes before the lock and before any look at the task. An error already in the
// status leaves the task untouched.
void registerEvent(zumivraRedir::ITask& task, int32_t eventType, int32_t nParams, void* const* params,
                   zuerr::Status& status)
{
    if (status.isError()) return;
    if (areHostEventsSupported() == 0) {
        status.fail(zuerr::kErrorEventsUnsupported);
        return;
    }
    const TaskHold hold(task);
    // Asked before the type is judged. An unlisted type without a registration passes on to the
    // switch and ends there as a bad selector.
    if (!task.getRegisteredEvents(eventType, &status).empty()) {
        status.fail(alreadyRegistered(eventType));
        return;
    }
    switch (eventType) {
    case zuferry::ot::kHostEventAcquiredIntoBuffer:
    case zuferry::ot::kHostEventTransferredFromBuffer:
        registerEveryNSamples(task, eventType, nParams, params, status);
        break;
    case zuferry::ot::kHostEventDone:
        registerDone(task, status);
        break;
    case zuferry::ot::kHostEventSignal:
        registerSignal(task, nParams, params, status);
        break;
    default:
        status.fail(zuerr::kErrorBadSelector);
        break;
    }
}

// With registrations {7, 9} for the event, 7 is removed and 9 stays, so a caller that wants both
// gone has to call twice. None at all is an error, not a silent success.
void unregisterEvent(zumivraRedir::ITask& task, int32_t eventType, zuerr::Status& status)
{
    if (status.isError()) return;
    const TaskHold hold(task);
    const std::vector<uint64_t> registered = task.getRegisteredEvents(eventType, &status);
    if (registered.empty()) {
        status.fail(zuerr::kErrorObjectNotFound);
        return;
    }
    task.unregisterEvent(registered.front(), &status);
}

} // namespace nZUOTAI100

// The arguments are recorded before the look-up, so the record does not depend on the task being
// found. Of the parameter array only the count is recorded, not the values.
KEX_EXPORT int32_t KexRegisterEvent(uint64_t task, int32_t event, int32_t nParams, void* const* params,
                                    OtString* errorInfo)
{
    frames::TaskCall call("KexRegisterEvent", task);
    call.params([&](calllog::Records& in) {
        in.text("event", nZUOTAI100::eventNameForLog(event));
        in.value("nParams", nParams, calllog::kI32);
    });
    call.lookUp();
    call.onTask([&](zumivraRedir::ITask& found, zuerr::Status& status) {
        nZUOTAI100::registerEvent(found, event, nParams, params, status);
    });
    return call.finish(errorInfo, frames::noOutputs, frames::ErrorRecord::hostText);
}

// There is no errorInfo argument here, so the host learns the outcome from the returned code
// alone.
KEX_EXPORT int32_t KexUnregisterEvent(uint64_t task, int32_t event)
{
    frames::TaskCall call("KexUnregisterEvent", task);
    call.params([&](calllog::Records& in) { in.text("event", nZUOTAI100::eventNameForLog(event)); });
    call.lookUp();
    call.onTask(
        [&](zumivraRedir::ITask& found, zuerr::Status& status) { nZUOTAI100::unregisterEvent(found, event, status); });
    return call.finishWithoutErrorInfo();
}

// Looks at no task and cannot fail; the answer is 0 in every state.
KEX_EXPORT int32_t KexGetTaskID(void)
{
    return 0;
}
