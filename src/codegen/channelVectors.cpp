// The accessors of channel attributes whose value is a list: doubles, enumerated values and texts
// that the plug-in appends straight into the host's arrays, doubles set from the host's array in
// place, and terminals joined into one host text. The active list names the channels.

#include "codegen/accessorFrame.h"
#include "codegen/codecs/nameList.h"
#include "codegen/codecs/numericArray.h"
#include "codegen/codecs/text.h"
#include "codegen/codecs/textArray.h"
#include "codegen/zuotai_tt_mbcs/otgeneratedAttributes.h"
#include "zuferry/cpp/ItemAdderAdapter.h"
#include "zuotai_tt_mbcs/attributes.h"
#include "zuotai_tt_mbcs/export.h"

#include <string>
#include <vector>

using accessors::handleValue;
using accessors::ITask;

KEX_EXPORT int32_t getChannelF64VtrAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                      OtArray* paramValue, OtString* extendedErrorInfo)
{
    return accessors::getThrough<accessors::F64Array>(
        handleValue({__func__, task, activeProperty, attributeID, extendedErrorInfo}), paramValue,
        &ITask::getChannelAttributeF64Vtr);
}

KEX_EXPORT int32_t setChannelF64VtrAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                      const OtArray* paramValue, OtString* extendedErrorInfo)
{
    return accessors::setThrough<accessors::F64Array>(
        handleValue({__func__, task, activeProperty, attributeID, extendedErrorInfo}), paramValue,
        &ITask::setChannelAttributeF64Vtr);
}

KEX_EXPORT int32_t resetChannelF64VtrAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                        OtString* extendedErrorInfo)
{
    return accessors::reset({__func__, task, activeProperty, attributeID, extendedErrorInfo},
                            &ITask::resetChannelAttributeF64Vtr);
}

KEX_EXPORT int32_t getChannelI32EnumVtrAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                          OtArray* paramValue, OtString* extendedErrorInfo)
{
    return accessors::getThrough<accessors::EnumeratedArray>(
        handleValue({__func__, task, activeProperty, attributeID, extendedErrorInfo}), paramValue,
        &ITask::getChannelAttributeI32Vtr);
}

KEX_EXPORT int32_t getChannelWstringVtrAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                          OtStringArray* paramValue, OtString* extendedErrorInfo)
{
    return accessors::getThrough<accessors::TextArray>(
        handleValue({__func__, task, activeProperty, attributeID, extendedErrorInfo}), paramValue,
        &ITask::getChannelAttributeStringVtr);
}

namespace {

// The terminals, joined into the host's one text as a name list's; a null variable is refused as
// the neighbours' adapters refuse theirs.
using JoinedTerminals = accessors::JoinedNames<accessors::NullValue::asVariable>;

} // namespace

KEX_EXPORT int32_t getChannelTerminalVtrAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                           OtString* paramValue, OtString* extendedErrorInfo)
{
    return accessors::getThrough<JoinedTerminals>(
        handleValue({__func__, task, activeProperty, attributeID, extendedErrorInfo}), paramValue,
        &ITask::getChannelAttributeStringVtr);
}
