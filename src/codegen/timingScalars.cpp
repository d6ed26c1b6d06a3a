// The typed accessors of timing and trigger attributes held in one number: Booleans, doubles,
// enumerations, unsigned 32-bit values, and 64-bit counts that the host holds in 32 bits or as a
// double. The active list names the channels or devices. The Observable twins are the same
// accessors recorded under their own names.

#include "codegen/accessorFrame.h"
#include "codegen/codecs/enumeration.h"
#include "codegen/codecs/plain.h"
#include "codegen/codecs/u64AsDouble.h"
#include "zuotai_tt_mbcs/attributes.h"
#include "zuotai_tt_mbcs/export.h"

using accessors::ITask;

namespace {

using accessors::U32;

// A 64-bit attribute in the host's 32 bits: a got value is cut to its low 32 bits, which is no
// error; a set one is widened with zeros.
struct U32U64 : U32 {
    static void store(Host* out, uint64_t fromOperation, zuerr::Status&)
    {
        *out = static_cast<uint32_t>(fromOperation);
    }
    static uint64_t toOperation(const Host* in, zuerr::Status&) { return *in; }
};

} // namespace

KEX_EXPORT int32_t getTimingBoolAP(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint8_t* paramValue,
                                   OtString* extendedErrorInfo)
{
    return accessors::get<accessors::Bool>({__func__, task, activeProperty, attributeID, extendedErrorInfo}, paramValue,
                                           &ITask::getTimingAttributeBool);
}

KEX_EXPORT int32_t setTimingBoolAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                   const uint8_t* paramValue, OtString* extendedErrorInfo)
{
    return accessors::set<accessors::Bool>({__func__, task, activeProperty, attributeID, extendedErrorInfo}, paramValue,
                                           &ITask::setTimingAttributeBool);
}

KEX_EXPORT int32_t resetTimingBoolAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                     OtString* extendedErrorInfo)
{
    return accessors::reset({__func__, task, activeProperty, attributeID, extendedErrorInfo},
                            &ITask::resetTimingAttributeBool);
}

KEX_EXPORT int32_t getTimingF64AP(uint64_t task, OtString* activeProperty, uint32_t attributeID, double* paramValue,
                                  OtString* extendedErrorInfo)
{
    return accessors::get<accessors::F64>({__func__, task, activeProperty, attributeID, extendedErrorInfo}, paramValue,
                                          &ITask::getTimingAttributeF64);
}

KEX_EXPORT int32_t setTimingF64AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                  const double* paramValue, OtString* extendedErrorInfo)
{
    return accessors::set<accessors::F64>({__func__, task, activeProperty, attributeID, extendedErrorInfo}, paramValue,
                                          &ITask::setTimingAttributeF64);
}

KEX_EXPORT int32_t resetTimingF64AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                    OtString* extendedErrorInfo)
{
    return accessors::reset({__func__, task, activeProperty, attributeID, extendedErrorInfo},
                            &ITask::resetTimingAttributeF64);
}

KEX_EXPORT int32_t getTimingF64ObservableAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                            double* paramValue, OtString* extendedErrorInfo)
{
    return accessors::get<accessors::F64>({__func__, task, activeProperty, attributeID, extendedErrorInfo}, paramValue,
                                          &ITask::getTimingAttributeF64);
}

KEX_EXPORT int32_t setTimingF64ObservableAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                            const double* paramValue, OtString* extendedErrorInfo)
{
    return accessors::set<accessors::F64>({__func__, task, activeProperty, attributeID, extendedErrorInfo}, paramValue,
                                          &ITask::setTimingAttributeF64);
}

KEX_EXPORT int32_t resetTimingF64ObservableAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                              OtString* extendedErrorInfo)
{
    return accessors::reset({__func__, task, activeProperty, attributeID, extendedErrorInfo},
                            &ITask::resetTimingAttributeF64);
}

KEX_EXPORT int32_t getTimingI32EnumAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                      int32_t* paramValue, OtString* extendedErrorInfo)
{
    return accessors::get<accessors::Enumerated>({__func__, task, activeProperty, attributeID, extendedErrorInfo},
                                                 paramValue, &ITask::getTimingAttributeI32);
}

