#pragma once
// The 32-bit accessors of read and write attributes whose attribute may be 64 bits wide. The
// plug-in answers such an attribute's 32-bit operation with -89000; the accessor then forgets
// that answer and calls the operation's 64-bit twin once, over a new active list: a getter
// narrows the twin's result to 32 bits (-50175 when it does not fit), a setter widens the host's
// value (signed values with their sign), a reset resets through the twin.
//
//     KEX_EXPORT int32_t getReaderI32AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
//                                       int32_t* paramValue, OtString* extendedErrorInfo)
//     {
//         return accessors::getNarrowed<I32>({__func__, task, activeProperty, attributeID, extendedErrorInfo,
//                                             accessors::Active::logged},
//                                            paramValue, &ITask::getReadAttributeI32, &ITask::getReadAttributeOffset);
//     }

#include "codegen/accessorFrame.h"
#include "codegen/zuotai_tt_mbcs/otgeneratedAttributes.h"
#include "foundation/report/callLog.h"

#include <cstdint>

namespace accessors {

// The plug-in's answer to a 32-bit operation on an attribute that only the 64-bit twin serves.
inline constexpr int32_t kUseTheTwin = -89000;

// The twin's result in the 32-bit type of its accessor.
inline int32_t checkedNarrow(int64_t value, zuerr::Status& status)
{
    return checkedNarrowI64ToI32(value, status);
}
inline uint32_t checkedNarrow(uint64_t value, zuerr::Status& status)
{
    return checkedNarrowU64ToU32(value, status);
}

// attempt(list), and when it leaves exactly -89000, the status cleared and twin(list) over a new
// list; the twin's answer stands, -89000 included.
template <class Attempt, class Twin>
void withFallback(const Call& call, Names list, zuerr::Status& status, Attempt&& attempt, Twin&& twin)
{
    attempt(list);
    if (status.code != kUseTheTwin) return;
    status.clear();
    const ActiveNames again(call, status);
    twin(again.list());
}

template <class Codec, class Operation, class TwinOperation>
int32_t getNarrowed(const Call& call, typename Codec::Host* value, Operation operation, TwinOperation twin)
{
    AccessorCall frame(call, calllog::kGetAttributeId, [](calllog::Records&) {});
    frame.check(value, Codec::kRefusesNull);
    frame.operate([&](ITask& task, Names list, zuerr::Status& status) {
        withFallback(
            call, list, status,
            [&](Names names) { Codec::store(value, invoke(task, operation, names, call.attributeID, status), status); },
            [&](Names names) {
                Codec::store(value, checkedNarrow(invoke(task, twin, names, call.attributeID, status), status), status);
            });
    });
    if (frame.status().isError() && value != nullptr) Codec::fail(value);
    return frame.finish([&](calllog::Records& out) {
        if (value != nullptr) Codec::record(out, call.valueName, value);
    });
}

// The twin takes the host's value in its own, wider type.
template <class Codec, class Operation, class TwinOperation>
int32_t setWidened(const Call& call, const typename Codec::Host* value, Operation operation, TwinOperation twin)
{
    AccessorCall frame(call, calllog::kSetAttributeId, [&](calllog::Records& in) {
        if (value != nullptr) Codec::record(in, call.valueName, value);
    });
    frame.check(value, Codec::kRefusesNull);
    frame.operate([&](ITask& task, Names list, zuerr::Status& status) {
        withFallback(
            call, list, status,
            [&](Names names) {
                invoke(task, operation, names, call.attributeID, status, Codec::toOperation(value, status));
            },
            [&](Names names) {
                invoke(task, twin, names, call.attributeID, status, Codec::toOperation(value, status));
            });
    });
    return frame.finish();
}

template <class Operation, class TwinOperation>
int32_t resetWithFallback(const Call& call, Operation operation, TwinOperation twin)
{
    AccessorCall frame(call, calllog::kSetAttributeId, [](calllog::Records&) {});
    frame.check(nullptr, false);
    frame.operate([&](ITask& task, Names list, zuerr::Status& status) {
        withFallback(
            call, list, status, [&](Names names) { invoke(task, operation, names, call.attributeID, status); },
            [&](Names names) { invoke(task, twin, names, call.attributeID, status); });
    });
    return frame.finish();
}

} // namespace accessors
