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
#include "codegen/otgeneratedAttributes.h"
#include "codegen/ownRecordsFrame.h"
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

namespace timeDetail {

// The list, the id with the getter's or the setter's code, and the value's address where there is
// a value.
inline void recordInputs(calllog::Records& in, const Call& call, const char* listName, calllog::TypeCode idCode)
{
    in.hostText(listName, call.activeProperty);
    in.value("attributeID", call.attributeID, idCode);
}

inline void refuseOtherId(const Call& call, zuerr::Status& status)
{
    if (call.ownId) refuseOtherIdAsHandWritten(call.attributeID, *call.ownId, status);
}

} // namespace timeDetail

template <class Operation>
int32_t getTime(const Call& call, const char* listName, Time::Host* value, Operation operation)
{
    OwnRecordsCall frame(call, TaskName::leftOut, [&](calllog::Records& in) {
        timeDetail::recordInputs(in, call, listName, calllog::kGetAttributeId);
        Time::recordAddress(in, value);
    });
    frame.check([&](zuerr::Status& status) { timeDetail::refuseOtherId(call, status); });
    frame.operate([&](ITask& task, Names list, zuerr::Status& status) {
        Time::Value time{};
        invoke(task, operation, list, call.attributeID, status, &time);
        if (!status.isError()) Time::store(value, time);
    });
    if (frame.status().isError() && value != nullptr) Time::fail(value);
    return frame.finish([&](calllog::Records& out) { Time::record(out, value); });
}

template <class Operation>
int32_t setTime(const Call& call, const char* listName, const Time::Host* value, Operation operation)
{
    OwnRecordsCall frame(call, TaskName::leftOut, [&](calllog::Records& in) {
        timeDetail::recordInputs(in, call, listName, calllog::kSetAttributeId);
        Time::recordAddress(in, value);
        Time::record(in, value);
    });
    frame.check([&](zuerr::Status& status) { timeDetail::refuseOtherId(call, status); });
    frame.operate([&](ITask& task, Names list, zuerr::Status& status) {
        const Time::Value time = Time::toOperation(value);
        invoke(task, operation, list, call.attributeID, status, &time);
    });
    return frame.finish([](calllog::Records&) {});
}

template <class Operation> int32_t resetTime(const Call& call, const char* listName, Operation operation)
{
    OwnRecordsCall frame(call, TaskName::leftOut, [&](calllog::Records& in) {
        timeDetail::recordInputs(in, call, listName, calllog::kSetAttributeId);
    });
    frame.check([&](zuerr::Status& status) { timeDetail::refuseOtherId(call, status); });
    frame.operate([&](ITask& task, Names list, zuerr::Status& status) {
        invoke(task, operation, list, call.attributeID, status);
    });
    return frame.finish([](calllog::Records&) {});
}

} // namespace accessors
