// The typed accessors of timing attributes whose value is an array of numbers, doubles or
// enumeration constants. The active list names the channels or devices.

#include "codegen/accessorFrame.h"
#include "codegen/codecs/adapted.h"
#include "codegen/codecs/numericArray.h"
#include "zuotai_tt_mbcs/attributes.h"
#include "zuotai_tt_mbcs/export.h"

using accessors::handleValue;
using accessors::ITask;

KEX_EXPORT int32_t getTimingF64VtrAP(uint64_t task, OtString* activeProperty, uint32_t attributeID, OtArray* paramValue,
                                     OtString* extendedErrorInfo)
{
    return accessors::getThrough<accessors::F64Array>(
        handleValue({__func__, task, activeProperty, attributeID, extendedErrorInfo}), paramValue,
        &ITask::getTimingAttributeF64Vtr);
}

KEX_EXPORT int32_t setTimingF64VtrAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                     const OtArray* paramValue, OtString* extendedErrorInfo)
{
    return accessors::setThrough<accessors::F64Array>(
        handleValue({__func__, task, activeProperty, attributeID, extendedErrorInfo}), paramValue,
        &ITask::setTimingAttributeF64Vtr);
}

KEX_EXPORT int32_t resetTimingF64VtrAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                       OtString* extendedErrorInfo)
{
    return accessors::reset({__func__, task, activeProperty, attributeID, extendedErrorInfo},
                            &ITask::resetTimingAttributeF64Vtr);
}

KEX_EXPORT int32_t getTimingI32EnumVtrAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                         OtArray* paramValue, OtString* extendedErrorInfo)
{
    return accessors::getThrough<accessors::EnumeratedArray>(
        handleValue({__func__, task, activeProperty, attributeID, extendedErrorInfo}), paramValue,
        &ITask::getTimingAttributeI32Vtr);
}

KEX_EXPORT int32_t setTimingI32EnumVtrAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                         const OtArray* paramValue, OtString* extendedErrorInfo)
{
    return accessors::setThrough<accessors::EnumeratedArray>(
        handleValue({__func__, task, activeProperty, attributeID, extendedErrorInfo}), paramValue,
        &ITask::setTimingAttributeI32Vtr);
}

KEX_EXPORT int32_t resetTimingI32EnumVtrAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                           OtString* extendedErrorInfo)
{
    return accessors::reset({__func__, task, activeProperty, attributeID, extendedErrorInfo},
                            &ITask::resetTimingAttributeI32Vtr);
}
