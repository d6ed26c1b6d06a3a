// Watchdog timer tasks: their creation for one device, the control of their timer, and the states
// that the outputs of a task's devices take when the timer expires.

#include "foundation/report/namedValues.h"
#include "zuerr/StatusHolder.h"
#include "zuferry/cpp/CStringList.h"
#include "zuferry/ot/OTArrayViewAdapter.h"
#include "zuotai_tt/frames/hostTexts.h"
#include "zuotai_tt/frames/taskCall.h"
#include "zuotai_tt/taskCreation.h"
#include "zuotai_tt_mbcs/tasks.h"

#include <string>
#include <string_view>
#include <vector>

namespace {

using nZUOTAI100::TaskPtr;
using zuferry::ot::OTArrayViewAdapter;
using zumivraRedir::ITask;

// The device attribute of the timer's timeout.
constexpr uint32_t kAttributeWatchdogTimeout = 0x21A9;

// The actions that the call log names; any other value goes to the plug-in all the same.
constexpr int32_t kResetTimer = 0;
constexpr int32_t kClearExpiration = 1;

constexpr calllog::NamedValue kActionNames[] = {{kResetTimer, "ResetTimer"}, {kClearExpiration, "ClearExpiration"}};

std::string_view actionName(int32_t action)
{
    return calllog::nameOf(kActionNames, action);
}

// The host's input arrays come as pointers to their handles. Each is recorded only when the
// pointer, the handle and the block are all there.
void recordTexts(calllog::Records& in, const char* name, const OtStringArray* array)
{
    if (array != nullptr) in.stringArray(name, *array);
}

template <class Element>
void recordNumbers(calllog::Records& in, const char* name, const OtArray* array, calllog::TypeCode code)
{
    if (array != nullptr) in.array1D<Element>(name, *array, code);
}

using NamesView = OTArrayViewAdapter<std::string>;

// A view of a host numeric array of the element type: -52005 for a null pointer, a null handle
// the empty array.
template <class Element> OTArrayViewAdapter<Element> numbersOf(const OtArray* array, zuerr::Status& status)
{
    return OTArrayViewAdapter<Element>(reinterpret_cast<const zuferry::ot::HostArrayHandle<Element>*>(array), status);
}

// The operations that set one state per entry, over views of the host's arrays.
using StatesOperation = void (ITask::*)(zumivraRedir::Names, zumivraRedir::ViewI32, zuerr::Status*);

void applyStates(ITask& task, StatesOperation operation, const OtStringArray* chans, const OtArray* states,
                 zuerr::Status& status)
{
    const NamesView names(chans, status);
    const auto stateView = numbersOf<int32_t>(states, status);
    (task.*operation)(&names, &stateView, &status);
}

// The inputs that both creators record first: the refnum pointer as a value, the texts as the
// host passed them.
void recordCreation(calllog::Records& in, uintptr_t taskRefnum, OtString taskName, OtString device)
{
    in.value("taskRefObjPtr", taskRefnum, calllog::kPointer);
    in.hostText("taskName", taskName);
    in.hostText("device", device);
}

// The task for the device, in the pool and registered under the refnum; empty on failure.
TaskPtr createForHost(uintptr_t taskRefnum, OtString taskName, OtString device, bool autoCleanup, zuerr::Status& status)
{
    nZUOTAI100::TaskRequest request;
    request.hostRefnum = taskRefnum;
    request.name = frames::trimmedText(taskName, status);
    request.autoCleanup = autoCleanup;
    const std::string deviceName = frames::trimmedText(device, status);
    return nZUOTAI100::createWatchdogTimerTask(request, deviceName, status);
}

// The timeout for the whole task, then the digital-output expiration states.
void configureNewTask(ITask& task, double timeout, const OtStringArray* doExpirChans, const OtArray* doExpirStates,
                      zuerr::Status& status)
{
    {
        const std::vector<std::string> noDevices;
        const zuferry::CStringList devices(noDevices, status);
        task.setDeviceAttributeF64(&devices, kAttributeWatchdogTimeout, timeout, &status);
    }
    applyStates(task, &ITask::cfgWatchdogDOExpirStates, doExpirChans, doExpirStates, status);
}

// A new task whose configuration failed leaves neither its host session nor its pool entry; the
// first error stays the status.
void undoCreation(uintptr_t taskRefnum, const TaskPtr& task, zuerr::Status& status)
{
    zuerr::StatusHolder undo(&status);
    nZUOTAI100::unregisterTask(taskRefnum, nZUOTAI100::taskValueOf(task.get()), undo.status());
}

// The control of both signatures; the newer one skips every action but ClearExpiration after an
// incoming error.
int32_t controlWatchdog(uint64_t task, int32_t watchdogAction, const int32_t* incomingStatus, OtString errorInfo)
{
    frames::TaskCall call("KexWatchdogControl", task);
    call.params([&](calllog::Records& in) {
        in.text("watchdogAction", actionName(watchdogAction));
        if (incomingStatus != nullptr) in.value("incomingStatus", *incomingStatus, calllog::kI32);
    });
    call.lookUp();
    call.onTask([&](ITask& found, zuerr::Status& status) {
        const bool skipped = incomingStatus != nullptr && *incomingStatus < 0 && watchdogAction != kClearExpiration;
        if (!skipped) found.controlWatchdogTask(static_cast<uint32_t>(watchdogAction), &status);
    });
    return call.finish(errorInfo);
}

// The exports that set one state per entry: their logged names and their task operation.
struct StatesExport {
    const char* loggedName;
    const char* chansName;
    const char* statesName;
    StatesOperation operation;
};

int32_t configureStates(const StatesExport& what, uint64_t task, const OtStringArray* chans, const OtArray* states,
                        OtString errorInfo)
{
    frames::TaskCall call(what.loggedName, task);
    call.params([&](calllog::Records& in) {
        recordTexts(in, what.chansName, chans);
        recordNumbers<int32_t>(in, what.statesName, states, calllog::kI32Array);
    });
    call.lookUp();
    call.onTask(
        [&](ITask& found, zuerr::Status& status) { applyStates(found, what.operation, chans, states, status); });
    return call.finish(errorInfo);
}

} // namespace

