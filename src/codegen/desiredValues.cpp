// The desired values of channel and timing attributes: what the plug-in answers for the attribute
// that the host names, on the names of the active list, passed on unchanged. These getters serve
// every attribute id, and their call records are those of the hand-written accessors.

#include "codegen/accessorFrame.h"
#include "codegen/codecs/plain.h"
#include "zuotai_tt/frames/exportCall.h"
#include "zuotai_tt_mbcs/attributes.h"
#include "zuotai_tt_mbcs/export.h"

using accessors::IdRecord;
using accessors::ITask;

namespace {

using accessors::F64;
using accessors::I32;
using accessors::U32;

// The errors under the hand-written symbols, and the host's text as the call found it under the
// name of its pointer; `id` puts "attributeID" after the list or, for one getter, before it.
accessors::Call desired(accessors::Call call, IdRecord id)
{
    call.form = {
        .id = id, .checks = accessors::Checks::handWritten, .errorRecord = frames::ErrorRecord::hostTextPointer};
    return call;
}

} // namespace

KEX_EXPORT int32_t getChannelF64DesiredAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                          double* paramValue, OtString* extendedErrorInfo)
{
    return accessors::get<F64>(
        desired({__func__, task, activeProperty, attributeID, extendedErrorInfo}, IdRecord::beforeList), paramValue,
        &ITask::getDesiredChannelAttributeF64);
}

KEX_EXPORT int32_t getChannelI32DesiredAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                          int32_t* paramValue, OtString* extendedErrorInfo)
{
    return accessors::get<I32>(
        desired({__func__, task, activeProperty, attributeID, extendedErrorInfo}, IdRecord::afterList), paramValue,
        &ITask::getDesiredChannelAttributeI32);
}

KEX_EXPORT int32_t getChannelU32DesiredAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                          uint32_t* paramValue, OtString* extendedErrorInfo)
{
    return accessors::get<U32>(
        desired({__func__, task, activeProperty, attributeID, extendedErrorInfo}, IdRecord::afterList), paramValue,
        &ITask::getDesiredChannelAttributeU32);
}

KEX_EXPORT int32_t getTimingF64DesiredAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                         double* paramValue, OtString* extendedErrorInfo)
{
    return accessors::get<F64>(
        desired({__func__, task, activeProperty, attributeID, extendedErrorInfo}, IdRecord::afterList), paramValue,
        &ITask::getDesiredTimingAttributeF64);
}

KEX_EXPORT int32_t getTimingU32DesiredAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                         uint32_t* paramValue, OtString* extendedErrorInfo)
{
    return accessors::get<U32>(
        desired({__func__, task, activeProperty, attributeID, extendedErrorInfo}, IdRecord::afterList), paramValue,
        &ITask::getDesiredTimingAttributeU32);
}
