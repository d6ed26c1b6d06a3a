// The typed accessors of the channels' 32-bit integer attributes, signed and unsigned: the 32 bits
// cross unchanged both ways, with no range test.

#include "codegen/accessorFrame.h"
#include "codegen/codecs/plain.h"
#include "zuotai_tt_mbcs/attributes.h"
#include "zuotai_tt_mbcs/export.h"

using accessors::I32;
using accessors::ITask;
using accessors::U32;

KEX_EXPORT int32_t getChannelI32AP(uint64_t task, OtString* activeProperty, uint32_t attributeID, int32_t* paramValue,
                                   OtString* extendedErrorInfo)
{
    return accessors::get<I32>({__func__, task, activeProperty, attributeID, extendedErrorInfo}, paramValue,
                               &ITask::getChannelAttributeI32);
}

KEX_EXPORT int32_t setChannelI32AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                   const int32_t* paramValue, OtString* extendedErrorInfo)
{
    return accessors::set<I32>({__func__, task, activeProperty, attributeID, extendedErrorInfo}, paramValue,
                               &ITask::setChannelAttributeI32);
}

KEX_EXPORT int32_t resetChannelI32AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                     OtString* extendedErrorInfo)
{
    return accessors::reset({__func__, task, activeProperty, attributeID, extendedErrorInfo},
                            &ITask::resetChannelAttributeI32);
}

KEX_EXPORT int32_t getChannelU32AP(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint32_t* paramValue,
                                   OtString* extendedErrorInfo)
{
    return accessors::get<U32>({__func__, task, activeProperty, attributeID, extendedErrorInfo}, paramValue,
                               &ITask::getChannelAttributeU32);
}

KEX_EXPORT int32_t setChannelU32AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                   const uint32_t* paramValue, OtString* extendedErrorInfo)
{
    return accessors::set<U32>({__func__, task, activeProperty, attributeID, extendedErrorInfo}, paramValue,
                               &ITask::setChannelAttributeU32);
}

KEX_EXPORT int32_t resetChannelU32AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                     OtString* extendedErrorInfo)
{
    return accessors::reset({__func__, task, activeProperty, attributeID, extendedErrorInfo},
                            &ITask::resetChannelAttributeU32);
}
