// The typed accessors of timing and trigger attributes held in a host text: texts, terminals
// (one at most in a set text) and lists of names (physical channels or terminals, by the
// attribute). The active list names the channels or devices. The Observable twins are the same
// accessors recorded under their own names.

#include "codegen/accessorFrame.h"
#include "codegen/codecs/adapted.h"
#include "codegen/codecs/nameList.h"
#include "codegen/codecs/terminal.h"
#include "codegen/codecs/text.h"
#include "zuotai_tt_mbcs/attributes.h"
#include "zuotai_tt_mbcs/export.h"

using accessors::ITask;

// __func__ heads the call with the accessor's own name, so renaming the function also renames its
// record. The braces fill the call by position: name, task, active list, attribute id, error text.
// activeProperty and extendedErrorInfo have the same type, so swapping them would still compile
// and would put the error text where the active list belongs.
KEX_EXPORT int32_t getTimingWstringAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                      OtString* paramValue, OtString* extendedErrorInfo)
{
    return accessors::getText(accessors::handleValue({__func__, task, activeProperty, attributeID, extendedErrorInfo}),
                              paramValue, &ITask::getTimingAttributeString);
}

// Plain texts go through setText. An attribute that holds a terminal has setTimingTerminalAP
// instead, which ends in the same ITask operation but goes through setTerminal, where the limit of
// one terminal applies.
KEX_EXPORT int32_t setTimingWstringAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                      const OtString* paramValue, OtString* extendedErrorInfo)
{
    return accessors::setText(accessors::handleValue({__func__, task, activeProperty, attributeID, extendedErrorInfo}),
                              paramValue, &ITask::setTimingAttributeString);
}

KEX_EXPORT int32_t resetTimingWstringAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                        OtString* extendedErrorInfo)
{
    // A reset has no value to hand over, so the call goes in without handleValue. The operation
    // stays in the string family that the getter and setter above use, so the three act on the
    // same kind of attribute.
    return accessors::reset({__func__, task, activeProperty, attributeID, extendedErrorInfo},
                            &ITask::resetTimingAttributeString);
}

// The body matches getTimingWstringAP; what differs is the value of __func__. A change to one text
// getter has to be repeated in its twins, or the same attribute would behave differently depending
// on the entry point.
KEX_EXPORT int32_t getTimingWstringObservableAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                                OtString* paramValue, OtString* extendedErrorInfo)
{
    return accessors::getText(accessors::handleValue({__func__, task, activeProperty, attributeID, extendedErrorInfo}),
                              paramValue, &ITask::getTimingAttributeString);
}

// Writes through the same operation as setTimingWstringAP, so a text set here can be read back
// through getTimingWstringAP as well.
KEX_EXPORT int32_t setTimingWstringObservableAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                                const OtString* paramValue, OtString* extendedErrorInfo)
{
    return accessors::setText(accessors::handleValue({__func__, task, activeProperty, attributeID, extendedErrorInfo}),
                              paramValue, &ITask::setTimingAttributeString);
}

// Shares its operation with resetTimingWstringAP, so it also resets a text that was set under the
// name without Observable.
KEX_EXPORT int32_t resetTimingWstringObservableAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                                  OtString* extendedErrorInfo)
{
    return accessors::reset({__func__, task, activeProperty, attributeID, extendedErrorInfo},
                            &ITask::resetTimingAttributeString);
}

KEX_EXPORT int32_t getTimingWstringObservableChanAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                                    OtString* paramValue, OtString* extendedErrorInfo)
{
    return accessors::getText(accessors::handleValue({__func__, task, activeProperty, attributeID, extendedErrorInfo}),
                              paramValue, &ITask::getTimingAttributeString);
}

KEX_EXPORT int32_t setTimingWstringObservableChanAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                                    const OtString* paramValue, OtString* extendedErrorInfo)
{
    // __func__ has to stay in this body. Moved into a shared helper it would yield the helper's
    // name, and the record could no longer tell the three text setters apart.
    return accessors::setText(accessors::handleValue({__func__, task, activeProperty, attributeID, extendedErrorInfo}),
                              paramValue, &ITask::setTimingAttributeString);
}

KEX_EXPORT int32_t resetTimingWstringObservableChanAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                                      OtString* extendedErrorInfo)
{
    return accessors::reset({__func__, task, activeProperty, attributeID, extendedErrorInfo},
                            &ITask::resetTimingAttributeString);
}

KEX_EXPORT int32_t getTimingTerminalAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                       OtString* paramValue, OtString* extendedErrorInfo)
{
    // A terminal is read as plain text: the limit of one concerns what is set, so reading needs no
    // count and getText serves as it does for other strings.
    return accessors::getText(accessors::handleValue({__func__, task, activeProperty, attributeID, extendedErrorInfo}),
                              paramValue, &ITask::getTimingAttributeString);
}

