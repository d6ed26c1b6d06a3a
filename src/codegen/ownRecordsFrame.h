#pragma once
// The frame of the accessors that record their calls in a form of their own: the parameters are
// the accessor's records (after "taskName", or without it), the checks after the lookup are the
// accessor's, and the returns may end with the host's extended-error text as the call found it,
// under a name of the accessor's. The rest is the accessors' frame: the whole body in the guard,
// the active list built for the one operation, the error's text for the host.
//
//     accessors::OwnRecordsCall frame(call, accessors::TaskName::recorded, [&](calllog::Records& in) {
//         in.value("attributeID", call.attributeID, calllog::kGetAttributeId);
//         in.hostText("activeProperty", call.activeProperty);
//     });
//     frame.check([&](zuerr::Status& status) { accessors::refuseNullValueAsHandWritten(value, status); });
//     frame.operate([&](ITask& task, accessors::Names list, zuerr::Status& status) { ... });
//     return frame.finishWithHostText("extendedErrorInfoHdlPtr", [&](calllog::Records& out) { ... });

#include "codegen/accessorFrame.h"
#include "foundation/report/callLog.h"
#include "zuerr/Status.h"
#include "zuotai_tt/frames/taskCall.h"

#include <cstdint>
#include <string>
#include <utility>

namespace accessors {

enum class TaskName : uint8_t { recorded, leftOut };

class OwnRecordsCall : public frames::TaskCall {
public:
    template <class Params>
    OwnRecordsCall(const Call& call, TaskName taskName, Params&& params) noexcept
        : TaskCall(call.loggedName, call.task), call_(call)
    {
        if (taskName == TaskName::recorded) {
            TaskCall::params(params);
        } else {
            ExportCall::params(params);
        }
        lookUp();
    }

    // check(status) in the guard, after the lookup.
    template <class Check> void check(Check&& check) noexcept { run(std::forward<Check>(check)); }

    // work(task, list, status) in the guard, skipped once the status holds an error.
    template <class Work> void operate(Work&& work) noexcept
    {
        onTask([&](ITask& task, zuerr::Status& status) {
            if (status.isError()) return;
            const ActiveNames names(call_, status);
            work(task, names.list(), status);
        });
    }

    // The returns end with the error's text formatted for the log alone (the rule).
    template <class Outputs> int32_t finish(Outputs&& outputs) noexcept
    {
        return TaskCall::finish(call_.errorInfo, outputs);
    }

    // The returns end with the host's text under `name` as the call found it; the error's text
    // goes into the host's string all the same.
    template <class Outputs> int32_t finishWithHostText(const char* name, Outputs&& outputs) noexcept
    {
        const bool reported = status().isError();
        const std::string found = reported ? reportKeepingHostText() : std::string();
        return finishWithoutErrorInfo([&](calllog::Records& out) {
            outputs(out);
            if (reported) {
                out.text(name, found);
            } else {
                out.hostText(name, call_.errorInfo);
            }
        });
    }

private:
    // Writes the error's text into the host's string, and returns what that held before while
    // the call is recorded (else nothing).
    std::string reportKeepingHostText() noexcept;

    const Call& call_;
};

} // namespace accessors
