// The typed accessors of read attributes. They apply to the task's reading as a whole: the
// active list is only recorded. The 32-bit integers fall back on their 64-bit twins.

#include "codegen/accessorFrame.h"
#include "codegen/codecs/adapted.h"
#include "codegen/codecs/enumeration.h"
#include "codegen/codecs/fallback.h"
#include "codegen/codecs/path.h"
#include "codegen/codecs/plain.h"
#include "codegen/codecs/text.h"
#include "codegen/codecs/u64AsDouble.h"
#include "zuotai_tt_mbcs/attributes.h"
#include "zuotai_tt_mbcs/export.h"

using accessors::handleValue;
using accessors::ITask;

namespace {

using accessors::I32;
using accessors::U32;
using accessors::U64;

accessors::Call reading(const char* name, uint64_t task, OtString* activeProperty, uint32_t attributeID,
                        OtString* errorInfo)
{
    return {name, task, activeProperty, attributeID, errorInfo, accessors::Active::logged};
}

} // namespace

KEX_EXPORT int32_t getReaderBoolAP(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint8_t* paramValue,
                                   OtString* extendedErrorInfo)
{
    return accessors::get<accessors::Bool>(reading(__func__, task, activeProperty, attributeID, extendedErrorInfo),
                                           paramValue, &ITask::getReadAttributeBool);
}

KEX_EXPORT int32_t setReaderBoolAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                   const uint8_t* paramValue, OtString* extendedErrorInfo)
{
    return accessors::set<accessors::Bool>(reading(__func__, task, activeProperty, attributeID, extendedErrorInfo),
                                           paramValue, &ITask::setReadAttributeBool);
}

KEX_EXPORT int32_t resetReaderBoolAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                     OtString* extendedErrorInfo)
{
    return accessors::reset(reading(__func__, task, activeProperty, attributeID, extendedErrorInfo),
                            &ITask::resetReadAttributeBool);
}

KEX_EXPORT int32_t getReaderF64U64AP(uint64_t task, OtString* activeProperty, uint32_t attributeID, double* paramValue,
                                     OtString* extendedErrorInfo)
{
    return accessors::get<accessors::F64U64>(reading(__func__, task, activeProperty, attributeID, extendedErrorInfo),
                                             paramValue, &ITask::getReadAttributeU64);
}

KEX_EXPORT int32_t getReaderI32AP(uint64_t task, OtString* activeProperty, uint32_t attributeID, int32_t* paramValue,
                                  OtString* extendedErrorInfo)
{
    return accessors::getNarrowed<I32>(reading(__func__, task, activeProperty, attributeID, extendedErrorInfo),
                                       paramValue, &ITask::getReadAttributeI32, &ITask::getReadAttributeOffset);
}

KEX_EXPORT int32_t setReaderI32AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                  const int32_t* paramValue, OtString* extendedErrorInfo)
{
    return accessors::setWidened<I32>(reading(__func__, task, activeProperty, attributeID, extendedErrorInfo),
                                      paramValue, &ITask::setReadAttributeI32, &ITask::setReadAttributeOffset);
}

KEX_EXPORT int32_t resetReaderI32AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                    OtString* extendedErrorInfo)
{
    return accessors::resetWithFallback(reading(__func__, task, activeProperty, attributeID, extendedErrorInfo),
                                        &ITask::resetReadAttributeI32, &ITask::resetReadAttributeOffset);
}

KEX_EXPORT int32_t getReaderI32EnumAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                      int32_t* paramValue, OtString* extendedErrorInfo)
{
    return accessors::get<accessors::Enumerated>(
        reading(__func__, task, activeProperty, attributeID, extendedErrorInfo), paramValue,
        &ITask::getReadAttributeI32);
}

KEX_EXPORT int32_t setReaderI32EnumAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                      const int32_t* paramValue, OtString* extendedErrorInfo)
{
    return accessors::set<accessors::Enumerated>(
        reading(__func__, task, activeProperty, attributeID, extendedErrorInfo), paramValue,
        &ITask::setReadAttributeI32);
}

