#pragma once
// The codec of terminals: a text, as codecs/text.h has it, that names one terminal at most. A
// setter counts the names of its trimmed text as a list of names is split, and refuses two or
// more (-200098); otherwise the operation receives the trimmed text whole, commas and ranges as
// they stand. A terminal is got and reset as any text.
//
//     KEX_EXPORT int32_t setChannelTerminalAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
//                                             const OtString* paramValue, OtString* extendedErrorInfo)
//     {
//         return accessors::setTerminal({__func__, task, activeProperty, attributeID, extendedErrorInfo},
//                                       paramValue, &ITask::setChannelAttributeString);
//     }

#include "codegen/accessorFrame.h"
#include "codegen/codecs/text.h"
#include "codegen/zuotai_tt_mbcs/otgeneratedAttributes.h"
#include "zuotai_tt_mbcs/hostTypes.h"

#include <string>

namespace accessors {

// A refused text leaves the status failed, so the operation does nothing.
template <class Operation> int32_t setTerminal(const Call& call, const OtString* value, Operation operation)
{
    return setText(call, value, operation, [&](const std::string& text, zuerr::Status& status) {
        refuseSeveralTerminals(text, call.attributeID, status);
    });
}

} // namespace accessors
