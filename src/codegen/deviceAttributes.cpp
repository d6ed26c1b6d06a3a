// The typed accessors of device attributes. Most record the host's active list and hand the
// operation the empty list; the multi accessors hand it the devices that the list names, and
// three enumeration accessors take no list at all.

#include "codegen/accessorFrame.h"
#include "codegen/codecs/enumeration.h"
#include "codegen/codecs/plain.h"
#include "codegen/codecs/textArray.h"
#include "zuotai_tt_mbcs/attributes.h"
#include "zuotai_tt_mbcs/export.h"

using accessors::Active;
using accessors::ITask;

namespace {

using accessors::U32;

// The active list is recorded, and the operation applies to the devices of the attribute.
accessors::Call logged(const char* name, uint64_t task, OtString* activeProperty, uint32_t attributeID,
                       OtString* errorInfo)
{
    return {name, task, activeProperty, attributeID, errorInfo, Active::logged};
}

accessors::Call withoutList(const char* name, uint64_t task, uint32_t attributeID, OtString* errorInfo)
{
    return {name, task, nullptr, attributeID, errorInfo, Active::absent};
}

} // namespace

KEX_EXPORT int32_t getDeviceBoolAP(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint8_t* paramValue,
                                   OtString* extendedErrorInfo)
{
    return accessors::get<accessors::Bool>(logged(__func__, task, activeProperty, attributeID, extendedErrorInfo),
                                           paramValue, &ITask::getDeviceAttributeBool);
}

KEX_EXPORT int32_t setDeviceBoolAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                   const uint8_t* paramValue, OtString* extendedErrorInfo)
{
    return accessors::set<accessors::Bool>(logged(__func__, task, activeProperty, attributeID, extendedErrorInfo),
                                           paramValue, &ITask::setDeviceAttributeBool);
}

KEX_EXPORT int32_t resetDeviceBoolAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                     OtString* extendedErrorInfo)
{
    return accessors::reset(logged(__func__, task, activeProperty, attributeID, extendedErrorInfo),
                            &ITask::resetDeviceAttributeBool);
}

KEX_EXPORT int32_t getDeviceF64AP(uint64_t task, OtString* activeProperty, uint32_t attributeID, double* paramValue,
                                  OtString* extendedErrorInfo)
{
    return accessors::get<accessors::F64>(logged(__func__, task, activeProperty, attributeID, extendedErrorInfo),
                                          paramValue, &ITask::getDeviceAttributeF64);
}

KEX_EXPORT int32_t setDeviceF64AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                  const double* paramValue, OtString* extendedErrorInfo)
{
    return accessors::set<accessors::F64>(logged(__func__, task, activeProperty, attributeID, extendedErrorInfo),
                                          paramValue, &ITask::setDeviceAttributeF64);
}

KEX_EXPORT int32_t resetDeviceF64AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                    OtString* extendedErrorInfo)
{
    return accessors::reset(logged(__func__, task, activeProperty, attributeID, extendedErrorInfo),
                            &ITask::resetDeviceAttributeF64);
}

KEX_EXPORT int32_t getDeviceI32Enum(uint64_t task, uint32_t attributeID, int32_t* paramValue,
                                    OtString* extendedErrorInfo)
{
    return accessors::get<accessors::Enumerated>(withoutList(__func__, task, attributeID, extendedErrorInfo),
                                                 paramValue, &ITask::getDeviceAttributeI32);
}

KEX_EXPORT int32_t setDeviceI32Enum(uint64_t task, uint32_t attributeID, const int32_t* paramValue,
                                    OtString* extendedErrorInfo)
{
    return accessors::set<accessors::Enumerated>(withoutList(__func__, task, attributeID, extendedErrorInfo),
                                                 paramValue, &ITask::setDeviceAttributeI32);
}

KEX_EXPORT int32_t resetDeviceI32Enum(uint64_t task, uint32_t attributeID, OtString* extendedErrorInfo)
{
    return accessors::reset(withoutList(__func__, task, attributeID, extendedErrorInfo),
                            &ITask::resetDeviceAttributeI32);
}

