// The typed accessors of the task's own attributes: they take no active list.

#include "codegen/accessorFrame.h"
#include "codegen/codecs/adapted.h"
#include "codegen/codecs/enumeration.h"
#include "codegen/codecs/plain.h"
#include "codegen/codecs/text.h"
#include "codegen/codecs/textArray.h"
#include "zuotai_tt_mbcs/attributes.h"
#include "zuotai_tt_mbcs/export.h"

using accessors::handleValue;
using accessors::ITask;

namespace {

using accessors::I32;

accessors::Call ofTask(const char* name, uint64_t task, uint32_t attributeID, OtString* errorInfo)
{
    return {name, task, nullptr, attributeID, errorInfo, accessors::Active::absent};
}

} // namespace

KEX_EXPORT int32_t getTaskBool(uint64_t task, uint32_t attributeID, uint8_t* paramValue, OtString* extendedErrorInfo)
{
    return accessors::get<accessors::Bool>(ofTask(__func__, task, attributeID, extendedErrorInfo), paramValue,
                                           &ITask::getTaskAttributeBool);
}

KEX_EXPORT int32_t setTaskBool(uint64_t task, uint32_t attributeID, const uint8_t* paramValue,
                               OtString* extendedErrorInfo)
{
    return accessors::set<accessors::Bool>(ofTask(__func__, task, attributeID, extendedErrorInfo), paramValue,
                                           &ITask::setTaskAttributeBool);
}

KEX_EXPORT int32_t resetTaskBool(uint64_t task, uint32_t attributeID, OtString* extendedErrorInfo)
{
    return accessors::reset(ofTask(__func__, task, attributeID, extendedErrorInfo), &ITask::resetTaskAttributeBool);
}

KEX_EXPORT int32_t getTaskI32(uint64_t task, uint32_t attributeID, int32_t* paramValue, OtString* extendedErrorInfo)
{
    return accessors::get<I32>(ofTask(__func__, task, attributeID, extendedErrorInfo), paramValue,
                               &ITask::getTaskAttributeI32);
}

KEX_EXPORT int32_t setTaskI32(uint64_t task, uint32_t attributeID, const int32_t* paramValue,
                              OtString* extendedErrorInfo)
{
    return accessors::set<I32>(ofTask(__func__, task, attributeID, extendedErrorInfo), paramValue,
                               &ITask::setTaskAttributeI32);
}

KEX_EXPORT int32_t resetTaskI32(uint64_t task, uint32_t attributeID, OtString* extendedErrorInfo)
{
    return accessors::reset(ofTask(__func__, task, attributeID, extendedErrorInfo), &ITask::resetTaskAttributeI32);
}

KEX_EXPORT int32_t getTaskI32Enum(uint64_t task, uint32_t attributeID, int32_t* paramValue, OtString* extendedErrorInfo)
{
    return accessors::get<accessors::Enumerated>(ofTask(__func__, task, attributeID, extendedErrorInfo), paramValue,
                                                 &ITask::getTaskAttributeI32);
}

KEX_EXPORT int32_t setTaskI32Enum(uint64_t task, uint32_t attributeID, const int32_t* paramValue,
                                  OtString* extendedErrorInfo)
{
    return accessors::set<accessors::Enumerated>(ofTask(__func__, task, attributeID, extendedErrorInfo), paramValue,
                                                 &ITask::setTaskAttributeI32);
}

KEX_EXPORT int32_t resetTaskI32Enum(uint64_t task, uint32_t attributeID, OtString* extendedErrorInfo)
{
    return accessors::reset(ofTask(__func__, task, attributeID, extendedErrorInfo), &ITask::resetTaskAttributeI32);
}

KEX_EXPORT int32_t getTaskWstring(uint64_t task, uint32_t attributeID, OtString* paramValue,
                                  OtString* extendedErrorInfo)
{
    return accessors::getText(handleValue(ofTask(__func__, task, attributeID, extendedErrorInfo)), paramValue,
                              &ITask::getTaskAttributeString);
}

KEX_EXPORT int32_t setTaskWstring(uint64_t task, uint32_t attributeID, const OtString* paramValue,
                                  OtString* extendedErrorInfo)
{
    return accessors::setText(handleValue(ofTask(__func__, task, attributeID, extendedErrorInfo)), paramValue,
                              &ITask::setTaskAttributeString);
}

KEX_EXPORT int32_t resetTaskWstring(uint64_t task, uint32_t attributeID, OtString* extendedErrorInfo)
{
    return accessors::reset(ofTask(__func__, task, attributeID, extendedErrorInfo), &ITask::resetTaskAttributeString);
}

KEX_EXPORT int32_t getTaskWstringVtr(uint64_t task, uint32_t attributeID, OtStringArray* paramValue,
                                     OtString* extendedErrorInfo)
{
    return accessors::getThrough<accessors::TextArray>(
        handleValue(ofTask(__func__, task, attributeID, extendedErrorInfo)), paramValue,
        &ITask::getTaskAttributeStringVtr);
}

KEX_EXPORT int32_t setTaskWstringVtr(uint64_t task, uint32_t attributeID, const OtStringArray* paramValue,
                                     OtString* extendedErrorInfo)
{
    return accessors::setThrough<accessors::TextArray>(
        handleValue(ofTask(__func__, task, attributeID, extendedErrorInfo)), paramValue,
        &ITask::setTaskAttributeStringVtr);
}

KEX_EXPORT int32_t resetTaskWstringVtr(uint64_t task, uint32_t attributeID, OtString* extendedErrorInfo)
{
    return accessors::reset(ofTask(__func__, task, attributeID, extendedErrorInfo),
                            &ITask::resetTaskAttributeStringVtr);
}