KEX_EXPORT int32_t resetReaderI32EnumAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                        OtString* extendedErrorInfo)
{
    return accessors::reset(reading(__func__, task, activeProperty, attributeID, extendedErrorInfo),
                            &ITask::resetReadAttributeI32);
}

KEX_EXPORT int32_t getReaderPathStringAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                         OtPath* paramValue, OtString* extendedErrorInfo)
{
    return accessors::getPath(reading(__func__, task, activeProperty, attributeID, extendedErrorInfo), paramValue,
                              &ITask::getReadAttributeString);
}

KEX_EXPORT int32_t setReaderPathStringAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                         const OtPath* paramValue, OtString* extendedErrorInfo)
{
    return accessors::setPath(reading(__func__, task, activeProperty, attributeID, extendedErrorInfo), paramValue,
                              &ITask::setReadAttributeString);
}

KEX_EXPORT int32_t resetReaderPathStringAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                           OtString* extendedErrorInfo)
{
    return accessors::reset(reading(__func__, task, activeProperty, attributeID, extendedErrorInfo),
                            &ITask::resetReadAttributeString);
}

KEX_EXPORT int32_t getReaderU32AP(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint32_t* paramValue,
                                  OtString* extendedErrorInfo)
{
    return accessors::getNarrowed<U32>(reading(__func__, task, activeProperty, attributeID, extendedErrorInfo),
                                       paramValue, &ITask::getReadAttributeU32, &ITask::getReadAttributeSize);
}

KEX_EXPORT int32_t setReaderU32AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                  const uint32_t* paramValue, OtString* extendedErrorInfo)
{
    return accessors::setWidened<U32>(reading(__func__, task, activeProperty, attributeID, extendedErrorInfo),
                                      paramValue, &ITask::setReadAttributeU32, &ITask::setReadAttributeSize);
}

KEX_EXPORT int32_t resetReaderU32AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                    OtString* extendedErrorInfo)
{
    return accessors::resetWithFallback(reading(__func__, task, activeProperty, attributeID, extendedErrorInfo),
                                        &ITask::resetReadAttributeU32, &ITask::resetReadAttributeSize);
}

KEX_EXPORT int32_t getReaderU64AP(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint64_t* paramValue,
                                  OtString* extendedErrorInfo)
{
    return accessors::get<U64>(reading(__func__, task, activeProperty, attributeID, extendedErrorInfo), paramValue,
                               &ITask::getReadAttributeU64);
}

KEX_EXPORT int32_t setReaderU64AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                  const uint64_t* paramValue, OtString* extendedErrorInfo)
{
    return accessors::set<U64>(reading(__func__, task, activeProperty, attributeID, extendedErrorInfo), paramValue,
                               &ITask::setReadAttributeU64);
}

KEX_EXPORT int32_t resetReaderU64AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                    OtString* extendedErrorInfo)
{
    return accessors::reset(reading(__func__, task, activeProperty, attributeID, extendedErrorInfo),
                            &ITask::resetReadAttributeU64);
}

KEX_EXPORT int32_t getReaderWstringAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                      OtString* paramValue, OtString* extendedErrorInfo)
{
    return accessors::getText(handleValue(reading(__func__, task, activeProperty, attributeID, extendedErrorInfo)),
                              paramValue, &ITask::getReadAttributeString);
}

KEX_EXPORT int32_t setReaderWstringAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                      const OtString* paramValue, OtString* extendedErrorInfo)
{
    return accessors::setText(handleValue(reading(__func__, task, activeProperty, attributeID, extendedErrorInfo)),
                              paramValue, &ITask::setReadAttributeString);
}

KEX_EXPORT int32_t resetReaderWstringAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                        OtString* extendedErrorInfo)
{
    return accessors::reset(reading(__func__, task, activeProperty, attributeID, extendedErrorInfo),
                            &ITask::resetReadAttributeString);
}