KEX_EXPORT int32_t setTimingTerminalAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                       const OtString* paramValue, OtString* extendedErrorInfo)
{
    // setTerminal in place of setText is what sets this apart from the text setters. The limit is
    // the one in refuseSeveralTerminals: a text that splits into one name passes, one that splits
    // into two is refused with kErrorMoreThanOneTerminal.
    return accessors::setTerminal(
        accessors::handleValue({__func__, task, activeProperty, attributeID, extendedErrorInfo}), paramValue,
        &ITask::setTimingAttributeString);
}

KEX_EXPORT int32_t resetTimingTerminalAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                         OtString* extendedErrorInfo)
{
    // Terminals have no reset operation of their own here: they are set as strings, so the string
    // reset takes them back.
    return accessors::reset({__func__, task, activeProperty, attributeID, extendedErrorInfo},
                            &ITask::resetTimingAttributeString);
}

KEX_EXPORT int32_t getTimingTerminalObservableAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                                 OtString* paramValue, OtString* extendedErrorInfo)
{
    return accessors::getText(accessors::handleValue({__func__, task, activeProperty, attributeID, extendedErrorInfo}),
                              paramValue, &ITask::getTimingAttributeString);
}

KEX_EXPORT int32_t setTimingTerminalObservableAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                                 const OtString* paramValue, OtString* extendedErrorInfo)
{
    // The twin needs setTerminal too; with setText, a text refused under setTimingTerminalAP could
    // get past this entry.
    return accessors::setTerminal(
        accessors::handleValue({__func__, task, activeProperty, attributeID, extendedErrorInfo}), paramValue,
        &ITask::setTimingAttributeString);
}

KEX_EXPORT int32_t resetTimingTerminalObservableAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                                   OtString* extendedErrorInfo)
{
    return accessors::reset({__func__, task, activeProperty, attributeID, extendedErrorInfo},
                            &ITask::resetTimingAttributeString);
}

KEX_EXPORT int32_t getTimingPhysChanVtrAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                          OtString* paramValue, OtString* extendedErrorInfo)
{
    // The driver side deals in a list of names and the host side in one text, so getNameList
    // stands between them. The operation has to be the StringVtr one, since the plain string
    // operation belongs to attributes with a single text.
    return accessors::getNameList(
        accessors::handleValue({__func__, task, activeProperty, attributeID, extendedErrorInfo}), paramValue,
        &ITask::getTimingAttributeStringVtr);
}

KEX_EXPORT int32_t setTimingPhysChanVtrAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                          const OtString* paramValue, OtString* extendedErrorInfo)
{
    // The way back from getTimingPhysChanVtrAP: the one host text becomes the list of names that
    // setTimingAttributeStringVtr takes.
    return accessors::setNameList(
        accessors::handleValue({__func__, task, activeProperty, attributeID, extendedErrorInfo}), paramValue,
        &ITask::setTimingAttributeStringVtr);
}

KEX_EXPORT int32_t resetTimingPhysChanVtrAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                            OtString* extendedErrorInfo)
{
    // A list attribute is reset through the StringVtr family, matching its getter and setter;
    // resetTimingAttributeString belongs to the single texts.
    return accessors::reset({__func__, task, activeProperty, attributeID, extendedErrorInfo},
                            &ITask::resetTimingAttributeStringVtr);
}

// The same steps as getTimingPhysChanVtrAP. Nothing in the body tells channels from terminals;
// what the names mean depends on the attribute id the host passes.
KEX_EXPORT int32_t getTimingTerminalVtrAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                          OtString* paramValue, OtString* extendedErrorInfo)
{
    return accessors::getNameList(
        accessors::handleValue({__func__, task, activeProperty, attributeID, extendedErrorInfo}), paramValue,
        &ITask::getTimingAttributeStringVtr);
}

KEX_EXPORT int32_t setTimingTerminalVtrAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                          const OtString* paramValue, OtString* extendedErrorInfo)
{
    // setNameList, not setTerminal: an attribute of this kind may hold several terminals, so the
    // limit of one must not be applied here.
    return accessors::setNameList(
        accessors::handleValue({__func__, task, activeProperty, attributeID, extendedErrorInfo}), paramValue,
        &ITask::setTimingAttributeStringVtr);
}

KEX_EXPORT int32_t resetTimingTerminalVtrAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                            OtString* extendedErrorInfo)
{
    return accessors::reset({__func__, task, activeProperty, attributeID, extendedErrorInfo},
                            &ITask::resetTimingAttributeStringVtr);
}
