// The typed accessors of the channels' enumerated and units attributes. To the task they are
// plain i32 attributes; the values differ in their log record and in the -1 that a getter leaves
// after a failure. The Observable twins behave as the plain ones.

#include "codegen/accessorFrame.h"
#include "codegen/codecs/enumeration.h"
#include "zuotai_tt_mbcs/attributes.h"
#include "zuotai_tt_mbcs/export.h"

using accessors::Enumerated;
using accessors::ITask;
using accessors::Units;

KEX_EXPORT int32_t getChannelI32EnumAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                       int32_t* paramValue, OtString* extendedErrorInfo)
{
    return accessors::get<Enumerated>({__func__, task, activeProperty, attributeID, extendedErrorInfo}, paramValue,
                                      &ITask::getChannelAttributeI32);
}

KEX_EXPORT int32_t setChannelI32EnumAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                       const int32_t* paramValue, OtString* extendedErrorInfo)
{
    return accessors::set<Enumerated>({__func__, task, activeProperty, attributeID, extendedErrorInfo}, paramValue,
                                      &ITask::setChannelAttributeI32);
}

KEX_EXPORT int32_t resetChannelI32EnumAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                         OtString* extendedErrorInfo)
{
    return accessors::reset({__func__, task, activeProperty, attributeID, extendedErrorInfo},
                            &ITask::resetChannelAttributeI32);
}

KEX_EXPORT int32_t getChannelI32EnumObservableAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                                 int32_t* paramValue, OtString* extendedErrorInfo)
{
    return accessors::get<Enumerated>({__func__, task, activeProperty, attributeID, extendedErrorInfo}, paramValue,
                                      &ITask::getChannelAttributeI32);
}

KEX_EXPORT int32_t setChannelI32EnumObservableAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                                 const int32_t* paramValue, OtString* extendedErrorInfo)
{
    return accessors::set<Enumerated>({__func__, task, activeProperty, attributeID, extendedErrorInfo}, paramValue,
                                      &ITask::setChannelAttributeI32);
}

KEX_EXPORT int32_t resetChannelI32EnumObservableAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                                   OtString* extendedErrorInfo)
{
    return accessors::reset({__func__, task, activeProperty, attributeID, extendedErrorInfo},
                            &ITask::resetChannelAttributeI32);
}

KEX_EXPORT int32_t getChannelUnitsAP(uint64_t task, OtString* activeProperty, uint32_t attributeID, int32_t* paramValue,
                                     OtString* extendedErrorInfo)
{
    return accessors::get<Units>({__func__, task, activeProperty, attributeID, extendedErrorInfo}, paramValue,
                                 &ITask::getChannelAttributeI32);
}

KEX_EXPORT int32_t setChannelUnitsAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                     const int32_t* paramValue, OtString* extendedErrorInfo)
{
    return accessors::set<Units>({__func__, task, activeProperty, attributeID, extendedErrorInfo}, paramValue,
                                 &ITask::setChannelAttributeI32);
}

KEX_EXPORT int32_t resetChannelUnitsAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                       OtString* extendedErrorInfo)
{
    return accessors::reset({__func__, task, activeProperty, attributeID, extendedErrorInfo},
                            &ITask::resetChannelAttributeI32);
}
