// The write fault status by attribute id: for each fault condition, whether any channel is in it
// and which channels are. Each accessor serves its own attribute alone; the active list is
// recorded and the operation receives the empty list. The external overvoltage and sync unlock
// conditions are write attributes, the others device attributes.

#include "codegen/accessorFrame.h"
#include "codegen/codecs/adapted.h"
#include "codegen/codecs/plain.h"
#include "codegen/codecs/textArray.h"
#include "zuotai_tt_mbcs/attributes.h"
#include "zuotai_tt_mbcs/export.h"

using accessors::Active;
using accessors::Bool;
using accessors::ITask;
using accessors::TextArray;

namespace {
// Each id is also the hexadecimal part of its accessor's name: 0x29E8 is served by get29E8. The id
// is passed into the call as the accessor's own, next to the one the host sends, so constant,
// function name and recorded name have to change together.
constexpr uint32_t kOvercurrentChansExist = 0x29E8;
// The list of overtemperature channels does not follow at 0x2A85 but sits at 0x3083, so a list id
// can't be had by adding one to the id of its boolean.
constexpr uint32_t kOvertemperatureChansExist = 0x2A84;
constexpr uint32_t kExternalOvervoltageChansExist = 0x30BB;
// Close to the overtemperature list in number, 0x3084 after 0x3083, yet it opens the pair for
// overloaded channels, 0x3084 and 0x3085.
constexpr uint32_t kOverloadedChansExist = 0x3084;
constexpr uint32_t kOpenCurrentLoopChansExist = 0x29EA;
constexpr uint32_t kPowerSupplyFaultChansExist = 0x29EC;
// This pair crosses a hexadecimal digit: 0x313F is the boolean and 0x3140 the list.
constexpr uint32_t kSyncUnlockedChansExist = 0x313F;
// The list ids keep the order of the booleans above, so the two blocks can be checked against each
// other row by row.
constexpr uint32_t kOvercurrentChans = 0x29E9;
constexpr uint32_t kOvertemperatureChans = 0x3083;
constexpr uint32_t kExternalOvervoltageChans = 0x30BC;
constexpr uint32_t kOverloadedChans = 0x3085;
constexpr uint32_t kOpenCurrentLoopChans = 0x29EB;
constexpr uint32_t kPowerSupplyFaultChans = 0x29ED;
constexpr uint32_t kSyncUnlockedChans = 0x3140;
} // namespace

// The boolean half of a pair: it tells whether any channel is in the condition, and get29E9 then
// names the channels. The two are separate calls to the driver, so the state may change between
// them, and a caller should not take the list to be filled just because this returned true.
KEX_EXPORT int32_t get29E8(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint8_t* paramValue,
                           OtString* extendedErrorInfo)
{
    // The recorded name is a literal, not __func__, so the record shows the attribute's name
    // instead of get29E8. Active::logged marks the active list as one to be recorded only. The
    // value label starts with an asterisk here, while the list getters' labels have none.
    return accessors::get<Bool>({"getOvercurrentChansExist", task, activeProperty, attributeID, extendedErrorInfo,
                                 Active::logged, kOvercurrentChansExist, "*WriteOvercurrentChansExistValue"},
                                paramValue, &ITask::getDeviceAttributeBool);
}

// The channels go out as an array of host texts, one name to an element, unlike the timing lists,
// which share a single text.
KEX_EXPORT int32_t get29E9(uint64_t task, OtString* activeProperty, uint32_t attributeID, OtStringArray* channels,
                           OtString* extendedErrorInfo)
{
    // getThrough with the TextArray codec takes the place of get with Bool, because the result is
    // filled into the host's array object and not stored as one plain value.
    return accessors::getThrough<TextArray>({"getOvercurrentChans", task, activeProperty, attributeID,
                                             extendedErrorInfo, Active::logged, kOvercurrentChans,
                                             "WriteOvercurrentChansValue"},
                                            channels, &ITask::getDeviceAttributeStringVtr);
}

KEX_EXPORT int32_t get2A84(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint8_t* paramValue,
                           OtString* extendedErrorInfo)
{
    // The boolean comes from the device family, as does the list in get3083. Both halves of a pair
    // have to use the same family, or they would ask about attributes of different kinds.
    return accessors::get<Bool>({"getOvertemperatureChansExist", task, activeProperty, attributeID, extendedErrorInfo,
                                 Active::logged, kOvertemperatureChansExist, "*WriteOvertemperatureChansExistValue"},
                                paramValue, &ITask::getDeviceAttributeBool);
}

KEX_EXPORT int32_t get3083(uint64_t task, OtString* activeProperty, uint32_t attributeID, OtStringArray* channels,
                           OtString* extendedErrorInfo)
{
    // The own id is 0x3083, far from the 0x2A84 of the boolean; the shared wording of the recorded
    // names ties the two together.
    return accessors::getThrough<TextArray>({"getOvertemperatureChans", task, activeProperty, attributeID,
                                             extendedErrorInfo, Active::logged, kOvertemperatureChans,
                                             "WriteOvertemperatureChansValue"},
                                            channels, &ITask::getDeviceAttributeStringVtr);
}

