// Waiting on a task and asking about its progress.

#include "foundation/report/namedValues.h"
#include "zuferry/interfaces/waveform.h"
#include "zuotai_tt/frames/taskCall.h"
#include "zuotai_tt_mbcs/tasks.h"

#include <string_view>

namespace {

// The moments whose time a task can report, by the names the call log gives them.
constexpr calllog::NamedValue kTimestampEventNames[] = {
    {12490, "ReferenceTrigger"},
    {12491, "StartTrigger"},
    {14641, "ArmStartTrigger"},
    {16130, "FirstSample"},
};

// Empty for a value without a name; the task receives it all the same.
std::string_view timestampEventName(int32_t event)
{
    return calllog::nameOf(kTimestampEventNames, event);
}

void recordTimestamp(calllog::Records& out, const OtAbsoluteTime* timestamp)
{
    if (timestamp == nullptr) return;
    out.value("absoluteTime.t1", timestamp->t1, calllog::kI32);
    out.value("absoluteTime.t2", timestamp->t2, calllog::kI32);
    out.value("absoluteTime.t3", timestamp->t3, calllog::kI32);
    out.value("absoluteTime.t4", timestamp->t4, calllog::kI32);
}

} // namespace

KEX_EXPORT int32_t KexWaitUntilDone(uint64_t task, double timeoutInSec, OtString errorInfo)
{
    frames::TaskCall call("KexWaitUntilDone", task);
    call.params([&](calllog::Records& in) { in.value("timeoutInSec", timeoutInSec, calllog::kF64); });
    call.lookUp();
    call.onTask([&](zumivraRedir::ITask& found, zuerr::Status& status) {
        const frames::AbortRegistration abort(task, status);
        found.waitUntilTaskDone(timeoutInSec, &status);
    });
    return call.finish(errorInfo);
}

KEX_EXPORT int32_t KexIsTaskDone(uint64_t task, int32_t incomingStatus, uint8_t* isDoneValue, OtString errorInfo)
{
    frames::TaskCall call("KexIsTaskDone", task);
    call.params([&](calllog::Records& in) { in.value("incomingStatus", incomingStatus, calllog::kI32); });
    call.lookUp();
    // A program that carries an error counts its task as done, without asking it.
    const bool incomingError = incomingStatus < 0;
    bool done = incomingError;
    call.onTask([&](zumivraRedir::ITask& found, zuerr::Status& status) {
        if (incomingError) return;
        const bool answer = found.isTaskDone(&status) != 0;
        done = answer && !status.isError();
    });
    if (isDoneValue != nullptr) *isDoneValue = done ? 1 : 0;
    return call.finish(errorInfo,
                       [&](calllog::Records& out) { out.valueAt("*isDoneValue", isDoneValue, calllog::kU8); });
}

KEX_EXPORT int32_t KexWaitForNextSampleClock(uint64_t task, double timeoutInSec, uint8_t* isLateValue,
                                             OtString errorInfo)
{
    frames::TaskCall call("KexWaitForNextSampleClock", task);
    call.params([&](calllog::Records& in) { in.value("timeoutInSec", timeoutInSec, calllog::kF64); });
    call.lookUpFast();
    uint8_t late = 0;
    call.onTask([&](zumivraRedir::ITask& found, zuerr::Status& status) {
        found.waitForNextSampleClock(timeoutInSec, &late, &status);
    });
    // Also after a failure: the flag as the plug-in left it.
    if (isLateValue != nullptr) *isLateValue = late != 0 ? 1 : 0;
    return call.finish(errorInfo,
                       [&](calllog::Records& out) { out.valueAt("*isLateValue", isLateValue, calllog::kU8); });
}

KEX_EXPORT int32_t KexWaitForValidTimestamp(uint64_t task, int32_t timestampEvent, double timeout,
                                            OtAbsoluteTime* timestamp, OtString errorInfo)
{
    frames::TaskCall call("KexWaitForValidTimestamp", task);
    call.params([&](calllog::Records& in) {
        in.text("timestampEventStr", timestampEventName(timestampEvent));
        in.value("timeout", timeout, calllog::kF64);
    });
    call.lookUp();
    zuferry::AbsoluteTime time{};
    call.onTask([&](zumivraRedir::ITask& found, zuerr::Status& status) {
        const frames::AbortRegistration abort(task, status);
        found.waitForValidTimestamp(static_cast<uint32_t>(timestampEvent), timeout, &time, &status);
    });
    // Zero when the wait was not made.
    if (timestamp != nullptr) *timestamp = OtAbsoluteTime{time.t1, time.t2, time.t3, time.t4};
    return call.finish(errorInfo, [&](calllog::Records& out) { recordTimestamp(out, timestamp); });
}
