#pragma once
// The frame of every attribute accessor, around its one attribute operation of the task:
// "taskName", the active list and "attributeID" recorded (and a setter's value), the task looked
// up, the value pointer refused when null, a per-attribute accessor's id checked, the active list
// built, the operation called, a getter's failure value stored after any error, the value
// recorded among the returns, the extended error text written for an error. The whole body runs
// in the guard. The value crosses in the form its codec gives (codecs/):
//
//     KEX_EXPORT int32_t getChannelF64AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
//                                        double* paramValue, OtString* extendedErrorInfo)
//     {
//         return accessors::get<accessors::F64>({__func__, task, activeProperty, attributeID, extendedErrorInfo},
//                                               paramValue, &ITask::getChannelAttributeF64);
//     }
//
// The accessors written by hand differ in their records and their errors' symbols; each names
// its differences in the call's Form.

#include "codegen/zuotai_tt_mbcs/otgeneratedAttributes.h"
#include "foundation/report/callLog.h"
#include "zuadeutils/otStringHandle.h"
#include "zuferry/cpp/CStringList.h"
#include "zumivraRedir/ITask.h"
#include "zuotai_tt/frames/exportCall.h"
#include "zuotai_tt/frames/nameLists.h"
#include "zuotai_tt/frames/taskCall.h"
#include "zuotai_tt/othandWrittenAttributes.h"
#include "zuotai_tt/otreadAttributes.h"
#include "zuotai_tt_mbcs/hostTypes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace accessors {

using zumivraRedir::ITask;
using Names = const zuferry_StringList*;

// What an accessor does with its list of active channels or devices.
enum class Active : uint8_t {
    parsed, // split at commas into the names the operation applies to
    logged, // recorded, and otherwise ignored: the operation receives the empty list
    absent, // no such parameter: the task's own attributes, whose operations take no list
};

enum class TaskName : uint8_t { recorded, leftOut };

// Where "attributeID" stands among the inputs, if anywhere.
enum class IdRecord : uint8_t { afterList, beforeList, none };

// The source whose checks raise the frame's own errors, with its symbols and its file.
enum class Checks : uint8_t { generated, handWritten, readAttributes };

// How an accessor records its call and names its errors, where it differs from the rest.
struct Form {
    TaskName taskName = TaskName::recorded;
    const char* listName = "activeProperty";
    IdRecord id = IdRecord::afterList;
    Checks checks = Checks::generated;
    frames::ErrorRecord errorRecord = frames::ErrorRecord::logText;
};

// The arguments and constants of one accessor call. A per-attribute accessor names its own id,
// and every other id is refused; the value's record name is its own where the export says so.
struct Call {
    const char* loggedName;
    uint64_t task;
    const OtString* activeProperty;
    uint32_t attributeID;
    OtString* errorInfo;
    Active active = Active::parsed;
    std::optional<uint32_t> ownId = std::nullopt;
    const char* valueName = "*paramValue";
    Form form = {};
};

// The names of the active list and the list over them, for the length of the operation. An
// empty or absent text names no channel: the operation gets the shared empty list, unconverted.
class ActiveNames {
public:
    ActiveNames(const Call& call, zuerr::Status& status)
    {
        if (call.active != Active::parsed || call.activeProperty == nullptr) return;
        if (zuadeutils::otStringReadLength(*call.activeProperty) != 0) parse(*call.activeProperty, status);
    }
    Names list() const { return list_ ? &*list_ : &frames::kEmptyChannelList; }

private:
    // Out of line, so that the calls without names inline only the test above.
    [[gnu::noinline]] void parse(OtString text, zuerr::Status& status)
    {
        names_ = frames::hostNames(text, status);
        list_.emplace(names_, status);
    }

    std::vector<std::string> names_;
    std::optional<zuferry::CStringList> list_;
};

// Calls the operation with the active list, or without one for the task's own attributes.
template <class Operation, class... Args>
decltype(auto) invoke(ITask& task, Operation operation, Names list, uint32_t attributeID, zuerr::Status& status,
                      Args&&... args)
{
    if constexpr (std::is_invocable_v<Operation, ITask&, Names, uint32_t, Args..., zuerr::Status*>) {
        return (task.*operation)(list, attributeID, std::forward<Args>(args)..., &status);
    } else {
        return (task.*operation)(attributeID, std::forward<Args>(args)..., &status);
    }
}

class AccessorCall : public frames::TaskCall {
public:
    // Records the parameters as the call's form says, the getter's or the setter's code on
    // "attributeID" and then `value`'s records.
    template <class ValueRecord>
    AccessorCall(const Call& call, calllog::TypeCode idCode, ValueRecord&& value) noexcept
        : TaskCall(call.loggedName, call.task), call_(call)
    {
        if (recording()) recordParams(idCode, value);
        lookUpFast();
    }
    // An accessor that leaves no trace in the call log.
    AccessorCall(frames::Unlogged unlogged, const Call& call) noexcept : TaskCall(unlogged, call.task), call_(call)
    {
        lookUpFast();
    }

