// Waiting on a task and asking about its progress.

#include "zuotai_tt/frames/taskCall.h"
#include "zuotai_tt_mbcs/tasks.h"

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