KEX_EXPORT int32_t setTimingI32EnumAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                      const int32_t* paramValue, OtString* extendedErrorInfo)
{
    return accessors::set<accessors::Enumerated>({__func__, task, activeProperty, attributeID, extendedErrorInfo},
                                                 paramValue, &ITask::setTimingAttributeI32);
}

KEX_EXPORT int32_t resetTimingI32EnumAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                        OtString* extendedErrorInfo)
{
    return accessors::reset({__func__, task, activeProperty, attributeID, extendedErrorInfo},
                            &ITask::resetTimingAttributeI32);
}

KEX_EXPORT int32_t getTimingI32EnumObservableAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                                int32_t* paramValue, OtString* extendedErrorInfo)
{
    return accessors::get<accessors::Enumerated>({__func__, task, activeProperty, attributeID, extendedErrorInfo},
                                                 paramValue, &ITask::getTimingAttributeI32);
}

KEX_EXPORT int32_t setTimingI32EnumObservableAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                                const int32_t* paramValue, OtString* extendedErrorInfo)
{
    return accessors::set<accessors::Enumerated>({__func__, task, activeProperty, attributeID, extendedErrorInfo},
                                                 paramValue, &ITask::setTimingAttributeI32);
}

KEX_EXPORT int32_t resetTimingI32EnumObservableAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                                  OtString* extendedErrorInfo)
{
    return accessors::reset({__func__, task, activeProperty, attributeID, extendedErrorInfo},
                            &ITask::resetTimingAttributeI32);
}

KEX_EXPORT int32_t getTimingU32AP(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint32_t* paramValue,
                                  OtString* extendedErrorInfo)
{
    return accessors::get<U32>({__func__, task, activeProperty, attributeID, extendedErrorInfo}, paramValue,
                               &ITask::getTimingAttributeU32);
}

KEX_EXPORT int32_t setTimingU32AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                  const uint32_t* paramValue, OtString* extendedErrorInfo)
{
    return accessors::set<U32>({__func__, task, activeProperty, attributeID, extendedErrorInfo}, paramValue,
                               &ITask::setTimingAttributeU32);
}

KEX_EXPORT int32_t resetTimingU32AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                    OtString* extendedErrorInfo)
{
    return accessors::reset({__func__, task, activeProperty, attributeID, extendedErrorInfo},
                            &ITask::resetTimingAttributeU32);
}

KEX_EXPORT int32_t getTimingU32U64AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                     uint32_t* paramValue, OtString* extendedErrorInfo)
{
    return accessors::get<U32U64>({__func__, task, activeProperty, attributeID, extendedErrorInfo}, paramValue,
                                  &ITask::getTimingAttributeU64);
}

KEX_EXPORT int32_t setTimingU32U64AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                     const uint32_t* paramValue, OtString* extendedErrorInfo)
{
    return accessors::set<U32U64>({__func__, task, activeProperty, attributeID, extendedErrorInfo}, paramValue,
                                  &ITask::setTimingAttributeU64);
}

KEX_EXPORT int32_t resetTimingU32U64AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                       OtString* extendedErrorInfo)
{
    return accessors::reset({__func__, task, activeProperty, attributeID, extendedErrorInfo},
                            &ITask::resetTimingAttributeU64);
}

KEX_EXPORT int32_t getTimingF64U64AP(uint64_t task, OtString* activeProperty, uint32_t attributeID, double* paramValue,
                                     OtString* extendedErrorInfo)
{
    return accessors::get<accessors::F64U64>({__func__, task, activeProperty, attributeID, extendedErrorInfo},
                                             paramValue, &ITask::getTimingAttributeU64);
}

KEX_EXPORT int32_t setTimingF64U64AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                     const double* paramValue, OtString* extendedErrorInfo)
{
    return accessors::setF64U64({__func__, task, activeProperty, attributeID, extendedErrorInfo}, paramValue,
                                &ITask::setTimingAttributeU64);
}

KEX_EXPORT int32_t resetTimingF64U64AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                       OtString* extendedErrorInfo)
{
    return accessors::reset({__func__, task, activeProperty, attributeID, extendedErrorInfo},
                            &ITask::resetTimingAttributeU64);
}