    // The checks after the lookup, in this order: the value pointer, the accessor's own id. A
    // failed one raises its error under the form's symbols; one that passes costs a test.
    void check(const void* value, bool refusesNull) noexcept
    {
        run([&](zuerr::Status& status) {
            if (refusesNull && value == nullptr) refuseNull(status);
            if (call_.ownId && call_.attributeID != *call_.ownId) refuseId(*call_.ownId, status);
        });
    }

    // work(task, list, status) in the guard, skipped once the status holds an error.
    template <class Work> void operate(Work&& work) noexcept
    {
        onTask([&](ITask& task, zuerr::Status& status) {
            if (status.isError()) return;
            const ActiveNames names(call_, status);
            work(task, names.list(), status);
        });
    }

    template <class Outputs = decltype(frames::noOutputs)>
    int32_t finish(Outputs&& outputs = frames::noOutputs) noexcept
    {
        return TaskCall::finish(call_.errorInfo, outputs, call_.form.errorRecord);
    }

    const Call& call() const { return call_; }

private:
    template <class ValueRecord> void recordParams(calllog::TypeCode idCode, ValueRecord& value) noexcept
    {
        const auto inputs = [&](calllog::Records& in) {
            recordInputs(in, idCode);
            value(in);
        };
        if (call_.form.taskName == TaskName::recorded) {
            TaskCall::params(inputs);
        } else {
            ExportCall::params(inputs);
        }
    }

    // The list unless the accessor has none, and "attributeID" where the form puts it.
    void recordInputs(calllog::Records& in, calllog::TypeCode idCode) const
    {
        const Form& form = call_.form;
        if (form.id == IdRecord::beforeList) in.value("attributeID", call_.attributeID, idCode);
        if (call_.active != Active::absent) in.hostText(form.listName, call_.activeProperty);
        if (form.id == IdRecord::afterList) in.value("attributeID", call_.attributeID, idCode);
    }

    void refuseNull(zuerr::Status& status) const
    {
        if (call_.form.checks == Checks::handWritten) {
            othandWritten::refuseNullValue(nullptr, status);
        } else {
            refuseNullValue(nullptr, status);
        }
    }
    void refuseId(uint32_t ownId, zuerr::Status& status) const
    {
        switch (call_.form.checks) {
        case Checks::handWritten:
            othandWritten::refuseOtherId(call_.attributeID, ownId, status);
            break;
        case Checks::readAttributes:
            otreadAttributes::refuseOtherId(call_.attributeID, ownId, status);
            break;
        case Checks::generated:
            refuseOtherId(call_.attributeID, ownId, status);
            break;
        }
    }

    const Call& call_;
};

// A getter: the operation's result goes through the codec into *value at once, and after any
// error the codec's failure value replaces it.
template <class Codec, class Operation, class... Extra>
int32_t get(const Call& call, typename Codec::Host* value, Operation operation, Extra&&... extra)
{
    AccessorCall frame(call, calllog::kGetAttributeId, [](calllog::Records&) {});
    frame.check(value, Codec::kRefusesNull);
    frame.operate([&](ITask& task, Names list, zuerr::Status& status) {
        Codec::store(value, invoke(task, operation, list, call.attributeID, status, std::forward<Extra>(extra)...),
                     status);
    });
    if (frame.status().isError() && value != nullptr) Codec::fail(value);
    return frame.finish([&](calllog::Records& out) {
        if (value != nullptr) Codec::record(out, call.valueName, value);
    });
}

// A setter: the value read through the pointer as the operation takes it.
template <class Codec, class Operation>
int32_t set(const Call& call, const typename Codec::Host* value, Operation operation)
{
    AccessorCall frame(call, calllog::kSetAttributeId, [&](calllog::Records& in) {
        if (value != nullptr) Codec::record(in, call.valueName, value);
    });
    frame.check(value, true);
    frame.operate([&](ITask& task, Names list, zuerr::Status& status) {
        invoke(task, operation, list, call.attributeID, status, Codec::toOperation(value, status));
    });
    return frame.finish();
}

template <class Operation> int32_t reset(const Call& call, Operation operation)
{
    AccessorCall frame(call, calllog::kSetAttributeId, [](calllog::Records&) {});
    frame.check(nullptr, false);
    frame.operate([&](ITask& task, Names list, zuerr::Status& status) {
        invoke(task, operation, list, call.attributeID, status);
    });
    return frame.finish();
}

} // namespace accessors
