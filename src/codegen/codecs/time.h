#pragma once
// The codec of absolute times, and the accessors of its attributes. The value crosses as the same
// 16 bytes in every layer. A null pointer is no error: a getter's value is dropped and a setter
// sets the all-zero time, which is also a getter's value after a failure. These accessors record
// no task name, the value's address and its four words, and raise their errors under the symbols
// of the hand-written accessors:
//
//     KEX_EXPORT int32_t get304D(uint64_t task, OtString* activeDevice, uint32_t attributeID,
//                                OtAbsoluteTime* dateValuePtr, OtString* extendedErrorInfo)
//     {
//         return accessors::getTime({"getStartTimeWhen", task, activeDevice, attributeID, extendedErrorInfo,
//                                    accessors::Active::parsed, kStartTimeWhen},
//                                   accessors::kDeviceList, dateValuePtr, &ITask::getTimingAttributeAbsoluteTime);
//     }

#include "codegen/accessorFrame.h"
#include "foundation/report/callLog.h"
#include "zuferry/interfaces/waveform.h"
#include "zuotai_tt_mbcs/hostTypes.h"

#include <bit>
#include <cstdint>

namespace accessors {

// The names under which the list is recorded: channels, or devices of the timing attributes.
inline constexpr const char* kChannelList = "activeProperty";
inline constexpr const char* kDeviceList = "activeDevice";

struct Time {
    using Host = OtAbsoluteTime;
    using Value = zuferry::AbsoluteTime;
    static_assert(sizeof(Host) == sizeof(Value));

    static Value toOperation(const Host* in) { return in != nullptr ? std::bit_cast<Value>(*in) : Value{}; }
    static void store(Host* out, const Value& fromOperation)
    {
        if (out != nullptr) *out = std::bit_cast<Host>(fromOperation);
    }
    static void fail(Host* out) { *out = Host{}; }
    // The address the host passed, not the value.
    static void recordAddress(calllog::Records& records, const Host* value)
    {
        records.value("dateValuePtr", reinterpret_cast<uintptr_t>(value), calllog::kPointer);
    }
    // The four words, t1 first; nothing for a null pointer.
    static void record(calllog::Records& records, const Host* value)
    {
        if (value == nullptr) return;
        records.value("absoluteTime.t1", value->t1, calllog::kI32);
        records.value("absoluteTime.t2", value->t2, calllog::kI32);
        records.value("absoluteTime.t3", value->t3, calllog::kI32);
        records.value("absoluteTime.t4", value->t4, calllog::kI32);
    }
};

// Every absolute-time accessor's form, with the name under which its list is recorded.
inline Form timeForm(const char* listName)
{
    return {.taskName = TaskName::leftOut, .listName = listName, .checks = Checks::handWritten};
}

template <class Operation> int32_t getTime(Call call, const char* listName, Time::Host* value, Operation operation)
{
    call.form = timeForm(listName);
    AccessorCall frame(call, calllog::kGetAttributeId, [&](calllog::Records& in) { Time::recordAddress(in, value); });
    frame.check(value, false);
    frame.operate([&](ITask& task, Names list, zuerr::Status& status) {
        Time::Value time{};
        invoke(task, operation, list, call.attributeID, status, &time);
        if (!status.isError()) Time::store(value, time);
    });
    if (frame.status().isError() && value != nullptr) Time::fail(value);
    return frame.finish([&](calllog::Records& out) { Time::record(out, value); });
}

template <class Operation>
int32_t setTime(Call call, const char* listName, const Time::Host* value, Operation operation)
{
    call.form = timeForm(listName);
    AccessorCall frame(call, calllog::kSetAttributeId, [&](calllog::Records& in) {
        Time::recordAddress(in, value);
        Time::record(in, value);
    });
    frame.check(value, false);
    frame.operate([&](ITask& task, Names list, zuerr::Status& status) {
        const Time::Value time = Time::toOperation(value);
        invoke(task, operation, list, call.attributeID, status, &time);
    });
    return frame.finish();
}

template <class Operation> int32_t resetTime(Call call, const char* listName, Operation operation)
{
    call.form = timeForm(listName);
    return reset(call, operation);
}

} // namespace accessors