KEX_EXPORT int32_t KexCreateWatchdogTimerTask(uintptr_t taskRefnum, OtString taskName, OtString device,
                                              uint8_t autoCleanup, OtString errorInfo)
{
    frames::ExportCall call("KexCreateWatchdogTimerTask");
    call.params([&](calllog::Records& in) {
        recordCreation(in, taskRefnum, taskName, device);
        in.value("autoCleanup", autoCleanup, calllog::kBool);
    });
    call.initialise();
    call.run([&](zuerr::Status& status) { createForHost(taskRefnum, taskName, device, autoCleanup != 0, status); });
    return call.finish(errorInfo);
}

KEX_EXPORT int32_t KexCreateWatchdogTimerTask1620(uintptr_t taskRefnum, OtString taskName, OtString device,
                                                  int32_t autoCleanup, double timeout,
                                                  const OtStringArray* doExpirChans, const OtArray* doExpirStates,
                                                  OtString errorInfo)
{
    frames::ExportCall call("KexCreateWatchdogTimerTask");
    call.params([&](calllog::Records& in) {
        recordCreation(in, taskRefnum, taskName, device);
        in.value("autoCleanup", autoCleanup, calllog::kBool);
        in.value("timeout", timeout, calllog::kWaveformF64);
        recordTexts(in, "doExpirChans", doExpirChans);
        recordNumbers<int32_t>(in, "doExpirStates", doExpirStates, calllog::kI32Array);
    });
    call.initialise();
    call.run([&](zuerr::Status& status) {
        const TaskPtr task = createForHost(taskRefnum, taskName, device, autoCleanup != 0, status);
        if (!task) return;
        // The task is in the pool and registered before it is configured; whatever the
        // configuration throws is an error of this creation too.
        nZUOTAI100::guarded(status, [&] { configureNewTask(*task, timeout, doExpirChans, doExpirStates, status); });
        if (status.isError()) undoCreation(taskRefnum, task, status);
    });
    return call.finish(errorInfo);
}

KEX_EXPORT int32_t KexWatchdogControl(uint64_t task, int32_t watchdogAction, OtString errorInfo)
{
    return controlWatchdog(task, watchdogAction, nullptr, errorInfo);
}

KEX_EXPORT int32_t KexWatchdogControl1620(uint64_t task, int32_t watchdogAction, int32_t incomingStatus,
                                          OtString errorInfo)
{
    return controlWatchdog(task, watchdogAction, &incomingStatus, errorInfo);
}

KEX_EXPORT int32_t KexCfgWatchdogAOExpirStates(uint64_t task, const OtStringArray* aoExpirChans,
                                               const OtArray* aoExpirValues, const OtArray* aoExpirStates,
                                               OtString errorInfo)
{
    frames::TaskCall call("KexCfgWatchdogAOExpirStates", task);
    call.params([&](calllog::Records& in) {
        recordTexts(in, "aoExpirChans", aoExpirChans);
        recordNumbers<double>(in, "aoExpirValues", aoExpirValues, calllog::kF64Array);
        recordNumbers<int32_t>(in, "aoExpirStates", aoExpirStates, calllog::kI32Array);
    });
    call.lookUp();
    call.onTask([&](ITask& found, zuerr::Status& status) {
        const NamesView names(aoExpirChans, status);
        const auto values = numbersOf<double>(aoExpirValues, status);
        const auto states = numbersOf<int32_t>(aoExpirStates, status);
        // The operation takes the states before the values.
        found.cfgWatchdogAOExpirStates(&names, &states, &values, &status);
    });
    return call.finish(errorInfo);
}

KEX_EXPORT int32_t KexCfgWatchdogCOExpirStates(uint64_t task, const OtStringArray* coExpirChans,
                                               const OtArray* coExpirStates, OtString errorInfo)
{
    return configureStates(
        {"KexCfgWatchdogCOExpirStates", "coExpirChans", "coExpirStates", &ITask::cfgWatchdogCOExpirStates}, task,
        coExpirChans, coExpirStates, errorInfo);
}

KEX_EXPORT int32_t KexCfgWatchdogDOExpirStates(uint64_t task, const OtStringArray* doExpirChans,
                                               const OtArray* doExpirStates, OtString errorInfo)
{
    return configureStates(
        {"KexCfgWatchdogDOExpirStates", "doExpirChans", "doExpirStates", &ITask::cfgWatchdogDOExpirStates}, task,
        doExpirChans, doExpirStates, errorInfo);
}
