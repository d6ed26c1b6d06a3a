#pragma once
// The frame of the timing-source exports: the channel creators' frame for the call log, the task
// of the call and the returns, then the steps that make the host's timing source over the task,
// name it and hand it to the host's alarms library.
//
//     return frames::timingSourceOverTask(
//         {"KexCreateTimingSourceSignalFromTask", app, taskRefnum, name, nameOut, errorInfo},
//         [&](calllog::Records& in) { in.enumValue("signal", kSignalEnum, signal); },
//         [&](frames::TimingSourceSteps& steps, zumivraRedir::ITask& task, zuerr::Status& status) {
//             steps.make(signal, false);
//             steps.defaultName();
//             task.configureTimingSourceSignalFromTask(steps.name(), signal, &status);
//             steps.fetchRegistrar();
//         });
//
// The frame then hands the source over and writes its name; a source that did not reach the
// registrar is destroyed.

#include "OTTimingSource.h"
#include "TimingSourceRegistrar.h"
#include "foundation/report/callLog.h"
#include "zuerr/Status.h"
#include "zuhtl/SharedPtr.h"
#include "zuotai/ITaskPool.h"
#include "zuotai_tt/frames/taskCall.h"
#include "zuotai_tt_mbcs/hostTypes.h"

#include <cstdint>
#include <memory>
#include <string>

namespace frames {

// What the timing-source exports share with the plug-in and the call log.
inline constexpr int32_t kSignalEnum = 8783; // also the timing attribute the signal becomes
inline constexpr uint32_t kSampleClockSignal = 12487;
inline constexpr uint32_t kSleepTimeAttribute = 9556;

// Whether the returns record the handle that receives the name.
enum class NameOutRecord : uint8_t { recorded, none };

// Who calls: the logged name, the host's application and refnum, the name the host gives, the
// handle that receives the name registered (null: none), the extended-error handle.
struct TimingSourceExport {
    const char* loggedName;
    const uint32_t* applicationInstance;
    uintptr_t taskRefnum;
    OtString nameIn;
    OtString nameOut;
    OtString errorInfo;
    NameOutRecord nameOutRecord = NameOutRecord::recorded;
};

// The host's timing source over the task, ours until handed to the registrar; empty after an
// error, or when the status already held one.
using TimingSourcePtr = std::unique_ptr<nZUOTAI100::OTTimingSource>;
TimingSourcePtr makeTimingSource(uintptr_t taskRefnum, const nZUOTAI100::TaskPtr& task, uint32_t signal,
                                 bool autoCleanup, zuerr::Status& status);

// The steps of one call, each doing nothing once the status holds an error.
class TimingSourceSteps {
public:
    TimingSourceSteps(const TimingSourceExport& caller, zuerr::Status& status) : caller_(caller), status_(status) {}

    // The task of the refnum (one made and bound when the refnum has none).
    void resolveTask();
    // A new task with automatic cleanup over no channels, bound to the refnum. A task whose
    // creation fails is kept nowhere.
    void createOwnTask();
    // The host's name, converted and not trimmed.
    void convertName();

    const nZUOTAI100::TaskPtr& task() const { return task_; }
    const std::string& name() const { return name_; }

    void make(uint32_t signal, bool autoCleanup);
    // The task's name in place of an empty one.
    void defaultName();
    void fetchRegistrar();
    // With a source and a registrar: the name default, the registration, and on success the name
    // into the caller's handle.
    void handOver();

    // The end of the steps, also after an exception: a source not handed over is destroyed.
    void end() noexcept;
    // After a failure, the task made by createOwnTask leaves the pool; when no source reached the
    // registrar (whose release would have ended it), its host session ends too. The call's own
    // error stays.
    void removeOwnTaskAfterFailure() noexcept;

private:
    const TimingSourceExport& caller_;
    zuerr::Status& status_;
    nZUOTAI100::TaskPtr task_;
    uint64_t ownTaskValue_ = 0;
    std::string name_;
    TimingSourcePtr source_;
    zuhtl::SharedPtr<nZUOTAI100::ITimingSourceRegistrar> registrar_;
    bool handedOver_ = false;
};

namespace detail {
int32_t finishTimingSource(TaskCall& call, const TimingSourceExport& caller);
} // namespace detail

// Over the task of the host's refnum: the task, then the name, then steps(steps, task, status).
template <class Params, class Steps>
int32_t timingSourceOverTask(const TimingSourceExport& caller, Params&& params, Steps&& steps)
{
    TaskCall call(caller.loggedName, 0);
    call.params(params);
    TimingSourceSteps state(caller, call.status());
    call.run([&](zuerr::Status& status) {
        state.resolveTask();
        if (!state.task()) return;
        state.convertName();
        steps(state, *state.task(), status);
        state.handOver();
    });
    state.end();
    return detail::finishTimingSource(call, caller);
}

// With a task of its own: the name, then the new task, then steps(steps, task, status); after a
// failure the task is taken away again.
template <class Params, class Steps>
int32_t timingSourceWithOwnTask(const TimingSourceExport& caller, Params&& params, Steps&& steps)
{
    TaskCall call(caller.loggedName, 0);
    call.params(params);
    TimingSourceSteps state(caller, call.status());
    call.run([&](zuerr::Status& status) {
        state.convertName();
        state.createOwnTask();
        if (!state.task()) return;
        steps(state, *state.task(), status);
        state.handOver();
    });
    state.end();
    state.removeOwnTaskAfterFailure();
    return detail::finishTimingSource(call, caller);
}

} // namespace frames
