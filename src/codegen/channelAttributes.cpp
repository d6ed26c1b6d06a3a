// The typed accessors of channel attributes: the active list names the channels.

#include "codegen/accessorFrame.h"
#include "codegen/codecs/plain.h"
#include "zuotai_tt_mbcs/attributes.h"

using accessors::ITask;

KEX_EXPORT int32_t getChannelBoolAP(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint8_t* paramValue,
                                    OtString* extendedErrorInfo)
{
    return accessors::get<accessors::Bool>({__func__, task, activeProperty, attributeID, extendedErrorInfo}, paramValue,
                                           &ITask::getChannelAttributeBool);
}

KEX_EXPORT int32_t setChannelBoolAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                    const uint8_t* paramValue, OtString* extendedErrorInfo)
{
    return accessors::set<accessors::Bool>({__func__, task, activeProperty, attributeID, extendedErrorInfo}, paramValue,
                                           &ITask::setChannelAttributeBool);
}

KEX_EXPORT int32_t resetChannelBoolAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                      OtString* extendedErrorInfo)
{
    return accessors::reset({__func__, task, activeProperty, attributeID, extendedErrorInfo},
                            &ITask::resetChannelAttributeBool);
}

KEX_EXPORT int32_t getChannelF64AP(uint64_t task, OtString* activeProperty, uint32_t attributeID, double* paramValue,
                                   OtString* extendedErrorInfo)
{
    return accessors::get<accessors::F64>({__func__, task, activeProperty, attributeID, extendedErrorInfo}, paramValue,
                                          &ITask::getChannelAttributeF64);
}

KEX_EXPORT int32_t setChannelF64AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                   const double* paramValue, OtString* extendedErrorInfo)
{
    return accessors::set<accessors::F64>({__func__, task, activeProperty, attributeID, extendedErrorInfo}, paramValue,
                                          &ITask::setChannelAttributeF64);
}

KEX_EXPORT int32_t resetChannelF64AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                     OtString* extendedErrorInfo)
{
    return accessors::reset({__func__, task, activeProperty, attributeID, extendedErrorInfo},
                            &ITask::resetChannelAttributeF64);
}