KEX_EXPORT int32_t getDeviceI32EnumAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                      int32_t* paramValue, OtString* extendedErrorInfo)
{
    return accessors::get<accessors::Enumerated>(logged(__func__, task, activeProperty, attributeID, extendedErrorInfo),
                                                 paramValue, &ITask::getDeviceAttributeI32);
}

KEX_EXPORT int32_t setDeviceI32EnumAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                      const int32_t* paramValue, OtString* extendedErrorInfo)
{
    return accessors::set<accessors::Enumerated>(logged(__func__, task, activeProperty, attributeID, extendedErrorInfo),
                                                 paramValue, &ITask::setDeviceAttributeI32);
}

KEX_EXPORT int32_t resetDeviceI32EnumAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                        OtString* extendedErrorInfo)
{
    return accessors::reset(logged(__func__, task, activeProperty, attributeID, extendedErrorInfo),
                            &ITask::resetDeviceAttributeI32);
}

KEX_EXPORT int32_t getDeviceU32AP(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint32_t* paramValue,
                                  OtString* extendedErrorInfo)
{
    return accessors::get<U32>(logged(__func__, task, activeProperty, attributeID, extendedErrorInfo), paramValue,
                               &ITask::getDeviceAttributeU32);
}

KEX_EXPORT int32_t setDeviceU32AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                  const uint32_t* paramValue, OtString* extendedErrorInfo)
{
    return accessors::set<U32>(logged(__func__, task, activeProperty, attributeID, extendedErrorInfo), paramValue,
                               &ITask::setDeviceAttributeU32);
}

KEX_EXPORT int32_t resetDeviceU32AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                    OtString* extendedErrorInfo)
{
    return accessors::reset(logged(__func__, task, activeProperty, attributeID, extendedErrorInfo),
                            &ITask::resetDeviceAttributeU32);
}

// The texts of the attribute, for the devices of the attribute: the list is recorded only.
KEX_EXPORT int32_t getDeviceWstringVtrAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                         OtStringArray* paramValue, OtString* extendedErrorInfo)
{
    return accessors::getThrough<accessors::TextArray>(
        accessors::handleValue(logged(__func__, task, activeProperty, attributeID, extendedErrorInfo)), paramValue,
        &ITask::getDeviceAttributeStringVtr);
}

// The multi accessors: the operation applies to the devices that the active list names.

KEX_EXPORT int32_t getDeviceMultiF64AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                       double* paramValue, OtString* extendedErrorInfo)
{
    return accessors::get<accessors::F64>({__func__, task, activeProperty, attributeID, extendedErrorInfo}, paramValue,
                                          &ITask::getDeviceAttributeF64);
}

KEX_EXPORT int32_t setDeviceMultiF64AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                       const double* paramValue, OtString* extendedErrorInfo)
{
    return accessors::set<accessors::F64>({__func__, task, activeProperty, attributeID, extendedErrorInfo}, paramValue,
                                          &ITask::setDeviceAttributeF64);
}

KEX_EXPORT int32_t resetDeviceMultiF64AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                         OtString* extendedErrorInfo)
{
    return accessors::reset({__func__, task, activeProperty, attributeID, extendedErrorInfo},
                            &ITask::resetDeviceAttributeF64);
}

KEX_EXPORT int32_t getDeviceMultiI32EnumAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                           int32_t* paramValue, OtString* extendedErrorInfo)
{
    return accessors::get<accessors::Enumerated>({__func__, task, activeProperty, attributeID, extendedErrorInfo},
                                                 paramValue, &ITask::getDeviceAttributeI32);
}

KEX_EXPORT int32_t setDeviceMultiI32EnumAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                           const int32_t* paramValue, OtString* extendedErrorInfo)
{
    return accessors::set<accessors::Enumerated>({__func__, task, activeProperty, attributeID, extendedErrorInfo},
                                                 paramValue, &ITask::setDeviceAttributeI32);
}

KEX_EXPORT int32_t resetDeviceMultiI32EnumAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                             OtString* extendedErrorInfo)
{
    return accessors::reset({__func__, task, activeProperty, attributeID, extendedErrorInfo},
                            &ITask::resetDeviceAttributeI32);
}
