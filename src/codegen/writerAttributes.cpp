// The typed accessors of write attributes. They apply to the task's writing as a whole: the
// active list is only recorded. The 32-bit integers fall back on their 64-bit twins.

#include "codegen/accessorFrame.h"
#include "codegen/codecs/enumeration.h"
#include "codegen/codecs/fallback.h"
#include "codegen/codecs/plain.h"
#include "codegen/codecs/u64AsDouble.h"
#include "zuotai_tt_mbcs/attributes.h"
#include "zuotai_tt_mbcs/export.h"

using accessors::ITask;

namespace {

using accessors::I32;
using accessors::U32;

// Builds the call for the accessors below and fixes Active::logged in one place, so none of them
// can forget it. The name has to be a parameter: __func__ written in here would yield "writing"
// for all of them. No own id is given, unlike in the fault accessors, since these serve whatever
// attribute id the host sends.
accessors::Call writing(const char* name, uint64_t task, OtString* activeProperty, uint32_t attributeID,
                        OtString* errorInfo)
{
    return {name, task, activeProperty, attributeID, errorInfo, accessors::Active::logged};
}

} // namespace

KEX_EXPORT int32_t getWriterF64U64AP(uint64_t task, OtString* activeProperty, uint32_t attributeID, double* paramValue,
                                     OtString* extendedErrorInfo)
{
    // A double holds whole numbers exactly up to 2^53, so larger counts may come out rounded:
    // 9007199254740993 becomes 9007199254740992.
    return accessors::get<accessors::F64U64>(writing(__func__, task, activeProperty, attributeID, extendedErrorInfo),
                                             paramValue, &ITask::getWriteAttributeU64);
}

KEX_EXPORT int32_t getWriterI32AP(uint64_t task, OtString* activeProperty, uint32_t attributeID, int32_t* paramValue,
                                  OtString* extendedErrorInfo)
{
    // The 32-bit operation comes first, its 64-bit twin second. A value from the twin has to fit
    // the host's variable: 3000000000 is above 2147483647 and so can't be returned as an int32_t.
    return accessors::getNarrowed<I32>(writing(__func__, task, activeProperty, attributeID, extendedErrorInfo),
                                       paramValue, &ITask::getWriteAttributeI32, &ITask::getWriteAttributeOffset);
}

KEX_EXPORT int32_t setWriterI32AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                  const int32_t* paramValue, OtString* extendedErrorInfo)
{
    // Widening loses nothing, as each int32_t fits in 64 bits, so setting needs no range check for
    // the twin.
    return accessors::setWidened<I32>(writing(__func__, task, activeProperty, attributeID, extendedErrorInfo),
                                      paramValue, &ITask::setWriteAttributeI32, &ITask::setWriteAttributeOffset);
}

KEX_EXPORT int32_t resetWriterI32AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                    OtString* extendedErrorInfo)
{
    // The reset needs the same pair of operations as the getter and setter; without the twin, an
    // attribute that exists only in 64 bits could be set but not reset.
    return accessors::resetWithFallback(writing(__func__, task, activeProperty, attributeID, extendedErrorInfo),
                                        &ITask::resetWriteAttributeI32, &ITask::resetWriteAttributeOffset);
}

KEX_EXPORT int32_t getWriterI32EnumAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                      int32_t* paramValue, OtString* extendedErrorInfo)
{
    // Enumerated values travel as 32-bit integers with no 64-bit twin, so a plain get is enough.
    return accessors::get<accessors::Enumerated>(
        writing(__func__, task, activeProperty, attributeID, extendedErrorInfo), paramValue,
        &ITask::getWriteAttributeI32);
}

KEX_EXPORT int32_t setWriterI32EnumAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                      const int32_t* paramValue, OtString* extendedErrorInfo)
{
    return accessors::set<accessors::Enumerated>(
        writing(__func__, task, activeProperty, attributeID, extendedErrorInfo), paramValue,
        &ITask::setWriteAttributeI32);
}

KEX_EXPORT int32_t resetWriterI32EnumAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                        OtString* extendedErrorInfo)
{
    // Plain reset, without fallback, to match the enum getter and setter.
    return accessors::reset(writing(__func__, task, activeProperty, attributeID, extendedErrorInfo),
                            &ITask::resetWriteAttributeI32);
}

KEX_EXPORT int32_t getWriterU32AP(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint32_t* paramValue,
                                  OtString* extendedErrorInfo)
{
    // The unsigned twin is the Size operation, not Offset; the highest value that fits is
    // 4294967295.
    return accessors::getNarrowed<U32>(writing(__func__, task, activeProperty, attributeID, extendedErrorInfo),
                                       paramValue, &ITask::getWriteAttributeU32, &ITask::getWriteAttributeSize);
}
