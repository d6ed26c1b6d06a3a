// The desired values of channel and timing attributes: what the plug-in answers for the attribute
// that the host names, on the names of the active list, passed on unchanged. These getters serve
// every attribute id, and their call records are those of the hand-written accessors.

#include "codegen/accessorFrame.h"
#include "codegen/codecs/plain.h"
#include "codegen/otgeneratedAttributes.h"
#include "codegen/ownRecordsFrame.h"
#include "zuotai_tt_mbcs/export.h"

using accessors::ITask;

namespace {

using accessors::I32;
using accessors::U32;

// The order of the two inputs after "taskName"; one getter records the id first.
enum class Inputs : uint8_t { listThenId, idThenList };

template <class Codec, class Operation>
int32_t getDesired(const accessors::Call& call, Inputs inputs, typename Codec::Host* value, Operation operation)
{
    accessors::OwnRecordsCall frame(call, accessors::TaskName::recorded, [&](calllog::Records& in) {
        if (inputs == Inputs::idThenList) in.value("attributeID", call.attributeID, calllog::kGetAttributeId);
        in.hostText("activeProperty", call.activeProperty);
        if (inputs == Inputs::listThenId) in.value("attributeID", call.attributeID, calllog::kGetAttributeId);
    });
    frame.check([&](zuerr::Status& status) { accessors::refuseNullValueAsHandWritten(value, status); });
    frame.operate([&](ITask& task, accessors::Names list, zuerr::Status& status) {
        Codec::store(value, accessors::invoke(task, operation, list, call.attributeID, status), status);
    });
    if (frame.status().isError() && value != nullptr) Codec::fail(value);
    return frame.finishWithHostText("extendedErrorInfoHdlPtr", [&](calllog::Records& out) {
        if (value != nullptr) Codec::record(out, call.valueName, value);
    });
}

} // namespace

KEX_EXPORT int32_t getChannelF64DesiredAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                          double* paramValue, OtString* extendedErrorInfo)
{
    return getDesired<accessors::F64>({__func__, task, activeProperty, attributeID, extendedErrorInfo},
                                      Inputs::idThenList, paramValue, &ITask::getDesiredChannelAttributeF64);
}

KEX_EXPORT int32_t getChannelI32DesiredAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                          int32_t* paramValue, OtString* extendedErrorInfo)
{
    return getDesired<I32>({__func__, task, activeProperty, attributeID, extendedErrorInfo}, Inputs::listThenId,
                           paramValue, &ITask::getDesiredChannelAttributeI32);
}

KEX_EXPORT int32_t getChannelU32DesiredAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                          uint32_t* paramValue, OtString* extendedErrorInfo)
{
    return getDesired<U32>({__func__, task, activeProperty, attributeID, extendedErrorInfo}, Inputs::listThenId,
                           paramValue, &ITask::getDesiredChannelAttributeU32);
}

KEX_EXPORT int32_t getTimingF64DesiredAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                         double* paramValue, OtString* extendedErrorInfo)
{
    return getDesired<accessors::F64>({__func__, task, activeProperty, attributeID, extendedErrorInfo},
                                      Inputs::listThenId, paramValue, &ITask::getDesiredTimingAttributeF64);
}

KEX_EXPORT int32_t getTimingU32DesiredAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                         uint32_t* paramValue, OtString* extendedErrorInfo)
{
    return getDesired<U32>({__func__, task, activeProperty, attributeID, extendedErrorInfo}, Inputs::listThenId,
                           paramValue, &ITask::getDesiredTimingAttributeU32);
}
