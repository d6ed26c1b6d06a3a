// The accessors of channel attributes whose value is a text: plain texts, scale names, observable
// channels and terminals, all read, set and reset through the channels' text operations. The
// active list names the channels; a text to set is trimmed of blanks at both ends.

#include "codegen/accessorFrame.h"
#include "codegen/codecs/adapted.h"
#include "codegen/codecs/terminal.h"
#include "codegen/codecs/text.h"
#include "zuotai_tt_mbcs/attributes.h"
#include "zuotai_tt_mbcs/export.h"

using accessors::handleValue;
using accessors::ITask;

KEX_EXPORT int32_t getChannelWstringAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                       OtString* paramValue, OtString* extendedErrorInfo)
{
    return accessors::getText(handleValue({__func__, task, activeProperty, attributeID, extendedErrorInfo}), paramValue,
                              &ITask::getChannelAttributeString);
}

KEX_EXPORT int32_t getChannelWstringScaleAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                            OtString* paramValue, OtString* extendedErrorInfo)
{
    return accessors::getText(handleValue({__func__, task, activeProperty, attributeID, extendedErrorInfo}), paramValue,
                              &ITask::getChannelAttributeString);
}

KEX_EXPORT int32_t getChannelWstringObservableChanAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                                     OtString* paramValue, OtString* extendedErrorInfo)
{
    return accessors::getText(handleValue({__func__, task, activeProperty, attributeID, extendedErrorInfo}), paramValue,
                              &ITask::getChannelAttributeString);
}

KEX_EXPORT int32_t getChannelTerminalAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                        OtString* paramValue, OtString* extendedErrorInfo)
{
    return accessors::getText(handleValue({__func__, task, activeProperty, attributeID, extendedErrorInfo}), paramValue,
                              &ITask::getChannelAttributeString);
}

KEX_EXPORT int32_t setChannelWstringAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                       const OtString* paramValue, OtString* extendedErrorInfo)
{
    return accessors::setText(handleValue({__func__, task, activeProperty, attributeID, extendedErrorInfo}), paramValue,
                              &ITask::setChannelAttributeString);
}

KEX_EXPORT int32_t setChannelWstringScaleAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                            const OtString* paramValue, OtString* extendedErrorInfo)
{
    return accessors::setText(handleValue({__func__, task, activeProperty, attributeID, extendedErrorInfo}), paramValue,
                              &ITask::setChannelAttributeString);
}

KEX_EXPORT int32_t setChannelTerminalAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                        const OtString* paramValue, OtString* extendedErrorInfo)
{
    return accessors::setTerminal(handleValue({__func__, task, activeProperty, attributeID, extendedErrorInfo}),
                                  paramValue, &ITask::setChannelAttributeString);
}

KEX_EXPORT int32_t resetChannelWstringAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                         OtString* extendedErrorInfo)
{
    return accessors::reset({__func__, task, activeProperty, attributeID, extendedErrorInfo},
                            &ITask::resetChannelAttributeString);
}

KEX_EXPORT int32_t resetChannelWstringScaleAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                              OtString* extendedErrorInfo)
{
    return accessors::reset({__func__, task, activeProperty, attributeID, extendedErrorInfo},
                            &ITask::resetChannelAttributeString);
}

KEX_EXPORT int32_t resetChannelTerminalAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                          OtString* extendedErrorInfo)
{
    return accessors::reset({__func__, task, activeProperty, attributeID, extendedErrorInfo},
                            &ITask::resetChannelAttributeString);
}
