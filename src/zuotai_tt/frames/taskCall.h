#pragma once
// The frame of an export on one task: the export frame, with the task's name as the first input
// record, the lookup of the task value, and the host's abort button registered around work
// that blocks.
//
//     frames::TaskCall call("KexWaitUntilDone", taskValue);
//     call.params([&](calllog::Records& in) { in.value("timeoutInSec", timeout, calllog::kF64); });
//     call.lookUp();
//     call.onTask([&](zumivraRedir::ITask& task, zuerr::Status& status) {
//         const frames::AbortRegistration abort(call.taskValue(), status);
//         task.waitUntilTaskDone(timeout, &status);
//     });
//     return call.finish(errorInfo);

#include "taskLookup.h"
#include "zuotai/ITaskPool.h"
#include "zuotai/tOTAbortRegistrar.h"
#include "zuotai_tt/frames/exportCall.h"
#include "zuotai_tt_mbcs/tasks.h"

#include <cstdint>
#include <string>

namespace frames {

class TaskCall : public ExportCall {
public:
    TaskCall(const char* loggedName, uint64_t taskValue, Report report = Report::errors) noexcept
        : ExportCall(loggedName, report), taskValue_(taskValue)
    {}
    TaskCall(Unlogged unlogged, uint64_t taskValue, Report report = Report::errors) noexcept
        : ExportCall(unlogged, report), taskValue_(taskValue)
    {}

    uint64_t taskValue() const { return taskValue_; }
    // The task of a successful lookup; null before and after a failed one.
    zumivraRedir::ITask* task() const { return task_.get(); }
    const nZUOTAI100::TaskPtr& taskReference() const { return task_; }

    // "taskName" (left out for a value the pool does not hold), then the caller's records.
    template <class Fill> void params(Fill&& fill) noexcept
    {
        ExportCall::params([&](calllog::Records& in) {
            recordTaskName(in);
            fill(in);
        });
    }
    void params() noexcept
    {
        params([](calllog::Records&) {});
    }

    // The live task of the value; -200088, a failed creation's status or the start-up's failure
    // otherwise. lookUp runs the start-up on first need; lookUpFast reads the published pool
    // (the hot exports: reads, writes, attribute accessors, the wait for the next sample clock).
    void lookUp() noexcept;
    // Inline; the pool's get compiles into findTaskInPool, so one call from the frame finds the
    // task and writes it into task_, without a virtual call or a returned pointer between.
    [[gnu::always_inline]] void lookUpFast() noexcept
    {
        nZUOTAI100::guarded(status(), [&] { task_ = nZUOTAI100::findTaskInPool(taskValue_, status()); });
    }

    // The work on the task, in the protected region; skipped when the lookup gave no task.
    template <class Work> void onTask(Work&& work) noexcept
    {
        run([&](zuerr::Status& status) {
            if (task_) work(*task_, status);
        });
    }

private:
    void recordTaskName(calllog::Records& in) const;

    uint64_t taskValue_;
};

// The host's abort button reaches the task while the scope's work blocks.
class AbortRegistration : public nZUOTAI100::tOTAbortRegistrar {
public:
    AbortRegistration(uint64_t taskValue, zuerr::Status& status)
        : tOTAbortRegistrar(&KexAbortTaskFromOTAbortButton, taskValue, status)
    {}
};

} // namespace frames