KEX_EXPORT int32_t get30BB(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint8_t* paramValue,
                           OtString* extendedErrorInfo)
{
    // The write family, not the device family used by the getters above: external overvoltage is
    // an attribute of the write side, and the id has to be asked of the family it belongs to.
    return accessors::get<Bool>({"getExternalOvervoltageChansExist", task, activeProperty, attributeID,
                                 extendedErrorInfo, Active::logged, kExternalOvervoltageChansExist,
                                 "*WriteExternalOvervoltageChansExistValue"},
                                paramValue, &ITask::getWriteAttributeBool);
}

KEX_EXPORT int32_t get30BC(uint64_t task, OtString* activeProperty, uint32_t attributeID, OtStringArray* channels,
                           OtString* extendedErrorInfo)
{
    // Stays with the write family like get30BB, so the flag and the names come from the same side.
    return accessors::getThrough<TextArray>({"getExternalOvervoltageChans", task, activeProperty, attributeID,
                                             extendedErrorInfo, Active::logged, kExternalOvervoltageChans,
                                             "WriteExternalOvervoltageChansValue"},
                                            channels, &ITask::getWriteAttributeStringVtr);
}

KEX_EXPORT int32_t get3084(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint8_t* paramValue,
                           OtString* extendedErrorInfo)
{
    // Back to the device family, although the value label says Write; the label names the value in
    // the record and does not choose the operation.
    return accessors::get<Bool>({"getOverloadedChansExist", task, activeProperty, attributeID, extendedErrorInfo,
                                 Active::logged, kOverloadedChansExist, "*WriteOverloadedChansExistValue"},
                                paramValue, &ITask::getDeviceAttributeBool);
}

KEX_EXPORT int32_t get3085(uint64_t task, OtString* activeProperty, uint32_t attributeID, OtStringArray* channels,
                           OtString* extendedErrorInfo)
{
    return accessors::getThrough<TextArray>({"getOverloadedChans", task, activeProperty, attributeID, extendedErrorInfo,
                                             Active::logged, kOverloadedChans, "WriteOverloadedChansValue"},
                                            channels, &ITask::getDeviceAttributeStringVtr);
}

KEX_EXPORT int32_t get29EA(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint8_t* paramValue,
                           OtString* extendedErrorInfo)
{
    return accessors::get<Bool>({"getOpenCurrentLoopChansExist", task, activeProperty, attributeID, extendedErrorInfo,
                                 Active::logged, kOpenCurrentLoopChansExist, "*WriteOpenCurrentLoopChansExistValue"},
                                paramValue, &ITask::getDeviceAttributeBool);
}

KEX_EXPORT int32_t get29EB(uint64_t task, OtString* activeProperty, uint32_t attributeID, OtStringArray* channels,
                           OtString* extendedErrorInfo)
{
    // With an id other than 0x29EB the call is not served: asking for the flag's 0x29EA has to go
    // through get29EA, whose result is a single byte and not an array.
    return accessors::getThrough<TextArray>({"getOpenCurrentLoopChans", task, activeProperty, attributeID,
                                             extendedErrorInfo, Active::logged, kOpenCurrentLoopChans,
                                             "WriteOpenCurrentLoopChansValue"},
                                            channels, &ITask::getDeviceAttributeStringVtr);
}

KEX_EXPORT int32_t get29EC(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint8_t* paramValue,
                           OtString* extendedErrorInfo)
{
    return accessors::get<Bool>({"getPowerSupplyFaultChansExist", task, activeProperty, attributeID, extendedErrorInfo,
                                 Active::logged, kPowerSupplyFaultChansExist, "*WritePowerSupplyFaultChansExistValue"},
                                paramValue, &ITask::getDeviceAttributeBool);
}

KEX_EXPORT int32_t get29ED(uint64_t task, OtString* activeProperty, uint32_t attributeID, OtStringArray* channels,
                           OtString* extendedErrorInfo)
{
    // The label without an asterisk goes with the array object passed as it is; the flag in
    // get29EC is labelled as the value behind its pointer.
    return accessors::getThrough<TextArray>({"getPowerSupplyFaultChans", task, activeProperty, attributeID,
                                             extendedErrorInfo, Active::logged, kPowerSupplyFaultChans,
                                             "WritePowerSupplyFaultChansValue"},
                                            channels, &ITask::getDeviceAttributeStringVtr);
}

KEX_EXPORT int32_t get313F(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint8_t* paramValue,
                           OtString* extendedErrorInfo)
{
    // The dot in the recorded name can't occur in a C++ identifier, so __func__ could not supply
    // this name. Sync unlock is a write attribute, hence getWriteAttributeBool.
    return accessors::get<Bool>({"getSync.UnlockedChansExist", task, activeProperty, attributeID, extendedErrorInfo,
                                 Active::logged, kSyncUnlockedChansExist, "*WriteSyncUnlockedChansExistValue"},
                                paramValue, &ITask::getWriteAttributeBool);
}

KEX_EXPORT int32_t get3140(uint64_t task, OtString* activeProperty, uint32_t attributeID, OtStringArray* channels,
                           OtString* extendedErrorInfo)
{
    // The second pair in the write family; taking the device operation from the neighbouring
    // getters would be wrong for 0x3140.
    return accessors::getThrough<TextArray>({"getSync.UnlockedChans", task, activeProperty, attributeID,
                                             extendedErrorInfo, Active::logged, kSyncUnlockedChans,
                                             "WriteSyncUnlockedChansValue"},
                                            channels, &ITask::getWriteAttributeStringVtr);
}
